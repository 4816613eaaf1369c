#pragma once

#include "base/Callback.h"
#include "record/Wire.h"

namespace zebo {

/// A user's totals for one shift of one business day, as texts to show. What the server did not report is absent.
struct ShiftReport {
    Text opened; ///< A number of bills, like the next two.
    Text settled;
    Text unsettled;
    Text consumed;
    Text paid; ///< The sum of all kinds of payment; "NaN" when one of them is no number.

    /// Asks for the logged-in user's report over all outlets. `arrived` gets none when the server has no rows.
    static void load(const Callback<std::optional<ShiftReport>> &arrived);
    /// Each row is a key, a name, a count and an amount. "A1", "A2" and "A3" are the bills opened, settled and
    /// unsettled; any other key is a kind of payment.
    static ShiftReport fromRows(const Rows &rows);
};

} // namespace zebo
