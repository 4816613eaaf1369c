#include "workflow/printing/Frames.h"

namespace zebo {

QByteArray buildFrame(const QString &content, FrameKind kind)
{
    return char(kind) + QByteArray::number(content.size()) + ':' + content.toUtf8();
}

QStringList FrameReader::read(QByteArrayView bytes)
{
    QStringList contents;
    for (const QString text = m_decoder(bytes); const QChar character : text) {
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
