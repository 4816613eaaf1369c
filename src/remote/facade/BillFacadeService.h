#pragma once

#include "remote/service/Operation.h"

namespace zebo {

class ROResult;

/// Bill layouts, their printers, and bills rendered as documents by the server.
class BillFacadeService {
    FACADE(BillFacadeService, "billFacadeService");

    /// An object with the names `printer1` and `printer2` of a layout's primary and backup printer, or null.
    OPERATION(getBillPrinterByBillCode, amf::Value(Text stationCode, Text billCode), OnlyReads);
    /// The bill as a PDF, whose bytes may be compressed.
    OPERATION(getPdfFormat,
              Ref<ROResult>(amf::Value billDataId, Text billCode, amf::Value listMetaCode, amf::Value filterSql,
                            amf::Value params, Text laguage),
              OnlyReads);

    // Offered by the server; no screen calls them.
    OPERATION(getWordFormat, amf::Value(amf::Value billDataId, Text billCode, amf::Value listMetaCode,
                                        amf::Value filterSql, amf::Value params, Text laguage));
    OPERATION(getExcelFormat, amf::Value(amf::Value billDataId, Text billCode, amf::Value listMetaCode,
                                         amf::Value filterSql, amf::Value params, Text laguage));
    OPERATION(saveToHardDisk,
              amf::Value(amf::Value billDataId, Text billCode, amf::Value listMetaCode, amf::Value filterSql,
                         amf::Value params, double startPageIndex, double endPageIndex, Text laguage));
    OPERATION(getBillDefineByCode, amf::Value(Text billCode));
    OPERATION(loadData, amf::Value(amf::Value object));
    OPERATION(saveData, amf::Value(amf::Value object));
    OPERATION(updateData, amf::Value(amf::Value object));
    OPERATION(deleteData, amf::Value(amf::Value object));
    OPERATION(saveBillSceneLink, amf::Value(amf::Value object));
    OPERATION(updateBillSceneLink, amf::Value(amf::Value object));
    OPERATION(listBillSceneLink, amf::Value(Text sceneCode));
    OPERATION(getSceneCodeList, amf::Value());

    /// An `endPageIndex` of 0 or less leaves the end open.
    static void getXmlFormat(const amf::Value &billDataId, const Text &billCode, const amf::Value &listMetaCode,
                             const amf::Value &filterSql, const amf::Value &params, double startPageIndex,
                             double endPageIndex, const Text &laguage, const Callback<amf::Value> &success = {},
                             const FaultCallback &fault = {})
    {
        const auto lastPage = endPageIndex > 0 ? std::optional(endPageIndex) : std::nullopt;
        sendXmlFormat(billDataId, billCode, listMetaCode, filterSql, params, startPageIndex, lastPage, laguage, success,
                      fault);
    }

private:
    OPERATION(sendXmlFormat,
              amf::Value(amf::Value billDataId, Text billCode, amf::Value listMetaCode, amf::Value filterSql,
                         amf::Value params, double startPageIndex, std::optional<double> endPageIndex, Text laguage),
              WireName{"getXmlFormat"});
};

} // namespace zebo
