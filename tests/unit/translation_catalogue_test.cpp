// The English translation kept in translations/rzn460_en.ts: it holds every
// text the sources mark for translation (lupdate run on them now finds no
// text it lacks), each translated, in English, with the placeholders, the
// mnemonic, the tabs, line breaks and the blanks that frame a caption kept;
// and the shown text of a schema item keeps the numbers it carries.
#include "config/schema/shown_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
};

std::vector<Message> readCatalogue(const QString& path) {
    std::vector<Message> out;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            m = Message{context, {}, {}, true};
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            m.translation = xml.readElementText();
            out.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

QString keptCatalogue() {
    return QStringLiteral(RZN_SOURCE_DIR "/translations/rzn460_en.ts");
}

bool hasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// The placeholders %1..%99 of `text`, sorted.
QStringList placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%\\d+"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    out.sort();
    return out;
}

// Mnemonic markers: "&" not part of "&&".
int mnemonicCount(const QString& text) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
            ++i;
        else
            ++n;
    }
    return n;
}

QString leading(const QString& t) {
    qsizetype i = 0;
    while (i < t.size() && (t.at(i) == QLatin1Char(' ') || t.at(i) == QLatin1Char('\t')))
        ++i;
    return t.left(i);
}

QString trailing(const QString& t) {
    qsizetype i = t.size();
    while (i > 0 && (t.at(i - 1) == QLatin1Char(' ') || t.at(i - 1) == QLatin1Char('\t')))
        --i;
    return t.mid(i);
}

TEST(TranslationCatalogue, EveryTextIsTranslatedKeepingWhatTheProgramReliesOn) {
    const std::vector<Message> messages = readCatalogue(keptCatalogue());
    ASSERT_GT(messages.size(), 500u);
    for (const Message& m : messages) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        EXPECT_TRUE(m.finished) << where;
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        EXPECT_FALSE(hasCyrillic(m.translation)) << where;
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
        EXPECT_EQ(mnemonicCount(m.translation), mnemonicCount(m.source)) << where;
        EXPECT_EQ(m.translation.count(QLatin1Char('\n')), m.source.count(QLatin1Char('\n')))
            << where;
        EXPECT_EQ(m.translation.count(QLatin1Char('\t')), m.source.count(QLatin1Char('\t')))
            << where;
        // A wrapped group caption " X " and a word put before a number
        // ("Соединение ", " Мин.") keep their blanks.
        EXPECT_EQ(leading(m.translation), leading(m.source)) << where;
        EXPECT_EQ(trailing(m.translation), trailing(m.source)) << where;
    }
}

TEST(TranslationCatalogue, HoldsEveryTextTheSourcesMarkNow) {
    const QString lupdate =
        QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath(QStringLiteral("lupdate"));
    ASSERT_TRUE(QFile::exists(lupdate))
        << "lupdate (Debian: qt6-l10n-tools) not found at " << lupdate.toStdString();
    QTemporaryDir tmp;
    const QString fresh = tmp.filePath(QStringLiteral("fresh.ts"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(lupdate,
            {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
             QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
             QStringLiteral(RZN_SOURCE_DIR "/src"), QStringLiteral("-ts"), fresh});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(p.readAll());
    ASSERT_EQ(p.exitCode(), 0) << said.toStdString();
    // lupdate warns of a tr() it cannot give a context: such a text would
    // never be found in the translation.
    EXPECT_TRUE(said.trimmed().isEmpty()) << said.toStdString();
    QSet<QString> kept;
    for (const Message& m : readCatalogue(keptCatalogue()))
        kept.insert(m.context + QLatin1Char('|') + m.source);
    QSet<QString> marked;
    for (const Message& m : readCatalogue(fresh))
        marked.insert(m.context + QLatin1Char('|') + m.source);
    const QSet<QString> untranslated = QSet<QString>(marked).subtract(kept);
    const QSet<QString> stale = QSet<QString>(kept).subtract(marked);
    EXPECT_TRUE(untranslated.isEmpty())
        << "run scripts/update-translations.sh and translate:\n"
        << QStringList(untranslated.values()).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stale.isEmpty())
        << "run scripts/update-translations.sh:\n"
        << QStringList(stale.values()).join(QLatin1Char('\n')).toStdString();
}

// A translation of the shared texts: whole items, and the words around the
// numbers of an item made of a word and a number.
class ShownTextTranslation : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (QLatin1String(context) == QLatin1String("texts/profile") &&
            QString::fromUtf8(source) == QStringLiteral("Н"))
            return QStringLiteral("Lower");
        if (QLatin1String(context) != QLatin1String(schema::kTextContext))
            return {};
        static const std::pair<const char*, const char*> words[] = {
            {"сценарий ", "Scenario "},
            {" Мин.", " min."},
            {"Реле 1", "Relay 1"},
            {" Москва, Тула", " Moscow, Tula"}};
        for (const auto& [ru, en] : words)
            if (QString::fromUtf8(source) == QString::fromUtf8(ru))
                return QString::fromUtf8(en);
        return {};
    }
    bool isEmpty() const override { return false; }
};

TEST(ShownText, TranslatesWholeItemsAndTheWordsAroundNumbers) {
    // Without a translation nothing changes.
    EXPECT_EQ(schema::shown(QStringLiteral("сценарий 12")), QStringLiteral("сценарий 12"));
    ShownTextTranslation translation;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translation));
    const std::pair<const char*, const char*> cases[] = {
        {"Реле 1", "Relay 1"},          // whole, although it ends in a number
        {"сценарий 12", "Scenario 12"}, // word, number
        {"25 Мин.", "25 min."},         // number, word
        {"(GMT+3:00) Москва, Тула", "(GMT+3:00) Moscow, Tula"}, // a word after a blank
        {"1-8", "1-8"},                                         // nothing to translate
        {"Выход 3", "Выход 3"},                                 // no translation: as it is
        {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(schema::shown(QString::fromUtf8(text)), QString::fromUtf8(shown)) << text;
    EXPECT_EQ(schema::shown(QStringList{QStringLiteral("сценарий 1"), QStringLiteral("0 Мин.")}),
              (QStringList{QStringLiteral("Scenario 1"), QStringLiteral("0 min.")}));
    // A caption its record translates apart, and one it leaves to the rest.
    EXPECT_EQ(schema::shownCaption("Н", "profile"), QStringLiteral("Lower"));
    EXPECT_EQ(schema::shownCaption("Н", "touchKey"), QStringLiteral("Н"));
    EXPECT_EQ(schema::shownCaption("Реле 1", "profile"), QStringLiteral("Relay 1"));
    QCoreApplication::removeTranslator(&translation);
}

} // namespace
