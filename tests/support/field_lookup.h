#pragma once
// A field of the schema by its identifier; a missing one fails the test.
#include "config/schema/schema.h"

#include <QString>
#include <gtest/gtest.h>

inline schema::FieldAt at(const char* id) {
    const schema::FieldAt f = schema::find(QString::fromUtf8(id));
    EXPECT_NE(f.field, nullptr) << id;
    return f;
}
