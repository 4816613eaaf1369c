#pragma once

#include "record/Wire.h"
#include "ui/toolkit/Control.h"

namespace zebo {

class Label;
class PosAccount;
class TextInputWithPrompt;

/// The pop-up that refunds all or part of one scanned payment. It removes and deletes itself.
class SimphonyCheckOutRevoke : public Control {
public:
    static constexpr int Height = 300;

    SimphonyCheckOutRevoke();

    /// The payment as it was received; it is sent back with the refund.
    Ref<PosAccount> posAccount;
    /// Called when the payment is, or may be, no longer what `posAccount` says: after the reply to a refund, and when
    /// the waiter has read that its outcome is unknown.
    Callback<> callBackFunc;

    void initData();

private:
    void confirm();
    void refunded();
    void inDoubt();
    void remove();

    Label *const m_refundable;
    TextInputWithPrompt *const m_amount;
};

} // namespace zebo
