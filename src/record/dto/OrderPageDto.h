#pragma once

#include "record/Record.h"

namespace zebo {

/// Three lists of whatever the server puts there.
class OrderPageDto : public Record {
    RECORD(OrderPageDto, Record)
    FIELD(std::optional<QList<amf::Value>>, list1)
    FIELD(std::optional<QList<amf::Value>>, list2)
    FIELD(std::optional<QList<amf::Value>>, list3)
};

} // namespace zebo
