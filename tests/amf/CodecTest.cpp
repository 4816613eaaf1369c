#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "amf/Packet.h"
#include "support/Test.h"

namespace zebo::test {

using amf::DecodeError;
using amf::Framing;
using amf::Value;

namespace {

QByteArray hex(const QByteArray &digits)
{
    return QByteArray::fromHex(digits);
}

QByteArray u29(int number)
{
    return amf::encode(number).sliced(1);
}

QByteArray arrayOf(int count)
{
    return hex("09") + u29(count << 1 | 1) + hex("01");
}

QByteArray referenceTo(int index)
{
    return hex("09") + u29(index << 1);
}

QByteArray externalizable(const QString &className)
{
    return hex("0a 07") + amf::encode(className).sliced(1);
}

/// A list of lists, each of which holds the one before it `width` times.
QByteArray chainOfReferences(int length, int width)
{
    QByteArray bytes = arrayOf(length) + arrayOf(0);
    for (int previous = 1; previous < length; ++previous)
        bytes += arrayOf(width) + referenceTo(previous).repeated(width);
    return bytes;
}

auto failsWith(const char *reason)
{
    return testing::ThrowsMessage<DecodeError>(testing::HasSubstr(reason));
}

TEST(Amf3, WritesWhatABrokerReads)
{
    const Value point = Value::object({{u"x"_s, 1}}, u"P"_s);
    const std::pair<Value, QByteArray> cases[]{
        {Value::array({127, 128, 16384, 2097151}), hex("09 09 01  04 7f  04 8100  04 818000  04 ffff7f")},
        {Value::array({2097152, 268435455, -1}), hex("09 07 01  04 80c08000  04 bfffffff  04 ffffffff")},
        {268435456, hex("05 41b0000000000000")},
        {-268435457, hex("05 c1b0000001000000")},
        {"😀", hex("06 09 f09f9880")},
        {Value::array({"", "a", "", "a"}), hex("09 09 01  06 01  06 03 61  06 01  06 00")},
        {Value::array({Value::collection({}), point, point}),
         arrayOf(3) + externalizable(amf::CollectionClass) + hex("09 01 01  0a 13 0350 0378 0401  0a 05 0401")},
        {Value::array({point, Value::object({{u"y"_s, 1}}, u"P"_s)}),
         hex("09 05 01  0a 13 0350 0378 0401  0a 13 00 0379 0401")},
        {Value::object({{u""_s, 1}}), hex("0a 13 01 01 0401")},
    };
    for (const auto &[value, bytes] : cases) {
        EXPECT_EQ(amf::encode(value).toHex(), bytes.toHex());
        EXPECT_EQ(amf::decode(bytes), value);
    }
}

TEST(Amf3, ReadsFormsThatItNeverWrites)
{
    const Value object = Value::object({{u"k"_s, 1}});
    const std::pair<QByteArray, Value> cases[]{
        {hex("00"), {}},
        {hex("06 23 61 eda0bdedb880 ed959c eda0bdedb880 62"), "a😀한😀b"},
        {hex("06 09 efbbbf 61"), u"\uFEFFa"_s},
        {hex("08 01 7ff8000000000000"), {}},
        {hex("09 05 01  0b 09 3c612f3e  0b 02"), Value::array({"<a/>", "<a/>"})},
        {hex("09 03 036b 0401 01 0402"), Value::object({{u"k"_s, 1}, {u"0"_s, 2}})},
        {hex("0a 1b 0350 0378 0401 036b 0402 01"), Value::object({{u"x"_s, 1}, {u"k"_s, 2}}, u"P"_s)},
        {externalizable(amf::ProxyClass) + amf::encode(object), object},
        // The collection and the array inside it each have an entry in the table of references.
        {arrayOf(3) + externalizable(amf::CollectionClass) + arrayOf(0) + referenceTo(1) + referenceTo(2),
         Value::array({Value::collection({}), Value::collection({}), Value::array({})})},
        {hex("0d 05 00 00000007 ffffffff"), Value::array({7, -1})},
        {hex("0e 03 01 ffffffff"), Value::array({4294967295.0})},
        {hex("0f 03 00 3ff8000000000000"), Value::array({1.5})},
        // The name of a vector's class counts among the strings, and the vector among the lists and objects.
        {arrayOf(2) + hex("10 05 00 0350  06 00  01") + hex("10 02"),
         Value::array({Value::array({"P", {}}), Value::array({"P", {}})})},
        {hex("11 05 00  06 036b 0401  0407 0402"), Value::object({{u"k"_s, 1}, {u"7"_s, 2}})},
        // An exception that is its own cause.
        {hex("0a 23 0345 0b6361757365 036d  0a 00  0401"), Value::object({{u"cause"_s, {}}, {u"m"_s, 1}}, u"E"_s)},
    };
    for (const auto &[bytes, value] : cases)
        EXPECT_EQ(amf::decode(bytes), value) << bytes.toHex().toStdString();

    EXPECT_THAT(amf::decode(hex("06 09 61 eda0bd")).toText().orEmpty(), HasText(u"a\uFFFD"_s));
}

TEST(Amf3, RowsShareTraitsOnlyWhileTheirKeysAgree)
{
    const auto row = [](const QString &key, const Value &value) { return Value::object({{key, value}}); };
    const Value rows = Value::array({row(u"a"_s, 1), row(u"a"_s, 2), row(u"b"_s, row(u"a"_s, 3))});
    const Value decoded = amf::decode(amf::encode(rows));
    EXPECT_EQ(decoded, rows);
    EXPECT_EQ(decoded[0].traits(), decoded[1].traits());
}

TEST(Amf3, RefusesBadInput)
{
    const QByteArray longText = amf::encode(QString(1 << 20, u'a'));
    const QByteArray longName = hex("0a 13 01") + longText.sliced(1) + hex("01");
    const std::pair<QByteArray, const char *> cases[]{
        {hex("12"), "marker"},
        {hex("06 8fffffff 61"), "ends too early"},
        {hex("0c 8fffffff 61"), "ends too early"},
        {hex("09 ffffffff 01 01"), "exceeds the data"},
        {hex("0d ffffffff 00 01"), "exceeds the data"},
        {hex("11 ffffffff 00 01"), "exceeds the data"},
        {hex("0a fffffff3 01 01"), "too large"},
        {hex("06 00"), "leads nowhere"},
        {hex("0a 01"), "leads nowhere"},
        {arrayOf(1) + referenceTo(1), "leads nowhere"},
        {externalizable(u"DSK"_s) + hex("01"), "externalizable"},
        {externalizable(amf::CollectionClass) + hex("04 01"), "no array"},
        {arrayOf(1).repeated(amf::MaxDepth) + arrayOf(0), "too deeply"},
        {externalizable(amf::ProxyClass) + hex("0a 01").repeated(100'000), "too deeply"},
        {hex("10 03 00 01").repeated(100'000), "too deeply"},
        {hex("11 03 00").repeated(100'000), "too deeply"},
        // Small on the wire, and deep or huge only for whoever follows the references.
        {chainOfReferences(amf::MaxDepth, 1), "too deeply"},
        {chainOfReferences(12, 10), "too large"},
        {arrayOf(1000) + longText + hex("06 00").repeated(999), "too large"},
        {arrayOf(1000) + longName + hex("0a 01 01").repeated(999), "too large"},
        // Huge only as records with all their fields, and as plain decimal texts.
        {arrayOf(2000) + arrayOf(500) + hex("0a 03 0350") + hex("0a 01").repeated(499) + referenceTo(1).repeated(1999),
         "too large"},
        {arrayOf(2000) + arrayOf(500) + amf::encode(1e308).repeated(500) + referenceTo(1).repeated(1999), "too large"},
        // Every level claims all of the remaining bytes as its items.
        {arrayOf(1 << 20).repeated(20) + QByteArray(1 << 20, 1), "too large"},
    };
    for (const auto &entry : cases) {
        EXPECT_THAT([&] { amf::decode(entry.first); }, failsWith(entry.second))
            << entry.first.left(40).toHex().toStdString();
    }

    EXPECT_NO_THROW(amf::decode(arrayOf(1).repeated(amf::MaxDepth) + hex("01")));
    EXPECT_NO_THROW(amf::decode(chainOfReferences(amf::MaxDepth - 1, 1)));
}

TEST(Packet, EachValueHasItsOwnReferencesButAllShareOneBound)
{
    const auto packetOf = [](const QByteArrayList &values) {
        QByteArray bytes = hex("0003 0000 00") + char(values.size());
        for (const QByteArray &value : values)
            bytes += hex("0000 0000 ffffffff") + value;
        return bytes;
    };
    EXPECT_EQ(amf::readPacket(packetOf({hex("0a 00000004  11 06 03 61  11 06 00  01 01  05")})).bodies.at(0).value,
              Value::array({"a", "a", true, {}}));
    EXPECT_THAT([&] { amf::readPacket(packetOf({hex("11 06 03 61"), hex("11 06 00")})); }, failsWith("leads nowhere"));
    EXPECT_THAT([&] { amf::readPacket(packetOf({hex("0a ffffffff 05")})); }, failsWith("exceeds the data"));
    EXPECT_THAT([&] { amf::readPacket("<html>Please sign in to this Wi-Fi</html>"); }, failsWith("Not an AMF3 packet"));

    const QByteArray large = hex("11") + chainOfReferences(7, 10);
    EXPECT_NO_THROW(amf::readPacket(packetOf({large})));
    EXPECT_THAT([&] { amf::readPacket(packetOf({large, large, large, large})); }, failsWith("too large"));
}

TEST(Compression, InflatesOnlyWholeStreamsOfItsFramingWithinTheBound)
{
    const QByteArray plain = QByteArray("宫保鸡丁").repeated(10'000);
    for (const auto &[first, second] : {std::pair(Framing::Raw, Framing::Zlib), {Framing::Zlib, Framing::Raw}}) {
        const Framing framing = first, other = second;
        const QByteArray packed = amf::deflate(plain, framing);
        EXPECT_TRUE(amf::inflate(packed, framing, plain.size()) == plain);
        EXPECT_EQ(amf::inflate(amf::deflate({}, framing), framing), "");
        EXPECT_THAT([&] { amf::inflate(packed, framing, plain.size() - 1); }, failsWith("too large"));
        EXPECT_THAT([&] { amf::inflate(packed, other); }, failsWith("damaged"));
        for (qsizetype size = 0; size < packed.size(); ++size)
            ASSERT_THAT([&] { amf::inflate(packed.first(size), framing); }, failsWith("ends too early"));
    }
    const QByteArray bomb = amf::deflate(QByteArray(amf::MaxInflatedSize + 1, 0), Framing::Raw);
    EXPECT_THAT([&] { amf::inflate(bomb, Framing::Raw); }, failsWith("too large"));
}

} // namespace

} // namespace zebo::test
