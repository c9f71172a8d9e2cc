// The masked edit: the mask strings of the pages, the text form the store
// rules read, and typing.
#include "support/connection_pages_support.h"
#include "widgets/mask_edit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One row of a placement table: the mask as the edit takes it, the text that is put in, and the
// text maskedText must then return. The placement test, the number-entry test and the blanks test
// all use it.
struct PlaceCase {
    const char* mask;
    const char* input;
    const char* expected;
};

// A mask has three parts split by ';': the pattern, a flag, and the blank shown in empty
// positions. With the flag at 0 the fixed characters are left out of maskedText, so 99\-99 turns
// 12-34 into 1234. Worked example: !99999 with 502 fills from the right and gives two blanks then
// 502, while 1234567 is cut to its first five digits, 12345.
TEST(MaskEdit, PlacesTextIntoTheMaskAndReportsEveryPosition) {
    const PlaceCase cases[] = {
        // '!' reports each group right-aligned.
        {"!999\\.999\\.999\\.999;1; ", "192.168.1.20", "192.168.  1. 20"},
        {"!999\\.999\\.999\\.999;1; ", "", "   .   .   .   "},
        {"!999\\.999\\.999\\.999;1; ", "0.0.0.0", "  0.  0.  0.  0"},
        {"!999.999.999.999;1; ", "000.000.000.000", "000.000.000.000"},
        {"!9999\\ Мин.;1; ", "15", "  15 Мин."},
        {"!9999\\ Мин.;1; ", "1275", "1275 Мин."},
        {"!9999\\ Мин.;1; ", "  15 Мин.", "  15 Мин."},
        {"!99999;1; ", "502", "  502"},
        {"!99999;1; ", "1234567", "12345"},
        // Without '!' empty positions trail.
        {"aaaaaaaa;1; ", "rilo", "rilo    "},
        {"aaaaaaaa;1; ", "Пароль12", "Пароль12"},
        {"aaaaaaaa;1; ", "ab_c-d", "abcd    "},
        {"99999999;1; ", "12ab34", "1234    "},
        {"9999;1; ", "123456", "1234"},
        {"#99999999999999;1; ", "+7912", "+7912          "},
        {"#99999999999999;1; ", "+7 912 345", "+7 912 345     "},
        // Fixed characters dropped from the report, upper case, blank char.
        {"99\\-99;0;_", "12-34", "1234"},
        {">aaa;1; ", "abc", "ABC"},
        {"999;1;_", "7", "7__"},
    };
    // A fresh edit for each case, so no text carries over from the case before.
    for (const PlaceCase& c : cases) {
        MaskEdit edit(QString::fromUtf8(c.mask));
        edit.setMaskedText(QString::fromUtf8(c.input));
        EXPECT_EQ(edit.maskedText(), QString::fromUtf8(c.expected))
            << "mask " << c.mask << " input " << c.input;
    }
}

// The shown text agrees with the report: each group is padded on its left, so 10 is shown as " 10"
// and 254 fills its group.
TEST(MaskEdit, RightAlignedGroupsAreAlsoShownRightAligned) {
    MaskEdit edit(QStringLiteral("!999\\.999\\.999\\.999;1; "));
    edit.setMaskedText(QStringLiteral("10.0.1.254"));
    EXPECT_EQ(edit.displayText(), QStringLiteral(" 10.  0.  1.254"));
}

// Keys the mask refuses take no position: in 12ab34 the a and b are skipped, leaving 1234. Under
// '#' a '+' after a digit is refused too, so 7+9 gives 79.
TEST(MaskEdit, TypingFillsThePositionsTheMaskAccepts) {
    struct TypeCase {
        const char* mask;
        const char* keys;
        const char* expected;
    } cases[] = {
        {"!999\\.999\\.999\\.999;1; ", "10.0.1.254", " 10.  0.  1.254"},
        {"99999999;1; ", "12ab34", "1234    "},
        {"#99999999999999;1; ", "+79121234567", "+79121234567   "},
        {"#99999999999999;1; ", "7+9", "79             "},
        // A blank empties its position; a character the mask refuses is skipped.
        {"aaaaaaaa;1; ", "ab cd!ef", "ab cdef "},
        {"!9999\\ Мин.;1; ", "17", "  17 Мин."},
    };
    for (const TypeCase& c : cases) {
        MaskEdit edit(QString::fromUtf8(c.mask));
        // keyClicks inserts at the cursor, so every case starts from the first position.
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, QString::fromUtf8(c.keys));
        EXPECT_EQ(edit.maskedText(), QString::fromUtf8(c.expected)) << "mask " << c.mask;
    }
}

