#pragma once
// Small helpers that create page controls under their names and lay them out,
// so that the page constructors read as a list of controls.
#include "widgets/wrap_button.h"
#include "widgets/wrapped_label.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>
#include <vector>

class QComboBox;
class QLineEdit;

namespace form {

// Creates a T with `args`, names it `name` and returns it.
template <typename T, typename... Args> T* make(const char* name, Args&&... args) {
    T* w = new T(std::forward<Args>(args)...);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A caption; `wrap` lets a long caption take several lines.
QLabel* label(const char* name, const QString& text, bool wrap = false);
// A framed group whose caption is drawn with the blanks it is given.
QGroupBox* group(const char* name, const QString& title);
// Adds "caption  control" as the next row of `grid`; the caption takes the
// spare width, the control keeps `controlWidth` when it is positive.
void addRow(QGridLayout* grid, QWidget* caption, QWidget* control, int controlWidth = 0);
// "caption  control" as a row of its own: the caption takes the spare width
// (and wraps when long), the control keeps its own width at the right.
QHBoxLayout* captionRow(QWidget* caption, QWidget* control);
// Width in pixels of `chars` average characters of `w`'s font, plus frame room.
int textWidth(const QWidget* w, int chars);
// Width of a line edit that shows `chars` characters `ch` without scrolling:
// the text, the cursor, the edit's inner margins and the style's frame.
int editWidth(const QLineEdit* edit, int chars, QChar ch = QChar(u'Ш'));

// Width of a list that shows its longest item whole.
int listWidth(const QComboBox* list);
// Gives `list` the width of its longest item, now and whenever its items
// change.
void fitToItems(QComboBox* list);

// The top layout of a page: the margins and spacing the pages share, so that
// the title and the first controls sit at the same place on each of them.
QVBoxLayout* pageLayout(QWidget* page);
// The denser margins and spacing of the layout inside a framed group.
void groupSpacing(QLayout* layout);

// Makes a check box of a dense grid of boxes only as tall as its caption or
// its box, whichever is taller, with 2 px above and below.
void denseRow(QWidget* box);

// Sets the tab order to `chain`, first to last. Controls the user cannot
// reach (hidden for good) are left out by the caller.
void setTabChain(const std::vector<QWidget*>& chain);

// A check box whose caption wraps onto further lines in a narrow column.
using WrapCheckBox = ::WrapCheckBox;

} // namespace form
