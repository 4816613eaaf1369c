#include "workflow/login/Shift.h"

#include "remote/facade/PosTableFacade.h"
#include "remote/service/ExceptUtil.h"
#include "session/AppUtil.h"
#include "session/StaticVar.h"
#include "session/UserManager.h"

namespace zebo::Shift {

void fetchAll(Callback<List<CodeRow>> arrived, Callback<> failed)
{
    PosTableFacade::getCashierData(std::move(arrived), ExceptUtil::alsoShown(std::move(failed)));
}

void choose(const CodeRow &shift, Callback<> chosen)
{
    StaticVar::cashierCode = shift.code();
    StaticVar::cashierDescript = shift.descript();
    PosTableFacade::setCashier(shift.code(), [code = shift.code(), chosen](const QDateTime &bizDate) {
        UserManager::setCashier(code);
        UserManager::setBizDate(bizDate);
        AppUtil::announceNewLogin();
        chosen();
    });
}

} // namespace zebo::Shift
