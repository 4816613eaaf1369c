/*
 * Holds the picked lines in one DTO and turns stepper values into changes to them. A press looks
 * up the item's lines, adds, removes or recounts one, and reports what to ask next; the totals are
 * summed afresh on each call. A change to the list itself has to be written back with `set_list`,
 * while a change to a line acts through its shared reference.
 */
#include "workflow/ordering/PickBatch.h"

#include "record/entity/PosPluAll.h"
#include "record/entity/PosSortAll.h"
#include "remote/facade/PosPluFacade.h"
#include "workflow/ordering/LocalMenu.h"
#include "workflow/ordering/OrderLine.h"
#include "workflow/ordering/PickedLine.h"

namespace zebo {

namespace {

List<PosOrder> where(const List<PosOrder> &lines, const Text &(PosOrder::*field)() const, const Text &code)
{
    List<PosOrder> found;
    for (const Ref<PosOrder> &line : lines) {
        if (std::invoke(field, line) == code)
            found.append(line);
    }
    return found;
}

Decimal quantityOf(const List<PosOrder> &lines)
{
    Decimal sum;
    for (const Ref<PosOrder> &line : lines)
        sum += Decimal::fromText(line->number());
    return sum;
}

} // namespace

PickBatch::PickBatch(Text accnt)
{
    m_currentDto.set_accnt(std::move(accnt));
}

PickBatch::Pick PickBatch::dealWithNum(const PosPluAll &item, const Decimal &value)
{
    const List<PosOrder> picked = linesOf(item);
    // The value is compared with the total over the item's lines. With lines of 1 and 2, a value
    // of 4 adds a line, while 3 or less changes nothing and answers `ModifyOpenItem`.
    if (hasFlag(item.flag(), ItemFlag::OpenItem))
        return quantityOf(picked) < value ? Pick{Pick::NewOpenItem, add(item)} : Pick{Pick::ModifyOpenItem, {}};

    const bool isSeafood = hasFlag(item.flag(), ItemFlag::Seafood);
    // A first pick starts at the quantity 1 that `pickedLine` sets; the value is not read here.
    if (picked.isEmpty())
        return {isSeafood ? Pick::Seafood : Pick::Added, add(item)};

    const Ref<PosOrder> &line = picked.first();
    // This stands before the seafood case, so a seafood line at zero leaves without a question
    // about its weight. Removing the last line leaves an empty list, not an absent one, so the
    // batch still counts as started.
    if (value == 0) {
        List<PosOrder> others = lines();
        others.removeOne(line);
        m_currentDto.set_list(others);
        return {};
    }
    if (isSeafood)
        return {Pick::Seafood, line};
    setQuantity(line, value.toText());
    return {};
}

Ref<PosOrder> PickBatch::add(const PosPluAll &item)
{
    Ref<PosOrder> line = pickedLine(item);
    m_currentDto.set_list(lines() << line);
    return line;
}

List<PosOrder> PickBatch::linesOf(const PosPluAll &item) const
{
    return where(lines(), &PosOrder::pluCode, item.code());
}

QString PickBatch::itemNum(const PosPluAll &item) const
{
    const List<PosOrder> picked = linesOf(item);
    return picked.isEmpty() ? u"0"_s : quantityOf(picked).toFixed();
}

QString PickBatch::itemNum(const PosSortAll &category) const
{
    return quantityOf(where(lines(), &PosOrder::sortCode, category.code())).toFixed();
}

QString PickBatch::countText() const
{
    return quantityOf(lines()).toText();
}

QString PickBatch::amountText() const
{
    Decimal sum;
    for (const Ref<PosOrder> &line : lines()) {
        // Only a gift has a discount here. That is rounded and the product is not: subtracting could leave a cent.
        if (!OrderLine(line).isGift())
            sum += Decimal::fromText(line->number()) * Decimal::fromText(line->price());
    }
    return isStarted() ? sum.toFixed() : u"0"_s;
}

void PickBatch::handOver(const Text &tableNo, const Callback<> &done) const
{
    const Text &accnt = m_currentDto.accnt();
    if (LocalMenu::isTemporary(accnt)) {
        // An unstarted batch holds nothing but still calls back. One whose lines were all removed
        // is held as an empty list.
        if (isStarted())
            LocalMenu::hold(accnt, lines());
        done();
    } else if (!lines().isEmpty()) {
        PosPluFacade::saveCachePosOrder(accnt, tableNo, lines(), done);
    }
}

} // namespace zebo
