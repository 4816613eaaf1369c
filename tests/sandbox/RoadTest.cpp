/*
 * Walks through a waiter's work against the sandbox hotel: download the menu, open a table, order,
 * send, change, settle, refund and report. Steps go through the facades as the handheld makes
 * them, and results are compared with both the facade's answers and the hotel's own books. Within
 * a test the steps build on each other, since ids, bill numbers and sums come from the steps
 * before. The sums are worked out from the menu prices, so a change to the sandbox's data shows up
 * here.
 */
#include "AtTheHotel.h"
#include "platform/HttpClient.h"
#include "record/dto/PosCheckOutInfoDto.h"
#include "record/entity/PosAccount.h"
#include "record/entity/PosDetail.h"
#include "record/entity/PosOrder.h"
#include "record/entity/PosPluAll.h"
#include "record/entity/PosRes.h"
#include "record/entity/PosSortAll.h"
#include "remote/facade/PosCodeFacade.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosPluFacade.h"
#include "remote/facade/PosResFacade.h"
#include "remote/facade/PosSystemFacade.h"
#include "remote/facade/WorkStationStatusFacadeService.h"
#include "session/UserManager.h"
#include "store/PosIpUtil.h"
#include "store/SettingsLookup.h"
#include "store/UserPosAuthUtil.h"
#include "workflow/ordering/BillHead.h"
#include "workflow/ordering/ServerStatements.h"
#include "workflow/sync/SyncDBUtil.h"

