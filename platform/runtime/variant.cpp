/*
 * Holds a value of one of nine kinds in a std::variant, converts it to the other kinds and
 * compares values across kinds. The kind comes from the C++ type given to the constructor, and
 * wider whole numbers are narrowed to Long or raise Overflow. Each to* conversion visits the
 * stored alternative: Empty gives a zero value and Null raises InvalidUseOfNull. Equality and
 * ordering first settle Null and Empty, then text against text, then text against a value.
 * Remaining numbers compare as doubles when either side is Double, and otherwise as exact
 * ten-thousandths.
 */
#include "platform/runtime/variant.h"

#include <cmath>

#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace runtime {

namespace {

// Ten-thousandths per unit: the scale at which every kind but Double compares exactly, and the raw
// step that exactTenThousandths and toCurrency give to Currency.
constexpr std::int64_t kCurrencyScale = 10000;

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Aggregate deduction is C++20, but not every compiler has it yet (clang 14 lacks it).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A number kind as exact ten-thousandths (every kind but Double fits).
std::int64_t exactTenThousandths(const Variant& v) {
    // Boolean True counts as -1, so it becomes -10000 and sorts below False; Integer 3 gives
    // 30000; a Date gives its serial day times the scale. Double, Empty, Null and String fall to
    // the catch-all 0, so callers settle those kinds first.
    return std::visit(Overloaded{
                          [](bool b) -> std::int64_t { return b ? -kCurrencyScale : 0; },
                          [](std::int16_t i) -> std::int64_t { return i * kCurrencyScale; },
                          [](std::int32_t i) -> std::int64_t { return i * kCurrencyScale; },
                          [](Currency c) { return c.raw(); },
                          [](Date d) -> std::int64_t { return d.serial() * kCurrencyScale; },
                          [](const auto&) -> std::int64_t { return 0; },
                      },
                      v.storage());
}

// Any Double side moves both sides to double, where a NaN gives unordered; otherwise the test is
// exact, e.g. Currency 1.5 against Long 1 compares 15000 with 10000.
std::partial_ordering compareNumbers(const Variant& a, const Variant& b) {
    if (a.kind() == VarKind::Double || b.kind() == VarKind::Double) {
        return a.toDouble() <=> b.toDouble();
    }
    return exactTenThousandths(a) <=> exactTenThousandths(b);
}

// A text compared with a number or a date: the text's own value when it has one.
std::optional<Variant> textAsValueLike(const std::string& text, VarKind other) {
    // Date parsing is tried only against a Date; against a number a date-like text is not read as
    // a date, and a text that reads neither way gives nullopt.
    if (other == VarKind::Date) {
        if (auto date = Date::parse(text)) {
            return Variant(*date);
        }
    }
    if (isNumericText(text)) {
        return Variant(textToNumber(text));
    }
    return std::nullopt;
}

// A text equals a number or a date when it reads as that value.
bool textEqualsValue(const std::string& text, const Variant& value) {
    const std::optional<Variant> textValue = textAsValueLike(text, value.kind());
    // textValue is never a String, so this == goes on to compareNumbers; a text that reads as
    // nothing equals no value.
    return textValue && *textValue == value;
}

const std::string* textOf(const Variant& v) {
    // Null when the value holds no text, so callers test for text and read it in one step.
    return std::get_if<std::string>(&v.storage());
}

// Empty stands for "" beside a text and for 0 beside anything else.
Variant emptyBeside(const Variant& other) {
    // Against a Date, for instance, Empty becomes Integer 0 and so matches only serial day 0.
    return other.kind() == VarKind::String ? Variant(std::string()) : Variant(std::int16_t{0});
}

bool textToBool(const std::string& text) {
    // The four words match whatever their case; any other text goes through textToNumber and is
    // true when nonzero, so "-1" and "2" are true and "0" false.
    if (equalsNoCase(text, "True") || equalsNoCase(text, "Yes")) {
        return true;
    }
    if (equalsNoCase(text, "False") || equalsNoCase(text, "No")) {
        return false;
    }
    return textToNumber(text) != 0;
}

Date textToDate(const std::string& text) {
    if (auto date = Date::parse(text)) {
        return *date;
    }
    // Text that Date::parse rejects raises TypeMismatch rather than giving a default date.
    raise(err::TypeMismatch);
}

Date dateOfNumber(double serial) {
    const double day = std::floor(serial);      // a fraction is a time of that day
    // Written as a negated range test so that a NaN, which fails every comparison, also raises
    // Overflow; 45000.75 floors to 45000 and -0.5 floors to -1.
    if (!(day >= -657434 && day <= 2958465)) {  // 1/1/100 .. 12/31/9999
        raise(err::Overflow);
    }
    return Date::fromSerial(static_cast<int>(day));
}

}  // namespace

