/*
 * Answers questions about a bill line from whichever record the handle holds. Plain getters take
 * the order if there is one, else the detail, else an absent text; the flag tests, `title` and
 * `charge` build on the same lookup, so callers need not ask which kind of line they have.
 */
#include "workflow/ordering/OrderLine.h"

#include "session/UserManager.h"

// The two records have most fields in common by name, and no base class that holds them.
#define SHARED_FIELD(name) (m_order ? m_order->name() : m_detail ? m_detail->name() : Text())

namespace zebo {

namespace {

/// The item that charges for the tea and the place setting of each guest.
constexpr const char *CoverChargeCode = "CWF";

Decimal cents(const Text &text)
{
    return Decimal::fromText(text).rounded();
}

} // namespace

Text OrderLine::id() const
{
    return SHARED_FIELD(id);
}

Text OrderLine::descript() const
{
    return SHARED_FIELD(descript);
}

Text OrderLine::number() const
{
    return SHARED_FIELD(number);
}

Text OrderLine::price() const
{
    return SHARED_FIELD(price);
}

Text OrderLine::amount() const
{
    return SHARED_FIELD(amount);
}

Text OrderLine::flag() const
{
    return SHARED_FIELD(flag);
}

Text OrderLine::condCode() const
{
    return SHARED_FIELD(condCode);
}

Text OrderLine::cook() const
{
    return SHARED_FIELD(cook);
}

Text OrderLine::pluCode() const
{
    // The records name this field differently, `code` and `pluCode`, so the shared macro cannot
    // read it.
    if (m_detail)
        return m_detail->code();
    return m_order ? m_order->pluCode() : Text();
}

Text OrderLine::remark() const
{
    return m_order ? m_order->remark() : Text();
}

bool OrderLine::isGift() const
{
    return hasFlag(SHARED_FIELD(flag1), LineFlag::Gift);
}

bool OrderLine::isSeafood() const
{
    return hasFlag(flag(), ItemFlag::Seafood);
}

bool OrderLine::isOpenItem() const
{
    return hasFlag(flag(), ItemFlag::OpenItem);
}

bool OrderLine::isWine() const
{
    return hasFlag(flag(), ItemFlag::Wine);
}

bool OrderLine::isPerGuest() const
{
    // A sent cover charge counts even without the flag; a line not yet sent needs the flag.
    return hasFlag(flag(), ItemFlag::PerGuest) || (m_detail && m_detail->code() == CoverChargeCode);
}

bool OrderLine::isPending() const
{
    return SHARED_FIELD(orderno) == "0";
}

bool OrderLine::isOwn() const
{
    // Without an order record, as on a sent or null line, this is false.
    return m_order && m_order->pcid() == UserManager::getWorkStationId();
}

QString OrderLine::title() const
{
    QString marks;
    if (isGift())
        marks += u"[赠]"_s;
    if (Decimal::fromText(SHARED_FIELD(inumber)) != 0)
        marks += u"**"_s;
    return marks + descript().orEmpty();
}

Decimal OrderLine::charge() const
{
    // Rounding each part first matters: amount 10.004 with service 0.004 gives 10.00 + 0.00 =
    // 10.00, while rounding the sum 10.008 would give 10.01.
    const Decimal service = m_detail ? cents(m_detail->srv()) : Decimal();
    return cents(amount()) + service - cents(SHARED_FIELD(dsc));
}

} // namespace zebo
