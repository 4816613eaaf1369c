#include "amf/Value.h"

#include "base/Decimal.h"

#include <cmath>

namespace zebo::amf {

struct Value::List {
    Values items;
    bool isCollection;
};

struct Value::Object {
    std::shared_ptr<const Traits> traits;
    Values values;
};

namespace {

const Value &null()
{
    static const Value value;
    return value;
}

} // namespace

Value::Value(bool value)
    : m_data(value)
{
}

Value::Value(int value)
    : m_data(value)
{
}

Value::Value(double value)
    : m_data(value)
{
}

Value::Value(QString value)
    : m_data(std::move(value))
{
}

Value::Value(const char *utf8)
    : m_data(QString::fromUtf8(utf8))
{
}

Value::Value(const Text &value)
{
    if (value.isPresent())
        m_data = value.orEmpty();
}

Value::Value(const QDateTime &value)
{
    if (value.isValid())
        m_data = value;
}

Value::Value(QByteArray value)
    : m_data(std::move(value))
{
}

Value Value::array(Values items)
{
    Value value;
    value.m_data = std::make_shared<const List>(List{std::move(items), false});
    return value;
}

Value Value::collection(Values items)
{
    Value value;
    value.m_data = std::make_shared<const List>(List{std::move(items), true});
    return value;
}

Value Value::object(const Members &members, const QString &className)
{
    Traits traits{className, {}};
    Values values;
    for (const auto &[name, value] : members) {
        traits.names.append(name);
        values.push_back(value);
    }
    return object(std::make_shared<const Traits>(std::move(traits)), std::move(values));
}

Value Value::object(std::shared_ptr<const Traits> traits, Values values)
{
    Q_ASSERT(traits && traits->names.size() == qsizetype(values.size()));
    Value value;
    value.m_data = std::make_shared<const Object>(Object{std::move(traits), std::move(values)});
    return value;
}

bool Value::isCollection() const
{
    return isList() && std::get<std::shared_ptr<const List>>(m_data)->isCollection;
}

Text Value::toText() const
{
    switch (kind()) {
    case Kind::String:
        return std::get<QString>(m_data);
    case Kind::Integer:
        return QString::number(std::get<int>(m_data));
    case Kind::Double:
        return numberText(std::get<double>(m_data));
    case Kind::Bool:
        return std::get<bool>(m_data) ? u"true"_s : u"false"_s;
    default:
        return {};
    }
}

double Value::toNumber() const
{
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return std::get<int>(m_data);
    case Kind::Double:
        return std::get<double>(m_data);
    case Kind::String:
        return Decimal::fromText(toText()).toDouble();
    default:
        return std::nan("");
    }
}

bool Value::toBool() const
{
    return isNumber() ? std::islessgreater(toNumber(), 0.0) : toText().orEmpty() == u"true";
}

QDateTime Value::toDate() const
{
    return kind() == Kind::Date ? std::get<QDateTime>(m_data) : QDateTime();
}

Bytes Value::toBytes() const
{
    return kind() == Kind::Bytes ? Bytes(std::get<QByteArray>(m_data)) : std::nullopt;
}

const Values &Value::items() const
{
    static const Values none;
    if (isList())
        return std::get<std::shared_ptr<const List>>(m_data)->items;
    return isObject() ? std::get<std::shared_ptr<const Object>>(m_data)->values : none;
}

const std::shared_ptr<const Traits> &Value::traits() const
{
    static const std::shared_ptr<const Traits> none;
    return isObject() ? std::get<std::shared_ptr<const Object>>(m_data)->traits : none;
}

QString Value::className() const
{
    return isObject() ? traits()->className : QString();
}

const Value &Value::operator[](int position) const
{
    return isList() && position >= 0 && position < std::ssize(items()) ? items()[position] : null();
}

const Value &Value::operator[](QStringView name) const
{
    const qsizetype position = isObject() ? traits()->names.indexOf(name) : -1;
    return position >= 0 ? items()[position] : null();
}

bool operator==(const Value &left, const Value &right)
{
    if (left.isNumber() && right.isNumber())
        return left.toNumber() == right.toNumber();
    if (left.isList() && right.isList())
        return left.isCollection() == right.isCollection() && left.items() == right.items();
    if (left.isObject() && right.isObject()) {
        const QStringList &names = left.traits()->names;
        return left.className() == right.className() && names.size() == right.traits()->names.size()
               && std::all_of(names.begin(), names.end(), [&](const QString &name) {
                      return right.traits()->names.contains(name) && left[name] == right[name];
                  });
    }
    return left.m_data == right.m_data;
}

} // namespace zebo::amf
