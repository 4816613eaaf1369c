#pragma once

namespace zebo {

/// Describes the toolkit's controls to assistive technology and tests: the cells of a list or bar are its children,
/// and the tappable parts of a cell are the cell's. The stage calls it.
void installAccessibility();

} // namespace zebo
