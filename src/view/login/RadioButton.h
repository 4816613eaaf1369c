#pragma once

#include "ui/toolkit/Control.h"

namespace zebo {

/// A round toggle with its label. A tap switches it on or off. More height than it asks for only makes it easier to
/// hit.
class RadioButton : public Control {
public:
    explicit RadioButton(const QString &label);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    AccessibleInfo accessibleInfo() const override { return {QAccessible::CheckBox, m_label, {}, m_selected}; }

protected:
    void paint(QPainter &painter) override;

private:
    QString m_label;
    bool m_selected = false;
};

} // namespace zebo
