#pragma once

#include "record/Record.h"
#include "record/entity/PosOrder.h"

namespace zebo {

/// The lines picked on this handheld for one bill, before the server has them.
class LocalPluDto : public Record {
    RECORD(LocalPluDto, Record)
    FIELD(Text, accnt)                  ///< The bill number; "P01" and "P02" are the temporary tables.
    FIELD(OptionalList<PosOrder>, list) ///< In the order of picking.
};

} // namespace zebo
