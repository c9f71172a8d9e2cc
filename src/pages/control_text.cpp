/*
 * Gets and sets the text of an edit control: a MaskEdit goes through its masked text, a QLineEdit
 * through text(); any other widget reads as empty and ignores writes.
 */
#include "pages/control_text.h"

#include "widgets/mask_edit.h"

#include <QLineEdit>

namespace fieldtext {

QString controlText(const QWidget* edit) {
    if (auto* m = qobject_cast<const MaskEdit*>(edit))
        return m->maskedText();
    if (auto* e = qobject_cast<const QLineEdit*>(edit))
        return e->text();
    return {};
}

void setControlText(QWidget* edit, const QString& text) {
    if (auto* m = qobject_cast<MaskEdit*>(edit))
        m->setMaskedText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(edit))
        e->setText(text);
}

} // namespace fieldtext
