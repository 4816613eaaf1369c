#pragma once

#include "record/Record.h"
#include "record/entity/PosConddtl.h"

namespace zebo {

/// The cooking requirements of one group.
class CondstDto : public Record {
    RECORD(CondstDto, Record)
    FIELD(Text, type) ///< The group's name.
    FIELD(OptionalList<PosConddtl>, list)
};

} // namespace zebo
