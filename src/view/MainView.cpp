#include "view/MainView.h"

#include "base/AlertTitles.h"
#include "base/Console.h"
#include "base/EventLocator.h"
#include "base/EventTypes.h"
#include "record/RpcClassAliasUtil.h"
#include "session/AppUtil.h"
#include "ui/component/Alert.h"
#include "ui/component/CusAlertCore.h"
#include "view/ViewUtil.h"
#include "view/login/CashierSelectView.h"
#include "view/login/LoginView.h"
#include "view/login/WorkStationView.h"
#include "workflow/login/Reconnect.h"

namespace zebo {

MainView::MainView()
{
    ViewUtil::mainView = this;
    EventLocator &bus = EventLocator::getInstance();
    bus.registerListener(EventTypes::CLIENT_SESSION_INVALID, {this, [this] { offerReconnect(); }});
    bus.registerListener(EventTypes::CLIENT_CALL_WITHHELD, {this, [this] { offerReconnectAgain(); }});
    RpcClassAliasUtil::init();
}

MainView::~MainView()
{
    ViewUtil::mainView = nullptr;
}

bool MainView::isSessionInUse() const
{
    const QWidget *top = topView();
    return AppUtil::isLogined || (top && (top == findView<WorkStationView>() || top == findView<CashierSelectView>()));
}

void MainView::offerReconnect()
{
    consoleLine(u"session失效"_s);
    // Before the shift is chosen, a reset that fails leads back to the login screen, where no offer could be
    // answered: a loss that the reset itself meets is told by its failure alone.
    if (!isSessionInUse() || (!AppUtil::isLogined && isReconnecting()))
        return;
    const auto failed = [this](const QString &fault) {
        // Only a new login helps now, and the screens between the login and the home screen have no way back.
        if (!AppUtil::isLogined)
            popView<LoginView>();
        AlertForWarn::show(fault);
    };
    const auto confirmed = [this, failed] {
        --m_openOffers;
        // The road may have gone back to the login screen meanwhile, and a log-out leaves the session to the next.
        if (!isSessionInUse())
            return;
        reconnect([] { CusAlertCore::show(u"连接成功，请继续操作！"_s, AlertTitle::Hint); }, {this, failed});
    };
    ++m_openOffers;
    AlertForWarn::show(u"Session失效，请重新发起连接"_s, AlertTitle::Hint, AlertWithIcon::OK, nullptr,
                       {this, confirmed});
}

void MainView::offerReconnectAgain()
{
    if (m_openOffers == 0 && !isReconnecting())
        offerReconnect();
}

} // namespace zebo
