#include "config/schema/shown_text.h"

namespace schema {
namespace {

QString translated(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return QCoreApplication::translate(kTextContext, utf8.constData());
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
    while (i < text.size()) {
        qsizetype j = i;
        const bool digits = text.at(i).isDigit();
        while (j < text.size() && text.at(j).isDigit() == digits)
            ++j;
        const QString run = text.mid(i, j - i);
        out += digits ? run : translated(run);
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
    const QString own = QCoreApplication::translate(context.constData(), caption);
    return own != text ? own : shown(text);
}

QStringList shown(const QStringList& items) {
    QStringList out;
    out.reserve(items.size());
    for (const QString& item : items)
        out << shown(item);
    return out;
}

} // namespace schema
