/*
 * Turns the text of one entry box into the value its column stores, or raises a runtime error when
 * the text does not fit. Text and memo columns only have their length checked. For every other
 * column an empty text is Null, and otherwise the field type picks the helper that converts the
 * text.
 */
#include "members/history_column_value.h"

#include "platform/db/recordset.h"
#include "platform/runtime/currency.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace quill {
namespace {

using runtime::Variant;

Variant textValue(const db::Field& field, const std::string& text) {
    // A size of zero or less skips the check; with a size of 50, a text of 51 characters raises
    // FieldTooSmall.
    if (field.Size() > 0 && runtime::Len(text) > static_cast<std::size_t>(field.Size())) {
        runtime::raise(runtime::err::FieldTooSmall);
    }
    return Variant(text);
}

Variant dateValue(const std::string& text) {
    const auto date = runtime::Date::parseUs(runtime::Trim(text));
    if (!date) {
        runtime::raise(runtime::err::ConversionError);
    }
    return Variant(*date);
}

double numberOf(const std::string& text) {
    if (!runtime::isNumericText(text)) {
        runtime::raise(runtime::err::ConversionError);
    }
    return runtime::textToNumber(text);
}

// Plain decimals are taken exactly; an exponent form goes through its number.
Variant moneyValue(const std::string& text) {
    // numberOf runs first, so any text that fails the numeric test raises before Currency::parse
    // is tried.
    const double number = numberOf(text);
    if (const auto exact = runtime::Currency::parse(text)) {
        return Variant(*exact);
    }
    return Variant(runtime::Currency::fromDouble(number));
}

}  // namespace

Variant ColumnValue(const db::Field& field, const std::string& text) {
    const db::FieldType type = field.Type();
    if (type == db::FieldType::Text || type == db::FieldType::Memo) {
        return textValue(field, text);
    }
    // Tested after the text case, so an empty text stays an empty text in a text column.
    if (text.empty()) {
        return Variant::null();
    }
    switch (type) {
        case db::FieldType::DateTime:
            return dateValue(text);
        case db::FieldType::Money:
            return moneyValue(text);
        case db::FieldType::Number:
            return Variant(numberOf(text));
        case db::FieldType::Long:
            return Variant(runtime::toWholeNumber(numberOf(text)));
        default:  // no history column is Yes/No: the database converts what it is given
            return Variant(text);
    }
}

}  // namespace quill
