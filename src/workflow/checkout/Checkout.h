#pragma once

#include "remote/service/Operation.h"
#include "workflow/ordering/BillContext.h"

namespace zebo {

class PosCheckOutInfoDto;
class PosMasterDto;
struct FoGuest;

/// Whether a bill, read again after the server answered its checkout, is settled: it is no longer returned as open.
bool isSettled(const Ref<PosMasterDto> &bill);

/// What the waiter is told when a bill is still open after the server answered its checkout: the reply, when it is a
/// text with something in it, follows on a line of its own.
Text unconfirmedCheckout(const amf::Value &reply);

/// Settles one bill, by a scanned code or by posting it to a room.
///
/// The amount sent is always the due of the figures that were shown last, and nothing is sent without figures. After
/// a request whose outcome is unknown they stay on show while the waiter is warned, for them to check, but are no
/// longer paid by: then they are read afresh, and the next request needs the server's present word on the bill.
/// The reply to a scan does not say whether the bill was settled, so the bill is read again to learn it.
/// A checkout serves one bill for life: destroying it drops every reply that was still due.
class Checkout {
public:
    struct Listener {
        /// The figures to show from now on; none for a blank summary.
        Callback<Ref<PosMasterDto>> show;
        /// A warning, and what is to be done when the waiter has read it.
        Callback<Text, Callback<>> warn;
        Callback<> settled;
    };

    /// The head in `bill` is never changed: what is sent is a filled copy.
    Checkout(BillContext bill, Listener listener);

    /// Blanks the figures and reads them from the server.
    void load();
    /// `channel` is one of the two scan codes of `PayCode`.
    void payByScan(const Text &channel, const QString &paymentCode);
    void postToRoom(const std::optional<FoGuest> &guest);

private:
    void take(const Ref<PosMasterDto> &figures);
    void confirmScan(const amf::Value &reply);
    /// Tells the waiter why not.
    bool maySend();
    Ref<PosMaster> filledHead() const;
    Ref<PosCheckOutInfoDto> payment(const Text &payCode) const;
    FaultCallback reloadWhenInDoubt();
    void warnAndReload(const Text &warning);

    BillContext m_bill;
    Listener m_listener;
    Ref<PosMasterDto> m_figures;
    Lifetime m_lifetime;
    Lifetime m_lastLoad;
};

} // namespace zebo
