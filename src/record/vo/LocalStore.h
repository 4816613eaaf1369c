#pragma once

#include "record/Record.h"

namespace zebo {

/// One setting of the device.
class LocalStore : public Record {
    RECORD(LocalStore, Record, Id{"id"})
    FIELD(Text, id) ///< The row id that the database gave it.
    FIELD(Text, key)
    FIELD(Text, value)
};

} // namespace zebo
