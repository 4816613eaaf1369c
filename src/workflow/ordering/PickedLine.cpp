/*
 * Builds the order line for a freshly picked menu item and keeps its amount in step with its
 * quantity. A new line starts from blank defaults, then takes the session's ids, the time and the
 * item's own fields. Later changes of quantity go through `setQuantity`, which rewrites the
 * dependent figures together.
 */
#include "workflow/ordering/PickedLine.h"

#include "base/Clock.h"
#include "record/entity/PosPluAll.h"
#include "session/UserManager.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

namespace {

bool isGiftItem(const PosPluAll &item)
{
    // A flag text that ends before the gift position counts as no gift, and `hasFlag` is not
    // asked.
    return item.flag().orEmpty().size() > ItemFlag::Gift && hasFlag(item.flag(), ItemFlag::Gift);
}

/// The server expects these fields to be present, though the handheld has nothing to say in them.
Ref<PosOrder> blankLine()
{
    auto line = make<PosOrder>();
    for (const auto set : {&PosOrder::set_inumber, &PosOrder::set_tnumber, &PosOrder::set_anumber,
                           &PosOrder::set_mnumber, &PosOrder::set_orderno})
        std::invoke(set, line, "0");
    for (const auto set :
         {&PosOrder::set_accnt, &PosOrder::set_condCode, &PosOrder::set_noteCode, &PosOrder::set_saleid,
          &PosOrder::set_tableno, &PosOrder::set_siteno, &PosOrder::set_cook, &PosOrder::set_remark,
          &PosOrder::set_printer, &PosOrder::set_empid1, &PosOrder::set_empid2, &PosOrder::set_empid3})
        std::invoke(set, line, "");
    line->set_type("1");
    line->set_sta("I");
    return line;
}

Text unlessNumber(const Text &typed, const QString &warning)
{
    // An absent result means that the text is accepted.
    return Decimal::fromText(typed).isNumber() ? Text() : warning;
}

} // namespace

Ref<PosOrder> pickedLine(const PosPluAll &item)
{
    Ref<PosOrder> line = blankLine();
    line->set_hotelGroupId(UserManager::getHotelGroupId());
    line->set_hotelId(UserManager::getHotelId());
    line->set_pcid(UserManager::getWorkStationId());
    line->set_empid(UserManager::getUserCode());
    line->set_logdate(Clock::now());

    line->set_pluCode(item.code());
    line->set_sortCode(item.sortCode());
    line->set_descript(item.descript());
    line->set_descriptEn(item.descriptEn());
    line->set_tocode(item.tocode());
    line->set_unit(item.unit());
    line->set_flag(item.flag());

    line->set_number("1");
    line->set_price(item.price());
    // The quantity is 1, so the price is the amount and is taken over as written.
    line->set_amount(item.price());
    // A gift has "1" as the sixth character here, and its discount equals the whole amount, which
    // leaves nothing to pay.
    line->set_flag1(isGiftItem(item) ? "0000100000" : "0000000000");
    if (isGiftItem(item))
        line->set_dsc(line->amount());
    return line;
}

void setQuantity(const Ref<PosOrder> &line, const Text &number)
{
    line->set_number(number);
    // A quantity of 3 at a price of 12.50 gives "37.50". The amount has to be set before the
    // gift's discount, which is copied from it; otherwise the discount would keep the figure of
    // the old quantity.
    line->set_amount((Decimal::fromText(number) * Decimal::fromText(line->price())).toFixed());
    if (OrderLine(line).isGift())
        line->set_dsc(line->amount());
}

Text quantityRefusal(const Text &typed)
{
    return unlessNumber(typed, u"数量输入有误,请重新输入！"_s);
}

Text priceRefusal(const Text &typed)
{
    return unlessNumber(typed, u"金额输入有误,请重新输入！"_s);
}

} // namespace zebo
