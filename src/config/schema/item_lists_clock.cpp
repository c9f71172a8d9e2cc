#include "config/schema/item_lists_clock.h"

namespace schema::lists {

const QStringList& timeZones() {
    static const QStringList items = [] {
        // The cities of the zones that name them, by offset 2..10 hours.
        static const char* const cities[] = {
            " Киев, Харьков",
            " Москва, Санкт-Петербург, Тула",
            " Ижевск, Самара",
            " Екатеринбург",
            " Омск, Новосибирск, Алма-Ата",
            " Красноярск",
            " Иркутск",
            " Якутск",
            " Владивосток",
        };
        QStringList l;
        for (int h = -12; h <= 13; ++h) {
            if (h == 0) {
                l << QStringLiteral("(GMT) Время по Гринвичу: Дублин, Лондон");
                continue;
            }
            QString item = (h < 0 ? QStringLiteral("(GMT") : QStringLiteral("(GMT+")) +
                           QString::number(h) + QStringLiteral(":00)");
            if (h >= 2 && h <= 10)
                item += QString::fromUtf8(cities[h - 2]);
            l << item;
        }
        return l;
    }();
    return items;
}

const QStringList& infoOutputNames() {
    static const QStringList items{"Р1", "Р2", "Вых.1", "Вых.2", "Вых.3", "Вых.4", "Вых.5"};
    return items;
}

const QStringList& weekdays() {
    static const QStringList items{"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
    return items;
}

const QStringList& taskActions() {
    static const QStringList items = [] {
        QStringList l{"Нет действия",         "Перейти в реж. Охрана", "Перейти в реж. Наблюдение",
                      "Управление Реле 1",    "Управление Реле 2",     "Управление Выходом 1",
                      "Управление Выходом 2", "Управление Выходом 3",  "Управление Выходом 4",
                      "Управление Выходом 5"};
        for (int n = 1; n <= 8; ++n)
            l << QStringLiteral("Применить профиль %1").arg(n);
        return l;
    }();
    return items;
}

const QStringList& taskPerimeters() {
    static const QStringList items{"Периметр 1",     "Периметр 2",     "Периметр 3",   "Периметр 4",
                                   "Периметр 1 и 2", "Периметр 3 и 4", "Все периметры"};
    return items;
}

} // namespace schema::lists
