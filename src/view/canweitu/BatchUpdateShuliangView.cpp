/*
 * Offers one factor field and two actions, which both lead to `change` with their own operator.
 * That method joins the factor's text with the orders of the lines selected in `canDanList`, stops
 * if the change is refused, and otherwise sends it for the bill. `canDanList` must be set before
 * an action is tapped.
 */
#include "view/canweitu/BatchUpdateShuliangView.h"

#include "ui/component/TextInputs.h"
#include "ui/toolkit/Layout.h"
#include "ui/toolkit/Stage.h"
#include "view/Refusal.h"
#include "view/canweitu/SendCells.h"

namespace zebo {

namespace {

constexpr int ActionHeight = 80;
constexpr int FieldMargin = 20;
constexpr int BelowQuarterHeight = 50;
constexpr int LeastHeight = ActionHeight + Theme::FieldHeight + FieldMargin;

} // namespace

BatchUpdateShuliangView::BatchUpdateShuliangView()
    : m_factor(new TextInputWithPrompt(BatchChange::Prompt))
{
    auto *actions = new TouchList<ActionCell>(ItemRendererForUpdateNum(), {.rowHeight = ActionHeight, .columns = 2});
    actions->setItems({{u"整单除/"_s, [this] { change(BatchChange::Divide); }},
                       {u"整单乘*"_s, [this] { change(BatchChange::Multiply); }}});
    m_factor->setFixedHeight(Theme::FieldHeight);
    setSkin({Theme::BodyColor});
    VBox{stretch(), HBox{gap(FieldMargin), m_factor, gap(FieldMargin)}, stretch(), fixed(ActionHeight, actions)}
        .attachTo(this);

    actions->onTap(this, [](const ActionCell &action) { action.run(); });
    // Gaining focus empties the field, whether it holds the prompt or a factor typed earlier.
    listen(m_factor, &TextInput::focusIn, m_factor, &QLineEdit::clear);
}

QSize BatchUpdateShuliangView::sizeOver(const QSize &screen)
{
    // Two thirds of the width, and a quarter of the height less 50: a screen of 600 by 1000 gives
    // 400 by 200, unless `LeastHeight` is more.
    return {screen.width() * 2 / 3, std::max(LeastHeight, screen.height() / 4 - BelowQuarterHeight)};
}

void BatchUpdateShuliangView::initPage()
{
    // The prompt is set as the field's own text. With the focus given up, the next tap into the
    // field brings `focusIn` again, which clears it.
    m_factor->clearFocus();
    m_factor->setText(BatchChange::Prompt);
}

void BatchUpdateShuliangView::change(BatchChange::Operator op)
{
    BatchChange change{{}, op, m_factor->text()};
    for (const OrderLine &line : canDanList->selectedItems())
        change.lines.append(line.order());

    // A refusal leaves the pop-up open with the factor as typed.
    if (refuses(change.refusal(), {}))
        return;
    change.send(bill(), {this, [this] {
                             Stage::current().removePopUp(this);
                             emit refreshorder();
                         }});
}

} // namespace zebo
