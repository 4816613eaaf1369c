/*
 * Resolves text styles to Qt fonts, colours and metrics, and draws lines of text, skins and
 * pictures with the caller's painter. The default text colour is one variable shared by the whole
 * file and read each time a style without its own colour is resolved, so changing it affects only
 * later lookups. Drawing measures text through the same `TextStyle` methods that callers use for
 * layout, so both agree on what fits.
 */
#include "ui/toolkit/Style.h"

#include "base/Text.h"
#include "platform/Device.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace zebo {

namespace {

constexpr double SmallestShrink = 0.75;
constexpr int BaseDensity = 160;

QColor defaultColor = Theme::TextColor;

// Picks the class with the smallest distance: 420 is 60 from 480 and 100 from 320, so it gives
// 480. On a tie the lower class wins, as `min` returns the first of equals: 400 gives 320.
int densityClass(int dpi)
{
    constexpr int Classes[] = {120, 160, 240, 320, 480, 640};
    return std::ranges::min(Classes, {}, [dpi](int candidate) { return std::abs(candidate - dpi); });
}

Qt::Alignment centredByDefault(Qt::Alignment align)
{
    if (!(align & Qt::AlignVertical_Mask))
        align |= Qt::AlignVCenter;
    if (!(align & Qt::AlignHorizontal_Mask))
        align |= Qt::AlignHCenter;
    return align;
}

} // namespace

QFont TextStyle::font() const
{
    // The first draws every character of the General Standard table, 𩽾𩾌 among them, so that no dish name mixes
    // faces or shows a box; the others stand in on platforms without it.
    static const QStringList Families{u"Noto Sans CJK SC"_s, u"PingFang SC"_s, u"Microsoft YaHei"_s};
    QFont font(Families);
    font.setPixelSize(size);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QColor TextStyle::colorOrDefault() const
{
    return color.isValid() ? color : defaultColor;
}

// Rounded up, so that an area made exactly this wide passes the width check in `drawText` and
// keeps the full size.
int TextStyle::widthOf(const QString &text) const
{
    return qCeil(QFontMetricsF(font()).horizontalAdvance(text));
}

int TextStyle::lineHeight() const
{
    return QFontMetrics(font()).height();
}

void Style::setDefaultTextColor(const QColor &color)
{
    defaultColor = color;
}

QColor Style::defaultTextColor()
{
    return defaultColor;
}

// The two factors multiply: for a design of 320 this sets 160 / 320 = 0.5, so a device that Qt
// scales by 3 ends at 1.5.
void Style::setDesignDensity(int dpi)
{
    // On a handheld Qt has already scaled by the device's class over the base density.
    if (Device::current().isMobile)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(double(BaseDensity) / densityClass(dpi)));
}

void Style::install()
{
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setFont(TextStyle().font());
    // A blinking caret would wake an idle device twice a second.
    QApplication::setCursorFlashTime(0);
}

void Style::drawText(QPainter &painter, const QRect &area, const QString &text, const TextStyle &style)
{
    if (text.isEmpty() || area.width() <= 0)
        return;
    // Removing the carriage return after replacing the line feed turns a Windows line end into one
    // space, not two.
    QString line = QString(text).replace(u'\n', u' ').remove(u'\r');
    TextStyle fitted = style;
    if (const int width = style.widthOf(line); width > area.width()) {
        // With size 30, an area of 100 and a text of 120, the floor is 23 and the first guess 30 *
        // 100 / 120 = 25. Glyph widths do not scale exactly with the size, so the loop steps down
        // from there until the text fits or the floor is reached. Only then does eliding cut what
        // is still too wide.
        const int smallest = qCeil(style.size * SmallestShrink);
        fitted.size = std::max(smallest, style.size * area.width() / width);
        while (fitted.size > smallest && fitted.widthOf(line) > area.width())
            --fitted.size;
        line = QFontMetricsF(fitted.font()).elidedText(line, Qt::ElideRight, area.width());
    }
    painter.setFont(fitted.font());
    painter.setPen(style.colorOrDefault());
    painter.drawText(area, int(centredByDefault(style.align)) | Qt::TextSingleLine | Qt::TextDontClip, line);
}

void Style::drawSkin(QPainter &painter, const QRect &area, const Skin &skin)
{
    if (!skin.background.isValid() && !skin.border.isValid())
        return;
    // A pen of width 1 is centred on the outline. Moved in by half, the outline of a 100 wide area
    // runs from 0.5 to 99.5 and its stroke covers exactly 0 to 100.
    const double inset = skin.border.isValid() ? 0.5 : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(skin.border.isValid() ? QPen(skin.border, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                                         : QPen(Qt::NoPen));
    painter.setBrush(skin.background.isValid() ? QBrush(skin.background) : QBrush());
    painter.drawRoundedRect(QRectF(area).adjusted(inset, inset, -inset, -inset), skin.radius, skin.radius);
    painter.restore();
}

void Style::drawPicture(QPainter &painter, const QRect &area, const QPixmap &picture, Qt::Alignment align)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, centredByDefault(align), sizeOf(picture), area), picture);
}

// A picture of 200 x 100 pixels with a device pixel ratio of 2 measures 100 x 50 here; a null one
// measures 0 x 0.
QSize Style::sizeOf(const QPixmap &picture)
{
    return picture.isNull() ? QSize(0, 0) : picture.deviceIndependentSize().toSize();
}

} // namespace zebo
