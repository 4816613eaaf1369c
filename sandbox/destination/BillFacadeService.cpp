/*
 * Answers two billing calls: a fixed pair of printers, and a bill's receipt as a compressed PDF
 * built from the database.
 */
#include "amf/Amf3.h"
#include "amf/Compression.h"
#include "sandbox/Receipt.h"
#include "sandbox/destination/Destination.h"

namespace zebo::sandbox {

using amf::Value;

namespace {

Value getBillPrinterByBillCode(const Invocation &)
{
    return Value::object({{u"printer1"_s, "收银台打印机"}, {u"printer2"_s, "传菜间打印机"}});
}

Value getPdfFormat(const Invocation &call)
{
    const QByteArray pdf = receiptPdf(receiptLines(call.db, call[4][u"accnt"]));
    // The PDF bytes are AMF-encoded before they are deflated, so a reader has to inflate raw data
    // first and decode the result second.
    const QByteArray data = amf::deflate(amf::encode(pdf), amf::Framing::Raw);
    const Value compressed = Value::object({{u"data"_s, data}}, u"com.morvane.util.CompressedResult"_s);
    return Value::object({{u"result"_s, compressed}}, u"com.morvane.util.ROResult"_s);
}

} // namespace

Destination billFacadeService()
{
    return {
        {u"getBillPrinterByBillCode"_s, {getBillPrinterByBillCode, 2}},
        {u"getPdfFormat"_s, {getPdfFormat, 6}},
    };
}

} // namespace zebo::sandbox
