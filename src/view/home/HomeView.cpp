/*
 * Keeps a stack of screens and the tab bar below it in step. takeTabsOfContext builds the tabs at
 * construction and again at a new login, and makes sure that one of their screens is shown. A tap
 * runs through tabTapped, which pushes the tab's screen; the navigator's change then leads to
 * markShownScreen, which sets the bar. shownTab links the two by comparing the current view with
 * the screens of the tabs.
 */
#include "view/home/HomeView.h"

#include "session/AppUtil.h"
#include "ui/renderer/BarButtons.h"
#include "ui/theme/AssetsBitmapData.h"
#include "ui/toolkit/ButtonBar.h"
#include "ui/toolkit/Layout.h"
#include "view/Rights.h"
#include "view/ViewUtil.h"
#include "view/canweitu/CanWeiTuView.h"
#include "view/dingdan/DingDanView.h"
#include "view/dingdan/SimphonyDingDanView.h"
#include "view/more/MoreView.h"
#include "view/zhangdan/ZhangDanView.h"
#include "workflow/config/LoadConfig.h"

namespace zebo {

struct HomeView::Tab {
    BarItem look;
    QString right; ///< What the user needs to open it; empty for nothing.
    void (*push)(ViewNavigator &, Direction);
    QWidget *(*screen)(const ViewNavigator &);

    // Captureless lambdas turn the screen type into plain function pointers, so tabs of different
    // screens fit into one vector.
    template <class Screen>
    static Tab of(const BarItem &look, const QString &right = {})
    {
        return {look, right, [](ViewNavigator &stack, Direction direction) { stack.pushView<Screen>(direction, true); },
                [](const ViewNavigator &stack) -> QWidget * { return stack.findView<Screen>(); }};
    }
};

std::vector<HomeView::Tab> HomeView::tabsOfContext()
{
    using Icons = AssetsBitmapData;
    const BarItem tables{u"餐位图"_s, Icons::canWeiTuIcon1, Icons::canWeiTuIcon2};
    const BarItem reservations{u"订单"_s, Icons::dingDanIcon1, Icons::dingDanIcon2};
    const BarItem bills{u"账单"_s, Icons::zhangDanIcon1, Icons::zhangDanIcon2};
    const BarItem more{u"更多"_s, Icons::moreIcon1, Icons::moreIcon2};

    // A tab's position depends on the context: the last one is at 2 here and at 3 below. An index
    // therefore holds only until the tabs are taken again.
    if (LoadConfig::isVarnel()) {
        return {
            Tab::of<CanWeiTuView>(tables),
            Tab::of<SimphonyDingDanView>(bills),
            Tab::of<MoreView>(more),
        };
    }
    return {
        Tab::of<CanWeiTuView>(tables),
        Tab::of<DingDanView>(reservations, RightCode::ResList),
        Tab::of<ZhangDanView>(bills),
        Tab::of<MoreView>(more),
    };
}

HomeView::HomeView()
    : m_tabBar(new ButtonBar(ButtonGroupButtonWithStatusIcon(), Theme::BottomBarHeight))
{
    ViewUtil::homeView = this;
    m_tabBar->setSkin({.background = Theme::FOOTER_BAR_BACKGROUND_COLOR, .border = Theme::TabBarBorderColor});
    VBox{grow(topViewNavigator), m_tabBar}.attachTo(this);

    listen(topViewNavigator, &ViewNavigator::changed, this, &HomeView::markShownScreen);
    listen(m_tabBar, &ButtonBar::changed, this, &HomeView::tabTapped);
    AppUtil::onNewLogin({this, [this] { takeTabsOfContext(); }});
    takeTabsOfContext();
}

HomeView::~HomeView()
{
    ViewUtil::homeView = nullptr;
}

void HomeView::takeTabsOfContext()
{
    m_tabs = tabsOfContext();
    QList<BarItem> looks;
    for (const Tab &tab : m_tabs)
        looks.append(tab.look);
    m_tabBar->setItems(looks);

    // No tab matches when the shown screen belongs to the other set or has no tab at all; the
    // first tab is then pushed. Neither set is empty, which front() relies on.
    if (shownTab() < 0)
        m_tabs.front().push(*topViewNavigator, Direction::Left);
    m_currentIndex = m_markedIndex = std::max(shownTab(), 0);
    markShownScreen();
}

void HomeView::tabTapped()
{
    const int index = m_tabBar->selectedIndex();
    if (index < 0)
        return markShownScreen();

    const Tab &tab = m_tabs.at(index);
    // The exchange stores the new index and yields the old one: from 2 to 0, 2 > 0 gives Left;
    // from 0 to 2 gives Right.
    const Direction direction = std::exchange(m_currentIndex, index) > index ? Direction::Left : Direction::Right;
    if (!tab.right.isEmpty()) {
        // Marked first, so that the bar is right even when the rights cannot be read.
        markShownScreen();
        if (!requireRight(tab.right))
            return;
    }
    tab.push(*topViewNavigator, direction);
}

void HomeView::markShownScreen()
{
    if (const int index = shownTab(); index >= 0)
        m_markedIndex = index;
    m_tabBar->setSelectedIndex(m_markedIndex);
}

int HomeView::shownTab() const
{
    const QWidget *shown = topViewNavigator->currentView();
    const auto tab = std::ranges::find(m_tabs, shown, [&](const Tab &each) { return each.screen(*topViewNavigator); });
    // A null current view must count as no tab, even where it would equal the null of a screen
    // that is not in the stack.
    return shown && tab != m_tabs.end() ? int(tab - m_tabs.begin()) : -1;
}

} // namespace zebo
