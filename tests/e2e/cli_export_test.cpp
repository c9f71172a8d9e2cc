// rzn460-cli export and diff on configuration files: the real executable, the
// default configuration and crafted files, without a port or a controller.
#include "config/config_file.h"
#include "config/defaults.h"
#include "config/schema/differences.h"
#include "config/schema/values.h"
#include "settings/settings_file.h"
#include "support/cli_run.h"
#include "support/qt_print.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Looks the id up in the schema and records a non-fatal failure naming the id when no field is
// found. It still returns the result, so callers must check f.field before using it.
schema::FieldAt at(const QString& id) {
    const schema::FieldAt f = schema::find(id);
    EXPECT_NE(f.field, nullptr) << id.toStdString();
    return f;
}

// Gives an empty caption for an unknown id, after at() has already recorded the failure. The
// pattern can then still be built, and the test goes on to its other checks.
QString caption(const QString& id) {
    const schema::FieldAt f = at(id);
    return f.field ? QString::fromUtf8(f.field->caption) : QString();
}

// A text line of the report: the cells in order, separated by blanks.
QRegularExpression line(const QStringList& cells) {
    // Each cell is escaped, so dots, brackets and parentheses in ids like "connection[1].phone" or
    // values like "V.110 (9600 bps)" match literally. The " +" joins let any run of spaces
    // separate the columns. ^ and $ with MultilineOption match one whole line anywhere in a
    // multi-line report. For example, {"a.b", "x"} becomes ^a\.b +x$.
    QStringList escaped;
    for (const QString& c : cells)
        escaped << QRegularExpression::escape(c);
    return QRegularExpression(QLatin1Char('^') + escaped.join(QStringLiteral(" +")) +
                                  QLatin1Char('$'),
                              QRegularExpression::MultilineOption);
}

// SkipEmptyParts drops the empty piece after the final newline and any blank line, so the count
// equals the number of report lines.
QStringList lines(const QString& out) {
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class CliExport : public CliFileTest {};

// One expected report cell: an element id and the exact text shown for it, compared as a whole
// column.
struct Shown {
    const char* id;
    const char* value; // as the default tables give it, as a user reads it
};

// Fields of the common connection parameters, a connection and the GPRS page
// with their values in the default configuration.
const Shown kDefaults[] = {
    {"common.dtmfPassword", "\"9630\""},
    {"common.smsPassword", "\"rilo\""},
    {"common.systemPassword", "(пусто)"}, // a password shows only whether it is set
    {"common.callPause", "10"},
    {"common.dialPriority", "Чередование от 1 до 8 по кольцу, без приоритета."},
    {"common.outdatedMsgTime", "30 Min."},
    {"common.dataProtocol", "V.110 (9600 bps)"},
    {"common.acknowledge", "да"},
    {"connection[1].phone", "\"\""},
    {"connection[3].group", "3"},
    {"connection[8].group", "8"},
    {"connection[2].voiceDeliveryTime", "10 Min."},
    {"connection[1].incomingCallOutput", "Реле 1"},
    {"connection[1].incomingCallOutputAction", "нет реакции"},
    {"connection[5].connectionType", "Голосовое"},
    {"connection[4].messageProtocol", "Русский"},
    {"connection[4].userId", "Имя пользователя"},
    {"connection[1].smsEnabled", "нет"},
    {"gprs.apn", "\"internet.mts.ru\""},
    {"gprs.apnLogin", "\"mts\""},
    {"gprs.dns1", "0.0.0.0"},
    {"server[2].addressType", "IP адрес"},
    {"block.tag", "01 76 2E 30 31 2E 30 32 00"},
};

} // namespace

