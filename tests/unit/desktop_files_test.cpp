// The files that make the configurator at home on a Linux desktop: the file
// type is known by the header of a configuration file whatever its name, and
// the menu entry, the file type and the AppStream data name the same type.
#include "config/config_file.h"
#include "config/defaults.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kType = "application/x-rzn460-configuration";

QString sourceFile(const QString& name) {
    return QStringLiteral(RZN_SOURCE_DIR "/packaging/") + name;
}

QString text(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(DesktopFiles, ConfigurationFilesAreKnownByTheirHeader) {
    // The type installed as the package installs it, in a data folder of this
    // test, compiled by the tool the system runs after installing it.
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath("mime/packages"));
    ASSERT_TRUE(QFile::copy(sourceFile("rzn460-config-mime.xml"),
                            data.filePath("mime/packages/rzn460-config.xml")));
    // Searched by the tool below and, as this is before the first use of the
    // MIME database in this process, by Qt.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.filePath("home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()) + ":/usr/local/share:/usr/share");
    QProcess update;
    update.start("update-mime-database", {data.filePath("mime")});
    ASSERT_TRUE(update.waitForFinished(60000)) << "update-mime-database (shared-mime-info)";
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
    EXPECT_TRUE(update.readAllStandardError().isEmpty());
    ASSERT_TRUE(QFile::exists(data.filePath("mime/mime.cache")));

    ConfigImage image;
    SetAllDefaults(image);
    ASSERT_EQ(WriteConfigFile(image, data.filePath("written by the window.bin")), FileOk);
    QFile foreign(data.filePath("foreign.dat"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write(QByteArray("[SomethingElse_v01.02]") + QByteArray(5306, '\0'));
    foreign.close();

    QMimeDatabase db;
    EXPECT_EQ(db.mimeTypeForName(kType).comment().isEmpty(), false);
    // By content alone, as a file manager tells a file with another name.
    EXPECT_EQ(
        db.mimeTypeForFile(data.filePath("written by the window.bin"), QMimeDatabase::MatchContent)
            .name(),
        kType);
    EXPECT_NE(db.mimeTypeForFile(data.filePath("foreign.dat"), QMimeDatabase::MatchContent).name(),
              kType);
    // By name, before anything is read.
    EXPECT_EQ(db.mimeTypeForFile("site.cnt", QMimeDatabase::MatchExtension).name(), kType);
}

TEST(DesktopFiles, MenuEntryTypeAndAppStreamDataAgree) {
    const QString desktop = text(sourceFile("rzn460-config.desktop"));
    const QString mime = text(sourceFile("rzn460-config-mime.xml"));
    const QString metainfo = text(sourceFile("rzn460-config.metainfo.xml.in"));
    ASSERT_FALSE(desktop.isEmpty());
    ASSERT_FALSE(mime.isEmpty());
    ASSERT_FALSE(metainfo.isEmpty());
    const auto line = [&](const QString& key) {
        const auto m = QRegularExpression("^" + QRegularExpression::escape(key) + "=(.*)$",
                                          QRegularExpression::MultilineOption)
                           .match(desktop);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    // The file manager hands the file to the program as its one argument.
    EXPECT_EQ(line("Exec"), "rzn460-config %f");
    EXPECT_EQ(line("MimeType"), QString::fromLatin1(kType) + ";");
    EXPECT_EQ(line("Icon"), "rzn460-config");
    EXPECT_FALSE(line("Name[ru]").isEmpty());
    EXPECT_FALSE(line("Comment[ru]").isEmpty());
    EXPECT_FALSE(line("Comment").isEmpty());
    EXPECT_TRUE(mime.contains(QStringLiteral("type=\"%1\"").arg(kType)));
    // The magic is the header every configuration file starts with.
    EXPECT_TRUE(mime.contains("value=\"[RZNControllerConfiguration_v\""));
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<mediatype>%1</mediatype>").arg(kType)));
    EXPECT_TRUE(metainfo.contains("<launchable type=\"desktop-id\">rzn460-config.desktop"));
    // The release is the project's version, filled in by the build.
    EXPECT_TRUE(metainfo.contains("<release version=\"@PROJECT_VERSION@\""));
}
