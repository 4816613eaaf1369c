#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// The work station that the server keeps for a device. Lines carry its `id` as their `pcid`.
class WorkStation : public OperationInfo {
    RECORD(WorkStation, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, descript) ///< Empty until the work-station form was filled in.
    FIELD(Text, descriptEn)
    FIELD(Text, principal) ///< The person in charge.
    FIELD(Text, phone)
    FIELD(Text, appCodes)
    FIELD(Text, appCodesMustRun)
    FIELD(Text, loginUsers)
    FIELD(Text, notifyUsers)
    FIELD(Text, mac)
    FIELD(Text, computerInfo) ///< "name[address;address]"
    FIELD(Text, feecode)
    FIELD(Text, isHalt, "F")
    FIELD(Text, listOrder, "100")
    FIELD(Text, codeType, "")
    FIELD(Text, groupCode, "")
    FIELD(Text, isGroup, "F")
};

} // namespace zebo
