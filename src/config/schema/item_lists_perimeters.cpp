#include "config/schema/item_lists_perimeters.h"

namespace schema::lists {

const QStringList& perimeterArmInModes() {
    static const QStringList items{QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек.; "
                                                  "Переход в режим НАБЛЮДЕНИЕ - импульс < 3 Сек."),
                                   QStringLiteral("Переход в режим ОХРАНА - импульс > 3 Сек.; "
                                                  "Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"),
                                   QStringLiteral("Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory")};
    return items;
}

const QStringList& perimeterProfileChoices() {
    static const QStringList items = [] {
        QStringList l{QStringLiteral("Не применять профиль")};
        for (int n = 1; n <= 8; ++n)
            l << QStringLiteral("Применить профиль %1").arg(n);
        return l;
    }();
    return items;
}

} // namespace schema::lists
