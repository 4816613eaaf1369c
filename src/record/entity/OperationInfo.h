#pragma once

#include "record/entity/EntityInfo.h"

namespace zebo {

/// A row that tells who created and who last changed it, and when.
class OperationInfo : public EntityInfo {
    RECORD(OperationInfo, EntityInfo)
    FIELD(Text, createUser, "")
    FIELD(QDateTime, createDatetime)
    FIELD(Text, modifyUser, "")
    FIELD(QDateTime, modifyDatetime)
};

} // namespace zebo
