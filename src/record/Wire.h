#pragma once

#include "amf/Value.h"
#include "base/Error.h"

#include <QList>

#include <memory>

namespace zebo {

class Record;
class RecordType;

/// A record held by reference, as screens and callbacks share them. Empty is "none".
template <class T>
using Ref = std::shared_ptr<T>;

/// A list of records. It travels as a list collection, and never holds an empty reference when it arrives.
template <class T>
using List = QList<Ref<T>>;

/// A list of records that may be absent.
template <class T>
using OptionalList = std::optional<List<T>>;

template <class T>
List<T> orEmpty(const OptionalList<T> &list)
{
    return list.value_or(List<T>());
}

/// A row of a reply that is read by position; `row.value(n)` is absent beyond its end.
using Row = QList<Text>;
using Rows = QList<Row>;

/// A value is not of the type that its field or its operation declares.
class WireTypeError : public Error {
public:
    WireTypeError(const QString &expected, const amf::Value &found);
};

/// Makes a record class travel as a typed object under a wire class name. Without one it travels as a plain object.
void registerClassAlias(const QString &wireName, const RecordType &type);
/// The class registered under a wire class name, or none.
const RecordType *classOfAlias(const QString &wireName);
/// The wire class name of a class; empty without one.
QString aliasOfClass(const RecordType &type);

/// How a C++ type travels: `write` makes the wire value, `read` takes it back or throws `WireTypeError`.
/// Null reads as every type's own "none": absent, 0, false, an empty reference or an empty list.
template <class T>
struct Wire;

template <class T>
amf::Value toValue(const T &value)
{
    return Wire<T>::write(value);
}

template <class T>
T fromValue(const amf::Value &value)
{
    return Wire<T>::read(value);
}

/// The types that are wire values as they stand.
template <class T>
concept WireScalar = std::same_as<T, Text> || std::same_as<T, QDateTime> || std::same_as<T, bool> || std::same_as<
    T, int> || std::same_as<T, double> || std::same_as<T, amf::Value>;

template <WireScalar T>
struct Wire<T> {
    static amf::Value write(const T &value) { return value; }
    static T read(const amf::Value &value);
};

// clang-format off
template <> Text Wire<Text>::read(const amf::Value &value);
template <> QDateTime Wire<QDateTime>::read(const amf::Value &value);
template <> bool Wire<bool>::read(const amf::Value &value);
template <> int Wire<int>::read(const amf::Value &value);
template <> double Wire<double>::read(const amf::Value &value);
template <> amf::Value Wire<amf::Value>::read(const amf::Value &value);
// clang-format on

template <>
struct Wire<QByteArray> {
    static amf::Value write(const QByteArray &bytes) { return bytes; }
    static QByteArray read(const amf::Value &value);
};

template <class T>
struct Wire<std::optional<T>> {
    static amf::Value write(const std::optional<T> &value) { return value ? toValue(*value) : amf::Value(); }
    static std::optional<T> read(const amf::Value &value)
    {
        return value.isNull() ? std::nullopt : std::optional(fromValue<T>(value));
    }
};

/// A plain array of anything; a collection reads as one too.
template <>
struct Wire<amf::Values> {
    static amf::Value write(const amf::Values &items) { return amf::Value::array(items); }
    static const amf::Values &read(const amf::Value &value);
};

namespace detail {

amf::Value writeRecord(const Record *record);
Ref<Record> readRecord(const amf::Value &value, const RecordType *expected);

} // namespace detail

/// A class with a wire class name reads only from an object of that class; one without reads from any object, member
/// by member. `Ref<Record>` reads as whichever registered class the object names.
template <class T>
struct Wire<Ref<T>> {
    static amf::Value write(const Ref<T> &record) { return detail::writeRecord(record.get()); }
    static Ref<T> read(const amf::Value &value)
    {
        if constexpr (std::same_as<T, Record>)
            return detail::readRecord(value, nullptr);
        else
            return std::static_pointer_cast<T>(detail::readRecord(value, &T::staticType()));
    }
};

template <class T>
struct Wire<QList<T>> {
    static amf::Value write(const QList<T> &list)
    {
        amf::Values items;
        items.reserve(list.size());
        for (const T &item : list)
            items.push_back(toValue(item));
        return amf::Value::collection(std::move(items));
    }

    static QList<T> read(const amf::Value &value)
    {
        const amf::Values &items = Wire<amf::Values>::read(value);
        QList<T> list;
        list.reserve(std::ssize(items));
        for (const amf::Value &item : items) {
            if constexpr (std::same_as<T, Text>)
                list.append(item.toText()); // A position that nobody reads may hold anything.
            else if (!item.isNull())
                list.append(fromValue<T>(item));
        }
        return list;
    }
};

} // namespace zebo
