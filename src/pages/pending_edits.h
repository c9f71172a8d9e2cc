#pragma once
// Before the window reads any page into the image (a store for any reason),
// the edits still open in its controls are taken: one place for all pages.
#include "widgets/pending_edit.h"

namespace pages {

// Takes every edit still open under `root` (a grid's cell editor) whose text
// is acceptable. The first one refused stays open, marked and focused, with
// its reason shown at it, and is returned: the caller does not store.
std::optional<EditRefusal> commitOpenEdits(QWidget* root);

} // namespace pages
