/*
 * Lists the picked lines in `yidianList` and opens the cooking editor for the one tapped, without
 * a server call of its own.
 */
#include "view/canweitu/YidianView.h"

#include "view/ScreenResult.h"
#include "view/canweitu/ItemRendererForWodeDianCai.h"
#include "view/canweitu/WodeDianCaiNoteView.h"

namespace zebo {

YidianView::YidianView()
    : CusPanel(u"已选菜项"_s, BackButton)
    , m_lines(new TouchList<OrderLine>(ItemRendererForWodeDianCai()))
{
    setContent(VBox{m_lines});
    m_lines->onTap(this, std::bind_front(&YidianView::editCooking, this));
}

void YidianView::initPage()
{
    m_lines->setItems(toOrderLines(yidianList));
}

void YidianView::editCooking(const OrderLine &line)
{
    auto *editor = navigator()->pushView<WodeDianCaiNoteView>();
    takeResult(editor, &WodeDianCaiNoteView::detailOpraEventSeven, this,
               [this, line](const DetailOpraEventSeven &event) {
                   // `line` is captured by value, since the tapped reference need not last until
                   // the editor answers. Its `order()` still leads to the record to change, after
                   // which the list needs only a repaint.
                   event.applyTo(*line.order());
                   m_lines->update();
               });
    editor->setBill(bill());
    editor->mianType = EditMode::Local;
    editor->selItem = line;
    editor->initData();
}

} // namespace zebo
