/*
 * Prepares bill heads and reads the reply to opening a bill. newBillHead builds on fillBillHead,
 * which builds on placeBillHead; a caller that only places an existing head keeps its guests and
 * note.
 */
#include "workflow/ordering/BillHead.h"

#include "base/StringUtils.h"
#include "record/entity/PosMaster.h"
#include "session/UserManager.h"

namespace zebo {

Text billNumberOf(const Text &reply)
{
    const QString number = reply.orEmpty().section(u',', 0, 0);
    // "B1024,5" yields "B1024", while "-1,full" yields "-1", which is too short and so becomes
    // absent. An absent reply ends the same way.
    return number.size() > 2 ? Text(number) : Text();
}

Text openingRefusal(const Text &reply)
{
    return StringUtils::hasText(reply) ? reply : Text("开台未成功,服务器未说明原因");
}

void placeBillHead(PosMaster &head, const Text &pccode, const Text &tableNo)
{
    head.set_hotelGroupId(UserManager::getHotelGroupId());
    head.set_hotelId(UserManager::getHotelId());
    head.set_bizDate(UserManager::bizDate());
    head.set_shift(UserManager::getCashier());
    head.set_createUser(UserManager::getUserCode());
    head.set_pccode(pccode);
    head.set_tableno(tableNo);
}

void fillBillHead(PosMaster &head, const Text &pccode, const Text &tableNo)
{
    placeBillHead(head, pccode, tableNo);
    head.set_gsts("1");
    head.set_empid("");
    head.set_exttableno("");
    head.set_info("");
}

Ref<PosMaster> newBillHead(const Text &pccode, const Text &tableNo)
{
    auto head = make<PosMaster>();
    fillBillHead(*head, pccode, tableNo);
    return head;
}

} // namespace zebo
