#include "ui/toolkit/ScrollView.h"

#include "ui/toolkit/ListView.h"

#include <QMouseEvent>
#include <QPainter>

namespace zebo {

class ScrollView::Indicator : public Control {
public:
    explicit Indicator(ScrollView *view)
        : Control(view)
        , m_view(view)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paint(QPainter &painter) override { m_view->m_scroller.drawIndicator(painter, rect()); }

private:
    ScrollView *m_view;
};

ScrollView::ScrollView(QWidget *content, QWidget *parent)
    : Control(parent)
    , m_content(content)
    , m_indicator(new Indicator(this))
    , m_scroller([this] {
        m_content->move(0, -m_scroller.position());
        m_indicator->update();
    })
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    content->setParent(this);
    m_indicator->raise();
}

void ScrollView::ensureVisible(const QWidget *widget)
{
    const int top = widget->mapTo(m_content, QPoint()).y();
    m_scroller.setPosition(std::min(top, std::max(m_scroller.position(), top + widget->height() - height())));
}

bool ScrollView::event(QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        layOut();
    return Control::event(event);
}

bool ScrollView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_scroller.maximum() == 0)
        return false;
    const auto point = [event] { return static_cast<QMouseEvent *>(event)->globalPosition(); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_scroller.press(point());
        return !m_scroller.mayTap();
    case QEvent::MouseMove:
        m_scroller.move(point());
        return false;
    case QEvent::MouseButtonRelease:
        m_scroller.release(point());
        return false;
    case QEvent::UngrabMouse:
        m_scroller.cancel();
        return false;
    case QEvent::Wheel:
        m_scroller.wheel(*static_cast<QWheelEvent *>(event));
        return true;
    case QEvent::FocusIn:
        ensureVisible(static_cast<QWidget *>(watched));
        return false;
    default:
        return false;
    }
}

void ScrollView::cancelPress()
{
    m_scroller.cancel();
}

void ScrollView::layOut()
{
    const int needed = std::max(m_content->minimumSizeHint().height(), m_content->heightForWidth(width()));
    m_content->resize(width(), std::max(height(), needed));
    m_indicator->resize(size());
    m_scroller.setMaximum(m_content->height() - height());
    watch(m_content);
}

void ScrollView::watch(QWidget *widget)
{
    // A drag begins on a control of the content, which gets all of its events; a list keeps them to itself.
    if (qobject_cast<ListView *>(widget))
        return;
    widget->installEventFilter(this);
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        watch(child);
}

} // namespace zebo
