/*
 * Builds the perimeters pages' item lists once each as function-local statics. In
 * perimeterArmInModes the first two items each join two captions with "; ", and the list keeps the
 * order of the radio buttons.
 */
#include "config/schema/item_lists_perimeters.h"

namespace schema::lists {

const QStringList& perimeterArmInModes() {
    static const QStringList items{
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Переход в режим ОХРАНА - импульс > 3 Сек.; "
                                                  "Переход в режим НАБЛЮДЕНИЕ - импульс < 3 Сек.")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Переход в режим ОХРАНА - импульс > 3 Сек.; "
                                                  "Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory")),
        QStringLiteral(QT_TRANSLATE_NOOP("texts", "Смена режима ОХРАНА/НАБЛЮДЕНИЕ - TouchMemory"))};
    return items;
}

const QStringList& perimeterProfileChoices() {
    // The no-profile item takes index 0, so index n applies profile n for n = 1..8, nine items in
    // all.
    static const QStringList items = [] {
        QStringList l{QStringLiteral(QT_TRANSLATE_NOOP("texts", "Не применять профиль"))};
        for (int n = 1; n <= 8; ++n)
            l << QStringLiteral(QT_TRANSLATE_NOOP("texts", "Применить профиль ")) +
                     QString::number(n);
        return l;
    }();
    return items;
}

} // namespace schema::lists
