#pragma once

#include "base/Decimal.h"

namespace zebo {

class PosMasterDto;

/// What is left to pay, to the cent: amount and service charge, less the discount and what is paid. Those two count
/// by their magnitude, whichever sign the server gives them.
Decimal dueOf(const PosMasterDto &bill);

/// The ten figures that a checkout shows, as texts; all absent while no bill is loaded.
struct CheckoutSummary {
    enum class BillNumber {
        Short, ///< That of the head, without its first character.
        All,   ///< The server's text of all bill numbers.
    };

    static CheckoutSummary of(const PosMasterDto &bill, BillNumber style);

    Text tables, billNumber;
    Text opened, guests;
    Text amount, serviceCharge;
    Text discount, tax;
    Text paid, due;
};

} // namespace zebo
