#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class PosAccount;
class PosMasterDto;

/// The one payment of a bill that is shown and can be refunded; none for a bill without payments.
Ref<PosAccount> firstPaymentOf(const PosMasterDto &bill);

/// "WEIXIN", "ALIPAY" or "ROOM"; absent for any other way to pay.
Text payMethodOf(const PosAccount &payment);

/// Why nothing of a payment can be refunded here; absent when something can.
Text refundRefusal(const Ref<PosAccount> &payment);

/// A typed amount as it is sent, with two decimals; absent unless that is above zero. Whether it exceeds the payment
/// is for the server to say.
Text refundAmount(const Text &typed);

/// Refunds all or part of one scanned payment.
///
/// The server takes a repeated refund for a new one, so a refund goes once: after its reply, and after a fault that
/// leaves its outcome unknown, nothing more is sent. Only a refusal, which the fault router shows, or a request that
/// never left the device leaves room for another amount. Nothing retries by itself.
/// A refund serves one payment for life: destroying it drops every reply that was still due.
class Refund {
public:
    struct Listener {
        /// A warning, and what is to be done when the waiter has read it.
        Callback<Text, Callback<>> warn;
        /// The refund has gone, or may have: nothing more can be sent.
        Callback<> finished;
        /// The payment is, or may be, no longer what it was: after the reply, and when the waiter has read that the
        /// outcome is unknown. It should outlive whatever shows the refund.
        Callback<> changed;
    };

    /// The payment as it was received; it is sent back with the refund.
    Refund(Ref<PosAccount> payment, Listener listener);

    /// Sends the typed amount, unless it is refused here or a refund has gone already.
    void send(const Text &typed);

private:
    void refunded();
    void inDoubt();

    Ref<PosAccount> m_payment;
    Listener m_listener;
    bool m_hasGone = false;
    Lifetime m_lifetime;
};

} // namespace zebo
