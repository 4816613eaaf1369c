/*
 * Checks that the pictures can be loaded and seen, and that files and texts are looked up in the
 * right order. Pictures are judged by their pixels, so a missing or transparent one fails as well.
 * The lookups write files into the installation and storage folders and then ask Assets again, so
 * the order of writing and asking is what these tests are about.
 */
#include "ui/theme/Assets.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/Test.h"
#include "ui/theme/AssetsBitmapData.h"

#include <QImage>

namespace zebo::test {

namespace {

// True if more than a twentieth of the pixels are more than half opaque. For 64 by 64, or 4096
// pixels, that takes at least 205. A null image gives 0 > 0 and so false, which is how a picture
// that failed to load is caught.
bool showsSomething(const QImage &image)
{
    int solid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            solid += qAlpha(image.pixel(x, y)) > 128;
    }
    return solid * 20 > image.width() * image.height();
}

} // namespace

TEST(Assets, EveryIconIsAVisiblePictureOfItsOwn)
{
    using A = AssetsBitmapData;
    // Fills the static pixmaps; the list below copies them, so this has to come first.
    A::initBitmapData();

    QList<QImage> seen;
    for (const QPixmap &icon : {A::reserveIcon,
                                A::freeIcon,
                                A::occupyIcon,
                                A::tableIcon,
                                A::canWeiTuIcon1,
                                A::canWeiTuIcon2,
                                A::dingDanIcon1,
                                A::dingDanIcon2,
                                A::zhangDanIcon1,
                                A::zhangDanIcon2,
                                A::moreIcon1,
                                A::moreIcon2,
                                A::moreIcon,
                                A::zhudanIcon,
                                A::jiezhangIcon,
                                A::diancaiIcon,
                                A::xiadanIcon,
                                A::weiZhiIcon,
                                A::userIcon,
                                A::moneyIcon,
                                A::leftArrowIcon,
                                A::rightArrowIcon,
                                A::selectedIcon1,
                                A::selectedIcon2,
                                A::selectedIcon3,
                                A::selectedIcon4,
                                A::incrementIcon,
                                A::decrementIcon,
                                A::searchIcon,
                                A::closeicon,
                                A::totalBgIcon,
                                A::iconnumber,
                                A::moreViewUserCenter,
                                A::moreViewDaYinJi,
                                A::moreViewUpdate,
                                A::moreViewNetTest,
                                A::moreViewVersion,
                                A::moreViewLinkSetting,
                                A::alertOk,
                                A::alertError,
                                A::alertWarn,
                                A::deleteIcon,
                                A::dingdanprintIcon}) {
        const QImage image = icon.toImage();
        // One image is appended per turn, so the size of the list is the position of the icon
        // above, counted from 0. A new icon belongs in that list to be covered.
        EXPECT_TRUE(showsSomething(image)) << "icon " << seen.size();
        // Images are compared by content, so two names for the same drawing fail too.
        EXPECT_FALSE(seen.contains(image)) << "icon " << seen.size();
        seen.append(image);
    }
    EXPECT_TRUE(showsSomething(Assets::applicationIcon().pixmap(64).toImage()));
}

TEST(Assets, ThePictureFilesAreShipped)
{
    // A name that is not found becomes an empty path, which loads as a null image and fails the
    // check.
    for (const char *name : {"icon_backspace.png", "loginviewbg.png", "welcome.png", "loginviewsettingicon.png"})
        EXPECT_TRUE(showsSomething(QImage(Assets::getFile(name).orEmpty()))) << name;
}

TEST(Assets, AStoredFileOverridesTheShippedOne)
{
    // The space, the # and the Chinese character must be encoded in the URL. An unencoded # would
    // start a fragment and cut the path short.
    const QString name = u"菜 #1.png"_s;
    EXPECT_EQ(Assets::getFile(name), Text());
    EXPECT_EQ(Assets::getFileUrl(name), Text());

    // The order matters: in the second turn the installation's file still exists, so the storage's
    // must win over it.
    for (const QString &folder : {Folders::installation(), Folders::storage()}) {
        const QString path = folder + u"/assets/"_s + name;
        Files::write(path, "picture");
        EXPECT_EQ(Assets::getFile(name), Text(path));
        EXPECT_EQ(QUrl(Assets::getFileUrl(name).orEmpty()).toLocalFile(), path);
    }
    EXPECT_EQ(Assets::getFile(""), Text());
    EXPECT_EQ(Assets::getFile({}), Text());
}

TEST(Assets, TextsAreReadUntilOneReadingSucceeds)
{
    const QString path = Folders::storage() + u"/assets/text.xml"_s;
    // Neither a missing file nor the broken XML written next may be remembered as a result; each
    // further question reads again.
    EXPECT_EQ(Assets::getTextValue(u"hello"_s), u""_s);
    Files::write(path, "<texts>");
    EXPECT_EQ(Assets::getTextValue(u"hello"_s), u""_s);

    // Only text elements count, so the note of the same name is passed over, and the first of two
    // equal names wins.
    Files::write(path, "<texts><note><name>hello</name><content>no text</content></note>"
                       "<text><name>hello</name><content>欢迎</content></text>"
                       "<text><name>hello</name><content>second</content></text></texts>");
    EXPECT_EQ(Assets::getTextValue(u"hello"_s), u"欢迎"_s);
    EXPECT_EQ(Assets::getTextValue(u"other"_s), u""_s);

    Files::write(path, "<texts/>");
    // After one successful reading the texts are kept, and the file, now without entries, is not
    // consulted again.
    EXPECT_EQ(Assets::getTextValue(u"hello"_s), u"欢迎"_s);
}

} // namespace zebo::test
