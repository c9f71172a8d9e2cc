// A configuration file opened by its name (command line, drop on the window,
// recent files of "Файл") goes through the checks and messages of "Открыть
// файл конфигурации..."; the recent files are kept in the user's settings.
#include "app/main_window.h"
#include "app/recent_files.h"
#include "config/config_file.h"
#include "config/defaults.h"
#include "settings/user_settings.h"
#include "support/app_fixture.h"
#include "support/file_bytes.h"
#include "support/modal_driver.h"
#include "support/qt_print.h"
#include "support/window_ui.h"

#include <QAbstractButton>
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace {

// What answerBox saw; `count` tells how many boxes were answered, so a test can expect none or
// exactly one.
struct BoxSeen {
    QString caption, text;
    int count = 0;
};

// Answers the next message box of `owner` with OK, noting what it said.
QPointer<QTimer> answerBox(BoxSeen& seen, const QWidget* owner) {
    // Returns the pending handler so that a caller expecting no box can cancel it afterwards, as
    // the first test does, instead of leaving it armed for a later box; `seen` is captured by
    // reference and must outlive the box.
    return onNextDialog<QMessageBox>(
        [&seen](QMessageBox* box) {
            seen.caption = box->windowTitle();
            seen.text = box->text();
            ++seen.count;
            box->button(QMessageBox::Ok)->click();
        },
        owner);
}

// Only visible actions are taken, so the list matches what the menu shows; the texts carry the
// numbered mnemonic while each action's data holds the path.
QStringList visibleRecentTexts(const MainWindow& w) {
    QStringList out;
    for (QAction* a : w.recentFileActions())
        if (a->isVisible())
            out << a->text();
    return out;
}

QStringList visibleRecentPaths(const MainWindow& w) {
    QStringList out;
    for (QAction* a : w.recentFileActions())
        if (a->isVisible())
            out << a->data().toString();
    return out;
}

class FileOpeningTest : public ::testing::Test {
protected:
    // The user settings are cleared before and after each test so that recent files saved by one
    // test neither start another test nor stay behind.
    FileOpeningTest() { openUserSettings()->clear(); }
    ~FileOpeningTest() override { openUserSettings()->clear(); }

    // A valid file whose byte 400 is `marker`.
    QString saveFile(const QString& name, std::uint8_t marker) {
        ConfigImage image;
        SetAllDefaults(image);
        image.setU8(400, marker);
        const QString path = dir.path(name);
        EXPECT_EQ(WriteConfigFile(image, path), FileOk);
        return path;
    }

    TempWorkDir dir;
};

} // namespace

TEST_F(FileOpeningTest, OpeningByNameLoadsNamesRemembersAndCanBeUndone) {
    MainWindow w;
    const std::uint8_t before = w.configImage().u8(400);
    const QString path = saveFile("site.cnt", 0x5A);
    BoxSeen seen;
    // No box is expected here; the handler is armed only to catch one and is cancelled after the
    // open.
    const auto pending = answerBox(seen, &w);
    // A name relative to the working directory, as a shell passes it.
    w.openConfigurationFile("site.cnt");
    cancelPending(pending);
    EXPECT_EQ(seen.count, 0) << seen.text;
    // The relative name opened the file in the working directory, and both the status panel and
    // the recent list hold its full path.
    EXPECT_EQ(w.configImage().u8(400), 0x5A);
    EXPECT_EQ(w.statusPanelText(0), QDir::toNativeSeparators(path));
    EXPECT_EQ(visibleRecentPaths(w), QStringList{path});
    // FileUndo1 puts back the image and the name that were there before the open.
    ASSERT_TRUE(window_ui::action(w, "FileUndo1")->isEnabled());
    window_ui::action(w, "FileUndo1")->trigger();
    EXPECT_EQ(w.configImage().u8(400), before);
    EXPECT_EQ(w.statusPanelText(0), "default.cnt");
}

