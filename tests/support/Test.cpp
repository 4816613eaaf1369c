/*
 * Prints the program's values in GoogleTest's failure messages, which find each overload through
 * the namespace of its argument.
 */
#include "support/Test.h"

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// As a `std::string`, the bytes are quoted and unprintable ones escaped.
void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

// In UTC, equal moments print alike whatever their time zones.
void PrintTo(const QDateTime &date, std::ostream *out)
{
    *out << (date.isValid() ? date.toUTC().toString(Qt::ISODateWithMs).toStdString() : "no date");
}

namespace zebo {

// Keeps an absent text apart from an empty one, which prints as "".
void PrintTo(const Text &text, std::ostream *out)
{
    *out << (text.isPresent() ? testing::PrintToString(text.orEmpty()) : "absent");
}

void PrintTo(const Decimal &number, std::ostream *out)
{
    *out << number.toText().toStdString();
}

void amf::PrintTo(const Value &value, std::ostream *out)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        *out << "null";
        return;
    case Value::Kind::String:
        return zebo::PrintTo(value.toText(), out);
    case Value::Kind::Date:
        return ::PrintTo(value.toDate(), out);
    case Value::Kind::Bytes:
        return ::PrintTo(*value.toBytes(), out);
    case Value::Kind::List:
        *out << (value.isCollection() ? "collection" : "array") << testing::PrintToString(value.items());
        return;
    case Value::Kind::Object:
        *out << value.className().toStdString() << "{ ";
        // Each member comes back to this function through `PrintToString`, so nested values print
        // in the same form: `Item{ a: 1, b: null, }`.
        for (const QString &name : value.traits()->names)
            *out << name.toStdString() << ": " << testing::PrintToString(value[name]) << ", ";
        *out << '}';
        return;
    default:
        *out << value.toText().orEmpty().toStdString();
    }
}

} // namespace zebo
