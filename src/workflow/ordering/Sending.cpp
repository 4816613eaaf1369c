/*
 * Composes order remarks and changes the quantities of several lines by one factor. `refusal` is
 * to be asked before `send`, which does not check the lines or the factor again.
 */
#include "workflow/ordering/Sending.h"

#include "record/entity/PosMaster.h"
#include "remote/facade/PosPluFacade.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/LineOperations.h"
#include "workflow/ordering/OrderLine.h"
#include "workflow/ordering/PickedLine.h"

namespace zebo {

QStringList kitchenMessages()
{
    return {u"等叫"_s, u"叫起"_s, u"加快"_s};
}

QString composeRemark(const QStringList &chosen, const QString &typed)
{
    // The typed text is joined even when empty, so "A" and "B" with nothing typed give "A,B,".
    return (chosen + QStringList{typed}).join(u',');
}

Text BatchChange::refusal() const
{
    if (lines.isEmpty())
        return u"请选择要操作的菜项！"_s;
    // One line that may not be changed refuses the whole batch.
    for (const Ref<PosOrder> &line : lines)
        if (const Text refusal = countRefusal(line, LoadConfig::isVarnel()); refusal.isPresent())
            return refusal;
    if (factor.isEmpty() || factor == Prompt)
        return u"请输入菜项倍数！"_s;
    // This also keeps a zero divisor away from `quantityFor`.
    if (!(Decimal::fromText(factor) > 0))
        return u"菜项倍数必须是大于0的数字！"_s;
    return {};
}

QString BatchChange::quantityFor(const PosOrder &line) const
{
    const Decimal number = Decimal::fromText(line.number());
    const Decimal by = Decimal::fromText(factor);
    // A quantity of 3 with the factor 2 becomes "6" or "1.5".
    return op == Multiply ? (number * by).toText() : number.quotientText(by);
}

void BatchChange::send(const BillContext &bill, const Callback<> &accepted) const
{
    for (const Ref<PosOrder> &line : lines) {
        const QString quantity = quantityFor(*line);
        PosPluFacade::updateCahngeNum(bill.posMatser, bill.tableNo, OrderLine(line).type(), line->id(), "", quantity,
                                      [line, quantity, accepted] {
                                          // The captured quantity is the one that was requested;
                                          // working it out again here could apply the factor
                                          // twice.
                                          setQuantity(line, quantity);
                                          accepted();
                                      });
    }
}

} // namespace zebo
