#pragma once

#include "base/Decimal.h"
#include "ui/toolkit/Cell.h"

namespace zebo {

/// "-", a value that cannot be typed, and "+": a quantity stepper, drawn as a part of a list row.
///
/// It is drawn on the row's cell like the rest of the row, so that a virtual list of any length needs no widget for
/// it. It holds no value of its own: the row's item does, and the row redraws it from that. The buttons are parts of
/// the cell, whose accessible names are the two signs and whose taps neither select nor tap the row; the value shown
/// joins the row's name.
struct CusNumericStepper {
    static constexpr QSize DefaultSize{160, 100};

    Decimal minimum = 0;
    Decimal maximum = 100;
    Decimal step = 1;
    /// Hides "-" while the value is 0.
    bool autoHide = false;

    /// The nearest value in range; the minimum for what is no number.
    Decimal bound(const Decimal &value) const;

    /// Draws the stepper in the area, showing the value held in range. `changed` gets the new value after every tap
    /// on a button, also at a bound, where the value stays.
    void render(Cell &cell, const QRect &area, const Decimal &value,
                const std::function<void(const Decimal &)> &changed) const;
};

} // namespace zebo
