#pragma once

#include "record/Record.h"

namespace zebo {

/// A record that has a JSON form.
class BaseEntity : public Record {
    RECORD(BaseEntity, Record)

public:
    /// The record as one line of JSON, the way the server reads it from the header of a call.
    ///
    /// Fields come in the order of their names, whatever their case. A date is the wall-clock time of UTC+8 on any
    /// device. Absent values, byte strings, lists and not-a-number are left out; true and false are quoted.
    QString toJson() const;
};

} // namespace zebo
