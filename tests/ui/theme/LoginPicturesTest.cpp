/*
 * Checks how pictures that a hotel has stored come out as login pictures. The test writes three of
 * them into the asset folder, calls `prepare` and then `take`, and reads the results back as
 * images to compare alpha, colour and scale.
 */
#include "ui/theme/LoginPictures.h"

#include "platform/Folders.h"
#include "support/Test.h"

#include <QDir>

namespace zebo::test {
namespace {

/// Stores a hotel's own picture in place of the shipped one.
void store(const QString &name, QImage::Format format, QRgb colour, const char *fileFormat = "png")
{
    QImage picture(8, 4, format);
    picture.fill(colour);
    const QString folder = Folders::storage() + u"/assets"_s;
    // `mkpath` also succeeds for a folder that exists, so each call may repeat it.
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(picture.save(folder + u'/' + name, fileFormat));
}

TEST(LoginPictures, DrawOpaqueWhatHidesNothingAndKeepTheRestAsItIs)
{
    store(u"loginviewbg.png"_s, QImage::Format_ARGB32, qRgba(200, 10, 10, 255));
    store(u"welcome.png"_s, QImage::Format_ARGB32, qRgba(0, 0, 255, 128));
    // The bytes are BMP under a PNG name, so a loader that went by the suffix would fail on it.
    store(u"loginviewsettingicon.png"_s, QImage::Format_RGB32, qRgb(1, 2, 3), "bmp");

    LoginPictures::prepare();
    LoginPictures pictures = LoginPictures::take();
    const QImage background = pictures.background().toImage();
    const QImage welcome = pictures.welcome().toImage();
    const QImage settings = pictures.settings().toImage();

    // Stored with an alpha channel, but 255 throughout: the channel itself must be gone.
    EXPECT_FALSE(background.hasAlphaChannel());
    EXPECT_EQ(background.pixel(7, 3), qRgb(200, 10, 10));
    EXPECT_EQ(qAlpha(welcome.pixel(0, 0)), 128) << "translucent";
    EXPECT_EQ(settings.pixel(0, 0), qRgb(1, 2, 3)) << "no PNG in spite of its name";
    for (const QImage &picture : {background, welcome, settings}) {
        EXPECT_EQ(picture.devicePixelRatio(), 2);
        // 8 x 4 pixels at a ratio of 2 make 4 x 2.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(4, 2));
    }
}

} // namespace
} // namespace zebo::test
