#pragma once
// A page's controls bound to the schema fields they edit. The generic store
// and load do the plain fields; a page's own code keeps only its special
// rules and names the fields it handles itself with custom(), so that the
// bindings list every field the page edits.
//
// A binding refers to its field by name (schema::connection::phone), so the
// compiler checks that it exists. By default it addresses the record the page
// shows (the record index given to store and load); a binding may fix its
// record instead (one box per input record, for example).
//
// Rules the generic code follows (the codec comes from the field):
//   List      item index through the field's map; a value without an item
//             loads as an empty list, which keeps the stored value.
//   Bit       a check box or a grid's tick cell, 1 = checked; an element of a
//             bit array or one bit of a bit set.
//   TriState  16 three-state boxes on a TriStateMask field.
//   Text      the field's copy and trim rules, blanks inside removed on request.
//   Unsigned  decimal text of an edit, converted by the binding's IntRule.
#include "config/config_image.h"
#include "config/schema/schema.h"
#include "page_rules/field_text.h"

#include <array>
#include <vector>

class ControlGrid;
class QCheckBox;
class QLineEdit;
class QWidget;
class SelectList;
class TriStateBox;

enum class IntRule : std::uint8_t {
    // Whole text as a signed integer (not a number: 0); above max stores max,
    // otherwise the low bits (a negative number wraps).
    CapHighWrapLow,
    // Whole text as a signed integer (not a number: min), limited to min..max.
    Clamp,
    // Leading digits after leading blanks (none: 0); above max stores max.
    LeadingDigits,
};

class FieldBindings {
public:
    // The record the page shows, given to store and load.
    static constexpr int kShownRecord = -1;

    void bind(SelectList* list, const schema::Field& field, int element = 0,
              int record = kShownRecord);
    void bind(QCheckBox* box, const schema::Field& field, int element = 0,
              int record = kShownRecord);
    // The tick cell (`row`, `column`) of a grid.
    void bindTick(ControlGrid* grid, int row, int column, const schema::Field& field,
                  int element = 0, int record = kShownRecord);
    // Text fields, and Unsigned fields shown as decimal text.
    void bind(QLineEdit* edit, const schema::Field& field, IntRule rule = IntRule::CapHighWrapLow);
    void bind(const std::array<TriStateBox*, 16>& boxes, const schema::Field& field);
    // Box k edits element k of an array field, or bit k of a bit set.
    template <std::size_t N>
    void bindEach(const std::array<QCheckBox*, N>& boxes, const schema::Field& field) {
        for (std::size_t k = 0; k < N; ++k)
            bind(boxes[k], field, int(k));
    }
    // A field the page's own code stores and loads.
    void custom(const schema::Field& field);

    void store(ConfigImage& image, int record) const;
    void load(const ConfigImage& image, int record) const;

    // Every field bound or handled by the page, each once.
    std::vector<const schema::Field*> fields() const;

    // One bound control and what it edits, for readers such as the tests that
    // compare a control's caption with its field's. `control` is nullptr for
    // a field the page's own code handles; a grid's tick cell names its grid,
    // and each of 16 three-state boxes is an entry of its own, `element` being
    // its place in the mask.
    struct Entry {
        QWidget* control;
        const schema::Field* field;
        int element;
        int record;
    };
    std::vector<Entry> entries() const;

private:
    enum class Kind : std::uint8_t { List, Check, GridTick, Edit, TriState, Custom };
    struct Binding {
        Kind kind;
        const schema::Field* field;
        QWidget* control = nullptr;
        int element = 0;
        int record = kShownRecord;
        IntRule rule = IntRule::CapHighWrapLow;
        std::array<TriStateBox*, 16> boxes{};
        int row = 0, column = 0; // GridTick: the cell
    };
    bool checked(const Binding& b) const;
    void setChecked(const Binding& b, bool on) const;
    schema::FieldAt at(const Binding& b, int shownRecord) const;
    void add(Binding b);

    std::vector<Binding> bindings_;
};
