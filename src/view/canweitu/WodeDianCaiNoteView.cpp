/*
 * Edits the requirements and note of the line in selItem. confirm() joins both into one Cooking,
 * and mianType decides where it goes: to the opener by signal, or to the server. The opener
 * therefore sets both fields beforehand.
 */
#include "view/canweitu/WodeDianCaiNoteView.h"

#include "record/entity/PosMaster.h"
#include "remote/facade/PosPluFacade.h"
#include "ui/component/FormRows.h"
#include "view/canweitu/Navigation.h"
#include "view/canweitu/RequirementPicker.h"

namespace zebo {

WodeDianCaiNoteView::WodeDianCaiNoteView()
    : LineScreen(u"口味烧法"_s)
    , m_picker(new RequirementPicker)
    , m_note(new ItemTextArea(u"备注"_s))
{
    ItemLable *confirmRow = ItemLable::button(u"确定"_s);
    setContent(VBox{m_picker, m_note, confirmRow});
    listen(confirmRow, &Control::clicked, this, &WodeDianCaiNoteView::confirm);
}

void WodeDianCaiNoteView::initData()
{
    m_picker->setChoice(RequirementChoice(selItem));
    m_note->setText(selItem.remark());
}

void WodeDianCaiNoteView::confirm()
{
    const Cooking cooking = m_picker->choice().cooking(m_note->text());
    if (mianType == EditMode::Local) {
        // Only the Cooking part is filled; addFlag stays true and cookList empty. The signal goes
        // out before the screen is popped.
        emit detailOpraEventSeven({cooking});
        popView();
        return;
    }
    PosPluFacade::updatePluCook(posMatser, tableNo, selItem.type(), selItem.id(), cooking.codes, cooking.cook,
                                cooking.remark, {this, [this] { backToMyOrder(canDanListVerticalScrollPosition); }});
}

} // namespace zebo