TEST_F(FileOpeningTest, EachFailureHasTheMessageOfTheOpenCommand) {
    // The good file is read back once so that each case below can start from its bytes.
    const QByteArray good = [&] {
        QFile f(saveFile("good.cnt", 1));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QByteArray otherVersion = good;
    // The same version edit as in the open command's tests: "01.00" over the header's "01.02".
    otherVersion.replace(29, 5, "01.00");
    QByteArray corrupted = good;
    corrupted[200] = static_cast<char>(corrupted[200] ^ 0x10);
    const struct {
        const char* name;
        QByteArray bytes; // empty name: the file does not exist
        const char* text;
    } cases[] = {
        {"missing.cnt", QByteArray(), "Невозможно открыть файл"},
        {"foreign.cnt", QByteArray("[SomethingElse_v01.02]") + QByteArray(5400, 'x'),
         "Неизвестный формат файла"},
        {"corrupted.cnt", corrupted, "Неизвестный формат файла"},
        {"version.cnt", otherVersion,
         "Несоответствие версий! Файл не может быть использован для конфигурирования этого "
         "устройства."},
    };
    MainWindow w;
    w.configImage().setU8(400, 0x44);
    const ConfigImage image = w.configImage();
    // For each case the image, the status name and the empty recent list must survive the failed
    // open, and exactly one box must show the open command's text.
    for (const auto& c : cases) {
        const QString path = dir.path(c.name);
        // missing.cnt is left unwritten so that the open finds no file.
        if (QByteArray(c.name) != "missing.cnt")
            writeBytes(path, c.bytes);
        BoxSeen seen;
        answerBox(seen, &w);
        w.openConfigurationFile(path);
        EXPECT_EQ(seen.count, 1) << c.name;
        EXPECT_EQ(seen.caption, "Открытие файла конфигурации") << c.name;
        EXPECT_EQ(seen.text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_TRUE(w.configImage() == image) << c.name;
        EXPECT_EQ(w.statusPanelText(0), "default.cnt") << c.name;
        EXPECT_TRUE(visibleRecentPaths(w).isEmpty()) << c.name;
        // The silent reader gives the same result for the message.
        EXPECT_EQ(ConfigFileOpenErrorText(w.readConfigurationFile(path)), QString::fromUtf8(c.text))
            << c.name;
    }
}

TEST_F(FileOpeningTest, ADroppedCntFileOpensOthersAreRefused) {
    MainWindow w;
    w.show();
    // The upper-case extension is expected to be taken like a lower-case one.
    const QString path = saveFile("dropped.CNT", 0x6B);
    writeBytes(dir.path("notes.txt"), "text");
    const auto mime = [](const QList<QUrl>& urls) {
        auto* data = new QMimeData;
        data->setUrls(urls);
        return data;
    };
    const QPoint at = w.rect().center();
    struct Case {
        const char* what;
        QList<QUrl> urls;
        bool accepted;
    };
    // Drag enter is accepted when the drop holds a local .cnt file, even among other files; a text
    // file alone or a web address is refused.
    const Case cases[] = {
        {"a text file", {QUrl::fromLocalFile(dir.path("notes.txt"))}, false},
        {"a remote file", {QUrl("https://example.org/site.cnt")}, false},
        {"a .cnt file among others",
         {QUrl::fromLocalFile(dir.path("notes.txt")), QUrl::fromLocalFile(path)},
         true},
    };
    for (const Case& c : cases) {
        // The events do not own their mime data, so each case keeps its own in a unique_ptr that
        // outlives the event.
        std::unique_ptr<QMimeData> data(mime(c.urls));
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // A new event starts out accepted, so it is cleared first; otherwise the check would pass
        // whatever the window did.
        enter.setAccepted(false);
        QApplication::sendEvent(&w, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.what;
    }
    std::unique_ptr<QMimeData> data(mime({QUrl::fromLocalFile(path)}));
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    EXPECT_EQ(w.configImage().u8(400), 0x6B);
    EXPECT_EQ(w.statusPanelText(0), QDir::toNativeSeparators(path));

    // Dropped on an edit field of a page, the file opens too and the field
    // does not take its name as text.
    w.selectPage(2);
    // The last edit found on page 2 that would take a drop itself is used: visible, enabled,
    // writable and accepting drops.
    QLineEdit* edit = nullptr;
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->acceptDrops())
            edit = e;
    ASSERT_NE(edit, nullptr);
    const QString editText = edit->text();
    const QString intoEdit = saveFile("into edit.cnt", 0x7C);
    std::unique_ptr<QMimeData> editData(mime({QUrl::fromLocalFile(intoEdit)}));
    // The data also carries the file's address as text, which a line edit would otherwise insert
    // on a drop.
    editData->setText(QUrl::fromLocalFile(intoEdit).toString());
    QDragEnterEvent editEnter(QPoint(2, 2), Qt::CopyAction, editData.get(), Qt::LeftButton,
                              Qt::NoModifier);
    editEnter.setAccepted(false);
    QApplication::sendEvent(edit, &editEnter);
    EXPECT_TRUE(editEnter.isAccepted());
    QDropEvent editDrop(QPoint(2, 2), Qt::CopyAction, editData.get(), Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(edit, &editDrop);
    EXPECT_EQ(w.configImage().u8(400), 0x7C);
    EXPECT_EQ(edit->text(), editText);

    // While a device operation runs the window takes no file.
    const std::uint8_t shown = w.configImage().u8(400);
    const QString other = saveFile("other.cnt", 0x11);
    // While busy, the drop on the window must leave byte 400 as it was.
    w.setBusy(true);
    std::unique_ptr<QMimeData> busyData(mime({QUrl::fromLocalFile(other)}));
    QDropEvent busyDrop(at, Qt::CopyAction, busyData.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &busyDrop);
    w.setBusy(false);
    EXPECT_EQ(w.configImage().u8(400), shown);
}

TEST_F(FileOpeningTest, RecentFilesAreNewestFirstBoundedAndKeptForTheNextStart) {
    QStringList paths;
    {
        // This first window is destroyed at the end of the block, and the window built after it
        // reads the list back from the user settings.
        MainWindow w;
        EXPECT_TRUE(visibleRecentTexts(w).isEmpty());
        // kMax + 2 files are opened, two more than the list holds, so the oldest fall off.
        for (int i = 0; i < recent_files::kMax + 2; ++i) {
            paths << saveFile(QStringLiteral("f%1.cnt").arg(i), std::uint8_t(i));
            w.openConfigurationFile(paths.last());
        }
        // Opening one again moves it to the top instead of adding it twice.
        w.openConfigurationFile(paths.at(4));
        // A file saved joins the list too.
        const QString saved = dir.path("saved & kept.cnt");
        // A name holding "&" is saved through the dialog, so the escaping of the menu text is
        // checked as well.
        onNextDialog<QFileDialog>([saved](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(saved);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        w.saveFile();
        paths << saved;
    }
    // f0..f7 opened, f4 again, then the saved file: the six newest remain.
    const int n = paths.size();
    // f4 was moved up rather than listed twice, so f3 stays among the six while f0, f1 and f2 are
    // gone.
    const QStringList expected = {paths.at(n - 1), paths.at(4), paths.at(7),
                                  paths.at(6),     paths.at(5), paths.at(3)};
    ASSERT_EQ(expected.size(), recent_files::kMax);
    MainWindow next;
    EXPECT_EQ(visibleRecentPaths(next), expected);
    const QStringList texts = visibleRecentTexts(next);
    ASSERT_EQ(texts.size(), recent_files::kMax);
    // Numbered mnemonics; an "&" of the name is shown as it is.
    EXPECT_EQ(texts.at(0), "&1 " + QDir::toNativeSeparators(paths.at(n - 1)).replace("&", "&&"));
    EXPECT_TRUE(texts.at(1).startsWith("&2 ")) << texts.at(1);

    // An item opens its file.
    next.recentFileActions().at(1)->trigger();
    // The second item is f4, whose marker is 4; opening it puts it first again.
    EXPECT_EQ(next.configImage().u8(400), 4);
    EXPECT_EQ(visibleRecentPaths(next).first(), paths.at(4));
    // Items follow "Открыть файл конфигурации..." while a device operation runs.
    next.setBusy(true);
    // The items are disabled while busy and enabled again when the operation ends.
    EXPECT_FALSE(next.recentFileActions().at(0)->isEnabled());
    next.setBusy(false);
    EXPECT_TRUE(next.recentFileActions().at(0)->isEnabled());
}

// Once the gone file is picked from the list, one box reports that it cannot be opened and only
// kept.cnt remains listed.
TEST_F(FileOpeningTest, ARecentFileThatIsGoneIsReportedAndDropped) {
    const QString kept = saveFile("kept.cnt", 1);
    const QString gone = saveFile("gone.cnt", 2);
    MainWindow w;
    w.openConfigurationFile(kept);
    w.openConfigurationFile(gone);
    ASSERT_EQ(visibleRecentPaths(w), (QStringList{gone, kept}));
    ASSERT_TRUE(QFile::remove(gone));
    BoxSeen seen;
    answerBox(seen, &w);
    w.recentFileActions().at(0)->trigger();
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.text, "Невозможно открыть файл");
    EXPECT_EQ(visibleRecentPaths(w), QStringList{kept});
}
