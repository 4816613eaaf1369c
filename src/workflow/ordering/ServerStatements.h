#pragma once

#include "base/Text.h"

/// Every SQL text that the handheld has the server run. Each is confined to the session's hotel.
///
/// The server runs them as they come, so they are built here and nowhere else. Each function throws an `Error` for a
/// value that cannot be written safely: an id or a count that is no number, or a text with a backslash.
namespace zebo::ServerStatements {

/// The users who serve at table: code, and code with name.
QString waiters();
/// The active statistics codes that hold for an outlet or for all: code and name.
QString statisticsCodes(const Text &pccode);

/// Sets the per-guest lines of a bill to the number of guests, and has the database work their amounts out. Return
/// rows, whose counts are below zero, are left as they are.
QString correctPendingLines(const Text &accnt, const Text &guests);
QString correctSentLines(const Text &accnt, const Text &guests);

enum class BillState {
    Settled,
    Unsettled, ///< Open or revoked.
    Revoked,
};

/// The bills of the session's business date that are in a state, with the names of their tables.
QString bills(BillState state);
/// The reservations of the session's business date that are still waiting.
QString reservations();

} // namespace zebo::ServerStatements
