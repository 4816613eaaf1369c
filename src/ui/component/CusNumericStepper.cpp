#include "ui/component/CusNumericStepper.h"

#include "ui/theme/AssetsBitmapData.h"

namespace zebo {

namespace {

constexpr int ButtonWidth = 60;
constexpr int IconMargin = 6; // The value may reach this far under each button, up to its icon.
constexpr TextStyle ValueStyle{.align = Qt::AlignCenter};

QRect decrementArea(const QRect &stepper)
{
    return stepper.adjusted(0, 0, ButtonWidth - stepper.width(), 0);
}

QRect incrementArea(const QRect &stepper)
{
    return stepper.adjusted(stepper.width() - ButtonWidth, 0, 0, 0);
}

QRect valueArea(const QRect &stepper)
{
    return stepper.adjusted(ButtonWidth - IconMargin, 0, IconMargin - ButtonWidth, 0);
}

} // namespace

Decimal CusNumericStepper::bound(const Decimal &value) const
{
    return value > maximum ? maximum : value > minimum ? value : minimum;
}

void CusNumericStepper::render(Cell &cell, const QRect &area, const Decimal &value,
                               const std::function<void(const Decimal &)> &changed) const
{
    const Decimal shown = bound(value);
    const auto addButton = [&](const QRect &button, const QString &name, const QPixmap &icon, int steps) {
        cell.picture(button, icon);
        // With a copy of the stepper: the tap comes after the drawing, which the stepper need not outlive.
        cell.addPart(button, name, [stepper = *this, shown, steps, changed] {
            changed(stepper.bound(shown + stepper.step * steps));
        });
    };
    if (!autoHide || shown != 0)
        addButton(decrementArea(area), u"-"_s, AssetsBitmapData::decrementIcon, -1);
    cell.text(valueArea(area), shown.toText(), ValueStyle);
    addButton(incrementArea(area), u"+"_s, AssetsBitmapData::incrementIcon, 1);
}

} // namespace zebo
