/*
 * Takes a bill from opening a table to checkout and refund. A new row in pos_master starts in
 * state 'I', with or without a reservation, and either checkout moves it to 'O' after writing a
 * payment to pos_account, which a refund later reduces. Both checkouts share `checkedDue` for the
 * conditions and `settle` for the writes, in that order. Some operations report a refusal as text
 * and others let the fault through, so the wrapper around the work matters as much as the work.
 */
#include "sandbox/Bills.h"
#include "sandbox/destination/Destination.h"

#include <QRegularExpression>

namespace zebo::sandbox {

using amf::Value;

namespace {

/// Some operations answer their refusal as a text instead of a fault. Their checks all come before their changes.
Value answerRefusal(const QString &prefix, const std::function<QString()> &work)
{
    // A refusal caught here ends the call normally, so no exception is left to undo earlier
    // writes. That is why a check placed after a change would leave the change behind. Only
    // `Fault` is caught; other exceptions still pass through.
    try {
        return work();
    } catch (const Fault &refusal) {
        return prefix + refusal.message();
    }
}

/// A text whose part before the first comma is too short for a bill number is a message.
const QString NoBillNumber = u"0,"_s;

// Answers the new bill number followed by a comma, the form that `NoBillNumber` is told apart
// from. The caller must wrap it in `answerRefusal` to turn its refusals into text.
QString openTable(Database &db, const Value &head, const Value &guests, const Value &reservationNumber)
{
    const Value &tableNo = head[u"tableno"];
    require(db.exists("SELECT 1 FROM pos_pccode_table WHERE code = ? AND pccode = ? AND NOT in_repair",
                      {tableNo, head[u"pccode"]}),
            u"桌号 %1 不可用"_s.arg(text(tableNo)));
    require(!db.exists("SELECT 1 FROM pos_master WHERE tableno = ? AND sta = 'I'", {tableNo}),
            u"桌号 %1 已开台"_s.arg(text(tableNo)));
    checkGuestCount(guests);
    // The business date comes from the hotel row and srv from the outlet row, so neither is taken
    // from the caller. The last parameter selects that outlet.
    db.execute("INSERT INTO pos_master (biz_date, srv, pccode, tableno, gsts, resno, shift, empid, create_user)"
               " SELECT biz_date, srv, o.code, ?, ?, ?, ?, ?, ? FROM hotel, pos_pccode o WHERE o.code = ?",
               {tableNo, guests, reservationNumber, head[u"shift"], text(head[u"empid"]), head[u"createUser"],
                head[u"pccode"]});
    // The insert does not set accnt, so it is read back from the row. This has to happen before
    // another insert moves last_insert_rowid().
    return text(db.value("SELECT accnt FROM pos_master WHERE id = last_insert_rowid()")) + u',';
}

Value savePosMaster(const Invocation &call)
{
    return answerRefusal(NoBillNumber, [&] { return openTable(call.db, call[0], call[0][u"gsts"], ""); });
}

Value updateResNewMaster(const Invocation &call)
{
    return answerRefusal(NoBillNumber, [&] {
        const Value &number = call[0][u"accnt"];
        // The guest count is taken from the stored reservation, not from the new bill head.
        const Value reservation = call.db.keyedRow("SELECT sta, gsts FROM pos_res WHERE accnt = ?", {number});
        require(!reservation.isNull(), u"预订单不存在"_s);
        require(reservation[u"sta"] != "I", u"该预订已经登记"_s);
        QString reply = openTable(call.db, call[1], reservation[u"gsts"], number);
        // Marking the reservation 'I' is what makes a second call for it fail the check above. It
        // follows `openTable`, whose refusal must leave the reservation untouched.
        call.db.execute("UPDATE pos_res SET sta = 'I' WHERE accnt = ?", {number});
        return reply;
    });
}

Value getWholeBill(const Invocation &call)
{
    return wholeBill(call.db, call[0]);
}

Value getPosMaterByAccnt(const Invocation &call)
{
    return billHead(call.db, call[0]);
}

Value listPosMaster(const Invocation &call)
{
    const Value head = billHead(call.db, call[0][u"accnt"]);
    // An unknown bill gives an empty collection, not a collection holding a null.
    return Value::collection(head.isNull() ? amf::Values() : amf::Values{head});
}

Value updatePosMasterByAccnt(const Invocation &call)
{
    // Called for its check alone; the result is not needed.
    existingBill(call.db, call[0]);
    call.db.execute("UPDATE pos_master SET print_count = print_count + 1 WHERE accnt = ?", {call[0]});
    return {};
}

/// The in-house guests whose room number or name holds the key.
amf::Values findGuests(Database &db, const Value &key)
{
    return db.keyedRows("SELECT hotel_id AS hotelId, guest_name AS guestName, guest_num AS guestNum,"
                        " credit_limit AS creditLimit, pay_method AS payMethod, no_post AS noPost,"
                        " vip_status AS guestVIPStatus FROM fo_guest WHERE instr(room_no, ?1) OR instr(guest_name, ?1)",
                        {text(key).trimmed()});
}

Value getFoFkList(const Invocation &call)
{
    return Value::collection(findGuests(call.db, call[0]));
}

// Both checkouts begin with the bill head, of which only the number counts, and the payment.

Decimal checkedDue(const Invocation &call)
{
    // The balance comes from the stored head, and the payment must equal it exactly: with 88.50
    // due, 88.00 and 90.00 are both refused, so there is no part payment or change. Pending lines
    // block the checkout.
    const Value head = openBill(call.db, call[0][u"accnt"], u"结账"_s);
    require(!call.db.exists("SELECT 1 FROM pos_order WHERE accnt = ?", {head[u"accnt"]}),
            u"还有未送单的菜项,不能结账"_s);
    require(figure(call[1][u"credit"]) == figure(head[u"bal"]),
            u"付款金额 %1 与应收金额 %2 不符"_s.arg(text(call[1][u"credit"]), text(head[u"bal"])));
    return figure(head[u"bal"]);
}

// Writes the due sum to both amount and credit. `refund` lowers credit only, so amount keeps what
// was first paid. Call it after all checks, because it also closes the bill.
void settle(const Invocation &call, const Decimal &due)
{
    const Value &accnt = call[0][u"accnt"];
    const Value &payment = call[1];
    call.db.execute("INSERT INTO pos_account (biz_date, amount, credit, accnt, shift, empid, paycode, cardno, info2)"
                    " SELECT biz_date, ?1, ?1, ?2, ?3, ?4, ?5, ?6, ?7 FROM hotel",
                    {due.toFixed(), accnt, call.session.shift, call.session.userCode, payment[u"payCode"],
                     payment[u"cardNo"], payment[u"info2"]});
    call.db.execute("UPDATE pos_master SET sta = 'O' WHERE accnt = ?", {accnt});
}

bool isPaymentCode(const Value &channel, const Value &code)
{
    // WeChat codes have 18 digits and begin with 10 to 15. Alipay codes have 16 to 24 digits and
    // begin with 25 to 30. A code must fit its own channel; other channels are never accepted
    // here.
    static const QRegularExpression weChat(u"^1[0-5]\\d{16}$"_s);
    static const QRegularExpression alipay(u"^(2[5-9]|30)\\d{14,22}$"_s);
    return (channel == "PUN_WEIXIN" && text(code).contains(weChat))
           || (channel == "PUN_ALIPAY" && text(code).contains(alipay));
}

Value checkOutByScan(const Invocation &call)
{
    const Decimal due = checkedDue(call);
    const Value &code = call[1][u"cardNo"];
    require(isPaymentCode(call[1][u"payCode"], code), u"付款码无效,请重新扫码"_s);
    // No row means that the code is not declined. A declined code throws before `settle`, so the
    // bill stays open for another try.
    const Value declined = call.db.value("SELECT reason FROM declined_code WHERE code = ?", {code});
    require(declined.isNull(), u"支付失败:"_s + text(declined));
    settle(call, due);
    return {};
}

/// Further arguments: the guest's hotel, name and number, and the room as it was searched.
Value checkOutByRoom(const Invocation &call)
{
    // The empty prefix makes a refusal the bare message, while success is "0".
    return answerRefusal({}, [&] {
        const Decimal due = checkedDue(call);
        // The search is run again, and the guest must be among its results with the same hotel,
        // name and number.
        const amf::Values found = findGuests(call.db, call[5]);
        const auto guest = std::ranges::find_if(found, [&](const Value &row) {
            return text(row[u"hotelId"]) == text(call[2]) && row[u"guestName"] == call[3]
                   && row[u"guestNum"] == call[4];
        });
        require(guest != found.end(), u"宾客与房号不符"_s);
        require(!(*guest)[u"noPost"].toBool(), u"该宾客不允许挂账"_s);
        // A limit of 500 with 88.50 due leaves 411.50. A remainder of exactly zero is still
        // allowed.
        const Decimal limitLeft = figure((*guest)[u"creditLimit"]) - due;
        require(limitLeft >= 0, u"超出宾客可用额度"_s);
        call.db.execute("UPDATE fo_guest SET credit_limit = ? WHERE guest_num = ?", {limitLeft.toFixed(), call[4]});
        settle(call, due);
        return u"0"_s;
    });
}

Value getSimphonyMasterPayInfo(const Invocation &call)
{
    amf::Values bills;
    // Lists the table's bills of the current business date, newest first, settled ones included;
    // only state 'C' is left out.
    for (const Value &row : call.db.rows("SELECT accnt FROM pos_master JOIN hotel USING (biz_date)"
                                         " WHERE tableno = ? AND pos_master.sta <> 'C' ORDER BY pos_master.id DESC",
                                         {call[0]}))
        bills.push_back(wholeBill(call.db, row[0]));
    return Value::collection(bills);
}

Value refund(const Invocation &call)
{
    const Value &id = call[1][u"id"];
    // Null stands for an unknown payment as well as for one made by another method, so both get
    // the same refusal.
    const Value credit =
        call.db.value("SELECT credit FROM pos_account WHERE id = ? AND paycode IN ('PUN_WEIXIN', 'PUN_ALIPAY')", {id});
    require(!credit.isNull(), u"该付款不能退款"_s);
    // Rounding comes first, so an amount that rounds to zero is refused. The limit is the credit
    // still left: after refunding 30 of 100, a further 80 is too much because 70 remain.
    const Decimal amount = figure(call[0]).rounded();
    require(amount > 0, u"退款金额必须大于0"_s);
    require(amount <= figure(credit), u"退款金额超过可退金额 "_s + text(credit));
    call.db.execute("UPDATE pos_account SET credit = ? WHERE id = ?", {(figure(credit) - amount).toFixed(), id});
    return {};
}

} // namespace

Destination posMasterFacade()
{
    return {
        {u"savePosMaster"_s, {savePosMaster, 2}},
        {u"updateResNewMaster"_s, {updateResNewMaster, 3}},
        {u"getPosMasterDtoByAccnt"_s, {getWholeBill, 3}},
        {u"updateGetPosMasterDtoForCo"_s, {getWholeBill, 3}},
        {u"getPosMaterByAccnt"_s, {getPosMaterByAccnt, 1}},
        {u"listPosMaster"_s, {listPosMaster, 1}},
        {u"updatePosMasterByAccnt"_s, {updatePosMasterByAccnt, 1}},
        {u"getFoFkList"_s, {getFoFkList, 2}},
        {u"SimphonyupdateCheckOut"_s, {checkOutByScan, 2}},
        {u"simphonyCheckOutByRoom"_s, {checkOutByRoom, 6}},
        {u"getSimphonyMasterPayInfo"_s, {getSimphonyMasterPayInfo, 1}},
        {u"updateSimphonyCancelPayAccount"_s, {refund, 2}},
    };
}

} // namespace zebo::sandbox
