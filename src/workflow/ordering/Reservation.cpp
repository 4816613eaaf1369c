/*
 * Fetches a reservation from the server, judges whether the session may register it, and has the
 * server turn it into a bill. Lookups and registration name the reservation by a key record of
 * hotel and number, and answer through callbacks. `sendRegistration` does not repeat the checks of
 * `refusal`, so a caller asks that first.
 */
#include "workflow/ordering/Reservation.h"

#include "base/DateFormat.h"
#include "base/StringUtils.h"
#include "record/entity/PosMaster.h"
#include "record/entity/PosRes.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosSystemFacade.h"
#include "session/UserManager.h"
#include "workflow/ordering/BillHead.h"
#include "workflow/ordering/TableRow.h"

namespace zebo::Reservation {

namespace {

Ref<PosRes> keyOf(const Text &accnt)
{
    const auto key = make<PosRes>();
    key->set_hotelGroupId(UserManager::getHotelGroupId());
    key->set_hotelId(UserManager::getHotelId());
    key->set_accnt(accnt);
    return key;
}

} // namespace

void lookUp(const Text &accnt, const Callback<Ref<PosRes>> &arrived)
{
    const Ref<PosRes> key = keyOf(accnt);
    key->set_createUser({});
    key->set_modifyUser({});
    PosSystemFacade::getCodeDetail(key, arrived);
}

void lookUp(const TableRow &table, const Callback<Ref<PosRes>> &arrived)
{
    const Ref<PosRes> key = keyOf(table.accnt());
    // The table's own hotel ids replace those of the session that `keyOf` filled in.
    key->set_hotelGroupId(table.hotelGroupId());
    key->set_hotelId(table.hotelId());
    PosSystemFacade::getCodeDetailHistory("PosRes", key, arrived);
}

QString shiftText(const PosRes &reservation)
{
    if (reservation.shift() == "1")
        return u"1-早班"_s;
    if (reservation.shift() == "2")
        return u"2-中班"_s;
    return reservation.shift() == "3" ? u"3-晚班"_s : u"4-夜班"_s;
}

bool isRegistered(const PosRes &reservation)
{
    return reservation.sta() == "I";
}

Text refusal(const PosRes &reservation)
{
    // Both dates pass through `businessDay`, so they are compared in one form. The checks run in
    // order, and the first that fails gives the message.
    if (DateFormat::businessDay(reservation.bizDate()) != DateFormat::businessDay(UserManager::bizDate()))
        return "当前营业日期与预订日期不符!";
    if (StringUtils::isEmpty(reservation.tableno()))
        return "当前登记单没有选择桌号!";
    // The part before the dash is compared, so "2-中班" needs cashier "2". A shift that is absent or
    // unknown becomes "4" and passes only in the night shift.
    if (UserManager::getCashier() != StringUtils::beforeFirst(shiftText(reservation), u"-"_s))
        return "当前班次与预订班次不相同!";
    return {};
}

void sendRegistration(const PosRes &reservation, const Callback<BillContext> &opened, const Callback<Text> &refused)
{
    const auto head = make<PosMaster>();
    placeBillHead(*head, reservation.pccode(), reservation.tableno());
    // The head and both callbacks are captured by value, so they remain valid if the reply comes
    // after this function has returned. The table and outlet are read back from the head, so the
    // reservation need not live that long.
    const auto answered = [head, opened, refused](const Text &reply) {
        const Text accnt = billNumberOf(reply);
        if (accnt.isAbsent())
            return refused(openingRefusal(reply));
        // A reservation does not carry its outlet's name, so the code stands for it.
        opened({.accnt = accnt, .tableNo = head->tableno(), .pcCode = head->pccode(), .pcCodeDesc = head->pccode()});
    };
    PosMasterFacade::updateResNewMaster(keyOf(reservation.accnt()), head, UserManager::getWorkStationId(), answered);
}

} // namespace zebo::Reservation
