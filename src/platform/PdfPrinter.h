#pragma once

#include "base/Text.h"

#include <QString>

#include <memory>

namespace zebo {

/// Prints PDF documents through the system's printing. The libraries that read and render a PDF are an extension,
/// loaded at the first print, so that a start pays nothing for them.
class PdfPrinter {
public:
    virtual ~PdfPrinter() = default;

    /// Sends the copies, one after the other and each page on a sheet of the page's own size, as one job to the
    /// printer of that name, or to the system's default printer when the name is empty. Answers why it could not, or
    /// absent once the job is in the hands of the system's printing. Never throws.
    static Text print(const QString &pdfPath, int copies, const QString &printerName);
    /// For a machine without a printer: from now on every job is written to this PDF file instead, and replaces the one
    /// before. Empty goes back to the printers.
    static void printToFile(const QString &path);

    /// What the extension does for `print`; with an output file, the printer name is not looked at.
    virtual Text printDocument(const QString &pdfPath, int copies, const QString &printerName,
                               const QString &outputFile) const = 0;
};

} // namespace zebo
