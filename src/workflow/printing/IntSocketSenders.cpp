// The commands of IntSocketUtil, field by field.

#include "base/AlertTitles.h"
#include "remote/service/JsonText.h"
#include "remote/service/RemoteConn.h"
#include "workflow/printing/IntSocketUtil.h"
#include "workflow/printing/PrintWarning.h"

namespace zebo {

namespace {

/// Absent, and the waiter is told, when a field holds the separator: the protocol has no way to escape it.
Text joinFields(const amf::Values &fields)
{
    // An absent field still takes its place as an empty one: "2", absent, "5" become "2||5", so
    // later fields keep their positions.
    QStringList texts;
    for (const amf::Value &field : fields) {
        texts.append(field.toText().orEmpty());
        // The whole command is refused, since "A|B" would count as two fields and shift all that
        // follow. This holds for the JSON text of a print order too.
        if (texts.last().contains(IntSocketUtil::SPLIT_CHAR)) {
            PrintWarning::show(u"数据中禁止使用\"|\"符号，请先检查，或联系系统管理员!"_s);
            return {};
        }
    }
    return texts.join(IntSocketUtil::SPLIT_CHAR);
}

void send(const QString &code, const amf::Values &fields)
{
    // Absence marks a refusal, not emptiness: a command without fields is still sent.
    if (const Text message = joinFields(fields); message.isPresent())
        IntSocketUtil::sendCmd(code, message.orEmpty());
}

/// "107|SUCCESS", or another status and the text to report.
void handlePrintReply(const QString &message)
{
    // "107|FAIL|no paper" reports "no paper", and "107|FAIL" reports "FAIL". `value` gives an
    // empty text for a missing field, so a bare "107" counts as a failure too.
    const QStringList fields = message.split(IntSocketUtil::SPLIT_CHAR);
    const QString status = fields.value(1);
    if (status != u"SUCCESS")
        PrintWarning::show(fields.value(2).isEmpty() ? status : fields[2], AlertTitle::PrintFailed);
}

void installPrintHandlers()
{
    // Once per process, so that repeated prints do not pile up listeners for the same failure.
    static bool isInstalled = false;
    if (std::exchange(isInstalled, true))
        return;
    IntSocketUtil::dispatcher.addEventListener(IntServerEvent::ERROR + IntSocketUtil::PRINT,
                                               [](const IntServerEvent &event) { PrintWarning::show(event.msg); });
    IntSocketUtil::registerHandler(IntSocketUtil::PRINT, &handlePrintReply);
}

void sendPrint(const amf::Values &fields)
{
    if (const Text message = joinFields(fields); message.isPresent()) {
        // Must come before the command is queued, so that a handler is there when the reply
        // arrives.
        installPrintHandlers();
        IntSocketUtil::sendCmd(IntSocketUtil::PRINT, message.orEmpty());
    }
}

// Base64 contains no "|", so `joinFields` never refuses a file for its contents.
QString base64Lines(const QByteArray &data)
{
    constexpr qsizetype LineLength = 76;
    const QByteArray encoded = data.toBase64();
    QString text;
    for (qsizetype start = 0; start < encoded.size(); start += LineLength) {
        text += QString::fromLatin1(encoded.mid(start, LineLength));
        // A full line gets its break even when it is the last: 57 bytes give 76 characters and a
        // break, 58 give a full line, a break and 4 more characters without one.
        if (start + LineLength <= encoded.size())
            text += u'\n';
    }
    return text;
}

QString compactTime(const QDateTime &date)
{
    // Fourteen digits in the device's time zone; an invalid date gives an empty text.
    return date.toLocalTime().toString(u"yyyyMMddHHmmss");
}

} // namespace

void IntSocketUtil::printBill(double hotelGroupId, double hotelId, double workStationId, const Text &workStationCode,
                              const Text &userCode, const amf::Value &billDataId, const Text &billCode,
                              const amf::Value &listMetaCode, const amf::Value &filterSql, const amf::Value &params,
                              const Text &laguage, int printCount)
{
    // The first field tells the kinds of print order apart: "1" is a report, "2" a bill, "3" a
    // file, and "4" a file with named printers. The fields carry no names, so one inserted in the
    // middle would shift the rest.
    sendPrint({"2", hotelGroupId, hotelId, workStationId, workStationCode, userCode, billDataId, billCode, listMetaCode,
               filterSql, jsonText(params), laguage, printCount, RemoteConn::endpoint});
}

void IntSocketUtil::printReport(double hotelGroupId, double hotelId, double workStationId, const Text &userCode,
                                const Text &reportCode, const Text &listMetaCode, const Text &filterSql,
                                const amf::Value &paramMap)
{
    sendPrint({"1", hotelGroupId, hotelId, workStationId, userCode, reportCode, listMetaCode, filterSql,
               jsonText(paramMap), RemoteConn::endpoint});
}

void IntSocketUtil::printFile(const QByteArray &data)
{
    sendPrint({"3", base64Lines(data)});
}

void IntSocketUtil::printFile2(const Text &primaryPrinterName, const Text &backupPrinterName, int printCount,
                               const QByteArray &data)
{
    sendPrint({"4", primaryPrinterName, backupPrinterName, printCount, base64Lines(data)});
}

void IntSocketUtil::scanIdCard(const Text &type, int count, const Text &workstation, const Text &usercode,
                               const Text &groupid, const Text &rmno, const Text &masterid)
{
    // Shares its code with `scanIdCardPic`: seven fields here, two there, both led by the type.
    send(SCAN, {type, count, workstation, usercode, groupid, rmno, masterid});
}

void IntSocketUtil::scanIdCardPic(const Text &type, const Text &idno)
{
    send(SCAN, {type, idno});
}

void IntSocketUtil::policeInfo(const Text &flag, const Text &id, const Text &name, const Text &sex, const Text &race,
                               const Text &birth, const Text &idtype, const Text &idno, const Text &devision,
                               const Text &address, const Text &arr, const Text &dep, const Text &rmno)
{
    send(POLICE, {"A", flag, id, name, sex, race, birth, idtype, idno, devision, address, arr, dep, rmno});
}

void IntSocketUtil::memCard(const Text &handerType, const Text &port, const Text &rate, const Text &sector,
                            const Text &pwd, const Text &data, const Text &ksdata)
{
    // Type "5" leaves out port, rate, sector and password. For the other types `ksdata` is not
    // sent, and an empty `data` is left out altogether, making five fields instead of six.
    if (handerType == "5")
        send(MEMCARD, {handerType, data, ksdata});
    else if (data.orEmpty().isEmpty())
        send(MEMCARD, {handerType, port, rate, sector, pwd});
    else
        send(MEMCARD, {handerType, port, rate, sector, pwd, data});
}

void IntSocketUtil::getDZFP(const Text &company, const Text &accnt, const Text &money, const Text &kind)
{
    send(DZFP, {company, accnt, money, kind});
}

void IntSocketUtil::doorCard(const Text &handerType, const Text &rmno, const Text &lockNo, const Text &card_type,
                             const QDateTime &arrDate, const QDateTime &depDate, const Text &guestName)
{
    // Only the exact text "true" gives "1"; an absent text or "TRUE" gives "2".
    const char *cardKind = card_type == "true" ? "1" : "2";
    // Types "20" and "30" carry no card data. Any other type still goes out, as a command with an
    // empty message.
    if (handerType == "10")
        send(DOORCARD, {handerType, rmno, lockNo, cardKind, compactTime(arrDate), compactTime(depDate), guestName});
    else if (handerType == "20" || handerType == "30")
        send(DOORCARD, {handerType});
    else
        send(DOORCARD, {});
}

void IntSocketUtil::helper(const Text &handerType)
{
    // As with `doorCard`, an unknown type is dropped but the command is sent.
    send(FUZHU, handerType == "10" || handerType == "20" ? amf::Values{handerType} : amf::Values());
}

void IntSocketUtil::huJiaoZhongXin()
{
    send(HJZX, {});
}

} // namespace zebo
