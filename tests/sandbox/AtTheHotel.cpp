/*
 * Points the remote layer at a sandbox hotel and gives tests short ways to log in, open a shift,
 * read bills and table rows, and build order lines and payments. A login runs in two calls, the
 * second presenting the token that the first one handed out, and its result lands in the static
 * UserManager and Service, where later calls find it. beginShift builds on logIn.
 */
#include "AtTheHotel.h"

#include "record/RpcClassAliasUtil.h"
#include "record/dto/LoginAppDto.h"
#include "record/dto/PosCheckOutInfoDto.h"
#include "record/dto/UserDto.h"
#include "record/entity/PosOrder.h"
#include "remote/facade/LoginFacadeService.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosResFacade.h"
#include "remote/facade/PosTableFacade.h"
#include "remote/service/RemoteConn.h"
#include "remote/service/Service.h"
#include "session/UserManager.h"

namespace zebo::test {

AtTheHotel::AtTheHotel(const sandbox::Options &options)
    : hotel(options)
{
    RpcClassAliasUtil::init();
    // The endpoint is static, so each fixture has to set it to its own hotel before a test makes
    // its first call.
    RemoteConn::endpoint = hotel.endpoint();
}

Text AtTheHotel::logIn(const QString &user, const QString &password, const QString &code)
{
    std::optional<Text> faultCode;
    const auto refused = [&](const std::optional<FaultEvent> &event) {
        // A fault without a code becomes an empty text rather than an absent one, because an
        // absent code is how logIn reports success.
        faultCode = event.value().message.faultCode.orEmpty();
    };
    const auto accepted = [&](const Ref<UserDto> &session) {
        UserManager::setUser(session->user());
        UserManager::setHotel(session->hotel());
        UserManager::setHotelGroup(session->hotelGroup());
        UserManager::setWorkStation(session->workStation());
        UserManager::setBizDate(session->bizDate());
        Service::userDto = session;
        Service::session_invalid = false;
        faultCode = Text();
    };
    const auto presentToken = [&](const Text &token) {
        const auto request = make<LoginAppDto>();
        UserManager::setToken(token);
        request->set_token(token);
        request->set_mac("020000000001");
        LoginFacadeService::loginAppById(request, "1", accepted, refused);
    };
    LoginFacadeService::loginCenter(user, password, code, "LOGIN_TYPE_HOTEL", presentToken, refused);
    // The outer optional tells that the login ended, the inner Text how. If the wait runs out,
    // value() below throws instead of answering success.
    EXPECT_TRUE(waitUntil([&] { return faultCode.has_value(); }));
    return faultCode.value();
}

void AtTheHotel::beginShift()
{
    ASSERT_EQ(logIn(), Text());
    UserManager::setCashier("2");
    // The answer to setCashier is the business date, which replaces the one that came with the
    // login.
    UserManager::setBizDate(ask(PosTableFacade::setCashier, "2").toDate());
}

Ref<PosMasterDto> AtTheHotel::billAt(const QString &tableNo)
{
    return ask(PosMasterFacade::getPosMasterDtoByAccnt, hotel.billAt(tableNo).accnt, tableNo, "I");
}

Row AtTheHotel::tableRow(const QString &tableNo)
{
    // Column 6 holds the table number. An unknown table gives an empty row, whose value(n) is an
    // absent text.
    for (const Row &row : ask(PosResFacade::getTableMap, "2", "9", "2021-03-07", "2", "all", "", "all", "2")) {
        if (row.value(6) == tableNo)
            return row;
    }
    return {};
}

Ref<PosOrder> AtTheHotel::pick(const QString &code, const QString &number)
{
    // Name, price and flag come from the hotel's own menu, so a line agrees with it; an unknown
    // code leaves all three absent.
    const QStringList dish =
        hotel.query(u"SELECT descript, price, flag FROM pos_plu_all WHERE code = '%1'"_s.arg(code)).value(0);
    auto line = make<PosOrder>();
    line->set_pcid(UserManager::getWorkStationId());
    line->set_pluCode(code);
    line->set_number(number);
    line->set_descript(dish.value(0));
    line->set_price(dish.value(1));
    line->set_flag(dish.value(2));
    line->set_flag1(hasFlag(line->flag(), 16) ? "0000100000" : "0000000000");
    return line;
}

Ref<PosCheckOutInfoDto> AtTheHotel::payment(const Text &payCode, const Text &credit, const Text &cardNo)
{
    auto info = make<PosCheckOutInfoDto>();
    info->set_payCode(payCode);
    info->set_credit(credit);
    info->set_cardNo(cardNo);
    return info;
}

} // namespace zebo::test
