#pragma once

#include "base/Text.h"

namespace zebo {

/// The order to print one copy of a file.
struct PrintOrder {
    QString code; ///< The printer message code.
    QString path;
    QString target; ///< The printer's name, "|" and the kind of content.
};

/// Prints PDF files through the system's printing. Without a printer name, the printer of the shared print job is
/// used, and where that names none, the system's default printer.
///
/// Each copy is composed as an order and noted on the console; the copies of one call then go to the printer as one
/// job. A failure goes to `PrintWarning` with the title "打印出错" and the reason.
class PrintUtil {
public:
    PrintUtil() = delete;

    /// One order per copy, and at least one.
    static void printPdf(int printCount, const QString &pdfPath, const Text &printerName = {},
                         const Text &printerDriver = {}, const Text &printerPort = {});
    /// Prints one copy.
    static PrintOrder printFile(const QString &pdfPath, const Text &printerName = {});

    /// Has a desktop PDF reader print the file, on Windows; throws an `Error` on any other system.
    static void nativeProcessPrintPDF(const QString &pdfPath, const Text &printerName = {},
                                      const Text &printerDriver = {}, const Text &printerPort = {});
};

} // namespace zebo
