#include "workflow/ordering/ServerStatements.h"

#include "base/DateFormat.h"
#include "base/Decimal.h"
#include "base/Error.h"
#include "base/StringUtils.h"
#include "session/UserManager.h"

namespace zebo::ServerStatements {

namespace {

/// A piece of a statement. It is made only from a string literal of this file, by `literal` or by `number`, so a
/// value that was not vetted does not compile.
class Sql {
public:
    template <size_t Size>
    Sql(const char (&words)[Size])
        : m_text(QString::fromUtf8(words))
    {
    }

    const QString &text() const { return m_text; }

    friend Sql operator+(const Sql &left, const Sql &right) { return Sql(left.m_text + right.m_text); }
    friend Sql literal(const Text &value);
    friend Sql number(const Text &value);

private:
    explicit Sql(QString text)
        : m_text(std::move(text))
    {
    }

    QString m_text;
};

/// A backslash escapes the next character or stands for itself, depending on how the server's database is set up. No
/// spelling is right for both, and no code or bill number holds one.
Sql literal(const Text &value)
{
    QString text = value.orEmpty();
    if (text.contains(u'\\'))
        throw Error(u"含有不允许的字符: "_s + text);
    return Sql(u'\'' + text.replace(u'\'', u"''"_s) + u'\'');
}

/// Written anew from the value read, so nothing but digits, a sign and a point comes through.
Sql number(const Text &value)
{
    const Decimal read = Decimal::fromText(value);
    if (!StringUtils::hasText(value) || !read.isNumber())
        throw Error(u"不是有效的数字: "_s + value.orEmpty());
    return Sql(read.toText());
}

Sql hotelGroupId()
{
    return number(UserManager::getHotelGroupId());
}

Sql hotelId()
{
    return number(UserManager::getHotelId());
}

Sql businessDate()
{
    return literal(DateFormat::businessDay(UserManager::bizDate()));
}

Sql inState(BillState state)
{
    if (state == BillState::Settled)
        return " and p1.sta = 'O' ";
    if (state == BillState::Unsettled)
        return " and (p1.sta = 'I' or p1.sta = 'C') ";
    return " and p1.sta = 'C' ";
}

Sql inThisHotel()
{
    return "hotel_group_id = " + hotelGroupId() + " and hotel_id = " + hotelId();
}

/// The amount is worked out from the count itself: some databases let an assignment see the values of those before
/// it, others the old row, and the row must come out the same on either. A row below zero is a return, which keeps
/// its count.
Sql setToGuests(const Sql &table, const Text &accnt, const Text &guests)
{
    const Sql count = number(guests);
    return "update " + table + " set number = " + count + ", amount = price * " + count + " where " + inThisHotel()
           + " and accnt = " + literal(accnt) + " and number >= 0";
}

} // namespace

QString waiters()
{
    const Sql statement = " select  code,CONCAT(code,'--',name) as descript from user where " + inThisHotel()
                          + " and SUBSTRING(extra_flag,3,1) = 1 ";
    return statement.text();
}

QString statisticsCodes(const Text &pccode)
{
    const Sql statement = "select code,descript from pos_statical_coding where " + inThisHotel()
                          + " and (INSTR(pccodes," + literal(pccode)
                          + ") > 0 or IFNULL(pccodes,'') = '') and IFNULL(is_halt,'') <> 'T'";
    return statement.text();
}

QString correctPendingLines(const Text &accnt, const Text &guests)
{
    const Sql statement = setToGuests("pos_order", accnt, guests) + " and substring(flag,12,1) = '1'";
    return statement.text();
}

QString correctSentLines(const Text &accnt, const Text &guests)
{
    const Sql statement =
        setToGuests("pos_detail", accnt, guests) + " and (code = 'CWF' or substring(flag,12,1) = '1')";
    return statement.text();
}

QString bills(BillState state)
{
    const Sql statement =
        "select p1.id,p1.accnt,p1.tableno,p1.gsts,p2.descript as exttableno from pos_master p1,pos_pccode_table p2 "
        "where p1.hotel_group_id = p2.hotel_group_id and p1.hotel_id = p2.hotel_id and p1.tableno = p2.code "
        "and  p1.hotel_group_id = "
        + hotelGroupId() + " and p1.hotel_id = " + hotelId() + " and p1.biz_date = " + businessDate() + " "
        + inState(state);
    return statement.text();
}

QString reservations()
{
    const Sql statement =
        "select a.id,a.accnt,a.biz_date as bizDate,a.res_name as resName,a.phone, b.descript as pccode, "
        "CASE a.shift WHEN '1' THEN '早班' WHEN '2' THEN '中班' WHEN '3' THEN '晚班' ELSE '夜班' END  AS shift , "
        "a.tableno,a.gsts,a.sta,a.type1,a.market,a.source,a.name,a.cusinfo,a.cardinfo,a.saleinfo,a.info,"
        "a.modify_user as modifyUser,a.modify_datetime as modifyDatetime  from pos_res a ,pos_pccode b "
        "where  a.hotel_group_id=b.hotel_group_id AND a.hotel_id=b.hotel_id AND a.pccode=b.code "
        "and a.hotel_group_id = "
        + hotelGroupId() + " and a.hotel_id = " + hotelId() + " and biz_date = " + businessDate()
        + " AND (a.sta = 'R' or a.sta = 'G' )  ";
    return statement.text();
}

} // namespace zebo::ServerStatements
