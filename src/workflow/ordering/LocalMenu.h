#pragma once

#include "base/Callback.h"
#include "record/Wire.h"

namespace zebo {

class LocalPluDto;
class PosOrder;
struct BillContext;

/// The lines of the temporary tables, ordered before the guests have a real one.
///
/// They lie in memory only: they outlast a log-out, and are lost with the process.
class LocalMenu {
public:
    LocalMenu() = delete;

    /// The bill number of the temporary table that the table map offers.
    static inline const QString TemporaryAccnt = u"P01"_s;

    /// One record for each bill number that has held lines.
    static inline List<LocalPluDto> list;

    /// Whether a bill number, absent included, stands for a temporary table.
    static bool isTemporary(const Text &accnt);

    /// The lines held for a bill number.
    static List<PosOrder> linesOf(const Text &accnt);
    /// Holds these lines too, after those held already.
    static void hold(const Text &accnt, const List<PosOrder> &lines);
    /// Lets go of the lines, once the server has them.
    static void release(const Text &accnt);
    /// Saves the lines as pending lines of a real bill, and only then lets go of them. A failure is shown.
    static void moveTo(const Text &accnt, const BillContext &bill, const Callback<> &moved);
};

} // namespace zebo
