/*
 * Sends print and card commands to a TCP server run by the test itself and compares the frames
 * that arrive and the warnings shown. IntSocketUtil queues the commands and lets them go one at a
 * time, so tests move the manual clock by 100 ms to release the next. Requests to the application
 * server are served one by one with answer(), in the order the code makes them. PdfPrintingTest
 * switches bills to another route, where a PDF is fetched, stored and printed from the device.
 */
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/PdfPrinter.h"
#include "platform/PrintJob.h"
#include "record/vo/ROResult.h"
#include "remote/ServerFixture.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "workflow/config/LoadConfig.h"
#include "workflow/printing/BillUtil.h"
#include "workflow/printing/IntSocket.h"
#include "workflow/printing/IntSocketUtil.h"
#include "workflow/printing/PrintWarning.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace zebo::test {
namespace {

using amf::Value;
using namespace testing;

/// An interface server that takes frames and says only what the test writes.
class InterfaceServer : public QTcpServer {
public:
    InterfaceServer()
    {
        EXPECT_TRUE(listen(QHostAddress::LocalHost));
        zebo::listen(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connections.append(socket);
                zebo::listen(socket, &QTcpSocket::readyRead, this,
                             [this, socket] { m_frames += m_reader.read(socket->readAll()); });
            }
        });
    }

    QString address() const { return u"127.0.0.1:%1"_s.arg(serverPort()); }

    // Runs the event loop until a frame is there. On a timeout it returns a text that matches no
    // expected frame, so the test fails by comparison instead of taking from an empty list.
    QString nextFrame()
    {
        return waitUntil([this] { return !m_frames.isEmpty(); }) ? m_frames.takeFirst() : u"no frame"_s;
    }

    // In order of arrival and never shortened, so its size tells how often the device connected,
    // and index 1 is the second connection even after the first has closed.
    QList<QTcpSocket *> connections;

private:
    FrameReader m_reader;
    QStringList m_frames;
};

class PrintingTest : public ServerFixture {
protected:
    PrintingTest()
    {
        logIn();
        setPrintServer(printServer.address());
        PrintWarning::setHandler(
            [this](const QString &message, const QString &title) { warnings.append(title + u' ' + message); });
    }

    static void setPrintServer(const QString &setting) { EncryptedLocalStoreUtil::setItem("fserver_print", setting); }

    bool waitForWarnings(int count)
    {
        return waitUntil([&] { return warnings.size() >= count; });
    }

    QString unreachableWarning() const { return u"提示 请检查%1:107服务是否开启"_s.arg(m_address); }
    static QString inDoubtWarning() { return u"提示 打印服务未应答,账单可能已经打印,请先查看打印机再重打"_s; }

    InterfaceServer printServer;
    QStringList warnings;

private:
    // Taken while the server listens, since serverPort() gives 0 after close(). It has to be
    // declared after printServer, from which it is initialised.
    QString m_address = printServer.address();
};

TEST_F(PrintingTest, BillGoesToThePrintServerBetweenTwoUpdatesOfItsHead)
{
    printBillOfTable("P1", "8");
    const RemotingMessage fetch = answer(Value::object({{u"accnt"_s, "P0001"},
                                                        {u"tableDesc"_s, "牡丹\"厅"},
                                                        {u"num"_s, "4"},
                                                        {u"bizDate"_s, QDateTime({2020, 2, 1}, {1, 30}, Qt::UTC)},
                                                        {u"unknown"_s, "x"}}));
    EXPECT_EQ(fetch.body, (amf::Values{"P1", "8"}));
    // The head is here but no connection has been opened: the print command waits for the first of
    // the two updates.
    EXPECT_THAT(IntSocketUtil::intMap, IsEmpty());
    for (int update = 0; update < 2; ++update) {
        const RemotingMessage call = answer();
        EXPECT_EQ(call.operation, "updatePosMasterByAccnt");
        EXPECT_EQ(call.body, amf::Values{"P0001"});
    }

    QStringList fields = printServer.nextFrame().split(u'|');
    ASSERT_EQ(fields.size(), 15);
    // Field 11 is JSON and is parsed by itself; the word params takes its place so that the other
    // fourteen can be compared as one string.
    const QJsonObject params = QJsonDocument::fromJson(std::exchange(fields[11], u"params"_s).toUtf8()).object();
    EXPECT_EQ(fields.join(u'|'), u"107|2|2|9|12|WS12|W01|1|801|||params|C|1|"_s + RemoteConn::endpoint);
    EXPECT_EQ(params.size(), 16);
    // toInt() gives 0 for a JSON string, so 4 proves that the text "4" was turned into a number.
    EXPECT_EQ(params[u"num"].toInt(), 4);
    EXPECT_EQ(params[u"tableDesc"].toString(), "牡丹\"厅");
    // 01:30 UTC is 09:30 in the terminal's zone, eight hours ahead.
    EXPECT_EQ(params[u"bizDate"].toString(), "Sat Feb 1 09:30:00 GMT+0800 2020");
}

