// The language file applied to the real window: the line map reaches every
// control, item and table entry by its name; invalid files change nothing;
// the template the program writes changes nothing a line addresses; the
// English file leaves Russian only where the map keeps it.
#include "app/language_apply.h"
#include "app/language_map.h"
#include "app/main_window.h"
#include "app/navigation_tree.h"
#include "app/page_table.h"
#include "config/language_file.h"
#include "pages/page.h"
#include "support/app_fixture.h"
#include "support/grid_input.h"
#include "support/qt_print.h"
#include "support/window_texts.h"
#include "support/window_ui.h"
#include "widgets/control_grid.h"
#include "widgets/select_list.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using language::Kind;

QByteArray englishFile() {
    const QString path = QStringLiteral(RZN_SOURCE_DIR "/lng/en/lng.txt");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The texts of a window started in a fresh directory holding `lng` as
// "lng.txt" (none when it is null).
QMap<QString, QString> startedWith(const QByteArray& lng) {
    TempWorkDir dir;
    if (!lng.isNull())
        writeFile(dir.path(language_file::fileName()), lng);
    MainWindow w;
    return windowtexts::snapshot(w);
}

// The lines of the language file that no text of the window uses.
QSet<int> unusedLines() {
    QSet<int> s{2,   19,  36,  64,  112, 137, 148, 192, 225, 255, 256, 257, 258, 262,
                268, 278, 287, 337, 348, 355, 369, 372, 375, 388, 409, 410, 411, 412};
    return s;
}

} // namespace

TEST(LanguageMap, TakesEveryUsedLineAndNoOther) {
    QSet<int> taken;
    int previous = 0;
    for (const language::Entry& e : language::lineMap()) {
        EXPECT_GE(e.line, previous) << "entries in line order";
        previous = e.line;
        if (language::takesLines(e.kind))
            for (int i = 0; i < e.count; ++i)
                taken.insert(e.line + i);
    }
    for (int line = 1; line < language_file::kLineCount; ++line)
        EXPECT_NE(taken.contains(line), unusedLines().contains(line)) << "line " << line;
    EXPECT_FALSE(taken.contains(0));
}

TEST(LanguageMap, EveryNameExistsOnceUnderIt) {
    TempWorkDir dir;
    MainWindow w;
    // Panels are built on first use; applying a file builds them all.
    w.buildAllPanels();
    UiTexts texts = w.texts();
    const auto one = [&](const QString& name) {
        EXPECT_EQ(language::targets(&w, name).size(), 1) << name;
    };
    const auto list = [&](const QString& name) -> QComboBox* {
        const QList<QObject*> found = language::targets(&w, name);
        auto* l = found.size() == 1 ? qobject_cast<QComboBox*>(found.first()) : nullptr;
        EXPECT_NE(l, nullptr) << name << " is one list";
        return l;
    };
    for (const language::Entry& e : language::lineMap()) {
        const QStringList targets = e.target ? language::names(e) : QStringList();
        switch (e.kind) {
        case Kind::Caption:
        case Kind::Wrapped:
        case Kind::Hide:
        case Kind::TableCaption:
        case Kind::NodeCaption:
        case Kind::RootCaption:
            for (const QString& n : targets)
                one(n);
            break;
        case Kind::CopyCaption:
            EXPECT_EQ(targets.size(), language::names(e, true).size()) << e.line;
            for (const QString& n : targets + language::names(e, true))
                one(n);
            break;
        case Kind::Item:
            if (QComboBox* l = list(targets.value(0))) {
                EXPECT_LE(e.first + e.count, l->count()) << targets.value(0);
            }
            break;
        case Kind::AppendItem:
        case Kind::Clear:
        case Kind::SelectFirst:
        case Kind::TimeZones:
            for (const QString& n : targets)
                list(n);
            break;
        case Kind::Refill:
            for (const QString& n : targets)
                list(n);
            EXPECT_NE(language::table(texts, QString::fromLatin1(e.source)), nullptr) << e.line;
            break;
        case Kind::Table:
        case Kind::WrappedTable: {
            const QStringList* t = language::table(texts, targets.value(0));
            ASSERT_NE(t, nullptr) << e.line;
            EXPECT_LE(e.first + e.count, t->size()) << targets.value(0);
            break;
        }
        case Kind::Text:
            for (const QString& n : targets)
                EXPECT_NE(language::text(texts, n), nullptr) << n;
            break;
        case Kind::GridHeader:
        case Kind::SpacedHeader:
        case Kind::HeaderText:
        case Kind::TaskLists: {
            const QList<QObject*> found = language::targets(&w, targets.value(0));
            ASSERT_EQ(found.size(), 1) << targets.value(0);
            auto* grid = qobject_cast<QTableView*>(found.first());
            ASSERT_NE(grid, nullptr) << targets.value(0);
            EXPECT_LE(e.first + std::max(e.count, 1), grid->model()->columnCount()) << e.line;
            break;
        }
        case Kind::TreeNode:
            EXPECT_LE(e.first + e.count, 56) << e.line;
            break;
        case Kind::WindowCaption:
        case Kind::ToolbarHints:
            break;
        }
    }
}