Variant::Variant(NullTag) : value_(NullTag{}) {}
Variant::Variant(bool b) : value_(b) {}
Variant::Variant(std::int16_t i) : value_(i) {}
// An int always becomes Long, never Integer; Integer needs an explicit std::int16_t.
Variant::Variant(int i) : value_(std::int32_t{i}) {}
// A value such as 3000000000 raises Overflow here instead of wrapping.
Variant::Variant(std::int64_t i) : value_(toLongOrOverflow(i)) {}
Variant::Variant(double d) : value_(d) {}
Variant::Variant(Currency c) : value_(c) {}
Variant::Variant(Date d) : value_(d) {}
Variant::Variant(std::string s) : value_(std::move(s)) {}
Variant::Variant(std::string_view s) : value_(std::string(s)) {}
Variant::Variant(const char* s) : value_(std::string(s)) {}

VarKind Variant::kind() const {
    // Relies on VarKind listing its kinds in the same order as value_'s alternatives; reordering
    // either one changes every kind() result.
    return static_cast<VarKind>(value_.index());
}

bool Variant::isNumeric() const {
    // Text counts only when isNumericText accepts it; Empty, Null and Date are never numeric.
    if (const std::string* text = textOf(*this)) {
        return isNumericText(*text);
    }
    const VarKind k = kind();
    return k == VarKind::Boolean || k == VarKind::Integer || k == VarKind::Long || k == VarKind::Currency ||
           k == VarKind::Double;
}

std::string Variant::toText() const {
    // Boolean shows as -1 or 0, its numeric value, rather than as True or False.
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](NullTag) { return std::string(); },
                          [](bool b) { return std::string(b ? "-1" : "0"); },
                          [](std::int16_t i) { return std::to_string(i); },
                          [](std::int32_t i) { return std::to_string(i); },
                          [](Currency c) { return c.toPlainText(); },
                          [](double d) { return numberText(d); },
                          [](Date d) { return d.toUs(); },
                          [](const std::string& s) { return s; },
                      },
                      value_);
}

bool Variant::toBool() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return false; },
                          [](NullTag) -> bool { raise(err::InvalidUseOfNull); },
                          [](bool b) { return b; },
                          [](const std::string& s) { return textToBool(s); },
                          [this](const auto&) { return toDouble() != 0; },
                      },
                      value_);
}

std::int32_t Variant::toLong() const {
    // Currency, Double and text are rounded by toWholeNumber; a Date gives its serial day
    // directly.
    return std::visit(Overloaded{
                          [](std::monostate) { return std::int32_t{0}; },
                          [](NullTag) -> std::int32_t { raise(err::InvalidUseOfNull); },
                          [](bool b) { return std::int32_t{b ? -1 : 0}; },
                          [](std::int16_t i) { return std::int32_t{i}; },
                          [](std::int32_t i) { return i; },
                          [](Currency c) { return toWholeNumber(c.toDouble()); },
                          [](double d) { return toWholeNumber(d); },
                          [](Date d) { return std::int32_t{d.serial()}; },
                          [](const std::string& s) { return toWholeNumber(textToNumber(s)); },
                      },
                      value_);
}

