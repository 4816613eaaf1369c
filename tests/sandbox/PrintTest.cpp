/*
 * Tests the two ways to paper: the socket of the print server, which takes framed text, and the
 * PDF that the server makes of a bill. The first test writes raw frames without logging in; the
 * second needs a shift, because it goes through the facades.
 */
#include "AtTheHotel.h"
#include "record/vo/ROResult.h"
#include "remote/facade/BillFacadeService.h"
#include "remote/facade/PosPluFacade.h"
#include "remote/service/CompressedUtil.h"

#include <QTcpSocket>

namespace zebo::test {
namespace {

using Print = AtTheHotel;

TEST_F(Print, ServerAnswersEveryFrameHoweverItIsCut)
{
    const QString content = uR"(107|2|2|9|12|WS12|W01|1|801|||{"accnt":"P2103070004","tableDesc":"𩽾厅"}|C|1|url)"_s;
    // The length counts UTF-16 units, not bytes: 𩽾 counts as 2 but takes 4 bytes in UTF-8.
    const QByteArray frame = u"C%1:%2"_s.arg(content.size()).arg(content).toUtf8();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, hotel.printAddress().section(u':', 1).toUShort());
    const auto answerTo = [&](const QByteArray &bytes) {
        socket.write(bytes);
        EXPECT_TRUE(waitUntil([&] { return socket.bytesAvailable() > 0; }));
        return QString::fromUtf8(socket.readAll());
    };

    // Two bytes into a character of four, so the cut leaves neither side with valid UTF-8.
    const qsizetype insideACharacter = frame.indexOf("𩽾") + 2;
    // Three frames go out in three writes whose borders fall inside a character and inside the
    // "C1" of the header. Each write completes exactly one frame, so one answer comes back each
    // time.
    EXPECT_EQ(answerTo(frame + frame.first(insideACharacter)), "C12:107|SUCCESS|");
    EXPECT_EQ(answerTo(frame.sliced(insideACharacter) + frame.first(2)), "C12:107|SUCCESS|");
    hotel.setOutOfPaper(true);
    EXPECT_EQ(answerTo(frame.sliced(2)), "C15:107|ERROR|打印机缺纸");

    // The frame refused for lack of paper leaves no receipt.
    ASSERT_EQ(hotel.receipts().size(), 2);
    EXPECT_THAT(hotel.receipts()[0].simplified(), testing::AllOf(HasText("东坡肉 1 68.00"), HasText("应收 85.00")));
}

TEST_F(Print, PdfHoldsTheBillAndItsFont)
{
    beginShift();
    const amf::Value fields = ask(PosPluFacade::getPosBillDtoByAccnt, hotel.billAt(u"108"_s).accnt, "108");
    EXPECT_EQ(fields[u"tableDesc"], "西湖厅");
    const Ref<ROResult> answer = ask(BillFacadeService::getPdfFormat, "1", "801", {}, {}, fields, "C");
    // Unpacks the answer in place, so it has to run before result() is read as a PDF.
    ASSERT_TRUE(CompressedUtil::tryDecompressROResult(answer));

    const QByteArray pdf = answer->result().toBytes().value();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/FontFile"));
    // The page is compressed, but the font lists the characters that were drawn with it.
    const auto shows = [&](char16_t character) {
        // The characters are looked up as hexadecimal UTF-16 codes in angle brackets, 东 as <4E1C>.
        return pdf.contains('<' + QByteArray::number(character, 16).toUpper() + '>');
    };
    EXPECT_TRUE(std::ranges::all_of(std::u16string_view(u"东坡肉扬州炒饭应收"), shows));
    EXPECT_FALSE(shows(u'啤')) << "another bill's dish";
}

} // namespace
} // namespace zebo::test
