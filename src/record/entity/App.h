#pragma once

#include "record/entity/BaseEntity.h"

namespace zebo {

/// This application as the server knows it.
class App : public BaseEntity {
    RECORD(App, BaseEntity, Id{"id"})
    FIELD(Text, id)
    FIELD(Text, code)
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, appType)
    FIELD(Text, remark)
    FIELD(Text, exeName)
    FIELD(Text, isHalt)
    FIELD(Text, listOrder)
    FIELD(Text, createUser, "")
    FIELD(QDateTime, createDatetime)
    FIELD(Text, modifyUser, "")
    FIELD(QDateTime, modifyDatetime)
};

} // namespace zebo
