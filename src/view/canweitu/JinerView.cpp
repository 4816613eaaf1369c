/*
 * Asks for a new unit price of one line and has the server set it. `initPage` shows the present
 * price of `selItem`, and the facade's callback returns to the my-order screen.
 */
#include "view/canweitu/JinerView.h"

#include "record/entity/PosMaster.h"
#include "remote/facade/PosPluFacade.h"
#include "ui/component/FormRows.h"
#include "view/Refusal.h"
#include "view/canweitu/Navigation.h"
#include "workflow/ordering/PickedLine.h"

namespace zebo {

JinerView::JinerView()
    : LineScreen(u"调整金额"_s)
    , m_price(new ItemTextInput(u"金额"_s, Qt::AlignCenter))
{
    ItemLable *confirmRow = ItemLable::button(u"确   定"_s);
    setContent(VBox{spacing(RowGap), m_price, confirmRow});
    listen(confirmRow, &Control::clicked, this, &JinerView::confirm);
}

void JinerView::initPage()
{
    m_price->setText(selItem.price());
}

void JinerView::confirm()
{
    // A refused price leaves the screen open with the typed text.
    if (refuses(priceRefusal(m_price->text())))
        return;
    // `selItem` itself isn't changed here.
    PosPluFacade::updateCahngePrice(posMatser, tableNo, selItem.type(), selItem.id(), m_price->text(),
                                    [] { backToMyOrder(); });
}

} // namespace zebo
