/*
 * Orders and compares report values by putting each Variant in one of three categories: empty or
 * Null is missing, a string is text, any other kind is a number. orderValues gives a total order
 * for sorting: missing before numbers before text, numbers by value and text without regard to
 * case. compareValues applies an operator but is false whenever a side is missing, and compares a
 * number with text as text. isTrue and isBlank judge conditions and blank tests on the same
 * categories.
 */
#include "platform/report/values.h"

#include <string>

#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace report {

namespace {

using runtime::VarKind;

// The order of the enumerators is the sort order, because orderValues compares categories with <.
enum class Category { Missing, Number, Text };

Category categoryOf(const runtime::Variant& v) {
    switch (v.kind()) {
        case VarKind::Empty:
        case VarKind::Null:
            return Category::Missing;
        case VarKind::String:
            return Category::Text;
        default:
            return Category::Number;
    }
}

bool isExact(const runtime::Variant& v) {
    // Exact means every kind except Double.
    return v.kind() != VarKind::Double;
}

// Numbers, dates and Yes/No by value: exactly through Currency when neither side is a double.
int orderNumbers(const runtime::Variant& a, const runtime::Variant& b) {
    if (isExact(a) && isExact(b)) {
        const auto x = a.toCurrency();
        const auto y = b.toCurrency();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}

int orderTexts(const std::string& a, const std::string& b) {
    // Both sides are lowercased, so "apple" sorts before "Banana".
    const int c = runtime::LCase(a).compare(runtime::LCase(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int orderValues(const runtime::Variant& a, const runtime::Variant& b) {
    const Category ca = categoryOf(a);
    const Category cb = categoryOf(b);
    if (ca != cb) {
        // For example, Null against 5 gives -1, and 5 against "a" gives -1.
        return ca < cb ? -1 : 1;
    }
    switch (ca) {
        case Category::Missing:
            // Two missing values are equal for sorting.
            return 0;
        case Category::Number:
            return orderNumbers(a, b);
        case Category::Text:
            break;
    }
    return orderTexts(a.toText(), b.toText());
}

bool compareValues(const runtime::Variant& a, CompareOp op, const runtime::Variant& b) {
    const Category ca = categoryOf(a);
    const Category cb = categoryOf(b);
    // A missing side makes every operator false, NotEqual included.
    if (ca == Category::Missing || cb == Category::Missing) {
        return false;
    }
    // Mixed kinds compare as text, so 10 against "9" compares "10" with "9" and is less.
    const int order = ca == cb ? orderValues(a, b) : orderTexts(a.toText(), b.toText());
    switch (op) {
        case CompareOp::Equal:
            return order == 0;
        case CompareOp::NotEqual:
            return order != 0;
        case CompareOp::Less:
            return order < 0;
        case CompareOp::Greater:
            return order > 0;
        case CompareOp::LessEqual:
            return order <= 0;
        case CompareOp::GreaterEqual:
            return order >= 0;
    }
    return false;
}

bool isTrue(const runtime::Variant& value) {
    switch (categoryOf(value)) {
        case Category::Missing:
            return false;
        case Category::Number:
            // A number is true when it is not zero.
            return value.toDouble() != 0;
        case Category::Text:
            break;
    }
    const std::string text = value.toText();
    // Text is true when it is "true" in any case with blanks around it, or numeric text that is
    // not zero; "0" and "abc" are false.
    if (runtime::equalsNoCase(runtime::Trim(text), "True")) {
        return true;
    }
    return runtime::isNumericText(text) && runtime::Val(text) != 0;
}

bool isBlank(const runtime::Variant& value) {
    // Text that holds only blanks is not blank.
    return categoryOf(value) == Category::Missing ||
           (value.kind() == VarKind::String && value.toText().empty());
}

}  // namespace report
