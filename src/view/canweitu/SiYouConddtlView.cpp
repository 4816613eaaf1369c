/*
 * Offers the methods in ownerCondtlsArr and writes the result into the order record of selItem.
 * The opener has to fill both before initPage(), which builds the choice from the list.
 */
#include "view/canweitu/SiYouConddtlView.h"

#include "ui/component/FormRows.h"
#include "view/canweitu/RequirementPicker.h"

namespace zebo {

SiYouConddtlView::SiYouConddtlView()
    : LineScreen(u"私有口味"_s)
    , m_picker(new RequirementPicker)
{
    ItemLable *confirmRow = ItemLable::button(u"确定"_s);
    setContent(VBox{m_picker, confirmRow});
    listen(confirmRow, &Control::clicked, this, &SiYouConddtlView::confirm);
}

void SiYouConddtlView::initPage()
{
    m_picker->setChoice(RequirementChoice(ownerCondtlsArr));
}

void SiYouConddtlView::confirm()
{
    const Cooking cooking = m_picker->choice().cooking();
    // Replaces the codes and text the record held, rather than adding to them.
    selItem.order()->set_condCode(cooking.codes);
    selItem.order()->set_cook(cooking.cook);
    popView();
}

} // namespace zebo
