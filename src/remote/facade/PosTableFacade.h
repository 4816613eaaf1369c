#pragma once

#include "remote/service/Operation.h"

namespace zebo {

/// Outlets, table types and shifts.
class PosTableFacade {
    FACADE(PosTableFacade, "posTableFacade");

    /// Chooses the shift and answers its business date.
    OPERATION(setCashier, QDateTime(Text sort));
};

} // namespace zebo
