#pragma once

#include "base/Text.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

namespace zebo::amf {

class Value;
using Values = std::vector<Value>;
using Members = std::vector<std::pair<QString, Value>>;

/// The class name and member names of an object. All objects of one class in a message share one.
struct Traits {
    QString className; ///< Empty for a plain object.
    QStringList names;
};

/// One value of the wire: immutable, cheap to copy, and by construction free of cycles.
///
/// Reading is forgiving: asking a value for something that it is not gives null, absent or nothing.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Double, String, Date, Bytes, List, Object };

    Value() = default;
    Value(bool value);
    Value(int value);
    Value(double value);
    Value(QString value);
    Value(const char *utf8);
    Value(const Text &value);      ///< Null when absent.
    Value(const QDateTime &value); ///< Null when not valid.
    Value(QByteArray value);
    Value(const void *) = delete; // Would become a bool.

    /// A plain array.
    static Value array(Values items);
    /// A list that travels inside the list collection.
    static Value collection(Values items);
    static Value object(const Members &members, const QString &className = {});
    /// An object with one value for each name of the traits.
    static Value object(std::shared_ptr<const Traits> traits, Values values);

    Kind kind() const { return Kind(m_data.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Double; }
    /// A plain array or a collection; whoever expects a list takes either.
    bool isList() const { return kind() == Kind::List; }
    bool isCollection() const;
    bool isObject() const { return kind() == Kind::Object; }

    /// A string as it is, a number as its plain decimal text, "true" or "false"; absent for every other kind.
    Text toText() const;
    /// A number, or the number that a string reads as; 0 for null, otherwise NaN.
    double toNumber() const;
    /// True for true, for a number other than 0 and for the text "true".
    bool toBool() const;
    QDateTime toDate() const;
    Bytes toBytes() const;

    /// The items of a list, or the member values of an object in the order of its traits.
    const Values &items() const;
    /// The traits of an object; empty for every other kind.
    const std::shared_ptr<const Traits> &traits() const;
    QString className() const;

    /// The item of a list at a position counted from 0.
    const Value &operator[](int position) const;
    /// The member of an object.
    const Value &operator[](QStringView name) const;

    /// Equal content: numbers by value, members in any order.
    friend bool operator==(const Value &left, const Value &right);

private:
    struct List;
    struct Object;

    // In the order of Kind.
    std::variant<std::monostate, bool, int, double, QString, QDateTime, QByteArray, std::shared_ptr<const List>,
                 std::shared_ptr<const Object>>
        m_data;
};

} // namespace zebo::amf
