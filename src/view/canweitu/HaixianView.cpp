/*
 * Edits the quantity, remark and requirements of one picked line. The opener sets `selItem` and
 * calls `initPage`, which fills the fields from it; `confirm` writes them back into the order
 * itself.
 */
#include "view/canweitu/HaixianView.h"

#include "ui/component/FormRows.h"
#include "ui/component/KeypadOverlay.h"
#include "view/canweitu/RequirementPicker.h"
#include "workflow/ordering/PickedLine.h"

namespace zebo {

HaixianView::HaixianView()
    : LineScreen(u"海鲜编辑"_s)
    , m_quantity(new ItemTextInput(u"数量"_s, Qt::AlignCenter))
    , m_remark(new ItemTextInput(u"备注："_s, Qt::AlignCenter))
    , m_picker(new RequirementPicker)
    , m_keypad(new KeypadOverlay(m_quantity))
{
    ItemLable *confirmRow = ItemLable::button(u"确定"_s);
    m_quantity->setEditAble(false);
    setContent(VBox{m_quantity, m_remark, m_picker, confirmRow});
    listen(confirmRow, &Control::clicked, this, &HaixianView::confirm);
}

void HaixianView::initPage()
{
    // A line without a number starts at "0.0".
    m_quantity->setText(selItem.number().valueOr(u"0.0"_s));
    m_remark->setText(selItem.remark());
    m_picker->setChoice(RequirementChoice(selItem));
    m_keypad->close();
}

void HaixianView::confirm()
{
    m_picker->choice().cooking(m_remark->text(), RequirementChoice::Note::UnlessBlank).applyTo(*selItem.order());
    setQuantity(selItem.order(), m_quantity->text());
    // Emitted after both writes, since the menu counts its totals anew on this signal.
    emit refreshList();
    popView();
}

} // namespace zebo
