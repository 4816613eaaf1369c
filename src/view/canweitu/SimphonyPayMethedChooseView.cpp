/*
 * Lists the ways to pay and opens the checkout screen for the one tapped. A scan payment first
 * goes through the QR scanner and opens its screen only when a code comes back; posting to a room
 * opens its screen at once. Both screens are handed this screen's bill.
 */
#include "view/canweitu/SimphonyPayMethedChooseView.h"

#include "ui/component/ScanHost.h"
#include "ui/renderer/ChoiceRows.h"
#include "ui/toolkit/TouchList.h"
#include "view/canweitu/SimphonyCheckOutFoOneView.h"
#include "view/canweitu/SimphonyCheckOutScanPayOneView.h"
#include "workflow/checkout/PayCode.h"

namespace zebo {

namespace {

// `code` decides the road that choose() takes; `descript` is the wording for the waiter.
struct PayChoice {
    QString code;
    QString descript;
};

} // namespace

SimphonyPayMethedChooseView::SimphonyPayMethedChooseView()
    : CusPanel(u"付款方式选择"_s, BackButton)
{
    const ItemRendererWithSelectedIcon row{{.size = Theme::LargeFontSize, .align = Qt::AlignCenter}};
    auto *choices = new TouchList<PayChoice>(row, {.columns = 2});
    choices->setItems({
        {PayCode::WeChat, u"微信扫码支付"_s},
        {PayCode::Alipay, u"支付宝扫码支付"_s},
        {PayCode::Room, u"转前台"_s},
    });
    choices->onTap(this, [this](const PayChoice &choice) { choose(choice.code); });
    setContent(VBox{choices});
}

void SimphonyPayMethedChooseView::choose(const QString &payMethod)
{
    // payMethod is captured by value, because the scan ends after this call has returned and the
    // reference may be gone.
    if (PayCode::isScan(payMethod))
        ScanHost::scanQRCode({this, [this, payMethod](const QString &code) { openScanCheckout(payMethod, code); }});
    else
        openRoomPosting();
}

void SimphonyPayMethedChooseView::openScanCheckout(const QString &payMethod, const QString &paymentCode)
{
    auto *screen = navigator()->pushView<SimphonyCheckOutScanPayOneView>();
    screen->setBill(bill());
    screen->scanData = paymentCode;
    screen->scanChannel = payMethod;
    // Comes last: it copies scanData into the code field and begins the checkout.
    screen->initData();
}

void SimphonyPayMethedChooseView::openRoomPosting()
{
    auto *screen = navigator()->pushView<SimphonyCheckOutFoOneView>();
    screen->setBill(bill());
    screen->initData();
}

} // namespace zebo
