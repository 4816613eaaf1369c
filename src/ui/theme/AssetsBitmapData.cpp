/*
 * Renders a fixed table of SVG icons into shared static pixmaps. The table is split among threads
 * that return plain images, and the calling thread then turns these into pixmaps. The images carry
 * no name, so storing must use the same index arithmetic as drawing. A clean-up routine empties
 * the pixmaps when the application object goes.
 */
#include "ui/theme/AssetsBitmapData.h"

#include "base/Text.h"
#include "ui/theme/Assets.h"

#include <QGuiApplication>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace zebo {

namespace {

// With the 43 icons below, 8 threads draw 5 or 6 each.
constexpr std::size_t MostDrawingThreads = 8;

// Ties the address of a static pixmap to the name of its drawing, without folder and suffix.
struct Icon {
    QPixmap *pixmap;
    const char *picture;
};

// A new icon needs a line here as well as its drawing in the resources. A drawing that cannot be
// read leaves its pixmap null and raises no error. The order decides only which thread draws an
// icon.
constexpr Icon Icons[] = {
    {&AssetsBitmapData::reserveIcon, "reserveicon"},
    {&AssetsBitmapData::freeIcon, "freeicon"},
    {&AssetsBitmapData::occupyIcon, "occupyicon"},
    {&AssetsBitmapData::tableIcon, "tableicon"},
    {&AssetsBitmapData::canWeiTuIcon1, "canweituicon1"},
    {&AssetsBitmapData::canWeiTuIcon2, "canweituicon2"},
    {&AssetsBitmapData::dingDanIcon1, "dingdanicon1"},
    {&AssetsBitmapData::dingDanIcon2, "dingdanicon2"},
    {&AssetsBitmapData::zhangDanIcon1, "zhangdanicon1"},
    {&AssetsBitmapData::zhangDanIcon2, "zhangdanicon2"},
    {&AssetsBitmapData::moreIcon1, "moreicon1"},
    {&AssetsBitmapData::moreIcon2, "moreicon2"},
    {&AssetsBitmapData::moreIcon, "moreicon"},
    {&AssetsBitmapData::zhudanIcon, "zhudanicon"},
    {&AssetsBitmapData::jiezhangIcon, "jiezhangicon"},
    {&AssetsBitmapData::diancaiIcon, "diancaiicon"},
    {&AssetsBitmapData::xiadanIcon, "xiadanicon"},
    {&AssetsBitmapData::weiZhiIcon, "weizhiicon"},
    {&AssetsBitmapData::userIcon, "usericon"},
    {&AssetsBitmapData::moneyIcon, "moneyicon"},
    {&AssetsBitmapData::leftArrowIcon, "leftarrowicon"},
    {&AssetsBitmapData::rightArrowIcon, "rightarrowicon"},
    {&AssetsBitmapData::selectedIcon1, "selectedicon1"},
    {&AssetsBitmapData::selectedIcon2, "selectedicon2"},
    {&AssetsBitmapData::selectedIcon3, "selectedicon3"},
    {&AssetsBitmapData::selectedIcon4, "selectedicon4"},
    {&AssetsBitmapData::incrementIcon, "incrementicon"},
    {&AssetsBitmapData::decrementIcon, "decrementicon"},
    {&AssetsBitmapData::searchIcon, "searchicon"},
    {&AssetsBitmapData::closeicon, "closeicon"},
    {&AssetsBitmapData::totalBgIcon, "totalbgicon"},
    {&AssetsBitmapData::iconnumber, "iconnumber"},
    {&AssetsBitmapData::moreViewUserCenter, "moreviewusercenter"},
    {&AssetsBitmapData::moreViewDaYinJi, "moreviewdayinji"},
    {&AssetsBitmapData::moreViewUpdate, "moreviewupdate"},
    {&AssetsBitmapData::moreViewNetTest, "moreviewnettest"},
    {&AssetsBitmapData::moreViewVersion, "moreviewversion"},
    {&AssetsBitmapData::moreViewLinkSetting, "moreviewlinksetting"},
    {&AssetsBitmapData::alertOk, "alertok"},
    {&AssetsBitmapData::alertError, "alerterror"},
    {&AssetsBitmapData::alertWarn, "alertwarn"},
    {&AssetsBitmapData::deleteIcon, "deleteicon"},
    {&AssetsBitmapData::dingdanprintIcon, "dingdanprint"},
};

// Assigns null pixmaps because the static objects themselves live on until the program ends; only
// their pixel data is released here.
void releaseIcons()
{
    for (const Icon &icon : Icons)
        *icon.pixmap = QPixmap();
}

} // namespace

void AssetsBitmapData::initBitmapData()
{
    // Drawn side by side, since one after the other they took a sixth of the start. Thread t draws the icons t,
    // t + threads, t + 2 × threads and so on; a pixmap is made on this thread alone.
    const qreal density = qGuiApp->devicePixelRatio();
    // `hardware_concurrency()` may return 0 when the number is unknown; the clamp makes that 1,
    // and the calling thread then draws everything.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MostDrawingThreads);
    // Returns its images in table order: with 8 threads, share 2 holds the icons 2, 10, 18, 26, 34
    // and 42.
    const auto drawShare = [density, threads](std::size_t thread) {
        std::vector<QImage> images;
        for (std::size_t index = thread; index < std::size(Icons); index += threads)
            images.push_back(Assets::render(u":/icons/%1.svg"_s.arg(QLatin1StringView(Icons[index].picture)), density));
        return images;
    };
    std::vector<std::future<std::vector<QImage>>> shares;
    // Starts at 1 because the calling thread draws share 0 itself. `std::launch::async` is needed
    // for the work to run at once; the default policy may put it off until `get()`.
    for (std::size_t thread = 1; thread < threads; ++thread)
        shares.push_back(std::async(std::launch::async, drawShare, thread));
    for (std::size_t thread = 0; thread < threads; ++thread) {
        // Share 0 is drawn in the first round, while the others are running. It has no future, so
        // that of thread t sits at t - 1.
        std::vector<QImage> images = thread == 0 ? drawShare(0) : shares[thread - 1].get();
        // Reverses the split: with 8 threads, image 3 of thread 2 belongs to icon 2 + 3 × 8 = 26.
        for (std::size_t share = 0; share < images.size(); ++share)
            *Icons[thread + share * threads].pixmap = QPixmap::fromImage(std::move(images[share]));
    }
    // A pixmap must not outlive the window system, which goes with the application object.
    qAddPostRoutine(releaseIcons);
}

} // namespace zebo
