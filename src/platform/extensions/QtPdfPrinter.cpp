/*
 * Prints a PDF by rendering each page to a picture and painting it on a QPrinter, which stands for
 * a real printer or writes an output file. All copies form a single job, driven by one painter.
 * The answer is absent on success and otherwise a message for the user.
 */
#include "platform/Extension.h"
#include "platform/PdfPrinter.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace zebo {
namespace {

/// A page is drawn as a picture: finer is wasted on a bill, and costs memory for every page.
constexpr int MostDotsPerInch = 300;
constexpr double PointsPerInch = 72;

QString reasonOf(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::FileNotFound:
        return u"找不到文件"_s;
    case QPdfDocument::Error::InvalidFileFormat:
        return u"不是有效的PDF文件"_s;
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return u"文件已加密"_s;
    default:
        return u"文件无法读取"_s;
    }
}

/// None, and the reason, when the printer is not installed.
std::unique_ptr<QPrinter> printerFor(const QString &name, const QString &outputFile, QString &reason)
{
    // An output file takes precedence: the printer name is then not looked at.
    if (!outputFile.isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile);
        return printer;
    }
    // Qt would quietly write a PDF file in place of a printer that it does not know.
    const QPrinterInfo info = name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        reason = name.isEmpty() ? u"此设备没有默认打印机"_s : u"找不到打印机 %1"_s.arg(name);
        return nullptr;
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

class QtPdfPrinter final : public PdfPrinter {
public:
    Text printDocument(const QString &pdfPath, int copies, const QString &printerName,
                       const QString &outputFile) const override
    {
        const QString fileName = QFileInfo(pdfPath).fileName();
        QPdfDocument document;
        if (const QPdfDocument::Error error = document.load(pdfPath); error != QPdfDocument::Error::None)
            return u"%1: %2"_s.arg(fileName, reasonOf(error));
        if (document.pageCount() < 1)
            return u"%1: 文件没有页面"_s.arg(fileName);

        QString reason;
        const std::unique_ptr<QPrinter> printer = printerFor(printerName, outputFile, reason);
        if (!printer)
            return reason;
        printer->setDocName(fileName);
        printer->setFullPage(true);
        const QString printerText = outputFile.isEmpty() ? printer->printerName() : outputFile;

        QPainter painter;
        // Half a job is no bill: it never reaches the printer.
        const auto abandon = [&](const QString &why) {
            // The abort must come before end(), which would otherwise finish the job and submit
            // it. When begin() itself failed, the painter is inactive and there is nothing to
            // abort.
            if (painter.isActive()) {
                printer->abort();
                painter.end();
            }
            return why;
        };
        // A count below 1 prints one copy. Copies come out collated: two copies of three pages run
        // 1, 2, 3, 1, 2, 3.
        for (int copy = 0; copy < std::max(copies, 1); ++copy) {
            for (int page = 0; page < document.pageCount(); ++page) {
                // The size has to be set before the page is begun, since it cannot change a page
                // already started; this lets a document mix page sizes.
                printer->setPageSize(QPageSize(document.pagePointSize(page), QPageSize::Point));
                // The first page starts the job and each later one asks for a new sheet, so no
                // blank page trails. Two copies of three pages make one begin() and five newPage()
                // calls.
                const bool isReady = painter.isActive() ? printer->newPage() : painter.begin(printer.get());
                if (!isReady)
                    return abandon(u"无法使用打印机 %1"_s.arg(printerText));
                if (!drawPage(painter, *printer, document, page))
                    return abandon(u"%1: 第%2页无法绘制"_s.arg(fileName).arg(page + 1));
            }
        }
        // Ending the painter is what completes the job, so a refusal may show only now.
        if (!painter.end() || printer->printerState() == QPrinter::Error)
            return u"打印机 %1 没有接受打印作业"_s.arg(printerText);
        return {};
    }

private:
    static bool drawPage(QPainter &painter, const QPrinter &printer, QPdfDocument &document, int page)
    {
        // A 1200 dpi printer is held to 300, while a 203 dpi one keeps its own resolution. An A4
        // page of 595 x 842 points at 300 dpi becomes 2479 x 3508 pixels.
        const double dotsPerInch = std::min(printer.resolution(), MostDotsPerInch);
        const QSize pictureSize = (document.pagePointSize(page) * dotsPerInch / PointsPerInch).toSize();
        const QImage picture = document.render(page, pictureSize);
        if (picture.isNull())
            return false;
        // The picture is stretched to the page rectangle, which makes up for the lower resolution.
        // As setFullPage is on, that rectangle is the whole sheet, margins included.
        painter.drawImage(printer.pageRect(QPrinter::DevicePixel), picture);
        return true;
    }
};

} // namespace
} // namespace zebo

void *zeboCreateExtension()
{
    return static_cast<zebo::PdfPrinter *>(new zebo::QtPdfPrinter);
}
