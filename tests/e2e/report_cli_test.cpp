// rzn460-cli report on configuration files: the PDF (written by its helper)
// read back with pdftotext, the HTML, and the arguments it refuses.
#include "config/defaults.h"
#include "config/schema/parse.h"
#include "support/cli_run.h"
#include "support/password_file.h"
#include "texts/ui_texts.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// Looks up the schema field by its id and parses `text` into the image; an empty string from
// parseInto means no error. Its ASSERTs only leave this helper.
void set(ConfigImage& image, const char* id, const QString& text) {
    const schema::FieldAt at = schema::find(QString::fromLatin1(id));
    ASSERT_NE(at.field, nullptr) << id;
    ASSERT_EQ(schema::parseInto(image, at, text), QString()) << id;
}

// Runs pdftotext with -layout and "-" as output, so the text comes back on standard output; it is
// given 30 s.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext (poppler-utils) did not run";
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the whole file as UTF-8; a file that cannot be opened fails the test and yields an empty
// string.
QString fileText(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

// Each test gets its own directory through CliFileTest; path() names files inside it.
class ReportCli : public CliFileTest {
protected:
    // A site: a phone, the APN, a relay's name, and a password, which the
    // program's own files never hold.
    QString site() {
        // Starts from the default image, so only the three fields set here differ from the
        // defaults.
        ConfigImage image = DefaultImage();
        set(image, "connection[1].phone", QStringLiteral("\"+79161234567\""));
        set(image, "gprs.apn", QStringLiteral("\"internet.beeline.ru\""));
        set(image, "output[1].name", QStringLiteral("\"Сирена\""));
        const QString p = path(QStringLiteral("site.cnt"));
        // The password goes into the file's password bytes; the report must show it only as
        // "(задан)".
        writeConfigFileWithPassword(p, image, QByteArrayLiteral("Pw4Site"));
        return p;
    }
};

TEST_F(ReportCli, ThePdfHoldsTheValuesAndNumberedPagesButNoPassword) {
    const QString cnt = site();
    // Runs once for the differences-only report and once with --all; SCOPED_TRACE tags failures
    // with the run.
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything ? "everything" : "differences");
        const QString pdf =
            path(everything ? QStringLiteral("all.pdf") : QStringLiteral("diff.pdf"));
        QStringList args{QStringLiteral("report"), cnt, QStringLiteral("--pdf"), pdf};
        if (everything)
            args << QStringLiteral("--all");
        const CliRun r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QString text = pdfText(pdf);
        for (const char* expected :
             {"Отчёт о конфигурации", "Файл конфигурации", "site.cnt", "Соединение 1",
              "\"+79161234567\"", "\"internet.beeline.ru\"", "\"Сирена\"", "(задан)"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        EXPECT_FALSE(text.contains(QLatin1String("Pw4Site")));
        // "Страница N из M" once on each page, 1..M.
        const QRegularExpression number(QStringLiteral("Страница (\\d+) из (\\d+)"));
        // insert() returns false in .second for a number already seen, so a page number printed
        // twice fails the test.
        std::set<int> pages;
        int total = 0;
        for (auto m = number.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            EXPECT_TRUE(pages.insert(match.captured(1).toInt()).second);
            // The total is taken from the last match; all matches are expected to carry the same
            // total.
            total = match.captured(2).toInt();
        }
        ASSERT_GE(total, 2);
        // Distinct numbers, as many as the total, lowest 1 and highest the total: together these
        // make exactly 1..total.
        EXPECT_EQ(int(pages.size()), total);
        EXPECT_EQ(*pages.begin(), 1);
        EXPECT_EQ(*pages.rbegin(), total);
        if (everything) {
            EXPECT_GT(total, 30) << "all 55 pages after the root";
            // No page ends with a heading: the last line above the page
            // number is never a page's caption.
            const QStringList captions = UiTexts::russian().PageCaptions;
            int pageNumber = 0;
            // pdftotext separates pages with a form feed.
            for (const QString& page : text.split(QLatin1Char('\f'))) {
                QStringList lines;
                // Blank lines and the page-number line are dropped, so the last line left is the
                // page's last content line.
                for (const QString& l : page.split(QLatin1Char('\n')))
                    if (!l.trimmed().isEmpty() && !number.match(l).hasMatch())
                        lines << l.trimmed();
                // Skips empty chunks, such as the one after the final form feed, so pageNumber
                // counts only real pages.
                if (lines.isEmpty())
                    continue;
                ++pageNumber;
                EXPECT_FALSE(captions.contains(lines.constLast()))
                    << "page " << pageNumber << " ends with " << lines.constLast().toStdString();
            }
        }
    }
}

TEST_F(ReportCli, TheHtmlIsOneFileWithTheValuesButNoPassword) {
    const QString html = path(QStringLiteral("site.html"));
    const CliRun r = run({QStringLiteral("report"), site(), QStringLiteral("--html"), html,
                          QStringLiteral("--all")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString text = fileText(html);
    // Values are HTML-escaped: the quotes become &quot;.
    EXPECT_TRUE(text.contains(QStringLiteral("&quot;internet.beeline.ru&quot;")));
    EXPECT_TRUE(text.contains(QStringLiteral("(задан)")));
    EXPECT_FALSE(text.contains(QLatin1String("Pw4Site")));
    // Self-contained: nothing is fetched from elsewhere.
    EXPECT_FALSE(text.contains(QLatin1String("src=")));
    EXPECT_FALSE(text.contains(QLatin1String("<link")));
    EXPECT_TRUE(text.contains(QLatin1String("<svg")));
}

TEST_F(ReportCli, RefusesWhatItCannotDo) {
    const QString cnt = site();
    struct Case {
        QStringList args;
        const char* says;
    };
    // Every case must end with exit code 4 and a message containing the given text.
    const std::vector<Case> cases{
        {{"report", cnt}, "either --pdf FILE or --html FILE"},
        {{"report", cnt, "--pdf", path("a.pdf"), "--html", path("a.html")},
         "either --pdf FILE or --html FILE"},
        {{"export", cnt, "--all"}, "go with report only"},
        {{"report", path("missing.cnt"), "--html", path("m.html")}, "missing.cnt"},
        {{"report", path("missing.cnt"), "--pdf", path("m.pdf")}, "missing.cnt"},
        {{"report", cnt, "--html", path("no/such/dir/r.html")}, "cannot be written"},
        {{"report", cnt, "--pdf", path("no/such/dir/r.pdf")}, "cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 4);
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
    }
    // A report whose input file is missing leaves no output file behind.
    EXPECT_FALSE(QFile::exists(path("m.html")));
    EXPECT_FALSE(QFile::exists(path("m.pdf")));
}

} // namespace
