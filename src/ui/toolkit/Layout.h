#pragma once

#include "ui/toolkit/Style.h"

#include <functional>
#include <vector>

class QBoxLayout;
class QWidget;

namespace zebo {

class Control;

/// One entry of a box: a widget, another box, a space, or a setting of the box itself.
class LayoutItem {
public:
    LayoutItem(QWidget *widget);
    explicit LayoutItem(std::function<void(QBoxLayout &)> add)
        : addTo(std::move(add))
    {
    }

    std::function<void(QBoxLayout &)> addTo;
};

/// A layout written like its picture, without margins or spacing unless it names them:
///
///     VBox{m_search, HBox{fixed(125, m_categories), m_dishes}, gap(20), m_confirm}
///
/// Lists, `stretch()` and `grow(…)` share the room that is left over; without one, a `VBox` keeps to the top.
class Box {
public:
    /// Becomes the widget's layout, and the widget the parent of all that the box holds.
    void attachTo(QWidget *widget) const;
    /// A new panel that holds the box, for a part with a skin of its own or one that is hidden as a whole.
    Control *toPanel(const Skin &skin = {}) const;

    operator LayoutItem() const;

protected:
    Box(Qt::Orientation orientation, std::initializer_list<LayoutItem> items);

private:
    QBoxLayout *build() const;

    Qt::Orientation m_orientation;
    std::vector<LayoutItem> m_items;
};

class VBox : public Box {
public:
    VBox(std::initializer_list<LayoutItem> items)
        : Box(Qt::Vertical, items)
    {
    }
};

class HBox : public Box {
public:
    HBox(std::initializer_list<LayoutItem> items)
        : Box(Qt::Horizontal, items)
    {
    }
};

/// An empty space of a fixed length.
LayoutItem gap(int length);
/// An empty space that takes a share of the room left over.
LayoutItem stretch(int share = 1);
/// Gives a widget or box a share of the room left over.
LayoutItem grow(const LayoutItem &item, int share = 1);
/// Fixes a widget's length along the box: its height in a `VBox`, its width in an `HBox`.
LayoutItem fixed(int length, QWidget *widget);
/// A widget at its own size, placed across the box instead of filling it.
LayoutItem aligned(Qt::Alignment alignment, QWidget *widget);
/// Sets the space between all entries of the box.
LayoutItem spacing(int length);
/// Sets the space around the entries of the box.
LayoutItem margins(int left, int top, int right, int bottom);

} // namespace zebo
