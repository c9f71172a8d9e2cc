/*
 * Turns schema texts into what the window shows by asking QCoreApplication::translate in the
 * "texts" context, first for the whole text and then for its pieces. A text with no translation at
 * all comes back unchanged.
 */
#include "config/schema/shown_text.h"

#include "config/schema/schema.h"

namespace schema {
namespace {

QString translated(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return QCoreApplication::translate(kTextContext, utf8.constData());
}

// A run of text between numbers: whole, or else its end from a blank on
// (") Москва, Санкт-Петербург, Тула" after "(GMT+3:00").
QString shownRun(const QString& run) {
    const QString whole = translated(run);
    if (whole != run)
        return whole;
    // Tails are tried from the first blank onward and the first one translated wins: for "ab cd
    // ef", " cd ef" is tried before " ef", and "ab" stays as it is.
    for (qsizetype k = run.indexOf(QLatin1Char(' ')); k > 0;
         k = run.indexOf(QLatin1Char(' '), k + 1)) {
        const QString tail = run.mid(k);
        const QString shownTail = translated(tail);
        if (shownTail != tail)
            return run.left(k) + shownTail;
    }
    return run;
}

} // namespace

QString shown(const QString& text) {
    if (text.isEmpty())
        return text;
    const QString whole = translated(text);
    if (whole != text)
        return whole;
    // "сценарий 12", "1 Мин.": the words around the numbers.
    QString out;
    qsizetype i = 0;
    // Splits the text into alternating runs of digits and non-digits; "сценарий 12" gives
    // "сценарий " and "12", and only the non-digit run is translated.
    while (i < text.size()) {
        qsizetype j = i;
        const bool digits = text.at(i).isDigit();
        while (j < text.size() && text.at(j).isDigit() == digits)
            ++j;
        out += digits ? text.mid(i, j - i) : shownRun(text.mid(i, j - i));
        i = j;
    }
    return out;
}

QString shown(const char* text) {
    return shown(QString::fromUtf8(text));
}

QString shownCaption(const char* caption, const char* recordName) {
    const QByteArray context = QByteArray(kTextContext) + '/' + recordName;
    const QString text = QString::fromUtf8(caption);
    // translate returns the source text when the context has no entry, so a difference means the
    // record's own context translated it.
    const QString own = QCoreApplication::translate(context.constData(), caption);
    return own != text ? own : shown(text);
}

QString shownCaption(const Field& field) {
    return shownCaption(field.caption, field.record->name);
}

QStringList shown(const QStringList& items) {
    QStringList out;
    out.reserve(items.size());
    for (const QString& item : items)
        out << shown(item);
    return out;
}

} // namespace schema
