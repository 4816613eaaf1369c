#include "workflow/ordering/OpenTable.h"

#include "record/entity/PosMaster.h"
#include "remote/facade/PosCodeFacade.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/service/ExceptUtil.h"
#include "store/SysOptionUtil.h"
#include "workflow/ordering/BillHead.h"
#include "workflow/ordering/TableRow.h"

#include <QRegularExpression>
#include <QSet>

namespace zebo {

namespace {

constexpr int LimitsLength = 5;
constexpr int StatisticsCodeLimit = 4;

/// The tables whose last opening failed without a clear refusal.
QSet<QStringList> tablesInDoubt;

QStringList keyOf(const PosMaster &head)
{
    return {head.hotelId().orEmpty(), head.pccode().orEmpty(), head.tableno().orEmpty()};
}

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
