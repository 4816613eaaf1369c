#pragma once

#include "base/Decimal.h"
#include "record/entity/PosDetail.h"
#include "record/entity/PosOrder.h"

namespace zebo {

/// One line of a bill, whether it is still a `PosOrder` (picked or pending) or already a `PosDetail` (sent).
///
/// It is a cheap handle: copies share the record, and see the changes made to it. A line made from nothing is null,
/// and all its fields are absent.
class OrderLine {
public:
    OrderLine() = default;
    OrderLine(Ref<PosOrder> order)
        : m_order(std::move(order))
    {
    }
    OrderLine(Ref<PosDetail> detail)
        : m_detail(std::move(detail))
    {
    }

    bool isNull() const { return !m_order && !m_detail; }
    bool isSent() const { return bool(m_detail); }
    /// The record of a picked or pending line; none for a sent one.
    const Ref<PosOrder> &order() const { return m_order; }
    /// The record of a sent line; none for any other.
    const Ref<PosDetail> &detail() const { return m_detail; }

    /// How the server's line operations name the kind of line: "1" pending, "0" sent.
    Text type() const { return isSent() ? "0" : "1"; }

    Text id() const;
    /// The code of the menu item.
    Text pluCode() const;
    Text descript() const;
    Text number() const;
    Text price() const;
    Text amount() const;
    Text flag() const;
    Text condCode() const;
    Text cook() const;
    /// Absent on a sent line, which keeps its note only within `cook`.
    Text remark() const;

    /// Its discount follows its amount.
    bool isGift() const;
    bool isSeafood() const;
    bool isOpenItem() const;
    bool isWine() const;
    /// Its quantity follows the number of guests.
    bool isPerGuest() const;
    /// Not yet sent to the kitchen, by its `orderno`.
    bool isPending() const;
    /// Picked at this work station and not yet sent: one of the lines that this handheld sends.
    bool isOwn() const;

    /// The name with its marks: "[赠]" for a gift, then "**" for a line with an `inumber`.
    QString title() const;
    /// What the line adds to the bill: its amount, with the service charge once it is sent, less the discount. Each of
    /// them is rounded to the cent first.
    Decimal charge() const;

    /// Whether both are handles of the same record.
    friend bool operator==(const OrderLine &, const OrderLine &) = default;

private:
    Ref<PosOrder> m_order;
    Ref<PosDetail> m_detail;
};

using OrderLines = QList<OrderLine>;

template <class T>
OrderLines toOrderLines(const List<T> &records)
{
    return {records.begin(), records.end()};
}

} // namespace zebo
