#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace zebo::test {

class Waiter;

/// Holds the requests against the screen, knowing only what a waiter sees and what the server receives.
///
/// From leaving the home screen until coming back to it there is one bill in hand: the first that is shown or named in
/// a request. No screen and no request may have another, and a header must have that bill's table.
class BillWatch {
public:
    explicit BillWatch(Waiter &waiter);

    /// Throws when the requests since the last look, or the screen, break the rule.
    void look();

private:
    QStringList billsIn(const QString &text) const;
    void lookAtRequests();
    void lookAtScreen();
    void take(const QString &bill, const QString &where);

    Waiter &m_waiter;
    const QRegularExpression m_billNumber;
    qsizetype m_callsSeen = 0;
    QString m_inHand;
    bool m_wasChoosing = true;
};

} // namespace zebo::test
