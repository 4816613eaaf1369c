/*
 * Builds one remark from chosen messages, ready-made remarks and typed text, and hands it over in
 * `detailOpraEventSeven`. The constructor fills both lists, while `initPage()` prepares each visit
 * and shows what the caller put in `remarks`.
 */
#include "view/canweitu/ZhengDanBeiZhuView.h"

#include "record/entity/CodeBase.h"
#include "session/AppUtil.h"
#include "store/PosIpUtil.h"
#include "ui/component/FormRows.h"
#include "view/canweitu/SendCells.h"
#include "workflow/ordering/Sending.h"

namespace zebo {

ZhengDanBeiZhuView::ZhengDanBeiZhuView()
    : CusPanel(u"整单备注"_s, BackButton)
    , m_messages(new TouchList<QString>(ItemRendererForKitMsg, {.selection = SelectionMode::Multiple, .columns = 3}))
    , m_typed(new ItemTextInput(u"手工输入："_s, Qt::AlignCenter))
    , m_readyMade(new TouchList<QString>(ItemRendererForZhengDanBeiZhu, {SelectionMode::Multiple}))
{
    ItemLable *confirmRow = ItemLable::button(u"确定"_s);
    m_messages->setItems(kitchenMessages());
    setContent(VBox{fixed(Theme::RowHeight, m_messages), m_typed, m_readyMade, confirmRow});

    listen(confirmRow, &Control::clicked, this, &ZhengDanBeiZhuView::confirm);
    // The ready-made remarks come from a store, so they are read again after each new login.
    AppUtil::onNewLogin({this, [this] { initData(); }});
    initData();
}

void ZhengDanBeiZhuView::initData()
{
    QStringList texts;
    // A missing list gives no rows, and a remark without a description gives an empty one.
    for (const Ref<CodeBase> &remark : orEmpty(PosIpUtil::getPosRemarks()))
        texts.append(remark->descript().orEmpty());
    m_readyMade->setItems(texts);
}

void ZhengDanBeiZhuView::initPage()
{
    m_messages->clearSelection();
    m_readyMade->clearSelection();
    m_typed->setText(remarks);
}

void ZhengDanBeiZhuView::confirm()
{
    // Kitchen messages come before ready-made remarks in the list passed on, whatever the order of
    // the taps.
    remarks = composeRemark(m_messages->selectedItems() + m_readyMade->selectedItems(), m_typed->text());
    emit detailOpraEventSeven({{.remark = remarks}});
    popView();
}

} // namespace zebo
