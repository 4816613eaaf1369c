#include "amf/ByteStream.h"

namespace zebo::amf {

namespace {

constexpr char SurrogateLead = '\xED';
constexpr qsizetype SurrogateSize = 3;

/// The surrogate at the start of the bytes, or the null character.
QChar surrogateAt(QByteArrayView bytes)
{
    if (bytes.size() < SurrogateSize || bytes[0] != SurrogateLead || (bytes[1] & 0xE0) != 0xA0
        || (bytes[2] & 0xC0) != 0x80)
        return {};
    return QChar(0xD000 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F));
}

QString fromUtf8(QByteArrayView bytes)
{
    // Qt drops a leading byte order mark, but here it is a character like any other.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QChar(QChar::ByteOrderMark) + QString::fromUtf8(bytes);
    return QString::fromUtf8(bytes);
}

} // namespace

QString ByteReader::text(qsizetype byteCount)
{
    const QByteArrayView utf8 = bytes(byteCount);
    QString text;
    qsizetype done = 0;
    for (qsizetype at = utf8.indexOf(SurrogateLead); at >= 0; at = utf8.indexOf(SurrogateLead, at + 1)) {
        const QChar high = surrogateAt(utf8.sliced(at));
        const QChar low = high.isHighSurrogate() ? surrogateAt(utf8.sliced(at + SurrogateSize)) : QChar();
        if (low.isLowSurrogate()) {
            text.append(fromUtf8(utf8.sliced(done, at - done))).append(high).append(low);
            done = at + 2 * SurrogateSize;
        }
    }
    return done == 0 ? fromUtf8(utf8) : text + fromUtf8(utf8.sliced(done));
}

} // namespace zebo::amf
