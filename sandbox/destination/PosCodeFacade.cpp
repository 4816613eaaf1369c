/*
 * Changes the guest count, empid and type3 of an open bill, and refuses objects of another class.
 */
#include "sandbox/Bills.h"
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

Value updateCode(const Invocation &call)
{
    const Value &head = call[0];
    if (head.className() != entityName(u"PosMaster"_s))
        throw Error(u"The sandbox updates bill heads only, not \"%1\""_s.arg(head.className()));
    // Both checks come before the update and stop the call by throwing, so a refused change leaves
    // the row as it was.
    openBill(call.db, head[u"accnt"], u"修改"_s);
    checkGuestCount(head[u"gsts"]);
    call.db.execute("UPDATE pos_master SET gsts = ?, empid = ?, type3 = ? WHERE accnt = ?",
                    {head[u"gsts"], head[u"empid"], head[u"type3"], head[u"accnt"]});
    return {};
}

} // namespace

Destination posCodeFacade()
{
    return {{u"updateCode"_s, {updateCode, 1}}};
}

} // namespace zebo::sandbox
