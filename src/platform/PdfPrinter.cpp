#include "platform/PdfPrinter.h"

#include "platform/Extension.h"

namespace zebo {

namespace {

QString outputFile;

} // namespace

Text PdfPrinter::print(const QString &pdfPath, int copies, const QString &printerName)
{
    // Loaded once; a missing extension is looked for again at the next print.
    static std::unique_ptr<PdfPrinter> printer;
    if (!printer)
        printer = Extension::create<PdfPrinter>(u"QtPdfPrinter"_s);
    if (!printer)
        return u"此设备没有安装PDF打印组件"_s;
    return printer->printDocument(pdfPath, copies, printerName, outputFile);
}

void PdfPrinter::printToFile(const QString &path)
{
    outputFile = path;
}

} // namespace zebo
