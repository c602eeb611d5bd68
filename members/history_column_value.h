#pragma once
// The value an entry text of a history window takes in its column, worked out before any row is started, so
// that an Add either stores every value it was given or stores nothing.
#include <string>

#include "platform/runtime/variant.h"

namespace db {
class Field;
}

namespace quill {

// One entry of an Add: the column and the text its box holds.
struct EntryText {
    std::string field;
    std::string text;
};

// The value of the text for the column:
//   text column   the text as typed ("" stays ""); longer than the column allows: 3163
//   date column   "" is Null; a month/day/year date; any other text: 3421
//   number, money and whole-number columns: "" is Null; a text that passes the numeric test, as its number
//                 (money exact to the ten-thousandth, whole numbers rounded); any other text: 3421; a number
//                 the column cannot hold: 6
runtime::Variant ColumnValue(const db::Field& field, const std::string& text);

}  // namespace quill
