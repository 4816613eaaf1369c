#include "record/Wire.h"

#include "record/Record.h"

#include <QHash>

#include <cmath>

namespace zebo {

using amf::Value;
using Kind = Value::Kind;

namespace {

struct Registry {
    QHash<QString, const RecordType *> classes;
    QHash<const RecordType *, QString> aliases;
    QHash<const RecordType *, std::shared_ptr<const amf::Traits>> traits;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

QString kindName(const Value &value)
{
    static const QStringList names{u"null"_s, u"boolean"_s, u"number"_s, u"number"_s, u"text"_s,
                                   u"date"_s, u"bytes"_s,   u"list"_s,   u"object"_s};
    return value.className().isEmpty() ? names[int(value.kind())] : value.className();
}

void expect(bool fits, const char *expected, const Value &value)
{
    if (!fits && !value.isNull())
        throw WireTypeError(QString::fromLatin1(expected), value);
}

bool isPrimitive(const Value &value)
{
    return value.kind() == Kind::String || value.isNumber() || value.kind() == Kind::Bool;
}

std::shared_ptr<const amf::Traits> traitsOf(const RecordType &type)
{
    auto &traits = registry().traits[&type];
    if (!traits) {
        amf::Traits made{aliasOfClass(type), {}};
        for (const auto &field : type.fields())
            made.names.append(field->name());
        traits = std::make_shared<const amf::Traits>(std::move(made));
    }
    return traits;
}

/// Which class the objects of some traits become, and which field takes each of their members.
struct ReadPlan {
    std::shared_ptr<const amf::Traits> traits;
    const RecordType *expected;
    const RecordType *type;
    std::vector<const Field *> fields;
};

std::shared_ptr<const ReadPlan> planFor(const Value &object, const RecordType *expected)
{
    // A list of ten thousand dishes shares one traits, so remembering the last plan spares all but one lookup.
    static std::shared_ptr<const ReadPlan> last;
    if (last && last->traits == object.traits() && last->expected == expected)
        return last;

    const RecordType *type = classOfAlias(object.className());
    if (expected && aliasOfClass(*expected).isEmpty() && !(type && type->isA(*expected)))
        type = expected;
    if (!type || (expected && !type->isA(*expected)))
        throw WireTypeError(expected ? expected->name() : u"record"_s, object);

    ReadPlan plan{object.traits(), expected, type, {}};
    for (const QString &name : object.traits()->names)
        plan.fields.push_back(type->field(name));
    return last = std::make_shared<const ReadPlan>(std::move(plan));
}

} // namespace

WireTypeError::WireTypeError(const QString &expected, const Value &found)
    : Error(u"数据类型不符: 应为 %1, 实为 %2"_s.arg(expected, kindName(found)))
{
}

void registerClassAlias(const QString &wireName, const RecordType &type)
{
    registry().classes.insert(wireName, &type);
    registry().aliases.insert(&type, wireName);
    registry().traits.remove(&type);
}

const RecordType *classOfAlias(const QString &wireName)
{
    return registry().classes.value(wireName);
}

QString aliasOfClass(const RecordType &type)
{
    return registry().aliases.value(&type);
}

template <>
Text Wire<Text>::read(const Value &value)
{
    expect(isPrimitive(value), "text", value);
    return value.toText();
}

template <>
QDateTime Wire<QDateTime>::read(const Value &value)
{
    expect(value.kind() == Kind::Date, "date", value);
    return value.toDate();
}

template <>
bool Wire<bool>::read(const Value &value)
{
    expect(isPrimitive(value), "boolean", value);
    return value.toBool();
}

template <>
int Wire<int>::read(const Value &value)
{
    const double number = value.toNumber();
    expect(std::abs(number) <= std::numeric_limits<int>::max(), "whole number", value);
    return int(number);
}

template <>
double Wire<double>::read(const Value &value)
{
    expect(isPrimitive(value), "number", value);
    return value.toNumber();
}

template <>
Value Wire<Value>::read(const Value &value)
{
    return value;
}

QByteArray Wire<QByteArray>::read(const Value &value)
{
    expect(value.kind() == Kind::Bytes, "bytes", value);
    return value.toBytes().value_or(QByteArray());
}

const amf::Values &Wire<amf::Values>::read(const Value &value)
{
    expect(value.isList(), "list", value);
    return value.items();
}

Value detail::writeRecord(const Record *record)
{
    if (!record)
        return {};
    const RecordType &type = record->recordType();
    amf::Values values;
    values.reserve(type.fields().size());
    for (const auto &field : type.fields())
        values.push_back(field->read(*record));
    return Value::object(traitsOf(type), std::move(values));
}

Ref<Record> detail::readRecord(const Value &value, const RecordType *expected)
{
    expect(value.isObject(), "record", value);
    if (value.isNull())
        return {};
    const auto plan = planFor(value, expected);
    Ref<Record> record = plan->type->create();
    const amf::Values &members = value.items();
    for (size_t i = 0; i < members.size(); ++i) {
        if (plan->fields[i])
            plan->fields[i]->write(*record, members[i]);
    }
    return record;
}

} // namespace zebo