namespace zebo::test {
namespace {

using sandbox::summary;
using testing::ElementsAre;
using testing::IsEmpty;

class Road : public AtTheHotel {
protected:
    /// Answers how many tables were downloaded.
    qsizetype synchronise()
    {
        // Forgets earlier calls, so that the count at the end covers this run alone.
        hotel.clearCalls();
        SyncDBUtil sync;
        bool done = false;
        // Connected before run(), so that the signal cannot be missed.
        listen(&sync, &SyncDBUtil::syncSuccess, &sync, [&] { done = true; });
        sync.run();
        // The manual clock moves on only while no request is under way. Pauses between downloads
        // therefore pass, but no time runs against a request that is still waiting for its answer.
        EXPECT_TRUE(waitUntil([&] {
            if (HttpClient::requestsInFlight() == 0)
                clock.advance(200ms);
            return done;
        }));
        return hotel.calls(u"findCompressedCache"_s).size();
    }
};

TEST_F(Road, LeadsFromTheLoginToASettledBill)
{
    beginShift();
    EXPECT_EQ(UserManager::bizDate(), QDateTime(QDate(2021, 3, 7), QTime(0, 0)));

    // The first run fetches every table that the handheld keeps. After the publishing of PosPluAll
    // below, a second run fetches that one alone.
    EXPECT_EQ(synchronise(), 12);
    QStringList categories;
    for (const Ref<PosSortAll> &category : orEmpty(PosIpUtil::getPosSortAllByPccode("01")))
        categories.append(category->descript().orEmpty());
    EXPECT_EQ(categories.join(u' '), "凉菜 热菜 海鲜 汤羹 主食 酒水 饮料 其他");
    EXPECT_EQ(orEmpty(PosIpUtil::getPosPluAllByCode("50")).at(3)->price(), "22.50");
    EXPECT_EQ(UserPosAuthUtil::checkUserPosAuthByCode("pos!posOrder!create"), "1");
    EXPECT_EQ(SettingsLookup::getUrlFromLocalDB(u"fserver_print"_s), hotel.printAddress());
    hotel.publish(u"PosPluAll"_s);
    EXPECT_EQ(synchronise(), 1);

    // Column 8 is the state of the table: 0 when free, 2 while a bill is open, and 0 again once it
    // is settled. A reserved table shows 1.
    EXPECT_EQ(tableRow(u"203"_s).value(8), "0");
    const Text accnt = billNumberOf(ask(PosMasterFacade::savePosMaster, newBillHead("02", "203"), "12"));
    EXPECT_EQ(accnt, "P2103070010");
    // Lines saved here only wait on the bill; updateOrderToDetail below moves them to the sent
    // ones.
    ask(PosPluFacade::saveCachePosOrder, accnt, "203",
        {pick(u"6003"_s, u"2"_s), pick(u"5004"_s, u"0.55"_s), pick(u"9003"_s, u"1"_s)});
    const Row used = tableRow(u"203"_s);
    EXPECT_THAT((Row{used[3], used[8], used[10], used[14]}), ElementsAre("西餐厅", "2", accnt, "1"));

    ask(PosPluFacade::updateOrderToDetail, billAt(u"203"_s)->posMaster(), "203", "加快,");
    const Ref<PosMasterDto> bill = billAt(u"203"_s);
    // Amounts are rounded to cents line by line: 0.55 of 22.50 is 12.375 and becomes 12.38.
    EXPECT_THAT(summary(hotel.billAt(u"203"_s).sent),
                ElementsAre("烟熏三文鱼 2 156.00", "小笼包 0.55 12.38", "水果拼盘 1 38.00"));
    EXPECT_EQ(hotel.billAt(u"203"_s).sent[0].orderRemark, "加快,");
    EXPECT_THAT(orEmpty(bill->list2()), IsEmpty());
    // The lines add up to 206.38. The discount of 38.00 equals the fruit platter, and the service
    // charge is a tenth of the other 168.38, rounded to 16.84. What is due is 206.38 + 16.84 -
    // 38.00 = 185.22, the sum paid next.
    EXPECT_THAT((Row{bill->amount(), bill->srvamount(), bill->dscamount(), bill->credit()}),
                ElementsAre("206.38", "16.84", "38.00", "0.00"));

    ask(PosMasterFacade::SimphonyupdateCheckOut, bill->posMaster(),
        payment("PUN_ALIPAY", "185.22", sandbox::AlipayCode));
    const sandbox::Bill settled = hotel.bill(accnt.orEmpty());
    EXPECT_THAT((QStringList{settled.state, settled.paid, settled.due}), ElementsAre("O", "185.22", "0.00"));
    EXPECT_EQ(tableRow(u"203"_s).value(8), "0");

    const List<PosMasterDto> paid = ask(PosMasterFacade::getSimphonyMasterPayInfo, "203");
    // Leaves 180.00 of the payment. The report shows payments after refunds but bills by their
    // lines: 436.88 less 206.38 for this bill is 230.50, and with the 180.00 that makes 410.50,
    // the sum of its two payment rows.
    ask(PosMasterFacade::updateSimphonyCancelPayAccount, "5.22", orEmpty(paid.at(0)->list3()).at(0));
    EXPECT_EQ(ask(PosResFacade::getShiftCloseList, "2", "9", "all", "W01", "2", "2021-03-07", "U"),
              (Rows{{"A1", "开单", "3", "436.88"},
                    {"A2", "已结", "3", "436.88"},
                    {"A3", "未结", "0", "0.00"},
                    {"PUN_ALIPAY", "支付宝", "2", "330.50"},
                    {"PUN_WEIXIN", "微信支付", "1", "80.00"}}));
}

// Table 5 starts with a pending line of another work station. Sending is refused while this
// station has nothing of its own there, and later takes the rice but leaves the bean curd pending.
TEST_F(Road, SendsOnlyTheLinesOfItsWorkStation)
{
    beginShift();
    const Ref<PosMaster> head = billAt(u"5"_s)->posMaster();
    EXPECT_EQ(refusal(PosPluFacade::updateOrderToDetail, head, "5", ""), "本站点没有未送单的菜项");

    ask(PosPluFacade::saveCachePosOrder, head->accnt(), "5", {pick(u"5001"_s, u"2"_s)});
    ask(PosPluFacade::updateOrderToDetail, head, "5", "");
    EXPECT_THAT(summary(hotel.billAt(u"5"_s).sent), ElementsAre("东坡肉 1 68.00", "米饭 2 6.00"));
    EXPECT_THAT(summary(hotel.billAt(u"5"_s).pending), ElementsAre("麻婆豆腐 1 26.00"));
}

TEST_F(Road, ChangesDeletesAndReturnsLines)
{
    beginShift();
    ask(PosPluFacade::saveCachePosOrder, hotel.billAt(u"3"_s).accnt, "3",
        {pick(u"2014"_s, u"1"_s), pick(u"9002"_s, u"1"_s), pick(u"5001"_s, u"1"_s)});
    // The lines are read once and addressed by id from here on, so the changes below cannot shift
    // which line is meant.
    const Ref<PosMasterDto> bill = billAt(u"3"_s);
    const Ref<PosMaster> head = bill->posMaster();
    const List<PosDetail> sent = orEmpty(bill->list1());
    const List<PosOrder> pending = orEmpty(bill->list2());

    ask(PosPluFacade::updateCahngePrice, head, "3", "1", pending[0]->id(), "45");
    // The quantity is rounded to 0.33 before it is multiplied: 0.33 × 45 = 14.85, where a full
    // third would give 15.00.
    ask(PosPluFacade::updateCahngeNum, head, "3", "1", pending[0]->id(), "", "0.3333333333333333");
    ask(PosPluFacade::updatePluCook, head, "3", "1", pending[0]->id(), "101", "微辣,快", "快");
    ask(PosPluFacade::updateCahngeDescriptOr, head, "3", "1", pending[1]->id(), "长寿面", "2", "15.5", "");
    // The "1" after the table marks a pending line, "0" a sent one. Quantity 0 removes the whole
    // pending line, whereas a sent line refuses it.
    ask(PosPluFacade::updateCanclePlu, head, "3", "1", pending[2]->id(), "", "0");
    EXPECT_THAT(summary(hotel.billAt(u"3"_s).pending), ElementsAre("厨师推荐 0.33 14.85", "长寿面 2 31.00"));
    EXPECT_EQ(hotel.billAt(u"3"_s).pending[0].cook, "微辣,快");

    // Returns one of two portions: the sent line itself goes down to 1, and the reason is the code
    // 02.
    ask(PosPluFacade::updateCanclePlu, head, "3", "0", sent[1]->id(), "02", "1");
    // A copy takes the negative quantity, so the line as it was read stays unchanged. The text in
    // its cook field ends up as the reason of the return.
    const Ref<PosDetail> returned = copyOf(sent[2]);
    returned->set_number("-2.00");
    returned->set_cook("客人点错");
    ask(PosPluFacade::updateCanclePluSimphony, ask(PosMasterFacade::listPosMaster, head).at(0), "3", returned);
    // The varnel return is posted beside the line, below zero.
    EXPECT_THAT(summary(hotel.billAt(u"3"_s).sent),
                ElementsAre("茶位费 4 16.00", "宫保鸡丁 1 38.00", "生啤 2 30.00", "生啤 -2 -30.00"));
    // Only sent lines count: 16.00 + 38.00 + 30.00 - 30.00 = 54.00. The pending 45.85 is left out.
    EXPECT_EQ(hotel.billAt(u"3"_s).due, "54.00");
    EXPECT_EQ(hotel.query(u"SELECT reason FROM pos_return"_s), (QList<QStringList>{{u"02"_s}, {u"客人点错"_s}}));
}

TEST_F(Road, CorrectsPerGuestLinesWithTheNewQuantity)
{
    beginShift();
    const Ref<PosMaster> head = ask(PosMasterFacade::getPosMaterByAccnt, hotel.billAt(u"3"_s).accnt);
    // The new guest count reaches the head through updateCode; the quantities of the lines follow
    // only with the two statements further down.
    head->set_gsts("5");
    head->set_type3("T3");
    ask(PosCodeFacade::updateCode, head);
    EXPECT_EQ(hotel.billAt(u"3"_s).guests, "5");
    EXPECT_EQ(hotel.billAt(u"3"_s).statisticsCode, "T3");

    // One line that goes by the guest and one that does not, to show that the correction picks the
    // right one.
    ask(PosPluFacade::saveCachePosOrder, head->accnt(), "3", {pick(u"9001"_s, u"1"_s), pick(u"5001"_s, u"1"_s)});
    // A return of one tea charge, as a server may write it: a row of its own below zero.
    hotel.execute(u"INSERT INTO pos_detail (accnt, code, descript, number, price, amount, flag, srv_rate, dsc_rate)"
                  " SELECT accnt, code, descript, -1, price, -price, flag, srv_rate, dsc_rate FROM pos_detail"
                  " WHERE code = 'CWF'"_s);
    // SQLite shows every assignment the old row: an amount worked out from the column would be the old count's.
    ask(PosSystemFacade::updateDataBySql, ServerStatements::correctPendingLines(head->accnt(), "5"));
    ask(PosSystemFacade::updateDataBySql, ServerStatements::correctSentLines(head->accnt(), "5"));
    // Tableware goes from 1 to 5 at 2.00 each, while the rice keeps its 1.
    EXPECT_THAT(summary(hotel.billAt(u"3"_s).pending), ElementsAre("餐具 5 10.00", "米饭 1 3.00"));
    // The tea charge follows the guests from 4 to 5 and its amount from 16.00 to 20.00. Dishes and
    // beer stay, and so does the row below zero: a return must not turn into a charge for five.
    EXPECT_THAT(summary(hotel.billAt(u"3"_s).sent),
                ElementsAre("茶位费 5 20.00", "宫保鸡丁 2 76.00", "生啤 2 30.00", "茶位费 -1 -4.00"));
}

TEST_F(Road, RunsTheSelectsOfTheServersDialect)
{
    beginShift();
    EXPECT_EQ(ask(PosSystemFacade::getDataBySql, ServerStatements::waiters()),
              (Rows{{"W01", "W01--王芳"}, {"W02", "W02--李明"}, {"W03", "W03--赵小雨"}}));
    EXPECT_EQ(ask(PosSystemFacade::getDataBySql, ServerStatements::statisticsCodes("02")),
              (Rows{{"T1", "散客"}, {"T2", "住店客人"}, {"T3", "商务宴请"}}));
    // The inner substring gives bc1 and the outer one its third character, so the text 1 is
    // compared with the number 1 and has to count as equal. The second column hides a quote, a
    // semicolon and the word substring inside a literal, which must come through untouched.
    // Joining a null gives null, an absent cell.
    EXPECT_EQ(ask(PosSystemFacade::getDataBySql,
                  "select substring(substring('abc1' from 2 for 3), 3, 1) = 1, 'it''s; substring(', concat('a', null)"),
              (Rows{{"1", "it's; substring(", {}}}));

    const amf::Values settled = ask(PosResFacade::getMasterList,
                                    "select p1.id,p2.descript as exttableno from pos_master p1,pos_pccode_table p2"
                                    " where p1.tableno = p2.code and p1.biz_date = '2021-03-07' and p1.sta = 'O' ");
    ASSERT_EQ(settled.size(), 3);
    // The id is beyond the range of a 32-bit integer and arrives as a double.
    EXPECT_EQ(settled[0], amf::Value::object({{u"id"_s, 3000000006.0}, {u"exttableno"_s, "大厅1号"}}));
    const amf::Values reserved =
        ask(PosResFacade::getResList, "select a.biz_date as bizDate, b.descript as pccode from pos_res a ,pos_pccode b"
                                      " where a.pccode=b.code and biz_date = '2021-03-07' and a.accnt = 'R0003'");
    // The date comes back as a date value equal to the business date, not as text.
    EXPECT_THAT(reserved,
                ElementsAre(amf::Value::object({{u"bizDate"_s, UserManager::bizDate()}, {u"pccode"_s, "西餐厅"}})));

    // A change on its own, a change hidden behind a select and a broken select must all be
    // refused. The unchanged sum of table 3 below shows that neither delete ran.
    for (const char *statement : {"delete from pos_detail", "select 1; delete from pos_detail", "select from"})
        EXPECT_NE(refusal(PosSystemFacade::getDataBySql, statement), "") << statement;
    EXPECT_EQ(hotel.billAt(u"3"_s).due, "122.00");
}

TEST_F(Road, RegistersAReservationOnce)
{
    beginShift();
    const Row reserved = tableRow(u"101"_s);
    EXPECT_EQ(reserved.value(8), "1");
    // Group, hotel and number identify the reservation. For a reserved table, column 10 holds the
    // number of the reservation, where an occupied one has its bill number.
    const auto key = make<PosRes>();
    key->set_hotelGroupId(reserved.value(0));
    key->set_hotelId(reserved.value(1));
    key->set_accnt(reserved.value(10));
    Ref<PosRes> reservation;
    // The call gets a callback for success only, so a failure leaves the pointer null and the wait
    // below ends the test.
    PosSystemFacade::getCodeDetailHistory("PosRes", key, [&](const Ref<PosRes> &found) { reservation = found; });
    ASSERT_TRUE(waitUntil([&] { return bool(reservation); }));
    EXPECT_EQ(reservation->bizDate(), UserManager::bizDate());

    const Ref<PosMaster> head = newBillHead(reservation->pccode(), reservation->tableno());
    // The head is made from outlet and table alone, yet the bill has 8 guests, so the count is
    // taken from the reservation that the key names.
    EXPECT_EQ(ask(PosMasterFacade::updateResNewMaster, key, head, "12"), "P2103070010,");
    EXPECT_EQ(hotel.billAt(u"101"_s).guests, "8");
    // The repeated registration is answered, not faulted: it starts with 0 and opens no second
    // bill.
    EXPECT_EQ(ask(PosMasterFacade::updateResNewMaster, key, head, "12"), "0,该预订已经登记");
}

TEST_F(Road, RemembersTheWorkStationOfADevice)
{
    // A plain login is enough here; no shift is opened.
    ASSERT_EQ(logIn(), Text());
    EXPECT_EQ(UserManager::getWorkStationDescript(), "");
    ask(WorkStationStatusFacadeService::updateWorkStationDescript, UserManager::getWorkStationId(), "二楼", {}, "", "");

    // Another user logs in, but logIn presents the same device address, so the hotel gives back
    // the same work station with the description saved before.
    ASSERT_EQ(logIn(u"W02"_s), Text());
    EXPECT_EQ(UserManager::getWorkStationCode(), "WS12");
    EXPECT_EQ(UserManager::getWorkStationDescript(), "二楼");
}

} // namespace
} // namespace zebo::test
