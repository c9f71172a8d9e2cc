// The configuration report as HTML, parsed back: a crafted configuration
// gives exactly the expected sections, captions and values (as export shows
// them), the grids, the waveforms, and never the password.
#include "config/defaults.h"
#include "config/schema/differences.h"
#include "config/schema/field_page.h"
#include "config/schema/parse.h"
#include "config/schema/values.h"
#include "report/html_writer.h"
#include "report/report_builder.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

struct ParsedGrid {
    QString title;
    QStringList headers;
    std::vector<QStringList> rows;
    int waves = 0;          // inline SVG waveforms
    QStringList wavePoints; // the level line of each
};

struct ParsedSection {
    int page = -1;
    QString heading;
    std::vector<QStringList> fieldRows; // caption, value[, standard]
    std::vector<ParsedGrid> grids;
};

struct ParsedReport {
    QString title;
    std::vector<std::pair<QString, QString>> info;
    QString summary;
    std::vector<ParsedSection> sections;
    QString allText;
};

// Reads the report back; it is well-formed XML as well as HTML.
ParsedReport parse(const QString& html) {
    ParsedReport r;
    QXmlStreamReader xml(html);
    ParsedSection* section = nullptr;
    ParsedGrid* grid = nullptr;
    QStringList row;
    bool inInfo = false, inSummaryTable = false, inHead = false;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
            r.allText += xml.text();
            continue;
        }
        const QString name = xml.name().toString();
        if (xml.isStartElement()) {
            text.clear();
            const QString cls = xml.attributes().value(QLatin1String("class")).toString();
            if (name == QLatin1String("section")) {
                r.sections.emplace_back();
                section = &r.sections.back();
                section->page = xml.attributes().value(QLatin1String("data-page")).toInt();
                grid = nullptr;
            } else if (name == QLatin1String("table")) {
                inInfo = cls == QLatin1String("info");
                inSummaryTable = cls == QLatin1String("summary");
                if (section && cls.startsWith(QLatin1String("grid")))
                    grid = &section->grids.back();
            } else if (name == QLatin1String("h3") && section) {
                section->grids.emplace_back();
                grid = nullptr;
            } else if (name == QLatin1String("tr")) {
                row.clear();
            } else if (name == QLatin1String("thead")) {
                inHead = true;
            } else if (name == QLatin1String("polyline") && grid &&
                       xml.attributes().value(QLatin1String("stroke")) ==
                           QLatin1String("#0000ff")) {
                ++grid->waves;
                grid->wavePoints << xml.attributes().value(QLatin1String("points")).toString();
            }
        } else if (xml.isEndElement()) {
            if (name == QLatin1String("td") || name == QLatin1String("th")) {
                row << text;
            } else if (name == QLatin1String("thead")) {
                inHead = false;
            } else if (name == QLatin1String("tr")) {
                if (inInfo && row.size() == 2)
                    r.info.emplace_back(row[0], row[1]);
                else if (grid && inHead)
                    grid->headers = row;
                else if (grid && !row.isEmpty() && !row.constFirst().isEmpty())
                    grid->rows.push_back(row);
                else if (section && !grid && !inHead)
                    section->fieldRows.push_back(row);
            } else if (name == QLatin1String("table")) {
                inInfo = inSummaryTable = false;
            } else if (name == QLatin1String("h1")) {
                r.title = text;
            } else if (name == QLatin1String("h2") && section) {
                section->heading = text;
            } else if (name == QLatin1String("h3") && section) {
                section->grids.back().title = text;
            } else if (name == QLatin1String("p") && r.summary.isEmpty() && !section &&
                       text.contains(QStringLiteral("Отличающихся"))) {
                r.summary = text;
            }
            text.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    return r;
}

void set(ConfigImage& image, const char* id, const QString& text) {
    const schema::FieldAt at = schema::find(QString::fromLatin1(id));
    ASSERT_NE(at.field, nullptr) << id;
    ASSERT_EQ(schema::parseInto(image, at, text), QString()) << id;
}

std::size_t scenarioWord(int j, int w) {
    return 2196 + 34 * std::size_t(j - 1) + 2 * std::size_t(w);
}

report::ReportInput input(bool everything) {
    report::ReportInput in;
    in.texts = UiTexts::russian();
    in.pageCaptions = in.texts.PageCaptions;
    in.fileName = QStringLiteral("site.cnt");
    in.created = QDateTime(QDate(2026, 12, 13), QTime(14, 5));
    in.everything = everything;
    return in;
}

