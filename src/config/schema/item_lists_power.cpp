/*
 * Builds the power pages' item lists once each as function-local statics; an item's index is the
 * value its control stands for.
 */
#include "config/schema/item_lists_power.h"

namespace schema::lists {
namespace {

// Eight items 2, 4, .. 256 followed by `unit`.
QStringList powersOfTwo(const QString& unit) {
    QStringList l;
    // 2 << k doubles from 2: k = 0 gives 2 and k = 7 gives 256.
    for (int k = 0; k < 8; ++k)
        l << QString::number(2 << k) + unit;
    return l;
}

} // namespace

const QStringList& powerAveragingTimes() {
    static const QStringList items = powersOfTwo(QStringLiteral(" Sec."));
    return items;
}

const QStringList& powerMessageIntervals() {
    static const QStringList items = powersOfTwo(QStringLiteral(" Min."));
    return items;
}

const QStringList& indicatorFunctions() {
    static const QStringList items{
        QT_TRANSLATE_NOOP("texts", "Показывать состояние входов 1-8 на индикаторах In1-In8"),
        QT_TRANSLATE_NOOP("texts", "Показывать уровень GSM сигнала на индикаторах In1-In8"),
        QT_TRANSLATE_NOOP("texts", "Показывать состояние входов 9-16 на индикаторах In1-In8"),
        QT_TRANSLATE_NOOP("texts", "Установлена плата расширенной индикации")};
    return items;
}

const QStringList& temperatureLevels() {
    static const QStringList items = [] {
        QStringList l;
        // The loop counts downward, so index i reads 89 - i degrees. That makes 129 items, with
        // index 89 as "0° C" and index 128 as "-39° C".
        for (int n = 89; n >= -39; --n)
            l << QString::number(n) + QStringLiteral("° C");
        return l;
    }();
    return items;
}

} // namespace schema::lists
