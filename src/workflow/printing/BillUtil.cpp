/*
 * Gathers a bill's print data and sends it down one of two roads. `printBillOfTable` fetches the
 * data, updates the bill head and calls `BillUtil::print`, which picks the road by a local
 * setting. The PDF road is a chain of replies: first the printer's name, then the PDF, which is
 * stored and printed. The other road hands one command to the print server's queue. A `BillPrint`
 * travels by value through the chain, since the caller's arguments may be gone when the replies
 * come.
 */
#include "workflow/printing/BillUtil.h"

#include "base/AlertTitles.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "record/vo/ROResult.h"
#include "remote/facade/BillFacadeService.h"
#include "remote/facade/PosMasterFacade.h"
#include "remote/facade/PosPluFacade.h"
#include "remote/service/CompressedUtil.h"
#include "session/UserManager.h"
#include "workflow/printing/IntSocketUtil.h"
#include "workflow/printing/PrintUtil.h"
#include "workflow/printing/PrintWarning.h"

#include <QDir>
#include <QRegularExpression>

namespace zebo {

namespace {

struct BillPrint {
    int printCount;
    amf::Value billDataId;
    Text billCode;
    amf::Value listMetaCode;
    amf::Value filterSql;
    amf::Value params;
    Text laguage;
};

double asNumber(const Text &id)
{
    // The session hands out ids as text, while the print command takes numbers.
    return amf::Value(id).toNumber();
}

void sendPrintRequest(const BillPrint &bill)
{
    IntSocketUtil::printBill(asNumber(UserManager::getHotelGroupId()), asNumber(UserManager::getHotelId()),
                             asNumber(UserManager::getWorkStationId()), UserManager::getWorkStationCode(),
                             UserManager::getUserCode(), bill.billDataId, bill.billCode, bill.listMetaCode,
                             bill.filterSql, bill.params, bill.laguage, bill.printCount);
    // Follows at once: `printBill` only queues the command, so the head is updated whether or not
    // paper comes out.
    PosMasterFacade::updatePosMasterByAccnt(bill.params[u"accnt"].toText());
}

QByteArray pdfOf(const Ref<ROResult> &answer)
{
    // Must precede the reading of the result, which may arrive compressed.
    CompressedUtil::tryDecompressROResult(answer);
    const Bytes pdf = answer ? answer->result().toBytes() : std::nullopt;
    if (!pdf || pdf->isEmpty())
        throw Error(u"服务器没有返回账单文件"_s);
    return *pdf;
}

QString pdfPathOf(const QString &billCode)
{
    // A code with a separator, such as "../x", could lead out of the folder; "801" gives
    // "printTemp/801.pdf".
    static const QRegularExpression partOfAPath(uR"([/\\:\x00])"_s);
    if (billCode.contains(partOfAPath))
        throw Error(u"账单格式代码无效: "_s + billCode);
    return Folders::documents() + u"/printTemp/"_s + billCode + u".pdf"_s;
}

void storeAndPrint(const BillPrint &bill, const Text &printer, const QByteArray &pdf)
{
    QString path;
    // Covers the path and the file only. `pdfOf` runs before this function is entered, so a
    // missing PDF is not caught here and does not become a print warning.
    try {
        path = pdfPathOf(bill.billCode.orEmpty());
        Files::write(path, pdf);
    } catch (const Error &error) {
        return PrintWarning::show(error.message(), AlertTitle::PrintFailed);
    }
    PrintUtil::printPdf(bill.printCount, QDir::toNativeSeparators(path), printer);
}

void fetchPdf(const BillPrint &bill, const Text &printer)
{
    BillFacadeService::getPdfFormat(
        bill.billDataId, bill.billCode, bill.listMetaCode, bill.filterSql, bill.params, bill.laguage,
        [bill, printer](const Ref<ROResult> &answer) { storeAndPrint(bill, printer, pdfOf(answer)); });
}

void printThroughPdf(const BillPrint &bill)
{
    BillFacadeService::getBillPrinterByBillCode(
        UserManager::getWorkStationCode(), bill.billCode,
        [bill](const amf::Value &printers) { fetchPdf(bill, printers[u"printer1"].toText()); });
}

amf::Value printParameters(const amf::Value &printData)
{
    static const QStringList copied{u"accnt"_s,   u"tableNo"_s,  u"tableDesc"_s,  u"tableDescEn"_s, u"pccode"_s,
                                    u"pcDesc"_s,  u"pcDescEn"_s, u"billNo"_s,     u"couser"_s,      u"cashier"_s,
                                    u"bizDate"_s, u"market"_s,   u"marketDesc"_s, u"source"_s,      u"sourceDesc"_s};
    if (!printData.isObject())
        throw Error(u"服务器没有返回账单的打印数据"_s);
    // Only `num` is turned into a number; the other fields are passed on as they came.
    amf::Members members{{u"num"_s, printData[u"num"].toNumber()}};
    for (const QString &name : copied)
        members.emplace_back(name, printData[name]);
    return amf::Value::object(members);
}

} // namespace

void BillUtil::print(int printCount, const amf::Value &billDataId, const Text &billCode, const amf::Value &listMetaCode,
                     const amf::Value &filterSql, const amf::Value &params, const Text &laguage)
{
    const BillPrint bill{printCount, billDataId, billCode, listMetaCode, filterSql, params, laguage};
    if (IntSocketUtil::getUrlFromLocalDB(IntSocketUtil::SYS_PRINT_SERVER) == u"FENNIC")
        printThroughPdf(bill);
    else
        sendPrintRequest(bill);
}

void printBillOfTable(const Text &accnt, const Text &tableNo)
{
    PosPluFacade::getPosBillDtoByAccnt(accnt, tableNo, [](const amf::Value &printData) {
        const amf::Value params = printParameters(printData);
        // The bill number is taken from the reply, not from the argument. Printing starts only in
        // the callback of the update.
        PosMasterFacade::updatePosMasterByAccnt(params[u"accnt"].toText(),
                                                [params] { BillUtil::print(1, "1", "801", {}, {}, params, "C"); });
    });
}

} // namespace zebo
