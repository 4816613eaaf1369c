#include "amf/Writer.h"

namespace zebo::amf {

namespace {

constexpr int U29Limit = 1 << 29;

} // namespace

void Writer::write(const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Null:
        return writeMarker(Marker::Null);
    case Value::Kind::Bool:
        return writeMarker(value.toBool() ? Marker::True : Marker::False);
    case Value::Kind::Integer:
    case Value::Kind::Double:
        return writeNumber(value);
    case Value::Kind::String:
        writeMarker(Marker::String);
        return writeString(value.toText().orEmpty());
    case Value::Kind::Date:
        writeMarker(Marker::Date);
        writeLength(0);
        return m_out.number<double>(double(value.toDate().toMSecsSinceEpoch()));
    case Value::Kind::Bytes: {
        const QByteArray bytes = *value.toBytes();
        writeMarker(Marker::ByteArray);
        writeLength(bytes.size());
        return m_out.bytes(bytes);
    }
    case Value::Kind::List:
        return writeList(value);
    case Value::Kind::Object:
        return writeObject(value);
    }
}

void Writer::writeMarker(Marker marker)
{
    m_out.number<quint8>(quint8(marker));
}

void Writer::writeU29(qsizetype number)
{
    if (number >= U29Limit)
        throw Error(u"A value is too large for AMF3"_s);
    const int lastBits = number < (1 << 21) ? 7 : 8;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (lastBits == 8 || number >> shift != 0)
            m_out.number<quint8>(quint8(number >> shift | 0x80));
    }
    m_out.number<quint8>(quint8(number & ((1 << lastBits) - 1)));
}

void Writer::writeLength(qsizetype length)
{
    writeU29(length << 1 | 1);
}

void Writer::writeNumber(const Value &number)
{
    const double value = number.toNumber();
    if (number.kind() == Value::Kind::Integer && value >= -(U29Limit >> 1) && value < (U29Limit >> 1)) {
        writeMarker(Marker::Integer);
        writeU29(int(value) & (U29Limit - 1));
    } else {
        writeMarker(Marker::Double);
        m_out.number<double>(value);
    }
}

void Writer::writeString(const QString &text)
{
    if (const auto known = m_strings.constFind(text); known != m_strings.cend())
        return writeU29(*known << 1);
    if (!text.isEmpty())
        m_strings.insert(text, m_strings.size());
    const QByteArray utf8 = text.toUtf8();
    writeLength(utf8.size());
    m_out.bytes(utf8);
}

void Writer::writeList(const Value &list)
{
    if (list.isCollection())
        writeClass(CollectionClass, {}, Form::Externalizable);
    writeMarker(Marker::Array);
    writeLength(std::ssize(list.items()));
    writeString({});
    for (const Value &item : list.items())
        write(item);
}

void Writer::writeObject(const Value &object)
{
    const auto &[className, names] = *object.traits();
    // An empty name would end the name-value pairs of a dynamic object.
    const bool isDynamic = className.isEmpty() && !names.contains(QString());
    writeClass(className, isDynamic ? QStringList() : names, isDynamic ? Form::Dynamic : Form::Sealed);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (isDynamic)
            writeString(names[i]);
        write(object.items()[i]);
    }
    if (isDynamic)
        writeString({});
}

void Writer::writeClass(const QString &className, const QStringList &names, Form form)
{
    writeMarker(Marker::Object);
    const auto known = m_classes.constFind(className);
    if (known != m_classes.cend() && known->form == form && known->names == names)
        return writeU29(known->index << 2 | 1);

    m_classes.insert(className, {names, form, m_classCount++});
    writeU29(names.size() << 4 | int(form));
    writeString(className);
    for (const QString &name : names)
        writeString(name);
}

} // namespace zebo::amf
