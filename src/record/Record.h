#pragma once

#include "base/EventDispatcher.h"
#include "record/RecordType.h"
#include "record/Wire.h"

namespace zebo {

/// Announces that a field of a record took another value.
struct PropertyChangeEvent {
    static inline const QString PROPERTY_CHANGE = u"propertyChange"_s;

    QString type;
    const Record *source;
    QString property;
    amf::Value oldValue;
    amf::Value newValue;
};

/// The root of everything that travels to the server or lies in a local table.
///
/// A record class names itself and its base, then declares each field once:
///
///     class SysOption : public OperationInfo {
///         RECORD(SysOption, OperationInfo, Index{"index_1", "hotelGroupId,hotelId,catalog,item"})
///         FIELD(Text, catalog)
///         FIELD(Text, isHalt, "F")
///     };
///
/// That yields the storage with its default, `isHalt()`, `set_isHalt()`, and the entry of the `RecordType` that the
/// wire, the JSON form and the database mappers walk. A field has one of the types that `Wire` knows. A class declares
/// at most `detail::MostOwnFields` fields of its own, beside those of its bases; one more does not compile.
class Record {
public:
    virtual ~Record() = default;

    /// The description of the record's own class.
    virtual const RecordType &recordType() const = 0;

    /// Where the setters announce changes. Listeners stay with this record; a copy starts without any.
    EventDispatcher<PropertyChangeEvent> &changes();

protected:
    Record() = default;
    Record(const Record &) {}
    Record &operator=(const Record &) { return *this; } // NOLINT(bugprone-unhandled-self-assignment): copies nothing

    template <class T>
    void assign(T &field, T value, const char *name)
    {
        std::swap(field, value);
        if (m_changes && !(field == value))
            announce(name, toValue(value), toValue(field));
    }

private:
    void announce(const char *name, const amf::Value &oldValue, const amf::Value &newValue) const;

    std::unique_ptr<EventDispatcher<PropertyChangeEvent>> m_changes; // Made for the first listener.
};

/// A new record with its defaults.
template <std::derived_from<Record> T>
Ref<T> make()
{
    return std::make_shared<T>();
}

/// A field-by-field copy; nested records and lists are shared with the original.
template <std::derived_from<Record> T>
Ref<T> copyOf(const Ref<T> &record)
{
    return std::make_shared<T>(*record);
}

namespace detail {

// How FIELD numbers itself: each field adds an overload of `fieldCount` for the next rank, and a call with the highest
// rank picks the nearest overload declared so far. The call cannot see beyond the highest rank, so a field past it
// would not be counted and would go undescribed; FIELD refuses it.
inline constexpr int MostOwnFields = 128;

template <int N>
struct Rank : Rank<N - 1> {
    static constexpr int value = N;
};
template <>
struct Rank<0> {
    static constexpr int value = 0;
};
using TopRank = Rank<MostOwnFields>;

template <int N>
using FieldNumber = std::integral_constant<int, N>;

template <class T>
struct Describe {
    static RecordType type(const char *name, std::initializer_list<annotation::Any> annotations)
    {
        const RecordType *base = nullptr;
        if constexpr (!std::same_as<typename T::Super, Record>)
            base = &T::Super::staticType();
        RecordType type(name, base, annotations, []() -> Ref<Record> { return std::make_shared<T>(); });
        addFields(type, std::make_integer_sequence<int, decltype(T::fieldCount(TopRank()))::value>());
        return type;
    }

    template <int... N>
    static void addFields([[maybe_unused]] RecordType &type, std::integer_sequence<int, N...>)
    {
        (T::describeField(type, FieldNumber<N>()), ...);
    }
};

} // namespace detail

} // namespace zebo

// clang-format off

/// Opens a record class: its name, its base, then any annotations.
#define RECORD(Name, Base, ...)                                                                                        \
public:                                                                                                                \
    static const ::zebo::RecordType &staticType()                                                                      \
    {                                                                                                                  \
        using namespace ::zebo::annotation;                                                                            \
        static const ::zebo::RecordType description = ::zebo::detail::Describe<Name>::type(#Name, {__VA_ARGS__});      \
        return description;                                                                                            \
    }                                                                                                                  \
    const ::zebo::RecordType &recordType() const override { return staticType(); }                                     \
                                                                                                                       \
private:                                                                                                               \
    friend struct ::zebo::detail::Describe<Name>;                                                                      \
    using Self = Name;                                                                                                 \
    using Super = Base;                                                                                                \
    static ::zebo::detail::Rank<0> fieldCount(::zebo::detail::Rank<0>);

/// Declares a field: its type, its wire name, then its default if it has one.
#define FIELD(Type, name, ...)                                                                                         \
public:                                                                                                                \
    const Type &name() const { return m_##name; }                                                                      \
    void set_##name(Type newValue) { assign(m_##name, std::move(newValue), #name); }                                   \
                                                                                                                       \
private:                                                                                                               \
    Type m_##name{__VA_ARGS__};                                                                                        \
    static constexpr int numberOf_##name = decltype(fieldCount(::zebo::detail::TopRank()))::value;                     \
    static_assert(numberOf_##name < ::zebo::detail::MostOwnFields, "a record class declares at most 128 own fields");  \
    static ::zebo::detail::Rank<numberOf_##name + 1> fieldCount(::zebo::detail::Rank<numberOf_##name + 1>);            \
    static void describeField(::zebo::RecordType &description, ::zebo::detail::FieldNumber<numberOf_##name>)           \
    {                                                                                                                  \
        description.addField(#name, static_cast<Type (::zebo::Record::*)>(&Self::m_##name));                           \
    }

// clang-format on
