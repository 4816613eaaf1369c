#include "view/canweitu/CheckoutSummaryPanel.h"

#include "ui/component/CusLabel.h"
#include "ui/renderer/TitledValue.h"
#include "ui/toolkit/Layout.h"

namespace zebo {

namespace {

constexpr int FigureHeight = 52;

/// A title, and its value beside it. The value is a label of its own, so that a screen reader reads it out as it
/// reads any text; the figure as a whole bears the title, and the value for those who look it up by that.
class Figure : public Control {
public:
    Figure(QString title, const QColor &color)
        : m_title(std::move(title))
        , m_style{.color = color}
        , m_value(new CusLabel)
    {
        m_value->setTextStyle({.color = color});
        HBox{margins(ValueTitleWidth, 0, 0, 0), grow(m_value)}.attachTo(this);
        // The columns share the width equally, whatever their texts.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(FigureHeight);
    }

    Label *value() const { return m_value; }

    AccessibleInfo accessibleInfo() const override { return {QAccessible::Grouping, m_title, m_value->text()}; }

protected:
    void paint(QPainter &painter) override
    {
        Style::drawText(painter, {0, 0, ValueTitleWidth, height()}, m_title, m_style);
    }

private:
    QString m_title;
    TextStyle m_style;
    CusLabel *m_value;
};

} // namespace

CheckoutSummaryPanel::CheckoutSummaryPanel()
{
    using Summary = CheckoutSummary;
    const auto row = [](QWidget *left, QWidget *right) { return HBox{spacing(10), grow(left), grow(right)}; };
    setSkin({.background = Theme::DEFAULT_COLOR_WHITE, .border = Theme::RowBorderColor});
    VBox{
        margins(15, 10, 10, 10),
        row(figure(u"主  桌  号:"_s, &Summary::tables), figure(u"单  据  号:"_s, &Summary::billNumber)),
        row(figure(u"开单时间:"_s, &Summary::opened), figure(u"人        数:"_s, &Summary::guests)),
        row(figure(u"消费金额:"_s, &Summary::amount), figure(u"服  务  费:"_s, &Summary::serviceCharge)),
        row(figure(u"折扣金额:"_s, &Summary::discount), figure(u"税费金额:"_s, &Summary::tax)),
        row(figure(u"付款金额:"_s, &Summary::paid), figure(u"应收金额:"_s, &Summary::due, Theme::AttentionColor)),
    }
        .attachTo(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CheckoutSummaryPanel::setSummary(const CheckoutSummary &summary)
{
    for (const auto &[label, field] : std::as_const(m_figures))
        label->setText(summary.*field);
}

QWidget *CheckoutSummaryPanel::figure(const QString &title, Field field, const QColor &color)
{
    auto *shown = new Figure(title, color);
    m_figures.emplaceBack(shown->value(), field);
    return shown;
}

} // namespace zebo
