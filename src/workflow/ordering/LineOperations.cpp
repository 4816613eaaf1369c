#include "workflow/ordering/LineOperations.h"

#include "record/dto/PosMasterDto.h"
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

Text countRefusal(const OrderLine &line, bool isVarnel)
{
    if (!line.isPerGuest())
        return {};
    // The varnel context has no bill head to edit, so its waiter cannot change the number of guests.
    return isVarnel ? Text("该菜品数量随人数变化,不能单独修改") : Text("该菜品数量随人数变化,请修改人数");
}

Text countRefusal(const OrderLine &line, const QString &typed, bool isVarnel)
{
    return Decimal::fromText(typed) == Decimal::fromText(line.number()) ? Text() : countRefusal(line, isVarnel);
}

Text refusalOf(LineOperation operation, const OrderLine &line, bool isVarnel)
{
    if (operation == LineOperation::ChangeQuantity || (operation == LineOperation::Return && !isVarnel))
        return countRefusal(line, isVarnel);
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

Decimal VarnelReturn::standing(const PosMasterDto &bill, const PosDetail &line)
{
    Decimal left;
    for (const Ref<PosDetail> &row : orEmpty(bill.list1())) {
        // A line of the dish at another price is other money: it cannot stand in for this one.
        if (row && row->code() == line.code() && row->descript() == line.descript()
            && Decimal::fromText(row->price()) == Decimal::fromText(line.price()))
            left = left + Decimal::fromText(row->number());
    }
    return left;
}

void VarnelReturn::send(const Outcome &outcome) const
{
    const auto returnFrom = [outcome, accnt = bill.accnt, tableNo = bill.tableNo, line = line,
                             negative = negativeLine()](const Ref<PosMaster> &head) {
        // The return stands beside the line, which keeps its count: the rows below zero say what went back already.
        PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, "I", [=](const Ref<PosMasterDto> &read) {
            if (!read || !read->posMaster())
                return outcome.billNotOpen(u"没找到该主单信息,请重新选择"_s);
            const Decimal left = standing(*read, *line);
            if (-Decimal::fromText(negative->number()) > left)
                return outcome.billNotOpen(u"退菜数量不能大于未退数量%1!"_s.arg(left.toText()));
            // Of a lost reply, the router's words say what matters: the dish may have been returned.
            PosPluFacade::updateCanclePluSimphony(head, tableNo, negative, outcome.returned,
                                                  ExceptUtil::serverFaultsTo(outcome.failed));
        });
    };
    PosMasterFacade::listPosMaster(bill.posMatser, [outcome, returnFrom](const List<PosMaster> &heads) {
        if (heads.isEmpty() || !heads.first())
            outcome.billNotOpen(u"没找到该主单信息,请重新选择"_s);
        else if (heads.first()->sta() != "I")
            outcome.billNotOpen(u"主单状态不是未结状态，不允许退菜!"_s);
        else
            returnFrom(heads.first());
    });
}

} // namespace zebo
