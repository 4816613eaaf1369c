#pragma once

#include "ui/toolkit/Control.h"
#include "ui/toolkit/Scroller.h"

namespace zebo {

/// Gives one widget its whole area, and scrolls it by finger and wheel when it needs more height than there is.
class ScrollView : public Control {
    Q_OBJECT

public:
    /// Takes the content over.
    explicit ScrollView(QWidget *content, QWidget *parent = nullptr);

    /// Scrolls no further than it takes to show a widget of the content.
    void ensureVisible(const QWidget *widget);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void cancelPress() override;

private:
    class Indicator;

    void layOut();
    void watch(QWidget *widget);

    QWidget *m_content;
    QWidget *m_indicator;
    Scroller m_scroller;
};

} // namespace zebo
