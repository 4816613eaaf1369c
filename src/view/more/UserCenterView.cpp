/*
 * Fills the screen in two stages: what the client already knows about the login is set at once,
 * and the totals come later through ShiftReport::load, which hands getResult an optional report.
 * Blanking and filling both go through showReport.
 */
#include "view/more/UserCenterView.h"

#include "base/AlertTitles.h"
#include "session/StaticVar.h"
#include "session/UserManager.h"
#include "ui/component/Alert.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/login/ShiftReport.h"

namespace zebo {

UserCenterView::UserCenterView()
    : CusPanel(u"个人中心"_s, BackButton)
{
    setContent(VBox{m_station, m_user, m_shift, m_opened, m_settled, m_unsettled, m_consumed, m_paid});
}

void UserCenterView::getTheDate()
{
    // Renewed before anything is shown, so that the reply to an earlier call can no longer land on
    // the rows filled below.
    m_request.renew();
    m_station->setText(UserManager::getWorkStationCode());
    m_user->setText(UserManager::getUserCode());
    m_shift->setText(StaticVar::cashierDescript);
    showReport({});

    // In this mode no report is requested, so the totals stay blank behind the warning.
    if (LoadConfig::isVarnel())
        AlertForWarn::show("不支持此功能!", AlertTitle::NoticeWideColon);
    else
        ShiftReport::load({m_request, [this](const std::optional<ShiftReport> &report) { getResult(report); }});
}

void UserCenterView::getResult(const std::optional<ShiftReport> &report)
{
    if (report)
        showReport(*report);
    else
        AlertForWarn::show("未查询到相关数据！", AlertTitle::Hint);
}

void UserCenterView::showReport(const ShiftReport &report)
{
    m_opened->setText(report.opened);
    m_settled->setText(report.settled);
    m_unsettled->setText(report.unsettled);
    m_consumed->setText(report.consumed);
    m_paid->setText(report.paid);
}

} // namespace zebo
