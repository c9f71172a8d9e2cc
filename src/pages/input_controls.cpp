#include "pages/input_controls.h"

#include "widgets/wheel_focus.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

NameList::NameList(const QStringList& suggestions, int maxLength, QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(suggestions);
    setCurrentIndex(-1);
    lineEdit()->setMaxLength(maxLength);
    wheelfocus::prepare(this);
    // The style gives the edit field a pixel less than the edit asks for
    // (its frameless minimum): the list is that much taller.
    setMinimumHeight(sizeHint().height() + 1);
}

void NameList::wheelEvent(QWheelEvent* event) {
    if (wheelfocus::takes(this, event))
        QComboBox::wheelEvent(event);
}

TypedLengthEdit::TypedLengthEdit(int limit, QWidget* parent) : LineEdit(parent), limit_(limit) {
    // No maxLength: it would cut texts the program sets. Typing, pasting and
    // dropping are checked after the fact instead (textEdited is the user's
    // signal only).
    // The text as it is now, not as the signal carries it: a refused edit
    // reports its text after the edit was already undone.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (text() == current_)
            return;
        previous_ = current_;
        current_ = text();
    });
    connect(this, &QLineEdit::textEdited, this, &TypedLengthEdit::userEdited);
}

void TypedLengthEdit::userEdited(const QString& text) {
    // Whichever of textChanged and textEdited comes first, the text before
    // this edit is the one that is not `text`.
    const QString before = current_ == text ? previous_ : current_;
    if (text.size() <= limit_ || text.size() <= before.size())
        return;
    // The cursor goes back to where the refused characters would have begun.
    const int cursor = cursorPosition() - int(text.size() - before.size());
    setText(before);
    setCursorPosition(std::clamp(cursor, 0, int(before.size())));
}

UpDown::UpDown(int minimum, int maximum, QWidget* parent)
    : QWidget(parent), min_(minimum), max_(maximum), position_(minimum) {
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        column->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { setPosition(position_ + 1); });
    connect(down_, &QToolButton::clicked, this, [this] { setPosition(position_ - 1); });
}

void UpDown::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position == position_)
        return;
    position_ = position;
    emit changed(position_);
}
