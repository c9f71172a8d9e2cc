#include "config/schema/item_lists_outputs.h"

namespace schema::lists {

const QStringList& outputSwitchingTypes() {
    static const QStringList items = [] {
        QStringList l{QStringLiteral("уровень")};
        for (int n = 1; n <= 14; ++n)
            l << QStringLiteral("сценарий %1").arg(n);
        return l;
    }();
    return items;
}

} // namespace schema::lists
