#pragma once

#include "workflow/ordering/BillContext.h"

#include <optional>

/// The three ways between the hubs of the ordering road. They spare a screen from knowing the screens it leads to.
namespace zebo {

/// Shows the my-order screen for a bill, blank until that bill has loaded. A head in `bill` is not used.
void openMyOrder(const BillContext &bill);

/// Goes back to the my-order screen, which reloads its bill: after a change of one line, scrolled to where that was.
void backToMyOrder(std::optional<int> scrollPosition = {});

/// Goes back to the home screen with the table map in front, and reloads the map.
void backToTableMap();

} // namespace zebo
