// The whole window in English: with the English language file and its
// translation "lng.qm" in the working folder, no Cyrillic text is left in
// what the window shows (every page in the states that change it, every menu
// and item, the toolbar, the status bar, the port, differences, calibration,
// about and factory-reset dialogs, and the message boxes), configuration data
// aside. Also: the menus' Alt mnemonics are unique in each menu, a port that
// cannot be opened is explained in English without claiming a cause, and the
// translation is loaded only as the language file is.
#include "app/about_box.h"
#include "app/application.h"
#include "app/differences_dialog.h"
#include "app/main_window.h"
#include "app/port_settings_dialog.h"
#include "app/window_translation.h"
#include "config/config_file.h"
#include "config/language_file.h"
#include "config/schema/page_numbers.h"
#include "config/schema/schema.h"
#include "config/schema/values.h"
#include "ops_dialogs/factory_reset_dialog.h"
#include "pages/calibration_dialog.h"
#include "pages/page.h"
#include "status/status_text.h"
#include "support/app_fixture.h"
#include "support/modal_driver.h"
#include "support/page_ui.h"
#include "support/qt_print.h"
#include "support/sim_process.h"
#include "support/window_texts.h"
#include "support/window_ui.h"
#include "views/input_live_view.h"
#include "views/power_live_view.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The English files as the package ships them: lng.txt from the sources,
// lng.qm as the build made it.
QString englishLanguageFile() {
    return QStringLiteral(RZN_SOURCE_DIR "/lng/en/lng.txt");
}
QString englishTranslation() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../lng/en/lng.qm"));
}

void copyInto(const TempWorkDir& dir, const QString& from, const QString& name) {
    QFile::remove(dir.path(name));
    ASSERT_TRUE(QFile::copy(from, dir.path(name))) << from << " -> " << dir.path(name);
}

// The texts stored in the configuration's text fields: names of inputs,
// outputs, perimeters, profiles, users, phone numbers. Shown as they are.
QStringList configurationTexts(const ConfigImage& image) {
    QStringList texts;
    schema::forEachElement([&](const schema::FieldAt& at) {
        if (at.field->codec != schema::Codec::Text)
            return;
        const QString text = image.text(at.byte(), at.field->size).trimmed();
        if (windowtexts::hasCyrillic(text))
            texts << text;
    });
    // The longest first, so that one name inside another is not cut apart.
    std::sort(texts.begin(), texts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    texts.removeDuplicates();
    return texts;
}

// Collects every text a user can read in a widget tree, with where it is.
class RussianFinder {
public:
    explicit RussianFinder(QStringList data) : data_(std::move(data)) {}

    // `where` names the state ("page 21", "port dialog").
    void scan(QWidget* root, const QString& where) {
        note(where, root, QStringLiteral("title"), root->windowTitle());
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            if (!w->isVisibleTo(root) && w != root)
                continue;
            scanWidget(w, where);
        }
        QList<QAction*> actions = root->findChildren<QAction*>();
        for (QWidget* w : widgets)
            actions += w->actions();
        for (QAction* a : actions) {
            note(where, a, QStringLiteral("action"), a->text());
            note(where, a, QStringLiteral("tooltip"), a->toolTip());
            if (QMenu* sub = a->menu())
                scanMenu(sub, where);
        }
    }

    void scanMenu(QMenu* menu, const QString& where) {
        note(where, menu, QStringLiteral("menu"), menu->title());
        for (QAction* a : menu->actions()) {
            note(where, a, QStringLiteral("item"), a->text());
            note(where, a, QStringLiteral("tooltip"), a->toolTip());
            if (a->menu())
                scanMenu(a->menu(), where);
        }
    }

    // The texts found, one line each, without repeats.
    QStringList found() const { return found_; }
    int textsSeen() const { return seen_; }

private:
    void scanWidget(QWidget* w, const QString& where) {
        note(where, w, QStringLiteral("tooltip"), w->toolTip());
        note(where, w, QStringLiteral("status tip"), w->statusTip());
        if (auto* l = qobject_cast<QLabel*>(w))
            note(where, w, QStringLiteral("text"), l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            note(where, w, QStringLiteral("text"), b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            note(where, w, QStringLiteral("title"), g->title());
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                note(where, w, QStringLiteral("item %1").arg(i), c->itemText(i));
            if (c->isEditable())
                note(where, w, QStringLiteral("edit"), c->currentText());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            note(where, w, QStringLiteral("text"), e->text());
            note(where, w, QStringLiteral("placeholder"), e->placeholderText());
        } else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            note(where, w, QStringLiteral("text"), t->toPlainText());
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            note(where, w, QStringLiteral("text"), t->toPlainText());
        else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(where, w, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w))
            scanModel(view, where);
        else if (auto* menu = qobject_cast<QMenu*>(w))
            scanMenu(menu, where);
    }

    void scanModel(QAbstractItemView* view, const QString& where) {
        const QAbstractItemModel* m = view->model();
        if (!m)
            return;
        for (int c = 0; c < m->columnCount(); ++c)
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                note(where, view, QStringLiteral("header %1").arg(c),
                     m->headerData(c, Qt::Horizontal, role).toString());
        // Every cell of flat models and of the tree.
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int r = 0; r < m->rowCount(parent); ++r) {
                note(where, view, QStringLiteral("row header %1").arg(r),
                     m->headerData(r, Qt::Vertical).toString());
                for (int c = 0; c < m->columnCount(parent); ++c) {
                    const QModelIndex i = m->index(r, c, parent);
                    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                        note(where, view, QStringLiteral("cell %1,%2").arg(r).arg(c),
                             i.data(role).toString());
                    if (m->hasChildren(i))
                        walk(i);
                }
            }
        };
        walk(QModelIndex());
    }

    void note(const QString& where, const QObject* o, const QString& what, QString text) {
        if (text.isEmpty())
            return;
        ++seen_;
        for (const QString& d : data_)
            text.replace(d, QStringLiteral("·"));
        if (!windowtexts::hasCyrillic(text))
            return;
        const QString line = QStringLiteral("%1: %2 %3: %4")
                                 .arg(where, windowtexts::keyOf(o), what, text.simplified());
        if (!found_.contains(line))
            found_ << line;
    }

    QStringList data_;
    QStringList found_;
    int seen_ = 0;
};

