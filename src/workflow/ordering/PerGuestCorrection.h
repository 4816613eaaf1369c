#pragma once

#include "record/Wire.h"

#include <QStringList>

namespace zebo {

class PosMasterDto;

/// The statements that bring the per-guest lines of a bill to its number of guests: one for the pending lines, then
/// one for the sent lines, each only where a quantity differs. None when the head has no number of guests. A return
/// row, whose quantity is below zero, never differs.
QStringList perGuestCorrections(const PosMasterDto &bill);

} // namespace zebo
