#include "workflow/ordering/LocalMenu.h"

#include "record/dto/LocalPluDto.h"
#include "remote/facade/PosPluFacade.h"
#include "remote/service/RemoteConn.h"
#include "session/UserManager.h"
#include "workflow/ordering/BillContext.h"

#include <algorithm>

namespace zebo {

namespace {

/// The lines held for one bill number in one place.
struct Held {
    LocalMenu::Place place;
    Ref<LocalPluDto> record;
};

/// One entry for each place and bill number that has held lines, in the order in which they first did.
QList<Held> &heldLines()
{
    static QList<Held> held;
    return held;
}

Ref<LocalPluDto> recordOf(const LocalMenu::Place &place, const Text &accnt)
{
    const QList<Held> &held = heldLines();
    const auto found = std::find_if(held.crbegin(), held.crend(), [&](const Held &entry) {
        return entry.place == place && entry.record->accnt() == accnt;
    });
    return found == held.crend() ? nullptr : found->record;
}

void letGo(const LocalMenu::Place &place, const Text &accnt)
{
    if (const Ref<LocalPluDto> record = recordOf(place, accnt))
        record->set_list(List<PosOrder>());
}

} // namespace

LocalMenu::Place LocalMenu::Place::current()
{
    // The endpoint that the login went to: it names the context too, so that the training server's lines stay apart
    // from the live one's. The stored setting may have changed since, and reaches no call before the next login.
    return {RemoteConn::endpoint, UserManager::getHotelGroupId(), UserManager::getHotelId()};
}

qsizetype LocalMenu::heldCount()
{
    return heldLines().size();
}

bool LocalMenu::isTemporary(const Text &accnt)
{
    return accnt.isAbsent() || accnt == TemporaryAccnt || accnt == "P02";
}

List<PosOrder> LocalMenu::linesOf(const Text &accnt)
{
    const Ref<LocalPluDto> record = recordOf(Place::current(), accnt);
    return record ? orEmpty(record->list()) : List<PosOrder>();
}

void LocalMenu::hold(const Text &accnt, const List<PosOrder> &lines)
{
    const Place place = Place::current();
    Ref<LocalPluDto> record = recordOf(place, accnt);
    if (!record) {
        record = make<LocalPluDto>();
        record->set_accnt(accnt);
        heldLines().append({place, record});
    }
    record->set_list(orEmpty(record->list()) + lines);
}

void LocalMenu::release(const Text &accnt)
{
    letGo(Place::current(), accnt);
}

void LocalMenu::remove(const Text &accnt, const Ref<PosOrder> &line)
{
    if (const Ref<LocalPluDto> record = recordOf(Place::current(), accnt)) {
        List<PosOrder> lines = orEmpty(record->list());
        lines.removeAll(line);
        record->set_list(lines);
    }
}

void LocalMenu::moveTo(const Text &accnt, const BillContext &bill, const Callback<> &moved)
{
    // The lines that went are those of the place at sending, whatever the session is when the reply comes.
    PosPluFacade::saveCachePosOrder(bill.accnt, bill.tableNo, linesOf(accnt), [place = Place::current(), accnt, moved] {
        letGo(place, accnt);
        moved();
    });
}

} // namespace zebo
