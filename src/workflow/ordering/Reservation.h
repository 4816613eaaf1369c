#pragma once

#include "base/Callback.h"
#include "workflow/ordering/BillContext.h"

namespace zebo {

class PosRes;
class TableRow;

} // namespace zebo

/// Looking a reservation up, and registering it: turning it into an open bill on its table.
namespace zebo::Reservation {

/// Asks for the whole record. `arrived` gets none when the server knows no such reservation.
void lookUp(const Text &accnt, const Callback<Ref<PosRes>> &arrived);
/// The same for a reserved table of the map.
void lookUp(const TableRow &table, const Callback<Ref<PosRes>> &arrived);

/// The code and the name of its shift, "2-中班". Whatever is none of the first three is the night shift.
QString shiftText(const PosRes &reservation);

bool isRegistered(const PosRes &reservation);

/// Why it cannot be registered on the session's business date and shift; absent when it can.
Text refusal(const PosRes &reservation);

/// `opened` gets the new bill, `refused` the message for the waiter, never blank. After a fault, which the fault router
/// shows, neither is called.
void sendRegistration(const PosRes &reservation, const Callback<BillContext> &opened, const Callback<Text> &refused);

} // namespace zebo::Reservation
