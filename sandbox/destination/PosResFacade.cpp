#include "sandbox/Dialect.h"
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

/// Arguments: group, hotel, date, shift, outlet, state, table type, flag. A table is reserved for the whole day.
Value getTableMap(const Invocation &call)
{
    return Value::collection(call.db.rows(R"(
        SELECT t.hotel_group_id, t.hotel_id, t.pccode, o.descript, t.type, '', t.code, t.descript,
            CASE WHEN m.id THEN '2' WHEN r.id THEN '1' WHEN t.in_repair THEN '3' ELSE '0' END AS state,
            '', coalesce(m.accnt, r.accnt, ''), coalesce(m.gsts, r.gsts), '', '',
            iif(EXISTS (SELECT 1 FROM pos_order WHERE accnt = m.accnt), '1', '2'), '', '', '',
            iif(m.source = 'WECHAT', '1', '0')
        FROM pos_pccode_table t
            JOIN pos_pccode o ON o.code = t.pccode
            LEFT JOIN pos_master m ON m.tableno = t.code AND m.sta = 'I'
            LEFT JOIN pos_res r ON r.id =
                (SELECT min(id) FROM pos_res WHERE tableno = t.code AND biz_date = ?3 AND sta IN ('R', 'G'))
        WHERE t.hotel_group_id = ?1 AND t.hotel_id = ?2
            AND ?5 IN ('all', t.pccode) AND ?6 IN ('', state) AND ?7 IN ('all', t.type) AND ?8 = '2'
        ORDER BY t.rowid)",
                                          call.arguments.items()));
}

Value getKeyedRows(const Invocation &call)
{
    return Value::collection(call.db.keyedRows(toSqlite(text(call[0]), u"SELECT")));
}

/// Arguments: group, hotel, outlet, user, shift, date, report. Answers the bills that the user opened (A1), those of
/// them that are settled (A2) and open (A3), then the payments that the user took, by payment code.
Value getShiftCloseList(const Invocation &call)
{
    return Value::collection(call.db.rows(R"(
        WITH opened AS (
            SELECT * FROM bill WHERE hotel_group_id = ?1 AND hotel_id = ?2 AND ?3 IN ('all', pccode)
                AND create_user = ?4 AND shift = ?5 AND biz_date = ?6 AND sta <> 'C' AND ?7 = 'U')
        SELECT 'A1', '开单', count(*), money(total(amount)) FROM opened
        UNION ALL SELECT 'A2', '已结', count(*), money(total(amount)) FROM opened WHERE sta = 'O'
        UNION ALL SELECT 'A3', '未结', count(*), money(total(amount)) FROM opened WHERE sta = 'I'
        UNION ALL SELECT paycode, descript, count(*), money(total(credit))
            FROM pos_account JOIN code_transaction ON code = paycode
            WHERE empid = ?4 AND shift = ?5 AND biz_date = ?6 GROUP BY paycode)",
                                          call.arguments.items()));
}

} // namespace

Destination posResFacade()
{
    return {
        {u"getTableMap"_s, {getTableMap, 8}},
        {u"getResList"_s, {getKeyedRows, 1}},
        {u"getMasterList"_s, {getKeyedRows, 1}},
        {u"getShiftCloseList"_s, {getShiftCloseList, 7}},
    };
}

} // namespace zebo::sandbox
