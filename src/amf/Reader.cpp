/*
 * Decodes AMF3 recursively: read takes a marker and returns simple values itself, while kinds that
 * can be referred to go through readReferable, which numbers them and gets their content from
 * readContent. The tables of strings, referents and classes must fill in stream order, since
 * references are bare indexes into them. Alongside, spend adds up the size with each reference
 * counted as a copy, and reach tracks nesting; both throw beyond their bounds. forgetReferences
 * empties the tables but keeps the size count, so one Reader bounds the sum of several values.
 */
#include "amf/Reader.h"

#include <cmath>

namespace zebo::amf {

namespace {

// What a string or a referent takes beside its content: its block on the heap and its entry in the table.
constexpr qint64 StringOverhead = 48;
constexpr qint64 ReferentOverhead = 128;
// A typed object becomes a record with all the fields of its class, however few members it came with.
constexpr qint64 MinTypedObjectSize = 1024;

constexpr double MaxDateMilliseconds = 8.64e15;

/// The lowest bit of a header tells something new from a reference.
bool isReference(quint32 header)
{
    return (header & 1) == 0;
}

// Relies on the order of Marker, where the vectors and the dictionary come last. A vector of
// numbers counts as a level too.
bool holdsValues(Marker marker)
{
    return marker == Marker::Array || marker == Marker::Object || marker >= Marker::IntVector;
}

template <class Table>
auto &entryOf(Table &table, quint32 index)
{
    if (index >= table.size())
        throw DecodeError(u"A reference leads nowhere"_s);
    return table[index];
}

qint64 textSize(qsizetype length)
{
    return length * qint64(sizeof(QChar));
}

} // namespace

Value Reader::read()
{
    const auto marker = Marker(m_in.number<quint8>());
    switch (marker) {
    case Marker::Undefined:
    case Marker::Null:
        return {};
    case Marker::False:
        return false;
    case Marker::True:
        return true;
    case Marker::Integer:
        // Moves the sign from bit 28 up to bit 31 and back down: 0x1FFFFFFF becomes -8 and then
        // -1.
        return int(readU29() << 3) >> 3;
    case Marker::Double:
        return readDouble();
    case Marker::String:
        return readString();
    case Marker::XmlDocument:
    case Marker::Date:
    case Marker::Array:
    case Marker::Object:
    case Marker::Xml:
    case Marker::ByteArray:
    case Marker::IntVector:
    case Marker::UintVector:
    case Marker::DoubleVector:
    case Marker::ObjectVector:
    case Marker::Dictionary:
        return readReferable(marker);
    }
    throw DecodeError(u"Unknown AMF3 marker %1"_s.arg(int(marker)));
}

void Reader::forgetReferences()
{
    m_strings.clear();
    m_referents.clear();
    m_classes.clear();
}

Values Reader::roomFor(qsizetype count)
{
    // Each value takes at least one byte, so a larger count cannot be true. The test and the
    // charge come before reserve, so a false count allocates nothing.
    if (count > m_in.remaining())
        throw DecodeError(u"A count exceeds the data"_s);
    spend(count * qint64(sizeof(Value)));
    Values values;
    values.reserve(count);
    return values;
}

quint32 Reader::readU29()
{
    quint32 number = 0;
    for (int i = 0; i < 3; ++i) {
        const auto byte = m_in.number<quint8>();
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return number;
    }
    // The fourth byte gives all eight bits, which makes 29. Shorter numbers return from the loop:
    // 81 00 gives 1 << 7 | 0 = 128.
    return number << 8 | m_in.number<quint8>();
}

QString Reader::readString()
{
    const quint32 header = readU29();
    if (isReference(header)) {
        const QString &text = entryOf(m_strings, header >> 1);
        spend(textSize(text.size()));
        return text;
    }
    const qsizetype length = header >> 1;
    // An empty string takes no place in the table; adding one would shift the indexes of all later
    // strings.
    if (length == 0)
        return u""_s; // Not the null string, which SQL drivers take for NULL.
    spend(StringOverhead + textSize(length));
    return m_strings.emplace_back(m_in.text(length));
}

Value Reader::readReferable(Marker marker)
{
    const quint32 header = readU29();
    if (isReference(header)) {
        const Referent &referent = entryOf(m_referents, header >> 1);
        // The stored size and height save walking the value again. Ten references to a list of 1
        // MB cost 10 MB, and a list of height 2 met at depth 63 would reach 65 and throws.
        spend(referent.size);
        reach(m_depth + referent.height);
        return referent.value;
    }

    // The entry stays null until the value is complete, which is what cuts a cycle.
    const size_t index = m_referents.size();
    const qint64 sizeBefore = m_size;
    // m_deepest starts afresh from this depth to measure this value alone; the outer maximum is
    // kept aside and merged back at the end.
    const int deepestOutside = std::exchange(m_deepest, m_depth);
    spend(ReferentOverhead);
    m_referents.emplace_back();

    const int depth = m_depth;
    if (holdsValues(marker))
        reach(++m_depth);
    Value value = readContent(marker, header >> 1);
    m_depth = depth;
    if (marker == Marker::Object && !value.className().isEmpty())
        spend(std::max<qint64>(MinTypedObjectSize - (m_size - sizeBefore), 0));

    // The size includes the top-up for typed objects, so references pay it too: an object that
    // took 300 was charged 724 more. An empty array has height 1, a date 0.
    m_referents[index] = {value, m_size - sizeBefore, m_deepest - depth};
    m_deepest = std::max(m_deepest, deepestOutside);
    return value;
}

Value Reader::readContent(Marker marker, quint32 header)
{
    switch (marker) {
    case Marker::Date:
        return readDate();
    case Marker::Array:
        return readArray(header);
    case Marker::Object:
        return readObject(header);
    case Marker::IntVector:
    case Marker::UintVector:
    case Marker::DoubleVector:
    case Marker::ObjectVector:
        return readVector(marker, header);
    case Marker::Dictionary:
        return readDictionary(header);
    case Marker::ByteArray:
        spend(header);
        return m_in.bytes(header).toByteArray();
    default:
        spend(textSize(header));
        return m_in.text(header);
    }
}

// ilogb gives extreme results for zero, infinities and NaN, so these are not charged. 1.0 costs
// nothing and 1e308 costs 1023.
double Reader::readDouble()
{
    const auto number = m_in.number<double>();
    // A text field takes a number without an exponent, which may run to hundreds of digits: under a byte for each bit.
    if (std::isfinite(number) && number != 0)
        spend(std::abs(std::ilogb(number)));
    return number;
}

Value Reader::readDate()
{
    const auto time = m_in.number<double>();
    // The range test also fails for NaN, and it comes before the cast, which is undefined for a
    // double beyond qint64. The bound is 100,000,000 days either way from 1970.
    return std::abs(time) <= MaxDateMilliseconds ? QDateTime::fromMSecsSinceEpoch(qint64(time)) : Value();
}

Value Reader::readArray(qsizetype count)
{
    Values items = roomFor(count);
    QStringList names = readPairs(items);
    for (qsizetype i = 0; i < count; ++i)
        items.push_back(read());
    if (names.isEmpty())
        return Value::array(std::move(items));

    spend(count * (StringOverhead + qint64(sizeof(QString))));
    // readPairs has put its values in front, so its names come first too: a pair named a and two
    // items give the names a, 0, 1.
    for (qsizetype i = 0; i < count; ++i)
        names.append(QString::number(i));
    return Value::object(std::make_shared<const Traits>(Traits{{}, names}), std::move(items));
}

Value Reader::readVector(Marker marker, qsizetype count)
{
    m_in.number<quint8>(); // Whether its length is fixed.
    // Read although the name goes unused: it moves the stream on and may add to m_strings, on
    // whose indexes later references depend.
    if (marker == Marker::ObjectVector)
        readString(); // The class of the items, which each of them names again.
    Values items = roomFor(count);
    for (qsizetype i = 0; i < count; ++i)
        items.push_back(readVectorItem(marker));
    return Value::array(std::move(items));
}

Value Reader::readVectorItem(Marker marker)
{
    switch (marker) {
    case Marker::IntVector:
        return m_in.number<qint32>();
    case Marker::UintVector:
        return double(m_in.number<quint32>());
    case Marker::DoubleVector:
        return readDouble();
    default:
        return read();
    }
}

Value Reader::readDictionary(qsizetype count)
{
    m_in.number<quint8>(); // Whether its keys are weak.
    Values values = roomFor(count);
    spend(count * (StringOverhead + qint64(sizeof(QString))));
    QStringList names;
    // Key and value alternate in the stream, so the two reads must keep this order.
    for (qsizetype i = 0; i < count; ++i) {
        names.append(read().toText().orEmpty());
        values.push_back(read());
    }
    return Value::object(std::make_shared<const Traits>(Traits{{}, names}), std::move(values));
}

Value Reader::readObject(quint32 header)
{
    // This reference is held while nested objects add to m_classes, so that table must not move
    // its entries as it grows.
    Class &type = readClass(header);
    if (type.isExternalizable)
        return readExternalizable(type.traits->className);

    const QStringList &sealedNames = type.traits->names;
    Values values = roomFor(sealedNames.size());
    for (qsizetype i = 0; i < sealedNames.size(); ++i)
        values.push_back(read());

    const QStringList dynamicNames = type.isDynamic ? readPairs(values) : QStringList();
    if (dynamicNames.isEmpty())
        return Value::object(type.traits, std::move(values));

    // The rows of a list mostly have the same keys, and can then share their traits like the objects of a class.
    const QStringList names = sealedNames + dynamicNames;
    // New traits are built and charged only when the names differ from those last extended for
    // this class. Rows with the same keys in the same order share one set.
    if (!type.extended || type.extended->names != names) {
        spend(ReferentOverhead + names.size() * qint64(sizeof(QString)));
        type.extended = std::make_shared<const Traits>(Traits{type.traits->className, names});
    }
    return Value::object(type.extended, std::move(values));
}

Reader::Class &Reader::readClass(quint32 header)
{
    if (isReference(header)) {
        Class &type = entryOf(m_classes, header >> 1);
        spend(type.namesSize);
        return type;
    }

    // readReferable has already shifted out the lowest bit. A U29 of 0x2B arrives as 0x15: a new
    // class, dynamic, not externalizable, with 0x15 >> 3 = 2 members.
    Class type{.isDynamic = (header & 4) != 0, .isExternalizable = (header & 2) != 0};
    Traits traits{readString(), {}};
    // readString has charged the names once; namesSize is what each later reference to the class
    // pays.
    type.namesSize = textSize(traits.className.size());
    const qsizetype count = type.isExternalizable ? 0 : header >> 3;
    spend(ReferentOverhead + count * qint64(sizeof(QString)));
    for (qsizetype i = 0; i < count; ++i)
        type.namesSize += textSize(traits.names.emplace_back(readString()).size());
    type.traits = std::make_shared<const Traits>(std::move(traits));
    return m_classes.emplace_back(std::move(type));
}

Value Reader::readExternalizable(const QString &className)
{
    if (className == ProxyClass)
        return read();
    if (className != CollectionClass)
        throw DecodeError(u"Unknown externalizable class "_s + className.left(100));

    const Value source = read();
    if (!source.isList() && !source.isNull())
        throw DecodeError(u"A collection holds no array"_s);
    spend(std::ssize(source.items()) * qint64(sizeof(Value)));
    return Value::collection(source.items());
}

/// Appends the values of name-value pairs and answers their names.
QStringList Reader::readPairs(Values &values)
{
    QStringList names;
    // The empty name ends the pairs, so a list without any spends a single byte on them, 01.
    for (QString name = readString(); !name.isEmpty(); name = readString()) {
        spend(sizeof(QString) + sizeof(Value));
        names.append(name);
        values.push_back(read());
    }
    return names;
}

void Reader::spend(qint64 size)
{
    m_size += size;
    if (m_size > MaxDecodedSize)
        throw DecodeError(u"The value is too large"_s);
}

// Takes the depth as an argument because readReferable also asks how far down a referenced value
// would go from here. Depth 64 passes, 65 throws.
void Reader::reach(int depth)
{
    if (depth > MaxDepth)
        throw DecodeError(u"The value is nested too deeply"_s);
    m_deepest = std::max(m_deepest, depth);
}

} // namespace zebo::amf
