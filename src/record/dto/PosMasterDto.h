#pragma once

#include "record/Record.h"
#include "record/entity/PosAccount.h"
#include "record/entity/PosDetail.h"
#include "record/entity/PosMaster.h"
#include "record/entity/PosOrder.h"

namespace zebo {

/// A whole bill, with the totals that the server computed.
class PosMasterDto : public Record {
    RECORD(PosMasterDto, Record)
    FIELD(Ref<PosMaster>, posMaster)
    FIELD(OptionalList<PosDetail>, list1)  ///< The sent lines.
    FIELD(OptionalList<PosOrder>, list2)   ///< The pending lines.
    FIELD(OptionalList<PosAccount>, list3) ///< The payments.
    FIELD(Text, accnts)                    ///< Bill numbers, as one text.
    FIELD(Text, tablenos)                  ///< Table numbers, as one text.
    FIELD(Text, amount)                    ///< What was consumed.
    FIELD(Text, srvamount)                 ///< The service charge.
    FIELD(Text, taxamount)
    FIELD(Text, dscamount) ///< The discount.
    FIELD(Text, credit)    ///< What is paid already.
};

} // namespace zebo
