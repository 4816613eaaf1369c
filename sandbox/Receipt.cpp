#include "sandbox/Receipt.h"

#include "sandbox/Bills.h"

#include <QStringEncoder>

namespace zebo::sandbox {

using amf::Value;

namespace {

constexpr int Columns = 40;
constexpr int FigureColumns = 11;

/// A Chinese character takes two columns.
qsizetype widthOf(const QString &line)
{
    return line.size() + std::ranges::count_if(line, [](QChar character) { return character.unicode() > 0xff; });
}

QString spread(const QString &left, const QString &right)
{
    return left + QString(std::max<qsizetype>(1, Columns - widthOf(left + right)), u' ') + right;
}

QString centred(const QString &line)
{
    return QString((Columns - widthOf(line)) / 2, u' ') + line;
}

QStringList dishLines(const Value &line)
{
    const QString gift = hasFlag(line[u"flag1"].toText(), 5) ? u"[赠]"_s : QString();
    QStringList lines{spread(gift + text(line[u"descript"]),
                             figure(line[u"number"]).toText() + text(line[u"amount"]).rightJustified(FigureColumns))};
    if (const QString cook = text(line[u"cook"]); !cook.isEmpty())
        lines.append(u"  "_s + cook);
    return lines;
}

/// Numbers the objects from 1, the first being the catalogue, and adds the table by which a reader finds them.
QByteArray pdfFile(const QByteArrayList &objects)
{
    const QByteArray size = QByteArray::number(objects.size() + 1);
    QByteArray file = "%PDF-1.4\n";
    QByteArray table = "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        table += QByteArray::number(file.size()).rightJustified(10, '0') + " 00000 n \n";
        file += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    return file + table + "trailer\n<< /Size " + size + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(file.size())
           + "\n%%EOF\n";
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
    constexpr int Margin = 14, Leading = 14, ColumnWidth = 5; // In points, for a font of 10.
    const qsizetype height = lines.size() * Leading + 2 * Margin;

    QByteArray content = u"BT /F 10 Tf %1 TL %2 %3 Td\n"_s.arg(Leading).arg(Margin).arg(height - Margin).toLatin1();
    QStringEncoder toUtf16(QStringEncoder::Utf16BE);
    for (const QString &line : lines)
        content += '<' + QByteArray(toUtf16(line)).toHex() + "> '\n";
    content += "ET";

    return pdfFile({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F 5 0 R >> >> /MediaBox [0 0 "
            + QByteArray::number(Columns * ColumnWidth + 2 * Margin) + ' ' + QByteArray::number(height) + "] >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /Font /Subtype /Type0 /BaseFont /STSong-Light /Encoding /UniGB-UCS2-H /DescendantFonts [6 0 R] >>",
        "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /STSong-Light /FontDescriptor 7 0 R /W [1 95 500]"
        " /CIDSystemInfo << /Registry (Adobe) /Ordering (GB1) /Supplement 2 >> >>",
        "<< /Type /FontDescriptor /FontName /STSong-Light /Flags 6 /FontBBox [-25 -254 1000 880] /ItalicAngle 0"
        " /Ascent 880 /Descent -120 /CapHeight 880 /StemV 93 >>",
    });
}

} // namespace zebo::sandbox
