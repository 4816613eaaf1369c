/*
 * Holds the group's row with much the same fields as `Hotel`, but the two classes share only
 * `BaseEntity`, so a field added to one does not appear in the other.
 */
#pragma once

#include "record/entity/BaseEntity.h"

namespace zebo {

/// The group that a hotel belongs to.
class HotelGroup : public BaseEntity {
    // `createUser` and `modifyUser` have no default here, while `Hotel` gives both an empty text.
    RECORD(HotelGroup, BaseEntity)
    FIELD(Text, id)
    FIELD(Text, code)
    FIELD(Text, sta, "R")
    FIELD(Text, audit, "0")
    FIELD(Text, descript)
    FIELD(Text, descriptEn, "")
    FIELD(Text, descriptShort)
    FIELD(Text, country, "")
    FIELD(Text, city, "")
    FIELD(Text, address1, "")
    FIELD(Text, address2, "")
    FIELD(Text, phone, "")
    FIELD(Text, fax, "")
    FIELD(Text, phoneRsv)
    FIELD(Text, website)
    FIELD(Text, email, "")
    FIELD(Text, dns)
    FIELD(Text, remark)
    FIELD(Bytes, logo)
    FIELD(Text, photo)
    FIELD(Text, htmlInfo)
    FIELD(Text, listOrder, "0")
    FIELD(Text, createUser)
    FIELD(QDateTime, createDatetime)
    FIELD(Text, modifyUser)
    FIELD(QDateTime, modifyDatetime)
    FIELD(Text, isSingle)
};

} // namespace zebo
