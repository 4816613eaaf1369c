/*
 * Corrects the name, quantity and price of an open item, either on the server or in the menu's
 * batch. `initPage` takes over the modes that the opener has set; `edit` loads a line into the
 * fields, and `confirm` checks them and writes them to where the line lies. When modifying, the
 * list below the form supplies the line.
 */
#include "view/canweitu/LinshiView.h"

#include "record/entity/PosMaster.h"
#include "remote/facade/PosPluFacade.h"
#include "ui/component/FormRows.h"
#include "view/Refusal.h"
#include "view/canweitu/ItemRendererForWodeDianCai.h"
#include "view/canweitu/Navigation.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/ordering/LineOperations.h"
#include "workflow/ordering/PickedLine.h"

namespace zebo {

LinshiView::LinshiView()
    : LineScreen(u"临时菜操作"_s)
    , m_name(new ItemTextInput(u"名称"_s, Qt::AlignCenter))
    , m_quantity(new ItemTextInput(u"数量"_s, Qt::AlignCenter))
    , m_price(new ItemTextInput(u"金额"_s, Qt::AlignCenter))
    , m_lines(new TouchList<OrderLine>(ItemRendererForWodeDianCai(), {SelectionMode::Single}))
{
    ItemLable *confirmRow = ItemLable::button(u"确   定"_s);
    setContent(VBox{spacing(RowGap), m_name, m_quantity, m_price, confirmRow, m_lines});

    listen(confirmRow, &Control::clicked, this, &LinshiView::confirm);
    // A tap makes that line the target of `confirm` and replaces what was typed for another one.
    listen(m_lines, &ListView::tapped, this, [this](int index) {
        m_lines->setSelectedIndex(index);
        edit(m_lines->items().at(index));
    });
}

void LinshiView::initPage()
{
    // `m_mode` keeps the mode for `confirm`, as the public field is reset here for the next
    // opening.
    m_mode = std::exchange(mianType, EditMode::Server);
    const bool modifies = std::exchange(isModify, false);
    m_lines->setItems(modifies ? toOrderLines(dataList) : OrderLines());
    m_lines->setVisible(modifies);
    // When modifying, the form starts with a null line, so `confirm` changes nothing until the
    // waiter taps one.
    edit(modifies ? OrderLine() : selItem);
}

void LinshiView::edit(const OrderLine &line)
{
    selItem = line;
    m_name->setText(line.descript());
    m_quantity->setText(line.number());
    m_price->setText(line.price());
    m_name->setFocus();
}

void LinshiView::confirm()
{
    // The checks stop at the first refusal, so at most one warning appears. The null line comes
    // last and is passed over without a message.
    if (refuses(quantityRefusal(m_quantity->text())) || refuses(priceRefusal(m_price->text())) || selItem.isNull())
        return;

    if (m_mode == EditMode::Server) {
        // A line of the bill that follows the number of guests would be set back by the next read; its name and
        // price can still be changed.
        if (refuses(countRefusal(selItem, m_quantity->text(), LoadConfig::isVarnel())))
            return;
        PosPluFacade::updateCahngeDescriptOr(posMatser, tableNo, selItem.type(), selItem.id(), m_name->text(),
                                             m_quantity->text(), m_price->text(), "", [] { backToMyOrder(); });
    } else {
        // These setters write into the picked order itself, so the batch needs no copy back.
        selItem.order()->set_descript(m_name->text());
        selItem.order()->set_price(m_price->text());
        setQuantity(selItem.order(), m_quantity->text());
        popView();
    }
    // Reached in both modes, but not after a refusal. The menu uses it to count its totals anew.
    emit finished({EventForApp::OK});
}

} // namespace zebo
