#pragma once

#include "ui/toolkit/Label.h"

namespace zebo {

/// The count badge of the menu: a white number on the badge picture.
class TotalNumLabel : public Label {
public:
    explicit TotalNumLabel(const QString &text = {});

    AccessibleInfo accessibleInfo() const override { return {QAccessible::Button, text()}; }

protected:
    void paintSkin(QPainter &painter) override;
};

} // namespace zebo