// The default configuration with a few changes a site would make: a phone,
// the APN, an action of perimeter 2, a key, scenario 14, the password.
ConfigImage craftedSite() {
    ConfigImage image = DefaultImage();
    set(image, "connection[1].phone", QStringLiteral("\"+79161234567\""));
    set(image, "gprs.apn", QStringLiteral("\"internet.beeline.ru\""));
    set(image, "perimeter[2].armActions[1]", QStringLiteral("включить"));
    set(image, "touchKey[3].code", QStringLiteral("01A2B3C4D5E6F708"));
    set(image, "touchKey[3].userName", QStringLiteral("\"Иванов\""));
    set(image, "touchKey[3].mayArm[2]", QStringLiteral("да"));
    // Scenario 14: once, high for 5, low for 3, then the end word.
    image.setU16(scenarioWord(14, 0), 1);
    image.setU16(scenarioWord(14, 1), 0x8000 | 5);
    image.setU16(scenarioWord(14, 2), 3);
    image.setU16(scenarioWord(14, 3), 0x8000);
    image.setTextPadded(20, 9, QStringLiteral("S3cr#t77"));
    return image;
}

TEST(ReportHtml, OnlyTheDifferencesOfACraftedSiteWithTheirStandardValues) {
    const ConfigImage image = craftedSite();
    const ParsedReport r = parse(report::toHtml(report::buildDocument(image, input(false))));

    EXPECT_EQ(r.title, QStringLiteral("Отчёт о конфигурации"));
    ASSERT_GE(r.info.size(), 2u);
    EXPECT_EQ(r.info[0],
              std::make_pair(QStringLiteral("Дата и время"), QStringLiteral("13.12.2026 14:05")));
    EXPECT_EQ(r.info[1],
              std::make_pair(QStringLiteral("Файл конфигурации"), QStringLiteral("site.cnt")));
    EXPECT_EQ(r.info.size(), 2u) << "no identification was given";

    std::vector<std::pair<int, QString>> headings;
    for (const ParsedSection& s : r.sections)
        headings.emplace_back(s.page, s.heading);
    const std::vector<std::pair<int, QString>> expected{
        {1, QStringLiteral("Общие параметры соединений")},
        {2, QStringLiteral("Соединение 1")},
        {10, QStringLiteral("Общие параметры GPRS")},
        {16, QStringLiteral("Периметр 1")},
        {17, QStringLiteral("Периметр 2")},
        {45, QStringLiteral("Сценарии управления")}};
    ASSERT_EQ(headings, expected);

    const auto rows = [&](int i) { return r.sections[std::size_t(i)].fieldRows; };
    EXPECT_EQ(rows(0), (std::vector<QStringList>{
                           {QStringLiteral("Административный пароль и пароль защиты конфигурации"),
                            QStringLiteral("(задан)"), QStringLiteral("(пусто)")}}));
    EXPECT_EQ(rows(1).at(0),
              (QStringList{QStringLiteral("Номер"), QStringLiteral("\"+79161234567\""),
                           QStringLiteral("\"\"")}));
    EXPECT_EQ(rows(2).at(0),
              (QStringList{QStringLiteral("Имя APN"), QStringLiteral("\"internet.beeline.ru\""),
                           QStringLiteral("\"internet.mts.ru\"")}));
    EXPECT_EQ(rows(4).at(0),
              (QStringList{QStringLiteral("Переход в режим ОХРАНА — Реле 1"),
                           QStringLiteral("включить"), QStringLiteral("нет реакции")}));
    for (int i : {1, 2, 4})
        EXPECT_EQ(rows(i).size(), 1u) << "section " << i;

    // The key table on the first perimeter's page: only the changed key.
    const ParsedSection& keys = r.sections[3];
    ASSERT_EQ(keys.grids.size(), 1u);
    EXPECT_EQ(keys.grids[0].headers,
              (QStringList{"№", "Код ключа TOUCH", "Имя пользователя", "О1", "О2", "О3", "О4", "Н1",
                           "Н2", "Н3", "Н4", "Проф."}));
    EXPECT_EQ(keys.grids[0].rows,
              (std::vector<QStringList>{{"3", "01A2B3C4D5E6F708", "\"Иванов\"", "нет", "да", "нет",
                                         "нет", "нет", "нет", "нет", "нет", "0"}}));

    // The scenario as the window's grid shows it, with its waveform.
    const ParsedSection& scenarios = r.sections[5];
    ASSERT_EQ(scenarios.grids.size(), 1u);
    QStringList cells{"Сценарий № 14", "", "", "ВЫС", "5", "3"};
    while (cells.size() < 20)
        cells << QString();
    EXPECT_EQ(scenarios.grids[0].rows, std::vector<QStringList>{cells});
    // High over segment 1, low over segment 2, then the level after the end,
    // each segment one column of the window's proportions (110, then 46).
    EXPECT_EQ(scenarios.grids[0].wavePoints, QStringList{"248,6 294,6 294,22 340,22 340,6"});

    // The summary counts what diff lists.
    EXPECT_EQ(r.summary, QStringLiteral("Отличающихся значений: %1, на страницах: 6.")
                             .arg(schema::differences(image, DefaultImage()).size()));
    EXPECT_FALSE(r.allText.contains(QLatin1String("S3cr#t77")));
}

