#pragma once

#include "record/Wire.h"

namespace zebo {

class PosOrder;
class PosPluAll;

/// The line for one portion of a menu item, picked now by this user at this work station.
Ref<PosOrder> pickedLine(const PosPluAll &item);

/// Gives a line the quantity as written, and the amount that follows from its price. A gift stays free.
void setQuantity(const Ref<PosOrder> &line, const Text &number);

// Each answers the warning that refuses a typed text, or nothing when it will do. An empty text counts as 0.
Text quantityRefusal(const Text &typed);
Text priceRefusal(const Text &typed);

} // namespace zebo
