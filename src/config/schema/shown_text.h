#pragma once
// The schema's captions and item texts as the window shows them: in the
// language of the translation the window installed, with the numbers an item
// carries kept as they are ("3 Мин." is shown "3 min." when " Мин." is
// translated). Without a translation (the command-line tool, a window without
// "lng.qm") every text is shown exactly as it is stored, so export, import
// and diff keep reading and writing the Russian texts.
//
// Texts are marked for the translation tools where they are written:
//     .caption = QT_TRANSLATE_NOOP("texts", "Соединение")
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace schema {

// The translation context of every text of the schema and its lists, and of
// the window's string tables made from them.
inline constexpr char kTextContext[] = "texts";

// `text` translated whole, or else its runs between numbers translated one
// by one, each whole or from a blank on (a run without a translation stays
// as it is).
QString shown(const QString& text);
QString shown(const char* text);
QStringList shown(const QStringList& items);
// A field's caption: one marked in its record's own context "texts/<record
// name>" (a short caption that means another thing in another record, such
// as "Н") is translated there, any other as shown() translates it.
QString shownCaption(const char* caption, const char* recordName);
struct Field;
// The caption of `field` as the window shows it next to its control.
QString shownCaption(const Field& field);

} // namespace schema
