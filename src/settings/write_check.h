// What a confirmed write is checked against: the console's blocks read back at once.
// Each written block has a table of its fields (where they lie, how two of them are
// compared, and the name the user knows them by); a field the console holds other than
// written is named to the user. The console's own clock, which a SETUP write never
// sets, and the reserved bytes are not compared.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "common/bytes.h"
#include "settings/value_spans.h"

namespace calvessa {

enum class FieldCompare {
    Exact,      // byte for byte
    Float,      // equal as float32, or both an empty marker (32767.0, 8388607.0, 2^32)
    Magnitude,  // a float32 by its magnitude: the sign is a choice byte of its own
    Text8,      // the 8-bit texts up to their NUL
    Text16,     // the UTF-16 texts up to their NUL
    Humidity,   // one byte, 1-99; any other value is "empty" like any other
    Clock,      // hour and minute; a pair that is no time is "no time" like any other
};

struct WrittenField {
    std::size_t offset;
    std::size_t size;
    FieldCompare compare;
    FieldName name;
};

// Over the 343-byte SETUP payload, whose layout is that of the five blocks one after
// the other, as the sweep keeps them.
std::span<const WrittenField> SetupWriteFields();
std::span<const WrittenField> AlarmWriteFields();
std::span<const WrittenField> CalibrationWriteFields();

// The names of the fields that `held` holds other than `written`, each name once, in
// table order. Both spans must be at least as long as the table reaches.
std::vector<FieldName> FieldsNotTaken(std::span<const WrittenField> fields, Bytes written,
                                      Bytes held);

}  // namespace calvessa
