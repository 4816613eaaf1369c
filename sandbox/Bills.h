#pragma once

#include "base/Decimal.h"
#include "sandbox/Database.h"

namespace zebo::sandbox {

/// The figure that a wire value holds.
Decimal figure(const amf::Value &value);

/// A `PosMaster` with its figures; null when there is no such bill.
amf::Value billHead(Database &db, const amf::Value &accnt);
/// The head of a bill that exists. Throws a business fault otherwise.
amf::Value existingBill(Database &db, const amf::Value &accnt);
/// The head of a bill that may still be changed. Throws a business fault that names the action otherwise.
amf::Value openBill(Database &db, const amf::Value &accnt, const QString &action);
/// A `PosMasterDto`; null when there is no such bill.
amf::Value wholeBill(Database &db, const amf::Value &accnt);

/// Throws a business fault unless the value is a whole number from 0 up.
void checkGuestCount(const amf::Value &guests);

} // namespace zebo::sandbox
