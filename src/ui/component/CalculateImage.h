#pragma once

#include "ui/toolkit/Image.h"

namespace zebo {

/// The keypad's backspace key.
class CalculateImage : public Control {
public:
    CalculateImage();

    /// The address of the key's picture.
    void setSource(const Text &url) { m_image->setSource(url); }

    AccessibleInfo accessibleInfo() const override { return {QAccessible::Button, u"退格"_s}; }

protected:
    void paintSkin(QPainter &painter) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Image *m_image;
};

} // namespace zebo
