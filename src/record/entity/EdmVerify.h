#pragma once

#include "record/entity/OperationInfo.h"

namespace zebo {

/// A verification code bound to a link.
class EdmVerify : public OperationInfo {
    RECORD(EdmVerify, OperationInfo)
    FIELD(Text, linkType)
    FIELD(Text, linkId)
    FIELD(Text, linkCode)
    FIELD(Text, linkMobile)
    FIELD(Text, linkMoney)
    FIELD(Text, verifyCode)
    FIELD(Text, verigySign) ///< So spelt on the wire.
    FIELD(QDateTime, verifyTime)
};

} // namespace zebo
