#include "ui/component/CusNumericStepper.h"

#include "ui/component/IconButton.h"
#include "ui/theme/AssetsBitmapData.h"
#include "ui/toolkit/Label.h"
#include "ui/toolkit/TextInput.h"

#include <QFocusEvent>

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

bool showsDecrement(const Decimal &value, bool autoHide)
{
    return !autoHide || value != 0;
}

} // namespace

Decimal StepperRange::bound(const Decimal &value) const
{
    return value > maximum ? maximum : value > minimum ? value : minimum;
}

CusNumericStepper::CusNumericStepper()
    : m_field(new Label({}, ValueStyle))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_field->setParent(this);
    m_field->setFocusPolicy(Qt::ClickFocus);
    m_field->installEventFilter(this);
    m_decrement = addButton(u"-"_s, AssetsBitmapData::decrementIcon, -1);
    m_increment = addButton(u"+"_s, AssetsBitmapData::incrementIcon, 1);
    setValue(0);
}

void CusNumericStepper::render(Cell &cell, const QRect &area, const Decimal &value, bool autoHide,
                               const std::function<void(const Decimal &)> &changed)
{
    static const StepperRange range;
    const Decimal shown = range.bound(value);
    const auto addButton = [&](const QRect &button, const QString &name, const QPixmap &icon, int steps) {
        cell.picture(button, icon);
        cell.addPart(button, name, [=] { changed(range.bound(shown + range.step * steps)); });
    };
    if (showsDecrement(shown, autoHide))
        addButton(decrementArea(area), u"-"_s, AssetsBitmapData::decrementIcon, -1);
    cell.text(valueArea(area), shown.toText(), ValueStyle);
    addButton(incrementArea(area), u"+"_s, AssetsBitmapData::incrementIcon, 1);
}

void CusNumericStepper::setValue(const Decimal &value)
{
    m_value = value;
    m_field->setText(this->value().toText());
    m_decrement->setHidden(!showsDecrement(this->value(), m_autoHide));
}

void CusNumericStepper::setRange(const StepperRange &range)
{
    m_range = range;
    setValue(m_value);
}

void CusNumericStepper::setAutoHide(bool autoHide)
{
    m_autoHide = autoHide;
    setValue(m_value);
}

bool CusNumericStepper::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !isFocusLoan(static_cast<QFocusEvent *>(event)->reason())) {
        setValue(Decimal::fromText(m_field->text().section(u'.', 0, 0)));
        emit changed();
    }
    return false;
}

void CusNumericStepper::resizeEvent(QResizeEvent *)
{
    m_field->setGeometry(valueArea(rect()));
    m_decrement->setGeometry(decrementArea(rect()));
    m_increment->setGeometry(incrementArea(rect()));
}

IconButton *CusNumericStepper::addButton(const QString &name, const QPixmap &icon, int steps)
{
    auto *button = new IconButton({}, icon);
    button->setParent(this);
    button->setAccessibleName(name);
    button->setSkin({.radius = Theme::PopUpCornerRadius});
    listen(button, &Control::clicked, this, [this, steps] {
        setValue(value() + m_range.step * steps);
        emit changed();
    });
    return button;
}

} // namespace zebo
