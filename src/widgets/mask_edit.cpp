/*
 * A line edit that turns an edit mask in another notation into a QLineEdit input mask, and records
 * for each position whether it is a fixed character or a slot. parse also finds the blank
 * character, right alignment and whether literals are saved; setEditMask applies the result and
 * clears the text. maskedText and setMaskedText convert between the widget's display and the
 * reported value. With keepsLoadedText_ set, a loaded text the mask would cut is shown unmasked
 * (unmasked_), and maskAgain restores the mask on the first edit, paste, drop or input-method
 * commit. For digit-only masks, pasted, dropped, typed and composed text first passes through
 * numberInput.
 */
#include "widgets/mask_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>

MaskEdit::MaskEdit(QWidget* parent) : LineEdit(parent) {}

MaskEdit::MaskEdit(const QString& editMask, QWidget* parent) : LineEdit(parent) {
    setEditMask(editMask);
}

MaskEdit::ParsedMask MaskEdit::parse(const QString& editMask) {
    ParsedMask p;
    // The mask part ends at the first ';' that is not escaped.
    qsizetype end = 0;
    for (; end < editMask.size(); ++end) {
        if (editMask[end] == QLatin1Char('\\'))
            ++end;
        else if (editMask[end] == QLatin1Char(';'))
            break;
    }
    const QStringList fields = editMask.mid(end + 1).split(QLatin1Char(';'));
    // Field two is read only when a ';' was found; a first character of '0' means literals are not
    // saved.
    if (end < editMask.size() && !fields.isEmpty() && !fields[0].isEmpty())
        p.saveLiterals = fields[0][0] != QLatin1Char('0');
    // Field three's first character becomes the blank shown in empty slots.
    if (fields.size() > 1 && !fields[1].isEmpty())
        p.blank = fields[1][0];

    // digits stays true only while every position is a 0 or 9 slot, or a '#' slot in first place.
    // Any fixed character clears it: "#999" is digit-only, "99:99" is not.
    bool digits = true;
    // Each fixed character is escaped, so Qt takes it literally even if it is one of Qt's own mask
    // characters.
    const auto addFixed = [&p, &digits](QChar c) {
        p.qtMask += QLatin1Char('\\');
        p.qtMask += c;
        p.fixed.push_back(true);
        digits = false;
    };
    const auto addSlot = [&p, &digits](char qtChar) {
        digits = digits && (qtChar == '0' || qtChar == '9' || (qtChar == '#' && p.fixed.empty()));
        p.qtMask += QLatin1Char(qtChar);
        p.fixed.push_back(false);
    };
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = editMask[i];
        switch (c.unicode()) {
        // '!' only sets right alignment and adds no position.
        case '!':
            p.rightAlign = true;
            break;
        case '>':
            p.qtMask += QLatin1Char('>');
            break;
        case '<':
            // "<>" turns off case conversion, which is Qt's '!'; a lone '<' converts to lower
            // case.
            if (i + 1 < end && editMask[i + 1] == QLatin1Char('>')) {
                p.qtMask += QLatin1Char('!');
                ++i;
            } else {
                p.qtMask += QLatin1Char('<');
            }
            break;
        case '\\':
            if (i + 1 < end)
                addFixed(editMask[++i]);
            break;
        // Required and optional digits swap letters between the notations: '0' here is required,
        // which is Qt's '9', while '9' here is optional, which is Qt's '0'. The letter,
        // alphanumeric and any-character slots below map upper case to required and lower case to
        // optional in the same way.
        case '0':
            addSlot('9');
            break;
        case '9':
            addSlot('0');
            break;
        case '#':
            addSlot('#');
            break;
        case 'L':
            addSlot('A');
            break;
        case 'l':
            addSlot('a');
            break;
        case 'A':
            addSlot('N');
            break;
        case 'a':
            addSlot('n');
            break;
        case 'C':
            addSlot('X');
            break;
        case 'c':
            addSlot('x');
            break;
        case ':':
            addFixed(QLatin1Char(':'));
            break;
        // '/' is shown as '.', and '_' as a space.
        case '/':
            addFixed(QLatin1Char('.'));
            break;
        case '_':
            addFixed(QLatin1Char(' '));
            break;
        default:
            addFixed(c);
            break;
        }
    }
    p.digitsOnly = digits && !p.fixed.empty();
    // Qt's mask ends with ";" and the blank. A mask with no positions clears qtMask, so
    // setInputMask removes masking.
    if (!p.fixed.empty()) {
        p.qtMask += QLatin1Char(';');
        p.qtMask += p.blank;
    } else {
        p.qtMask.clear();
    }
    return p;
}

