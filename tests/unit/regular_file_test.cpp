// Configuration and settings files that are not regular files: a FIFO, a
// device, a directory or a dangling link is refused at once by every read and
// save (result 1), nothing hangs, and nothing but the named regular file is
// ever replaced. A link to a regular file is followed.
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/regular_file.h"
#include "settings/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct Place {
    const char* name;
    bool regular; // reads and saves succeed
};

class NotRegularFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ConfigImage image;
        SetAllDefaults(image);
        ASSERT_EQ(WriteConfigFile(image, path("file.cnt")), FileOk);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.cnt")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(path("file.cnt"), path("link-to-file.cnt")));
        ASSERT_TRUE(QFile::link(path("fifo.cnt"), path("link-to-fifo.cnt")));
        ASSERT_TRUE(QFile::link(path("missing.cnt"), path("dangling.cnt")));
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder.cnt"));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    bool isFifo(const char* name) const {
        struct stat st {};
        return ::stat(QFile::encodeName(path(name)).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

    QTemporaryDir dir;
};

const Place kPlaces[] = {
    {"file.cnt", true},          {"link-to-file.cnt", true}, {"fifo.cnt", false},
    {"link-to-fifo.cnt", false}, {"dangling.cnt", false},    {"folder.cnt", false},
};

TEST_F(NotRegularFiles, ConfigurationReadsAndSavesRefuseThemAtOnce) {
    for (const Place& p : kPlaces) {
        ConfigImage image;
        SetAllDefaults(image);
        image.setU8(100, 0x5A);
        const ConfigImage before = image;
        EXPECT_EQ(ReadConfigFile(image, path(p.name)), p.regular ? FileOk : FileCannotOpen)
            << p.name;
        if (!p.regular) {
            EXPECT_TRUE(image == before) << p.name;
        }
        EXPECT_EQ(WriteConfigFile(image, path(p.name)), p.regular ? FileOk : FileCannotOpen)
            << p.name;
    }
    // The FIFO is still a FIFO, the link still a link to it, no file appeared
    // behind the dangling link; the link to the file still links it.
    EXPECT_TRUE(isFifo("fifo.cnt"));
    EXPECT_TRUE(QFileInfo(path("link-to-fifo.cnt")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(path("missing.cnt")));
    EXPECT_TRUE(QFileInfo(path("link-to-file.cnt")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("folder.cnt")).isDir());
    // A device is read as nothing at all, not as an endless empty file.
    ConfigImage image;
    EXPECT_EQ(ReadConfigFile(image, QStringLiteral("/dev/zero")), FileCannotOpen);
    EXPECT_EQ(ReadConfigFile(image, QStringLiteral("/dev/null")), FileCannotOpen);
}

TEST_F(NotRegularFiles, SettingsFileReadsAndSavesRefuseThem) {
    ASSERT_EQ(settings_file::write(path("file.cnt"), QStringLiteral("COM3")), 0);
    for (const Place& p : kPlaces) {
        QString name;
        EXPECT_EQ(settings_file::read(path(p.name), name), p.regular ? 0 : 1) << p.name;
        EXPECT_EQ(settings_file::write(path(p.name), QStringLiteral("COM4")), p.regular ? 0 : 1)
            << p.name;
    }
    EXPECT_TRUE(isFifo("fifo.cnt"));
    EXPECT_FALSE(QFileInfo::exists(path("missing.cnt")));
}

TEST_F(NotRegularFiles, ANewNameIsSavedAndRead) {
    ConfigImage image;
    SetAllDefaults(image);
    EXPECT_TRUE(regular_file::replaceable(path("new.cnt")));
    EXPECT_EQ(WriteConfigFile(image, path("new.cnt")), FileOk);
    ConfigImage back;
    SetAllDefaults(back);
    back.setU8(100, 0x77);
    EXPECT_EQ(ReadConfigFile(back, path("new.cnt")), FileOk);
    EXPECT_TRUE(back == image);
}

} // namespace
