/*
 * Prints the bill of table 3 along both roads and checks that the waiter is told of each failure.
 * The stored fserver_print picks the road: the address of a print server, or FENNIC for a PDF that
 * is written to printTemp and then printed. Receipts on the hotel's side and pages of the printed
 * file show what really came out, whatever the screen says.
 */
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/PdfPrinter.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "waiter/Scenario.h"

#include <QDir>

namespace zebo::test {
namespace {

void goToPrint(Waiter &waiter)
{
    waiter.logIn();
    waiter.tap("3");
    waiter.tap("更多");
}

void print(Waiter &waiter)
{
    waiter.tap("打印账单");
    // The double tap checks that an impatient waiter still gets a single receipt.
    waiter.doubleTap("是");
}

TEST(PrintBill, ThePrintServerPrintsOneReceiptOrTheWaiterIsToldWhyNot)
{
    Waiter waiter;
    goToPrint(waiter);
    waiter.screenshot("order-more");
    waiter.tap("打印账单");
    EXPECT_THAT(waiter.answer("否"), HasText("是否要打印账单?"));

    print(waiter);
    // The receipt comes out some time after the tap, so the test waits for it instead of looking
    // at once.
    waiter.waitFor([&] { return !waiter.hotel.receipts().isEmpty(); });
    EXPECT_THAT(waiter.hotel.receipts(),
                ElementsAre(AllOf(HasText(waiter.hotel.billAt("3").accnt), HasText("宫保鸡丁"), HasText("122.00"))));
    EXPECT_EQ(waiter.hotel.calls("updatePosMasterByAccnt").size(), 2);
    EXPECT_EQ(waiter.popUp(), "");

    waiter.hotel.setOutOfPaper(true);
    print(waiter);
    EXPECT_THAT(waiter.awaitAlert(), HasText("打印出错"));
    EXPECT_EQ(waiter.hotel.receipts().size(), 1);
}

TEST(PrintBill, AnUnreachablePrintServerIsShown)
{
    Waiter waiter;
    EncryptedLocalStoreUtil::setItem("fserver_print", "127.0.0.1:1");
    goToPrint(waiter);
    print(waiter);
    EXPECT_THAT(waiter.awaitAlert(), HasText("服务是否开启"));
}

TEST(PrintBill, APrintServerThatTookTheBillAndNeverAnsweredMayHavePrintedIt)
{
    Waiter waiter;
    goToPrint(waiter);
    // Hanging up after the receipt came out, and silence without one: from the device, the two look alike.
    for (const auto &[failure, printedSoFar] :
         {std::pair(sandbox::Failure::DropAfterWork, 1), {sandbox::Failure::NoAnswer, 1}}) {
        waiter.hotel.failNext("print", failure);
        print(waiter);
        waiter.waitFor([&] { return !waiter.hotel.calls("print").isEmpty(); });
        waiter.wait(30s);
        waiter.waitFor([&] { return !waiter.popUp().isEmpty(); });
        waiter.screenshot("print-in-doubt");
        EXPECT_EQ(waiter.answer(), "提示 打印服务未应答,账单可能已经打印,请先查看打印机再重打 确定");
        // Time enough for a late retry to show up. Since the first try may have printed, a second
        // request could put the same bill on paper twice.
        waiter.wait(1min);
        EXPECT_EQ(waiter.hotel.receipts().size(), printedSoFar) << "nothing is sent again";
        EXPECT_EQ(waiter.hotel.calls("print").size(), 1);
        waiter.hotel.clearCalls();
    }
}

TEST(PrintBill, TheOtherRoadPrintsThePdfOrSaysWhyNot)
{
    Waiter waiter;
    EncryptedLocalStoreUtil::setItem("fserver_print", "FENNIC");
    goToPrint(waiter);
    const auto isQtPdfLoaded = [] {
        // Lists the libraries mapped into this process, so the check works on Linux only.
        QFile maps("/proc/self/maps");
        return maps.open(QFile::ReadOnly) && maps.readAll().contains("Qt6Pdf");
    };
    EXPECT_FALSE(isQtPdfLoaded()) << "a start pays nothing for printing";
    const QString folder = Folders::documents() + "/printTemp";

    // A file of that name keeps the folder from being created, so the PDF has nowhere to go. It
    // has to be removed before the next try.
    Files::write(folder, "a file in the folder's place");
    print(waiter);
    EXPECT_THAT(waiter.answer(), HasText("打印出错"));

    QFile::remove(folder);
    print(waiter);
    EXPECT_EQ(waiter.popUp(), "");
    EXPECT_TRUE(Files::read(folder + "/801.pdf").startsWith("%PDF"));
    EXPECT_EQ(pagesOf(Files::read(printedPdf())), 1);
    // Shows that the check made at the start is able to find the library once printing needs it.
    EXPECT_TRUE(isQtPdfLoaded());
    EXPECT_THAT(waiter.hotel.receipts(), IsEmpty());

    PdfPrinter::printToFile({});
    print(waiter);
    waiter.screenshot("print-pdf-failed");
    EXPECT_EQ(waiter.answer(), "打印出错 找不到打印机 收银台打印机 确定");
}

} // namespace
} // namespace zebo::test
