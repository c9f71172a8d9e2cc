#pragma once
// Captions of the connection pages' controls taken from the schema field each
// control edits, so that the window, the list of differences and the export
// name a field with the same words. A caption in front of a control is its
// buddy, so that a reader (or a test) can tell which control it names.
#include "config/schema/schema.h"
#include "config/schema/shown_text.h"
#include "pages/form_builder.h"

#include <QCheckBox>
#include <QLabel>

namespace fieldcaption {

// A caption with `text` in front of `control`; `wrap` lets it take several
// lines.
inline QLabel* label(const char* name, const QString& text, QWidget* control, bool wrap = false) {
    QLabel* caption = form::label(name, text, wrap);
    caption->setBuddy(control);
    return caption;
}

// The caption of `field` in front of `control`.
inline QLabel* label(const char* name, const schema::Field& field, QWidget* control,
                     bool wrap = false) {
    return label(name, schema::shownCaption(field), control, wrap);
}

// A check box (or a box of a class derived from it) that shows the caption of
// `field`.
template <class Box = QCheckBox> Box* box(const char* name, const schema::Field& field) {
    return form::make<Box>(name, schema::shownCaption(field));
}

// The name of element `element` of an array or bit-set field ("ОХРАНА 2"),
// as the window shows it.
inline QString element(const schema::Field& field, int element) {
    return schema::shown(field.items().at(element));
}

} // namespace fieldcaption