// The window started in a folder holding the English files, with Qt's
// Russian texts installed as the program installs them.
class EnglishInterface : public ::testing::Test {
protected:
    void SetUp() override {
        installRussianTranslation();
        copyInto(dir, englishLanguageFile(), language_file::fileName());
        copyInto(dir, englishTranslation(), WindowTranslation::fileName());
    }

    // Saves the configuration `image` as `name` in the working folder.
    QString saved(ConfigImage image, const QString& name) {
        const QString path = dir.path(name);
        EXPECT_EQ(WriteConfigFile(image, path), FileOk);
        return path;
    }

    // Runs `trigger`, scans the next modal widget of type T and answers it
    // with `answer` (reject when none).
    template <typename T>
    bool scanDialog(RussianFinder& finder, const QString& where,
                    const std::function<void()>& trigger, std::function<void(T*)> answer = {}) {
        bool seen = false;
        const QPointer<QTimer> pending = onNextDialog<T>(
            [&](T* d) {
                seen = true;
                finder.scan(d, where);
                if (answer)
                    answer(d);
                else
                    d->reject();
            },
            nullptr, 10000);
        trigger();
        cancelPending(pending);
        return seen;
    }

    // The text of the next message box `trigger` shows, its buttons scanned.
    QString scanBox(RussianFinder& finder, const QString& where,
                    const std::function<void()>& trigger,
                    QMessageBox::StandardButton press = QMessageBox::NoButton) {
        QString text;
        scanDialog<QMessageBox>(finder, where, trigger, [&](QMessageBox* box) {
            text = box->text();
            if (press != QMessageBox::NoButton)
                box->button(press)->click();
            else
                box->accept();
        });
        return text;
    }

    TempWorkDir dir;
};

// Chooses `file` in a file dialog the window opened. A name typed into the
// focused field deselects the file the dialog offered; set from here, the
// offered one is deselected first, as typing would.
void chooseFile(QFileDialog* d, const QString& file) {
    for (auto* view : d->findChildren<QAbstractItemView*>())
        view->clearSelection();
    d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
    QMetaObject::invokeMethod(d, "accept");
}

