/*
 * Builds, for one output index k, the text lines listing every event in the configuration image
 * that drives that output, and splits such a line back into its columns. StimulusTexts::from
 * gathers the captions and action names from the UiTexts tables once. stimulusLines reads fields
 * of the ConfigImage through schema::raw and appends one tab-parted line for each event that names
 * output k with a non-zero action code. stimulusColumns reverses that layout and relies on the
 * source holding no tab and the event following the last tab.
 */
#include "pages/stimulus_list.h"

#include "config/schema/fields_clock.h"
#include "config/schema/fields_connections.h"
#include "config/schema/fields_inputs.h"
#include "config/schema/fields_perimeters.h"
#include "config/schema/fields_power.h"
#include "config/schema/fields_profiles.h"
#include "config/schema/item_lists.h"
#include "config/schema/page_numbers.h"
#include "config/schema/values.h"
#include "texts/ui_texts.h"

#include <QCoreApplication>
#include <cstdint>

namespace {

namespace pw = schema::power;
using schema::FieldAt;

// Reads the raw value of one field at a record and element index. The defaults 0, 0 address single
// fields such as the power page's reactions.
unsigned rawOf(const ConfigImage& image, const schema::Field& field, int record = 0,
               int element = 0) {
    return schema::raw(image, FieldAt{&field, record, element});
}

// A task row acts on an output when it is on, has a weekday, is of the
// output kind, names this output and does something to it.
constexpr unsigned kTaskOutputKind = 3;

// One reaction byte of the power page: an output in bits 0-2, an action in
// bits 3-7.
struct Reaction {
    const schema::Field* output;
    const schema::Field* action;
    const char* event;
};

} // namespace

// Single nodes are taken with value(), which gives an empty string for an index past the end of
// the caption table. Runs of nodes are taken with mid(), which gives a shorter list when the table
// holds fewer entries.
StimulusTexts StimulusTexts::from(const UiTexts& texts) {
    const QStringList& nodes = texts.PageCaptions;
    StimulusTexts t;
    t.clockNode = nodes.value(pages::kClock);
    // The power page's node shortened to its first two parts:
    // "[Питание, температура...]".
    t.powerSource = QStringLiteral("[%1...]").arg(
        nodes.value(pages::kPower).section(QStringLiteral(", "), 0, 1));
    // These runs must cover the record counts the loops of stimulusLines walk. A record beyond
    // them gets an empty caption through node(), not an error.
    t.perimeters = nodes.mid(pages::kPerimeterFirst, 4);
    t.inputs = nodes.mid(pages::kInputFirst, 16);
    t.connections = nodes.mid(pages::kConnectionFirst, 8);
    t.profiles = nodes.mid(pages::kProfileFirst, 8);
    // Kept in code order, so stimulusActionText can index it directly by the action code.
    t.actions = texts.TaskOutputActions;
    return t;
}

// Uses the built-in Russian tables, not any table a language file has changed since.
StimulusTexts StimulusTexts::standard() {
    return from(UiTexts::russian());
}

// A code past the table is shown as its number. With 17 names, code 16 gives the last name and
// code 17 gives "17".
QString stimulusActionText(const StimulusTexts& texts, unsigned code) {
    return code < unsigned(texts.actions.size()) ? texts.actions.at(int(code))
                                                 : QString::number(code);
}

