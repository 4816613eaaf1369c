/*
 * Goes through what the hotel refuses: logins, calls without a valid session, changes to bills,
 * payments, refunds and approvals. Refusals arrive in two forms, as a fault, which refusal and
 * detailOfNextCall read, or as an ordinary answer whose text tells the reason, which ask returns.
 * Several tests then look into the hotel's own books to see that a refused call changed nothing.
 */
#include "AtTheHotel.h"
#include "record/dto/PosCheckOutInfoDto.h"
#include "record/dto/SessionDto.h"
#include "record/entity/PosAccount.h"
#include "record/entity/PosDetail.h"
#include "record/entity/PosOrder.h"
#include "record/entity/User.h"
#include "remote/facade/LoginFacadeService.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosPluFacade.h"
#include "remote/facade/PosSystemFacade.h"
#include "remote/facade/PosTableFacade.h"
#include "remote/service/Service.h"
#include "session/UserManager.h"
#include "workflow/ordering/BillHead.h"
#include "workflow/ordering/ServerStatements.h"

namespace zebo::test {
namespace {

using Refusal = AtTheHotel;

Text detailOfNextCall()
{
    // Absent both when the call succeeds and when its fault has no detail.
    return attempt(PosTableFacade::getPosPccode).fault.value_or(ErrorMessage()).faultDetail;
}

TEST_F(Refusal, OfAWrongLogin)
{
    EXPECT_EQ(logIn(u"W01"_s, u"4321"_s), "500");
    EXPECT_EQ(logIn(u"W99"_s), "501");
    EXPECT_EQ(logIn(u"W01"_s, u"1234"_s, u"OTHER"_s), "498");
    // An answer that cannot be read ends the login with a code of its own, different from those of
    // a wrong password, user or hotel code.
    hotel.failNext(u"loginCenter"_s, sandbox::Failure::Garbage);
    EXPECT_EQ(logIn(), "502");

    // These characters have a meaning in form encoding: a password sent unescaped would be split
    // at &, lose its plus to a space and turn %41 into A.
    hotel.execute(u"UPDATE user SET password = 'a+b &=%41密'"_s);
    EXPECT_EQ(logIn(u"W01"_s, u"a+b &=%41密"_s), Text());
}

TEST_F(Refusal, OfACallWithoutACurrentSession)
{
    // The flag is static and may still hold what an earlier test left in it.
    Service::session_invalid = false;
    EXPECT_EQ(detailOfNextCall(), "SESSION_INVALID");

    beginShift();
    hotel.expireSessions();
    EXPECT_EQ(detailOfNextCall(), "SESSION_INVALID");
    // The user and the business date are enough to renew the expired session; no password is sent
    // again.
    const auto lost = make<SessionDto>();
    lost->set_userId(UserManager::getUserId());
    lost->set_bizDate(UserManager::bizDate());
    ask(LoginFacadeService::resetSession, lost);
    EXPECT_EQ(detailOfNextCall(), Text());

    // Once the hotel's date moves on, calls are refused until setCashier takes up the new day. The
    // next bill number carries that day: P, 210308, then 0010.
    hotel.setBusinessDate(QDate(2021, 3, 8));
    EXPECT_EQ(detailOfNextCall(), "POS_BIZ_DATE_CHANGE");
    EXPECT_EQ(ask(PosTableFacade::setCashier, "1").toDate().date(), QDate(2021, 3, 8));
    EXPECT_EQ(ask(PosMasterFacade::savePosMaster, newBillHead("01", "8"), "12"), "P2103080010,");
}

TEST_F(Refusal, OfAnOperationThatNoScreenCallsNamesIt)
{
    beginShift();
    EXPECT_THAT(refusal(PosTableFacade::getPosPccodeAll), HasText("posTableFacade.getPosPccodeAll"));
}

TEST_F(Refusal, OfAChangeLeavesTheBillAsItWas)
{
    beginShift();
    // A table already in use is no fault: the call succeeds and its answer starts with 0 where a
    // bill number would stand.
    EXPECT_EQ(ask(PosMasterFacade::savePosMaster, newBillHead("01", "3"), "12"), "0,桌号 3 已开台");

    const Ref<PosMasterDto> open = billAt(u"3"_s);
    const Ref<PosMaster> head = open->posMaster();
    const Text line = orEmpty(open->list1()).at(1)->id();
    // One dish of the two is off sale, and the order is refused as a whole: the rice is not kept
    // either, as the empty pending list below shows.
    EXPECT_EQ(refusal(PosPluFacade::saveCachePosOrder, head->accnt(), "3",
                      {pick(u"5001"_s, u"1"_s), pick(u"2012"_s, u"1"_s)}),
              "油焖春笋 已停售");
    // The line holds 2, so 3 is too many; nothing, less than nothing and a word are refused with
    // the same text.
    for (const char *quantity : {"3", "0", "-1", "two"})
        EXPECT_EQ(refusal(PosPluFacade::updateCanclePlu, head, "3", "0", line, "01", quantity), "退菜数量有误");
    // The line exists, but on the bill of table 3, and the call names the bill of table 5.
    EXPECT_THAT(refusal(PosPluFacade::updateCanclePlu, billAt(u"5"_s)->posMaster(), "5", "0", line, "01", "1"),
                HasText("菜项不存在"));
    // The sent lines still add up: 16.00 + 76.00 + 30.00 = 122.00.
    EXPECT_EQ(hotel.billAt(u"3"_s).due, "122.00");
    EXPECT_TRUE(hotel.billAt(u"3"_s).pending.isEmpty());

    // Pays the bill in full. The head in use below was read while the bill was open, so the
    // refusals rest on the hotel's record, not on the state that the caller sends.
    ask(PosMasterFacade::SimphonyupdateCheckOut, head, payment("PUN_WEIXIN", "122.00", sandbox::WeChatCode));
    for (const QString &text :
         {refusal(PosPluFacade::saveCachePosOrder, head->accnt(), "3", {pick(u"5001"_s, u"1"_s)}),
          refusal(PosPluFacade::updateCanclePlu, head, "3", "0", line, "01", "1"),
          refusal(PosSystemFacade::updateDataBySql, ServerStatements::correctSentLines(head->accnt(), "9")),
          refusal(PosMasterFacade::SimphonyupdateCheckOut, head, payment("PUN_WEIXIN", "0.00", sandbox::WeChatCode))})
        EXPECT_THAT(text, HasText("账单已结"));
    EXPECT_EQ(hotel.billAt(u"3"_s).due, "0.00");
}

TEST_F(Refusal, OfAWrongPaymentOrRefund)
{
    beginShift();
    const auto scan = [&](const QString &table, const Text &credit, const Text &code) {
        return refusal(PosMasterFacade::SimphonyupdateCheckOut, billAt(table)->posMaster(),
                       payment("PUN_WEIXIN", credit, code));
    };
    // 85.00 is what remains after the 20.00 already paid, and an attempt to pay more is refused.
    EXPECT_THAT(scan(u"108"_s, "135.00", sandbox::WeChatCode), HasText("应收金额 85.00"));
    EXPECT_THAT(scan(u"108"_s, "85.00", sandbox::AlipayCode), HasText("付款码无效"));
    EXPECT_THAT(scan(u"108"_s, "85.00", sandbox::DeclinedCode), HasText("余额不足"));
    // The amount matches the sent line, but the table still has a line that was never sent to the
    // kitchen.
    EXPECT_THAT(scan(u"5"_s, "68.00", sandbox::WeChatCode), HasText("未送单"));

    // The guest is looked up under one room and the bill posted to another, so the two can be made
    // to disagree. The outcome is the answer itself, "0" for success.
    const auto post = [&](const Text &searched, const Text &room) {
        const amf::Value guest = ask(PosMasterFacade::getFoFkList, searched, "").at(0);
        return ask(PosMasterFacade::simphonyCheckOutByRoom, billAt(u"108"_s)->posMaster(), payment("PUN_ROOM", "85.00"),
                   guest[u"hotelId"].toText(), guest[u"guestName"].toText(), guest[u"guestNum"].toText(), room);
    };
    EXPECT_EQ(post("802", "802"), "该宾客不允许挂账");
    EXPECT_EQ(post("803", "803"), "超出宾客可用额度");
    EXPECT_EQ(post("801", "1206"), "宾客与房号不符");
    EXPECT_EQ(hotel.billAt(u"108"_s).paid, "20.00");
    // Spaces around the room number do no harm. The posting adds 85.00 to the 20.00 paid before.
    EXPECT_EQ(post("801", " 801 "), "0");
    EXPECT_EQ(hotel.billAt(u"108"_s).paid, "105.00");

    const auto refund = [&](const QString &table, const Text &amount) {
        return refusal(PosMasterFacade::updateSimphonyCancelPayAccount, amount, orEmpty(billAt(table)->list3()).at(0));
    };
    EXPECT_EQ(refund(u"108"_s, "1.00"), "该付款不能退款");
    // Takes 50.00 of the 80.00 paid and leaves 30.00, so the next attempt is too high by a single
    // cent.
    EXPECT_EQ(refund(u"1"_s, "50.00"), "");
    EXPECT_EQ(refund(u"1"_s, "30.01"), "退款金额超过可退金额 30.00");
    EXPECT_EQ(hotel.billAt(u"1"_s).paid, "30.00");
}

TEST_F(Refusal, OfAnApprovalWithoutThePasswordOrTheRight)
{
    beginShift();
    const auto approve = [](const Text &code, const Text &password) {
        const auto approver = make<User>();
        approver->set_code(code);
        approver->set_password(password);
        return ask(PosSystemFacade::saveLogAndAuthorization, approver, "pos!posOrder!wineDelete");
    };
    // The password is checked before the right: S01 has the right but gives a wrong password, W02
    // is known but lacks the right.
    EXPECT_EQ(approve("S01", "1234"), "用户名或密码错误");
    EXPECT_EQ(approve("W02", "1234"), "该用户没有此权限");
    EXPECT_EQ(approve("S01", "8888"), "授权成功");
}

} // namespace
} // namespace zebo::test
