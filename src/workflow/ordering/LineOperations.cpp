#include "workflow/ordering/LineOperations.h"

#include "record/entity/PosMaster.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosPluFacade.h"
#include "remote/service/ExceptUtil.h"

namespace zebo {

namespace {

/// A dish at the price of the day. An open item has its own editor for the price.
bool awaitsPrice(const OrderLine &line)
{
    return !line.isOpenItem() && line.price().isPresent() && Decimal::fromText(line.price()) == 0;
}

} // namespace

QList<LineOperation> operationsFor(const OrderLine &line, bool isVarnel)
{
    using enum LineOperation;
    if (line.isSent() && isVarnel)
        return {Return};

    QList<LineOperation> operations;
    if (!line.isSent())
        operations << ChangeQuantity;
    if (awaitsPrice(line))
        operations << ChangePrice;
    if (line.isSent())
        operations << Return;
    else
        operations << Delete << Cooking;
    if (line.isOpenItem())
        operations << EditOpenItem;
    return operations;
}

QString nameOf(LineOperation operation)
{
    switch (operation) {
    case LineOperation::ChangeQuantity:
        return u"更改数量"_s;
    case LineOperation::ChangePrice:
        return u"更改价格"_s;
    case LineOperation::Delete:
        return u"删除菜项"_s;
    case LineOperation::Cooking:
        return u"口味烧法"_s;
    case LineOperation::Return:
        return u"退菜操作"_s;
    case LineOperation::EditOpenItem:
        return u"临时菜操作"_s;
    }
    Q_UNREACHABLE();
}

Text countRefusal(const OrderLine &line)
{
    return line.isPerGuest() ? Text("该菜品数量随人数变化,请修改人数") : Text();
}

Text countRefusal(const OrderLine &line, const QString &typed)
{
    return Decimal::fromText(typed) == Decimal::fromText(line.number()) ? Text() : countRefusal(line);
}

Text refusalOf(LineOperation operation, const OrderLine &line, bool isVarnel)
{
    if (operation == LineOperation::ChangeQuantity || (operation == LineOperation::Return && !isVarnel))
        return countRefusal(line);
    return {};
}

Text VarnelReturn::refusal() const
{
    const Decimal returned = Decimal::fromText(quantity);
    if (returned > Decimal::fromText(line->number()))
        return u"退菜数量不能大余已点数量!"_s;
    if (!(returned.rounded() > 0))
        return u"退菜数量必须是大于0的数字!"_s;
    return {};
}

Ref<PosDetail> VarnelReturn::negativeLine() const
{
    Ref<PosDetail> copy = copyOf(line);
    copy->set_number((-Decimal::fromText(quantity)).toFixed());
    copy->set_cook(reason);
    return copy;
}

void VarnelReturn::send(const Outcome &outcome) const
{
    PosMasterFacade::listPosMaster(
        bill.posMatser, [outcome, tableNo = bill.tableNo, negative = negativeLine()](const List<PosMaster> &heads) {
            if (heads.isEmpty() || !heads.first())
                outcome.billNotOpen(u"没找到该主单信息,请重新选择"_s);
            else if (heads.first()->sta() != "I")
                outcome.billNotOpen(u"主单状态不是未结状态，不允许退菜!"_s);
            else
                // Of a lost reply, the router's words say what matters: the dish may have been returned.
                PosPluFacade::updateCanclePluSimphony(heads.first(), tableNo, negative, outcome.returned,
                                                      ExceptUtil::serverFaultsTo(outcome.failed));
        });
}

} // namespace zebo