// Files that are not valid language files leave every text as it is; the
// last case, a valid file, shows the comparison would see a change.
TEST(LanguageFile, InvalidFilesChangeNothing) {
    const QMap<QString, QString> russian = startedWith(QByteArray());
    const QByteArray english = englishFile();
    ASSERT_FALSE(english.isEmpty());
    QByteArray fewer = english;
    fewer.chop(2);                                 // the last line break ...
    fewer.truncate(fewer.lastIndexOf("\r\n") + 2); // ... and the last line: 412 lines
    QByteArray marker = english;
    marker.replace("do not change this line!", "do not change this line.");
    const struct {
        const char* what;
        QByteArray bytes;
        bool changes;
    } cases[] = {
        {"412 lines", fewer, false},
        {"414 lines", english + "one more\r\n", false},
        {"414 lines, the last an empty one", english + "\r\n", false},
        {"a marker differing in one character", marker, false},
        {"a marker in lower case", QByteArray(english).replace("// RZN", "// rzn"), false},
        {"an empty file", QByteArray(""), false},
        {"the valid English file", english, true},
    };
    for (const auto& c : cases) {
        const QStringList changed = windowtexts::differences(russian, startedWith(c.bytes));
        if (c.changes)
            EXPECT_FALSE(changed.isEmpty()) << c.what;
        else
            EXPECT_EQ(changed, QStringList()) << c.what;
    }
}

TEST(LanguageFile, LineFeedsAloneGiveTheSameTexts) {
    const QByteArray crlf = englishFile();
    QByteArray lf = crlf;
    lf.replace("\r\n", "\n");
    ASSERT_NE(lf.size(), crlf.size());
    // The last line (not used) with and without its line break.
    QByteArray lastWithBreak = crlf;
    lastWithBreak.chop(2);
    lastWithBreak += "not used\r\n";
    QByteArray lastWithoutBreak = lastWithBreak;
    lastWithoutBreak.chop(2);
    const QMap<QString, QString> english = startedWith(crlf);
    EXPECT_EQ(windowtexts::differences(english, startedWith(lf)), QStringList());
    EXPECT_EQ(windowtexts::differences(english, startedWith(lastWithBreak)), QStringList());
    EXPECT_EQ(windowtexts::differences(english, startedWith(lastWithoutBreak)), QStringList());
}

namespace {

// The names whose texts the rules of the map set (and the toolbar buttons,
// which show the actions' captions), and the names that share a line with
// another one (they all take the first one's text).
QSet<QString> ruleTargets() {
    QSet<QString> out{QStringLiteral("ToolBar1"), QStringLiteral("TreeView1 node 0"),
                      QStringLiteral("PageCaptions[0]"), QStringLiteral("TaskOutputActions")};
    QSet<int> lines;
    for (const language::Entry& e : language::lineMap()) {
        const QStringList names = e.target ? language::names(e) : QStringList();
        if (!language::takesLines(e.kind)) {
            for (const QString& n : names)
                out.insert(n);
        } else if (e.count == 1) {
            if (lines.contains(e.line) && e.kind == Kind::Table)
                out.insert(QStringLiteral("%1[%2]").arg(names.value(0)).arg(e.first));
            for (const QString& n : names.mid(1))
                out.insert(n);
        }
        if (language::takesLines(e.kind))
            for (int i = 0; i < e.count; ++i)
                lines.insert(e.line + i);
    }
    return out;
}

// The name a snapshot key starts with: up to the first '/', ' ' or '['.
QString nameOfKey(const QString& key) {
    qsizetype end = key.size();
    for (QChar c : {QLatin1Char('/'), QLatin1Char(' '), QLatin1Char('[')}) {
        const qsizetype at = key.indexOf(c);
        if (at >= 0)
            end = std::min(end, at);
    }
    return key.left(end);
}

} // namespace

