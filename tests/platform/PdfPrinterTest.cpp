#include "platform/PdfPrinter.h"

#include "platform/Files.h"
#include "support/Test.h"

#include <QDir>

namespace zebo::test {
namespace {

bool isQtPdfLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QFile::ReadOnly) && maps.readAll().contains("Qt6Pdf");
}

QString billPath()
{
    return QDir::home().filePath(u"801.pdf"_s);
}

TEST(PdfPrinter, CopiesFollowEachOtherInOneJobAndTheLibraryIsLoadedForIt)
{
    Files::write(billPath(), pdfWithPages(2));
    EXPECT_FALSE(isQtPdfLoaded());

    EXPECT_EQ(PdfPrinter::print(billPath(), 3, u"any"_s), Text());
    EXPECT_TRUE(isQtPdfLoaded());
    EXPECT_EQ(pagesOf(Files::read(printedPdf())), 3 * 2);

    EXPECT_EQ(PdfPrinter::print(billPath(), 1, {}), Text());
    EXPECT_EQ(pagesOf(Files::read(printedPdf())), 2) << "a job replaces the file of the job before";
}

TEST(PdfPrinter, SaysWhyNothingWasPrinted)
{
    Files::write(billPath(), "%PDF-1.4\n%%EOF\n");
    EXPECT_EQ(PdfPrinter::print(billPath(), 1, {}), "801.pdf: 不是有效的PDF文件");
    EXPECT_EQ(PdfPrinter::print(QDir::home().filePath(u"none.pdf"_s), 1, {}), "none.pdf: 找不到文件");
    EXPECT_FALSE(QFile::exists(printedPdf()));

    Files::write(billPath(), pdfWithPages(1));
    const QString unwritable = QDir::home().filePath(u"no folder/printed.pdf"_s);
    PdfPrinter::printToFile(unwritable);
    EXPECT_EQ(PdfPrinter::print(billPath(), 1, {}), u"无法使用打印机 "_s + unwritable);
    PdfPrinter::printToFile({});
    EXPECT_EQ(PdfPrinter::print(billPath(), 1, u"无此打印机"_s), "找不到打印机 无此打印机");
}

} // namespace
} // namespace zebo::test
