// Pages 37..44, the relays and outputs, on their real controls, and the list
// of events that act on an output, built from crafted images.
#include "config/schema/fields_clock.h"
#include "config/schema/fields_connections.h"
#include "config/schema/fields_inputs.h"
#include "config/schema/fields_outputs.h"
#include "config/schema/fields_perimeters.h"
#include "config/schema/fields_power.h"
#include "config/schema/fields_profiles.h"
#include "config/schema/page_numbers.h"
#include "config/schema/values.h"
#include "pages/input_controls.h"
#include "pages/output_common_page.h"
#include "pages/output_page.h"
#include "pages/output_wiring_picture.h"
#include "pages/stimulus_list.h"
#include "support/connection_pages_support.h"
#include "support/page_ui.h"
#include "texts/ui_texts.h"
#include "widgets/select_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>
#include <array>
#include <gtest/gtest.h>

namespace {

using pagetest::defaultImage;
namespace out = schema::outputs;

std::size_t base(int pageIndex) {
    return out::output.start(OutputPage::recordIndex(pageIndex));
}

void putText(ConfigImage& image, std::size_t at, const QByteArray& bytes) {
    for (int i = 0; i < bytes.size(); ++i)
        image.setU8(at + std::size_t(i), std::uint8_t(bytes[i]));
}

QByteArray bytesAt(const ConfigImage& image, std::size_t at, int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(image.u8(at + std::size_t(i))));
    return b;
}

class OutputPageTest : public ::testing::Test {
protected:
    UiTexts texts = UiTexts::russian();
    OutputPage page{texts};
    PageUi ui{&page};
    ConfigImage image = defaultImage();

