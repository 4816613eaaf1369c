// Whole HTTP bodies that a real broker accepted or sent.

#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "amf/Packet.h"
#include "support/Test.h"

#include <QDir>

#include <cmath>

namespace zebo::test {

using amf::Value;

namespace {

const QDateTime Day(QDate(2021, 3, 6), QTime(16, 0), Qt::UTC);

amf::Packet capture(const QString &name)
{
    return amf::readPacket(dataFile(u"wire/%1.amf"_s.arg(name)));
}

Value messageOf(const QString &name)
{
    const Value value = capture(name).bodies.at(0).value;
    return value.isList() ? value[0] : value;
}

/// Follows a path such as "body.list1.0.id".
Value at(Value value, const QString &path)
{
    for (const QString &step : path.split(u'.'))
        value = Value(step[0].isDigit() ? value[step.toInt()] : value[step]);
    return value;
}

TEST(Captures, HoldWhatTheBrokerWasGiven)
{
    const Value none = Value::collection({});
    const std::map<QString, std::vector<std::pair<const char *, Value>>> expectations{
        {u"date.request"_s, {{"operation", "setCashier"}, {"body", Value::array({"2"})}, {"headers.DSId", "nil"}}},
        {u"date.reply"_s, {{"body", Day}}},
        {u"open-bill.request"_s, {{"operation", "savePosMaster"}, {"body.0.tableno", "8"}, {"body.0.gsts", "4"}}},
        {u"open-bill.reply"_s, {{"body", "P2103070001,"}}},
        {u"save-lines.request"_s, {{"operation", "saveCachePosOrder"}, {"body.2.1.descript", "𩽾𩾌鱼"}}},
        {u"save-lines.reply"_s, {{"body", {}}, {"correlationId", "2749442C-270C-4B90-9CDF-D0664589739A"}}},
        {u"login.reply"_s,
         {{"body.user.id", 651},
          {"body.user.code", "W01"},
          {"body.user.name", "王芳"},
          {"body.workStation.id", 12},
          {"body.workStation.code", "WS12"},
          {"body.workStation.descript", ""},
          {"body.hotel.code", "H09"},
          {"body.hotel.logo", QByteArray("\x89PNG\0", 5)},
          {"body.hotelGroup.code", "G02"},
          {"body.bizDate", Day}}},
        {u"bill.reply"_s,
         {{"body.posMaster.id", 3000000001.0},
          {"body.list1.0.id", 268435455},
          {"body.list1.0.descript", "茶位费"},
          {"body.list1.0.number", "4.00"},
          {"body.list1.1.id", 268435456},
          {"body.list1.1.descript", "宫保鸡丁"},
          {"body.list1.1.amount", "76.00"},
          {"body.list2.0.id", 77},
          {"body.list2.0.descript", "𩽾𩾌鱼"},
          {"body.list2.0.number", "1.50"},
          {"body.list2.0.pcid", 12},
          {"body.list2.0.flag", {}},
          {"body.list3", none}}},
        {u"table-map.reply"_s, {{"body.0.6", "8"}, {"body.0.8", "2"}, {"body.1.6", "9"}, {"body.1.8", 0}}},
        {u"keyed-rows.reply"_s, {{"body.0.accnt", "P2103070001"}, {"body.1.accnt", "P2103070002"}}},
        {u"unregistered-class.reply"_s,
         {{"body.0",
           Value::object({{u"code"_s, "01"}, {u"descript"_s, "中餐厅"}}, u"com.morvane.entity.PosPccode"_s)}}},
        {u"fault-business.reply"_s,
         {{"faultCode", "1"},
          {"faultString", "账单已结,不能送单"},
          {"extendedData.from", "QX"},
          {"extendedData.bizType", "0"}}},
        {u"fault-session.reply"_s, {{"faultDetail", "SESSION_INVALID"}}},
        {u"fault-duplicate-session.reply"_s, {{"faultCode", "Server.Processing.DuplicateSessionDetected"}}},
        {u"fault-server.reply"_s,
         {{"faultCode", "Server.Processing"}, {"rootCause.message", "cannot run the statement"}}},
    };
    for (const auto &[name, members] : expectations) {
        const Value message = messageOf(name);
        for (const auto &[path, expected] : members)
            EXPECT_EQ(at(message, QString::fromLatin1(path)), expected) << name.toStdString() << ": " << path;
    }
}

TEST(Captures, EveryKindOfValue)
{
    amf::Values values = messageOf(u"values.reply"_s)[u"body"].items();
    EXPECT_TRUE(std::isnan(std::exchange(values.at(13), "NaN").toNumber()));
    const Value object = Value::object({{u"k"_s, "v"}});
    const Value expected =
        Value::array({0,    127,        128,        16383, 16384, 2097151,      2097152, 268435455, 268435456,
                      -1,   -268435456, -268435457, 0.1,   "NaN", true,         false,   {},        "",
                      "中", "中",       "😀",        Day,   Day,   QByteArray(), object,  object,    Value::array({})});
    EXPECT_EQ(Value::array(values), expected);
    EXPECT_EQ(amf::decode(amf::encode(expected)), expected);
}

TEST(Captures, CompressedBlocks)
{
    const QByteArray block = messageOf(u"code-table.reply"_s)[u"body"].toBytes().value();
    const Value dishes = amf::decode(amf::inflate(block, amf::Framing::Zlib));
    ASSERT_EQ(dishes.items().size(), 3U);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dishes[i].traits(), dishes[0].traits());
        EXPECT_EQ(dishes[i][u"id"], 500 + i);
        EXPECT_EQ(dishes[i][u"listOrder"], 9 + i);
        EXPECT_EQ(dishes[i][u"helpcode"].isNull(), i == 2);
    }

    const QByteArray data = at(messageOf(u"compressed-result.reply"_s), u"body.result.data"_s).toBytes().value();
    EXPECT_EQ(amf::decode(amf::inflate(data, amf::Framing::Raw)), QByteArray("%PDF-1.4\n%%EOF\n"));
}

TEST(Captures, RequestsAreWrittenAsTheBrokerAcceptedThem)
{
    for (const QString &name : {u"date"_s, u"open-bill"_s}) {
        const QByteArray bytes = dataFile(u"wire/%1.request.amf"_s.arg(name));
        EXPECT_EQ(amf::writePacket(amf::readPacket(bytes)).toHex(), bytes.toHex());
    }
    // This one holds a date by reference, which is written out in full.
    const amf::Packet lines = capture(u"save-lines.request"_s);
    EXPECT_EQ(amf::readPacket(amf::writePacket(lines)).bodies.at(0).value, lines.bodies.at(0).value);
}

TEST(Captures, CutShortAnywhereIsAnError)
{
    const QStringList names = QDir(dataPath(u"wire"_s)).entryList({u"*.amf"_s});
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        const QByteArray bytes = dataFile(u"wire/"_s + name);
        for (qsizetype size = 0; size < bytes.size(); ++size)
            ASSERT_THROW(amf::readPacket(bytes.first(size)), amf::DecodeError) << name.toStdString() << " at " << size;
    }
}

} // namespace

} // namespace zebo::test
