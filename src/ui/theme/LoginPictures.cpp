#include "ui/theme/LoginPictures.h"

#include "ui/theme/Assets.h"

#include <QImageReader>

#include <optional>

namespace zebo {

namespace {

bool isOpaque(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return true;
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        if (std::any_of(line, line + pixels.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

/// Also converts it to what the screen draws, which would otherwise take the main thread two passes over every pixel:
/// a picture whose alpha channel hides nothing is drawn as an opaque one.
QImage decodePicture(const QString &path)
{
    // To detect the format Qt loads every image plug-in, so that is left for a hotel's own file that is no PNG.
    QImageReader png(path, "png");
    png.setAutoDetectImageFormat(false);
    QImage picture = png.canRead() ? png.read() : QImage(path);
    // In place: a copy would be one more pass, over memory that is new to the process.
    picture.convertTo(isOpaque(picture) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    return picture;
}

std::future<QImage> startDecoding(const QString &name)
{
    return std::async(std::launch::async, decodePicture, Assets::getFile(name).orEmpty());
}

std::optional<LoginPictures> &prepared()
{
    static std::optional<LoginPictures> pictures;
    return pictures;
}

/// A picture that is shown at its own size has twice the pixels of that size.
QPixmap pictureOf(std::future<QImage> &decoding)
{
    QImage picture = decoding.get();
    picture.setDevicePixelRatio(2);
    return QPixmap::fromImage(std::move(picture), Qt::NoOpaqueDetection);
}

} // namespace

LoginPictures::LoginPictures()
    : m_background(startDecoding(u"loginviewbg.png"_s))
    , m_welcome(startDecoding(u"welcome.png"_s))
    , m_settings(startDecoding(u"loginviewsettingicon.png"_s))
{
}

void LoginPictures::prepare()
{
    if (!prepared())
        prepared().emplace(LoginPictures());
}

LoginPictures LoginPictures::take()
{
    prepare();
    return std::move(*std::exchange(prepared(), std::nullopt));
}

QPixmap LoginPictures::background()
{
    return pictureOf(m_background);
}

QPixmap LoginPictures::welcome()
{
    return pictureOf(m_welcome);
}

QPixmap LoginPictures::settings()
{
    return pictureOf(m_settings);
}

} // namespace zebo
