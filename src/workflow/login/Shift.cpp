/*
 * Makes the two server calls about shifts and decides which answer completes a choice.
 * businessDateOf is the test that choose and reconnect share. choose sets StaticVar before it
 * asks, but UserManager only after the answer has passed the test.
 */
#include "workflow/login/Shift.h"

#include "remote/facade/PosTableFacade.h"
#include "remote/service/ExceptUtil.h"
#include "remote/service/Service.h"
#include "session/AppUtil.h"
#include "session/StaticVar.h"
#include "session/UserManager.h"

namespace zebo::Shift {

void fetchAll(Callback<List<CodeRow>> arrived, Callback<bool> failed)
{
    // The router has closed the session gate by the time that the tidying up runs.
    const auto tellFailed = [failed = std::move(failed)] { failed(Service::session_invalid); };
    PosTableFacade::getCashierData(std::move(arrived), ExceptUtil::alsoShown(tellFailed));
}

std::optional<QDateTime> businessDateOf(const amf::Value &reply)
{
    // A value of kind Date may still hold an invalid date, so both are checked.
    if (reply.kind() != amf::Value::Kind::Date || !reply.toDate().isValid())
        return std::nullopt;
    return reply.toDate();
}

void choose(const CodeRow &shift, Callback<> chosen, Callback<> undated, Callback<> failed)
{
    StaticVar::cashierCode = shift.code();
    StaticVar::cashierDescript = shift.descript();
    // The code is copied, since `shift` is a reference that may be gone when the answer comes.
    const auto answered = [code = shift.code(), chosen, undated](const amf::Value &reply) {
        const std::optional<QDateTime> bizDate = businessDateOf(reply);
        if (!bizDate)
            return undated();
        // Shift and date are stored first, so that the announcement and `chosen` find both in
        // place.
        UserManager::setCashier(code);
        UserManager::setBizDate(*bizDate);
        AppUtil::announceNewLogin();
        chosen();
    };
    PosTableFacade::setCashier(shift.code(), answered, ExceptUtil::alsoShown(std::move(failed)));
}

} // namespace zebo::Shift
