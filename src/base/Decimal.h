#pragma once

#include "base/Text.h"

#include <compare>
#include <memory>

namespace zebo {

/// An exact decimal number, for money and quantities.
///
/// Sums and products are exact. A text that is no number reads as not-a-number, which spreads through arithmetic
/// and compares as unordered: `!(amount > 0)` is the test that refuses it together with zero and less.
class Decimal {
public:
    Decimal() = default;
    Decimal(int whole);
    Decimal(double) = delete;

    /// Reads digits with an optional sign, point and exponent. Surrounding blanks are ignored, and an absent or empty
    /// text is 0. Anything else, and a figure too large for any bill, is not-a-number.
    static Decimal fromText(const Text &text);

    bool isNumber() const;
    Decimal abs() const;
    /// To the nearest multiple of 10^-places, a half away from zero.
    Decimal rounded(int places = 2) const;

    /// The shortest text: "3", "3.5", "NaN".
    QString toText() const;
    /// Rounded, and written with exactly that many decimals: "3.50".
    QString toFixed(int places = 2) const;
    double toDouble() const;
    /// Without its fraction, and held within the range of the type; 0 for not-a-number.
    int toInt() const;

    /// A quotient has no exact decimal form in general: it is written as the shortest text of the nearest double.
    QString quotientText(const Decimal &divisor) const;

    Decimal operator-() const { return Decimal() - *this; }
    Decimal &operator+=(const Decimal &other) { return *this = *this + other; }
    friend Decimal operator+(const Decimal &left, const Decimal &right);
    friend Decimal operator-(const Decimal &left, const Decimal &right);
    friend Decimal operator*(const Decimal &left, const Decimal &right);
    friend std::partial_ordering operator<=>(const Decimal &left, const Decimal &right);
    friend bool operator==(const Decimal &left, const Decimal &right) { return std::is_eq(left <=> right); }

private:
    struct Number;
    explicit Decimal(Number number);
    const Number &number() const;

    std::shared_ptr<const Number> m_number; // Empty for zero.
};

} // namespace zebo
