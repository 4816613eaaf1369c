#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "amf/Packet.h"
#include "record/RpcClassAliasUtil.h"
#include "record/dto/PosCheckOutInfoDto.h"
#include "record/dto/PosMasterDto.h"
#include "record/dto/UserDto.h"
#include "record/dto/VelmarInvoiceInfo.h"
#include "record/entity/PosPccode.h"
#include "record/entity/PosPluAll.h"
#include "record/entity/WeChatPosMaster.h"
#include "record/vo/CodeRow.h"
#include "record/vo/LocalStore.h"
#include "record/vo/ROResult.h"
#include "support/Test.h"

namespace zebo::test {
namespace {

using amf::Value;

class TypedRecords : public testing::Test {
protected:
    TypedRecords() { RpcClassAliasUtil::init(); }

    template <class T>
    static T captured(const QString &name)
    {
        return fromValue<T>(amf::readPacket(dataFile(u"wire/%1.reply.amf"_s.arg(name))).bodies.at(0).value[u"body"]);
    }
};

TEST_F(TypedRecords, TravelUnderTheServersClassNames)
{
    RpcClassAliasUtil::init(); // A second time.
    const std::pair<Ref<Record>, const char *> cases[] = {
        {make<PosMaster>(), "com.morvane.entity.PosMaster"},
        {make<WeChatPosMaster>(), "com.morvane.entity.WeChatPosMaster"},
        {make<UserDto>(), "com.morvane.dto.UserDto"},
        {make<ROResult>(), "com.morvane.util.ROResult"},
        {make<LocalStore>(), "com.morvane.vo.LocalStore"},
        {make<PosPccode>(), ""},
        {make<VelmarInvoiceInfo>(), ""},
    };
    for (const auto &[record, name] : cases)
        EXPECT_EQ(toValue(record).className(), name);
}

TEST_F(TypedRecords, ANewPaymentTellsEmptyFromAbsent)
{
    const Value payment = amf::decode(amf::encode(toValue(make<PosCheckOutInfoDto>())));
    EXPECT_EQ(payment[u"cardNo"], Value(""));
    EXPECT_EQ(payment[u"credit"], Value());
    EXPECT_EQ(payment[u"sign"], Value(QString(20, u'0')));
}

TEST_F(TypedRecords, ReadALogin)
{
    const auto login = captured<Ref<UserDto>>("login");
    ASSERT_TRUE(login && login->user() && login->workStation() && login->hotel() && login->hotelGroup());
    EXPECT_EQ(login->user()->id(), "651");
    EXPECT_EQ(login->user()->code(), "W01");
    EXPECT_EQ(login->user()->name(), "王芳");
    EXPECT_EQ(login->workStation()->id(), "12");
    EXPECT_EQ(login->workStation()->code(), "WS12");
    EXPECT_EQ(login->workStation()->descript(), "");
    EXPECT_EQ(login->hotel()->code(), "H09");
    EXPECT_EQ(login->hotel()->logo().value_or("").size(), 5);
    EXPECT_EQ(login->hotelGroup()->code(), "G02");
    EXPECT_EQ(login->bizDate(), QDateTime(QDate(2021, 3, 6), QTime(16, 0), Qt::UTC));
}

TEST_F(TypedRecords, ReadABill)
{
    const auto bill = captured<Ref<PosMasterDto>>("bill");
    ASSERT_TRUE(bill && bill->posMaster());
    EXPECT_EQ(bill->posMaster()->id(), "3000000001");

    QList<Row> lines;
    for (const auto &line : orEmpty(bill->list1()))
        lines.append({line->id(), line->descript(), line->number(), line->amount()});
    for (const auto &line : orEmpty(bill->list2()))
        lines.append({line->id(), line->descript(), line->number(), line->pcid(), line->flag()});
    EXPECT_EQ(lines, Rows({{"268435455", "茶位费", "4.00", "20.00"},
                           {"268435456", "宫保鸡丁", "2.00", "76.00"},
                           {"77", "𩽾𩾌鱼", "1.50", "12", {}}}));
    EXPECT_TRUE(orEmpty(bill->list3()).isEmpty());
}

TEST_F(TypedRecords, ReadACodeTable)
{
    const QByteArray block = amf::inflate(captured<QByteArray>("code-table"), amf::Framing::Zlib);
    Rows items;
    for (const auto &item : fromValue<List<PosPluAll>>(amf::decode(block)))
        items.append({item->id(), item->listOrder(), item->helpcode().isPresent() ? "helpcode" : "none"});
    EXPECT_EQ(items, Rows({{"500", "9", "helpcode"}, {"501", "10", "helpcode"}, {"502", "11", "none"}}));
}

TEST_F(TypedRecords, ReadAnOutletOfAClassWithoutAlias)
{
    const auto outlets = captured<List<PosPccode>>("unregistered-class");
    ASSERT_EQ(outlets.size(), 1);
    EXPECT_EQ(outlets[0]->code(), "01");
    EXPECT_EQ(captured<List<CodeRow>>("unregistered-class").at(0)->descript(), "中餐厅");
}

} // namespace
} // namespace zebo::test
