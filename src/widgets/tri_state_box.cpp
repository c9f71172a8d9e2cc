/*
 * A check box set to tristate at construction, whatever caption it gets.
 */
#include "widgets/tri_state_box.h"

TriStateBox::TriStateBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setTristate(true);
}
