#include "workflow/ordering/PerGuestCorrection.h"

#include "base/StringUtils.h"
#include "record/dto/PosMasterDto.h"
#include "workflow/ordering/OrderLine.h"
#include "workflow/ordering/ServerStatements.h"

#include <algorithm>

namespace zebo {

QStringList perGuestCorrections(const PosMasterDto &bill)
{
    const Ref<PosMaster> &head = bill.posMaster();
    // An empty count would read as 0, and wipe out the charges.
    if (!head || !StringUtils::hasText(head->gsts()))
        return {};
    const Decimal guests = Decimal::fromText(head->gsts());
    if (!guests.isNumber())
        return {};

    // A row below zero is a return, written beside the line that it takes back: it is no count to correct.
    const auto differs = [&](const OrderLine &line) {
        const Decimal count = Decimal::fromText(line.number());
        return line.isPerGuest() && !(count < 0) && count != guests;
    };
    QStringList statements;
    if (std::ranges::any_of(orEmpty(bill.list2()), differs))
        statements.append(ServerStatements::correctPendingLines(head->accnt(), head->gsts()));
    if (std::ranges::any_of(orEmpty(bill.list1()), differs))
        statements.append(ServerStatements::correctSentLines(head->accnt(), head->gsts()));
    return statements;
}

} // namespace zebo