TEST_F(PrintingTest, FieldWithTheSeparatorIsRefusedAloudAndTheHeadStillUpdated)
{
    // A separator inside the table name would shift the later fields, so the command is dropped
    // before a connection is opened.
    BillUtil::print(1, "1", "801", {}, {}, Value::object({{u"accnt"_s, "P1"}, {u"tableDesc"_s, "A|B"}}));
    EXPECT_THAT(warnings, ElementsAre("提示 数据中禁止使用\"|\"符号，请先检查，或联系系统管理员!"));
    EXPECT_THAT(IntSocketUtil::intMap, IsEmpty());
    EXPECT_EQ(answer().operation, "updatePosMasterByAccnt");
}

TEST_F(PrintingTest, CommandsShareAConnectionAndLeaveAHundredMillisecondsApart)
{
    IntSocketUtil::printFile("a");
    IntSocketUtil::printFile("b");
    EXPECT_EQ(printServer.nextFrame(), "107|3|YQ==");
    EXPECT_EQ(clock.nextDue(), 100ms);
    clock.advance(100ms);
    EXPECT_EQ(printServer.nextFrame(), "107|3|Yg==");
    EXPECT_EQ(printServer.connections.size(), 1);

    clock.advance(100ms);
    EXPECT_GT(clock.nextDue(), 100ms) << "The queue rests; only the wait for the replies is left.";
    // The setting is looked up for each command, so c goes to the new address although the first
    // server has not hung up.
    InterfaceServer another;
    setPrintServer(another.address());
    IntSocketUtil::printFile("c");
    EXPECT_EQ(another.nextFrame(), "107|3|Yw==");
}

TEST_F(PrintingTest, EveryErrorReplyIsShownWhenItArrives)
{
    IntSocketUtil::printFile("a");
    printServer.nextFrame();
    // Four replies in one write. Success is silent and the 206 failure is not a print reply; of
    // the other two, the text shown is the third field if there is one, else the second, which
    // gives BUSY.
    printServer.connections[0]->write("C11:107|SUCCESSC10:206|FAIL|xC11:107|FAIL|缺纸C8:107|BUSY");
    ASSERT_TRUE(waitForWarnings(2));
    EXPECT_THAT(warnings, ElementsAre("打印出错 缺纸", "打印出错 BUSY"));
}

TEST_F(PrintingTest, SilenceIsAFailureOnlyWhileAReplyIsDue)
{
    IntSocketUtil::printFile("a");
    printServer.nextFrame();
    printServer.connections[0]->write("C11:107|FAIL|卡纸");
    ASSERT_TRUE(waitForWarnings(1));
    clock.advance(1h);

    IntSocketUtil::printFile("b");
    printServer.nextFrame();
    // The wait for a reply lasts 30 seconds: nothing at 29, the warning at 30. The hour before it
    // passed quietly because the first command had been answered.
    clock.advance(29s);
    EXPECT_THAT(warnings, SizeIs(1));
    clock.advance(1s);
    EXPECT_THAT(warnings, ElementsAre("打印出错 卡纸", inDoubtWarning()));
}

TEST_F(PrintingTest, ServerThatHangsUpAfterReadingMayHavePrintedAndIsNotAskedAgain)
{
    IntSocketUtil::printFile("a");
    EXPECT_EQ(printServer.nextFrame(), "107|3|YQ==");
    printServer.connections[0]->disconnectFromHost();
    ASSERT_TRUE(waitForWarnings(1));
    EXPECT_THAT(warnings, ElementsAre(inDoubtWarning()));

    // Ample time for a retry, yet the next frame is that of b, on a second connection. Sending a
    // again could print it twice.
    clock.advance(1min);
    IntSocketUtil::printFile("b");
    EXPECT_EQ(printServer.nextFrame(), "107|3|Yg==") << "the unanswered request is not sent again";
    EXPECT_EQ(printServer.connections.size(), 2);
}

