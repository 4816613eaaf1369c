#include "view/canweitu/SimphonyCheckOutScanPayOneView.h"

#include "ui/component/TextInputs.h"
#include "ui/toolkit/Button.h"

namespace zebo {

namespace {

constexpr int Margin = 15;
constexpr int EntryHeight = 80;
constexpr int ConfirmWidth = 180;

} // namespace

SimphonyCheckOutScanPayOneView::SimphonyCheckOutScanPayOneView()
    : CheckoutScreen(u"扫码支付"_s, CheckoutSummary::BillNumber::Short)
    , m_code(new TextInputWithPrompt(u"授权码"_s))
{
    auto *confirm = new Button(u"确定"_s);
    // Keeps the code out of the dictionary of an on-screen keyboard.
    m_code->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhPreferNumbers);
    m_code->setFixedHeight(EntryHeight);
    confirm->setFixedHeight(EntryHeight);
    // Beside the field, not below it: there a tap meant for the button of an alert would pay.
    setContent(VBox{
        summary(),
        HBox{margins(Margin, Margin, Margin, Margin), spacing(Margin), grow(m_code), fixed(ConfirmWidth, confirm)},
    });
    listen(confirm, &Control::clicked, this, [this] { checkout().payByScan(scanChannel, m_code->text()); });
}

void SimphonyCheckOutScanPayOneView::initData()
{
    m_code->setText(scanData.orEmpty());
    beginCheckout();
}

} // namespace zebo
