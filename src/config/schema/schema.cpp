/*
 * Gathers every record and field table into one registry built on first use, sorts both lists into
 * image order and indexes every element by its identifier. records(), fields() and find() all read
 * that one registry, and forEachElement in the header walks the same sorted field list.
 */
#include "config/schema/schema.h"

#include "config/schema/fields_block.h"
#include "config/schema/fields_clock.h"
#include "config/schema/fields_connections.h"
#include "config/schema/fields_inputs.h"
#include "config/schema/fields_outputs.h"
#include "config/schema/fields_perimeters.h"
#include "config/schema/fields_power.h"
#include "config/schema/fields_profiles.h"
#include "config/schema/fields_scenarios.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace schema {
namespace {

struct Registry {
    std::vector<const Record*> records;
    std::vector<const Field*> fields;
    QHash<QString, FieldAt> byId;

    template <typename R, typename F> void add(const R& rs, const F& fs) {
        for (const Record* r : rs)
            records.push_back(r);
        for (const Field* f : fs)
            fields.push_back(f);
    }

    Registry() {
        add(block::kRecords, block::kFields);
        add(connections::kRecords, connections::kFields);
        add(inputs::kRecords, inputs::kFields);
        add(outputs::kRecords, outputs::kFields);
        add(scenarios::kRecords, scenarios::kFields);
        add(clock::kRecords, clock::kFields);
        add(power::kRecords, power::kFields);
        add(perimeters::kRecords, perimeters::kFields);
        add(profiles::kRecords, profiles::kFields);
        // The sort key counts bits, so two sub-byte fields in one byte are ordered by their low
        // bit: byte 10 bits 3..5 gives 83, ahead of byte 10 bits 6..7 at 86.
        const auto firstByte = [](const Field* f) {
            return FieldAt{f}.byte() * 8 + FieldAt{f}.bitLo();
        };
        // Stable sorts keep the table order of records or fields that start at the same place.
        std::stable_sort(records.begin(), records.end(),
                         [](const Record* a, const Record* b) { return a->base < b->base; });
        std::stable_sort(fields.begin(), fields.end(), [&](const Field* a, const Field* b) {
            return firstByte(a) < firstByte(b);
        });
        // Identifiers are built after sorting, and QHash::insert replaces an earlier entry, so if
        // two elements shared an identifier, find() would return the later one in image order.
        forEach([this](const FieldAt& at) { byId.insert(at.id(), at); });
    }

    template <typename Fn> void forEach(Fn&& fn) const {
        for (const Field* field : fields)
            for (int r = 0; r < field->record->count; ++r)
                for (int e = 0; e < field->count; ++e)
                    fn(FieldAt{field, r, e});
    }
};

const Registry& registry() {
    // Built once, on the first call of any accessor below.
    static const Registry r;
    return r;
}

} // namespace

QString FieldAt::id() const {
    QString s = QString::fromLatin1(field->record->name);
    // Brackets appear only for repeated records and array fields, numbered from 1: record 2 of a
    // repeated "connection" record gives "connection[3]".
    if (field->record->count > 1)
        s += QLatin1Char('[') + QString::number(record + 1) + QLatin1Char(']');
    s += QLatin1Char('.') + QString::fromLatin1(field->name);
    if (field->count > 1)
        s += QLatin1Char('[') + QString::number(element + 1) + QLatin1Char(']');
    return s;
}

std::span<const Record* const> records() {
    return registry().records;
}

std::span<const Field* const> fields() {
    return registry().fields;
}

// These tables are not added to the registry, so find() and forEachElement never reach these
// fields.
std::span<const Field* const> systemParameterFields() {
    return systemParameters::kFields;
}

FieldAt find(const QString& id) {
    return registry().byId.value(id, FieldAt{nullptr});
}

} // namespace schema
