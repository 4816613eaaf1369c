/*
 * Reads and writes the AMF0 envelope around AMF3 values. readPacket walks the headers and then the
 * bodies with one Reader, whose reference tables are emptied before each value while its size
 * count runs on through the packet. writePacket puts out the same order, and writeValue picks the
 * AMF0 form of each value. The order of the reads is the format itself, so fields that go unused
 * are still read.
 */
#include "amf/Packet.h"

#include "amf/Reader.h"
#include "amf/Writer.h"

namespace zebo::amf {

namespace {

constexpr quint16 Version = 3;

enum Amf0Marker : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Null = 0x05,
    Undefined = 0x06,
    StrictArray = 0x0A,
    LongString = 0x0C,
    SwitchToAmf3 = 0x11,
};

QString readName(ByteReader &in)
{
    return in.text(in.number<quint16>());
}

// Reads a value whose marker is already taken. StrictArray falls to the default and throws, so
// AMF0 arrays cannot lie inside each other.
Value readItem(quint8 marker, ByteReader &in, Reader &reader)
{
    switch (marker) {
    case Number:
        return in.number<double>();
    case Boolean:
        return in.number<quint8>() != 0;
    case String:
        return readName(in);
    case LongString:
        return in.text(in.number<quint32>());
    case Null:
    case Undefined:
        return {};
    case SwitchToAmf3:
        return reader.read();
    default:
        throw DecodeError(u"Unexpected AMF0 marker %1"_s.arg(marker));
    }
}

Value readValue(ByteReader &in, Reader &reader)
{
    reader.forgetReferences();
    const auto marker = in.number<quint8>();
    if (marker != StrictArray)
        return readItem(marker, in, reader);

    const auto count = in.number<quint32>();
    // Each item takes at least its marker byte, so roomFor can refuse a count beyond the bytes
    // left before it reserves anything.
    Values items = reader.roomFor(count);
    while (items.size() < count)
        items.push_back(readItem(in.number<quint8>(), in, reader));
    return Value::array(std::move(items));
}

void writeCount(qsizetype count, ByteWriter &out)
{
    // 65,535 passes; 65,536 would wrap to 0 in the cast below and throws instead.
    if (count > std::numeric_limits<quint16>::max())
        throw Error(u"Too much for an AMF packet"_s);
    out.number<quint16>(quint16(count));
}

void writeName(const QString &name, ByteWriter &out)
{
    // The count is of UTF-8 bytes and not of characters: 班别 counts 6.
    const QByteArray utf8 = name.toUtf8();
    writeCount(utf8.size(), out);
    out.bytes(utf8);
}

void writeValue(const Value &value, ByteWriter &packet)
{
    // The value is written aside because its length goes in front of it. The text "ok" becomes 02
    // 00 02 6F 6B, with a length of 5.
    ByteWriter out;
    Writer writer(out);
    const auto writeItem = [&](const Value &item) {
        out.number<quint8>(SwitchToAmf3);
        writer.write(item);
    };

    if (value.kind() == Value::Kind::String) {
        out.number<quint8>(String);
        writeName(value.toText().orEmpty(), out);
    } else if (value.isList() && !value.isCollection()) {
        // A collection does not come this way, as it goes out as one AMF3 value. Lists among the
        // items are AMF3 too, so this marker is never nested.
        out.number<quint8>(StrictArray);
        out.number<quint32>(quint32(value.items().size()));
        std::ranges::for_each(value.items(), writeItem);
    } else {
        writeItem(value);
    }
    packet.number<quint32>(quint32(out.written().size()));
    packet.bytes(out.written());
}

} // namespace

Packet readPacket(QByteArrayView bytes)
{
    ByteReader in(bytes);
    if (in.number<quint16>() != Version)
        throw DecodeError(u"Not an AMF3 packet"_s);

    Reader reader(in);
    Packet packet;
    for (int count = in.number<quint16>(); count > 0; --count) {
        Packet::Header &header = packet.headers.emplace_back();
        header.name = readName(in);
        in.number<quint8>();  // Must-understand.
        in.number<quint32>(); // The length.
        header.value = readValue(in, reader);
    }
    for (int count = in.number<quint16>(); count > 0; --count) {
        Packet::Body &body = packet.bodies.emplace_back();
        body.target = readName(in);
        body.response = readName(in);
        in.number<quint32>(); // The length.
        const qsizetype before = in.remaining();
        body.value = readValue(in, reader);
        // Counts what was really read, the marker byte included, and not the stated length.
        body.size = before - in.remaining();
    }
    return packet;
}

QByteArray writePacket(const Packet &packet)
{
    ByteWriter out;
    out.number<quint16>(Version);
    writeCount(std::ssize(packet.headers), out);
    for (const Packet::Header &header : packet.headers) {
        writeName(header.name, out);
        out.number<quint8>(0);
        writeValue(header.value, out);
    }
    writeCount(std::ssize(packet.bodies), out);
    for (const Packet::Body &body : packet.bodies) {
        writeName(body.target, out);
        writeName(body.response, out);
        writeValue(body.value, out);
    }
    return out.written();
}

} // namespace zebo::amf
