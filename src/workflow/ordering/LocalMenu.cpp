#include "workflow/ordering/LocalMenu.h"

#include "record/dto/LocalPluDto.h"
#include "remote/facade/PosPluFacade.h"
#include "workflow/ordering/BillContext.h"

#include <algorithm>

namespace zebo {

namespace {

Ref<LocalPluDto> recordOf(const Text &accnt)
{
    const auto found = std::find_if(LocalMenu::list.crbegin(), LocalMenu::list.crend(),
                                    [&](const Ref<LocalPluDto> &record) { return record->accnt() == accnt; });
    return found == LocalMenu::list.crend() ? nullptr : *found;
}

} // namespace

bool LocalMenu::isTemporary(const Text &accnt)
{
    return accnt.isAbsent() || accnt == TemporaryAccnt || accnt == "P02";
}

List<PosOrder> LocalMenu::linesOf(const Text &accnt)
{
    const Ref<LocalPluDto> record = recordOf(accnt);
    return record ? orEmpty(record->list()) : List<PosOrder>();
}

void LocalMenu::hold(const Text &accnt, const List<PosOrder> &lines)
{
    Ref<LocalPluDto> record = recordOf(accnt);
    if (!record) {
        record = make<LocalPluDto>();
        record->set_accnt(accnt);
        list.append(record);
    }
    record->set_list(orEmpty(record->list()) + lines);
}

void LocalMenu::release(const Text &accnt)
{
    if (const Ref<LocalPluDto> record = recordOf(accnt))
        record->set_list(List<PosOrder>());
}

void LocalMenu::moveTo(const Text &accnt, const BillContext &bill, const Callback<> &moved)
{
    PosPluFacade::saveCachePosOrder(bill.accnt, bill.tableNo, linesOf(accnt), [accnt, moved] {
        release(accnt);
        moved();
    });
}

} // namespace zebo
