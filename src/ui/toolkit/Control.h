#pragma once

#include "base/Callback.h"
#include "base/Text.h"
#include "ui/toolkit/Accessibility.h"
#include "ui/toolkit/Style.h"

#include <QAccessible>
#include <QWidget>

namespace zebo {

/// How far a finger may travel and still tap.
inline constexpr int TapSlop = 20;

/// What a control tells assistive technology and tests. A name given with `setAccessibleName` wins over this one.
/// A change of either text is announced when the control is next drawn.
struct AccessibleInfo {
    QAccessible::Role role = QAccessible::Pane;
    QString name;
    QString value;
    std::optional<bool> checked;
};

/// The base of the toolkit's widgets: a skin, and taps. By itself it is a plain panel.
///
/// A control takes taps once something listens to `clicked`; until then they go to its parent.
class Control : public QWidget {
    Q_OBJECT

public:
    explicit Control(QWidget *parent = nullptr);

    const Skin &skin() const { return m_skin; }
    void setSkin(const Skin &skin);
    void setBorderColor(const QColor &color);

    /// True from a press until the finger lifts, leaves the control or begins to drag.
    bool isDown() const { return m_press.has_value(); }

    virtual AccessibleInfo accessibleInfo() const { return {}; }

signals:
    void clicked();

protected:
    /// Draws what lies on the skin.
    virtual void paint(QPainter &) {}
    /// Draws the skin, shaded while the control is down.
    virtual void paintSkin(QPainter &painter);
    /// The press will not end in a tap: a pop-up or a slide came between, or the control was hidden.
    virtual void cancelPress();

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool staysTap(const QMouseEvent &event) const;

    Skin m_skin;
    std::optional<QPointF> m_press;
    SpokenText m_spoken;
};

} // namespace zebo
