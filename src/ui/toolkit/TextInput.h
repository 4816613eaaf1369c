#pragma once

#include "base/Callback.h"
#include "base/Text.h"
#include "ui/toolkit/Style.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace zebo {

/// A flat one-line input. Without a prompt or a row's title it needs `setAccessibleName`.
class TextInput : public QLineEdit {
    Q_OBJECT

public:
    explicit TextInput(QWidget *parent = nullptr);

    void setSkin(const Skin &skin);
    const TextStyle &textStyle() const { return m_style; }
    void setTextStyle(const TextStyle &style);
    /// An input that is not editable only shows its text, and leaves taps to its parent.
    void setEditable(bool editable);
    void setDisplayAsPassword(bool masked);

    QSize sizeHint() const override;

signals:
    /// The user changed the text.
    void changed();
    void clicked();
    /// The input was given the focus; getting it back from a pop-up or another window does not count.
    void focusIn();

protected:
    /// The part of the widget that the skin covers.
    virtual QRect fieldRect() const { return rect(); }
    /// Draws between the skin and the text.
    virtual void paint(QPainter &) {}
    /// A tap, before `clicked` is raised.
    virtual void tapAt(const QPoint &) {}

    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Skin m_skin;
    TextStyle m_style;
    std::optional<QPointF> m_press;
};

/// A flat, word-wrapping input of several lines, without a skin.
class TextArea : public QPlainTextEdit {
public:
    explicit TextArea(QWidget *parent = nullptr);

    void setTextStyle(const TextStyle &style);
};

/// Whether a change of focus is only a pop-up or another window borrowing it.
inline bool isFocusLoan(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace zebo
