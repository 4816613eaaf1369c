/*
 * Paints the badge picture, scaled to the whole fixed square, as the skin beneath a centred text.
 */
#include "ui/component/TotalNumLabel.h"

#include "ui/theme/AssetsBitmapData.h"

#include <QPainter>

namespace zebo {

namespace {

constexpr QSize BadgeSize{130, 130};
constexpr int LeftMargin = 3;
constexpr int BelowCentre = 2;

} // namespace

TotalNumLabel::TotalNumLabel(const QString &text)
    : Label(text, {Theme::SmallFontSize, Theme::DEFAULT_COLOR_WHITE, Qt::AlignCenter})
{
    setFixedSize(BadgeSize);
    // Unequal margins move the centre: 4 above and 0 below lower the text by 2.
    setContentsMargins(LeftMargin, 2 * BelowCentre, 0, 0);
}

void TotalNumLabel::paintSkin(QPainter &painter)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), AssetsBitmapData::totalBgIcon);
}

} // namespace zebo
