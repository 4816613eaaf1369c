#pragma once

#include "ui/toolkit/ButtonBar.h"

namespace zebo {

/// A cell of the dark order bar: its icon alone, never shown as selected.
struct ButtonGroupButtonWithIcon {
    void operator()(Cell &cell, const BarItem &item) const;
};

/// A state tab: its label, underlined while selected.
struct ButtonGroupButtonForCategory {
    void operator()(Cell &cell, const BarItem &item) const;
};

/// A tab of the home screen: one of its two icons, on the bar's own background.
struct ButtonGroupButtonWithStatusIcon {
    void operator()(Cell &cell, const BarItem &item) const;
};

} // namespace zebo
