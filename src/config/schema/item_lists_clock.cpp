/*
 * Builds the fixed item lists of the clock pages, each function filling a function-local static
 * QStringList on its first call and returning a reference to it afterwards. QT_TRANSLATE_NOOP only
 * marks a literal for translation tools, so the lists hold the source texts. An item's position in
 * a list is the value its control stands for.
 */
#include "config/schema/item_lists_clock.h"

namespace schema::lists {

const QStringList& timeZones() {
    // The lambda runs once: C++ initialises a function-local static a single time, even when first
    // calls come at the same time.
    static const QStringList items = [] {
        // The cities of the zones that name them, by offset 2..10 hours.
        static const char* const cities[] = {
            QT_TRANSLATE_NOOP("texts", " Киев, Харьков"),
            QT_TRANSLATE_NOOP("texts", " Москва, Санкт-Петербург, Тула"),
            QT_TRANSLATE_NOOP("texts", " Ижевск, Самара"),
            QT_TRANSLATE_NOOP("texts", " Екатеринбург"),
            QT_TRANSLATE_NOOP("texts", " Омск, Новосибирск, Алма-Ата"),
            QT_TRANSLATE_NOOP("texts", " Красноярск"),
            QT_TRANSLATE_NOOP("texts", " Иркутск"),
            QT_TRANSLATE_NOOP("texts", " Якутск"),
            QT_TRANSLATE_NOOP("texts", " Владивосток"),
        };
        QStringList l;
        // h runs over 26 offsets, so index i holds offset i - 12. Index 0 is "(GMT-12:00)", index
        // 12 is the Greenwich item and index 25 is "(GMT+13:00)".
        for (int h = -12; h <= 13; ++h) {
            if (h == 0) {
                l << QStringLiteral(
                    QT_TRANSLATE_NOOP("texts", "(GMT) Время по Гринвичу: Дублин, Лондон"));
                continue;
            }
            // A negative h brings its own minus sign from QString::number, so only positive
            // offsets need the "+". For example, h = -5 gives "(GMT-5:00)" and h = 3 gives
            // "(GMT+3:00)", with no leading zero in either.
            QString item = (h < 0 ? QStringLiteral("(GMT") : QStringLiteral("(GMT+")) +
                           QString::number(h) + QStringLiteral(":00)");
            // cities has nine entries for h = 2..10, so h - 2 stays in 0..8; for example, h = 3
            // takes the second entry.
            if (h >= 2 && h <= 10)
                item += QString::fromUtf8(cities[h - 2]);
            l << item;
        }
        return l;
    }();
    return items;
}

const QStringList& infoOutputNames() {
    static const QStringList items{
        QT_TRANSLATE_NOOP("texts", "Р1"),    QT_TRANSLATE_NOOP("texts", "Р2"),
        QT_TRANSLATE_NOOP("texts", "Вых.1"), QT_TRANSLATE_NOOP("texts", "Вых.2"),
        QT_TRANSLATE_NOOP("texts", "Вых.3"), QT_TRANSLATE_NOOP("texts", "Вых.4"),
        QT_TRANSLATE_NOOP("texts", "Вых.5")};
    return items;
}

const QStringList& weekdays() {
    static const QStringList items{
        QT_TRANSLATE_NOOP("texts", "Пн"), QT_TRANSLATE_NOOP("texts", "Вт"),
        QT_TRANSLATE_NOOP("texts", "Ср"), QT_TRANSLATE_NOOP("texts", "Чт"),
        QT_TRANSLATE_NOOP("texts", "Пт"), QT_TRANSLATE_NOOP("texts", "Сб"),
        QT_TRANSLATE_NOOP("texts", "Вс")};
    return items;
}

// Ten fixed items are followed by eight profile items, 18 in all. Profile n lands at index 9 + n,
// so index 10 applies profile 1 and index 17 applies profile 8.
const QStringList& taskActions() {
    static const QStringList items = [] {
        QStringList l{QT_TRANSLATE_NOOP("texts", "Нет действия"),
                      QT_TRANSLATE_NOOP("texts", "Перейти в реж. Охрана"),
                      QT_TRANSLATE_NOOP("texts", "Перейти в реж. Наблюдение"),
                      QT_TRANSLATE_NOOP("texts", "Управление Реле 1"),
                      QT_TRANSLATE_NOOP("texts", "Управление Реле 2"),
                      QT_TRANSLATE_NOOP("texts", "Управление Выходом 1"),
                      QT_TRANSLATE_NOOP("texts", "Управление Выходом 2"),
                      QT_TRANSLATE_NOOP("texts", "Управление Выходом 3"),
                      QT_TRANSLATE_NOOP("texts", "Управление Выходом 4"),
                      QT_TRANSLATE_NOOP("texts", "Управление Выходом 5")};
        for (int n = 1; n <= 8; ++n)
            l << QStringLiteral(QT_TRANSLATE_NOOP("texts", "Применить профиль ")) +
                     QString::number(n);
        return l;
    }();
    return items;
}

const QStringList& taskPerimeters() {
    static const QStringList items{
        QT_TRANSLATE_NOOP("texts", "Периметр 1"),     QT_TRANSLATE_NOOP("texts", "Периметр 2"),
        QT_TRANSLATE_NOOP("texts", "Периметр 3"),     QT_TRANSLATE_NOOP("texts", "Периметр 4"),
        QT_TRANSLATE_NOOP("texts", "Периметр 1 и 2"), QT_TRANSLATE_NOOP("texts", "Периметр 3 и 4"),
        QT_TRANSLATE_NOOP("texts", "Все периметры")};
    return items;
}

} // namespace schema::lists
