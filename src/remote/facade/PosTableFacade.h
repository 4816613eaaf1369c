#pragma once

#include "record/vo/CodeRow.h"
#include "remote/service/Operation.h"

namespace zebo {

/// Outlets, table types and shifts.
class PosTableFacade {
    FACADE(PosTableFacade, "posTableFacade");

    /// The outlets.
    OPERATION(getPosPccode, List<CodeRow>(), OnlyReads);
    /// The table types.
    OPERATION(getTableType, List<CodeRow>(), OnlyReads);
    /// The shifts.
    OPERATION(getCashierData, List<CodeRow>(), NoBusyMask, OnlyReads);
    /// Chooses the shift and answers its business date. A server without one answers something else, which the caller
    /// has to look at.
    OPERATION(setCashier, amf::Value(Text sort));

    // Offered by the server; no screen calls them.
    OPERATION(getPosPccodeAll, amf::Value());
    OPERATION(getWorkStation, amf::Value());
    OPERATION(getPosSortAll, amf::Value(Text pcCode));
    OPERATION(getPosPluAllBySort, amf::Value(Text workStaCode));
};

} // namespace zebo
