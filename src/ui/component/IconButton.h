#pragma once

#include "ui/toolkit/Button.h"

#include <QPixmap>

namespace zebo {

/// A button without a skin that shows an icon left of its label, in the default text colour.
class IconButton : public Button {
public:
    explicit IconButton(const QString &label = {}, const QPixmap &icon = {});

    const QPixmap &icon() const { return m_icon; }
    void setIcon(const QPixmap &icon);

    QSize sizeHint() const override;

protected:
    void paint(QPainter &painter) override;

private:
    QPixmap m_icon;
};

} // namespace zebo
