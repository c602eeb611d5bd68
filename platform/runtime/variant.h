#pragma once
// The value type of fields, controls and settings: one of Empty, Null, Boolean, Integer, Long, Currency,
// Double, Date or String, with the conversions and comparisons the windows use.
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/runtime/currency.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"

namespace runtime {

enum class VarKind { Empty, Null, Boolean, Integer, Long, Currency, Double, Date, String };

// Whole-number types without a Variant constructor of their own.
template <typename T>
concept OtherWholeNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, std::int16_t> &&
                           !std::same_as<T, int> && !std::same_as<T, std::int64_t>;

class Variant {
  public:
    struct NullTag {};

    Variant() = default;  // Empty
    static Variant null() { return Variant(NullTag{}); }
    Variant(NullTag);
    Variant(bool b);
    Variant(std::int16_t i);
    Variant(int i);           // Long
    Variant(std::int64_t i);  // Long; raises Overflow (6) outside 32 bits
    // Any other whole-number type (the database engine's long long, counts of std::size_t): Long, raising
    // Overflow (6) outside 32 bits.
    template <OtherWholeNumber T>
    Variant(T i) : Variant(toLongOrOverflow(i)) {}
    Variant(double d);
    Variant(Currency c);
    Variant(Date d);
    Variant(std::string s);
    Variant(std::string_view s);
    Variant(const char* s);

    VarKind kind() const;
    bool isEmpty() const { return kind() == VarKind::Empty; }
    bool isNull() const { return kind() == VarKind::Null; }
    // Boolean, Integer, Long, Currency, Double, or a String that passes isNumericText.
    bool isNumeric() const;

    // Text as a bound text box shows it: Null and Empty -> "", Yes/No -> "-1"/"0", Date -> "3/15/2024",
    // numbers in their shortest form ("12.5", "0").
    std::string toText() const;
    // Conversions raise TypeMismatch (13) when the value cannot convert and InvalidUseOfNull (94) on Null.
    bool toBool() const;
    std::int32_t toLong() const;  // half to even, Overflow (6) outside 32 bits
    double toDouble() const;
    Currency toCurrency() const;
    Date toDate() const;

    // Raw access for the layer that stores values.
    const std::variant<std::monostate, NullTag, bool, std::int16_t, std::int32_t, Currency, double, Date,
                       std::string>&
    storage() const {
        return value_;
    }

  private:
    template <std::integral T>
    static std::int32_t toLongOrOverflow(T i) {
        if (!std::in_range<std::int32_t>(i)) {
            raise(err::Overflow);
        }
        return static_cast<std::int32_t>(i);
    }

    std::variant<std::monostate, NullTag, bool, std::int16_t, std::int32_t, Currency, double, Date,
                 std::string>
        value_;
};

// Equality as the windows test it: numbers compare by value across kinds, text compares exactly, Null equals
// nothing (not even Null), Empty equals "" and 0.
bool operator==(const Variant& a, const Variant& b);
// Ordering for sorting and report comparisons: Null first, then numbers and dates by value, text case-blind.
std::partial_ordering compareVariants(const Variant& a, const Variant& b);

}  // namespace runtime
