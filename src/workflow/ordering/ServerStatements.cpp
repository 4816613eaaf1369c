#include "workflow/ordering/ServerStatements.h"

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

Sql inThisHotel()
{
    return "hotel_group_id = " + hotelGroupId() + " and hotel_id = " + hotelId();
}

/// The database assigns from left to right, so the amount is that of the new quantity.
Sql setToGuests(const Sql &table, const Text &accnt, const Text &guests)
{
    return "update " + table + " set number = " + number(guests) + ", amount = price * number where " + inThisHotel()
           + " and accnt = " + literal(accnt);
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

} // namespace zebo::ServerStatements
