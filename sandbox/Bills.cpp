/*
 * Reads a bill and its lines as wire values, and refuses requests that the bill's state forbids.
 * The lookups build on each other: openBill uses existingBill, which uses billHead, so a missing
 * bill is reported before its state is looked at. wholeBill calls billHead directly, because there
 * a missing bill gives null and not a fault.
 */
#include "sandbox/Bills.h"

#include "sandbox/Fault.h"

namespace zebo::sandbox {

using amf::Value;

Decimal figure(const Value &value)
{
    return Decimal::fromText(value.toText());
}

Value billHead(Database &db, const Value &accnt)
{
    return db.entity(u"PosMaster"_s, "SELECT * FROM bill WHERE accnt = ?", {accnt});
}

Value existingBill(Database &db, const Value &accnt)
{
    Value head = billHead(db, accnt);
    require(!head.isNull(), u"账单 %1 不存在"_s.arg(text(accnt)));
    return head;
}

Value openBill(Database &db, const Value &accnt, const QString &action)
{
    Value head = existingBill(db, accnt);
    // The action ends the sentence of the refusal, so it must be text that can follow "不能". A
    // state other than O and C passes.
    require(head[u"sta"] != "O", u"账单已结,不能"_s + action);
    require(head[u"sta"] != "C", u"账单已撤销,不能"_s + action);
    return head;
}

Value wholeBill(Database &db, const Value &accnt)
{
    const Value head = billHead(db, accnt);
    if (head.isNull())
        return {};
    const auto list = [&](const QString &recordClass, const std::string &sql) {
        return Value::collection(db.entities(recordClass, sql, {accnt}));
    };
    return Value::object(
        {{u"posMaster"_s, head},
         {u"list1"_s, list(u"PosDetail"_s, "SELECT * FROM pos_detail WHERE accnt = ? ORDER BY id")},
         {u"list2"_s, list(u"PosOrder"_s, "SELECT * FROM pos_order WHERE accnt = ? ORDER BY id")},
         {u"list3"_s, list(u"PosAccount"_s, "SELECT * FROM pos_account WHERE accnt = ? ORDER BY id DESC")},
         {u"accnts"_s, head[u"accnt"]},
         {u"tablenos"_s, head[u"tableno"]},
         {u"amount"_s, head[u"amount"]},
         {u"srvamount"_s, head[u"srvamount"]},
         {u"taxamount"_s, "0.00"},
         {u"dscamount"_s, head[u"dscamount"]},
         {u"credit"_s, head[u"credit"]}},
        u"com.morvane.dto.PosMasterDto"_s);
}

void checkGuestCount(const Value &guests)
{
    bool isCount = false;
    // An absent value reads as empty text and is refused, as are -1, 2.5 and 65536; the highest
    // count that passes is 65535.
    text(guests).toUShort(&isCount);
    require(isCount, u"人数有误"_s);
}

} // namespace zebo::sandbox
