/*
 * Edits the lines of an open bill. New lines wait in pos_order until they are sent, which moves
 * those of the calling station to pos_detail. Later changes go through `BillLine`, which picks one
 * of the two tables, checks the bill and loads the row before anything is written. Returns of sent
 * lines are also recorded in pos_return. Refusals are thrown, so the transaction undoes whatever a
 * call had already written.
 */
#include "sandbox/Bills.h"
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

// Checks the rounded value, so a tiny positive quantity that rounds to zero is refused too.
Decimal quantityOf(const Value &typed)
{
    Decimal quantity = figure(typed).rounded();
    require(quantity > 0, u"数量必须大于0"_s);
    return quantity;
}

Decimal priceOf(const Value &typed)
{
    // Unlike a quantity, a price may be zero.
    Decimal price = figure(typed).rounded();
    require(price >= 0, u"价格有误"_s);
    return price;
}

/// A pending or sent line of an open bill, as it was when the call began.
class BillLine {
public:
    BillLine(Database &db, const Value &head, bool isPending, const Value &id, const QString &action)
        : m_db(db)
        , m_table(isPending ? "pos_order" : "pos_detail")
    {
        // The bill is checked before the line is looked up. Matching on accnt as well as id keeps
        // a line of another bill from being changed through this one.
        openBill(db, head[u"accnt"], action);
        m_row = db.keyedRow("SELECT * FROM " + m_table + " WHERE id = ? AND accnt = ?", {id, head[u"accnt"]});
        require(!m_row.isNull(), u"菜项不存在,请刷新账单"_s);
    }

    /// The line that an operation names with its first arguments: bill head, table, line type and id.
    BillLine(const Invocation &call, const QString &action)
        : BillLine(call.db, call[0], call[2] == "1", call[3], action)
    {
    }

    // Both figures come from the row loaded by the constructor, so they keep their old values
    // after `set` or `charge`.
    Decimal quantity() const { return figure(m_row[u"number"]); }
    Decimal price() const { return figure(m_row[u"price"]); }

    // The column name becomes part of the statement, so pass a fixed name; only the value is
    // bound.
    void set(const std::string &column, const Value &value) const
    {
        m_db.execute("UPDATE " + m_table + " SET " + column + " = ? WHERE id = ?", {value, m_row[u"id"]});
    }

    // Keeps amount equal to quantity times price: 3 at 12.50 stores 37.50. Change either figure
    // through here, not through `set` alone.
    void charge(const Decimal &quantity, const Decimal &price) const
    {
        set("number", quantity.toFixed());
        set("price", price.toFixed());
        set("amount", (quantity * price).toFixed());
    }

    void remove() const { m_db.execute("DELETE FROM " + m_table + " WHERE id = ?", {m_row[u"id"]}); }

    // Reduces the line itself: returning 2 of 5 leaves 3 with a new amount, and returning all 5
    // deletes the row, so no line of zero remains.
    void takeBack(const Decimal &returned, const Value &reason) const
    {
        require(returned > 0 && returned <= quantity(), u"退菜数量有误"_s);
        noteReturn(returned, reason);
        if (returned == quantity())
            remove();
        else
            charge(quantity() - returned, price());
    }

    /// Posts the return as a line of its own below zero, beside this one, which stays as it is.
    void postReturn(const Decimal &returned, const Value &reason) const
    {
        require(returned > 0, u"退菜数量有误"_s);
        noteReturn(returned, reason);
        // Returning 2 at 12.50 adds a line with number -2 and amount -25.00, so the two lines
        // together sum to what is kept. The reason takes the place of cook, and the other columns
        // are copied.
        m_db.execute("INSERT INTO pos_detail (accnt, pcid, empid, code, sort_code, descript, unit, number, price,"
                     " amount, flag, flag1, cond_code, cook, info, srv_rate, dsc_rate)"
                     " SELECT accnt, pcid, empid, code, sort_code, descript, unit, ?, price, ?, flag, flag1, cond_code,"
                     " ?, info, srv_rate, dsc_rate FROM pos_detail WHERE id = ?",
                     {(-returned).toFixed(), (-returned * price()).toFixed(), reason, m_row[u"id"]});
    }

private:
    // Records the quantity as a positive number, whichever way the bill itself is corrected.
    void noteReturn(const Decimal &returned, const Value &reason) const
    {
        m_db.execute("INSERT INTO pos_return VALUES (?, ?, ?, ?)",
                     {m_row[u"accnt"], m_row[u"descript"], returned.toFixed(), reason});
    }

    Database &m_db;
    std::string m_table;
    Value m_row;
};

Value saveCachePosOrder(const Invocation &call)
{
    openBill(call.db, call[0], u"点菜"_s);
    // One refused line throws and undoes the lines inserted before it, so an order is saved whole
    // or not at all.
    for (const Value &line : call[2].items()) {
        require(call.db.exists("SELECT 1 FROM pos_plu_all WHERE code = ? AND is_halt = 'F'", {line[u"pluCode"]}),
                u"%1 已停售"_s.arg(text(line[u"descript"])));
        const Decimal quantity = quantityOf(line[u"number"]);
        const Decimal price = priceOf(line[u"price"]);
        // The amount is worked out here from the rounded figures; an amount sent with the line is
        // not read.
        call.db.execute("INSERT INTO pos_order (accnt, number, price, amount, pcid, empid, plu_code, sort_code,"
                        " descript, unit, flag, flag1, cond_code, cook, remark)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {call[0], quantity.toFixed(), price.toFixed(), (quantity * price).toFixed(), line[u"pcid"],
                         line[u"empid"], line[u"pluCode"], line[u"sortCode"], line[u"descript"], line[u"unit"],
                         line[u"flag"], line[u"flag1"], line[u"condCode"], line[u"cook"], line[u"remark"]});
    }
    return {};
}

