#include "ui/toolkit/Image.h"

#include <QPainter>
#include <QStyle>
#include <QUrl>

namespace zebo {

Image::Image(const QPixmap &picture, Scale scale)
    : m_picture(picture)
    , m_scale(scale)
{
}

void Image::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_scaled = {};
    updateGeometry();
    update();
}

void Image::setSource(const Text &url)
{
    setPicture(QPixmap(QUrl(url.orEmpty()).toLocalFile()));
}

void Image::paint(QPainter &painter)
{
    const QSize own = sizeHint();
    const QSize shown = m_scale == Scale::Stretch ? size() : own.scaled(size().boundedTo(own), Qt::KeepAspectRatio);
    if (m_picture.isNull() || shown.isEmpty())
        return;
    // Scaled once and kept: the painter's own scaling is coarser, and a background is repainted at every key.
    if (const QSize pixels = shown * devicePixelRatio(); m_scaled.size() != pixels)
        m_scaled = m_picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect()), m_scaled);
}

} // namespace zebo
