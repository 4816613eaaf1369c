#include "workflow/ordering/OpenTable.h"

#include "base/StringUtils.h"
#include "record/entity/PosMaster.h"
#include "remote/facade/PosCodeFacade.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/service/ExceptUtil.h"
#include "store/SysOptionUtil.h"
#include "workflow/ordering/BillHead.h"
#include "workflow/ordering/LocalMenu.h"
#include "workflow/ordering/TableRow.h"

#include <QRegularExpression>
#include <QSet>

namespace zebo {

namespace {

constexpr int LimitsLength = 5;
constexpr int StatisticsCodeLimit = 4;

/// What the waiter is told when an opening finds the table open already: the bill there may be a colleague's.
const QString OpenAlreadyWarning = u"该桌已经开台,请核对主单"_s;
/// What the waiter is asked then, before the held lines join that bill.
const QString JoinOpenBillQuestion = u"%1桌已经开台,是否将临时点菜加入该桌的主单?"_s;

/// The tables whose last opening failed without a clear refusal.
QSet<QStringList> tablesInDoubt;

QStringList keyOf(const PosMaster &head)
{
    return {head.hotelId().orEmpty(), head.pccode().orEmpty(), head.tableno().orEmpty()};
}

/// What may come of an opening. After a fault, which the fault router shows, none of them is called.
struct OpeningCallbacks {
    /// With the number of the new bill.
    Callback<Text> opened;
    /// With the message for the waiter, never blank.
    Callback<Text> refused;
    /// With the number of the bill that the table turned out to have. Nothing was sent.
    Callback<Text> openAlready;
};

void sendOpening(const Ref<PosMaster> &head, const Text &pcid, const OpeningCallbacks &callbacks)
{
    const auto answered = [callbacks](const Text &reply) {
        if (const Text accnt = billNumberOf(reply); accnt.isPresent())
            callbacks.opened(accnt);
        else
            callbacks.refused(openingRefusal(reply));
    };
    const auto failed = [key = keyOf(*head), show = ExceptUtil::alsoShown({})](const std::optional<FaultEvent> &fault) {
        if (fault && !ExceptUtil::isBusinessFault(fault->message))
            tablesInDoubt.insert(key);
        show(fault);
    };
    tablesInDoubt.remove(keyOf(*head));
    PosMasterFacade::savePosMaster(head, pcid, answered, failed);
}

void openTable(const Ref<PosMaster> &head, const Text &pcid, const OpeningCallbacks &callbacks)
{
    if (!tablesInDoubt.contains(keyOf(*head)))
        return sendOpening(head, pcid, callbacks);
    loadTables(head->pccode(), "", AllCodes, [head, pcid, callbacks](const TableRows &tables) {
        for (const TableRow &table : tables) {
            if (table.tableNo() == head->tableno() && table.state() == TableState::InUse)
                return callbacks.openAlready(table.accnt());
        }
        sendOpening(head, pcid, callbacks);
    });
}

/// Marks the bill, hands it what the road says and goes on to it.
void handOver(const OpeningRoad &road, const BillContext &bill, bool isNew)
{
    road.mark(bill);
    const Callback<> goOn([goOn = road.goOn, bill] { goOn(bill); });
    if (isNew && StringUtils::isNotEmpty(road.statisticsCode))
        saveStatisticsCode(bill.accnt, road.statisticsCode, goOn);
    else if (road.heldLinesOf.isPresent())
        LocalMenu::moveTo(road.heldLinesOf, bill, goOn);
    else
        goOn();
}

} // namespace

Text HeadForm::refusal(bool needsStatisticsCode) const
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]+"_s));
    if (needsStatisticsCode && statisticsCode.isEmpty())
        return "必须选择统计码！";
    if (!digits.match(guests).hasMatch())
        return "必须填入数字！";
    return {};
}

bool isStatisticsCodeRequired()
{
    const QString limits = SysOptionUtil::getSysOptionByCatalogItem("pos", "open_item_limit");
    return limits.size() >= LimitsLength && hasFlag(limits, StatisticsCodeLimit);
}

void openAndHandOver(const Ref<PosMaster> &head, const OpeningRoad &road)
{
    const auto billOf = [table = road.table](const Text &accnt) {
        BillContext bill = table;
        bill.accnt = accnt;
        return bill;
    };
    const auto openAlready = [road, billOf](const Text &accnt) {
        const BillContext bill = billOf(accnt);
        if (road.ask) {
            return road.ask(JoinOpenBillQuestion.arg(bill.tableNo.orEmpty()),
                            {road.visit, [road, bill] { handOver(road, bill, false); }});
        }
        handOver(road, bill, false);
        road.tell(OpenAlreadyWarning);
    };
    openTable(head, road.pcid,
              {.opened = {road.visit, [road, billOf](const Text &accnt) { handOver(road, billOf(accnt), true); }},
               .refused = road.tell,
               .openAlready = {road.visit, openAlready}});
}

void saveStatisticsCode(const Text &accnt, const Text &code, const Callback<> &done)
{
    const auto write = [code, done](const Ref<PosMaster> &head) {
        if (!head) {
            done();
            throw Error(u"没找到该主单信息,统计码未保存"_s);
        }
        head->set_type3(code);
        PosCodeFacade::updateCode(
            head, [done] { done(); }, ExceptUtil::alsoShown(done));
    };
    PosMasterFacade::getPosMaterByAccnt(accnt, write, ExceptUtil::alsoShown(done));
}

void saveEditedHead(const Ref<PosMaster> &head, const HeadForm &form)
{
    const Ref<PosMaster> edited = copyOf(head);
    edited->set_empid(form.waiters);
    edited->set_gsts(form.guests);
    edited->set_type3(form.statisticsCode);
    PosCodeFacade::updateCode(edited);
}

} // namespace zebo
