#pragma once
// A line edit driven by an edit mask written as "mask;save;blank":
//   mask   positions and directives:
//            0 digit required        9 digit optional      # digit or sign optional
//            L letter required       l letter optional
//            A letter/digit required a letter/digit optional
//            C any character required c any character optional
//            ! optional characters are reported right-aligned (leading blanks)
//            > upper case, < lower case, <> no case conversion
//            \x the character x itself; ':' and '/' are the time and date
//            separators (':' and '.'); '_' a fixed blank; anything else is fixed text
//   save   '1': the reported text keeps the fixed characters, '0': it drops them
//   blank  the character shown and reported for an empty position
// Example: "!999\.999\.999\.999;1; " reports "192.168.  1. 20".
// An empty mask makes a plain edit.
// A mask of digit positions only (the first may be '#') holds a number, such
// as a phone number: blanks, brackets and hyphens typed, pasted or dropped
// into it are left out, so "+7 (916) 123-45-67" keeps all its digits.
#include "widgets/line_edit.h"

#include <vector>

class MaskEdit : public LineEdit {
    Q_OBJECT
public:
    explicit MaskEdit(QWidget* parent = nullptr);
    explicit MaskEdit(const QString& editMask, QWidget* parent = nullptr);

    // Replaces the mask and empties the edit.
    void setEditMask(const QString& editMask);
    const QString& editMask() const { return editMask_; }

    // The text with every position of the mask in place: fixed characters where
    // the mask saves them, the blank character for empty positions, and with
    // '!' the characters of each group moved to its right end.
    QString maskedText() const;
    // Places `text` into the mask: fixed characters of the text move to the
    // matching fixed characters of the mask, characters a position does not
    // accept are dropped. Without a mask the text is taken as it is.
    void setMaskedText(const QString& text);

    // A mask governs what a person types, never what the program loads: with
    // this set, a text given to setMaskedText that the mask cannot hold
    // whole (a character it refuses, more characters than it has places) is
    // shown and reported as it is, without the mask, until the user changes
    // it; the first change puts the mask back over the text.
    void setKeepsLoadedText(bool keep) { keepsLoadedText_ = keep; }
    // Whether the edit shows such a text now.
    bool showsUnmaskedText() const { return unmasked_; }

    struct ParsedMask {
        QString qtMask;           // the same mask in QLineEdit::inputMask form
        std::vector<bool> fixed;  // per position: a fixed character
        bool rightAlign = false;  // '!'
        bool saveLiterals = true; // save field
        QChar blank = QLatin1Char('_');
        bool digitsOnly = false; // only digit positions, the first may be '#'
    };
    static ParsedMask parse(const QString& editMask);

protected:
    // Typing over an old value must leave none of its characters behind:
    // typing the fixed character that ends the current group (the '.' of an
    // address) empties the rest of that group before moving past it, and with
    // '!' a character typed at the start of a group replaces the whole group
    // (its old value is shown right-aligned, so overwriting it from the left
    // would mix old and new digits).
    void keyPressEvent(QKeyEvent* event) override;
    // Paste from the context menu, the selection (middle button), drag and
    // drop and input methods, which leave out the layout of a number.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // `text` less the characters that only lay out a number (blanks, brackets,
    // hyphens) when the mask holds a number; unchanged otherwise.
    QString numberInput(const QString& text) const;
    // Pastes the clipboard (or the selection) as numberInput() has it.
    void pasteNumber(bool selection);

    // The shown text with the groups right-aligned where the mask asks for it.
    QString alignedDisplay() const;
    // Whether the masked text holds every character of `text` that is not a
    // blank or a fixed character, in order.
    bool holdsWhole(const QString& text) const;
    // Puts the mask back over an unmasked loaded text before a user change.
    void maskAgain();

    QString editMask_;
    ParsedMask parsed_;
    bool keepsLoadedText_ = false;
    bool unmasked_ = false;
};
