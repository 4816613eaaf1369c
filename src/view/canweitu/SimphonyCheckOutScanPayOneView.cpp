#include "view/canweitu/SimphonyCheckOutScanPayOneView.h"

#include "ui/component/TextInputs.h"
#include "ui/toolkit/Button.h"

namespace zebo {

SimphonyCheckOutScanPayOneView::SimphonyCheckOutScanPayOneView()
    : CheckoutScreen(u"扫码支付"_s, CheckoutSummary::BillNumber::Short)
    , m_code(new TextInputWithPrompt(u"授权码"_s))
{
    constexpr int ControlHeight = 80;
    auto *confirm = new Button(u"确定"_s);
    // Keeps the code out of the dictionary of an on-screen keyboard.
    m_code->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhPreferNumbers);
    setContent(VBox{
        summary(),
        VBox{margins(15, 20, 15, 20), spacing(20), fixed(ControlHeight, m_code), fixed(ControlHeight, confirm)},
    });
    listen(confirm, &Control::clicked, this, [this] { checkout().payByScan(scanChannel, m_code->text()); });
}

void SimphonyCheckOutScanPayOneView::initData()
{
    m_code->setText(scanData.orEmpty());
    beginCheckout();
}

} // namespace zebo
