#include "view/login/CashierSelectView.h"

#include "base/AlertTitles.h"
#include "session/AppUtil.h"
#include "ui/component/Alert.h"
#include "ui/component/TipView.h"
#include "ui/renderer/ChoiceRows.h"
#include "view/MainView.h"
#include "view/ViewUtil.h"
#include "view/home/HomeView.h"
#include "view/login/LoginView.h"
#include "workflow/login/Shift.h"

namespace zebo {

namespace {

void enterHome()
{
    ViewUtil::mainView->pushView<HomeView>();
    AppUtil::isLogined = true;
}

/// The login ends without a shift, and starts again from the login screen.
void backToLogin(const QString &why)
{
    ViewUtil::mainView->popView<LoginView>();
    AppUtil::isLogined = false;
    AlertForWarn::show(why, AlertTitle::Hint);
}

} // namespace

CashierSelectView::CashierSelectView()
    : CusPanel(u"选择班别"_s, NoButtons)
    , m_shifts(new TouchList<Ref<CodeRow>>(ItemRendererWithSelectedIcon(), {SelectionMode::Single}))
{
    // Without a business date no bill can be opened or listed. A shift that the server did not take must not stay
    // ticked, or the next tap on it would only untick it.
    m_shifts->onSelect(this, [this](const Ref<CodeRow> &shift) {
        Shift::choose(*shift, {this, enterHome}, {this, [] { backToLogin(Shift::UndatedText); }},
                      {this, [this] { m_shifts->clearSelection(); }});
    });
    setContent(VBox{m_shifts});
}

void CashierSelectView::handOff()
{
    const auto arrived = [](const List<CodeRow> &shifts) {
        TipView::getInstance().close();
        if (shifts.isEmpty())
            return backToLogin(u"没有可选的班别,请联系管理员"_s);
        ViewUtil::mainView->pushView<CashierSelectView>()->setDataProvider(shifts);
    };
    const auto failed = [](bool isSessionLost) {
        TipView::getInstance().close();
        // Where no reconnect is offered, the login road has ended here and must say so.
        if (isSessionLost && !ViewUtil::mainView->isSessionInUse())
            AlertForWarn::show(u"获取班别信息失败,请重新登录"_s, AlertTitle::Hint);
    };
    Shift::fetchAll({ViewUtil::mainView, arrived}, {ViewUtil::mainView, failed});
}

} // namespace zebo
