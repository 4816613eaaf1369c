/*
 * Takes a new quantity for the line in selItem and sends it. The keypad is built on the quantity
 * field, so confirm() reads the number from that one place.
 */
#include "view/canweitu/ShuliangView.h"

#include "record/entity/PosMaster.h"
#include "remote/facade/PosPluFacade.h"
#include "ui/component/FormRows.h"
#include "ui/component/KeypadOverlay.h"
#include "view/canweitu/Navigation.h"

namespace zebo {

ShuliangView::ShuliangView()
    : LineScreen(u"更改数量"_s)
    , m_quantity(new ItemTextInput(u"数量"_s, Qt::AlignCenter))
    , m_keypad(new KeypadOverlay(m_quantity))
{
    ItemLable *confirmRow = ItemLable::button(u"确   定"_s);
    setContent(VBox{spacing(RowGap), m_quantity, confirmRow});
    listen(confirmRow, &Control::clicked, this, &ShuliangView::confirm);
}

void ShuliangView::initPage()
{
    m_keypad->close();
    m_quantity->setText(selItem.number());
    // Seafood takes no typing in the field, which leaves the keypad.
    m_quantity->setEditAble(!selItem.isSeafood());
    m_quantity->setFocus();
}

void ShuliangView::confirm()
{
    // Going back waits for the callback, so that the reload does not overtake the change.
    PosPluFacade::updateCahngeNum(posMatser, tableNo, selItem.type(), selItem.id(), "", m_quantity->text(),
                                  {this, [this] { backToMyOrder(canDanListVerticalScrollPosition); }});
}

} // namespace zebo
