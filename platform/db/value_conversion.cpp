/*
 * Converts variants to a field's stored type on write, binds them to statement parameters and
 * reads columns back. convertForField dispatches on the field type to helpers that raise
 * ConversionError, and convertOrRaise turns any runtime error from a variant conversion into that
 * same error. bindStored maps each variant alternative onto an integer, double, text or null bind.
 * readStored asks sqlite3_column_type once; with a FieldDef the field type decides how the column
 * is read, without one the storage class does.
 */
#include "platform/db/value_conversion.h"

#include "platform/db/field_value.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/db/statement.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace db::detail {
namespace {

using runtime::Variant;
using runtime::VarKind;

[[noreturn]] void conversionError() {
    runtime::raise(runtime::err::ConversionError);
}

// A runtime conversion whose failure is the field write's conversion error.
template <class Convert>
auto convertOrRaise(Convert&& convert) {
    try {
        return convert();
    } catch (const runtime::RuntimeError&) {
        conversionError();
    }
}

Variant toYesNo(const Variant& value) {
    if (value.kind() != VarKind::String) {
        return Variant(convertOrRaise([&] { return value.toDouble() != 0.0; }));
    }
    const std::string text = runtime::Trim(std::get<std::string>(value.storage()));
    static constexpr std::array<std::string_view, 3> yes = {"True", "Yes", "On"};
    static constexpr std::array<std::string_view, 3> no = {"False", "No", "Off"};
    for (std::size_t i = 0; i < yes.size(); ++i) {
        if (runtime::equalsNoCase(text, yes[i])) {
            return Variant(true);
        }
        if (runtime::equalsNoCase(text, no[i])) {
            return Variant(false);
        }
    }
    if (!runtime::isNumericText(text)) {
        conversionError();
    }
    return Variant(convertOrRaise([&] { return value.toDouble() != 0.0; }));
}

// Text goes through Currency::parse, whose empty result raises; other kinds use the variant's own
// toCurrency.
Variant toMoney(const Variant& value) {
    if (value.kind() == VarKind::String) {
        auto amount = runtime::Currency::parse(std::get<std::string>(value.storage()));
        if (!amount) {
            conversionError();
        }
        return Variant(*amount);
    }
    return Variant(convertOrRaise([&] { return value.toCurrency(); }));
}

// A Date passes unchanged and trimmed text is tried with Date::parseUs; numbers and every other
// kind raise.
Variant toDate(const Variant& value) {
    if (value.kind() == VarKind::Date) {
        return value;
    }
    if (value.kind() == VarKind::String) {
        if (auto date = runtime::Date::parseUs(runtime::Trim(std::get<std::string>(value.storage())))) {
            return Variant(*date);
        }
    }
    conversionError();
}

// Finite numbers and numeric text; a date or any other text is no number for a numeric column, and neither is
// an infinity (a value another program stored beyond the range of a number).
double toNumber(const Variant& value) {
    if (value.kind() == VarKind::Date) {
        conversionError();
    }
    if (value.kind() == VarKind::String && !runtime::isNumericText(std::get<std::string>(value.storage()))) {
        conversionError();
    }
    const double number = convertOrRaise([&] { return value.toDouble(); });
    // isfinite also rejects NaN.
    if (!std::isfinite(number)) {
        conversionError();
    }
    return number;
}

// The value as its storage class (sqlite3_column_type, asked once by the caller) holds it.
Variant readByStorageClass(sqlite3_stmt* statement, int column, int storageClass) {
    switch (storageClass) {
        case SQLITE_INTEGER: {
            // Whole numbers within int32 become int, larger ones double, e.g. 3000000000 reads as
            // the double 3e9.
            const std::int64_t whole = sqlite3_column_int64(statement, column);
            if (whole >= std::numeric_limits<std::int32_t>::min() &&
                whole <= std::numeric_limits<std::int32_t>::max()) {
                return Variant(static_cast<int>(whole));
            }
            return Variant(static_cast<double>(whole));
        }
        case SQLITE_FLOAT:
            return Variant(sqlite3_column_double(statement, column));
        // Reached for text and blobs; every caller handles NULL before calling this. The bytes are
        // asked after the text so the length matches the text returned.
        default: {
            const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return Variant(
                std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
        }
    }
}

// Only text that Date::parseIso accepts becomes a Date; other text and numbers come back as
// stored.
Variant readDate(sqlite3_stmt* statement, int column, int storageClass) {
    Variant stored = readByStorageClass(statement, column, storageClass);
    if (stored.kind() == VarKind::String) {
        if (auto date = runtime::Date::parseIso(std::get<std::string>(stored.storage()))) {
            return Variant(*date);
        }
    }
    return stored;
}

}  // namespace

// Null and Empty stay Null except for Yes/No, which gets false; Long converts the number through
// toWholeNumber, with its failures raised as conversion errors.
Variant convertForField(const FieldDef& field, const Variant& value) {
    if (value.isNull() || value.isEmpty()) {
        return field.Type() == FieldType::YesNo ? Variant(false) : Variant::null();
    }
    switch (field.Type()) {
        case FieldType::Text:
        case FieldType::Memo:
            return Variant(value.toText());
        case FieldType::Long:
            return Variant(convertOrRaise([&] { return runtime::toWholeNumber(toNumber(value)); }));
        case FieldType::Number:
            return Variant(toNumber(value));
        case FieldType::Money:
            return toMoney(value);
        case FieldType::DateTime:
            return toDate(value);
        case FieldType::YesNo:
            return toYesNo(value);
    }
    // Reached only for a type outside the listed enumerators.
    conversionError();
}

void bindStored(Statement& statement, int index, const Variant& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                // True is stored as -1, false as 0.
                statement.bindInteger(index, v ? -1 : 0);
            } else if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>) {
                statement.bindInteger(index, v);
            } else if constexpr (std::is_same_v<T, runtime::Currency>) {
                statement.bindDouble(index, v.toDouble());
            } else if constexpr (std::is_same_v<T, double>) {
                statement.bindDouble(index, v);
            } else if constexpr (std::is_same_v<T, runtime::Date>) {
                statement.bindText(index, v.toIso());
            } else if constexpr (std::is_same_v<T, std::string>) {
                statement.bindText(index, v);
            } else {
                // Every alternative not listed above, Null and Empty among them, binds NULL.
                statement.bindNull(index);
            }
        },
        value.storage());
}

