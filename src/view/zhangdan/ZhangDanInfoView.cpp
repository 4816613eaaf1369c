/*
 * Shows a bill in two stages: initPage blanks the header and the list and waits, then getMaster
 * asks the server, whose reply ends in showBill. The account and table number must be set before
 * that, since the request is made from them. One Lifetime guards the pause, the request and the
 * deferred scroll, so renewing it drops whichever is still pending.
 */
#include "view/zhangdan/ZhangDanInfoView.h"

#include "base/AlertTitles.h"
#include "base/Clock.h"
#include "record/dto/PosMasterDto.h"
#include "remote/facade/PosMasterFacade.h"
#include "ui/component/Alert.h"
#include "view/canweitu/BillHeaderStrip.h"
#include "view/canweitu/ItemRendererForWodeDianCai.h"
#include "workflow/ordering/BillLines.h"

namespace zebo {

namespace {

constexpr milliseconds ReadPause = 300ms;

} // namespace

ZhangDanInfoView::ZhangDanInfoView()
    : CusPanel(u"账单详情"_s, BackButton)
    , m_header(new BillHeaderStrip)
    , m_lines(new TouchList<OrderLine>(ItemRendererForWodeDianCai()))
{
    setContent(VBox{m_header, m_lines});
}

void ZhangDanInfoView::initPage()
{
    m_request.renew();
    m_header->clear();
    m_lines->setItems({});
    Clock::after(ReadPause, {m_request, [this] { getMaster(); }});
}

void ZhangDanInfoView::getMaster()
{
    m_request.renew();
    // The server is asked with the state of an open bill, whichever state this one has.
    PosMasterFacade::getPosMasterDtoByAccnt(accnt, tableNo, "I",
                                            {m_request, [this](const Ref<PosMasterDto> &dto) { showBill(dto); }});
}

void ZhangDanInfoView::showBill(const Ref<PosMasterDto> &posMasterDto)
{
    // A null bill leaves header and list as they are, which after initPage means blank.
    if (!posMasterDto) {
        AlertForWarn::show("没找到该主单信息", AlertTitle::Hint);
        return;
    }
    const OrderLines lines = linesOfBill(posMasterDto, accnt);
    m_header->showBill(bill(), lines);
    m_lines->setItems(lines);
    // Put off so that the maximum is read in a later pass and not straight after setItems; the
    // list then stands at its last lines.
    CommitPass::callLater({m_request, [this] { m_lines->setScrollPosition(m_lines->maxScrollPosition()); }});
}

} // namespace zebo
