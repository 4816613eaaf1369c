#pragma once

#include "ui/toolkit/ViewNavigator.h"

namespace zebo {

class ButtonBar;

/// The home screen, `ViewUtil::homeView`: a stack of the tab screens and what they open, above the tab bar.
///
/// The tabs are those of the context of the latest login. The bar marks the tab screen that is shown, or was shown
/// last when a screen without a tab lies over it.
class HomeView : public Control {
public:
    HomeView();
    ~HomeView() override;

    /// Opens a screen above the tab bar.
    template <class Screen>
    Screen *pushView(Direction direction = Direction::Right)
    {
        return topViewNavigator->pushView<Screen>(direction);
    }

    ViewNavigator *const topViewNavigator = new ViewNavigator;

private:
    struct Tab;

    static std::vector<Tab> tabsOfContext();

    void takeTabsOfContext();
    void tabTapped();
    void markShownScreen();
    /// The tab of the screen shown; -1 for a screen without one.
    int shownTab() const;

    ButtonBar *const m_tabBar;
    std::vector<Tab> m_tabs;
    int m_currentIndex = -1; // The tab chosen last, from which the next slides away.
    int m_markedIndex = -1;
};

} // namespace zebo
