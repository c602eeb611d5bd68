#pragma once
// The building blocks of the database catalogue: a table is its name, its columns in table order and its
// named indexes. Every value is a compile-time constant, so the catalogue costs nothing to hold and can be
// read from anywhere without start-up order concerns.
#include <span>
#include <string_view>

namespace schema {

enum class ColumnType { AutoNumber, Long, Number, Money, Date, YesNo, Text, Memo };

// A Text column without a fixed size holds up to this many characters.
inline constexpr int kDefaultTextSize = 255;
// The default expression that yields the empty text: two double-quote characters.
inline constexpr std::string_view kEmptyTextDefault = "\"\"";

struct ColumnSpec {
    std::string_view name;
    ColumnType type;
    int size;                       // characters of a Text column; 0 for every other type
    std::string_view defaultValue;  // default expression as the table definition holds it; "" for none
    bool allowZeroLength;           // Text and Memo columns that accept the empty text
};

struct IndexSpec {
    std::string_view name;
    std::string_view column;
    bool unique;
    bool primary;
};

struct TableSpec {
    std::string_view name;
    std::span<const ColumnSpec> columns;
    std::span<const IndexSpec> indexes;
};

constexpr bool isTextual(ColumnType type) {
    return type == ColumnType::Text || type == ColumnType::Memo;
}

// Column makers, so that the catalogue reads as a list of names and types.
constexpr ColumnSpec autoNumber(std::string_view name) {
    return {name, ColumnType::AutoNumber, 0, {}, false};
}
constexpr ColumnSpec longInt(std::string_view name) {
    return {name, ColumnType::Long, 0, {}, false};
}
constexpr ColumnSpec number(std::string_view name) {
    return {name, ColumnType::Number, 0, {}, false};
}
constexpr ColumnSpec money(std::string_view name) {
    return {name, ColumnType::Money, 0, {}, false};
}
constexpr ColumnSpec date(std::string_view name) {
    return {name, ColumnType::Date, 0, {}, false};
}
constexpr ColumnSpec yesNo(std::string_view name, std::string_view defaultValue = {}) {
    return {name, ColumnType::YesNo, 0, defaultValue, false};
}
constexpr ColumnSpec text(std::string_view name, int size = kDefaultTextSize,
                          std::string_view defaultValue = {}) {
    return {name, ColumnType::Text, size, defaultValue, true};
}
constexpr ColumnSpec memo(std::string_view name) {
    return {name, ColumnType::Memo, 0, {}, true};
}
// A Text column of the given size whose default is the empty text.
constexpr ColumnSpec textEmptyDefault(std::string_view name, int size) {
    return text(name, size, kEmptyTextDefault);
}
// A Text column that refuses the empty text, although its default is the empty text: a row stored without a
// value fails, which is how a missing entry is caught.
constexpr ColumnSpec textRequired(std::string_view name, int size) {
    return {name, ColumnType::Text, size, kEmptyTextDefault, false};
}

}  // namespace schema
