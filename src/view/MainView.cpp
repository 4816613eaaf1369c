#include "view/MainView.h"

#include "base/Console.h"
#include "base/EventLocator.h"
#include "base/EventTypes.h"
#include "record/RpcClassAliasUtil.h"
#include "ui/component/Alert.h"
#include "ui/component/CusAlertCore.h"
#include "view/ViewUtil.h"
#include "workflow/login/Reconnect.h"

namespace zebo {

MainView::MainView()
{
    ViewUtil::mainView = this;
    EventLocator::getInstance().registerListener(EventTypes::CLIENT_SESSION_INVALID,
                                                 {this, [this] { offerReconnect(); }});
    RpcClassAliasUtil::init();
}

MainView::~MainView()
{
    ViewUtil::mainView = nullptr;
}

void MainView::offerReconnect()
{
    consoleLine(u"session失效"_s);
    const auto confirmed = [this] {
        reconnect([] { CusAlertCore::show(u"连接成功，请继续操作！"_s, u"提示"_s); },
                  {this, [](const QString &fault) { AlertForWarn::show(fault); }});
    };
    AlertForWarn::show(u"Session失效，请重新发起连接"_s, u"提示"_s, AlertWithIcon::OK, nullptr, {this, confirmed});
}

} // namespace zebo
