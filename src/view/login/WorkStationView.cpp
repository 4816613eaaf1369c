/*
 * Collects the details of a work station, saves them on the server and then moves on to the shift
 * chooser.
 */
#include "view/login/WorkStationView.h"

#include "base/AlertTitles.h"
#include "base/Clock.h"
#include "remote/facade/WorkStationStatusFacadeService.h"
#include "session/UserManager.h"
#include "ui/component/Alert.h"
#include "ui/component/FormRows.h"
#include "ui/component/TipView.h"
#include "view/login/CashierSelectView.h"

namespace zebo {

namespace {

constexpr auto PauseBeforeShifts = 2000ms;

} // namespace

WorkStationView::WorkStationView()
    : CusPanel(u"工作站资料"_s, NoButtons)
    , m_code(new ItemTextInput(u"代码"_s))
    , m_descript(new ItemTextInput(u"描述"_s))
    , m_principal(new ItemTextInput(u"姓名"_s))
    , m_phone(new ItemTextInput(u"电话"_s))
{
    auto *confirm = ItemLable::button(u"确   定"_s);
    listen(confirm, &Control::clicked, this, &WorkStationView::send);
    setContent(VBox{m_code, m_descript, m_principal, m_phone, gap(20), confirm});
}

void WorkStationView::initData()
{
    m_code->setText(UserManager::getWorkStationCode());
}

void WorkStationView::send()
{
    // Only the description is required; name and phone are sent even when empty.
    if (m_descript->text().isEmpty()) {
        AlertForWarn::show(u"必须输入站点描述!"_s, AlertTitle::Hint);
        return;
    }
    const auto saved = [this] {
        TipView::getInstance().open(u"站点设置成功...正在获取班别信息"_s);
        // The toast stays open through the pause; handOff closes it once the shifts have come or
        // failed to come.
        Clock::after(PauseBeforeShifts, {this, CashierSelectView::handOff});
    };
    // The station is identified by the session's id, not by the code in the form. A failure leaves
    // the form open with its texts, so the user can tap again.
    WorkStationStatusFacadeService::updateWorkStationDescript(
        UserManager::getWorkStationId(), m_descript->text(), Text(), m_principal->text(), m_phone->text(),
        {this, saved}, {this, [] { AlertForError::show(u"站点设置失败"_s, AlertTitle::Hint); }});
}

} // namespace zebo
