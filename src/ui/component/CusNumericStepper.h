#pragma once

#include "base/Decimal.h"
#include "ui/toolkit/Cell.h"
#include "ui/toolkit/Control.h"

namespace zebo {

class IconButton;
class Label;

struct StepperRange {
    Decimal minimum = 0;
    Decimal maximum = 100;
    Decimal step = 1;

    /// The nearest value in range; the minimum for what is no number.
    Decimal bound(const Decimal &value) const;
};

/// "-", a value that cannot be typed, and "+". The buttons' accessible names are those two signs.
class CusNumericStepper : public Control {
    Q_OBJECT

public:
    static constexpr QSize DefaultSize{160, 100};

    CusNumericStepper();

    /// The same stepper as a part of a list row. `changed` gets the new value after every tap on a button.
    static void render(Cell &cell, const QRect &area, const Decimal &value, bool autoHide,
                       const std::function<void(const Decimal &)> &changed);

    Decimal value() const { return m_range.bound(m_value); }
    void setValue(const Decimal &value);
    void setRange(const StepperRange &range);
    /// Hides "-" while the value is 0.
    void setAutoHide(bool autoHide);

    QSize sizeHint() const override { return DefaultSize; }
    AccessibleInfo accessibleInfo() const override { return {QAccessible::SpinBox, {}, value().toText()}; }

signals:
    /// After every tap on a button, also at a bound, and when the value field loses the focus.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    IconButton *addButton(const QString &name, const QPixmap &icon, int steps);

    StepperRange m_range;
    Decimal m_value;
    bool m_autoHide = false;
    Label *m_field;
    IconButton *m_decrement;
    IconButton *m_increment;
};

} // namespace zebo
