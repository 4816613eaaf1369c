#include "ui/theme/AssetsBitmapData.h"

#include "base/Text.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace zebo {

namespace {

struct Icon {
    QPixmap *pixmap;
    const char *picture;
};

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

QPixmap render(const QString &path, qreal density)
{
    QSvgRenderer drawing(path);
    if (!drawing.isValid())
        return {};
    QImage image(drawing.defaultSize() * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    image.setDevicePixelRatio(density);
    return QPixmap::fromImage(std::move(image));
}

void releaseIcons()
{
    for (const Icon &icon : Icons)
        *icon.pixmap = QPixmap();
}

} // namespace

void AssetsBitmapData::initBitmapData()
{
    for (const Icon &icon : Icons)
        *icon.pixmap = render(u":/icons/%1.svg"_s.arg(QLatin1StringView(icon.picture)), qGuiApp->devicePixelRatio());
    // A pixmap must not outlive the window system, which goes with the application object.
    qAddPostRoutine(releaseIcons);
}

} // namespace zebo
