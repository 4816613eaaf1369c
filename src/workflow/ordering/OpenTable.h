#pragma once

#include "base/Callback.h"
#include "record/Wire.h"
#include "workflow/ordering/BillContext.h"

namespace zebo {

class PosMaster;

/// What the waiter enters to open a table, or to change the head of its bill.
struct HeadForm {
    QString guests;
    QString waiters; ///< Their codes, each followed by ",".
    QString statisticsCode;

    /// Why the form cannot be sent; absent when it can.
    Text refusal(bool needsStatisticsCode) const;
};

/// Whether the hotel opens no table without a statistics code.
bool isStatisticsCodeRequired();

/// What differs between the screens that open a table and go on to its bill.
struct OpeningRoad {
    /// The table and its outlet, as the bill carries them from here on; the road fills in the bill number.
    BillContext table;
    /// The work station that opens it, as the server is told.
    Text pcid;
    /// Written into a new bill before the road goes on; empty for none. A bill that the table turns out to have gets
    /// none: it may be a colleague's.
    QString statisticsCode;
    /// The temporary bill whose held lines move to the bill before the road goes on; absent to move none. A road
    /// hands over one thing: with a statistics code to write, the lines stay held.
    Text heldLinesOf;
    /// The replies to the opening come to nothing once it is gone.
    Owner visit;
    /// Shows that the table has the bill, before anything is handed to it; none to show nothing.
    Callback<BillContext> mark;
    /// Goes on to the bill, once it has what it was to be handed.
    Callback<BillContext> goOn;
    /// Shows a refusal, and the warning on a table that turns out to be open when nobody is asked.
    Callback<Text> tell;
    /// Asks a yes-or-no question. When given, a table that turns out to be open is marked, handed the held lines and
    /// gone on to only when the waiter says yes to the question whether the lines are to join its bill; when not, that
    /// is done at once, and then the warning is told.
    Callback<QString, Callback<>> ask;
};

/// Opens the table of a new head, hands its bill what the road says and goes on to it.
///
/// When the reply to an opening is lost, the bill may exist all the same, and the server would not know a second try
/// from a second party. So the next try for that table looks at the table map first, and sends nothing when the
/// table is in use. After a refusal, which `tell` shows, and after a fault, which the fault router shows, nothing more
/// happens.
void openAndHandOver(const Ref<PosMaster> &head, const OpeningRoad &road);

/// Writes the statistics code into the head of a bill. `done` runs whatever happens, and a failure is shown.
void saveStatisticsCode(const Text &accnt, const Text &code, const Callback<> &done);

/// Sends a copy of the head with the form's values; the head itself stays as the server last gave it.
void saveEditedHead(const Ref<PosMaster> &head, const HeadForm &form);

} // namespace zebo