TEST_F(PrintingTest, HangingUpIsAFailureOnlyBeforeTheAnswerAndLeavesNothingBehind)
{
    IntSocketUtil::printFile("a");
    printServer.nextFrame();
    // The second frame announces 500 units and breaks off. Were its start kept, the FAIL reply on
    // the next connection would be swallowed as the rest of it.
    printServer.connections[0]->write("C11:107|SUCCESSC500:107|half a reply");
    printServer.connections[0]->disconnectFromHost();
    ASSERT_TRUE(waitUntil([] { return !IntSocketUtil::getIntSocket(IntSocketUtil::PRINT); }));
    EXPECT_THAT(warnings, IsEmpty());

    clock.advance(100ms);
    IntSocketUtil::printFile("b");
    printServer.nextFrame();
    printServer.connections[1]->write("C11:107|FAIL|卡纸");
    ASSERT_TRUE(waitForWarnings(1));

    // The server is gone, and the device has not noticed yet.
    printServer.connections[1]->abort();
    clock.advance(100ms);
    IntSocketUtil::printFile("c");
    ASSERT_TRUE(waitForWarnings(2));
    clock.advance(10s);
    EXPECT_THAT(warnings, ElementsAre("打印出错 卡纸", inDoubtWarning()));
    EXPECT_EQ(printServer.connections.size(), 2);
}

TEST_F(PrintingTest, UnreachableServerIsShownForEachCommandAndTheQueueGoesOn)
{
    printServer.close();
    IntSocketUtil::printFile("refused");
    IntSocketUtil::printFile("no port");
    IntSocketUtil::printFile("too slow");
    IntSocketUtil::printFile("a");
    ASSERT_TRUE(waitForWarnings(1));

    // An address is read when its command leaves the queue, not when it is queued, so changing the
    // setting now redirects the second command.
    setPrintServer(u"127.0.0.1:99999"_s);
    clock.advance(100ms);

    // The event loop does not run, so the connection is never completed.
    InterfaceServer slow;
    setPrintServer(slow.address());
    // 100 ms release the third command and 4999 ms leave it one short of the 5 s limit for
    // connecting. The next 1 ms brings its warning, and after a pause of 100 ms the fourth goes
    // out.
    clock.advance(100ms + 4999ms);
    EXPECT_EQ(warnings.size(), 2);
    clock.advance(1ms + 100ms);

    EXPECT_EQ(slow.nextFrame(), "107|3|YQ==");
    EXPECT_THAT(warnings, ElementsAre(unreachableWarning(), HasText("127.0.0.1:99999"), HasText(slow.address())));
}

TEST_F(PrintingTest, ConfigSettingTakesTheConfigurationsHost)
{
    setPrintServer(u"config"_s);
    LoadConfig::printserver = printServer.address();
    IntSocketUtil::printFile("a");
    EXPECT_EQ(printServer.nextFrame(), "107|3|YQ==");
}

TEST_F(PrintingTest, SendersComposeTheirFields)
{
    for (const char *key : {"fserver_scan", "fserver_hjzx", "fserver_doorcard", "fserver_membercard", "fserver_fuzhu"})
        EncryptedLocalStoreUtil::setItem(key, printServer.address());
    const auto expectFrame = [this](const QString &content) {
        EXPECT_EQ(printServer.nextFrame(), content);
        clock.advance(100ms);
    };

    // 58 bytes encode as a full line of 76 characters for the first 57, then a line break and AA==
    // for the last.
    IntSocketUtil::printFile2("P1", {}, 2, QByteArray(58, '\0'));
    expectFrame(u"107|4|P1||2|"_s + QString(76, u'A') + u"\nAA=="_s);
    IntSocketUtil::printReport(2, 3000000001, 12, "W01", "R1", {}, "", Value::object({{u"n"_s, 1.5}}));
    expectFrame(uR"(107|1|2|3000000001|12|W01|R1|||{"n":1.5}|)"_s + RemoteConn::endpoint);
    IntSocketUtil::scanIdCardPic("1", "330");
    expectFrame(u"101|1|330"_s);
    // The first argument decides the fields that follow: 5 sends only d and k, 1 stops at w, 2
    // goes on to d.
    IntSocketUtil::memCard("5", "p", "r", "s", "w", "d", "k");
    expectFrame(u"208|5|d|k"_s);
    IntSocketUtil::memCard("1", "p", "r", "s", "w", "");
    expectFrame(u"208|1|p|r|s|w"_s);
    IntSocketUtil::memCard("2", "p", "r", "s", "w", "d");
    expectFrame(u"208|2|p|r|s|w|d"_s);
    // The text true becomes 1, and the missing second date stays as an empty field so that the
    // name keeps its place.
    IntSocketUtil::doorCard("10", "801", "L", "true", QDateTime({2021, 3, 7}, {15, 4, 5}), {}, "王");
    expectFrame(u"206|10|801|L|1|20210307150405||王"_s);
    IntSocketUtil::doorCard("30", "801", "L", "", {}, {}, "王");
    expectFrame(u"206|30"_s);
    IntSocketUtil::helper("30");
    expectFrame(u"212|"_s);
    IntSocketUtil::huJiaoZhongXin();
    expectFrame(u"105|"_s);
    IntSocketUtil::remove(IntSocketUtil::HJZX);
    expectFrame(u"close"_s);
}