double Variant::toDouble() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return 0.0; },
                          [](NullTag) -> double { raise(err::InvalidUseOfNull); },
                          [](bool b) { return b ? -1.0 : 0.0; },
                          [](std::int16_t i) { return static_cast<double>(i); },
                          [](std::int32_t i) { return static_cast<double>(i); },
                          [](Currency c) { return c.toDouble(); },
                          [](double d) { return d; },
                          [](Date d) { return static_cast<double>(d.serial()); },
                          [](const std::string& s) { return textToNumber(s); },
                      },
                      value_);
}

Currency Variant::toCurrency() const {
    // Double is rounded by Currency::fromDouble, text must pass Currency::parse or raise
    // TypeMismatch, and Boolean, Integer, Long and Date carry over exactly, e.g. Long 7 becomes
    // raw 70000.
    return std::visit(Overloaded{
                          [](std::monostate) { return Currency(); },
                          [](NullTag) -> Currency { raise(err::InvalidUseOfNull); },
                          [](Currency c) { return c; },
                          [](double d) { return Currency::fromDouble(d); },
                          [](const std::string& s) {
                              const auto amount = Currency::parse(s);
                              if (!amount) {
                                  raise(err::TypeMismatch);
                              }
                              return *amount;
                          },
                          [this](const auto&) { return Currency::fromRaw(exactTenThousandths(*this)); },
                      },
                      value_);
}

Date Variant::toDate() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return Date(); },
                          [](NullTag) -> Date { raise(err::InvalidUseOfNull); },
                          [](Date d) { return d; },
                          [](const std::string& s) { return textToDate(s); },
                          [this](const auto&) { return dateOfNumber(toDouble()); },
                      },
                      value_);
}

bool operator==(const Variant& a, const Variant& b) {
    // Null rules out equality before anything else, so Null == Null is false.
    if (a.isNull() || b.isNull()) {
        return false;
    }
    if (a.isEmpty()) {
        // Empty == Empty holds; otherwise Empty stands as "" or 0, so Empty == "" and Empty ==
        // Long 0 are true while Empty == "0" is false.
        return b.isEmpty() || emptyBeside(b) == b;
    }
    if (b.isEmpty()) {
        return a == emptyBeside(a);
    }
    const std::string* textA = textOf(a);
    const std::string* textB = textOf(b);
    if (textA && textB) {
        // Two texts compare exactly, case included, unlike in compareVariants.
        return *textA == *textB;
    }
    if (textA || textB) {
        // The text and the other value are passed in that order whichever side held the text, so
        // the test is symmetric: "12.50" == Double 12.5 is true.
        return textEqualsValue(textA ? *textA : *textB, textA ? b : a);
    }
    return compareNumbers(a, b) == std::partial_ordering::equivalent;
}

std::partial_ordering compareVariants(const Variant& a, const Variant& b) {
    if (a.isNull() || b.isNull()) {
        // The bool ordering puts Null first: Null against 5 gives false <=> true, which is less;
        // two Nulls are equivalent here, unlike under ==.
        return b.isNull() <=> a.isNull();
    }
    if (a.isEmpty()) {
        // Empty is replaced by "" or 0 and compared again; that call cannot recurse further
        // because neither side is then Empty.
        return b.isEmpty() ? std::partial_ordering::equivalent : compareVariants(emptyBeside(b), b);
    }
    if (b.isEmpty()) {
        return compareVariants(a, emptyBeside(a));
    }
    const std::string* textA = textOf(a);
    const std::string* textB = textOf(b);
    if (textA && textB) {
        // The sign from compareNoCase becomes the ordering, so "apple" and "APPLE" are equivalent
        // here though not equal under ==.
        return compareNoCase(*textA, *textB) <=> 0;
    }
    if (textA || textB) {
        // Text never converts here, so "5" sorts after Long 100.
        return textB ? std::partial_ordering::less : std::partial_ordering::greater;  // numbers before text
    }
    return compareNumbers(a, b);
}

}  // namespace runtime
