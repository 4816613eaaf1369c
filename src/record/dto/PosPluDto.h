#pragma once

#include "record/Record.h"

namespace zebo {

/// Two lists of whatever the server puts there.
class PosPluDto : public Record {
    RECORD(PosPluDto, Record)
    FIELD(std::optional<QList<amf::Value>>, list1)
    FIELD(std::optional<QList<amf::Value>>, list2)
};

} // namespace zebo