void MaskEdit::setEditMask(const QString& editMask) {
    unmasked_ = false;
    editMask_ = editMask;
    parsed_ = parse(editMask);
    setInputMask(parsed_.qtMask);
    clear();
}

// Pads or cuts the display to exactly one character per position. With right alignment, each run
// of slots then has its non-blank characters pushed to the run's right end: "1__" with blank '_'
// becomes "__1".
QString MaskEdit::alignedDisplay() const {
    QString shown = displayText();
    const auto n = static_cast<qsizetype>(parsed_.fixed.size());
    shown = shown.leftJustified(n, parsed_.blank, true);
    if (parsed_.rightAlign) {
        for (qsizetype i = 0; i < n;) {
            if (parsed_.fixed[i]) {
                ++i;
                continue;
            }
            qsizetype j = i;
            QString group;
            for (; j < n && !parsed_.fixed[j]; ++j)
                if (shown[j] != parsed_.blank)
                    group += shown[j];
            shown.replace(i, j - i, group.rightJustified(j - i, parsed_.blank));
            i = j;
        }
    }
    return shown;
}

QString MaskEdit::maskedText() const {
    // Without positions, or while unmasked, the raw text is the value.
    if (parsed_.fixed.empty() || unmasked_)
        return text();
    const QString shown = alignedDisplay();
    // Saving literals returns the whole aligned display. Otherwise only the slot characters are
    // kept, blanks included: "12:3_" gives "123_".
    if (parsed_.saveLiterals)
        return shown;
    const auto n = static_cast<qsizetype>(parsed_.fixed.size());
    QString out;
    for (qsizetype i = 0; i < n; ++i)
        if (!parsed_.fixed[i])
            out += shown[i];
    return out;
}

void MaskEdit::setMaskedText(const QString& text) {
    // The mask must be back before setText, so the text is laid into the slots.
    if (unmasked_) {
        unmasked_ = false;
        setInputMask(parsed_.qtMask);
    }
    setText(text);
    if (!parsed_.fixed.empty() && parsed_.rightAlign) {
        // Show the groups as they are reported: right-aligned.
        const QString aligned = alignedDisplay();
        // The second setText runs only when alignment moved something.
        if (aligned != displayText())
            setText(aligned);
    }
    // A text the mask cut or changed is shown raw instead, with no mask.
    if (keepsLoadedText_ && !parsed_.fixed.empty() && !holdsWhole(text)) {
        unmasked_ = true;
        setInputMask(QString());
        setText(text);
    }
}

// Compares the text with its masked display, ignoring blanks, spaces and the display's fixed
// characters. Mask "99:99" with text "12:345" gives "12345" against "1234", so the result is
// false.
bool MaskEdit::holdsWhole(const QString& text) const {
    // Blanks and the mask's fixed characters only lay a text out.
    const QString layout = displayText();
    QString literals;
    for (qsizetype i = 0; i < layout.size() && i < qsizetype(parsed_.fixed.size()); ++i)
        if (parsed_.fixed[std::size_t(i)])
            literals += layout[i];
    const auto significant = [&](const QString& s) {
        QString out;
        for (const QChar c : s)
            if (c != parsed_.blank && c != QLatin1Char(' ') && !literals.contains(c))
                out += c;
        return out;
    };
    return significant(text) == significant(layout);
}

void MaskEdit::maskAgain() {
    if (!unmasked_)
        return;
    const QString loaded = text();
    // Read before setInputMask, because resetting the mask and text drops the selection and
    // cursor.
    const bool wholeSelected = hasSelectedText() && selectedText() == loaded;
    const int cursor = cursorPosition();
    unmasked_ = false;
    setInputMask(parsed_.qtMask);
    setText(loaded);
    // A selection of the whole text stays: typing then replaces it.
    if (wholeSelected)
        selectAll();
    else
        setCursorPosition(std::min(cursor, int(parsed_.fixed.size())));
}

// Example: "(012) 345-6" becomes "0123456". Other characters, such as letters, pass through and
// are left to the mask.
QString MaskEdit::numberInput(const QString& text) const {
    if (!parsed_.digitsOnly)
        return text;
    // Every blank of the text would take a digit position of the mask (an
    // empty position accepts the blank), and the number would lose its last
    // digits.
    QString out;
    for (QChar c : text) {
        const QChar::Category kind = c.category();
        if (c.isSpace() || c == parsed_.blank || kind == QChar::Punctuation_Dash ||
            kind == QChar::Punctuation_Open || kind == QChar::Punctuation_Close)
            continue;
        out += c;
    }
    return out;
}

