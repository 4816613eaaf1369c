#pragma once

#include "base/Text.h"
#include "ui/toolkit/Style.h"

#include <QStringList>

#include <functional>

namespace zebo {

/// What a renderer draws one item of a list or bar on. Its origin is the cell's top left corner.
///
/// A renderer is also run without a painter, to learn the cell's name and its tappable parts. So what is drawn, what
/// is read out and what can be tapped are said once and cannot disagree; and a renderer must do nothing but draw.
class Cell {
public:
    struct Part {
        QRect area;
        QString name;
        std::function<void()> tap;
    };

    struct State {
        int index = 0;
        bool selected = false;
    };

    Cell(QPainter *painter, const QSize &size, const State &state);

    QRect rect() const { return {QPoint(), m_size}; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    int index() const { return m_state.index; }
    bool isSelected() const { return m_state.selected; }

    void fill(const QRect &area, const QColor &color);
    void skin(const QRect &area, const Skin &skin);
    /// Draws one fitted line, and adds it to the cell's name.
    void text(const QRect &area, const Text &text, const TextStyle &style = {});
    /// Draws a picture at its own size, centred where the alignment does not say otherwise.
    void picture(const QRect &area, const QPixmap &picture, Qt::Alignment align = Qt::AlignCenter);
    /// For any other drawing; it runs only when the cell is really painted.
    void paint(const std::function<void(QPainter &)> &draw);

    /// Makes an area tappable by itself. Such a tap neither selects nor taps the row. The function is called after
    /// the renderer has returned, so it captures the item by value.
    void addPart(const QRect &area, const QString &name, std::function<void()> tap);
    /// Names a cell that shows no text.
    void addName(const QString &name);
    /// Says that the cell is drawn with a check mark.
    void setChecked(bool checked) { m_checked = checked; }
    bool isChecked() const { return m_checked; }

    /// The texts in the order of drawing, joined by blanks.
    QString name() const { return m_texts.join(u' '); }
    const QList<Part> &parts() const { return m_parts; }

private:
    QPainter *m_painter;
    QSize m_size;
    State m_state;
    QStringList m_texts;
    QList<Part> m_parts;
    bool m_checked = false;
};

} // namespace zebo
