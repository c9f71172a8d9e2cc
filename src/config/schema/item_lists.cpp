#include "config/schema/item_lists.h"

namespace schema::lists {
namespace {

QStringList numbered(const QString& prefix, int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << prefix + QString::number(n);
    return items;
}

} // namespace

const QStringList& outputNames() {
    static const QStringList items{"Реле 1",  "Реле 2",  "Выход 1", "Выход 2",
                                   "Выход 3", "Выход 4", "Выход 5"};
    return items;
}

const QStringList& outputActionNames() {
    static const QStringList items =
        QStringList{"Нет реакции", "Включить", "Выключить"} + numbered("сценарий ", 1, 14);
    return items;
}

const QStringList& outputActions() {
    static const QStringList items =
        QStringList{"нет реакции", "включить", "выключить"} + numbered("сценарий ", 1, 14);
    return items;
}

const QStringList& minutes16() {
    static const QStringList items = [] {
        QStringList l;
        for (int k = 1; k <= 16; ++k)
            l << QStringLiteral("%1 Min.").arg(k);
        return l;
    }();
    return items;
}

const QStringList& inputNumbers() {
    static const QStringList items = numbered(QStringLiteral("Вх. "), 1, 16);
    return items;
}

const QStringList& armNames() {
    static const QStringList items = numbered(QStringLiteral("ОХРАНА "), 1, 4);
    return items;
}

const QStringList& disarmNames() {
    static const QStringList items = numbered(QStringLiteral("НАБЛЮДЕНИЕ "), 1, 4);
    return items;
}

const QStringList& offOn() {
    static const QStringList items{QStringLiteral("нет"), QStringLiteral("да")};
    return items;
}

} // namespace schema::lists
