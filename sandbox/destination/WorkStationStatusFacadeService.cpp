/*
 * Changes a work station's names, principal and phone for a caller who is logged in.
 */
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

Value updateWorkStationDescript(const Invocation &call)
{
    // The arguments bind by number: ?1, the id, comes first in the call though last in the SQL.
    const int changed = call.db.execute(
        "UPDATE work_station SET descript = ?2, descript_en = ?3, principal = ?4, phone = ?5 WHERE id = ?1",
        call.arguments.items());
    require(changed == 1, u"工作站不存在"_s);
    return {};
}

} // namespace

Destination workStationStatusFacadeService()
{
    return {{u"updateWorkStationDescript"_s, {updateWorkStationDescript, 5, Needs::Login}}};
}

} // namespace zebo::sandbox
