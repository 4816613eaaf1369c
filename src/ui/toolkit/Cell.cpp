/*
 * Forwards a renderer's drawing to Style or the painter, and collects names and tappable parts
 * whether or not there is a painter.
 */
#include "ui/toolkit/Cell.h"

#include <QPainter>

namespace zebo {

Cell::Cell(QPainter *painter, const QSize &size, const State &state)
    : m_painter(painter)
    , m_size(size)
    , m_state(state)
{
}

void Cell::fill(const QRect &area, const QColor &color)
{
    if (m_painter)
        m_painter->fillRect(area, color);
}

void Cell::skin(const QRect &area, const Skin &skin)
{
    if (m_painter)
        Style::drawSkin(*m_painter, area, skin);
}

void Cell::text(const QRect &area, const Text &text, const TextStyle &style)
{
    // Comes before the painter check, so that a run without a painter still learns the name.
    addName(text.orEmpty());
    if (m_painter)
        Style::drawText(*m_painter, area, text.orEmpty(), style);
}

void Cell::picture(const QRect &area, const QPixmap &picture, Qt::Alignment align)
{
    if (m_painter)
        Style::drawPicture(*m_painter, area, picture, align);
}

void Cell::paint(const std::function<void(QPainter &)> &draw)
{
    if (!m_painter)
        return;
    // Keeps pens, clips and transforms set by the function from leaking into later drawing.
    m_painter->save();
    draw(*m_painter);
    m_painter->restore();
}

void Cell::addPart(const QRect &area, const QString &name, std::function<void()> tap)
{
    m_parts.append({area, name, std::move(tap)});
}

void Cell::addName(const QString &name)
{
    // An empty text would leave a double blank in the joined name.
    if (!name.isEmpty())
        m_texts.append(name);
}

} // namespace zebo
