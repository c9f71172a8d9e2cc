/*
 * Binds page controls to schema fields and moves their values between a ConfigImage and the
 * widgets. Each bind overload checks the field's codec, stopping the program through qFatal on a
 * mismatch, and appends a Binding. store and load walk the bindings in the order they were added
 * and pick the conversion by the binding's kind and the field's codec. The record is resolved on
 * each call, so one binding list serves whichever record the page shows. fields and entries expose
 * the same list to readers that compare controls with fields.
 */
#include "pages/field_bindings.h"
#include "pages/control_text.h"

#include "config/defaults.h"
#include "config/schema/values.h"
#include "widgets/control_grid.h"
#include "widgets/mask_edit.h"
#include "widgets/select_list.h"
#include "widgets/tri_state_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>

namespace {

using schema::Codec;

// Runs while a page is built, so a control bound to a field of the wrong codec stops the program
// at start rather than storing a wrong encoding later.
void require(bool ok, const schema::Field& field, const char* what) {
    if (!ok)
        qFatal("field %s cannot be bound to %s", field.name, what);
}

// Reads bit `bit` of the field's raw value: for a raw value of 0b1010, bit 1 gives true and bit 2
// gives false.
bool bitSetBit(const ConfigImage& image, const schema::FieldAt& at, int bit) {
    return (schema::raw(image, at) >> bit) & 1u;
}

void setBitSetBit(ConfigImage& image, const schema::FieldAt& at, int bit, bool on) {
    // Read, change, write back: the other bits of the set keep their values, which lets several
    // boxes bound to one bit set store one after another.
    std::uint32_t v = schema::raw(image, at);
    v = on ? v | (1u << bit) : v & ~(1u << bit);
    schema::setRaw(image, at, v);
}

// The LeadingDigits path reads the edit as it is and only caps at max; the other two paths first
// write the trimmed text back into the edit and then convert it.
unsigned storedNumber(QLineEdit* edit, const schema::Field& f, IntRule rule) {
    if (rule == IntRule::LeadingDigits)
        return std::min(fieldtext::leadingNumber(fieldtext::controlText(edit)),
                        static_cast<unsigned>(f.max));
    const QString text = fieldtext::trim(fieldtext::controlText(edit));
    fieldtext::setControlText(edit, text);
    if (rule == IntRule::Clamp)
        return static_cast<unsigned>(std::clamp(fieldtext::toIntOr(text, f.min), f.min, f.max));
    const int v = fieldtext::toIntOr(text, 0);
    // Only the top is capped here: "-1" passes the test, and the cast turns it into 4294967295.
    return v > f.max ? static_cast<unsigned>(f.max) : static_cast<unsigned>(v);
}

} // namespace

void FieldBindings::add(Binding b) {
    // store and load follow this order, so where two bindings write the same bytes the later one
    // wins.
    bindings_.push_back(b);
}

void FieldBindings::bind(SelectList* list, const schema::Field& field, int element, int record) {
    require(field.codec == Codec::List, field, "a list");
    add({Kind::List, &field, list, element, record});
}

void FieldBindings::bind(QCheckBox* box, const schema::Field& field, int element, int record) {
    require(field.codec == Codec::Bit || field.codec == Codec::BitSet, field, "a check box");
    add({Kind::Check, &field, box, element, record});
}

void FieldBindings::bindTick(ControlGrid* grid, int row, int column, const schema::Field& field,
                             int element, int record) {
    require(field.codec == Codec::Bit || field.codec == Codec::BitSet, field, "a tick cell");
    // The brace list fills kind, field, control, element and record in that order; the cell's row
    // and column are set afterwards.
    Binding b{Kind::GridTick, &field, grid, element, record};
    b.row = row;
    b.column = column;
    add(b);
}

bool FieldBindings::checked(const Binding& b) const {
    if (b.kind == Kind::GridTick)
        return static_cast<ControlGrid*>(b.control)->isChecked(b.row, b.column);
    return static_cast<QCheckBox*>(b.control)->isChecked();
}

void FieldBindings::setChecked(const Binding& b, bool on) const {
    if (b.kind == Kind::GridTick)
        static_cast<ControlGrid*>(b.control)->setChecked(b.row, b.column, on);
    else
        static_cast<QCheckBox*>(b.control)->setChecked(on);
}

void FieldBindings::bind(QLineEdit* edit, const schema::Field& field, IntRule rule) {
    require(field.codec == Codec::Text || field.codec == Codec::Unsigned, field, "an edit");
    require(field.codec == Codec::Text || field.size <= 2, field, "a number edit");
    // What a page loads is shown as stored, whatever the mask lets a person
    // type (a PIN holding a letter, a phone number a dash).
    if (auto* masked = qobject_cast<MaskEdit*>(edit))
        masked->setKeepsLoadedText(true);
    // No element or record is given, so an edit always addresses element 0 of the shown record.
    Binding b{Kind::Edit, &field, edit};
    b.rule = rule;
    add(b);
}

void FieldBindings::bind(const std::array<TriStateBox*, 16>& boxes, const schema::Field& field) {
    require(field.codec == Codec::TriStateMask, field, "three-state boxes");
    // A three-state binding has no single control; its 16 boxes sit in `boxes`, and entries lists
    // them one by one.
    Binding b{Kind::TriState, &field};
    b.boxes = boxes;
    add(b);
}