void MaskEdit::pasteNumber(bool selection) {
    if (isReadOnly())
        return;
    // The mask comes back first, so insert goes through it.
    maskAgain();
    const QString clip = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                                      : QClipboard::Clipboard);
    // An empty clipboard still deletes a selection, but does nothing when nothing is selected.
    if (!clip.isEmpty() || hasSelectedText())
        insert(numberInput(clip));
}

void MaskEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!parsed_.digitsOnly) {
        LineEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = createStandardContextMenu();
    // The standard menu's paste action: its text is QLineEdit's "&Paste" in
    // the language of the application, then a tab and the shortcut.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    // Only the text before the tab is compared, since the shortcut follows it.
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
            continue;
        // Drops the action's connections to this widget, so the standard paste does not run
        // alongside pasteNumber.
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { pasteNumber(false); });
    }
    // The menu is shown without blocking and deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void MaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    // Middle-click pastes the selection clipboard where the platform has one. Deselecting first
    // keeps the paste from replacing selected text.
    if (parsed_.digitsOnly && event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteNumber(true);
        event->accept();
        return;
    }
    LineEdit::mouseReleaseEvent(event);
}

void MaskEdit::dropEvent(QDropEvent* event) {
    maskAgain();
    if (!parsed_.digitsOnly || !event->mimeData()->hasText()) {
        LineEdit::dropEvent(event);
        return;
    }
    // The drop is replayed with cleaned text on a local copy, and its outcome is copied back to
    // the original event.
    QMimeData number;
    number.setText(numberInput(event->mimeData()->text()));
    QDropEvent copy(event->position(), event->possibleActions(), &number, event->buttons(),
                    event->modifiers(), event->type());
    copy.setDropAction(event->dropAction());
    LineEdit::dropEvent(&copy);
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

void MaskEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Pre-edit updates alone leave the widget unmasked; only a commit restores the mask.
    if (!event->commitString().isEmpty())
        maskAgain();
    const QString commit = numberInput(event->commitString());
    // An unchanged commit passes the original event straight through.
    if (commit == event->commitString()) {
        LineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent number(event->preeditString(), event->attributes());
    number.setCommitString(commit, event->replacementStart(), event->replacementLength());
    LineEdit::inputMethodEvent(&number);
    event->setAccepted(number.isAccepted());
}

void MaskEdit::keyPressEvent(QKeyEvent* event) {
    if (unmasked_ && !isReadOnly() &&
        ((!event->text().isEmpty() && event->text()[0].isPrint()) ||
         event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
         event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)))
        maskAgain();
    if (parsed_.digitsOnly && !isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            pasteNumber(false);
            event->accept();
            return;
        }
        // A printable key that numberInput would strip, such as a space or '-', is swallowed.
        if (event->text().size() == 1 && event->text()[0].isPrint() &&
            numberInput(event->text()).isEmpty()) {
            event->accept();
            return;
        }
    }
    const auto n = static_cast<qsizetype>(parsed_.fixed.size());
    const qsizetype pos = cursorPosition();
    // Everything but a single printable character typed into a slot with no selection goes to the
    // line edit unchanged.
    if (n == 0 || event->text().size() != 1 || !event->text()[0].isPrint() || hasSelectedText() ||
        pos >= n || parsed_.fixed[pos]) {
        LineEdit::keyPressEvent(event);
        return;
    }
    const QChar typed = event->text()[0];
    // end is the first position after the cursor's run of slots.
    qsizetype end = pos;
    while (end < n && !parsed_.fixed[end])
        ++end;
    const QString before = displayText().leftJustified(n, parsed_.blank, true);
    const bool groupStart = pos == 0 || parsed_.fixed[pos - 1];
    // True when the typed character equals the fixed character right after the run, as when a
    // separator is typed early.
    const bool endsGroup = end < n && before[end] == typed;
    // Two cases are handled here: a character typed at the start of a right-aligned run, unless it
    // is the separator, and the separator typed inside a run. In both, the run from the cursor to
    // its end is blanked before the key reaches the line edit.
    if (groupStart ? !parsed_.rightAlign || endsGroup : !endsGroup) {
        LineEdit::keyPressEvent(event);
        return;
    }
    QString cleared = before;
    for (qsizetype i = pos; i < end; ++i)
        cleared[i] = parsed_.blank;
    setText(cleared);
    setCursorPosition(int(pos));
    LineEdit::keyPressEvent(event);
    // An unmoved cursor means the mask refused the character, so the blanked run is put back.
    if (groupStart && cursorPosition() == pos) {
        // The mask refused the character: keep the old group.
        setText(before);
        setCursorPosition(int(pos));
    }
}