// Each old address is loaded and then typed over from the start. The result must equal a fresh
// typing, so no digit of a longer old group, such as 255, may survive next to the new shorter
// ones, 1 and 20.
TEST(MaskEdit, TypingOverAnOldAddressLeavesNoDigitsBehind) {
    MaskEdit edit(QStringLiteral("!999\\.999\\.999\\.999;1; "));
    for (const char* old : {"0.0.0.0", "255.255.255.255", "1.22.133.4"}) {
        edit.setMaskedText(QString::fromLatin1(old));
        edit.setCursorPosition(0);
        QTest::keyClicks(&edit, QStringLiteral("192.168.1.20"));
        EXPECT_EQ(edit.maskedText(), QStringLiteral("192.168.  1. 20")) << old;
    }
    // A separator typed right after a full group only moves on.
    edit.setMaskedText(QString());
    // After 123 fills the first group, the '.' only moves on to the second group, so the 4 lands
    // there and no empty group is left between them.
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, QStringLiteral("123.4"));
    EXPECT_EQ(edit.maskedText(), QStringLiteral("123.  4.   .   "));

    // Right-aligned minutes: typing from the left replaces the old number; a
    // refused character keeps it.
    MaskEdit minutes(QStringLiteral("!9999\\ Мин.;1; "));
    minutes.setMaskedText(QStringLiteral("15"));
    minutes.setCursorPosition(0);
    // The refused x at position 0 leaves the loaded 15 where it stands.
    QTest::keyClicks(&minutes, QStringLiteral("x"));
    EXPECT_EQ(minutes.maskedText(), QStringLiteral("  15 Мин."));
    // Typing 30 then gives 30 alone, right-aligned, with no digit of 15 left in the group.
    QTest::keyClicks(&minutes, QStringLiteral("30"));
    EXPECT_EQ(minutes.maskedText(), QStringLiteral("  30 Мин."));

    // Without '!' typing overwrites one position at a time.
    MaskEdit pin(QStringLiteral("99999999;1; "));
    pin.setMaskedText(QStringLiteral("1234"));
    pin.setCursorPosition(0);
    // Without '!' a key replaces only the position under the cursor: the 1 becomes 9 and 234
    // stays.
    QTest::keyClicks(&pin, QStringLiteral("9"));
    EXPECT_EQ(pin.maskedText(), QStringLiteral("9234    "));
}

TEST(MaskEdit, TypingCyrillicLettersIntoALetterMask) {
    MaskEdit edit(QStringLiteral("aaaaaaaa;1; "));
    edit.setCursorPosition(0);
    // The 'a' position parses to Qt's optional letter-or-digit (see TranslatesMaskCharacters), so
    // the 7 between the letters is kept along with the Cyrillic letters.
    pagetest::typeText(&edit, QStringLiteral("Дом7ё"));
    EXPECT_EQ(edit.maskedText(), QStringLiteral("Дом7ё   "));
}

// The ways a user puts a written number into an edit.
struct InputWay {
    const char* name;
    std::function<void(MaskEdit&, const QString&)> enter;
};

const InputWay kInputWays[] = {
    {"typing", [](MaskEdit& e, const QString& text) { pagetest::typeText(&e, text); }},
    {"Ctrl+V",
     [](MaskEdit& e, const QString& text) {
         // Each clipboard route sets the clipboard itself before pasting, so no text carries over
         // from the case before.
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert",
     [](MaskEdit& e, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(&e, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"context menu",
     [](MaskEdit& e, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     e.mapToGlobal(QPoint(2, 2)));
         QApplication::sendEvent(&e, &menuEvent);
         auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
         ASSERT_NE(menu, nullptr);
         // The Paste item is found by Qt's own translated label, cut at the tab that comes before
         // its shortcut, so the match holds under a translation. If no action matches, paste stays
         // null and the ASSERT ends the route.
         const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
         QAction* paste = nullptr;
         for (QAction* action : menu->actions())
             if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteText)
                 paste = action;
         ASSERT_NE(paste, nullptr);
         paste->trigger();
         // Closed here, so no popup stays open when the next case looks the menu up again through
         // activePopupWidget.
         menu->close();
     }},
    {"drop",
     [](MaskEdit& e, const QString& text) {
         QMimeData data;
         data.setText(text);
         const QPointF at(1, e.height() / 2);
         QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&e, &enter);
         // The drop is only sent once the edit has accepted the text drag.
         ASSERT_TRUE(enter.isAccepted());
         QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(&e, &drop);
     }},
    {"input method",
     [](MaskEdit& e, const QString& text) {
         // A commit string with no preedit puts the whole text in with one event.
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(&e, &commit);
     }},
};

