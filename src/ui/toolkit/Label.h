#pragma once

#include "ui/toolkit/Control.h"

class QTextLayout;

namespace zebo {

/// Plain text, never markup. On one line it shrinks and then elides when it lacks room; it may wrap instead.
/// `setContentsMargins` sets its margins.
class Label : public Control {
public:
    explicit Label(const QString &text = {}, const TextStyle &style = {});

    const QString &text() const { return m_text; }
    void setText(const Text &text);
    const TextStyle &textStyle() const { return m_style; }
    void setTextStyle(const TextStyle &style);
    /// Breaks the text into lines, with some extra space between them.
    void setWordWrap(int lineSpacing = 0);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_lineSpacing.has_value(); }
    int heightForWidth(int width) const override;
    AccessibleInfo accessibleInfo() const override { return {QAccessible::StaticText, m_text}; }

protected:
    void paint(QPainter &painter) override;

private:
    /// Fills the layout and returns its height.
    int wrap(QTextLayout &layout, int width) const;

    QString m_text;
    TextStyle m_style;
    std::optional<int> m_lineSpacing;
};

} // namespace zebo
