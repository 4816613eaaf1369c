#pragma once

#include "ui/toolkit/ListView.h"

namespace zebo {

/// A list or grid of items of one type, drawn by a renderer: any function of a `Cell &` and an item.
///
///     auto *shifts = new TouchList<Shift>(ItemRendererWithSelectedIcon(), {SelectionMode::Single});
///     shifts->onSelect(this, [this](const Shift &shift) { choose(shift); });
///
/// After changing an item in place, call `update()`.
template <class Item>
class TouchList : public ListView {
public:
    using Renderer = std::function<void(Cell &, const Item &)>;

    explicit TouchList(Renderer renderer, const ListOptions &options = {})
        : ListView(options)
        , m_renderer(std::move(renderer))
    {
    }

    const QList<Item> &items() const { return m_items; }

    /// Shows other items from the top, with none selected. The cost does not depend on their number.
    void setItems(QList<Item> items)
    {
        replaceItems(std::move(items));
        setScrollPosition(0);
    }

    /// As `setItems`, but the list stays scrolled to where it is: for a newer state of the same things.
    void replaceItems(QList<Item> items)
    {
        m_items = std::move(items);
        reset(int(m_items.size()));
    }

    std::optional<Item> selectedItem() const
    {
        return selectedIndex() < 0 ? std::nullopt : std::optional(m_items.at(selectedIndex()));
    }

    /// In the order in which they were tapped.
    QList<Item> selectedItems() const
    {
        QList<Item> selected;
        for (const int index : selectedIndices())
            selected.append(m_items.at(index));
        return selected;
    }

    /// Calls the handler with the item of every tapped row.
    void onTap(const QObject *owner, std::function<void(const Item &)> handler)
    {
        onTap(owner, [handler](const Item &item, int) { handler(item); });
    }

    /// The same, with the row's index, for a handler that needs to know where the row lies (`cellRect`).
    void onTap(const QObject *owner, std::function<void(const Item &, int)> handler)
    {
        // A copy of the item, because the handler may replace the items.
        listen(this, &ListView::tapped, owner, [this, handler](int index) {
            if (index < count())
                handler(Item(m_items.at(index)), index);
        });
    }

    /// As `onTap`, but only for a tap that leaves its row selected.
    void onSelect(const QObject *owner, std::function<void(const Item &)> handler)
    {
        listen(this, &ListView::tapped, owner, [this, handler](int index) {
            if (selectedIndices().contains(index))
                handler(Item(m_items.at(index)));
        });
    }

protected:
    void renderCell(Cell &cell) const override { m_renderer(cell, m_items.at(cell.index())); }

private:
    Renderer m_renderer;
    QList<Item> m_items;
};

} // namespace zebo