// Text export of the default image must exit 0 with nothing on stderr. Every kDefaults entry must
// appear as a line of id, caption and value.
TEST_F(CliExport, DefaultConfigurationShowsTheDefaultValues) {
    const QString file = write("default.cnt", DefaultImage());
    const CliRun r = run({"export", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.isEmpty()) << r.err;
    for (const Shown& s : kDefaults) {
        const QString id = QString::fromUtf8(s.id);
        const QString value = QString::fromUtf8(s.value);
        EXPECT_TRUE(line({id, caption(id), value}).match(r.out).hasMatch())
            << s.id << " should read " << s.value;
    }
    // One line per element, in image order.
    const QStringList got = lines(r.out);
    const auto& elements = schema::elementsInImageOrder();
    // Asserted rather than expected, because the loop below indexes got by the element count.
    ASSERT_EQ(std::size_t(got.size()), elements.size());
    // The trailing space in the prefix stops one id from passing as the start of a longer id that
    // begins with the same text.
    for (std::size_t i = 0; i < elements.size(); ++i)
        ASSERT_TRUE(got[int(i)].startsWith(elements[i].id() + QLatin1Char(' '))) << got[int(i)];
}

// JSON export gives an array in image order, one object per element, each with id, caption and a
// string value.
TEST_F(CliExport, JsonHasOneObjectPerElementWithStoredNumbers) {
    const QString file = write("default.cnt", DefaultImage());
    const CliRun r = run({"export", "--json", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString();
    ASSERT_TRUE(doc.isArray());
    const QJsonArray array = doc.array();
    const auto& elements = schema::elementsInImageOrder();
    ASSERT_EQ(std::size_t(array.size()), elements.size());
    // Indexing by id keeps the later checks independent of position. A missing id yields an empty
    // object whose value reads as "", so the comparison fails rather than crashing.
    QHash<QString, QJsonObject> byId;
    for (int i = 0; i < array.size(); ++i) {
        const QJsonObject o = array.at(i).toObject();
        ASSERT_EQ(o.value("id").toString(), elements[i].id());
        EXPECT_EQ(o.value("caption").toString(), QString::fromUtf8(elements[i].field->caption));
        EXPECT_TRUE(o.value("value").isString()) << elements[i].id();
        byId.insert(o.value("id").toString(), o);
    }
    for (const Shown& s : kDefaults)
        EXPECT_EQ(byId.value(s.id).value("value").toString(), QString::fromUtf8(s.value)) << s.id;

    // Numeric codecs carry the stored number, texts and addresses do not.
    const struct {
        const char* id;
        int stored;
    } numbers[] = {
        {"common.callPause", 1},        // index 1 = "10"
        {"common.outdatedMsgTime", 15}, // index 15 = "30 Min."
        {"connection[6].group", 5},     // group 6 = index 5
        {"connection[1].voiceDeliveryTime", 9},
        {"gprs.strategy", 255},
    };
    // Each numeric element must carry its raw stored number beside the displayed text, e.g.
    // callPause shows "10" and stores 1.
    for (const auto& n : numbers)
        EXPECT_EQ(byId.value(n.id).value("stored"), QJsonValue(n.stored)) << n.id;
    // Text, address and byte-dump elements have no stored number, so the key must be absent rather
    // than zero.
    for (const char* id : {"gprs.apn", "gprs.dns1", "block.tag"})
        EXPECT_FALSE(byId.value(id).contains("stored")) << id;
}

// Comparing a file with itself exits 0 and prints nothing in text form. In JSON form it prints an
// array of size 0.
TEST_F(CliExport, DiffOfAFileWithItselfIsSilentAndEqual) {
    const QString file = write("a.cnt", DefaultImage());
    CliRun r = run({"diff", file, file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.isEmpty()) << r.out;
    EXPECT_TRUE(r.err.isEmpty()) << r.err;

    r = run({"diff", "--json", file, file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(QJsonDocument::fromJson(r.out.toUtf8()).array().size(), 0) << r.out;
}

// A byte changed in a known field: diff exits 1 and names exactly that field,
// with the value of each file.
TEST_F(CliExport, DiffNamesTheChangedFieldWithBothValues) {
    // One case per kind of element: a text, a bit field sharing its byte, a longer text and a
    // reserved block byte. Only the element's first byte changes.
    const struct {
        const char* id;
        std::uint8_t byte; // the new value of the element's first byte
        const char* before;
        const char* after;
    } cases[] = {
        // "+" in the first character of an empty phone number.
        {"connection[2].phone", '+', "\"\"", "\"+\""},
        // Byte 13 = 0x1F: bits 0-3 = 15; 0x17 keeps bit 4 and makes them 7.
        {"common.outdatedMsgTime", 0x17, "30 Min.", "14 Min."},
        // "internet.mts.ru" -> "Internet.mts.ru"
        {"gprs.apn", 'I', "\"internet.mts.ru\"", "\"Internet.mts.ru\""},
        // A reserved byte of the block: still a difference.
        {"block.unused9", 0x42, "00 00 00", "42 00 00"},
    };
    // File a stays the default image. b is rewritten for each case from a fresh default image, so
    // exactly one byte differs.
    const QString a = write("a.cnt", DefaultImage());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const schema::FieldAt f = at(QString::fromUtf8(c.id));
        ASSERT_NE(f.field, nullptr);
        ConfigImage image = DefaultImage();
        // f.byte() is the element's offset in the image; nothing else in the image is touched.
        image.setU8(f.byte(), c.byte);
        const QString b = write("b.cnt", image);

        CliRun r = run({"diff", a, b});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        const QStringList got = lines(r.out);
        // The heading names the columns field and caption, then uses the two file paths as the
        // value columns.
        ASSERT_EQ(got.size(), 2) << r.out; // the heading and the one field
        EXPECT_TRUE(line({"field", "caption", a, b}).match(got[0]).hasMatch()) << got[0];
        EXPECT_TRUE(line({QString::fromUtf8(c.id), caption(c.id), QString::fromUtf8(c.before),
                          QString::fromUtf8(c.after)})
                        .match(got[1])
                        .hasMatch())
            << got[1];

        // The arguments are swapped here. JSON "a" must therefore hold the changed value and "b"
        // the default one, the reverse of the text run.
        r = run({"diff", "--json", b, a});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        const QJsonArray array = QJsonDocument::fromJson(r.out.toUtf8()).array();
        ASSERT_EQ(array.size(), 1) << r.out;
        const QJsonObject o = array.at(0).toObject();
        EXPECT_EQ(o.value("id").toString(), QString::fromUtf8(c.id));
        EXPECT_EQ(o.value("caption").toString(), caption(c.id));
        EXPECT_EQ(o.value("a").toString(), QString::fromUtf8(c.after));
        EXPECT_EQ(o.value("b").toString(), QString::fromUtf8(c.before));
    }
}

TEST_F(CliExport, FilesThatCannotBeUsedEndWithStatusFourAndTheFileError) {
    const QString good = write("good.cnt", DefaultImage());
    QByteArray bytes;
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bytes = f.readAll();
    }
    // Writes raw bytes under the work folder instead of a ConfigImage, so damaged contents can be
    // saved. It returns the full path.
    const auto save = [&](const QString& name, const QByteArray& content) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path(name);
    };
    // Flipping the lowest bit of byte 100 of a valid file is expected to be reported as an unknown
    // file format.
    QByteArray badCheck = bytes;
    badCheck[100] = char(badCheck[100] ^ 1);
    QByteArray otherVersion = bytes;
    // The five bytes at offset 29 are replaced with "01.00", which is expected to be reported as a
    // version mismatch.
    otherVersion.replace(29, 5, "01.00");
    const struct {
        QString file;
        const char* text;
    } cases[] = {
        {path("missing.cnt"), "Невозможно открыть файл"},
        {save("bad.cnt", badCheck), "Неизвестный формат файла"},
        {save("old.cnt", otherVersion), "Несоответствие версий! Файл не может быть использован "
                                        "для конфигурирования этого устройства."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Errors name the offending file first: "<path>: <message>".
        const QString expected = c.file + QStringLiteral(": ") + QString::fromUtf8(c.text);
        // Each bad file is tried as the export input, as the second diff file and as the first
        // diff file with --json. Every run must exit 4 with nothing on stdout.
        for (const QStringList& args :
             {QStringList{"export", c.file}, QStringList{"diff", good, c.file},
              QStringList{"diff", "--json", c.file, good}}) {
            const CliRun r = run(args);
            EXPECT_EQ(r.exitCode, 4) << args.join(' ').toStdString();
            EXPECT_TRUE(r.err.contains(expected)) << r.err;
            EXPECT_TRUE(r.out.isEmpty()) << r.out;
        }
    }
    // A diff with one file, an export with no file, and status --json in this fixture also end
    // with status 4.
    EXPECT_EQ(run({"diff", good}).exitCode, 4);
    EXPECT_EQ(run({"export"}).exitCode, 4);
    EXPECT_EQ(run({"status", "--json"}).exitCode, 4);
}

// Neither the port nor the settings file is touched: a port that does not
// exist, named by option or by the settings file, does not matter.
TEST_F(CliExport, FileReportsNeedNoPort) {
    // The settings file names a port, and its bytes are saved to prove later that no run rewrote
    // it.
    const QString file = write("a.cnt", DefaultImage());
    const QString settings = path(settings_file::fileName());
    ASSERT_EQ(settings_file::write(settings, QStringLiteral("ttyNO")), 0);
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    EXPECT_EQ(run({"export", file}).exitCode, 0);
    // --port before the command names a device that does not exist, yet a file-only diff still
    // succeeds.
    EXPECT_EQ(run({"--port", "/dev/no-such-port", "diff", file, file}).exitCode, 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The settings file must hold the same bytes after both runs.
    EXPECT_EQ(f.readAll(), before);
}

// Text fields may hold any byte: every element stays on its own line and the
// report still reads it back.
TEST_F(CliExport, AnyBytesExportOneLinePerElement) {
    ConfigImage image = DefaultImage();
    // A fixed seed makes the random image identical on every run. Bytes 9 to 5291 are overwritten,
    // bytes 0 to 8 are kept.
    std::mt19937 gen(7);
    // Keep the configuration tag (the file header carries its version).
    for (std::size_t i = 9; i < 5292; ++i)
        image.setU8(i, static_cast<std::uint8_t>(gen()));
    const schema::FieldAt phone = at("connection[1].phone");
    // A newline and a tab inside a text field must come out escaped as \n and \t within the quotes
    // in the text report. The line count therefore still equals the element count.
    image.setTextPadded(phone.byte(), phone.field->size, QStringLiteral("12\n34\t5"));
    const QString file = write("random.cnt", image);

    const CliRun r = run({"export", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(std::size_t(lines(r.out).size()), schema::elementsInImageOrder().size());
    EXPECT_TRUE(line({"connection[1].phone", caption("connection[1].phone"), "\"12\\n34\\t5\""})
                    .match(r.out)
                    .hasMatch());

    const CliRun json = run({"export", "--json", file});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonArray array = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(std::size_t(array.size()), schema::elementsInImageOrder().size());
    // The JSON value holds the real control characters, since JSON encoding escapes them itself.
    const auto phoneObject = std::find_if(array.begin(), array.end(), [](const QJsonValue& v) {
        return v.toObject().value("id").toString() == QStringLiteral("connection[1].phone");
    });
    ASSERT_NE(phoneObject, array.end());
    EXPECT_EQ((*phoneObject).toObject().value("value").toString(), QStringLiteral("\"12\n34\t5\""));

    // Against the default file, diff lists exactly the differing elements.
    const QString base = write("default.cnt", DefaultImage());
    // The file is read back through the library reader, and the expected differences come from the
    // library's own comparison. diff's output is thus checked against schema::differences for the
    // same two images.
    ConfigImage read = DefaultImage();
    ASSERT_EQ(ReadConfigFile(read, file), FileOk);
    const auto expected = schema::differences(DefaultImage(), read);
    const CliRun diff = run({"diff", base, file});
    EXPECT_EQ(diff.exitCode, 1);
    const QStringList got = lines(diff.out);
    // One extra line for the heading. After it, line i + 1 must begin with the id of difference i,
    // in the same order.
    ASSERT_EQ(std::size_t(got.size()), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(got[int(i) + 1].startsWith(expected[i].at.id() + QLatin1Char(' ')))
            << got[int(i) + 1];
}
