#pragma once

#include "base/Decimal.h"
#include "record/Wire.h"
#include "ui/toolkit/TouchList.h"

namespace zebo {

class PickBatch;
class PosCondst;
class PosPluAll;
class PosSortAll;

/// A menu category, with a badge for what has been picked from it; or a group of cooking requirements.
struct ItemRendererForCategory {
    const PickBatch *batch = nullptr;

    void operator()(Cell &cell, const Ref<PosSortAll> &category) const;
    void operator()(Cell &cell, const Ref<PosCondst> &group) const;
};

/// A dish on the menu (diancai: ordering): name, price, and a stepper that shows how many the batch holds.
struct ItemRendererForDianCai {
    const PickBatch *batch;
    std::function<void(const PosPluAll &item, const Decimal &value)> pressed;

    void operator()(Cell &cell, const Ref<PosPluAll> &item) const;
};

/// The narrow column of categories or groups at the left of a screen. One of its rows is always the chosen one.
template <class Record>
class CategoryList : public TouchList<Ref<Record>> {
public:
    static constexpr int Width = 125;

    explicit CategoryList(const ItemRendererForCategory &renderer = {})
        : TouchList<Ref<Record>>(renderer, {SelectionMode::Single})
    {
        this->setFixedWidth(Width);
        listen(this, &ListView::tapped, this, &ListView::setSelectedIndex);
    }

    /// Shows these rows, with the first chosen.
    void setCategories(const List<Record> &categories)
    {
        this->setItems(categories);
        this->setSelectedIndex(0);
    }
};

} // namespace zebo
