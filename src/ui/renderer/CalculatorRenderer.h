/*
 * Declares a push button that paints its own skin: the pressed colour wins over the idle one,
 * which a flag switches between white and grey.
 */
#pragma once

#include "ui/theme/IThemeView.h"
#include "ui/toolkit/Button.h"

namespace zebo {

/// A labelled key of the keypad.
class CalculatorRenderer : public Button, public IThemeView {
public:
    explicit CalculatorRenderer(const QString &label);

    void setUseGray(bool useGray);

    void invalidateDisplayList() override { update(); }
    QString name() const override { return label(); }

protected:
    void paintSkin(QPainter &painter) override;

private:
    bool m_useGray = false;
};

} // namespace zebo
