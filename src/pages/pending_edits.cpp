/*
 * Walks the root and every descendant widget, asks each PendingEdit among them to commit, and
 * stops at the first refusal.
 */
#include "pages/pending_edits.h"

namespace pages {

std::optional<EditRefusal> commitOpenEdits(QWidget* root) {
    if (!root)
        return std::nullopt;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // The root may itself hold a pending edit, so it is tried before its children.
    widgets.prepend(root);
    for (QWidget* w : widgets)
        if (auto* pending = dynamic_cast<PendingEdit*>(w))
            if (std::optional<EditRefusal> refused = pending->commitPendingEdit())
                return refused;
    return std::nullopt;
}

} // namespace pages
