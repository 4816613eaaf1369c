#pragma once

#include "record/entity/PosMaster.h"

namespace zebo {

/// The head of a bill ordered through WeChat.
class WeChatPosMaster : public PosMaster {
    RECORD(WeChatPosMaster, PosMaster)
    FIELD(Text, stateFlag)
};

} // namespace zebo
