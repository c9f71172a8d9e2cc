/*
 * Builds the item lists of the inputs pages as function-local statics, filled on the first call
 * and returned by reference. Evenly spaced runs come from stepped, while the irregular time scales
 * are written out item by item. An item's index is the value its control stores. Suffixes are
 * copied exactly as written, double blanks included.
 */
#include "config/schema/item_lists_inputs.h"

namespace schema::lists {
namespace {

// Items "<first + step·k><suffix>" for k = 0..count-1.
QStringList stepped(int first, int step, int count, const char* suffix) {
    QStringList items;
    // The loop multiplies rather than accumulates, so item k is first + step·k; for example,
    // stepped(0, 5, 64, ...) ends at 0 + 5·63 = 315. The suffix is read as UTF-8, which lets the
    // Cyrillic unit of inputAlarmWindows pass through.
    for (int k = 0; k < count; ++k)
        items << QString::number(first + step * k) + QString::fromUtf8(suffix);
    return items;
}

} // namespace

const QStringList& sensorPowerModes() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP(
            "texts", "Зависит от режима (Охрана - включен, Наблюдение - выключен)")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Питание всегда подано"))};
    return items;
}

const QStringList& loopPowerResetTimes() {
    // Eight items from 10 to 80, where index i reads 10·(i + 1) seconds.
    static const QStringList items = stepped(10, 10, 8, "  Sec.");
    return items;
}

const QStringList& inputRescanDelays() {
    // 16 items from 0 to 150, where index i reads 10·i seconds.
    static const QStringList items = stepped(0, 10, 16, "  Sec.");
    return items;
}

const QStringList& powerUpScanDelays() {
    // These items are written out rather than stepped, and index i reads 15·i seconds. The first
    // two items carry one blank before the unit, while the rest carry two.
    static const QStringList items{"0 Sec.",   "15 Sec.",  "30  Sec.", "45  Sec.",
                                   "60  Sec.", "75  Sec.", "90  Sec.", "105  Sec."};
    return items;
}

const QStringList& inputAveragingTimes() {
    // The times are not evenly spaced, so they are written out: 16 items from 60 ms to 15 s. The
    // index maps to a time only through this table.
    static const QStringList items{"60 mSec.",  "120 mSec.", "240 mSec.", "360 mSec.",
                                   "480 mSec.", "660 mSec.", "840 mSec.", "1 Sec.",
                                   "2 Sec.",    "3 Sec.",    "4 Sec.",    "6 Sec.",
                                   "8 Sec.",    "10 Sec.",   "12 Sec.",   "15 Sec."};
    return items;
}

const QStringList& inputActiveLevels() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP(
            "texts", "Низкий (Uвх. <= Нижн. гр.) или высокий (Uвх. >= Верхн. гр.)")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Низкий (Uвх. <= Нижн. гр.)")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Свободный (Нижн. гр. <= Uвх. <= Верхн. гр.)")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Высокий (Uвх. >= Верхн. гр.)")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Низкий гистерезисный (Uвх. <= Нижн. гр.)")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Высокий гистерезисный (Uвх. >= Верхн. гр.)"))};
    return items;
}

const QStringList& inputDelayTimes() {
    // 64 items, where index i reads 5·i seconds.
    static const QStringList items = stepped(0, 5, 64, " Sec.");
    return items;
}

const QStringList& inputOutputDriveModes() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "напрямую, сигналом на входе")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "тревожным событием, с учетом блокировки")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "тревожным событием, без учета блокировки"))};
    return items;
}

const QStringList& inputSensorTypes() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Запрещен")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Дискретный")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Аналоговый")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Термодатчик RTD-02")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Термодатчик RTD-03"))};
    return items;
}

const QStringList& inputActivationCounts() {
    // Index i reads i + 1.
    static const QStringList items = stepped(1, 1, 4, "");
    return items;
}

const QStringList& inputIntercomNumbers() {
    // The " -" item takes index 0, so index n reads intercom n for n = 1..8. parseList also
    // accepts "-" for it, because it compares trimmed texts.
    static const QStringList items = QStringList{QStringLiteral(" -")} + stepped(1, 1, 8, "");
    return items;
}

const QStringList& inputPowerSources() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Порт питания датчиков (10VS)")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "По шлейфу, со сбросом питания")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Другое"))};
    return items;
}

const QStringList& inputAlarmTries() {
    static const QStringList items{QStringLiteral(QT_TRANSLATE_NOOP("texts", "без ограничения")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "не более 1 раза")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "не более 3 раз")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "не более 7 раз"))};
    return items;
}

const QStringList& inputModeChanges() {
    static const QStringList items{QStringLiteral(QT_TRANSLATE_NOOP("texts", "не менять")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "ОХРАНА")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "НАБЛЮДЕНИЕ")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "Противоположный"))};
    return items;
}

const QStringList& inputAlarmWindows() {
    // QT_TRANSLATE_NOOP yields the plain literal here, which stepped converts from UTF-8. There
    // are 16 items, and index i reads 10·(i + 1).
    static const QStringList items = stepped(10, 10, 16, QT_TRANSLATE_NOOP("texts", " Сек."));
    return items;
}

} // namespace schema::lists
