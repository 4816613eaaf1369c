#pragma once

#include <QList>
#include <QString>

namespace zebo::test {

class Waiter;

struct TourStep {
    QString name;
    /// Throws when the screens or the server's bill are not as they should be after it.
    void (*play)(Waiter &);
};

/// Where the tour's guests sit.
inline const QString TourTable = QStringLiteral("8");

/// A waiter's round, from the login screen to the printed bill. The varnel context has no print button: there the
/// round ends with a checkout.
QList<TourStep> tourOf(const QString &context);

} // namespace zebo::test
