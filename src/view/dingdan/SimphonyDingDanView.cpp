/*
 * Looks up the bills of one table and leads from a tapped bill to its refund. A search asks the
 * server, and its answer fills the list through showBills, provided no later search or forgetBills
 * has renewed m_lastSearch meanwhile. A tapped row goes to openRefund, which either warns or opens
 * a pop-up whose callback empties the list and searches again. A new login empties both the list
 * and the search text.
 */
#include "view/dingdan/SimphonyDingDanView.h"

#include "base/AlertTitles.h"
#include "base/DateFormat.h"
#include "base/StringUtils.h"
#include "record/dto/PosMasterDto.h"
#include "remote/facade/PosMasterFacade.h"
#include "session/AppUtil.h"
#include "ui/component/Alert.h"
#include "ui/component/TextInputs.h"
#include "ui/renderer/ChoiceRows.h"
#include "ui/renderer/TitledValue.h"
#include "ui/toolkit/Stage.h"
#include "view/dingdan/SimphonyCheckOutRevoke.h"
#include "workflow/checkout/Refund.h"

namespace zebo {

namespace {

constexpr int BillRowHeight = 140;
constexpr int LineHeight = 42;
constexpr int Margin = 15;

void SimphonyMasterInfoRenderer(Cell &cell, const Ref<PosMasterDto> &bill)
{
    // An empty head stands in when the bill has none, so the table and bill number can be read
    // below without a check.
    const Ref<PosMaster> head = bill->posMaster() ? bill->posMaster() : make<PosMaster>();
    const Ref<PosAccount> payment = firstPaymentOf(*bill);
    const int width = (cell.width() - Margin) / 2;
    const auto figure = [&](int line, int column, const QString &title, const Text &value) {
        // In a cell 615 wide, width is (615 - 15) / 2 = 300, so the columns start at 15 and 315.
        // The third line ends at 7 + 3 * 42 = 133, within the row height of 140.
        drawTitledValue(cell, {Margin + column * width, 7 + line * LineHeight, width - 5, LineHeight}, title, value);
    };
    drawRowSkin(cell);
    figure(0, 0, u"主  桌  号:"_s, head->tableno());
    figure(0, 1, u"单  据  号:"_s, head->accnt());
    figure(1, 0, u"结账时间:"_s, payment ? DateFormat::monthDayTime(payment->createDatetime()) : QString());
    figure(1, 1, u"消费金额:"_s, bill->amount());
    figure(2, 0, u"付款方式:"_s, payment ? payMethodOf(*payment) : Text());
    figure(2, 1, u"付款金额:"_s, bill->credit());
}

void warn(const Text &warning)
{
    AlertForWarn::show(warning, AlertTitle::NoticeWithoutColon);
}

} // namespace

SimphonyDingDanView::SimphonyDingDanView()
    : CusPanel(u"订单"_s, NoButtons)
    , m_search(new TextInputWithSearchButton(u"请输入桌号查询"_s))
    , m_bills(new TouchList<Ref<PosMasterDto>>(SimphonyMasterInfoRenderer, {.rowHeight = BillRowHeight}))
{
    addRawChild(m_search);
    setContent(VBox{m_bills});
    listen(m_search, &TextInputWithSearchButton::searchButtonClick, this, &SimphonyDingDanView::search);
    m_bills->onTap(this, [this](const Ref<PosMasterDto> &bill, int row) { openRefund(*bill, m_bills->cellRect(row)); });
    AppUtil::onNewLogin({this, [this] {
                             forgetBills();
                             m_search->setText({});
                         }});
}

void SimphonyDingDanView::showBills(const List<PosMasterDto> &bills)
{
    m_bills->setItems(bills);
}

void SimphonyDingDanView::search()
{
    if (!StringUtils::isNotEmpty(m_search->text()))
        return warn("请输入桌号");
    m_lastSearch.renew();
    const auto show = [this](const List<PosMasterDto> &bills) { showBills(bills); };
    PosMasterFacade::getSimphonyMasterPayInfo(StringUtils::trim(m_search->text()), {m_lastSearch, show});
}

void SimphonyDingDanView::forgetBills()
{
    m_lastSearch.renew();
    showBills({});
}

void SimphonyDingDanView::openRefund(const PosMasterDto &bill, const QRect &row)
{
    const Ref<PosAccount> payment = firstPaymentOf(bill);
    if (const Text refusal = refundRefusal(payment); refusal.isPresent())
        return warn(refusal);

    // Should the search fail, a row from before the refund would invite the same refund again.
    const auto searchAfresh = [this] {
        // Emptying comes first, since its renewal after the search would drop the answer just
        // asked for. The search reads the field anew, so with the field emptied it only warns and
        // the list stays empty.
        forgetBills();
        search();
    };
    auto *popUp = new SimphonyCheckOutRevoke;
    popUp->posAccount = payment;
    popUp->callBackFunc = {this, searchAfresh};
    popUp->paymentView = m_bills;
    popUp->paymentArea = row;
    popUp->initData();
    // Multiplied before it is divided, as 3 / 4 alone would be 0 in whole numbers; a width of 800
    // gives 600.
    popUp->setFixedSize(width() * 3 / 4, SimphonyCheckOutRevoke::Height);
    Stage::current().addPopUp(popUp);
}

} // namespace zebo
