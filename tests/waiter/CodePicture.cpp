/*
 * Draws a text as a QR code or a Code 128 barcode, saves the picture in the home folder and makes
 * the camera use that file.
 */
#include "waiter/CodePicture.h"

#include "base/Error.h"
#include "base/Text.h"
#include "platform/Camera.h"

#include <QDir>
#include <QImage>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace zebo::test {

void holdUpCode(const QString &text, CodeKind kind)
{
    const auto format = kind == CodeKind::QrCode ? ZXing::BarcodeFormat::QRCode : ZXing::BarcodeFormat::Code128;
    // As coarse as the frames of a real camera.
    const auto pixels =
        ZXing::ToMatrix<uint8_t>(ZXing::MultiFormatWriter(format).setMargin(20).encode(text.toStdString(), 320, 240));
    // `QImage` borrows the buffer, so `pixels` must outlive it. The explicit line length is needed
    // because the rows are not padded to four bytes.
    const QImage picture(pixels.data(), pixels.width(), pixels.height(), pixels.width(), QImage::Format_Grayscale8);
    const QString path = QDir::home().filePath(u"camera.png"_s);
    if (!picture.save(path))
        throw Error(u"Cannot write "_s + path);
    Camera::usePicture(path);
}

} // namespace zebo::test
