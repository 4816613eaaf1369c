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

/// Without a business date no bill can be opened or listed, so the login starts again.
void backToLogin()
{
    ViewUtil::mainView->popView<LoginView>();
    AppUtil::isLogined = false;
    AlertForWarn::show(Shift::UndatedText, AlertTitle::Hint);
}

} // namespace

CashierSelectView::CashierSelectView()
    : CusPanel(u"选择班别"_s, NoButtons)
    , m_shifts(new TouchList<Ref<CodeRow>>(ItemRendererWithSelectedIcon(), {SelectionMode::Single}))
{
    m_shifts->onSelect(this, [this](const Ref<CodeRow> &shift) {
        Shift::choose(*shift, {this, enterHome}, {this, backToLogin});
    });
    setContent(VBox{m_shifts});
}

void CashierSelectView::handOff()
{
    const auto arrived = [](const List<CodeRow> &shifts) {
        TipView::getInstance().close();
        ViewUtil::mainView->pushView<CashierSelectView>()->setDataProvider(shifts);
    };
    Shift::fetchAll({ViewUtil::mainView, arrived}, {ViewUtil::mainView, [] { TipView::getInstance().close(); }});
}

} // namespace zebo