// Blanks, brackets, hyphens, no-break spaces and en dashes between digits are dropped and every
// digit is kept: 8 (916) 123-45-67 gives 89161234567. A leading '-' goes too, so -8 916 gives
// 8916. Under '!' the digits of 5 02 are still right-aligned, giving 502.
TEST(MaskEdit, ANumberWrittenWithBlanksBracketsAndHyphensKeepsAllItsDigits) {
    const PlaceCase cases[] = {
        {"#99999999999999;1; ", "+7 916 123 45 67", "+79161234567   "},
        {"#99999999999999;1; ", "8 (916) 123-45-67", "89161234567    "},
        {"#99999999999999;1; ", "+7\u00A0(916)\u00A0123\u201345\u201367", "+79161234567   "},
        {"#99999999999999;1; ", "+44 [20] 7946 0958", "+442079460958  "},
        {"#99999999999999;1; ", "-8 916", "8916           "},
        {"99999999;1; ", "12 34-56", "123456  "},
        {"9999;1; ", "(12) 34", "1234"},
        {"!99999;1; ", "5 02", "  502"},
        {"99999;0;_", "1_2 3", "123__"},
    };
    // One shown, active window with the focused edit serves every route and case.
    QWidget window;
    auto* edit = new MaskEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    for (const InputWay& way : kInputWays) {
        for (const PlaceCase& c : cases) {
            // Setting a mask empties the edit (see EmptyMaskIsAPlainEdit), so each case starts
            // with no text.
            edit->setEditMask(QString::fromUtf8(c.mask));
            edit->setCursorPosition(0);
            way.enter(*edit, QString::fromUtf8(c.input));
            EXPECT_EQ(edit->maskedText(), QString::fromUtf8(c.expected))
                << way.name << ": mask " << c.mask << " input " << c.input;
        }
    }
}

TEST(MaskEdit, PastingANumberReplacesTheSelection) {
    MaskEdit edit(QStringLiteral("#99999999999999;1; "));
    edit.setMaskedText(QStringLiteral("+70001112233"));
    // With everything selected, the pasted number replaces the old one whole instead of being
    // merged into it.
    edit.selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("8 (916) 123-45-67"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.maskedText(), QStringLiteral("89161234567    "));

    // A read-only edit takes nothing.
    edit.setReadOnly(true);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // In a read-only edit neither the paste nor the typing changes the text.
    pagetest::typeText(&edit, QStringLiteral(" 1"));
    EXPECT_EQ(edit.maskedText(), QStringLiteral("89161234567    "));
}

// digitsOnly is false for a mask with letter positions, fixed dots or any-character positions.
// There a pasted blank or punctuation mark is kept wherever the mask accepts it, as in (a-b c).
TEST(MaskEdit, EditsThatHoldMoreThanANumberKeepTheirBlanks) {
    const PlaceCase cases[] = {
        {"aaaaaaaa;1; ", "ab cd", "ab cd   "},
        {"!999\\.999\\.999\\.999;1; ", "10 .1.2.3", " 10.  1.  2.  3"},
        {"cccccccc;1; ", "(a-b c)", "(a-b c) "},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_FALSE(MaskEdit::parse(QString::fromUtf8(c.mask)).digitsOnly) << c.mask;
        MaskEdit edit(QString::fromUtf8(c.mask));
        edit.setCursorPosition(0);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.input));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.maskedText(), QString::fromUtf8(c.expected)) << "mask " << c.mask;
    }
    // Digit positions alone, with a leading '#' or '!' or none, count as digits-only. A '#' after
    // a digit, a fixed character, a letter position or an empty mask do not.
    for (const char* number : {"#99999999999999;1; ", "99999999;1; ", "!99999;1; ", "0;0; "})
        EXPECT_TRUE(MaskEdit::parse(QString::fromLatin1(number)).digitsOnly) << number;
    for (const char* other : {"9#99;1; ", "99\\-99;1; ", "9a;1; ", ""})
        EXPECT_FALSE(MaskEdit::parse(QString::fromLatin1(other)).digitsOnly) << other;
}

TEST(MaskEdit, EmptyMaskIsAPlainEdit) {
    MaskEdit edit;
    // With no mask the text is kept exactly as given, leading and trailing blanks included.
    edit.setMaskedText(QStringLiteral("  host.example.org "));
    EXPECT_EQ(edit.maskedText(), QStringLiteral("  host.example.org "));
    edit.setEditMask(QStringLiteral("!999.999.999.999;1; "));
    EXPECT_EQ(edit.maskedText(), QStringLiteral("   .   .   .   "))
        << "a new mask empties the edit";
    edit.setEditMask(QString());
    EXPECT_EQ(edit.inputMask(), QString());
    edit.setMaxLength(33);
    // maxLength still cuts the text with no mask: 40 characters become 33.
    edit.setMaskedText(QString(40, QLatin1Char('x')));
    EXPECT_EQ(edit.maskedText().size(), 33);
}