TEST_F(EnglishInterface, NoRussianIsLeftOnPagesMenusDialogsOrMessages) {
    // A controller, so that the status page shows live values.
    SimProcess sim;
    QString error;
    ASSERT_TRUE(sim.start({"--baud", "0"}, &error)) << error.toStdString();
    MainWindow w(sim.path());
    bool identified = false;
    QObject::connect(&w, &MainWindow::controllerIdentified, &w,
                     [&](bool ok) { identified = identified || ok; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Both files took effect: the language file's caption, and a text only
    // the translation reaches.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("GSM controller configurator RZN460"));
    EXPECT_FALSE(windowtexts::hasCyrillic(window_ui::action(w, "FileCompare1")->text()))
        << window_ui::action(w, "FileCompare1")->text();

    RussianFinder finder(configurationTexts(w.configImage()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return identified; }, 15000));
    // The status page shows the live values of a poll.
    auto* gsmState = w.page(pages::kRoot)->findChild<QLabel*>(QStringLiteral("LabelGSMState"));
    ASSERT_NE(gsmState, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gsmState->text().isEmpty(); }, 5000));

    // A file opened once is listed under "File".
    const QString site = saved(w.configImage(), QStringLiteral("site.cnt"));
    w.openConfigurationFile(site);
    for (QMenu* menu : w.menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        finder.scanMenu(menu, QStringLiteral("menu"));

    // Every page, with the window around it (tree, toolbar, status bar).
    for (int p = 0; p < 56; ++p) {
        w.selectPage(p);
        finder.scan(&w, QStringLiteral("page %1").arg(p));
    }
    // The readings are given to the pages from here on, not by the monitoring.
    w.stopMonitoring();
    // The states that change what an input page shows: each sensor type,
    // with a valid and an invalid reading.
    w.selectPage(pages::kInputFirst);
    Page* input = w.page(pages::kInputFirst);
    auto* sensorType = input->findChild<QComboBox*>(QStringLiteral("ComboBoxSensType"));
    auto* inputView = dynamic_cast<InputLiveView*>(input->liveView());
    ASSERT_NE(inputView, nullptr);
    for (int type = 0; type < sensorType->count(); ++type) {
        sensorType->setCurrentIndex(type);
        emit sensorType->activated(type);
        for (bool valid : {true, false}) {
            inputView->showInputReading(1000, valid);
            finder.scan(&w, QStringLiteral("page 21, sensor type %1, reading %2")
                                .arg(type)
                                .arg(valid ? "valid" : "invalid"));
        }
    }
    // Page 15 with and without a temperature reading.
    w.selectPage(pages::kPower);
    auto* powerView = dynamic_cast<PowerLiveView*>(w.page(pages::kPower)->liveView());
    ASSERT_NE(powerView, nullptr);
    for (bool valid : {true, false}) {
        const TemperatureDisplay t = TemperatureDisplayFor(valid, -12);
        powerView->showTemperature(t.barVisible ? std::optional<int>(t.bar) : std::nullopt,
                                   t.caption, t.value);
        for (std::uint8_t battery : {0, 77, 255}) {
            const BatteryDisplay b = BatteryDisplayFor(battery);
            powerView->showBattery(b.bar, b.percent, b.message);
        }
        const SupplyDisplay s = SupplyDisplayFor(125);
        powerView->showMainSupply(s.bar, s.text);
        finder.scan(&w, QStringLiteral("page 15, temperature %1").arg(valid ? "valid" : "invalid"));
    }

    // The about box.
    EXPECT_TRUE(scanDialog<AboutBox>(finder, QStringLiteral("about box"),
                                     [&] { window_ui::action(w, "Abaut")->trigger(); }));

    // The port dialog, and the box of a port that does not exist.
    QString portBox;
    EXPECT_TRUE(scanDialog<PortSettingsDialog>(
        finder, QStringLiteral("port dialog"),
        [&] { window_ui::action(w, "ComPortConfig")->trigger(); },
        [&](PortSettingsDialog* d) {
            portBox = scanBox(finder, QStringLiteral("port box"), [&] {
                PageUi(d)
                    .get<QComboBox>("ComComboBox1")
                    ->setCurrentText(dir.path(QStringLiteral("no-such-port")));
                PageUi(d).get<QPushButton>("Button1")->click();
            });
            finder.scan(d, QStringLiteral("port dialog after a failure"));
            d->reject();
        }));
    // The first line claims no cause; the reason after it is rzn460-cli's.
    EXPECT_EQ(portBox.section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Cannot open the selected COM port."));
    EXPECT_TRUE(portBox.contains(QStringLiteral("no such port"), Qt::CaseInsensitive)) << portBox;
    EXPECT_FALSE(portBox.contains(QStringLiteral("in use"))) << portBox;
    // The failed choice is kept as the port; the controller's again.
    w.setPortName(sim.path());

    // "Compare with file...": the differences, and a file that cannot be used.
    // Another file: a list, a flag, a number and a name differ.
    ConfigImage other = w.configImage();
    for (const char* id : {"common.callPause", "common.acknowledge", "connection[2].group",
                           "input[3].sensorType", "clock.timeZone"}) {
        const schema::FieldAt at = schema::find(QString::fromLatin1(id));
        ASSERT_NE(at.field, nullptr) << id;
        schema::setValue(other, at, schema::value(other, at) == 0 ? 1 : 0);
    }
    const QString otherFile = saved(other, QStringLiteral("other.cnt"));
    // Handlers armed inside a dialog's handler for the dialog that follows
    // it; each step cancels what it left, so none answers a later box.
    std::vector<QPointer<QTimer>> nested;
    const auto cancelNested = [&] {
        for (const QPointer<QTimer>& t : nested)
            cancelPending(t);
        nested.clear();
    };
    bool compared = false;
    EXPECT_TRUE(scanDialog<QFileDialog>(
        finder, QStringLiteral("compare file dialog"),
        [&] { window_ui::action(w, "FileCompare1")->trigger(); },
        [&](QFileDialog* d) {
            nested.push_back(onNextDialog<DifferencesDialog>(
                [&](DifferencesDialog* diff) {
                    compared = true;
                    finder.scan(diff, QStringLiteral("differences dialog"));
                    diff->reject();
                },
                &w, 10000));
            chooseFile(d, otherFile);
        }));
    cancelNested();
    EXPECT_TRUE(compared);
    const QString bad = dir.path(QStringLiteral("bad.cnt"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a configuration");
    }
    bool compareRefused = false;
    EXPECT_TRUE(scanDialog<QFileDialog>(
        finder, QStringLiteral("compare file dialog"),
        [&] { window_ui::action(w, "FileCompare1")->trigger(); },
        [&](QFileDialog* d) {
            nested.push_back(onNextDialog<QMessageBox>(
                [&](QMessageBox* box) {
                    compareRefused = true;
                    finder.scan(box, QStringLiteral("compare refused"));
                    box->accept();
                },
                nullptr, 10000));
            chooseFile(d, bad);
        }));
    cancelNested();
    EXPECT_TRUE(compareRefused);
    // Opening a file that cannot be used.
    EXPECT_FALSE(scanBox(finder, QStringLiteral("open refused"), [&] {
                     w.openConfigurationFile(bad);
                 }).isEmpty());
    // Saving over an existing file asks first; a file that cannot be
    // replaced (a FIFO of that name) is said so.
    const QString fifo = dir.path(QStringLiteral("fifo.cnt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    bool asked = false;
    bool saveRefused = false;
    EXPECT_TRUE(scanDialog<QFileDialog>(
        finder, QStringLiteral("save file dialog"),
        [&] { window_ui::action(w, "FileSave1")->trigger(); },
        [&](QFileDialog* d) {
            nested.push_back(onNextDialog<QMessageBox>(
                [&](QMessageBox* ask) {
                    asked = true;
                    finder.scan(ask, QStringLiteral("replace question"));
                    nested.push_back(onNextDialog<QMessageBox>(
                        [&](QMessageBox* box) {
                            saveRefused = true;
                            finder.scan(box, QStringLiteral("save refused"));
                            box->accept();
                        },
                        nullptr, 10000));
                    // Pressed once the box runs its own loop.
                    QTimer::singleShot(0, ask, [ask] { ask->button(QMessageBox::Yes)->click(); });
                },
                nullptr, 10000));
            chooseFile(d, fifo);
        }));
    cancelNested();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(saveRefused);

    // The clock page's set-time button with nothing typed.
    w.selectPage(pages::kClock);
    auto* setTime = w.page(pages::kClock)->findChild<QPushButton*>(QStringLiteral("Button2"));
    EXPECT_FALSE(scanBox(finder, QStringLiteral("set time refused"), [&] {
                     QTest::mousePress(setTime, Qt::LeftButton);
                 }).isEmpty());
    QTest::mouseRelease(setTime, Qt::LeftButton);

    // Calibration of an analog input: refused without a reading, the dialog
    // with one.
    w.selectPage(pages::kInputFirst);
    sensorType->setCurrentIndex(2);
    emit sensorType->activated(2);
    auto* calibrate = input->findChild<QPushButton*>(QStringLiteral("ButtonVoltPerc"));
    inputView->showInputReading(2048, false);
    EXPECT_FALSE(scanBox(finder, QStringLiteral("calibration refused"), [&] {
                     calibrate->click();
                 }).isEmpty());
    inputView->showInputReading(2048, true);
    EXPECT_TRUE(scanDialog<CalibrationDialog>(finder, QStringLiteral("calibration dialog"),
                                              [&] { calibrate->click(); }));

    // The boxes of the device operations: a configuration the controller's
    // hardware cannot take, and a write that did not complete.
    w.selectPage(pages::kRoot);
    ASSERT_TRUE(sim.command(QStringLiteral("identity hw=12.02")));
    const schema::FieldAt connectionType =
        schema::find(QStringLiteral("connection[1].connectionType"));
    ASSERT_NE(connectionType.field, nullptr);
    schema::setValue(w.configImage(), connectionType, 1); // Kolvex
    EXPECT_FALSE(scanBox(finder, QStringLiteral("hardware misfit"), [&] {
                     window_ui::action(w, "Programm")->trigger();
                 }).isEmpty());
    w.selectPage(pages::kRoot);
    schema::setValue(w.configImage(), connectionType, 0);
    ASSERT_TRUE(sim.command(QStringLiteral("writes ignore")));
    w.configImage().setU8(1000, w.configImage().u8(1000) ^ 0x10);
    EXPECT_FALSE(scanBox(finder, QStringLiteral("incomplete write"), [&] {
                     window_ui::action(w, "Programm")->trigger();
                 }).isEmpty());
    finder.scan(&w, QStringLiteral("after the incomplete write"));

    // The factory reset's countdown, as the window opens it.
    {
        FactoryResetDialog countdown(&w);
        countdown.show();
        finder.scan(&countdown, QStringLiteral("factory reset countdown"));
    }

    EXPECT_GT(finder.textsSeen(), 5000);
    EXPECT_TRUE(finder.found().isEmpty()) << finder.found().size() << " Russian texts:\n"
                                          << finder.found().join(QLatin1Char('\n'));
}

// The letters after a single "&" of the items of `menu`, in order ("" for
// an item without one).
QStringList mnemonics(const QList<QAction*>& actions) {
    QStringList out;
    for (const QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString text = a->text().section(QLatin1Char('\t'), 0, 0);
        QString letter;
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('&'))
                continue;
            if (text.at(i + 1) == QLatin1Char('&')) {
                ++i; // "&&" is an ampersand
                continue;
            }
            letter = text.at(i + 1).toLower();
            break;
        }
        out << letter;
    }
    return out;
}

// Alt with a letter reaches every menu and item, in Russian and in English:
// each has a mnemonic, and none is taken twice in one menu.
TEST(MenuMnemonics, EveryItemHasOneOfItsOwnInEachMenuInBothLanguages) {
    for (bool english : {false, true}) {
        TempWorkDir dir;
        if (english) {
            copyInto(dir, englishLanguageFile(), language_file::fileName());
            copyInto(dir, englishTranslation(), WindowTranslation::fileName());
        }
        MainWindow w;
        // Recent files take "&1" .. "&6".
        const QString file = dir.path(QStringLiteral("a.cnt"));
        ASSERT_EQ(WriteConfigFile(w.configImage(), file), FileOk);
        w.openConfigurationFile(file);
        ASSERT_EQ(windowtexts::hasCyrillic(w.windowTitle()), !english);
        std::vector<std::pair<QString, QList<QAction*>>> menus = {
            {QStringLiteral("menu bar"), w.menuBar()->actions()}};
        for (QAction* top : w.menuBar()->actions())
            if (top->menu())
                menus.push_back({top->text(), top->menu()->actions()});
        for (const auto& [name, actions] : menus) {
            const QStringList letters = mnemonics(actions);
            EXPECT_FALSE(letters.contains(QString()))
                << (english ? "English " : "Russian ") << name << ": " << letters.join(',');
            QStringList unique = letters;
            unique.removeDuplicates();
            EXPECT_EQ(unique.size(), letters.size())
                << (english ? "English " : "Russian ") << name << ": " << letters.join(',');
        }
    }
}

// The translation comes with a valid language file and by its rules: a
// missing or invalid "lng.txt", a damaged "lng.qm" or one that is not a
// regular file leave the program's own texts Russian and the start unbroken;
// a good one lasts as long as its window.
TEST(TranslationFile, IsLoadedOnlyWithAValidLanguageFileAndOnlyWhenItIsSound) {
    installRussianTranslation();
    const auto compareCaption = [](const MainWindow& w) {
        return window_ui::action(w, "FileCompare1")->text();
    };
    QFile source(englishLanguageFile());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray english = source.readAll();
    const QByteArray shortFile = english.left(english.lastIndexOf("\r\n", english.size() - 3) + 2);
    struct Case {
        const char* what;
        QByteArray lng; // null: no lng.txt
        const char* qm; // "good", "damaged", "fifo", "empty", nullptr: none
        bool translated;
    };
    const Case cases[] = {
        {"translation alone", QByteArray(), "good", false},
        {"412-line language file", shortFile, "good", false},
        {"damaged translation", english, "damaged", false},
        {"empty translation", english, "empty", false},
        {"FIFO for a translation", english, "fifo", false},
        {"both files", english, "good", true},
    };
    for (const Case& c : cases) {
        TempWorkDir dir;
        if (!c.lng.isNull()) {
            QFile f(dir.path(language_file::fileName()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.lng);
        }
        const QString qm = dir.path(WindowTranslation::fileName());
        const QByteArray kind = c.qm ? QByteArray(c.qm) : QByteArray();
        if (kind == "good")
            copyInto(dir, englishTranslation(), WindowTranslation::fileName());
        if (kind == "damaged" || kind == "empty") {
            QFile good(englishTranslation());
            ASSERT_TRUE(good.open(QIODevice::ReadOnly));
            QByteArray bytes = kind == "empty" ? QByteArray() : good.readAll();
            // The header stays, the texts are cut short.
            bytes.truncate(bytes.size() / 3);
            QFile f(qm);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        if (kind == "fifo") {
            ASSERT_EQ(::mkfifo(QFile::encodeName(qm).constData(), 0600), 0);
        }
        {
            MainWindow w;
            EXPECT_EQ(!windowtexts::hasCyrillic(compareCaption(w)), c.translated)
                << c.what << ": " << compareCaption(w);
            // The language file itself applies whenever it is valid.
            EXPECT_EQ(windowtexts::hasCyrillic(w.windowTitle()),
                      c.lng.isNull() || c.lng.size() != english.size())
                << c.what;
            // While a translation is installed Qt's own buttons are English.
            EXPECT_EQ(
                windowtexts::hasCyrillic(QCoreApplication::translate("QPlatformTheme", "&Yes")),
                !c.translated)
                << c.what;
        }
        // Gone with its window: Qt's Russian texts are back, and a window
        // started without the files is Russian.
        QFile::remove(dir.path(language_file::fileName()));
        QFile::remove(qm);
        EXPECT_TRUE(windowtexts::hasCyrillic(QCoreApplication::translate("QPlatformTheme", "&Yes")))
            << c.what;
        MainWindow after;
        EXPECT_TRUE(windowtexts::hasCyrillic(compareCaption(after))) << c.what;
    }
}

} // namespace
