#include "config/schema/item_lists_inputs.h"

namespace schema::lists {
namespace {

// Items "<first + step·k><suffix>" for k = 0..count-1.
QStringList stepped(int first, int step, int count, const char* suffix) {
    QStringList items;
    for (int k = 0; k < count; ++k)
        items << QString::number(first + step * k) + QString::fromUtf8(suffix);
    return items;
}

} // namespace

const QStringList& sensorPowerModes() {
    static const QStringList items{
        QStringLiteral("Зависит от режима (Охрана - включен, Наблюдение - выключен)"),
        QStringLiteral("Питание всегда подано")};
    return items;
}

const QStringList& loopPowerResetTimes() {
    static const QStringList items = stepped(10, 10, 8, "  Sec.");
    return items;
}

const QStringList& inputRescanDelays() {
    static const QStringList items = stepped(0, 10, 16, "  Sec.");
    return items;
}

const QStringList& powerUpScanDelays() {
    static const QStringList items{"0 Sec.",   "15 Sec.",  "30  Sec.", "45  Sec.",
                                   "60  Sec.", "75  Sec.", "90  Sec.", "105  Sec."};
    return items;
}

const QStringList& inputAveragingTimes() {
    static const QStringList items{"60 mSec.",  "120 mSec.", "240 mSec.", "360 mSec.",
                                   "480 mSec.", "660 mSec.", "840 mSec.", "1 Sec.",
                                   "2 Sec.",    "3 Sec.",    "4 Sec.",    "6 Sec.",
                                   "8 Sec.",    "10 Sec.",   "12 Sec.",   "15 Sec."};
    return items;
}

const QStringList& inputActiveLevels() {
    static const QStringList items{
        QStringLiteral("Низкий (Uвх. <= Нижн. гр.) или высокий (Uвх. >= Верхн. гр.)"),
        QStringLiteral("Низкий (Uвх. <= Нижн. гр.)"),
        QStringLiteral("Свободный (Нижн. гр. <= Uвх. <= Верхн. гр.)"),
        QStringLiteral("Высокий (Uвх. >= Верхн. гр.)"),
        QStringLiteral("Низкий гистерезисный (Uвх. <= Нижн. гр.)"),
        QStringLiteral("Высокий гистерезисный (Uвх. >= Верхн. гр.)")};
    return items;
}

const QStringList& inputDelayTimes() {
    static const QStringList items = stepped(0, 5, 64, " Sec.");
    return items;
}

const QStringList& inputOutputDriveModes() {
    static const QStringList items{QStringLiteral("напрямую, сигналом на входе"),
                                   QStringLiteral("тревожным событием, с учетом блокировки"),
                                   QStringLiteral("тревожным событием, без учета блокировки")};
    return items;
}

const QStringList& inputSensorTypes() {
    static const QStringList items{
        QStringLiteral("Запрещен"), QStringLiteral("Дискретный"), QStringLiteral("Аналоговый"),
        QStringLiteral("Термодатчик RTD-02"), QStringLiteral("Термодатчик RTD-03")};
    return items;
}

const QStringList& inputActivationCounts() {
    static const QStringList items = stepped(1, 1, 4, "");
    return items;
}

const QStringList& inputIntercomNumbers() {
    static const QStringList items = QStringList{QStringLiteral(" -")} + stepped(1, 1, 8, "");
    return items;
}

const QStringList& inputPowerSources() {
    static const QStringList items{QStringLiteral("Порт питания датчиков (10VS)"),
                                   QStringLiteral("По шлейфу, со сбросом питания"),
                                   QStringLiteral("Другое")};
    return items;
}

const QStringList& inputAlarmTries() {
    static const QStringList items{
        QStringLiteral("без ограничения"), QStringLiteral("не более 1 раза"),
        QStringLiteral("не более 3 раз"), QStringLiteral("не более 7 раз")};
    return items;
}

const QStringList& inputModeChanges() {
    static const QStringList items{QStringLiteral("не менять"), QStringLiteral("ОХРАНА"),
                                   QStringLiteral("НАБЛЮДЕНИЕ"), QStringLiteral("Противоположный")};
    return items;
}

const QStringList& inputAlarmWindows() {
    static const QStringList items = stepped(10, 10, 16, " Сек.");
    return items;
}

} // namespace schema::lists
