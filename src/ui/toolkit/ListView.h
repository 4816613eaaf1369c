#pragma once

#include "ui/toolkit/Cell.h"
#include "ui/toolkit/Control.h"
#include "ui/toolkit/Scroller.h"

#include <QHash>

namespace zebo {

enum class SelectionMode {
    None,     ///< A tap only acts.
    Single,   ///< A tap selects its row; a tap on the selected row leaves none selected.
    Multiple, ///< A tap toggles its row.
};

struct ListOptions {
    SelectionMode selection = SelectionMode::None;
    int rowHeight = Theme::RowHeight;
    int columns = 1; ///< 0 puts all cells in one row.
};

/// A virtual list or grid that scrolls kinetically. It knows its items only by index: screens use `TouchList`.
///
/// There is no widget per row, and only the rows in view are ever drawn. Signals report what the user did; nothing
/// that code sets raises one.
class ListView : public Control {
    Q_OBJECT

public:
    int count() const { return m_count; }

    /// The row selected last, or -1.
    int selectedIndex() const { return m_selected.isEmpty() ? -1 : m_selected.last(); }
    /// In the order in which they were tapped.
    const QList<int> &selectedIndices() const { return m_selected; }
    /// Selects that row alone; an index outside the list selects none.
    void setSelectedIndex(int index);
    void clearSelection() { setSelectedIndex(-1); }

    int scrollPosition() const { return std::max(0, m_scroller.position()); }
    int maxScrollPosition() const { return m_scroller.maximum(); }
    /// Goes to the nearest position from 0 to the maximum.
    void setScrollPosition(int position) { m_scroller.setPosition(position); }
    /// Scrolls no further than it takes to show the whole row.
    void scrollToIndex(int index);

    /// Where a cell lies in the widget, in view or not.
    QRect cellRect(int index) const;
    /// Runs the renderer without drawing, for the cell's name and parts.
    Cell inspect(int index) const { return render(nullptr, index); }

    QSize sizeHint() const override;
    AccessibleInfo accessibleInfo() const override { return {QAccessible::List}; }

signals:
    /// A tap changed the selection.
    void changed();
    /// A row was tapped, whatever that did to the selection. Raised after `changed`.
    void tapped(int index);
    /// The list can be pulled down once something listens to this.
    void pulledDown();
    /// A horizontal swipe: -1 towards the left, 1 towards the right.
    void swiped(int offset);

protected:
    explicit ListView(const ListOptions &options);

    virtual void renderCell(Cell &cell) const = 0;
    /// Announces new items: the selection is cleared, and a finger that is down taps nothing.
    void reset(int count);

    void paint(QPainter &painter) override;
    void cancelPress() override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Press {
        int index;
        int part;   ///< -1 for the row itself.
        QRect area; ///< In the cell's coordinates.
    };

    int columns() const;
    void updateScrollRange();
    Cell render(QPainter *painter, int index) const;
    std::optional<Press> pressAt(const QPoint &point) const;
    void tap(const Press &press);
    void paintPullHint(QPainter &painter);

    ListOptions m_options;
    Scroller m_scroller;
    QList<int> m_selected;
    std::optional<Press> m_pressed;
    int m_count = 0;
    int m_generation = 0;
    mutable bool m_rendererFailed = false;
    /// Of the cells drawn while assistive technology listens, by index.
    QHash<int, SpokenText> m_spokenCells;
};

} // namespace zebo