void bindAll(Statement& statement, std::span<const Variant> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite parameters are numbered from 1, so value i binds to parameter i + 1.
        bindStored(statement, static_cast<int>(i + 1), values[i]);
    }
}

Variant readStored(const Statement& statement, int column, const FieldDef* field) {
    sqlite3_stmt* handle = statement.handle();
    const int storageClass = sqlite3_column_type(handle, column);
    const bool isNull = storageClass == SQLITE_NULL;
    if (field == nullptr) {
        return isNull ? Variant::null() : readByStorageClass(handle, column, storageClass);
    }
    // Yes/No is tested before NULL so a NULL reads false; any nonzero stored number, such as -1,
    // reads true.
    if (field->Type() == FieldType::YesNo) {
        return Variant(!isNull && sqlite3_column_double(handle, column) != 0.0);
    }
    if (isNull) {
        return Variant::null();
    }
    switch (field->Type()) {
        case FieldType::Money:
            // Money is stored as a double and rebuilt as a Currency on read.
            return Variant(runtime::Currency::fromDouble(sqlite3_column_double(handle, column)));
        case FieldType::Number:
            return Variant(sqlite3_column_double(handle, column));
        case FieldType::DateTime:
            return readDate(handle, column, storageClass);
        case FieldType::Text:
        case FieldType::Memo:
            return Variant(statement.text(column));
        default:
            return readByStorageClass(handle, column, storageClass);
    }
}

}  // namespace db::detail

namespace db {

// Public entry for the same conversion a field write uses.
runtime::Variant ValueForField(const FieldDef& field, const runtime::Variant& value) {
    return detail::convertForField(field, value);
}

}  // namespace db