class PdfPrintingTest : public PrintingTest {
protected:
    class Job : public PrintJob {
        QString printer() const override { return m_printer; }
        void setPrinter(const QString &name) override { m_printer = name; }
        bool start(const std::optional<PrintUIOptions> &, bool) override { return false; }
        QSize pageSize() const override { return {}; }
        void addPage(const QImage &) override {}
        void send() override {}
        void terminate() override {}

        QString m_printer;
    };

    PdfPrintingTest()
    {
        setPrintServer(u"FENNIC"_s);
        PrintJob::setFactory([] { return std::make_unique<Job>(); });
    }

    static Value wrapped(const Value &result)
    {
        const auto wrapper = make<ROResult>();
        wrapper->set_result(result);
        return toValue(wrapper);
    }

    QStringList takeOrders() { return std::exchange(console.lines, {}).filter(u"Print order"_s); }

    const QString pdfPath = Folders::documents() + u"/printTemp/801.pdf"_s;
    ConsoleLines console;
};

TEST_F(PdfPrintingTest, PdfIsStoredAndEveryCopyPrinted)
{
    const QByteArray twoPages = pdfWithPages(2);
    BillUtil::print(3, "1", "801");
    EXPECT_EQ(answer(Value::object({{u"printer1"_s, "Bar"}})).body, (amf::Values{"WS12", "801"}));
    EXPECT_EQ(answer(wrapped(twoPages)).operation, "getPdfFormat");
    EXPECT_EQ(Files::read(pdfPath), twoPages);
    EXPECT_THAT(takeOrders(), AllOf(SizeIs(3), Each(HasText(u"107 %1 Bar|FILE"_s.arg(pdfPath)))));
    EXPECT_EQ(pagesOf(Files::read(printedPdf())), 3 * 2);
    EXPECT_THAT(warnings, IsEmpty());

    // A document that cannot be read is no printed bill.
    EncryptedLocalStoreUtil::setItem("printer", "Desk");
    // Zero copies still make one order, and as the empty reply names no printer, the stored one is
    // used.
    BillUtil::print(0, "1", "801");
    answer();
    answerCapture(u"compressed-result.reply.amf"_s);
    EXPECT_EQ(Files::read(pdfPath), "%PDF-1.4\n%%EOF\n");
    EXPECT_THAT(takeOrders(), ElementsAre(HasText("Desk|FILE")));
    EXPECT_THAT(warnings, ElementsAre("打印出错 801.pdf: 不是有效的PDF文件"));
}

TEST_F(PdfPrintingTest, CopiesGoToTheBillsPrinterElseToTheSharedJobs)
{
    // Without an output file, a copy needs a printer that exists; the warnings show which name was
    // looked for, the bill's or else the stored one.
    PdfPrinter::printToFile({});
    EncryptedLocalStoreUtil::setItem("printer", "Desk");
    for (const Value &printers : {Value::object({{u"printer1"_s, "Bar"}}), Value::object({}), Value()}) {
        BillUtil::print(1, "1", "801");
        answer(printers);
        answer(wrapped(pdfWithPages(1)));
    }
    EXPECT_THAT(warnings,
                ElementsAre("打印出错 找不到打印机 Bar", "打印出错 找不到打印机 Desk", "打印出错 找不到打印机 Desk"));
}

TEST_F(PdfPrintingTest, FailureIsShownAndOrdersNothing)
{
    const UncaughtErrors errors;
    const auto print = [this](const Text &billCode, const Value &reply) {
        BillUtil::print(1, "1", billCode);
        answer();
        answer(reply);
    };

    // Neither an empty reply nor a text is a document; both end as uncaught errors, not as print
    // warnings.
    print("801", {});
    print("801", wrapped("no bytes"));
    EXPECT_EQ(errors.messages.size(), 2);

    // From printTemp this code would lead one folder up, to 801.pdf in the documents folder.
    print("../801", wrapped(QByteArray("%PDF")));
    EXPECT_FALSE(QFile::exists(Folders::documents() + u"/801.pdf"_s));
    // A folder with the file's name makes the write fail.
    ASSERT_TRUE(QDir().mkpath(pdfPath));
    print("801", wrapped(QByteArray("%PDF")));
    EXPECT_THAT(warnings, ElementsAre(HasText("../801"), HasText("801.pdf")));
    EXPECT_THAT(takeOrders(), IsEmpty());
    EXPECT_FALSE(QFile::exists(printedPdf()));
}

} // namespace
} // namespace zebo::test
