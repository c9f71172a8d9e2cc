#pragma once
// The tree page that shows a field element: the first of the pages its rule
// names (the key table of pages 16..19 belongs to page 16), -1 for bytes no
// page edits.
#include "config/schema/schema.h"

namespace schema {

constexpr int firstPageOf(const FieldAt& at) {
    const Pages pages = at.field->pageRule();
    switch (pages.rule) {
    case PageRule::None:
        return -1;
    case PageRule::Range:
        return pages.first;
    case PageRule::PerRecord:
        return pages.first + at.record;
    case PageRule::PerElement:
        return pages.first + at.element;
    }
    return -1;
}

} // namespace schema
