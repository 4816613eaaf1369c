/*
 * Prints PDF files, either through `PdfPrinter` or by starting a desktop reader. The two
 * `PdfPrinter` entry points share `printCopies`, which settles the printer name, composes and logs
 * the orders, and then hands the file over in one call. An `Error` on that path becomes a
 * `PrintWarning` and does not reach the caller, whereas the reader path throws.
 */
#include "workflow/printing/PrintUtil.h"

#include "base/AlertTitles.h"
#include "base/Console.h"
#include "platform/Device.h"
#include "platform/NativeProcess.h"
#include "platform/PdfPrinter.h"
#include "workflow/printing/FennicInfoConstant.h"
#include "workflow/printing/PrintWarning.h"
#include "workflow/printing/PrinterUtil.h"

namespace zebo {

namespace {

// A null name and an empty one both fall back to the shared job, whose stored printer setting is
// read again at each such call.
QString printerOrShared(const Text &printerName)
{
    return printerName.orEmpty().isEmpty() ? PrinterUtil::getPrinter().printer() : printerName.orEmpty();
}

PrintOrder composeOrder(const QString &pdfPath, const QString &printer)
{
    PrintOrder order{FennicInfoConstant::PRINTER, pdfPath,
                     printer + FennicInfoConstant::MSG_DATA_DELIMIT + FennicInfoConstant::FILE};
    consoleLine(u"Print order: %1 %2 %3"_s.arg(order.code, order.path, order.target));
    return order;
}

/// Without a printer, the shared job names the system's default; where there is none, the empty name asks for it.
PrintOrder printCopies(const QString &pdfPath, const Text &printerName, int copies)
{
    // Comes back with empty fields if finding the printer throws; if only the printing fails, it
    // is already filled, so it does not tell the caller of success.
    PrintOrder order;
    Text failure;
    try {
        const QString printer = printerOrShared(printerName);
        // Only composes and logs: for 3 copies this writes three equal console lines, and the
        // single call below prints all 3.
        for (int copy = 0; copy < copies; ++copy)
            order = composeOrder(pdfPath, printer);
        failure = PdfPrinter::print(pdfPath, copies, printer);
    } catch (const Error &error) {
        failure = error.message();
    }
    if (failure.isPresent())
        PrintWarning::show(failure.orEmpty(), AlertTitle::PrintFailed);
    return order;
}

} // namespace

void PrintUtil::printPdf(int printCount, const QString &pdfPath, const Text &printerName, const Text &, const Text &)
{
    // A count of 0 or less still prints one copy.
    printCopies(pdfPath, printerName, std::max(printCount, 1));
}

PrintOrder PrintUtil::printFile(const QString &pdfPath, const Text &printerName)
{
    return printCopies(pdfPath, printerName, 1);
}

void PrintUtil::nativeProcessPrintPDF(const QString &pdfPath, const Text &printerName, const Text &, const Text &)
{
    if (!Device::current().osName.contains(u"win", Qt::CaseInsensitive))
        throw Error(u"此系统不支持"_s);
    NativeProcess::start(u"C:/Program Files (x86)/FoxitReader431_chs/Foxit Reader.exe"_s,
                         {u"/t"_s, pdfPath, printerOrShared(printerName)});
}

} // namespace zebo
