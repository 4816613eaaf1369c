#pragma once

#include "record/entity/BaseEntity.h"

namespace zebo {

/// A row of the server: its id, and the hotel group and hotel that it belongs to.
class EntityInfo : public BaseEntity {
    RECORD(EntityInfo, BaseEntity, Id{"id"})
    FIELD(Text, id)
    FIELD(Text, hotelGroupId, "0")
    FIELD(Text, hotelId, "0")
};

} // namespace zebo
