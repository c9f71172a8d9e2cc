// "Установить стандартную конфигурацию", "Открыть файл конфигурации...",
// "Сохранить текущую конфигурацию в файл..." through their dialogs.
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/defaults.h"
#include "support/app_fixture.h"
#include "support/file_bytes.h"
#include "support/modal_driver.h"
#include "support/qt_print.h"
#include "support/window_ui.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// What answerFileDialog records of the message box that follows the file dialog; the texts stay
// empty and the icon stays NoIcon when no box came.
struct Seen {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Accepts the file dialog with `path` (or cancels it when empty); `seen`
// receives the message box that may follow it, answered with `answer`.
void answerFileDialog(const QString& path, Seen* seen = nullptr,
                      QMessageBox::StandardButton answer = QMessageBox::Ok) {
    // The handler runs later, when the command opens its file dialog, so `path` and `answer` are
    // copied into it while `seen` is only pointed to and must still exist then; an empty path
    // rejects the dialog as the Cancel button would.
    onNextDialog<QFileDialog>([path, seen, answer](QFileDialog* dialog) {
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // The box handler is armed before the dialog is accepted, because the box can only appear
        // as a result of that accept.
        if (seen) {
            // The box belongs to the window that owns the file dialog.
            onNextDialog<QMessageBox>(
                [seen, answer](QMessageBox* mb) {
                    seen->caption = mb->windowTitle();
                    seen->text = mb->text();
                    seen->icon = mb->icon();
                    // The box is closed through the chosen button, so the command gets `answer` as
                    // the user's reply, for example No to the replace question in the save test.
                    mb->button(answer)->click();
                },
                dialog->parentWidget());
        }
        // The name field has the focus, so type into it as a user would.
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        // A failing ASSERT here returns only from the handler, before the dialog is accepted.
        ASSERT_NE(edit, nullptr);
        edit->setText(path);
        // Accepted through the dialog's own accept slot, as its OK button would, so the typed name
        // is handled the dialog's way, such as getting the default extension in the save test.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `dir` is declared before `w`, so it is built before the window and destroyed after it;
// `defaults` is a freshly defaulted image the tests compare the window's image against.
class FileCommandsTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    MainWindow w;
    ConfigImage defaults = [] {
        ConfigImage d;
        SetAllDefaults(d);
        return d;
    }();
};

} // namespace

// Bytes 10 and 5291 go back to their defaults while bytes 5300 and 5310 keep the 7, and the first
// status panel gets default.cnt whatever name it held.
TEST_F(FileCommandsTest, StandardConfigurationReplacesOnlyTheSettingsBlock) {
    w.configImage().setU8(10, 7);
    w.configImage().setU8(5291, 7);
    w.configImage().setU8(5300, 7); // mode memory
    w.configImage().setU8(5310, 7); // system parameters
    w.setStatusPanelText(0, "/x/other.cnt");
    w.newFile();
    EXPECT_EQ(w.configImage().u8(10), defaults.u8(10));
    EXPECT_EQ(w.configImage().u8(5291), defaults.u8(5291));
    EXPECT_EQ(w.configImage().u8(5300), 7);
    EXPECT_EQ(w.configImage().u8(5310), 7);
    EXPECT_EQ(w.statusPanelText(0), "default.cnt");
}

// The status panel shows the path with native separators; the open dialog the window keeps
// afterwards carries the title and the single .cnt filter.
TEST_F(FileCommandsTest, OpenLoadsAGoodFileAndNamesIt) {
    ConfigImage other = defaults;
    other.setU8(400, 0x33);
    const QString path = dir.path("site.cnt");
    ASSERT_EQ(WriteConfigFile(other, path), FileOk);
    answerFileDialog(path);
    w.openFile();
    EXPECT_EQ(w.configImage().u8(400), 0x33);
    EXPECT_EQ(w.statusPanelText(0), QDir::toNativeSeparators(path));
    EXPECT_EQ(window_ui::openDialog(w)->windowTitle(), "Открытие файла конфигурации");
    EXPECT_EQ(window_ui::openDialog(w)->nameFilters(), QStringList{"Файлы конфигурации (*.cnt)"});
}

TEST_F(FileCommandsTest, OpenReportsEachFailureAndKeepsTheImage) {
    const QString header = "[RZNControllerConfiguration_v01.02]";
    QByteArray good;
    {
        const QString path = dir.path("good.cnt");
        ConfigImage img = defaults;
        ASSERT_EQ(WriteConfigFile(img, path), FileOk);
        good = fileBytes(path);
    }
    // A single flipped bit at byte 100 of an otherwise good file must be refused as an unknown
    // format.
    QByteArray corrupted = good;
    corrupted[100] = static_cast<char>(corrupted[100] ^ 1);
    QByteArray otherVersion = good;
    // Bytes 29 to 33 of the header are its version "01.02"; writing "01.00" there gives a file of
    // another version.
    otherVersion.replace(29, 5, "01.00");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* text;
    } cases[] = {
        {"empty.cnt", QByteArray(),
         "Несоответствие версий! Файл не может быть использован для конфигурирования этого "
         "устройства."},
        {"foreign.cnt", QByteArray("[SomethingElse_v01.02]xxxxxxxxxxxxxxxxxxxxxxxx"),
         "Неизвестный формат файла"},
        {"corrupted.cnt", corrupted, "Неизвестный формат файла"},
        {"version.cnt", otherVersion,
         "Несоответствие версий! Файл не может быть использован для конфигурирования этого "
         "устройства."},
        {"truncated.cnt", good.left(3000), "Неизвестный формат файла"},
    };
    // Byte 400 differs from the default, so a failed open that reset the image would show in the
    // comparison with `before`.
    w.configImage().setU8(400, 0x44);
    const ConfigImage before = w.configImage();
    for (const auto& c : cases) {
        const QString path = dir.path(c.name);
        writeBytes(path, c.bytes);
        Seen seen;
        answerFileDialog(path, &seen);
        w.openFile();
        EXPECT_EQ(seen.caption, "Открытие файла конфигурации") << c.name;
        EXPECT_EQ(seen.text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(seen.icon, QMessageBox::Warning) << c.name;
        EXPECT_TRUE(w.configImage() == before) << c.name;
        EXPECT_EQ(w.statusPanelText(0), "default.cnt") << c.name;
    }
}

// An empty path makes answerFileDialog cancel; neither cancelled command may touch the image, the
// status bar or the folder.
TEST_F(FileCommandsTest, CancelChangesNothing) {
    w.configImage().setU8(400, 0x44);
    const ConfigImage before = w.configImage();
    answerFileDialog(QString());
    w.openFile();
    answerFileDialog(QString());
    w.saveFile();
    EXPECT_TRUE(w.configImage() == before);
    EXPECT_EQ(w.statusPanelText(0), "default.cnt");
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.cnt"}).isEmpty());
}

TEST_F(FileCommandsTest, SaveWritesTheFileAndAsksBeforeReplacing) {
    w.configImage().setU8(400, 0x55);
    w.configImage().setTextPadded(20, 9, "secret");
    const QString path = dir.path("saved.cnt");
    // The name has no extension, yet the file is expected as saved.cnt.
    answerFileDialog(dir.path("saved")); // the default extension is added
    w.saveFile();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(w.statusPanelText(0), QDir::toNativeSeparators(path));
    // After the save, byte 20 reads 0 in the image and the text that was written at 20 is not
    // found in the file.
    EXPECT_EQ(w.configImage().u8(20), 0);
    EXPECT_FALSE(fileBytes(path).contains("ecret"));
    ConfigImage read;
    ASSERT_EQ(ReadConfigFile(read, path), FileOk);
    EXPECT_EQ(read.u8(400), 0x55);

    // Existing file, answer No: the file stays as it was.
    w.configImage().setU8(400, 0x66);
    // Byte 400 now differs from the file, so a replace against the No answer would change these
    // bytes.
    const QByteArray old = fileBytes(path);
    Seen seen;
    answerFileDialog(path, &seen, QMessageBox::No);
    w.saveFile();
    EXPECT_EQ(seen.caption, "Сохранение конфигурации");
    EXPECT_EQ(seen.text, "Файл уже существует, заменить?");
    EXPECT_EQ(fileBytes(path), old);

    // Answer Yes: replaced.
    answerFileDialog(path, &seen, QMessageBox::Yes);
    // With Yes the file is replaced and reads back the new byte 400.
    w.saveFile();
    ASSERT_EQ(ReadConfigFile(read, path), FileOk);
    EXPECT_EQ(read.u8(400), 0x66);
}

TEST_F(FileCommandsTest, FailedSaveIsReportedAndKeepsTheStatusBar) {
    // The folder of the chosen name is a plain file: the save cannot succeed.
    writeBytes(dir.path("blocker"), "x");
    // A path under a plain file cannot be created, so the write fails; the status panel keeps the
    // default name.
    const QString path = dir.path("blocker/site.cnt");
    Seen failure;
    answerFileDialog(path, &failure);
    w.saveFile();
    EXPECT_EQ(failure.caption, "Сохранение конфигурации");
    EXPECT_EQ(failure.text, "Невозможно сохранить файл");
    EXPECT_EQ(failure.icon, QMessageBox::Warning);
    EXPECT_EQ(w.statusPanelText(0), "default.cnt");
}
