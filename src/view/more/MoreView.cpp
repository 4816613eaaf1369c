/*
 * Offers the links to the user centre, the settings and the network test, and the log-out. The
 * screens open through push on the home screen's stack, above its tab bar, so ViewUtil::homeView
 * must be set while this view is in use. logOut marks the user as gone, shows a toast for a second
 * and returns to the login screen.
 */
#include "view/more/MoreView.h"

#include "base/Clock.h"
#include "session/AppUtil.h"
#include "ui/component/Alert.h"
#include "ui/component/FormRows.h"
#include "ui/component/TipView.h"
#include "ui/theme/AssetsBitmapData.h"
#include "view/MainView.h"
#include "view/ViewUtil.h"
#include "view/home/HomeView.h"
#include "view/login/LoginView.h"
#include "view/more/NetTestView.h"
#include "view/more/PrintSettingView.h"
#include "view/more/UserCenterView.h"
#include "view/more/VersionView.h"
#include "workflow/sync/SyncDBUtil.h"

namespace zebo {

namespace {

constexpr milliseconds LogOutPause = 1000ms;

// Returns the opened screen so that the caller can load its data. Having no tab, such a screen
// leaves the bar's mark on the tab it was opened from.
template <class Screen>
Screen *push()
{
    return ViewUtil::homeView->pushView<Screen>();
}

void rebuildMenuAtNextLogin()
{
    // This only places the request; the message asks the user to log in again for it to take
    // effect.
    SyncDBUtil::requestRebuild();
    AlertForOk::show("更新成功,请重新登录！");
}

} // namespace

MoreView::MoreView()
    : CusPanel(u"更多"_s, NoButtons)
{
    using Icons = AssetsBitmapData;
    auto *exit = ItemLable::button(u"退出系统"_s);
    listen(exit, &Control::clicked, this, &MoreView::logOut);
    setContent(VBox{
        link(u"个人中心"_s, Icons::moreViewUserCenter, [] { push<UserCenterView>()->getTheDate(); }),
        link(u"打印设置"_s, Icons::moreViewDaYinJi, [] { push<PrintSettingView>(); }),
        link(u"菜谱更新"_s, Icons::moreViewUpdate, rebuildMenuAtNextLogin),
        link(u"网络测试"_s, Icons::moreViewNetTest, [] { push<NetTestView>()->initData(); }),
        link(u"版本信息"_s, Icons::moreViewVersion, [] { push<VersionView>(); }),
        gap(20),
        exit,
    });
}

// The action is a plain function pointer, so a lambda passed here cannot capture anything.
QWidget *MoreView::link(const QString &title, const QPixmap &icon, void (*action)())
{
    auto *row = ItemLable::link(title, icon);
    listen(row, &Control::clicked, this, action);
    return row;
}

/// The server is not told, and nothing is cleared: the next login overwrites the session.
void MoreView::logOut()
{
    const auto leave = [] {
        TipView::getInstance().close();
        ViewUtil::mainView->popView<LoginView>();
    };
    // The waiter has left from the tap on: a session lost in the pause is the next login's.
    AppUtil::isLogined = false;
    TipView::getInstance().open("正在注销...请稍后");
    Clock::after(LogOutPause, {this, leave});
}

} // namespace zebo
