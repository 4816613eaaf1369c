#pragma once

#include "ui/toolkit/Cell.h"
#include "workflow/ordering/DayLists.h"

namespace zebo {

/// A bill's row: running number, table code, bill number, guests and the table's name.
struct ItemRendererMasterWithNavigatorIcon {
    void operator()(Cell &cell, const BillRow &bill) const;
};

/// A reservation's row: running number, table code, shift, name and phone number.
struct ItemRendererResWithNavigatorIcon {
    void operator()(Cell &cell, const ReservationRow &reservation) const;
};

} // namespace zebo