// The template the program writes, applied, leaves every text a line
// addresses as it was; what still changes is the work of the rules (the
// toolbar, the root caption, the refilled and emptied lists, the time zones),
// a line shared by several targets, and the line breaks of Memo2, which a
// line cannot carry.
TEST(LanguageFile, TheWrittenTemplateChangesNoTextALineAddresses) {
    QMap<QString, QString> before;
    QByteArray written;
    {
        TempWorkDir dir;
        MainWindow w;
        before = windowtexts::snapshot(w);
        ASSERT_TRUE(w.writeLanguageFile(dir.path(QStringLiteral("template.txt"))));
        QFile f(dir.path(QStringLiteral("template.txt")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        written = f.readAll();
    }
    const std::optional<QStringList> lines = language_file::parse(written);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->value(20), QStringLiteral("GSM контроллер"));
    EXPECT_EQ(lines->value(389), QStringLiteral("Невозможно открыть "));

    const QMap<QString, QString> after = startedWith(written);
    const QSet<QString> rules = ruleTargets();
    for (const QString& key : windowtexts::differences(before, after)) {
        const QString name = nameOfKey(key);
        const bool explained = rules.contains(name) || rules.contains(key) ||
                               (name == QLatin1String("StringGrid3") && key.contains(" list ")) ||
                               name == QLatin1String("Memo2");
        EXPECT_TRUE(explained) << key << ": " << before.value(key) << " -> " << after.value(key);
    }
    // What the rules do, seen.
    EXPECT_EQ(after.value(QStringLiteral("TreeView1 node 0")),
              QStringLiteral("GSM контроллер RZN460-KL+T407.01.02"));
    EXPECT_EQ(after.value(QStringLiteral("Memo2")),
              QString(before.value(QStringLiteral("Memo2"))).replace('\n', ' '));
}

namespace {

struct CyrillicText {
    int page;
    QString key;
    QString text;
};

// Every visible text with a Cyrillic letter on the pages, with the key of
// the control that shows it.
std::vector<CyrillicText> cyrillicOnPages(MainWindow& w) {
    std::vector<CyrillicText> found;
    const auto note = [&](int page, QObject* o, const QString& text) {
        if (windowtexts::hasCyrillic(text))
            found.push_back({page, windowtexts::keyOf(o), text});
    };
    for (int p = 0; p < 56; ++p) {
        w.selectPage(p);
        QWidget* area = w.findChild<QStackedWidget*>(QStringLiteral("PageArea"))->currentWidget();
        for (QWidget* c : area->findChildren<QWidget*>()) {
            if (!c->isVisible())
                continue;
            if (auto* l = qobject_cast<QLabel*>(c))
                note(p, c, l->text());
            else if (auto* b = qobject_cast<QAbstractButton*>(c))
                note(p, c, b->text());
            else if (auto* g = qobject_cast<QGroupBox*>(c))
                note(p, c, g->title());
            else if (auto* list = qobject_cast<QComboBox*>(c)) {
                for (int i = 0; i < list->count(); ++i)
                    note(p, c, QStringLiteral("%1: %2").arg(i).arg(list->itemText(i)));
            } else if (auto* grid = qobject_cast<QTableView*>(c)) {
                const QAbstractItemModel* m = grid->model();
                for (int i = 0; m && i < m->columnCount(); ++i)
                    note(p, c,
                         QStringLiteral("header %1: %2")
                             .arg(i)
                             .arg(m->headerData(i, Qt::Horizontal).toString()));
                // The items of its list cells, as a list shows them.
                if (auto* g = qobject_cast<ControlGrid*>(c))
                    for (int r = 0; r < g->rows(); ++r)
                        for (int i = 0; i < g->columnCount(); ++i)
                            if (g->gridModel()->kind(i) == ControlGrid::Cell::List) {
                                const QStringList items = g->listItems(r, i);
                                for (int k = 0; k < items.size(); ++k)
                                    note(p, c, QStringLiteral("%1: %2").arg(k).arg(items[k]));
                            }
            }
        }
    }
    return found;
}

// The names the map writes a text to, directly or by a rule.
QSet<QString> addressedNames() {
    QSet<QString> out;
    for (const language::Entry& e : language::lineMap()) {
        if (!e.target || e.kind == Kind::Table || e.kind == Kind::WrappedTable ||
            e.kind == Kind::Text)
            continue;
        for (const QString& n : language::names(e))
            out.insert(n);
    }
    return out;
}

} // namespace

// With the English file, Russian stays only where the map keeps it: controls
// it does not address, the captions of nodes 43..55 and the page titles that
// show them, IndicatorFunctionNames entry 7 and the task actions "Применить
// профиль 1" .. 8.
TEST(LanguageFile, EnglishLeavesRussianOnlyWhereTheMapKeepsIt) {
    TempWorkDir dir;
    writeFile(dir.path(language_file::fileName()), englishFile());
    MainWindow w;
    w.show();
    const QSet<QString> addressed = addressedNames();
    QSet<QString> titles;
    for (const PanelSpec& spec : panelSpecs())
        if (spec.titleLabel)
            titles.insert(QString::fromLatin1(spec.titleLabel));
    QSet<QString> addressedColumns;
    for (const language::Entry& e : language::lineMap())
        if (e.kind == Kind::GridHeader || e.kind == Kind::SpacedHeader ||
            e.kind == Kind::HeaderText)
            for (int i = 0; i < std::max(e.count, 1); ++i)
                addressedColumns.insert(
                    QStringLiteral("%1:%2").arg(QLatin1String(e.target)).arg(e.first + i));
    int kept = 0;
    for (const CyrillicText& c : cyrillicOnPages(w)) {
        const QString name = nameOfKey(c.key);
        bool allowed = !addressed.contains(name) && !titles.contains(name);
        if (titles.contains(name))
            allowed = c.page >= 43;                      // the page shows its node's caption
        if (c.text.startsWith(QLatin1String("header "))) // the map names its columns
            allowed = !addressedColumns.contains(
                QStringLiteral("%1:%2").arg(name, c.text.section(':', 0, 0).mid(7)));
        if (name == QLatin1String("ComboBoxIndFunction"))
            allowed = c.text ==
                      QStringLiteral("3: ") + UiTexts::russian().IndicatorFunctionNames.value(7);
        if (name == QLatin1String("StringGrid3"))
            allowed = c.text.section(':', 0, 0).toInt() >= 10; // "Применить профиль n"
        EXPECT_TRUE(allowed) << "page " << c.page << ", " << c.key << ": " << c.text;
        kept += allowed;
    }
    EXPECT_GT(kept, 0);

    // The tree: nodes 43..55 keep their captions, the others are English.
    for (int p = 0; p < 56; ++p)
        EXPECT_EQ(windowtexts::hasCyrillic(navigation::itemAt(window_ui::pageTree(w), p)->text(0)),
                  p >= 43)
            << p;
    EXPECT_EQ(navigation::itemAt(window_ui::pageTree(w), 0)->text(0),
              QStringLiteral("GSM controller RZN460-KL+T407.01.02"));
    w.selectPage(0);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label30"))->text(),
              QStringLiteral("GSM controller RZN460-KL+T407.01.02"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("GSM controller configurator RZN460"));
    // Tables keep their sizes; the lists that hold more than a table keep their items.
    EXPECT_EQ(w.texts().IndicatorFunctionNames.size(), 8);
    EXPECT_EQ(w.texts().TransactionMessages.value(10), QStringLiteral("Device version read"));
    auto* commType = w.findChild<QComboBox*>(QStringLiteral("ComboBoxCommType"));
    w.selectPage(40);
    ASSERT_EQ(commType->count(), 15);
    EXPECT_EQ(commType->itemText(0), QStringLiteral("level"));
    EXPECT_EQ(commType->itemText(14), QStringLiteral("Scenario 14"));
    auto* taskGrid = w.findChild<ControlGrid*>(QStringLiteral("StringGrid3"));
    EXPECT_EQ(taskGrid->listItems(0, 12).size(), 18);
    auto* zones = w.findChild<QComboBox*>(QStringLiteral("ComboBoxTimeZone"));
    ASSERT_EQ(zones->count(), 26);
    EXPECT_EQ(zones->itemText(0), QStringLiteral("(GMT-12:00)"));
    EXPECT_EQ(zones->itemText(12), QStringLiteral("(GMT+0:00)"));
    EXPECT_EQ(zones->itemText(15), QStringLiteral("(GMT+3:00)"));
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("GroupBoxRsOutsStimulus"))->isHidden());
    // A task whose action the user changes gets the translated output
    // actions again.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.selectPage(14);
    ASSERT_TRUE(gridinput::chooseByMouse(taskGrid, 0, 12, 4));
    EXPECT_EQ(taskGrid->listItems(0, 13).value(1), QStringLiteral("Switch on"));
}
