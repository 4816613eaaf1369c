#pragma once

#include "base/Callback.h"
#include "base/Decimal.h"
#include "record/dto/LocalPluDto.h"

namespace zebo {

class PosPluAll;
class PosSortAll;

/// The dishes picked in one visit to the menu. Nothing of it exists outside the device until it is handed over.
///
/// An open item has a line for each pick, any other item at most one. Editors change the lines in place, so every
/// figure is counted from the lines when it is asked for: none can go stale, and none depends on the size of the menu.
class PickBatch {
public:
    /// What a press of a stepper did, and so what the waiter is to be asked next.
    struct Pick {
        enum Kind {
            Counted,        ///< A quantity changed, or a line left. There is nothing to ask.
            Added,          ///< `line` is new, of an ordinary item.
            Seafood,        ///< `line`, new or not, waits for its weight.
            NewOpenItem,    ///< `line` is new, and waits for its name, quantity and price.
            ModifyOpenItem, ///< Nothing changed: the waiter is to say which of the item's lines should.
        };

        Kind kind = Counted;
        Ref<PosOrder> line;
    };

    PickBatch() = default;
    /// A batch belongs to one bill number for good.
    explicit PickBatch(Text accnt);

    /// The stepper of an item has moved to the value.
    Pick dealWithNum(const PosPluAll &item, const Decimal &value);

    /// In the order of picking.
    List<PosOrder> lines() const { return orEmpty(m_currentDto.list()); }
    List<PosOrder> linesOf(const PosPluAll &item) const;

    /// The quantity picked, with two decimals; "0" for an item without a line.
    QString itemNum(const PosPluAll &item) const;
    QString itemNum(const PosSortAll &category) const;
    /// The quantity of all lines, in its shortest form.
    QString countText() const;
    /// What the guests will pay for them, with two decimals; "0" before the first pick.
    QString amountText() const;

    /// Saves the lines as pending lines of the bill, or for a temporary table has `LocalMenu` hold them on the device,
    /// and then calls back. A failure is shown and leaves the batch as it is. For a real bill, an empty batch does
    /// nothing at all.
    void handOver(const Text &tableNo, const Callback<> &done) const;

private:
    Ref<PosOrder> add(const PosPluAll &item);
    bool isStarted() const { return m_currentDto.list().has_value(); }

    LocalPluDto m_currentDto;
};

} // namespace zebo
