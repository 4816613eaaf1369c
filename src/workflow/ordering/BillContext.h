#pragma once

#include "record/Wire.h"

namespace zebo {

class PosMaster;

/// The bill that a screen works on, as one screen hands it to the next.
///
/// A screen inherits it, and its opener calls `setBill`: the fields always travel together, so no screen is left with
/// the head of one bill and the table of another.
struct BillContext {
    Ref<PosMaster> posMatser; ///< The bill head; none before it is loaded, and for a temporary table.
    Text accnt = "";          ///< The bill number.
    Text tableNo = "";
    Text pcCode = "";     ///< The outlet's code.
    Text pcCodeDesc = ""; ///< The outlet's name.

    const BillContext &bill() const { return *this; }
    void setBill(const BillContext &bill) { *this = bill; }
};

} // namespace zebo
