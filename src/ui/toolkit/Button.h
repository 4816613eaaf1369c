#pragma once

#include "ui/toolkit/Control.h"

namespace zebo {

/// A label to tap: white on the primary colour unless it is given another skin and text style.
class Button : public Control {
public:
    explicit Button(const QString &label = {});

    const QString &label() const { return m_label; }
    void setLabel(const Text &label);
    /// The label is always centred.
    const TextStyle &textStyle() const { return m_style; }
    void setTextStyle(const TextStyle &style);

    QSize sizeHint() const override;
    AccessibleInfo accessibleInfo() const override { return {QAccessible::Button, m_label}; }

protected:
    void paint(QPainter &painter) override;

private:
    QString m_label;
    TextStyle m_style;
};

} // namespace zebo
