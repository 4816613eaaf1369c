#pragma once

#include "ui/toolkit/Label.h"

namespace zebo {

/// The busy mask: a turning wheel that blocks all input without dimming the screen. It turns only while it shows.
class LoadingView : public Control {
public:
    /// The one mask, which lives as long as the stage.
    static LoadingView &getInstance();

    const QString &text() const { return m_message->text(); }
    void setText(const Text &text) { m_message->setText(text); }
    /// The progress in percent; a negative one is not shown.
    double value() const { return m_value; }
    void setValue(double value);

    void open();
    void close();

    AccessibleInfo accessibleInfo() const override { return {QAccessible::Animation, u"请稍候"_s}; }

    int degreeGap = 30; ///< Between two spokes, and of one step of the turn.
    double radiusIn = 25;
    double radiusOut = 50;
    double edgeLen = 3; ///< Half the width of a spoke.

protected:
    void paint(QPainter &painter) override;

private:
    LoadingView();

    void nextFrame();

    Label *m_percentage;
    Label *m_message;
    double m_value = -1;
    int m_startAngle = 0;
    int m_frame = 0;
};

} // namespace zebo
