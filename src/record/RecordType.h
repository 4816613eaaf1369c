#pragma once

#include "record/Wire.h"

#include <QHash>

#include <variant>

namespace zebo {

/// What a record class tells the database mappers. A class inherits its base's annotations.
namespace annotation {

/// The field that is the primary key; with `autoIncrement` the database numbers it.
struct Id {
    const char *field;
    bool autoIncrement = false;
};

/// An index, named after the table and the key, over comma-separated columns.
struct Index {
    const char *key;
    const char *columns;
};

/// The table's name, where it is not the class's.
struct TableName {
    const char *name;
};

/// A column's name, where it is not the field's.
struct ColumnName {
    const char *field;
    const char *name;
};

using Any = std::variant<Id, Index, TableName, ColumnName>;

} // namespace annotation

/// One field of a record class.
class Field {
public:
    virtual ~Field() = default;

    const QString &name() const { return m_name; }

    virtual amf::Value read(const Record &record) const = 0;
    /// Fills the field without announcing it. Throws `WireTypeError` when the value does not fit.
    virtual void write(Record &record, const amf::Value &value) const = 0;

    /// The field's storage when its type is `T`, otherwise none: for walks that are too hot for `read` and `write`.
    template <class T>
    T Record::*member() const;

protected:
    explicit Field(const char *name)
        : m_name(QString::fromLatin1(name))
    {
    }

private:
    QString m_name;
};

/// The description of a record class: its name, its fields and its annotations, inherited ones first.
class RecordType {
public:
    using Factory = Ref<Record> (*)();

    RecordType(const char *name, const RecordType *base, std::initializer_list<annotation::Any> annotations,
               Factory factory);

    const QString &name() const { return m_name; }
    /// Whether this is that class or derives from it.
    bool isA(const RecordType &other) const;
    Ref<Record> create() const { return m_factory(); }

    const std::vector<std::shared_ptr<const Field>> &fields() const { return m_fields; }
    /// The field of that name, or none.
    const Field *field(const QString &name) const { return m_fieldsByName.value(name); }

    template <class Annotation>
    std::vector<Annotation> annotations() const
    {
        std::vector<Annotation> found;
        for (const annotation::Any &any : m_annotations) {
            if (const auto *annotation = std::get_if<Annotation>(&any))
                found.push_back(*annotation);
        }
        return found;
    }

    template <class T>
    void addField(const char *name, T Record::*member);

private:
    void add(const Field *field);

    QString m_name;
    const RecordType *m_base;
    Factory m_factory;
    std::vector<annotation::Any> m_annotations;
    std::vector<std::shared_ptr<const Field>> m_fields;
    QHash<QString, const Field *> m_fieldsByName;
};

namespace detail {

template <class T>
struct TypedField final : Field {
    TypedField(const char *name, T Record::*member)
        : Field(name)
        , storage(member)
    {
    }

    amf::Value read(const Record &record) const override { return toValue(record.*storage); }
    void write(Record &record, const amf::Value &value) const override { record.*storage = fromValue<T>(value); }

    T Record::*storage;
};

} // namespace detail

template <class T>
T Record::*Field::member() const
{
    const auto *typed = dynamic_cast<const detail::TypedField<T> *>(this);
    return typed ? typed->storage : nullptr;
}

template <class T>
void RecordType::addField(const char *name, T Record::*member)
{
    add(new detail::TypedField<T>(name, member));
}

} // namespace zebo
