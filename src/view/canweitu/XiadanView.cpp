/*
 * Shows the pending lines from `xiadanArr`, and sends the order with an optional remark once the
 * waiter has said yes. The caller sets the bill and `xiadanArr` before `initDate()`. The batch
 * pop-up works on this screen's own list and reports through `refreshorder`, which rebuilds the
 * list and decides where the back button leads.
 */
#include "view/canweitu/XiadanView.h"

#include "record/entity/PosMaster.h"
#include "remote/facade/PosPluFacade.h"
#include "ui/component/Alert.h"
#include "ui/component/FormRows.h"
#include "ui/toolkit/Stage.h"
#include "view/ScreenResult.h"
#include "view/canweitu/BatchUpdateShuliangView.h"
#include "view/canweitu/ItemRendererForWodeDianCai.h"
#include "view/canweitu/Navigation.h"
#include "view/canweitu/SendCells.h"
#include "view/canweitu/ZhengDanBeiZhuView.h"

namespace zebo {

XiadanView::XiadanView()
    : CusPanel(u"确认下单"_s, BackButton)
    , m_lines(new TouchList<OrderLine>(ItemRendererForWodeDianCai(), {SelectionMode::Multiple}))
    , m_remark(new ItemTextInput(u"整单备注"_s, Qt::AlignCenter))
{
    auto *actions = new TouchList<ActionCell>(ItemRendererForXiaDan(), {.columns = 3});
    actions->setItems({{u"整单操作"_s, [this] { openBatchChange(); }}, {u"确定"_s, [this] { confirmSend(); }}});
    // The remark is not typed here: a tap opens the editor, and its result event sets the text.
    m_remark->setEditAble(false);
    setContent(VBox{m_lines, m_remark, fixed(Theme::RowHeight, actions)});

    actions->onTap(this, [](const ActionCell &action) { action.run(); });
    listen(m_remark, &Control::clicked, this, &XiadanView::editRemark);
}

void XiadanView::initDate()
{
    m_billChanged = false;
    m_lines->setItems(toOrderLines(xiadanArr));
    m_remark->setText("");
    m_remark->setFocus();
}

void XiadanView::backButton_clickHandler()
{
    // Without a reload, the my-order screen would show the new quantities above the old total.
    if (m_billChanged)
        backToMyOrder();
    else
        popView();
}

void XiadanView::editRemark()
{
    auto *editor = navigator()->pushView<ZhengDanBeiZhuView>();
    takeResult(editor, &ZhengDanBeiZhuView::detailOpraEventSeven, this,
               [this](const DetailOpraEventSeven &event) { m_remark->setText(event.remark); });
    // `initPage()` copies `remarks` into the input, so it is emptied first. Each visit composes a
    // whole new remark, which replaces the one shown here.
    editor->remarks.clear();
    editor->initPage();
}

void XiadanView::openBatchChange()
{
    // The pop-up is made once and connected once, then reused; the `QPointer` turns null if it
    // gets deleted, and a new one is made.
    if (!m_batchChange) {
        m_batchChange = new BatchUpdateShuliangView;
        listen(m_batchChange.data(), &BatchUpdateShuliangView::refreshorder, this, [this] {
            // This order matters: `initDate()` resets `m_billChanged`, so setting the flag first
            // would lose it and the back button would skip the reload.
            initDate();
            m_billChanged = true;
        });
    }
    m_batchChange->setBill(bill());
    m_batchChange->canDanList = m_lines;
    m_batchChange->setFixedSize(BatchUpdateShuliangView::sizeOver(size()));
    Stage::current().addPopUp(m_batchChange, {.closeOnOutsideTap = true});
    m_batchChange->initPage();
}

void XiadanView::confirmSend()
{
    askYesNo(u"注意:只针对本站点所点菜项\n是否确认送单?"_s,
             {this, [this] {
                  PosPluFacade::updateOrderToDetail(posMatser, tableNo, m_remark->text(), [] { backToMyOrder(); });
              }});
}

} // namespace zebo
