/*
 * Joins the lines of a bill from server and device into one list, and works out from such a list
 * its total, its zero amounts and the station's own pending lines.
 */
#include "workflow/ordering/BillLines.h"

#include "record/dto/PosMasterDto.h"
#include "workflow/ordering/LocalMenu.h"

#include <algorithm>

namespace zebo {

OrderLines linesOfBill(const Ref<PosMasterDto> &bill, const Text &accnt)
{
    const OrderLines held = toOrderLines(LocalMenu::linesOf(accnt));
    return bill ? toOrderLines(orEmpty(bill->list1())) + toOrderLines(orEmpty(bill->list2())) + held : held;
}

QString totalText(const OrderLines &lines)
{
    if (lines.isEmpty())
        return u"0/0.0"_s;
    Decimal amount;
    Decimal quantity;
    for (const OrderLine &line : lines) {
        amount += line.charge();
        // Each line's quantity is rounded before it is added, not the sum afterwards.
        quantity += Decimal::fromText(line.number()).rounded();
    }
    return amount.toFixed() + u'/' + quantity.toText();
}

bool hasZeroAmount(const OrderLines &lines)
{
    // An amount left empty also reads as 0 and counts. An empty list gives false.
    return std::ranges::any_of(lines, [](const OrderLine &line) { return Decimal::fromText(line.amount()) == 0; });
}

List<PosOrder> ownPendingLines(const OrderLines &lines)
{
    List<PosOrder> own;
    for (const OrderLine &line : lines) {
        if (line.isOwn())
            own.append(line.order());
    }
    return own;
}

} // namespace zebo
