#include "workflow/printing/PrintUtil.h"

#include "base/Console.h"
#include "platform/Device.h"
#include "platform/NativeProcess.h"
#include "workflow/printing/FennicInfoConstant.h"
#include "workflow/printing/PrinterUtil.h"

namespace zebo {

namespace {

QString printerOrShared(const Text &printerName)
{
    return printerName.orEmpty().isEmpty() ? PrinterUtil::getPrinter().printer() : printerName.orEmpty();
}

} // namespace

void PrintUtil::printPdf(int printCount, const QString &pdfPath, const Text &printerName, const Text &, const Text &)
{
    for (int copy = 0; copy < std::max(printCount, 1); ++copy)
        printFile(pdfPath, printerName);
}

PrintOrder PrintUtil::printFile(const QString &pdfPath, const Text &printerName)
{
    PrintOrder order{FennicInfoConstant::PRINTER, pdfPath,
                     printerOrShared(printerName) + FennicInfoConstant::MSG_DATA_DELIMIT + FennicInfoConstant::FILE};
    consoleLine(u"Print order: %1 %2 %3"_s.arg(order.code, order.path, order.target));
    return order;
}

void PrintUtil::nativeProcessPrintPDF(const QString &pdfPath, const Text &printerName, const Text &, const Text &)
{
    if (!Device::current().osName.contains(u"win", Qt::CaseInsensitive))
        throw Error(u"此系统不支持"_s);
    NativeProcess::start(u"C:/Program Files (x86)/FoxitReader431_chs/Foxit Reader.exe"_s,
                         {u"/t"_s, pdfPath, printerOrShared(printerName)});
}

} // namespace zebo
