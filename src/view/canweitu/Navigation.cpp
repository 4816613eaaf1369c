/*
 * Moves between screens by pushing or popping to a view type on the main view's navigator, then
 * has the screen it reaches load its data.
 */
#include "view/canweitu/Navigation.h"

#include "view/MainView.h"
#include "view/ViewUtil.h"
#include "view/canweitu/CanWeiTuView.h"
#include "view/canweitu/WodeDianCaiView.h"
#include "view/home/HomeView.h"

namespace zebo {

void openMyOrder(const BillContext &bill)
{
    ViewUtil::mainView->pushView<WodeDianCaiView>()->open(bill);
}

void backToMyOrder(std::optional<int> scrollPosition)
{
    auto *order = ViewUtil::mainView->popView<WodeDianCaiView>();
    if (!order)
        return;
    // Set before initPage() runs; without a value the field is left as it was.
    if (scrollPosition)
        order->canDanListVerticalScrollPosition = *scrollPosition;
    order->initPage();
}

void backToTableMap()
{
    if (auto *home = ViewUtil::mainView->popView<HomeView>())
        home->topViewNavigator->pushView<CanWeiTuView>(Direction::Left, true)->initData();
}

} // namespace zebo
