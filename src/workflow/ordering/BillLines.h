#pragma once

#include "workflow/ordering/OrderLine.h"

namespace zebo {

class PosMasterDto;

/// The lines of a bill as every screen lists them: sent, then pending, then those held on the device for its number.
/// Without a bill from the server, only the last.
OrderLines linesOfBill(const Ref<PosMasterDto> &bill, const Text &accnt);

/// The total as every screen shows it, amount and quantity: "61.25/3.5". Without lines, "0/0.0".
QString totalText(const OrderLines &lines);

/// Whether a line costs nothing, which may be a price that nobody entered.
bool hasZeroAmount(const OrderLines &lines);

/// The pending lines that this work station picked, in their order.
List<PosOrder> ownPendingLines(const OrderLines &lines);

} // namespace zebo
