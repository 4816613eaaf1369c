#pragma once

#include <QByteArray>
#include <QStringList>

/// The framing of the interface servers' protocol, the same in both directions:
///
///     C11:107|SUCCESS
///
/// The letter "C", the length of the content in decimal, ":" and the content, all in UTF-8 and with nothing between
/// two frames. The length counts UTF-16 code units, not bytes. The content is an interface code and its fields, joined
/// by "|".
namespace zebo {

enum class FrameKind : char { Command = 'C', Text = 'T' };

QByteArray buildFrame(const QString &content, FrameKind kind = FrameKind::Command);

/// Cuts the bytes of one connection into the contents of its frames, wherever the reads happen to split them.
///
/// Whatever is no frame, and a frame that announces more than `MaxLength`, is skipped up to the next header; so the
/// reader never holds more than one frame.
class FrameReader {
public:
    static constexpr qsizetype MaxLength = 1 << 20;

    /// Takes the next bytes and answers the content of every frame that they complete.
    QStringList read(QByteArrayView bytes);

private:
    QString decode(QByteArrayView bytes);
    void readHeader(QChar character);

    enum class Expecting { Letter, FirstDigit, DigitOrColon, Content };

    QByteArray m_unfinishedCharacter;
    Expecting m_expecting = Expecting::Letter;
    qsizetype m_length = 0;
    QString m_content;
};

} // namespace zebo
