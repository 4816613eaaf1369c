#pragma once

#include "record/Record.h"

namespace zebo {

/// An invoice request for a bill.
class VelmarInvoiceInfo : public Record {
    RECORD(VelmarInvoiceInfo, Record)
    FIELD(Text, accnt)
    FIELD(Text, posAccnt)
    FIELD(QDateTime, bizDate)
    FIELD(Text, invoiceType)
    FIELD(Text, isEle)
    FIELD(Text, sourceFlag)
    FIELD(Text, isEarly)
    FIELD(Text, company)
    FIELD(Text, phone)
    FIELD(Text, address)
    FIELD(Text, taxpayerId)
    FIELD(Text, bank)
    FIELD(Text, bankAccount)
    FIELD(Text, openId)
    FIELD(Text, invoiceNo)
    FIELD(QDateTime, invoiceDate)
    FIELD(Text, remark)
    FIELD(Text, invoiceUnit)

public:
    // The values of `sourceFlag`.
    static inline const QString SOURCE_FLAG_PMS = u"PMS"_s;
    static inline const QString SOURCE_FLAG_POS = u"POS"_s;
    static inline const QString SOURCE_FLAG_AR = u"AR"_s;
    static inline const QString SOURCE_FLAG_3RD = u"3RD"_s;
    static inline const QString SOURCE_FLAG_KEXA = u"KEXA"_s;
};

} // namespace zebo
