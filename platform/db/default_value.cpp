/*
 * Turns a field's DefaultValue expression into a typed value: expressionText strips the
 * surrounding quotes, typedDefault converts the text to the field's type with convertForField, and
 * the two public functions give that value either as a new row's field value or as an SQL literal
 * for a DEFAULT clause. Yes/No and AutoNumber fields never take a typed default here, and a Yes/No
 * new row reads false instead. A default that fails to convert gives Null or no literal rather
 * than raising.
 */
#include "platform/db/default_value.h"

#include "platform/db/sql_quote.h"
#include "platform/db/value_conversion.h"
#include "platform/runtime/error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace db::detail {
namespace {

using runtime::Variant;

// The expression's value before it meets the field's type: a quoted text without its quotes (a doubled quote
// read as one), anything else as written.
std::optional<std::string> expressionText(const std::string& expression) {
    const std::string trimmed = runtime::Trim(expression);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    const char quote = trimmed.front();
    // Text not wrapped in one matching pair of quotes, including a lone quote character, is
    // returned trimmed as written: 0 or No stays as it is.
    if ((quote != '"' && quote != '\'') || trimmed.size() < 2 || trimmed.back() != quote) {
        return trimmed;
    }
    std::string inner;
    // The loop stops before the closing quote and reads a doubled quote as one: 'O''Neil' gives
    // O'Neil, because the index skips the second quote of each pair.
    for (std::size_t i = 1; i + 1 < trimmed.size(); ++i) {
        inner += trimmed[i];
        if (trimmed[i] == quote && trimmed[i + 1] == quote) {
            ++i;
        }
    }
    return inner;
}

std::optional<Variant> typedDefault(const FieldDef& field) {
    // An AutoNumber takes its value from the engine and a Yes/No has its fixed new-row value, so
    // neither takes a default from the expression.
    if (field.Type() == FieldType::YesNo || field.isAutoNumber()) {
        return std::nullopt;
    }
    const std::optional<std::string> text = expressionText(field.DefaultValue());
    if (!text) {
        return std::nullopt;
    }
    try {
        return convertForField(field, Variant(*text));
    } catch (const runtime::RuntimeError&) {
        return std::nullopt;  // a default that does not suit the type (a function, another type) gives
                              // nothing
    }
}

}  // namespace

Variant newRowValue(const FieldDef& field) {
    if (field.Type() == FieldType::YesNo) {
        return Variant(false);
    }
    return typedDefault(field).value_or(Variant::null());
}

std::optional<std::string> defaultLiteral(const FieldDef& field) {
    const std::optional<Variant> value = typedDefault(field);
    if (!value) {
        return std::nullopt;
    }
    // Text and dates are quoted (dates in ISO form), money is written as its plain text, and every
    // other type is written as a number from its double value.
    switch (field.Type()) {
        case FieldType::Text:
        case FieldType::Memo:
            return sqlQuoted(value->toText());
        case FieldType::DateTime:
            return sqlQuoted(value->toDate().toIso());
        case FieldType::Money:
            return value->toCurrency().toPlainText();
        default:
            return runtime::numberText(value->toDouble());
    }
}

}  // namespace db::detail