void FieldBindings::custom(const schema::Field& field) {
    // No control and no conversion: store and load skip it, and only fields and entries see it.
    add({Kind::Custom, &field});
}

schema::FieldAt FieldBindings::at(const Binding& b, int shownRecord) const {
    // For example, a binding left at kShownRecord and called with record 2 addresses record 2; a
    // binding fixed to record 1 addresses record 1 whatever the page shows.
    const int record = b.record == kShownRecord ? shownRecord : b.record;
    // A bit set is one element; the binding's element names its bit.
    const int element = b.field->codec == Codec::BitSet ? 0 : b.element;
    return {b.field, record, element};
}

void FieldBindings::store(ConfigImage& image, int record) const {
    for (const Binding& b : bindings_) {
        const schema::FieldAt where = at(b, record);
        const schema::Field& f = *b.field;
        switch (b.kind) {
        case Kind::List:
            // The current index goes to setValue unchanged, -1 included when the list shows no
            // item.
            schema::setValue(image, where, static_cast<SelectList*>(b.control)->currentIndex());
            break;
        case Kind::Check:
        case Kind::GridTick: {
            const bool on = checked(b);
            // A bit-set binding changes only bit `element` of element 0 (see at); a plain bit
            // field gets 1 or 0 as its whole raw value.
            if (f.codec == Codec::BitSet)
                setBitSetBit(image, where, b.element, on);
            else
                schema::setRaw(image, where, on ? 1u : 0u);
            break;
        }
        case Kind::Edit: {
            auto* edit = static_cast<QLineEdit*>(b.control);
            const std::size_t off = where.byte();
            if (f.codec == Codec::Text) {
                // The field's own trim rule applies, and its copy rule picks how ConfigImage fills
                // the field's `size` bytes from the text.
                const QString text = fieldtext::trim(fieldtext::controlText(edit), f.text.trim);
                if (f.text.copy == schema::TextCopy::Padded)
                    image.setTextPadded(off, f.size, text);
                else
                    image.setTextBounded(off, f.size, text);
                if (f.text.removeBlanks)
                    RemoveSpaces(image, off);
            } else {
                schema::setRaw(image, where, storedNumber(edit, f, b.rule));
            }
            break;
        }
        case Kind::TriState: {
            // Box n gives state n of the mask; the two 16-bit words `selected` and `full` go to
            // the field's byte and the two bytes after it, the layout load reads back.
            TriStateInputMask m;
            for (int n = 0; n < 16; ++n) {
                const Qt::CheckState s = b.boxes[n]->checkState();
                m.setState(n, s == Qt::Checked            ? TriState::Checked
                              : s == Qt::PartiallyChecked ? TriState::Greyed
                                                          : TriState::Unchecked);
            }
            image.setU16(where.byte(), m.selected);
            image.setU16(where.byte() + 2, m.full);
            break;
        }
        case Kind::Custom:
            break;
        }
    }
}

void FieldBindings::load(const ConfigImage& image, int record) const {
    for (const Binding& b : bindings_) {
        const schema::FieldAt where = at(b, record);
        const schema::Field& f = *b.field;
        switch (b.kind) {
        case Kind::List:
            static_cast<SelectList*>(b.control)->selectIndex(schema::value(image, where));
            break;
        case Kind::Check:
        case Kind::GridTick:
            // The mirror of store: a bit set shows bit `element`, and any nonzero raw value of a
            // plain bit field shows as checked.
            setChecked(b, f.codec == Codec::BitSet ? bitSetBit(image, where, b.element)
                                                   : schema::raw(image, where) != 0);
            break;
        case Kind::Edit: {
            auto* edit = static_cast<QLineEdit*>(b.control);
            // A text shows what its store keeps: at most N-1 characters,
            // even where the field holds no terminator.
            if (f.codec == Codec::Text)
                fieldtext::setControlText(edit, image.text(where.byte(), f.size - 1));
            else
                fieldtext::setControlText(edit, QString::number(schema::raw(image, where)));
            break;
        }
        case Kind::TriState: {
            // Reads the same four bytes store writes: `selected` first, then `full`.
            const TriStateInputMask m{image.u16(where.byte()), image.u16(where.byte() + 2)};
            for (int n = 0; n < 16; ++n) {
                const TriState s = m.state(n);
                b.boxes[n]->setCheckState(s == TriState::Checked  ? Qt::Checked
                                          : s == TriState::Greyed ? Qt::PartiallyChecked
                                                                  : Qt::Unchecked);
            }
            break;
        }
        case Kind::Custom:
            break;
        }
    }
}

// Each field appears once, in the order of its first binding; eight boxes bound to one bit set
// give a single entry. The linear search keeps that order.
std::vector<const schema::Field*> FieldBindings::fields() const {
    std::vector<const schema::Field*> out;
    for (const Binding& b : bindings_)
        if (std::find(out.begin(), out.end(), b.field) == out.end())
            out.push_back(b.field);
    return out;
}

std::vector<FieldBindings::Entry> FieldBindings::entries() const {
    std::vector<Entry> out;
    for (const Binding& b : bindings_) {
        // A three-state binding expands to 16 entries, `element` being the box's place in the
        // mask, all with the binding's record.
        if (b.kind == Kind::TriState) {
            for (int n = 0; n < 16; ++n)
                out.push_back({b.boxes[n], b.field, n, b.record});
            continue;
        }
        // A custom binding gives an entry whose control is nullptr.
        out.push_back({b.control, b.field, b.element, b.record});
    }
    return out;
}
