#pragma once

#include "base/Callback.h"
#include "base/Decimal.h"
#include "workflow/ordering/BillContext.h"
#include "workflow/ordering/OrderLine.h"

namespace zebo {

class PosMasterDto;

/// What a waiter can do to one line of a bill.
enum class LineOperation { ChangeQuantity, ChangePrice, Delete, Cooking, Return, EditOpenItem };

/// The operations that a line offers, in the order in which they are listed.
QList<LineOperation> operationsFor(const OrderLine &line, bool isVarnel);
QString nameOf(LineOperation operation);

/// Why the count of a line is not to be changed by hand, or nothing when it may be. A per-guest line follows the
/// number of guests, and the next read of the bill would set a changed count, or a count after a return, back.
Text countRefusal(const OrderLine &line, bool isVarnel);
/// The same for setting the count to the typed one: nothing when it stays as it is.
Text countRefusal(const OrderLine &line, const QString &typed, bool isVarnel);
/// Why the operation is not carried out on the line, or nothing when it may be. The varnel return leaves the count
/// alone, posting a line below zero beside it, and the varnel context offers no way to change the number of guests:
/// so there a per-guest line can be returned.
Text refusalOf(LineOperation operation, const OrderLine &line, bool isVarnel);

/// The return of a sent dish in the varnel context, where the server posts whatever negative line it is given. So the
/// handheld checks the quantity itself, and that the bill is still open.
struct VarnelReturn {
    /// At most one of them is called, and none when the bill's state cannot be read, or the connection or the
    /// session fails: the fault router shows that.
    struct Outcome {
        Callback<> returned;
        Callback<QString> billNotOpen; ///< With the message to show. Nothing was sent.
        Callback<QString> failed;      ///< With the message to show.
    };

    BillContext bill;
    Ref<PosDetail> line;
    QString quantity; ///< As typed.
    Text reason;      ///< In words.

    /// The warning that refuses the quantity, or nothing when it may be sent.
    Text refusal() const;
    /// A copy of the line with the negative quantity, and the reason in place of its cooking text.
    Ref<PosDetail> negativeLine() const;
    /// Reads the bill's state and the dish's rows, then returns the dish, unless more would go back than is left of it.
    void send(const Outcome &outcome) const;

    /// What is left of the line's dish at its price on the bill: its rows, the returns below zero among them.
    static Decimal standing(const PosMasterDto &bill, const PosDetail &line);
};

} // namespace zebo
