// Any bytes from a print server give the same replies however the reads split them, and each reply survives being
// framed and read again.

#include "workflow/printing/Frames.h"

using namespace zebo;

namespace {

QStringList readInPieces(QByteArrayView bytes, qsizetype pieceSize)
{
    FrameReader reader;
    QStringList replies;
    for (qsizetype start = 0; start < bytes.size(); start += pieceSize)
        replies += reader.read(bytes.sliced(start, std::min(pieceSize, bytes.size() - start)));
    return replies;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QStringList replies = FrameReader().read(bytes);
    for (const qsizetype pieceSize : {1, 2, 7}) {
        if (readInPieces(bytes, pieceSize) != replies)
            std::abort();
    }
    for (const QString &reply : replies) {
        // A false length may cut a character in half, and half a character cannot be written.
        if (reply.isValidUtf16() && FrameReader().read(buildFrame(reply)) != QStringList{reply})
            std::abort();
    }
    return 0;
}
