/*
 * Builds the shared item lists as function-local statics. Each accessor fills its QStringList on
 * the first call and returns the same object after that, so callers may keep the reference.
 * QT_TRANSLATE_NOOP only marks the texts for translation and leaves the source strings in the
 * lists, and an item's position is its stored index.
 */
#include "config/schema/item_lists.h"

namespace schema::lists {
namespace {

// The range is inclusive, and first > last gives an empty list. Example: ("сценарий ", 1, 14)
// yields 14 items, "сценарий 1" .. "сценарий 14".
QStringList numbered(const QString& prefix, int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << prefix + QString::number(n);
    return items;
}

} // namespace

const QStringList& outputNames() {
    static const QStringList items{
        QT_TRANSLATE_NOOP("texts", "Реле 1"),  QT_TRANSLATE_NOOP("texts", "Реле 2"),
        QT_TRANSLATE_NOOP("texts", "Выход 1"), QT_TRANSLATE_NOOP("texts", "Выход 2"),
        QT_TRANSLATE_NOOP("texts", "Выход 3"), QT_TRANSLATE_NOOP("texts", "Выход 4"),
        QT_TRANSLATE_NOOP("texts", "Выход 5")};
    return items;
}

const QStringList& outputActionNames() {
    // 3 fixed items plus 14 scenarios make 17, so scenario n has index n + 2.
    static const QStringList items = QStringList{QT_TRANSLATE_NOOP("texts", "Нет реакции"),
                                                 QT_TRANSLATE_NOOP("texts", "Включить"),
                                                 QT_TRANSLATE_NOOP("texts", "Выключить")} +
                                     numbered(QT_TRANSLATE_NOOP("texts", "сценарий "), 1, 14);
    return items;
}

const QStringList& outputActions() {
    static const QStringList items = QStringList{QT_TRANSLATE_NOOP("texts", "нет реакции"),
                                                 QT_TRANSLATE_NOOP("texts", "включить"),
                                                 QT_TRANSLATE_NOOP("texts", "выключить")} +
                                     numbered(QT_TRANSLATE_NOOP("texts", "сценарий "), 1, 14);
    return items;
}

const QStringList& minutes16() {
    // The lambda is invoked in place and runs once, on the first call of minutes16.
    static const QStringList items = [] {
        QStringList l;
        for (int k = 1; k <= 16; ++k)
            l << QStringLiteral("%1 Min.").arg(k);
        return l;
    }();
    return items;
}

const QStringList& inputNumbers() {
    static const QStringList items =
        numbered(QStringLiteral(QT_TRANSLATE_NOOP("texts", "Вх. ")), 1, 16);
    return items;
}

const QStringList& armNames() {
    static const QStringList items =
        numbered(QStringLiteral(QT_TRANSLATE_NOOP("texts", "ОХРАНА ")), 1, 4);
    return items;
}

const QStringList& disarmNames() {
    static const QStringList items =
        numbered(QStringLiteral(QT_TRANSLATE_NOOP("texts", "НАБЛЮДЕНИЕ ")), 1, 4);
    return items;
}

const QStringList& offOn() {
    static const QStringList items{QStringLiteral(QT_TRANSLATE_NOOP("texts", "нет")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("texts", "да"))};
    return items;
}

} // namespace schema::lists
