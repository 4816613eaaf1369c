#include "ui/toolkit/ListView.h"

#include "ui/toolkit/CommitPass.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace zebo {

namespace {

constexpr int PullHintHeight = 80;
constexpr int PullHintFontSize = 22;

} // namespace

ListView::ListView(const ListOptions &options)
    : m_options(options)
    , m_scroller([this] { update(); })
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ListView::setSelectedIndex(int index)
{
    m_selected.clear();
    if (index >= 0 && index < m_count)
        m_selected.append(index);
    update();
}

void ListView::scrollToIndex(int index)
{
    const int top = index / columns() * m_options.rowHeight;
    setScrollPosition(std::min(top, std::max(scrollPosition(), top + m_options.rowHeight - height())));
}

QRect ListView::cellRect(int index) const
{
    const int column = index % columns();
    const int left = width() * column / columns();
    const int top = index / columns() * m_options.rowHeight - m_scroller.position();
    return {left, top, width() * (column + 1) / columns() - left, m_options.rowHeight};
}

QSize ListView::sizeHint() const
{
    return {Theme::RowHeight, m_options.rowHeight};
}

void ListView::reset(int count)
{
    m_count = count;
    ++m_generation;
    m_pressed.reset();
    m_rendererFailed = false;
    clearSelection();
    updateScrollRange();
}

void ListView::paint(QPainter &painter)
{
    QAccessibleInterface *const listening =
        isAccessibilityActive() ? QAccessible::queryAccessibleInterface(this) : nullptr;
    if (!listening)
        m_spokenCells.clear();
    const int first = scrollPosition() / m_options.rowHeight * columns();
    for (int index = first; index < m_count && cellRect(index).top() < height(); ++index) {
        const QRect area = cellRect(index);
        painter.save();
        painter.translate(area.topLeft());
        const Cell cell = render(&painter, index);
        if (listening)
            m_spokenCells[index].drawn(listening->child(index), cell.name());
        if (m_pressed && m_pressed->index == index) {
            const int radius = m_pressed->part < 0 ? 0 : Theme::PopUpCornerRadius;
            Style::drawSkin(painter, m_pressed->area, {.background = Theme::PressedShade, .radius = radius});
        }
        painter.restore();
    }
    paintPullHint(painter);
    m_scroller.drawIndicator(painter, rect());
}

void ListView::paintPullHint(QPainter &painter)
{
    const int pulled = -m_scroller.position();
    if (pulled <= 0)
        return;
    const bool ready = m_scroller.isPulledFarEnough();
    Style::drawText(painter, {0, pulled - PullHintHeight, width(), PullHintHeight},
                    ready ? u"↑ 松开刷新"_s : u"↓ 下拉刷新"_s,
                    {PullHintFontSize, ready ? Theme::PrimaryColor : QColor(), Qt::AlignCenter});
}

void ListView::cancelPress()
{
    m_pressed.reset();
    m_scroller.cancel();
    update();
}

void ListView::resizeEvent(QResizeEvent *)
{
    updateScrollRange();
}

void ListView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_scroller.setPullable(isSignalConnected(QMetaMethod::fromSignal(&ListView::pulledDown)));
    m_scroller.press(event->globalPosition());
    m_pressed = m_scroller.mayTap() ? pressAt(event->pos()) : std::nullopt;
    update();
}

void ListView::mouseMoveEvent(QMouseEvent *event)
{
    m_scroller.move(event->globalPosition());
    if (!m_scroller.mayTap() && std::exchange(m_pressed, std::nullopt))
        update();
}

void ListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<Press> press = std::exchange(m_pressed, std::nullopt);
    update();
    switch (m_scroller.release(event->globalPosition())) {
    case Scroller::Gesture::Tap:
        if (press)
            catchUncaught([&] { tap(*press); });
        break;
    case Scroller::Gesture::PullDown:
        emit pulledDown();
        break;
    case Scroller::Gesture::SwipeLeft:
        emit swiped(-1);
        break;
    case Scroller::Gesture::SwipeRight:
        emit swiped(1);
        break;
    case Scroller::Gesture::None:
        break;
    }
}

void ListView::wheelEvent(QWheelEvent *event)
{
    m_pressed.reset();
    m_scroller.wheel(*event);
}

int ListView::columns() const
{
    return std::max(1, m_options.columns > 0 ? m_options.columns : m_count);
}

void ListView::updateScrollRange()
{
    const int rows = (m_count + columns() - 1) / columns();
    m_scroller.setMaximum(rows * m_options.rowHeight - height());
}

Cell ListView::render(QPainter *painter, int index) const
{
    Cell cell(painter, cellRect(index).size(), {index, m_selected.contains(index)});
    try {
        renderCell(cell);
    } catch (...) {
        // Later and only once: an alert cannot open during a paint, and it has this list painted again.
        if (!std::exchange(m_rendererFailed, true))
            CommitPass::callLater([error = std::current_exception()] { std::rethrow_exception(error); });
    }
    return cell;
}

std::optional<ListView::Press> ListView::pressAt(const QPoint &point) const
{
    const int first = std::max(0, point.y() + m_scroller.position()) / m_options.rowHeight * columns();
    for (int index = first; index < std::min(m_count, first + columns()); ++index) {
        const QRect area = cellRect(index);
        if (!area.contains(point))
            continue;
        const Cell cell = inspect(index);
        for (int part = 0; part < cell.parts().size(); ++part) {
            if (cell.parts()[part].area.contains(point - area.topLeft()))
                return Press{index, part, cell.parts()[part].area};
        }
        const bool acts =
            m_options.selection != SelectionMode::None || isSignalConnected(QMetaMethod::fromSignal(&ListView::tapped));
        return acts ? std::optional(Press{index, -1, cell.rect()}) : std::nullopt;
    }
    return std::nullopt;
}

void ListView::tap(const Press &press)
{
    if (press.part >= 0) {
        // Found again by its place, because the item may have changed since the press.
        const Cell cell = inspect(press.index);
        const auto part = std::ranges::find(cell.parts(), press.area, &Cell::Part::area);
        if (part != cell.parts().end())
            part->tap();
        return;
    }

    const int generation = m_generation;
    if (m_options.selection != SelectionMode::None) {
        if (!m_selected.removeOne(press.index)) {
            if (m_options.selection == SelectionMode::Single)
                m_selected.clear();
            m_selected.append(press.index);
        }
        emit changed();
    }
    if (generation == m_generation)
        emit tapped(press.index);
}

} // namespace zebo
