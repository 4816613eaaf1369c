#pragma once

#include "base/Callback.h"
#include "record/Wire.h"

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

/// What the waiter is told when an opening finds the table open already: the bill there may be a colleague's.
inline const QString OpenAlreadyWarning = u"该桌已经开台,请核对主单"_s;

/// What may come of an opening. After a fault, which the fault router shows, none of them is called.
struct OpeningCallbacks {
    /// With the number of the new bill.
    Callback<Text> opened;
    /// With the message for the waiter, never blank.
    Callback<Text> refused;
    /// With the number of the bill that the table turned out to have. Nothing was sent.
    Callback<Text> openAlready;
};

/// Opens the table of a new head.
///
/// When the reply to an opening is lost, the bill may exist all the same, and the server would not know a second try
/// from a second party. So the next try for that table looks at the table map first.
void openTable(const Ref<PosMaster> &head, const Text &pcid, const OpeningCallbacks &callbacks);

/// Writes the statistics code into the head of a bill. `done` runs whatever happens, and a failure is shown.
void saveStatisticsCode(const Text &accnt, const Text &code, const Callback<> &done);

/// Sends a copy of the head with the form's values; the head itself stays as the server last gave it.
void saveEditedHead(const Ref<PosMaster> &head, const HeadForm &form);

} // namespace zebo
