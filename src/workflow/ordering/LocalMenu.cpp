#include "workflow/ordering/LocalMenu.h"

#include "record/dto/LocalPluDto.h"
#include "remote/facade/PosPluFacade.h"
#include "remote/service/ExceptUtil.h"
#include "remote/service/RemoteConn.h"
#include "session/UserManager.h"
#include "workflow/checkout/UnknownOutcome.h"
#include "workflow/ordering/BillContext.h"

#include <algorithm>

namespace zebo {

namespace {

/// Lines that went to a table without an answer.
struct Doubt {
    QString tableNo;
    List<PosOrder> lines;
};

/// The lines held for one bill number in one place.
struct Held {
    LocalMenu::Place place;
    Ref<LocalPluDto> record;
    QList<Doubt> doubts; ///< Of the moves whose outcome nobody knows, in their order.
};

/// One entry for each place and bill number that has held lines, in the order in which they first did.
QList<Held> &heldLines()
{
    static QList<Held> held;
    return held;
}

Held *entryOf(const LocalMenu::Place &place, const Text &accnt)
{
    QList<Held> &held = heldLines();
    const auto found = std::find_if(held.rbegin(), held.rend(), [&](const Held &entry) {
        return entry.place == place && entry.record->accnt() == accnt;
    });
    return found == held.rend() ? nullptr : &*found;
}

Ref<LocalPluDto> recordOf(const LocalMenu::Place &place, const Text &accnt)
{
    const Held *entry = entryOf(place, accnt);
    return entry ? entry->record : nullptr;
}

void letGo(const LocalMenu::Place &place, const Text &accnt)
{
    if (Held *entry = entryOf(place, accnt)) {
        entry->record->set_list(List<PosOrder>());
        entry->doubts.clear();
    }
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
    const Place place = Place::current();
    const List<PosOrder> lines = linesOf(accnt);
    const auto failed = [place, accnt, doubt = Doubt{bill.tableNo.orEmpty(), lines},
                         show = ExceptUtil::alsoShown({})](const std::optional<FaultEvent> &fault) {
        if (fault && isOutcomeUnknown(fault->message)) {
            if (Held *entry = entryOf(place, accnt))
                entry->doubts.append(doubt);
        }
        show(fault);
    };
    PosPluFacade::saveCachePosOrder(
        bill.accnt, bill.tableNo, lines,
        [place, accnt, moved] {
            letGo(place, accnt);
            moved();
        },
        failed);
}

QStringList LocalMenu::tablesInDoubt(const Text &accnt)
{
    QStringList tables;
    const Held *entry = entryOf(Place::current(), accnt);
    if (!entry)
        return tables;
    const List<PosOrder> held = orEmpty(entry->record->list());
    for (const Doubt &doubt : entry->doubts) {
        const bool isStillHeld =
            std::ranges::any_of(doubt.lines, [&](const Ref<PosOrder> &line) { return held.contains(line); });
        if (isStillHeld && !tables.contains(doubt.tableNo))
            tables.append(doubt.tableNo);
    }
    return tables;
}

} // namespace zebo
