#pragma once

#include "ui/toolkit/Cell.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

/// The row of an order line, in every list of lines (wode diancai: my order). It takes a `Ref<PosOrder>` as well.
///
/// Its accessible name is the running number, the name, the amount, the quantity and the cooking text.
struct ItemRendererForWodeDianCai {
    void operator()(Cell &cell, const OrderLine &line) const;
};

} // namespace zebo
