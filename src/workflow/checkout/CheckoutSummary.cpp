/*
 * Works out what is due on a bill and gathers its figures as texts for display. The displayed due
 * comes from dueOf, which Checkout also uses for the amount it sends, so the two agree.
 */
#include "workflow/checkout/CheckoutSummary.h"

#include "base/DateFormat.h"
#include "record/dto/PosMasterDto.h"

namespace zebo {

Decimal dueOf(const PosMasterDto &bill)
{
    const Decimal charged = Decimal::fromText(bill.amount()) + Decimal::fromText(bill.srvamount());
    // With amount 200, service charge 20, discount -30 and credit 50, this gives 80, and 220 - 80
    // leaves 140 due.
    const Decimal covered = Decimal::fromText(bill.dscamount()).abs() + Decimal::fromText(bill.credit()).abs();
    return (charged - covered).rounded();
}

CheckoutSummary CheckoutSummary::of(const PosMasterDto &bill, BillNumber style)
{
    // An empty head replaces a missing one, so the fields below need no null check.
    const Ref<PosMaster> head = bill.posMaster() ? bill.posMaster() : make<PosMaster>();
    return {
        .tables = bill.tablenos(),
        .billNumber = style == BillNumber::All ? bill.accnts() : Text(head->accnt().orEmpty().mid(1)),
        .opened = DateFormat::monthDayTime(head->createDatetime()),
        .guests = head->gsts(),
        .amount = bill.amount(),
        .serviceCharge = bill.srvamount(),
        .discount = bill.dscamount(),
        .tax = "0.00",
        .paid = bill.credit(),
        .due = dueOf(bill).toFixed(),
    };
}

} // namespace zebo
