/*
 * Builds the remote-control switching type list once: index 0 is the level item and index n,
 * 1..14, names scenario n.
 */
#include "config/schema/item_lists_outputs.h"

namespace schema::lists {

const QStringList& outputSwitchingTypes() {
    static const QStringList items = [] {
        QStringList l{QStringLiteral(QT_TRANSLATE_NOOP("texts", "уровень"))};
        for (int n = 1; n <= 14; ++n)
            l << QStringLiteral(QT_TRANSLATE_NOOP("texts", "сценарий ")) + QString::number(n);
        return l;
    }();
    return items;
}

} // namespace schema::lists
