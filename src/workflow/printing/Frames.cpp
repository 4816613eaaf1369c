#include "workflow/printing/Frames.h"

#include <QStringDecoder>

#include <bit>

namespace zebo {

namespace {

/// How many bytes at the end are the beginning of a UTF-8 character that is not complete yet.
qsizetype unfinishedTail(const QByteArray &bytes)
{
    for (qsizetype count = 1; count <= std::min<qsizetype>(3, bytes.size()); ++count) {
        // No leading one marks ASCII, one a continuation, and more the length of the character that starts here.
        const int leadingOnes = std::countl_one(uchar(bytes[bytes.size() - count]));
        if (leadingOnes != 1)
            return leadingOnes > count ? count : 0;
    }
    return 0;
}

} // namespace

QByteArray buildFrame(const QString &content, FrameKind kind)
{
    return char(kind) + QByteArray::number(content.size()) + ':' + content.toUtf8();
}

QStringList FrameReader::read(QByteArrayView bytes)
{
    QStringList contents;
    for (const QString text = decode(bytes); const QChar character : text) {
        if (m_expecting == Expecting::Content)
            m_content += character;
        else
            readHeader(character);

        if (m_expecting == Expecting::Content && m_content.size() == m_length) {
            contents.append(std::exchange(m_content, {}));
            m_expecting = Expecting::Letter;
        }
    }
    return contents;
}

// Qt's decoder can keep the state between reads itself, but then a stray byte at the end of one read swallows the
// start of the next, and with it a good frame.
QString FrameReader::decode(QByteArrayView bytes)
{
    const QByteArray all = m_unfinishedCharacter + bytes.toByteArray();
    m_unfinishedCharacter = all.last(unfinishedTail(all));
    using Flag = QStringDecoder::Flag;
    QStringDecoder decoder(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(all).chopped(m_unfinishedCharacter.size()));
}

void FrameReader::readHeader(QChar character)
{
    if (character == QLatin1Char(char(FrameKind::Command))) {
        m_length = 0;
        m_expecting = Expecting::FirstDigit;
    } else if (m_expecting != Expecting::Letter && character >= u'0' && character <= u'9') {
        m_length = m_length * 10 + character.digitValue();
        m_expecting = m_length <= MaxLength ? Expecting::DigitOrColon : Expecting::Letter;
    } else {
        m_expecting =
            m_expecting == Expecting::DigitOrColon && character == u':' ? Expecting::Content : Expecting::Letter;
    }
}

} // namespace zebo
