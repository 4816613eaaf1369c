/*
 * Keeps a stack of screens and slides from one to the next. `push` and `popTo` change the stack
 * and hand the new top to `slideIn`; the animation then drives `m_progress` from 0 to 1, and
 * `endSlide` makes the incoming screen the current one. A navigation during a slide completes the
 * running one first, so no more than two screens are in motion.
 */
#include "ui/toolkit/ViewNavigator.h"

namespace zebo {

namespace {

/// Where a screen of that size waits before it slides in.
QPoint startOf(Direction direction, const QSize &size)
{
    switch (direction) {
    case Direction::Left:
        return {-size.width(), 0};
    case Direction::Top:
        return {0, -size.height()};
    case Direction::Bottom:
        return {0, size.height()};
    case Direction::Right:
        break;
    }
    return {size.width(), 0};
}

} // namespace

ViewNavigator::ViewNavigator(QWidget *parent)
    : Control(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ViewNavigator::resizeEvent(QResizeEvent *)
{
    placeScreens();
}

// Qt hides a widget when it is given a new parent, which is why `slideIn` has to show it.
void ViewNavigator::adopt(std::type_index type, QWidget *screen)
{
    screen->setParent(this);
    m_screens.emplace(type, screen);
}

void ViewNavigator::push(QWidget *screen, Direction direction, bool unique)
{
    if (screen == topView())
        return;
    endSlide();
    if (unique)
        m_stack.removeAll(screen);
    m_stack.append(screen);
    slideIn(screen, direction);
}

QWidget *ViewNavigator::popTo(QWidget *screen, Direction direction)
{
    // With A, B, C on the stack, asking for A gives index 0, and null or an absent screen gives 1,
    // which leaves A, B. A single entry gives -1, and nothing is popped.
    const qsizetype index = m_stack.contains(screen) ? m_stack.lastIndexOf(screen) : m_stack.size() - 2;
    if (index < 0)
        return nullptr;
    m_stack.resize(index + 1);
    QWidget *target = m_stack.last();
    // Entries can repeat: a unique push of B onto A, B, A leaves A, A, B, so the second pop finds
    // A already shown.
    if (target != topView()) {
        endSlide();
        slideIn(target, direction);
    }
    return target;
}

void ViewNavigator::slideIn(QWidget *screen, Direction direction)
{
    // Held here, the focus neither stays on the leaving screen nor is passed by Qt to some input of the next one.
    setFocus();
    m_incoming = screen;
    m_direction = direction;
    m_progress = m_current ? 0 : 1;
    placeScreens();
    screen->show();
    if (!m_current)
        return endSlide();
    m_slide.start(0, 1, SlideTime, [this](double progress) {
        m_progress = progress;
        if (m_slide.isRunning())
            placeScreens();
        else
            endSlide();
    });
}

void ViewNavigator::endSlide()
{
    if (!m_incoming)
        return;
    m_slide.stop();
    // The incoming screen becomes current and the former one lands in `left`, which is null for
    // the very first screen.
    if (QWidget *left = std::exchange(m_current, std::exchange(m_incoming, nullptr))) {
        // Focus may have entered the leaving screen during the slide; hiding it would make Qt pass
        // the focus on.
        if (left->isAncestorOf(window()->focusWidget()))
            setFocus();
        left->hide();
    }
    placeScreens();
    emit changed();
}

// Sliding in from the right at width 640 and progress 0.25, the current screen lies at -160 and
// the incoming one at 480, edge to edge.
void ViewNavigator::placeScreens()
{
    const QPoint start = startOf(m_direction, size());
    const QPoint travelled = m_incoming ? start * m_progress : QPoint();
    if (m_current)
        m_current->setGeometry({-travelled, size()});
    if (m_incoming)
        m_incoming->setGeometry({start - travelled, size()});
}

} // namespace zebo
