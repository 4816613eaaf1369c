#pragma once

#include "ui/toolkit/Control.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

class IconButton;
class Label;

/// The strip above the lines of a bill: its outlet and table, its number, and its total.
class BillHeaderStrip : public Control {
public:
    BillHeaderStrip();

    void showBill(const BillContext &bill, const OrderLines &lines);
    /// Leaves only the captions, for as long as the bill is not known.
    void clear();

private:
    IconButton *const m_outlet;
    Label *const m_table;
    Label *const m_accnt;
    Label *const m_total;
};

} // namespace zebo
