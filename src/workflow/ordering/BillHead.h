#pragma once

#include "record/Wire.h"

namespace zebo {

class PosMaster;

/// The bill number in the reply to a call that creates a bill: what stands before the first ",", if that is longer
/// than two characters. Absent for any other reply, which is a message for the waiter.
Text billNumberOf(const Text &reply);

/// What the waiter is told of such a reply that holds no bill number: the server's words, or, when it said nothing,
/// that nothing was opened.
Text openingRefusal(const Text &reply);

/// Writes into a head where and when it belongs: the session's hotel, business date, shift and user, and the table.
void placeBillHead(PosMaster &head, const Text &pccode, const Text &tableNo);

/// Places the head, and resets it to one guest, no waiters, no further tables and no note.
void fillBillHead(PosMaster &head, const Text &pccode, const Text &tableNo);

/// A filled head with which to open a free table.
Ref<PosMaster> newBillHead(const Text &pccode, const Text &tableNo);

} // namespace zebo
