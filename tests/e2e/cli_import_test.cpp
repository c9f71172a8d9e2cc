// rzn460-cli import: the text that export writes, back into a configuration
// file, with the real executable on real files.
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/schema/differences.h"
#include "config/schema/values.h"
#include "support/cli_run.h"
#include "support/qt_print.h"
#include "support/random_image.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

class CliImport : public CliFileTest {
protected:
    QString writeText(const QString& name, const QString& text) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return path(name);
    }
    static QByteArray bytes(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        return f.readAll();
    }
    // export FILE > TEXT, then import TEXT into OUT; expects both to succeed.
    // `back` holds exactly the bytes of `file`; a difference is named field by field.
    void expectSameFile(const QString& file, const QString& back) {
        const QByteArray want = bytes(file);
        const QByteArray got = bytes(back);
        if (got != want) {
            ConfigImage a, b;
            ReadConfigFile(a, file);
            ReadConfigFile(b, back);
            for (const auto& d : schema::differences(a, b))
                ADD_FAILURE() << d.at.id() << ": " << d.a << " came back as " << d.b;
        }
        ASSERT_EQ(got, want);
    }
    void roundTrip(const QString& file, const QString& out) {
        const CliRun exported = run({"export", file});
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        const QString text = writeText(QStringLiteral("export.txt"), exported.out);
        const CliRun imported = run({"import", text, out});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_TRUE(imported.out.isEmpty()) << imported.out;
    }
};

TEST_F(CliImport, ExportThenImportGivesTheSameFileByteForByte) {
    {
        SCOPED_TRACE("the standard configuration");
        const QString file = write("default.cnt", DefaultImage());
        roundTrip(file, path("back.cnt"));
        EXPECT_EQ(bytes(path("back.cnt")), bytes(file));
    }
    // Files never carry the password, so random images come back whole.
    std::mt19937 gen(460);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const QString file = write("random.cnt", RandomValidImage(gen));
        roundTrip(file, path("back.cnt"));
        expectSameFile(file, path("back.cnt"));
        if (HasFatalFailure())
            return;
    }
}

// Any file the reader accepts, whatever its settings bytes hold, comes back
// byte for byte: bytes after texts, values without an item or beyond their
// range, floats that are no numbers.
TEST_F(CliImport, ExportThenImportKeepsAnyBytesOfAFile) {
    std::mt19937 gen(2609);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ConfigImage image = DefaultImage();
        for (std::size_t i = 9; i < 5292; ++i)
            image.setU8(i, static_cast<std::uint8_t>(gen()));
        const QString file = write("any.cnt", image);
        roundTrip(file, path("back.cnt"));
        expectSameFile(file, path("back.cnt"));
        if (HasFatalFailure())
            return;
    }
}

TEST_F(CliImport, LinesThatCannotBeUsedAreNamedAndNothingIsWritten) {
    const QString text = writeText(
        "bad.txt", QStringLiteral("common.modbusAddress  Адрес устройства в сети Modbus  17\n"
                                  "common.modbusAdress  18\n"
                                  "\n"
                                  "gprs.dns1  300.0.0.1\n"
                                  "input[1].activeLevel  Всегда\n"));
    const struct {
        int line;
        const char* says;
    } errors[] = {{2, "unknown field identifier: common.modbusAdress"},
                  {4, "gprs.dns1: not an IPv4 address: 300.0.0.1"},
                  {5, "input[1].activeLevel: no such item: Всегда"}};
    // A new file is not created, an existing one not replaced.
    const QString existing = write("existing.cnt", DefaultImage());
    const QByteArray before = bytes(existing);
    for (const QString& out : {path("new.cnt"), existing}) {
        SCOPED_TRACE(out.toStdString());
        const CliRun r = run({"import", text, out});
        EXPECT_EQ(r.exitCode, 4);
        for (const auto& e : errors)
            EXPECT_TRUE(r.err.contains(
                QStringLiteral("%1:%2: %3").arg(text).arg(e.line).arg(QString::fromUtf8(e.says))))
                << r.err;
        EXPECT_EQ(r.err.count(text + QLatin1Char(':')), 3) << r.err;
    }
    EXPECT_FALSE(QFileInfo::exists(path("new.cnt")));
    EXPECT_EQ(bytes(existing), before);

    // Files and arguments that cannot be used.
    const QString good = writeText("good.txt", QStringLiteral("common.modbusAddress 17\n"));
    EXPECT_EQ(run({"import", path("missing.txt"), path("x.cnt")}).exitCode, 4);
    EXPECT_EQ(run({"import", good, path("x.cnt"), "--base", path("missing.cnt")}).exitCode, 4);
    EXPECT_EQ(run({"import", good}).exitCode, 4);
    EXPECT_EQ(run({"export", existing, "--base", existing}).exitCode, 4);
    EXPECT_FALSE(QFileInfo::exists(path("x.cnt")));
}

// What the text leaves out comes from --base, or from the standard
// configuration.
TEST_F(CliImport, FieldsTheTextLeavesOutComeFromTheBase) {
    std::mt19937 gen(46);
    ConfigImage base = RandomValidImage(gen);
    const QString baseFile = write("base.cnt", base);
    ReadConfigFile(base, baseFile); // as the file holds it: without the password
    const QString text =
        writeText("two.txt", QStringLiteral("gprs.apn  \"internet\"\ncommon.callPause  20\n"));
    for (const bool withBase : {true, false}) {
        SCOPED_TRACE(withBase);
        QStringList args{"import", text, path("out.cnt")};
        if (withBase)
            args << "--base" << baseFile;
        const CliRun r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ConfigImage got = DefaultImage();
        ASSERT_EQ(ReadConfigFile(got, path("out.cnt")), FileOk);
        const ConfigImage& from = withBase ? base : DefaultImage();
        QStringList changed;
        for (const auto& d : schema::differences(from, got))
            changed << d.at.id() + QStringLiteral("=") + d.b;
        // The access point is a bounded copy: what followed the longer name
        // of the base stays after the terminator, and shows as bytes.
        const QString apn = schema::displayText(got, schema::find(QStringLiteral("gprs.apn")));
        EXPECT_TRUE(apn.startsWith(QStringLiteral("\"internet\""))) << apn;
        QStringList expected{QStringLiteral("gprs.apn=") + apn};
        if (schema::displayText(from, schema::find(QStringLiteral("common.callPause"))) !=
            QStringLiteral("20"))
            expected.prepend(QStringLiteral("common.callPause=20"));
        EXPECT_EQ(changed, expected);
    }
}

} // namespace
