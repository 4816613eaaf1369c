/*
 * Holds the hotel's own row, built straight on `BaseEntity` instead of `OperationInfo`. It
 * therefore declares its id, group and change stamps itself, and cannot be passed where an
 * `EntityInfo` is expected.
 */
#pragma once

#include "record/entity/BaseEntity.h"

namespace zebo {

/// The hotel that the user is logged in to.
class Hotel : public BaseEntity {
    // There is no `hotelId` here: the row is the hotel, so `id` plays that part. `toJson` leaves
    // out `logo`, because it is a byte string, so a hotel sent in a call's header travels without
    // its picture.
    RECORD(Hotel, BaseEntity, Id{"id"})
    FIELD(Text, id)
    FIELD(Text, hotelGroupId, "0")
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
    FIELD(Text, createUser, "")
    FIELD(QDateTime, createDatetime)
    FIELD(Text, modifyUser, "")
    FIELD(QDateTime, modifyDatetime)
    FIELD(Text, provinceCode)
    FIELD(Text, cityCode)
    FIELD(Text, districtCode)
    FIELD(Text, townCode)
    FIELD(Text, shoppingDistrictCode)
    FIELD(Text, scenicSpotCode)
    FIELD(Text, bookListOrder, "0")
    FIELD(Text, startLevelCode)
    FIELD(Text, brandCode)
    FIELD(Text, score)
    FIELD(Text, categoryCode)
    FIELD(Text, manageType)
    FIELD(Text, mapHtml)
    FIELD(Text, pairPic)
    FIELD(Text, appType)
    FIELD(Text, onlineCheck, "T")
    FIELD(Text, clientType)
};

} // namespace zebo
