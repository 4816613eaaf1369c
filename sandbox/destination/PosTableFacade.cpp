/*
 * Answers calls about outlets, table types and shifts from the database. The list at the end ties
 * each call name to its function, its argument count and, for the cashier calls, the need for a
 * login.
 */
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

// The table name is joined into the SQL, where no placeholder can stand, so callers pass fixed
// names.
Value codes(const Invocation &call, const std::string &table)
{
    return Value::collection(call.db.keyedRows("SELECT code, descript FROM " + table));
}

Value getPosPccode(const Invocation &call)
{
    // The handheld has no class for an outlet, and reads this one as a plain object.
    return Value::collection(call.db.entities(u"PosPccode"_s, "SELECT * FROM pos_pccode"));
}

Value getTableType(const Invocation &call)
{
    return codes(call, "pos_table_type");
}

Value getCashierData(const Invocation &call)
{
    return codes(call, "pos_shift");
}

Value setCashier(const Invocation &call)
{
    // Checked before the session changes, so an unknown shift leaves the current one in place.
    require(call.db.exists("SELECT 1 FROM pos_shift WHERE code = ?", {call[0]}), u"班别不存在"_s);
    call.session.shift = text(call[0]);
    call.session.businessDate = call.db.businessDate();
    return dayValue(call.session.businessDate);
}

} // namespace

Destination posTableFacade()
{
    return {
        {u"getPosPccode"_s, {getPosPccode, 0}},
        {u"getTableType"_s, {getTableType, 0}},
        {u"getCashierData"_s, {getCashierData, 0, Needs::Login}},
        {u"setCashier"_s, {setCashier, 1, Needs::Login}},
    };
}

} // namespace zebo::sandbox
