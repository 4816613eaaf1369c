#pragma once

#include "base/Text.h"

namespace zebo {

/// The order to print one copy of a file.
struct PrintOrder {
    QString code; ///< The printer message code.
    QString path;
    QString target; ///< The printer's name, "|" and the kind of content.
};

/// Print orders for a PDF. Without a printer name, they are for the printer of the shared print job.
///
/// An order is composed and noted on the console; nothing carries it to a printer. The PDF is what the user gets.
class PrintUtil {
public:
    PrintUtil() = delete;

    /// One order per copy, and at least one.
    static void printPdf(int printCount, const QString &pdfPath, const Text &printerName = {},
                         const Text &printerDriver = {}, const Text &printerPort = {});
    static PrintOrder printFile(const QString &pdfPath, const Text &printerName = {});

    /// Has a desktop PDF reader print the file, on Windows; throws an `Error` on any other system.
    static void nativeProcessPrintPDF(const QString &pdfPath, const Text &printerName = {},
                                      const Text &printerDriver = {}, const Text &printerPort = {});
};

} // namespace zebo
