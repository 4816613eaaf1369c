#pragma once

#include "base/Console.h"
#include "remote/service/Operation.h"

namespace zebo {

class CodeCache;
class CodeTransaction;

/// The code tables: the version of each, and their content.
class CodeCacheFacadeService {
    FACADE(CodeCacheFacadeService, "codeCacheFacadeService");

    /// One version record for each code table that the server offers to the hotel.
    OPERATION(findAllCodeCaches, List<CodeCache>(), NoBusyMask, OnlyReads);
    /// A table's records as a zlib stream around one list; no bytes when it has none. Without a date, the whole table.
    static void findCompressedCache(const QDateTime &modifyDatetime, const Text &entityName,
                                    const Callback<QByteArray> &success = {}, const FaultCallback &fault = {})
    {
        consoleLine(u"正在同步..."_s + entityName.orEmpty());
        sendCompressedCache(modifyDatetime, entityName, success, fault);
    }

    // Offered by the server; no screen calls them.
    OPERATION(findCodecacheByCode, Ref<CodeCache>(Text hotelId, Text entityName));
    OPERATION(findCodeTransaction2, List<CodeTransaction>(Text hotelId, QDateTime modifyDatetime));
    OPERATION(findCodeBase, amf::Value(QDateTime modifyDatetime));
    OPERATION(findTabToolBar, amf::Value(QDateTime modifyDatetime));
    OPERATION(findSysOption, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCodeTransaction, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCodeArticle, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCodeReason, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCodeBankcardLink, amf::Value(QDateTime modifyDatetime));
    OPERATION(findToolbar, amf::Value(QDateTime modifyDatetime));
    OPERATION(findSysHelp, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCodeCurrency, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCodeProfileCardLevel, amf::Value(QDateTime modifyDatetime));
    OPERATION(findSalesGroup, amf::Value(QDateTime modifyDatetime));
    OPERATION(findSalesMan, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCodeRentalShowPeriod, amf::Value(QDateTime modifyDatetime));
    OPERATION(findPhoneCallno, amf::Value(QDateTime modifyDatetime));
    OPERATION(findPhoneChargeCode, amf::Value(QDateTime modifyDatetime));
    OPERATION(findPhoneExtno, amf::Value(QDateTime modifyDatetime));
    OPERATION(findPhoneParams, amf::Value(QDateTime modifyDatetime));
    OPERATION(findPhonePeriodDiscount, amf::Value(QDateTime modifyDatetime));
    OPERATION(findPhoneServiceCode, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCodeRound, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCodeCountry, amf::Value(QDateTime modifyDatetime));
    OPERATION(findSysConstraint, amf::Value(QDateTime modifyDatetime));
    OPERATION(findSysConstraintRule, amf::Value(QDateTime modifyDatetime));
    OPERATION(findSysListMeta, amf::Value(QDateTime modifyDatetime));
    OPERATION(findWorkSheet, amf::Value(QDateTime modifyDatetime));
    OPERATION(findWorkStatus, amf::Value(QDateTime modifyDatetime));
    OPERATION(findWorkBtn, amf::Value(QDateTime modifyDatetime));
    OPERATION(findWorkSheetStatusCfg, amf::Value(QDateTime modifyDatetime));
    OPERATION(findWorkSheetBtnCfg, amf::Value(QDateTime modifyDatetime));
    OPERATION(findCardLevel, amf::Value(QDateTime modifyDatetime));
    OPERATION(findTabToolBarByCondition, amf::Value(Text winName, Text entityType, Text entityPeriod, Text entityStatus,
                                                    Text hotelGroupId, Text hotelId));
    OPERATION(findLinkTabToolBarByCondition, amf::Value(Text winName, Text entityType, Text entityPeriod,
                                                        Text entityStatus, Text hotelGroupId, Text hotelId));
    OPERATION(saveCodeCache, amf::Value(Ref<CodeCache> codeCache));
    OPERATION(updateCodeCache, amf::Value(Ref<CodeCache> codeCache));
    OPERATION(deleteCodeCache, amf::Value(Ref<CodeCache> codeCache));

    static void findCodeCacheById(const Text &id, const Callback<amf::Value> &success = {},
                                  const FaultCallback &fault = {})
    {
        sendCodeCacheById(amf::Value(id).toNumber(), success, fault);
    }

private:
    OPERATION(sendCompressedCache, QByteArray(QDateTime modifyDatetime, Text entityName),
              WireName{"findCompressedCache"}, NoBusyMask, OnlyReads);
    OPERATION(sendCodeCacheById, amf::Value(double id), WireName{"findCodeCacheById"});
};

} // namespace zebo
