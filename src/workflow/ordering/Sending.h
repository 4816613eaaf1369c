#pragma once

#include "base/Callback.h"
#include "record/Wire.h"

#include <QStringList>

namespace zebo {

class PosOrder;
struct BillContext;

/// The fixed messages to the kitchen: hold, serve now, hurry.
QStringList kitchenMessages();

/// The remark of a whole order: each of the chosen texts followed by ",", then what was typed.
QString composeRemark(const QStringList &chosen, const QString &typed);

/// Multiplies or divides the quantities of several pending lines by one typed factor.
struct BatchChange {
    enum Operator { Divide, Multiply };

    /// What the factor's input shows until the waiter types.
    static inline const QString Prompt = u"请输入倍数"_s;

    List<PosOrder> lines;
    Operator op = Multiply;
    QString factor;

    /// The warning that refuses the change, or nothing when it may be sent.
    Text refusal() const;
    /// The line's new quantity in its shortest form, not rounded.
    QString quantityFor(const PosOrder &line) const;

    /// Sends one request for each line, and calls back for each that the server accepts. Only then does that line
    /// change on the device. So trying a failed line again asks for the same quantity, and does no harm even when the
    /// first request had in fact arrived.
    void send(const BillContext &bill, const Callback<> &accepted) const;
};

} // namespace zebo
