/*
 * Runs statements that arrive as text, looks up reservations, and checks a second user's approval.
 * Statements pass through `toSqlite` before the database sees them, with the expected kind, SELECT
 * or UPDATE, given by the operation.
 */
#include "sandbox/Dialect.h"
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

Value getDataBySql(const Invocation &call)
{
    return Value::collection(call.db.rows(toSqlite(text(call[0]), u"SELECT")));
}

Value updateDataBySql(const Invocation &call)
{
    return call.db.execute(toSqlite(text(call[0]), u"UPDATE"));
}

// Looks up by example: group, hotel and accnt of the given object select the row, and its other
// fields are ignored.
Value reservationLike(Database &db, const Value &example)
{
    if (example.className() != entityName(u"PosRes"_s))
        throw Error(u"The sandbox looks up reservations only, not \"%1\""_s.arg(example.className()));
    return db.entity(u"PosRes"_s, "SELECT * FROM pos_res WHERE hotel_group_id = ? AND hotel_id = ? AND accnt = ?",
                     {example[u"hotelGroupId"], example[u"hotelId"], example[u"accnt"]});
}

Value getCodeDetail(const Invocation &call)
{
    return reservationLike(call.db, call[0]);
}

Value getCodeDetailHistory(const Invocation &call)
{
    // The example is the second argument here, not the first.
    return reservationLike(call.db, call[1]);
}

Value saveLogAndAuthorization(const Invocation &call)
{
    const Value &approver = call[0][u"code"];
    const Value &right = call[1];
    // Refusals are answered as text, not thrown. The password is checked before the right, where
    // '*' stands for every right. Only a granted approval reaches the log, with the session's user
    // beside the approver.
    if (!call.db.exists("SELECT 1 FROM user WHERE code = ? AND password = ?", {approver, call[0][u"password"]}))
        return "用户名或密码错误";
    if (!call.db.exists("SELECT 1 FROM user_pos_auth_user_auth WHERE user_code = ? AND auth_code IN ('*', ?)",
                        {approver, right}))
        return "该用户没有此权限";
    call.db.execute("INSERT INTO authorization_log VALUES (?, ?, ?)", {call.session.userCode, approver, right});
    return "授权成功";
}

} // namespace

Destination posSystemFacade()
{
    return {
        {u"getDataBySql"_s, {getDataBySql, 1}},
        {u"updateDataBySql"_s, {updateDataBySql, 1}},
        {u"getCodeDetail"_s, {getCodeDetail, 1}},
        {u"getCodeDetailHistory"_s, {getCodeDetailHistory, 2}},
        {u"saveLogAndAuthorization"_s, {saveLogAndAuthorization, 2}},
    };
}

} // namespace zebo::sandbox