    void enter(int pageIndex) {
        page.prepare(pageIndex);
        page.loadPage(image, pageIndex);
    }
    QStringList listed() const {
        const QString text = ui.get<QPlainTextEdit>("MemoRsOutsStimulus")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
};

TEST_F(OutputPageTest, FlagsByteLoadsAndStoresBack) {
    struct Case {
        std::uint8_t flags;
        bool enabled, inverted, remote;
        int type; // -1: no item
    };
    const Case cases[] = {
        {0xA0, true, false, true, 0},   // the default
        {0x4E, false, true, false, 14}, // "сценарий 14", inverted
        {0x25, true, false, false, 5},  {0x1F, false, false, false, -1}, // type 31 has no item
        {0xFF, true, true, true, -1},
    };
    for (const Case& c : cases) {
        for (int p : {38, 44}) {
            SCOPED_TRACE(testing::Message() << "flags " << int(c.flags) << " page " << p);
            image.setU8(base(p) + 51, c.flags);
            enter(p);
            EXPECT_EQ(ui.get<QCheckBox>("CheckBoxReleEn")->isChecked(), c.enabled);
            EXPECT_EQ(ui.get<QCheckBox>("CheckBoxReleInversion")->isChecked(), c.inverted);
            EXPECT_EQ(ui.get<QCheckBox>("CheckBoxRemoteControlEn")->isChecked(), c.remote);
            EXPECT_EQ(ui.get<SelectList>("ComboBoxCommType")->currentIndex(), c.type);
            // The boxes cleared in the image; a kind without an item keeps its
            // bits, since the empty list stores nothing.
            image.setU8(base(p) + 51, c.type < 0 ? std::uint8_t(c.flags & 0x1F) : 0x00);
            page.storePage(image, p);
            EXPECT_EQ(image.u8(base(p) + 51), c.flags);
        }
    }
}

TEST_F(OutputPageTest, ControlsStoreIntoTheShownRecordOnly) {
    enter(41);
    ui.get<QCheckBox>("CheckBoxReleEn")->setChecked(false);
    ui.get<QCheckBox>("CheckBoxReleInversion")->setChecked(true);
    ui.get<QCheckBox>("CheckBoxRemoteControlEn")->setChecked(false);
    pagetest::chooseItem(ui.get<SelectList>("ComboBoxCommType"), 3);
    ui.get<NameList>("ComboBoxReleName")->setEditText(QStringLiteral("НАСОС"));
    ui.get<NameList>("ComboBoxReleNameAct")->setEditText(QStringLiteral("ON"));
    ui.get<NameList>("ComboBoxReleNameDeact")->setEditText(QStringLiteral(" ОТКРЫТ "));
    const ConfigImage before = image;
    page.storePage(image, 41);
    EXPECT_EQ(image.u8(base(41) + 51), 0x40 | 3);
    EXPECT_EQ(bytesAt(image, base(41), 17),
              QByteArray("\xcd\xc0\xd1\xce\xd1", 5) + QByteArray(12, 0));
    EXPECT_EQ(bytesAt(image, base(41) + 17, 17), QByteArray("ON") + QByteArray(15, 0));
    // The blanks around a name are removed.
    EXPECT_EQ(bytesAt(image, base(41) + 34, 17),
              QByteArray("\xce\xd2\xca\xd0\xdb\xd2", 6) + QByteArray(11, 0));
    for (std::size_t i = 0; i < image.size(); ++i) {
        if (i < base(41) || i >= base(41) + 52) {
            ASSERT_EQ(image.u8(i), before.u8(i)) << "byte " << i;
        }
    }
}

TEST_F(OutputPageTest, NamesEndAtTheirSeventeenthByte) {
    // A name that fills its field to the last byte loads as 16 characters,
    // and the load writes the terminator into the image.
    putText(image, base(39), QByteArray(17, 'A'));
    putText(image, base(39) + 17, QByteArray(17, 'B'));
    putText(image, base(39) + 34, QByteArray(17, 'C'));
    enter(39);
    EXPECT_EQ(ui.get<NameList>("ComboBoxReleName")->currentText(), QString(16, 'A'));
    EXPECT_EQ(ui.get<NameList>("ComboBoxReleNameDeact")->currentText(), QString(16, 'C'));
    for (int field = 0; field < 3; ++field)
        EXPECT_EQ(image.u8(base(39) + 16 + 17 * std::size_t(field)), 0);
    // Typing stops at 16 characters; a longer text stores its first 16.
    ui.get<NameList>("ComboBoxReleName")->setEditText(QString(20, 'Z'));
    page.storePage(image, 39);
    EXPECT_EQ(bytesAt(image, base(39), 17), QByteArray(16, 'Z') + QByteArray(1, 0));
}

// The three names typed with blanks around them are stored without those
// blanks, as every text of the configuration is unless a rule keeps them.
TEST_F(OutputPageTest, NamesAreStoredWithoutTheBlanksAroundThem) {
    enter(40);
    const std::size_t b = base(40);
    QComboBox* names[] = {ui.get<NameList>("ComboBoxReleName"),
                          ui.get<NameList>("ComboBoxReleNameAct"),
                          ui.get<NameList>("ComboBoxReleNameDeact")};
    const char* typed[] = {" НАСОС 2  ", "  ВКЛ", "ВЫКЛ "};
    const char* stored[] = {"НАСОС 2", "ВКЛ", "ВЫКЛ"};
    for (int k = 0; k < 3; ++k) {
        names[k]->lineEdit()->selectAll();
        pagetest::typeText(names[k]->lineEdit(), QString::fromUtf8(typed[k]));
    }
    page.storePage(image, 40);
    for (int k = 0; k < 3; ++k) {
        const std::size_t at = b + 17 * std::size_t(k);
        EXPECT_EQ(image.text(at, 17), QString::fromUtf8(stored[k]));
        const int length = int(QString::fromUtf8(stored[k]).size());
        EXPECT_EQ(bytesAt(image, at + std::size_t(length), 17 - length),
                  QByteArray(17 - length, 0));
    }
}

TEST_F(OutputPageTest, DefaultsStoreBackUnchanged) {
    const ConfigImage before = image;
    for (int p = 38; p <= 44; ++p) {
        enter(p);
        page.storePage(image, p);
    }
    for (std::size_t i = 0; i < image.size(); ++i)
        ASSERT_EQ(image.u8(i), before.u8(i)) << "byte " << i;
    enter(40);
    EXPECT_EQ(ui.get<NameList>("ComboBoxReleName")->currentText(), QStringLiteral("ВЫХОД1"));
}

TEST_F(OutputPageTest, CaptionsFollowTheKindOfOutputAndTheTables) {
    enter(39);
    EXPECT_EQ(ui.get<QCheckBox>("CheckBoxReleEn")->text(), QStringLiteral("Разрешено"));
    EXPECT_EQ(
        ui.get<QGroupBox>("GroupBoxRsOutsStimulus")->title(),
        QStringLiteral(" События воздействующие на это реле [Вкладка | Воздействие | Событие] "));
    enter(40);
    EXPECT_EQ(ui.get<QCheckBox>("CheckBoxReleEn")->text(), QStringLiteral("Разрешен"));
    EXPECT_EQ(
        ui.get<QGroupBox>("GroupBoxRsOutsStimulus")->title(),
        QStringLiteral(" События воздействующие на этот выход [Вкладка | Воздействие | Событие] "));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxCommType")->count(), 15);
    EXPECT_EQ(ui.get<SelectList>("ComboBoxCommType")->itemText(0), QStringLiteral("уровень"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxCommType")->itemText(14), QStringLiteral("сценарий 14"));
    // A replaced table shows at the next load.
    texts.EnabledWords[1] = QStringLiteral("Enabled");
    texts.OutputActionNames[5] = QStringLiteral("scenario 3");
    enter(42);
    EXPECT_EQ(ui.get<QCheckBox>("CheckBoxReleEn")->text(), QStringLiteral("Enabled"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxCommType")->itemText(3), QStringLiteral("scenario 3"));
    EXPECT_EQ(ui.get<SelectList>("ComboBoxCommType")->count(), 15);

    OutputCommonPage group(texts);
    EXPECT_EQ(group.objectName(), QStringLiteral("Panel8"));
    ASSERT_NE(group.titleLabel(), nullptr);
    EXPECT_EQ(group.titleLabel()->objectName(), QStringLiteral("Label1"));
}

TEST(OutputCommonPage, EntryShowsTheWiringPictureOfTheOutputs) {
    const UiTexts texts = UiTexts::russian();
    OutputCommonPage page(texts);
    const PageUi ui(&page);
    // Hidden in the window design, shown by the page entry.
    EXPECT_TRUE(ui.get<OutputWiringPicture>("ImageRZN460OutsTB407")->isHidden());
    page.prepare(37);
    EXPECT_FALSE(ui.get<OutputWiringPicture>("ImageRZN460OutsTB407")->isHidden());
    EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("ImageRZN460OutsTB407")),
              ui.get<OutputWiringPicture>("ImageRZN460OutsTB407"));
    // The terminals are named as the status page names the outputs, and
    // ARMOut, which shows the mode of perimeter 1.
    EXPECT_EQ(OutputWiringPicture::terminalNames(),
              (QStringList{"R1", "R2", "O1", "O2", "O3", "O4", "O5", "ARMOut"}));
}

// An image that configures every kind of source for relay 2 (k = 1), and
// some for other outputs that must not show.
ConfigImage everySource() {
    namespace ck = schema::clock;
    namespace pw = schema::power;
    namespace pe = schema::perimeters;
    namespace in = schema::inputs;
    namespace co = schema::connections;
    namespace pr = schema::profiles;
    ConfigImage image = defaultImage();
    const auto set = [&](const schema::Field& f, unsigned v, int rec = 0, int el = 0) {
        schema::setRaw(image, schema::FieldAt{&f, rec, el}, v);
    };
    // Task rows: row 2 at 7:05 switches relay 2 on; row 4 would too but has
    // no weekday; row 5 is off; row 6 names output 1; row 8 does nothing.
    for (int r : {1, 3, 4, 5, 7}) {
        set(ck::enabled, 1, r);
        set(ck::weekdays, 0x15, r);
        set(ck::action, 3, r);
        set(ck::parameter, 0xF1, r); // high bits play no part
        set(ck::outputAction, 1, r);
    }
    set(ck::hour, 7, 1);
    set(ck::minute, 5, 1);
    set(ck::weekdays, 0, 3);
    set(ck::enabled, 0, 4);
    set(ck::parameter, 2, 5);
    set(ck::outputAction, 0, 7);
    set(ck::hour, 23, 7);
    // The power page: tamper and both temperature reactions; main power
    // loss names relay 1 and must not show.
    set(pw::output, 1);
    set(pw::action, 2);
    set(pw::highLevelOutput, 1);
    set(pw::highLevelAction, 31); // no such action: shown as its number
    set(pw::highLevel, 0x37);     // 55
    set(pw::lowLevelOutput, 1);
    set(pw::lowLevelAction, 3);
    set(pw::lowLevel, 0xF6); // -10
    set(pw::lossOutput, 0);
    set(pw::lossAction, 1);
    set(pw::returnOutput, 1);
    set(pw::returnAction, 2);
    set(pw::firstBorderOutput, 1);
    set(pw::firstBorderAction, 16);
    // Perimeter 2: countdown and disarm; perimeter 4: arm with code 17.
    set(pe::countdownActions, 4, 1, 1);
    set(pe::disarmActions, 2, 1, 1);
    set(pe::armActions, 17, 3, 1);
    set(pe::armActions, 1, 3, 0); // relay 1
    // Input 5 activates scenario 3; input 16 deactivates "включить".
    set(in::activationActions, 5, 4, 1);
    set(in::deactivationActions, 1, 15, 1);
    set(in::activationActions, 1, 6, 2); // output 1
    // Connection 3 switches relay 2 off on a call; profile 8 turns it on.
    set(co::incomingCallOutput, 1, 2);
    set(co::incomingCallOutputAction, 2, 2);
    set(pr::actions, 1, 7, 1);
    return image;
}

TEST(StimulusList, EveryKindOfSourceLineByLine) {
    const ConfigImage image = everySource();
    const QStringList expected = {
        "[Часы, планировщик задач]\t\tвключить\tВ 7:5 в указанные дни недели, строка № 2",
        "[Питание, температура...]\t\tвыключить\tПри вскрытии корпуса",
        "[Питание, температура...]\t\t31\tПри превышении температуры выше 55C",
        "[Питание, температура...]\t\tсценарий 1\tПри падении температуры ниже -10C",
        "Периметр 2\t\t\tсценарий 2\tПри начале обратного отсчета",
        "Периметр 2\t\t\tвыключить\tПри переходе в режим НАБЛЮДЕНИЕ",
        "Периметр 4\t\t\t17\tПри переходе в режим ОХРАНА",
        "[Вход 5]\t\t\t\tсценарий 3\tПри активизации входа 5",
        "[Вход 16]\t\t\t\tвключить\tПри деактивизации входа 16",
        "[Питание, температура...]\t\tвыключить\tПри восстановлении основного питания",
        "[Питание, температура...]\t\tсценарий 14\tПри разряде батареи до первой границы",
        "[Соединение 3]\t\tвыключить\tПри входящем вызове с этого номера",
        "[Профиль 8]\t\t\tвключить\tПри применении профиля",
    };
    const QStringList lines = stimulusLines(image, 1, StimulusTexts::standard());
    ASSERT_EQ(lines.size(), expected.size()) << lines.join('\n').toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;

    // Relay 1 sees only what names it.
    EXPECT_EQ(stimulusLines(image, 0, StimulusTexts::standard()),
              (QStringList{"Периметр 4\t\t\tвключить\tПри переходе в режим ОХРАНА",
                           "[Питание, температура...]\t\tвключить\tПри пропадании основного "
                           "питания"}));
    EXPECT_EQ(stimulusLines(image, 2, StimulusTexts::standard()),
              (QStringList{"[Часы, планировщик задач]\t\tвключить\tВ 0:0 в указанные дни "
                           "недели, строка № 6",
                           "[Вход 7]\t\t\t\tвключить\tПри активизации входа 7"}));
}

TEST(StimulusList, DefaultImageActsOnNothing) {
    const ConfigImage image = defaultImage();
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(stimulusLines(image, k, StimulusTexts::standard()).isEmpty()) << k;
}

TEST_F(OutputPageTest, ControlsKeepTheirPlacesWhenTheListIsHidden) {
    // A language file hides the list; the page area is as in the window.
    page.resize(716, 503);
    page.show();
    enter(38);
    QApplication::processEvents();
    const auto placeOf = [this](const QWidget* w) {
        return QRect(w->mapTo(&page, QPoint(0, 0)), w->size());
    };
    std::vector<std::pair<QWidget*, QRect>> before;
    for (QWidget* w : page.findChildren<QWidget*>())
        if (w->isVisible() && !w->objectName().isEmpty() &&
            !ui.get<QGroupBox>("GroupBoxRsOutsStimulus")->isAncestorOf(w) &&
            w != ui.get<QGroupBox>("GroupBoxRsOutsStimulus"))
            before.emplace_back(w, placeOf(w));
    // The title and the switching-type list among them.
    const auto checked = [&](const QWidget* w) {
        return std::any_of(before.begin(), before.end(),
                           [w](const auto& b) { return b.first == w; });
    };
    ASSERT_TRUE(checked(page.titleLabel()));
    ASSERT_TRUE(checked(ui.get<SelectList>("ComboBoxCommType")));
    ui.get<QGroupBox>("GroupBoxRsOutsStimulus")->hide();
    QApplication::processEvents();
    for (const auto& [w, place] : before)
        EXPECT_EQ(placeOf(w), place) << w->objectName().toStdString() << " moves";
}

// The lines of output `k` as the page shows them: their three fields, one
// tab apart.
QStringList shownLines(const ConfigImage& image, int k, const StimulusTexts& texts) {
    QStringList shown;
    for (const QString& line : stimulusLines(image, k, texts))
        shown << stimulusColumns(line).join('\t');
    return shown;
}

TEST_F(OutputPageTest, LoadShowsTheListOfItsOutput) {
    image = everySource();
    enter(39);
    EXPECT_EQ(listed(), shownLines(image, 1, StimulusTexts::standard()));
    for (const QString& line : listed())
        EXPECT_EQ(line.count('\t'), 2) << line.toStdString();
    EXPECT_TRUE(ui.get<QPlainTextEdit>("MemoRsOutsStimulus")->isReadOnly());
    enter(44);
    EXPECT_TRUE(listed().isEmpty());
}

// Where field `field` of `row` starts when laid out as the list lays out its
// text.
qreal fieldStart(const QPlainTextEdit* memo, const QString& row, int field) {
    QTextLayout layout(row, memo->font());
    layout.setTextOption(memo->document()->defaultTextOption());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    int at = 0;
    for (int f = 0; f < field; ++f)
        at = int(row.indexOf('\t', at)) + 1;
    return line.cursorToX(at);
}

TEST_F(OutputPageTest, ListShowsThreeAlignedColumns) {
    image = everySource();
    // A long caption of the input pages, as a language file may give, moves
    // the columns to make room for it.
    for (const QString& input : {QStringLiteral("Вход 5"), QStringLiteral("Input number five")}) {
        texts.PageCaptions[pages::kInputFirst + 4] = input;
        enter(39);
        const QStringList rows = listed();
        ASSERT_EQ(rows.size(), 13);
        const QFontMetrics fm(ui.get<QPlainTextEdit>("MemoRsOutsStimulus")->font());
        const qreal action = fieldStart(ui.get<QPlainTextEdit>("MemoRsOutsStimulus"), rows[0], 1);
        const qreal event = fieldStart(ui.get<QPlainTextEdit>("MemoRsOutsStimulus"), rows[0], 2);
        for (const QString& row : rows) {
            SCOPED_TRACE(row.toStdString());
            const QStringList fields = row.split('\t');
            EXPECT_EQ(fieldStart(ui.get<QPlainTextEdit>("MemoRsOutsStimulus"), row, 1), action);
            EXPECT_EQ(fieldStart(ui.get<QPlainTextEdit>("MemoRsOutsStimulus"), row, 2), event);
            // Each column clear of the widest text before it.
            EXPECT_GT(action, fm.horizontalAdvance(fields[0]));
            EXPECT_GT(event, action + fm.horizontalAdvance(fields[1]));
        }
        EXPECT_TRUE(rows.contains("[" + input + "]\tсценарий 3\tПри активизации входа 5"));
    }
}

TEST(StimulusList, EmptyNamesKeepTheirColumns) {
    // A language file may give empty node captions and action names.
    StimulusTexts texts = StimulusTexts::standard();
    texts.perimeters[1].clear();
    texts.actions[2].clear();
    ConfigImage image = defaultImage();
    schema::setRaw(image, {&schema::perimeters::disarmActions, 1, 1}, 2);
    schema::setRaw(image, {&schema::inputs::activationActions, 4, 1}, 2);
    const QStringList lines = stimulusLines(image, 1, texts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(stimulusColumns(lines[0]), (QStringList{"", "", "При переходе в режим НАБЛЮДЕНИЕ"}));
    EXPECT_EQ(stimulusColumns(lines[1]), (QStringList{"[Вход 5]", "", "При активизации входа 5"}));
}

TEST(StimulusList, PerimeterModeShownOnOutputsOneToThree) {
    namespace pe = schema::perimeters;
    const QString line = "\tотображать режим\tПри смене режима ОХРАНА/НАБЛЮДЕНИЕ";
    struct Case {
        std::uint8_t indication; // byte 2817
        // The outputs (OutputIndex) with a line, and the perimeter it names.
        std::vector<std::pair<int, const char*>> shown;
    };
    const Case cases[] = {
        {0x00, {}},
        // Bits of the power page: nothing acts on an output.
        {0x8F, {}},
        {0x10, {{2, "Периметр 2"}}},
        {0x20, {{3, "Периметр 3"}}},
        {0x40, {{4, "Периметр 4"}}},
        {0xFF, {{2, "Периметр 2"}, {3, "Периметр 3"}, {4, "Периметр 4"}}},
    };
    for (const Case& c : cases) {
        ConfigImage image = defaultImage();
        image.setU8(pe::perimeterOutput.base, c.indication);
        for (int k = 0; k < 7; ++k) {
            QStringList expected;
            for (const auto& [output, perimeter] : c.shown)
                if (output == k)
                    expected << QString::fromUtf8(perimeter) + line;
            QStringList shown;
            for (const QString& l : stimulusLines(image, k, StimulusTexts::standard()))
                shown << stimulusColumns(l).join('\t');
            EXPECT_EQ(shown, expected)
                << "byte 2817 = " << int(c.indication) << ", output index " << k;
        }
    }
    // The line comes after the perimeter's own events and before the inputs'.
    ConfigImage image = defaultImage();
    image.setU8(pe::perimeterOutput.base, 0x10);
    schema::setRaw(image, {&pe::armActions, 1, 2}, 1);
    schema::setRaw(image, {&schema::inputs::activationActions, 0, 2}, 2);
    const QStringList lines = stimulusLines(image, 2, StimulusTexts::standard());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(stimulusColumns(lines[0]),
              (QStringList{"Периметр 2", "включить", "При переходе в режим ОХРАНА"}));
    EXPECT_EQ(stimulusColumns(lines[1]), (QStringList{"Периметр 2", "отображать режим",
                                                      "При смене режима ОХРАНА/НАБЛЮДЕНИЕ"}));
    EXPECT_EQ(stimulusColumns(lines[2]),
              (QStringList{"[Вход 1]", "выключить", "При активизации входа 1"}));
}

} // namespace
