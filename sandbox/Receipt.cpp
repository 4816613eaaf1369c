/*
 * Turns a bill into lines of text, and lines of text into a PDF of one page. The two halves meet
 * only in the list of strings: the first reads the database and pads with spaces, the second draws
 * whatever lines it is given. Both measure in columns of a fixed grid through the same width
 * function, so what was aligned as text stays aligned on the page.
 */
#include "sandbox/Receipt.h"

#include "sandbox/Bills.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace zebo::sandbox {

using amf::Value;

namespace {

constexpr int Columns = 40;
constexpr int FigureColumns = 11;

// The page, in points.
constexpr int PointsPerInch = 72;
constexpr int FontSize = 10;
// Half the cell of a Chinese character, whose 12 points hold a glyph of 10.
constexpr int ColumnWidth = 6;
constexpr int LineHeight = 15;
constexpr int Margin = 14;

/// A Chinese character takes two columns.
int columnsOf(char32_t character)
{
    return character > 0xff ? 2 : 1;
}

qsizetype widthOf(const QString &line)
{
    // Counts code points, so a character of two UTF-16 units still takes two columns, not four.
    qsizetype width = 0;
    for (const char32_t character : line.toUcs4())
        width += columnsOf(character);
    return width;
}

QString spread(const QString &left, const QString &right)
{
    // At least one space stays between the two, so a long name makes the line wider than 40
    // columns instead of being cut. "服务费" (6 columns) and "12.00" (5) get 29 spaces between them.
    return left + QString(std::max<qsizetype>(1, Columns - widthOf(left + right)), u' ') + right;
}

QString centred(const QString &line)
{
    // "谢谢惠顾" takes 8 columns and gets 16 spaces; a line wider than the receipt gets none.
    return QString((Columns - widthOf(line)) / 2, u' ') + line;
}

QStringList dishLines(const Value &line)
{
    const QString gift = hasFlag(line[u"flag1"].toText(), 5) ? u"[赠]"_s : QString();
    // The amount fills a field of 11 columns, so the quantities end in the same column whether it
    // reads "8.00" or "1280.00".
    QStringList lines{spread(gift + text(line[u"descript"]),
                             figure(line[u"number"]).toText() + text(line[u"amount"]).rightJustified(FigureColumns))};
    if (const QString cook = text(line[u"cook"]); !cook.isEmpty())
        lines.append(u"  "_s + cook);
    return lines;
}

/// Every character in a cell of its own, as a till prints it, so the figures line up in any font.
void drawLine(QPainter &painter, const QString &line, int top)
{
    int left = Margin;
    for (const char32_t code : line.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        const int width = columnsOf(code) * ColumnWidth;
        painter.drawText(QRect(left, top, width, LineHeight), Qt::AlignCenter | Qt::TextDontClip, character);
        left += width;
    }
}

} // namespace

QStringList receiptLines(Database &db, const Value &accnt)
{
    const Value head = existingBill(db, accnt);
    const Value bill = wholeBill(db, accnt);
    const QString outlet = text(db.value("SELECT descript FROM pos_pccode WHERE code = ?", {head[u"pccode"]}));
    const QString rule(Columns, u'-');

    QStringList lines{centred(text(db.value("SELECT descript FROM hotel"))), centred(outlet + u" 账单"_s),
                      spread(u"单号 "_s + text(accnt), head[u"createDatetime"].toDate().toString(u"yyyy-MM-dd HH:mm")),
                      spread(u"桌号 "_s + text(head[u"tableno"]), u"人数 "_s + text(head[u"gsts"])), rule};
    for (const Value &line : bill[u"list1"].items())
        lines += dishLines(line);
    lines += {rule,
              spread(u"消费金额"_s, text(head[u"amount"])),
              spread(u"服务费"_s, text(head[u"srvamount"])),
              spread(u"折扣"_s, text(head[u"dscamount"])),
              spread(u"已付"_s, text(head[u"credit"])),
              spread(u"应收"_s, text(head[u"bal"])),
              rule,
              centred(u"谢谢惠顾"_s)};
    return lines;
}

QByteArray receiptPdf(const QStringList &lines)
{
    // A line that outgrew the 40 columns widens the page; shorter ones leave it as it is. Twenty
    // lines of 40 columns make 268 by 328 points.
    qsizetype columns = Columns;
    for (const QString &line : lines)
        columns = std::max(columns, widthOf(line));
    const QSize page(int(columns) * ColumnWidth + 2 * Margin, int(lines.size()) * LineHeight + 2 * Margin);

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    // At 72 dots per inch a painter's unit is one point, which the constants above rely on. Size
    // and margins must be set before the painter starts the page.
    writer.setResolution(PointsPerInch);
    writer.setPageSize(QPageSize(page, {}, QPageSize::ExactMatch));
    writer.setPageMargins({});

    QPainter painter(&writer);
    // A TrueType font: the PDF then lists the characters drawn, which the tests read. The screens' font is no TrueType
    // font, and its characters are not listed.
    painter.setFont(QFont(u"WenQuanYi Micro Hei"_s, FontSize));
    for (int row = 0; row < lines.size(); ++row)
        drawLine(painter, lines[row], Margin + row * LineHeight);
    // Completes the document in the buffer; the painter would otherwise still be open when the
    // data is read.
    painter.end();
    return file.data();
}

} // namespace zebo::sandbox