// k is compared with the output fields of single reactions and is also the element index into the
// per-output action arrays of perimeters, inputs and profiles.
QStringList stimulusLines(const ConfigImage& image, int k, const StimulusTexts& texts) {
    namespace ck = schema::clock;
    namespace pe = schema::perimeters;
    namespace in = schema::inputs;
    const auto action = [&](unsigned code) { return stimulusActionText(texts, code); };
    const auto node = [](const QStringList& list, int i) { return list.value(i); };
    QStringList lines;

    // A task row counts only if it is enabled, has weekdays, is of the output kind, and the low
    // four bits of its parameter equal k. For example, parameter 0x12 names output 2. A zero
    // action code then still drops the row.
    for (int r = 0; r < ck::task.count; ++r) {
        if (rawOf(image, ck::enabled, r) == 0 || rawOf(image, ck::weekdays, r) == 0 ||
            rawOf(image, ck::action, r) != kTaskOutputKind ||
            (rawOf(image, ck::parameter, r) & 0x0Fu) != unsigned(k))
            continue;
        const unsigned code = rawOf(image, ck::outputAction, r);
        if (code == 0)
            continue;
        // Hour and minute are printed without padding, so 7 and 5 give "7:5". The row number
        // counts from 1.
        lines << "[" + texts.clockNode + "]\t\t" + action(code) +
                     QCoreApplication::translate("StimulusList", "\tВ ") +
                     QString::number(rawOf(image, ck::hour, r)) + ":" +
                     QString::number(rawOf(image, ck::minute, r)) +
                     QCoreApplication::translate("StimulusList",
                                                 " в указанные дни недели, строка № ") +
                     QString::number(r + 1);
    }

    // Each power page reaction is a pair of single fields read at record 0. It gives a line when
    // its output field equals k and its action is non-zero.
    const auto reaction = [&](const schema::Field& out, const schema::Field& act,
                              const QString& event) {
        const unsigned code = rawOf(image, act);
        if (rawOf(image, out) == unsigned(k) && code != 0)
            lines << texts.powerSource + "\t\t" + action(code) + "\t" + event;
    };
    // The limit byte is read as signed 8-bit, so a raw 246 prints as "-10C".
    const auto degrees = [&](const schema::Field& limit) {
        return QString::number(std::int8_t(rawOf(image, limit))) + "C";
    };
    reaction(pw::output, pw::action,
             QCoreApplication::translate("StimulusList", "При вскрытии корпуса"));
    reaction(pw::highLevelOutput, pw::highLevelAction,
             QCoreApplication::translate("StimulusList", "При превышении температуры выше ") +
                 degrees(pw::highLevel));
    reaction(pw::lowLevelOutput, pw::lowLevelAction,
             QCoreApplication::translate("StimulusList", "При падении температуры ниже ") +
                 degrees(pw::lowLevel));

    struct ModeEvent {
        const schema::Field* field;
        const char* event;
    };
    static const ModeEvent kModeEvents[] = {
        {&pe::countdownActions,
         QT_TRANSLATE_NOOP("StimulusList", "\tПри начале обратного отсчета")},
        {&pe::armActions, QT_TRANSLATE_NOOP("StimulusList", "\tПри переходе в режим ОХРАНА")},
        {&pe::disarmActions,
         QT_TRANSLATE_NOOP("StimulusList", "\tПри переходе в режим НАБЛЮДЕНИЕ")},
    };
    // Perimeters 2..4 may show their mode on outputs 1..3 (a flag each in the
    // indication byte): the output then follows every change of the mode.
    constexpr int kFirstShowingPerimeter = 1;
    constexpr int kFirstShowingOutput = 2;
    // Each perimeter has one per-output array per mode event. The code at element k is the action,
    // and zero means no line.
    for (int p = 0; p < pe::perimeter.count; ++p) {
        for (const ModeEvent& e : kModeEvents)
            if (const unsigned code = rawOf(image, *e.field, p, k))
                lines << node(texts.perimeters, p) + "\t\t\t" + action(code) +
                             QCoreApplication::translate("StimulusList", e.event);
        // Perimeter p maps to showMode element p-1 and output index p+1. p = 0 gives -1, so the
        // first perimeter never shows its mode. p = 3 gives element 2, which applies only when k
        // is 4.
        const int shown = p - kFirstShowingPerimeter;
        if (shown >= 0 && shown < pe::showMode.count && k == kFirstShowingOutput + shown &&
            rawOf(image, pe::showMode, 0, shown) != 0)
            lines << node(texts.perimeters, p) + "\t\t\t" +
                         QCoreApplication::translate("StimulusList", "отображать режим") + "\t" +
                         QCoreApplication::translate("StimulusList",
                                                     "При смене режима ОХРАНА/НАБЛЮДЕНИЕ");
    }

    // Each input has separate per-output arrays for activation and deactivation. The event text
    // carries the input number counted from 1.
    for (int i = 0; i < in::input.count; ++i) {
        const QString number = QString::number(i + 1);
        if (const unsigned code = rawOf(image, in::activationActions, i, k))
            lines << "[" + node(texts.inputs, i) + "]\t\t\t\t" + action(code) +
                         QCoreApplication::translate("StimulusList", "\tПри активизации входа ") +
                         number;
        if (const unsigned code = rawOf(image, in::deactivationActions, i, k))
            lines << "[" + node(texts.inputs, i) + "]\t\t\t\t" + action(code) +
                         QCoreApplication::translate("StimulusList", "\tПри деактивизации входа ") +
                         number;
    }

    // Reactions set elsewhere that drive an output just as well.
    reaction(pw::lossOutput, pw::lossAction,
             QCoreApplication::translate("StimulusList", "При пропадании основного питания"));
    reaction(pw::returnOutput, pw::returnAction,
             QCoreApplication::translate("StimulusList", "При восстановлении основного питания"));
    reaction(pw::firstBorderOutput, pw::firstBorderAction,
             QCoreApplication::translate("StimulusList", "При разряде батареи до первой границы"));
    reaction(pw::secondBorderOutput, pw::secondBorderAction,
             QCoreApplication::translate("StimulusList", "При разряде батареи до второй границы"));

    namespace co = schema::connections;
    // Each connection has a single output field and action field per record, checked the same way
    // as the power page's reactions.
    for (int c = 0; c < co::connection.count; ++c) {
        const unsigned code = rawOf(image, co::incomingCallOutputAction, c);
        if (rawOf(image, co::incomingCallOutput, c) == unsigned(k) && code != 0)
            lines << "[" + node(texts.connections, c) + "]\t\t" + action(code) +
                         QCoreApplication::translate("StimulusList",
                                                     "\tПри входящем вызове с этого номера");
    }

    namespace pr = schema::profiles;
    // Each profile has one per-output action array, read at element k.
    for (int p = 0; p < pr::profile.count; ++p)
        if (const unsigned code = rawOf(image, pr::actions, p, k))
            lines << "[" + node(texts.profiles, p) + "]\t\t\t" + action(code) +
                         QCoreApplication::translate("StimulusList", "\tПри применении профиля");
    return lines;
}

// Worked example: for "Src\t\tact\tev", first is 3 and last is 8. mid(3, 5) is "\t\tact", which
// becomes "act", and the event is "ev". A line without any tab comes back as a single column.
QStringList stimulusColumns(const QString& line) {
    // The source ends at the first tab, the event starts after the last one;
    // between them the action, after its run of tabs. Either may be empty (a
    // language file may give an empty node caption or action name).
    const qsizetype first = line.indexOf(QLatin1Char('\t'));
    const qsizetype last = line.lastIndexOf(QLatin1Char('\t'));
    if (first < 0)
        return {line};
    // With one tab, first equals last, so the action is empty and the result is {source, "",
    // event}.
    QString action = line.mid(first, last - first);
    while (action.startsWith(QLatin1Char('\t')))
        action.remove(0, 1);
    return {line.left(first), action, line.mid(last + 1)};
}
