#pragma once
// Exact money: a signed count of ten-thousandths of a dollar. All money arithmetic is done here, never in
// double.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class Currency {
  public:
    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    static Currency fromCents(std::int64_t cents) { return fromRaw(cents * 100); }
    // Rounds the shortest decimal text of the double half to even at the fourth decimal (a REAL read from the
    // database becomes exact again); Overflow (6) outside the range, for NaN and for infinities.
    static Currency fromDouble(double dollars);
    // Plain decimal text ("12.5", "-3", " 7 ") or the program's money text ("$1,234.50", "($5.00)",
    // "(2.50)").
    static std::optional<Currency> parse(std::string_view text);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const;
    // Plain decimal with "." and no trailing zeros: "12.5", "0", "-3.25".
    std::string toPlainText() const;

    Currency operator+(Currency o) const { return fromRaw(raw_ + o.raw_); }
    Currency operator-(Currency o) const { return fromRaw(raw_ - o.raw_); }
    Currency operator-() const { return fromRaw(-raw_); }
    Currency& operator+=(Currency o) {
        raw_ += o.raw_;
        return *this;
    }
    Currency& operator-=(Currency o) {
        raw_ -= o.raw_;
        return *this;
    }
    // Multiplies by a whole count (quantity times price).
    Currency operator*(std::int64_t n) const { return fromRaw(raw_ * n); }
    // Multiplies by a quantity that may hold a part of an item ("2.5" boxes), read to four decimals as a
    // Currency reads them. The exact product is cut toward zero at the ten-thousandth; Overflow (6) outside
    // the range.
    Currency timesQuantity(Currency quantity) const;
    constexpr auto operator<=>(const Currency&) const = default;

  private:
    std::int64_t raw_ = 0;
};

}  // namespace runtime
