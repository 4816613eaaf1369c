#pragma once

#include "ui/toolkit/Control.h"

#include <QPixmap>

namespace zebo {

/// A picture. It asks for the picture's own size.
class Image : public Control {
public:
    enum class Scale {
        Fit, ///< Centred, and made smaller when it lacks room.
        Stretch,
    };

    explicit Image(const QPixmap &picture = {}, Scale scale = Scale::Fit);

    void setPicture(const QPixmap &picture);
    /// Shows the picture file of a local URL, or nothing when there is none.
    void setSource(const Text &url);

    QSize sizeHint() const override { return Style::sizeOf(m_picture); }
    AccessibleInfo accessibleInfo() const override { return {QAccessible::Graphic}; }

protected:
    void paint(QPainter &painter) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled;
    Scale m_scale;
};

} // namespace zebo