Value updateOrderToDetail(const Invocation &call)
{
    const Value head = openBill(call.db, call[0][u"accnt"], u"送单"_s);
    // Only lines whose pcid is the session's station are sent, so those of other stations stay
    // pending. The rates srv and dsc are copied from the head into each line at this moment, and
    // the third argument becomes info.
    const int sent = call.db.execute(R"(
        INSERT INTO pos_detail (accnt, pcid, empid, code, sort_code, descript, unit, number, price, amount, flag, flag1,
            cond_code, cook, info, srv_rate, dsc_rate)
        SELECT accnt, pcid, empid, plu_code, sort_code, descript, unit, number, price, amount, flag, flag1,
            cond_code, cook, ?, ?, ?
        FROM pos_order WHERE accnt = ? AND pcid = ? ORDER BY id)",
                                     {call[2], head[u"srv"], head[u"dsc"], head[u"accnt"], call.session.stationId});
    require(sent > 0, u"本站点没有未送单的菜项"_s);
    // Uses the same condition as the copy above and must follow it; otherwise lines would be lost
    // or sent twice.
    call.db.execute("DELETE FROM pos_order WHERE accnt = ? AND pcid = ?", {head[u"accnt"], call.session.stationId});
    return {};
}

Value updateCahngeNum(const Invocation &call)
{
    const BillLine line(call, u"更改数量"_s);
    line.charge(quantityOf(call[5]), line.price());
    return {};
}

Value updateCahngePrice(const Invocation &call)
{
    const BillLine line(call, u"更改价格"_s);
    line.charge(line.quantity(), priceOf(call[4]));
    return {};
}

Value updateCahngeDescriptOr(const Invocation &call)
{
    const BillLine line(call, u"修改"_s);
    // This write precedes the checks on quantity and price, and relies on their exception to undo
    // it.
    line.set("descript", call[4]);
    line.charge(quantityOf(call[5]), priceOf(call[6]));
    return {};
}

Value updatePluCook(const Invocation &call)
{
    const BillLine line(call, u"修改"_s);
    // Type "1" is a pending line. This has to be checked before the writes, which include remark,
    // a column that sending does not carry over to pos_detail.
    require(call[2] == "1", u"已送单的菜项不能修改做法"_s);
    line.set("cond_code", call[4]);
    line.set("cook", call[5]);
    line.set("remark", call[6]);
    return {};
}

Value updateCanclePlu(const Invocation &call)
{
    const BillLine line(call, u"退菜"_s);
    // A pending line is deleted whole, without a record in pos_return and without reading the
    // quantity. Only a sent line can be returned in part.
    if (call[2] == "1")
        line.remove();
    else
        line.takeBack(figure(call[5]).rounded(), call[4]);
    return {};
}

/// The copy of the sent line carries the returned quantity negated, and the reason in place of the cooking text. The
/// server posts it as it is: it checks no quantity against the line, which the handheld does.
Value updateCanclePluSimphony(const Invocation &call)
{
    const Value &copy = call[2];
    // The sign is turned back here: a copy with number -2 returns 2. A positive number becomes
    // negative and is refused by `postReturn`.
    BillLine(call.db, call[0], false, copy[u"id"], u"退菜"_s)
        .postReturn(-figure(copy[u"number"]).rounded(), copy[u"cook"]);
    return {};
}

Value getPosBillDtoByAccnt(const Invocation &call)
{
    existingBill(call.db, call[0]);
    // The bill number is accnt with its first character replaced by B, so "X123" is shown as
    // "B123". The first parameter is the session's user, the second the bill.
    return call.db.keyedRow(R"(
        SELECT accnt, tableno AS tableNo, t.descript AS tableDesc, 'Table ' || tableno AS tableDescEn, m.pccode,
            o.descript AS pcDesc, o.descript_en AS pcDescEn, 'B' || substr(accnt, 2) AS billNo, ? AS couser,
            shift AS cashier, biz_date AS bizDate, print_count AS num, 'WLK' AS market, '散客' AS marketDesc,
            source, iif(source = 'WECHAT', '微信点餐', '') AS sourceDesc
        FROM pos_master m JOIN pos_pccode_table t ON t.code = tableno JOIN pos_pccode o ON o.code = m.pccode
        WHERE accnt = ?)",
                            {call.session.userCode, call[0]});
}

} // namespace

Destination posPluFacade()
{
    return {
        {u"saveCachePosOrder"_s, {saveCachePosOrder, 3}},
        {u"updateOrderToDetail"_s, {updateOrderToDetail, 3}},
        {u"updateCahngeNum"_s, {updateCahngeNum, 6}},
        {u"updateCahngePrice"_s, {updateCahngePrice, 5}},
        {u"updateCahngeDescriptOr"_s, {updateCahngeDescriptOr, 8}},
        {u"updatePluCook"_s, {updatePluCook, 7}},
        {u"updateCanclePlu"_s, {updateCanclePlu, 6}},
        {u"updateCanclePluSimphony"_s, {updateCanclePluSimphony, 3}},
        {u"getPosBillDtoByAccnt"_s, {getPosBillDtoByAccnt, 2}},
    };
}

} // namespace zebo::sandbox