// Every field element a page shows is in its page's section with the value
// export gives it; the sections are the 55 pages after the root in tree order.
TEST(ReportHtml, EverythingShowsEveryPageAndEveryFieldAsExportDoes) {
    const ConfigImage image = craftedSite();
    const ParsedReport r = parse(report::toHtml(report::buildDocument(image, input(true))));
    const UiTexts texts = UiTexts::russian();
    ASSERT_EQ(r.sections.size(), 55u);
    std::map<int, const ParsedSection*> byPage;
    for (int p = 1; p <= 55; ++p) {
        const ParsedSection& s = r.sections[std::size_t(p - 1)];
        EXPECT_EQ(s.page, p);
        EXPECT_EQ(s.heading, texts.PageCaptions.at(p));
        byPage[p] = &s;
    }
    int checked = 0;
    for (const schema::FieldAt& at : schema::elementsInImageOrder()) {
        const schema::Field& f = *at.field;
        const int page = schema::firstPageOf(at);
        if (page < 0 || f.codec == schema::Codec::Reserved || f.codec == schema::Codec::Cleared ||
            f.record->name == std::string_view("task") ||
            f.record->name == std::string_view("touchKey") ||
            f.record->name == std::string_view("scenario") || f.count == 16)
            continue; // the grids, and bytes no page edits
        const QString value = schema::escapeControls(schema::displayText(image, at));
        const QString caption = QString::fromUtf8(f.caption);
        bool found = false;
        for (const QStringList& row : byPage[page]->fieldRows)
            found = found || (row.value(0).startsWith(caption) && row.value(1).contains(value));
        EXPECT_TRUE(found) << at.id().toStdString() << " = " << value.toStdString()
                           << " not on page " << page;
        ++checked;
    }
    EXPECT_GT(checked, 500);
    // The full key table and all fourteen scenarios, each with a waveform
    // when it has a segment.
    EXPECT_EQ(byPage[16]->grids.at(0).rows.size(), 32u);
    EXPECT_EQ(byPage[45]->grids.at(0).rows.size(), 14u);
    EXPECT_EQ(byPage[14]->grids.at(0).rows.size(), 8u);
    EXPECT_EQ(byPage[47]->grids.at(0).rows.size(), 16u);
    EXPECT_FALSE(r.allText.contains(QLatin1String("S3cr#t77")));
}

TEST(ReportHtml, TheStandardConfigurationHasNoDifferencesAndTheIdentificationWhenKnown) {
    report::ReportInput in = input(false);
    DeviceIdentity id;
    id.deviceName = QStringLiteral("RZN460");
    id.modification = QStringLiteral("KL+T407");
    id.hardware = QStringLiteral("14.01");
    id.firmware = QStringLiteral("01.02");
    id.loader = QStringLiteral("01.05");
    id.imei = QStringLiteral("356938035643809");
    id.uniqueId = QStringLiteral("0000001604 0000002201\r\n 0000000001 0000000002");
    in.identity = id;
    const ParsedReport r = parse(report::toHtml(report::buildDocument(DefaultImage(), in)));
    EXPECT_TRUE(r.sections.empty());
    EXPECT_TRUE(r.allText.contains(QStringLiteral("Конфигурация совпадает со стандартной.")));
    const std::map<QString, QString> info(r.info.begin(), r.info.end());
    EXPECT_EQ(info.at(QStringLiteral("Устройство")), QStringLiteral("RZN460"));
    EXPECT_EQ(info.at(QStringLiteral("Версия микропрограммы")), QStringLiteral("01.02"));
    EXPECT_EQ(info.at(QStringLiteral("Уникальный идентификатор")),
              QStringLiteral("0000001604 0000002201 0000000001 0000000002"));
}

} // namespace
