#pragma once
// Controls of the input page that the shared widget layer does not offer.
#include "widgets/line_edit.h"

#include <QComboBox>
#include <QWidget>

class QToolButton;

// An editable drop-down list: free text of at most `maxLength` characters
// with suggestion items. Like the other lists it takes the wheel only when it
// has the focus.
class NameList : public QComboBox {
    Q_OBJECT
public:
    NameList(const QStringList& suggestions, int maxLength, QWidget* parent = nullptr);

    QLineEdit* edit() const { return lineEdit(); }

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// A line edit whose typing stops at `limit` characters, while a text set by
// the program is kept whole: a scale end of more characters ("1,234568E+07")
// loads as it is, and the user may shorten it but not lengthen it.
class TypedLengthEdit : public LineEdit {
    Q_OBJECT
public:
    explicit TypedLengthEdit(int limit, QWidget* parent = nullptr);

    int typedLimit() const { return limit_; }

private:
    void userEdited(const QString& text);

    int limit_;
    QString previous_; // the text before the latest change
    QString current_;  // the text after it
};

// An up-down control: two arrow buttons that step a position within a range.
// It has no text of its own; the page shows the position in an edit beside it.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(int minimum, int maximum, QWidget* parent = nullptr);

    int position() const { return position_; }
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // Sets the position, bounded by the range; emits changed() when it moves.
    void setPosition(int position);

signals:
    void changed(int position);

private:
    QToolButton* up_;
    QToolButton* down_;
    int min_, max_, position_;
};
