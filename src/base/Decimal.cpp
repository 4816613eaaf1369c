/*
 * Does decimal arithmetic on a 100-digit Boost number held behind a shared pointer to a constant,
 * so copies share a value that never changes and an operation builds a new one. Text enters
 * through fromText, which bounds its size; results leave through fixedText, after rounding where
 * decimals are limited. Zero is stored as no pointer at all, and not-a-number as a real value that
 * the conversions test for first.
 */
#include "base/Decimal.h"

#include <QRegularExpression>

#include <boost/multiprecision/cpp_dec_float.hpp>

namespace zebo {

namespace {

using Digits = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<100>, boost::multiprecision::et_off>;

// Texts are read to this many digits on either side of the point, so that the product of two is still exact.
constexpr int MaxDigits = 24;

// Built from text because a double such as 0.01 would bring its binary error along.
Digits powerOfTen(int exponent)
{
    return Digits("1e" + std::to_string(exponent));
}

// Shifts the point, rounds to a whole number and shifts back: 2.345 to 2 places goes 234.5, 235,
// 2.35.
Digits roundTo(const Digits &value, int places)
{
    return round(value * powerOfTen(places)) * powerOfTen(-places);
}

QString fixedText(const Digits &value, int places)
{
    // Asked for no decimals, the library would write all of them.
    QString text = QString::fromStdString(value.str(std::max(places, 1), std::ios::fixed));
    // For no decimals, 4 was written as "4.0" and loses its last two characters. The value must be
    // rounded beforehand.
    return places == 0 ? text.chopped(2) : text;
}

} // namespace

struct Decimal::Number {
    Digits value;
};

Decimal::Decimal(int whole)
    : Decimal(Number{whole})
{
}

Decimal::Decimal(Number number)
{
    // Not-a-number is not zero, so it gets stored and stays distinct from the empty pointer.
    if (!number.value.is_zero())
        m_number = std::make_shared<const Number>(std::move(number));
}

const Decimal::Number &Decimal::number() const
{
    static const Number zero{0};
    return m_number ? *m_number : zero;
}

Decimal Decimal::fromText(const Text &text)
{
    // "5." and ".5" pass, a lone "." does not. Three exponent digits at most keep the conversion
    // within the library's range.
    static const QRegularExpression form(uR"(\A[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]{1,3})?\z)"_s);
    static const Digits limit = powerOfTen(MaxDigits);
    static const Decimal notANumber(Number{std::numeric_limits<Digits>::quiet_NaN()});

    const QString trimmed = text.orEmpty().trimmed();
    if (trimmed.isEmpty())
        return {};
    if (!form.match(trimmed).hasMatch())
        return notANumber;
    Digits value(trimmed.toStdString());
    // Below 10^24 with 24 decimals, a figure has at most 48 digits and a product of two 96, which
    // fits in 100.
    if (boost::multiprecision::abs(value) >= limit)
        return notANumber;
    // A text of up to 24 characters without an exponent cannot have more than 24 decimals, so it
    // needs no rounding.
    if (trimmed.size() > MaxDigits || trimmed.contains(u'e', Qt::CaseInsensitive))
        value = roundTo(value, MaxDigits);
    return Decimal(Number{value});
}

bool Decimal::isNumber() const
{
    return !isnan(number().value);
}

Decimal Decimal::abs() const
{
    // Not-a-number fails the comparison and is returned as it is.
    return *this < 0 ? -*this : *this;
}

Decimal Decimal::rounded(int places) const
{
    return isNumber() ? Decimal(Number{roundTo(number().value, places)}) : *this;
}

QString Decimal::toText() const
{
    if (!isNumber())
        return u"NaN"_s;
    QString text = fixedText(number().value, 2 * MaxDigits);
    // The point stops this loop, so "100.000" keeps the zeros of its whole part.
    while (text.endsWith(u'0'))
        text.chop(1);
    return text.endsWith(u'.') ? text.chopped(1) : text;
}

QString Decimal::toFixed(int places) const
{
    return isNumber() ? fixedText(rounded(places).number().value, places) : u"NaN"_s;
}

double Decimal::toDouble() const
{
    return isNumber() ? toText().toDouble() : std::numeric_limits<double>::quiet_NaN();
}

int Decimal::toInt() const
{
    using Limits = std::numeric_limits<int>;
    // Converting a double beyond the range of int is undefined, hence the clamp before the cast.
    return isNumber() ? int(std::clamp<double>(toDouble(), Limits::min(), Limits::max())) : 0;
}

QString Decimal::quotientText(const Decimal &divisor) const
{
    if (!isNumber() || !divisor.isNumber() || divisor == 0)
        return u"NaN"_s;
    const Digits quotient = number().value / divisor.number().value;
    return numberText(QString::fromStdString(quotient.str(2 * MaxDigits, std::ios::scientific)).toDouble());
}

Decimal operator+(const Decimal &left, const Decimal &right)
{
    return Decimal(Decimal::Number{left.number().value + right.number().value});
}

Decimal operator-(const Decimal &left, const Decimal &right)
{
    return Decimal(Decimal::Number{left.number().value - right.number().value});
}

Decimal operator*(const Decimal &left, const Decimal &right)
{
    return Decimal(Decimal::Number{left.number().value * right.number().value});
}

std::partial_ordering operator<=>(const Decimal &left, const Decimal &right)
{
    // Equality is built on this too, so not-a-number is not even equal to itself.
    if (!left.isNumber() || !right.isNumber())
        return std::partial_ordering::unordered;
    return left.number().value.compare(right.number().value) <=> 0;
}

} // namespace zebo
