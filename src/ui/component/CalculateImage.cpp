#include "ui/component/CalculateImage.h"

namespace zebo {

namespace {

constexpr int PictureSize = 40;

} // namespace

CalculateImage::CalculateImage()
    : m_image(new Image({}, Image::Scale::Stretch))
{
    m_image->setParent(this);
}

void CalculateImage::paintSkin(QPainter &painter)
{
    // The top and left lines are left to the keypad, which carries the grid of the other keys on.
    Style::drawSkin(painter, rect().adjusted(1, 1, 0, 0),
                    {isDown() ? Theme::THEME_COLOR_BLUE : Theme::GrayKeyColor, Theme::DEFAULT_COLOR_GRAY});
}

void CalculateImage::resizeEvent(QResizeEvent *)
{
    m_image->setGeometry((width() - PictureSize) / 2, (height() - PictureSize) / 2, PictureSize, PictureSize);
}

} // namespace zebo