TEST(MaskEdit, TranslatesMaskCharacters) {
    const MaskEdit::ParsedMask p = MaskEdit::parse(QStringLiteral("!0L<>lAaCc#9:/_x;0;*"));
    EXPECT_TRUE(p.rightAlign);
    EXPECT_FALSE(p.saveLiterals);
    EXPECT_EQ(p.blank, QLatin1Char('*'));
    // Required digit, letter; case off; optional letter, required and optional
    // letter-or-digit, any character, digit-or-sign, optional digit; fixed ':',
    // the date separator '.', a fixed blank and a fixed 'x'.
    EXPECT_EQ(p.qtMask, QStringLiteral("9A!aNnXx#0\\:\\.\\ \\x;*"));
    // fixed holds one flag per position of the pattern, 13 here: the nine input positions, then
    // the four fixed ones. '!', '<' and '>' take no position.
    EXPECT_EQ(p.fixed, (std::vector<bool>{false, false, false, false, false, false, false, false,
                                          false, true, true, true, true}));
    // An empty mask gives an empty Qt mask, and so a plain edit.
    EXPECT_EQ(MaskEdit::parse(QString()).qtMask, QString());
}

TEST(MaskEdit, ReportsLeavingForAnotherControlOnly) {
    QWidget window;
    auto* a = new MaskEdit(QStringLiteral("9999;1; "), &window);
    auto* b = new LineEdit(&window);
    b->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy left(a, &LineEdit::exited);
    // processEvents after each focus change delivers the focus events before the signal is
    // counted. Only the Tab move from a to b may emit exited.
    a->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    b->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(left.count(), 1);

    // The window losing the focus is not leaving the edit.
    QSignalSpy leftB(b, &LineEdit::exited);
    // A FocusOut whose reason is the window losing activation must not count as leaving the edit.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(b, &out);
    EXPECT_EQ(leftB.count(), 0);
}

} // namespace

namespace {

// A page loads what the image holds; the mask only governs typing. A loaded
// text the mask cannot hold whole is shown and reported as it is until the
// user changes it.
TEST(MaskEdit, ALoadedTextTheMaskCannotHoldIsKeptUntilTheUserTypes) {
    struct Case {
        const char* mask;
        const char* loaded;
        // Whole means the mask holds the loaded text without dropping or changing any character.
        // 12 is whole once padded; 12ab, and ten letters for eight positions, are not.
        bool whole; // the mask holds it
    };
    const Case cases[] = {
        {"9999;1; ", "12ab", false},
        {"9999;1; ", "1234", true},
        {"9999;1; ", "12", true},
        {"#99999999999999;1; ", "+7(916)123", false},
        {"#99999999999999;1; ", "8 916 123", true},
        {"aaaaaaaa;1; ", "ПАР§'ЛЬ", false},
        {"aaaaaaaa;1; ", "ABCDEFGHIJ", false},
        {"!999\\.999\\.999\\.999;1; ", "192.168.1.20", true},
    };
    for (const Case& c : cases) {
        MaskEdit edit(QString::fromUtf8(c.mask));
        // The setting that keeps a loaded text the mask cannot hold, showing it unmasked.
        edit.setKeepsLoadedText(true);
        edit.setMaskedText(QString::fromUtf8(c.loaded));
        // The unmasked state is on exactly for the cases the mask cannot hold whole; then the text
        // and the report both equal the loaded text.
        EXPECT_EQ(edit.showsUnmaskedText(), !c.whole) << c.loaded;
        if (!c.whole) {
            EXPECT_EQ(edit.maskedText(), QString::fromUtf8(c.loaded));
            EXPECT_EQ(edit.text(), QString::fromUtf8(c.loaded));
        }
        // Without the setting the mask drops what it refuses.
        MaskEdit plain(QString::fromUtf8(c.mask));
        plain.setMaskedText(QString::fromUtf8(c.loaded));
        EXPECT_FALSE(plain.showsUnmaskedText());
    }

    // The user's first change puts the mask back: typing follows it.
    MaskEdit edit(QStringLiteral("9999;1; "));
    edit.setKeepsLoadedText(true);
    edit.setMaskedText(QStringLiteral("12ab"));
    edit.selectAll();
    // The x is refused and the 5 takes the first position. The first change ends the unmasked
    // state, and none of 12ab is left.
    QTest::keyClicks(&edit, "x5");
    EXPECT_FALSE(edit.showsUnmaskedText());
    EXPECT_EQ(edit.maskedText(), "5   ");
    // Moving the cursor is no change.
    edit.setMaskedText(QStringLiteral("12ab"));
    // Home and Right only move the cursor, so the loaded 12ab stays shown as it was.
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Right);
    EXPECT_TRUE(edit.showsUnmaskedText());
    EXPECT_EQ(edit.maskedText(), "12ab");
    // A text that fits comes back under the mask.
    edit.setMaskedText(QStringLiteral("77"));
    EXPECT_FALSE(edit.showsUnmaskedText());
    EXPECT_EQ(edit.maskedText(), "77  ");
}

} // namespace
