// Must not compile: the field description of a record counts at most 128 fields of its own.

#include "record/Record.h"

#define FIELDS_4(prefix)                                                                                               \
    FIELD(int, prefix##0)                                                                                              \
    FIELD(int, prefix##1)                                                                                              \
    FIELD(int, prefix##2)                                                                                              \
    FIELD(int, prefix##3)
#define FIELDS_16(prefix) FIELDS_4(prefix##0) FIELDS_4(prefix##1) FIELDS_4(prefix##2) FIELDS_4(prefix##3)
#define FIELDS_64(prefix) FIELDS_16(prefix##0) FIELDS_16(prefix##1) FIELDS_16(prefix##2) FIELDS_16(prefix##3)

namespace zebo {

class TooManyFields : public Record {
    RECORD(TooManyFields, Record)
    FIELDS_64(a)
    FIELDS_64(b)
    FIELD(int, oneMore)
};

} // namespace zebo
