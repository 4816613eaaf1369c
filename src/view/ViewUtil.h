#pragma once

namespace zebo {

class HomeView;
class MainView;

/// The two view stacks, within reach of every screen.
class ViewUtil {
public:
    ViewUtil() = delete;

    /// The root stack, for screens that fill the window.
    static inline MainView *mainView = nullptr;
    /// The home screen, whose stack lies above the tab bar. None before the first login.
    static inline HomeView *homeView = nullptr;
};

} // namespace zebo
