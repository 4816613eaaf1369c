#pragma once

#include "record/entity/ItemFlag.h"
#include "record/entity/OperationInfo.h"

namespace zebo {

/// One menu item: a dish.
class PosPluAll : public OperationInfo {
    RECORD(PosPluAll, OperationInfo)
    FIELD(Text, code)
    FIELD(Text, sortCode) ///< The category.
    FIELD(Text, descript)
    FIELD(Text, descriptEn)
    FIELD(Text, helpcode) ///< The search key: the initials of the name's pinyin.
    FIELD(Text, price)
    FIELD(Text, referencePrice)
    FIELD(Text, unit)
    FIELD(Text, costPrice)
    FIELD(Text, mode)
    FIELD(Text, menu)
    FIELD(Text, flag)    ///< See `ItemFlag`.
    FIELD(Text, condgp1) ///< Its own cooking methods: `PosConddtl` codes joined by ",".
    FIELD(Text, tocode)
    FIELD(Text, timecode)
    FIELD(Text, ptNum)
    FIELD(Text, hasPic)
    FIELD(Text, picPath1)
    FIELD(Text, isCentral)
    FIELD(Text, introduction)
    FIELD(Text, pluMaterial)
    FIELD(Text, remark)
    FIELD(Text, isHalt) ///< "F" while in use.
    FIELD(Text, listOrder)
    FIELD(Text, codeType)
    FIELD(Text, groupCode)
    FIELD(Text, isGroup)
    FIELD(Text, scanCode)
    FIELD(bool, itemClear)
    FIELD(Text, itemNum, "") ///< For a picked quantity; the menu asks `PickBatch` instead.
    FIELD(Text, materialCode)
    FIELD(Text, baseunit)
    FIELD(Text, subjectCode)
    FIELD(Text, conversionRate)
    FIELD(Text, insideCode)
    FIELD(Text, consignFlag)
    FIELD(Text, uidCode) ///< The main item, where this is one of its price variants.
    FIELD(Text, isSellOff, "F")
};

} // namespace zebo
