/*
 * Looks for one QR or linear code in a camera frame with ZXing and answers its text, or an absent
 * Text when none is valid.
 */
#include "platform/CodeDecoder.h"

#include <QImage>

#include <ZXing/ReadBarcode.h>

namespace zebo {
namespace {

class ZXingDecoder final : public CodeDecoder {
public:
    Text decodeFromBitmapData(const QImage &frame) const override
    {
        const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
        if (grey.isNull())
            return {};
        // The view borrows the pixels of `grey`. Rows are padded to four bytes, so a width of 321
        // has a stride of 324, which must be passed along.
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    int(grey.bytesPerLine()));
        const ZXing::Result code = ZXing::ReadBarcode(
            view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::LinearCodes));
        return code.isValid() ? Text(QString::fromStdString(code.text())) : Text();
    }
};

} // namespace
} // namespace zebo

void *zeboCreateExtension()
{
    return static_cast<zebo::CodeDecoder *>(new zebo::ZXingDecoder);
}
