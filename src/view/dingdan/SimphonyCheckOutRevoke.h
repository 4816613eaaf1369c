#pragma once

#include "ui/toolkit/Control.h"
#include "workflow/checkout/Refund.h"

#include <QPointer>
#include <QRect>

#include <optional>

namespace zebo {

class Label;
class PosAccount;
class TextInputWithPrompt;

/// The pop-up that refunds all or part of one scanned payment. It removes and deletes itself: when the waiter cancels,
/// and once the refund has gone or may have.
class SimphonyCheckOutRevoke : public Control {
public:
    static constexpr int Height = 300;

    SimphonyCheckOutRevoke();

    /// The payment as it was received; it is sent back with the refund.
    Ref<PosAccount> posAccount;
    /// Called when the payment is, or may be, no longer what `posAccount` says: after the reply to a refund, and when
    /// the waiter has read that its outcome is unknown. It outlives the pop-up.
    Callback<> callBackFunc;
    /// Where the payment shows, in the coordinates of `paymentView`: a warning that asks to check it leaves it in
    /// sight. Without a view the warning stands in the middle.
    QPointer<QWidget> paymentView;
    QRect paymentArea;

    /// Shows the payment; the fields above are set by then.
    void initData();

private:
    void confirm();
    void remove();

    Label *const m_refundable;
    TextInputWithPrompt *const m_amount;
    std::optional<Refund> m_refund;
};

} // namespace zebo
