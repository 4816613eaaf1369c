#pragma once

#include "base/Callback.h"
#include "record/Wire.h"

namespace zebo {

class PosOrder;
struct BillContext;

/// The lines of the temporary tables, ordered before the guests have a real one.
///
/// They lie in memory only: they outlast a log-out, and are lost with the process. Lines carry the ids, codes and
/// prices of the hotel whose menu they were picked from, so they belong to the server, hotel group and hotel of the
/// session that picked them. Every function here works on the lines of the session in force; those of another place
/// stay held, untouched, until a later login there.
class LocalMenu {
public:
    LocalMenu() = delete;

    /// The bill number of the temporary table that the table map offers.
    static inline const QString TemporaryAccnt = u"P01"_s;

    /// Where lines were picked.
    struct Place {
        QString server; ///< The remoting endpoint of the login: the server address and its context.
        Text hotelGroupId;
        Text hotelId;

        /// That of the session in force.
        static Place current();
        friend bool operator==(const Place &, const Place &) = default;
    };

    /// How many bill numbers of any place have held lines, now or before. Only the functions below change the lines.
    static qsizetype heldCount();

    /// Whether a bill number, absent included, stands for a temporary table.
    static bool isTemporary(const Text &accnt);

    /// The lines held for a bill number.
    static List<PosOrder> linesOf(const Text &accnt);
    /// Holds these lines too, after those held already.
    static void hold(const Text &accnt, const List<PosOrder> &lines);
    /// Lets go of the lines, once the server has them.
    static void release(const Text &accnt);
    /// Lets go of one held line, as the waiter deletes it; a line that is not held changes nothing.
    static void remove(const Text &accnt, const Ref<PosOrder> &line);
    /// Saves the lines as pending lines of a real bill, and only then lets go of them. A failure is shown.
    ///
    /// When the server may have saved them all the same, they stay held, and the table is remembered until they are
    /// no longer held: see `tablesInDoubt`.
    static void moveTo(const Text &accnt, const BillContext &bill, const Callback<> &moved);
    /// The tables, in the order of the moves, to which lines still held went without an answer: they may stand on
    /// those bills already. Empty when every held line is known to be on the device alone.
    static QStringList tablesInDoubt(const Text &accnt);
};

} // namespace zebo
