#pragma once

#include "faults/BillWatch.h"
#include "faults/Recovery.h"

#include <QRandomGenerator>

namespace zebo::test {

/// A waiter who taps, types, drags and goes back at random and in a hurry, on a network that fails at random.
///
/// Blind taps alone would seldom get past the table map. So each round begins with an errand to some deep screen, goes
/// astray there, preferring what has been tried least, and ends with the way home, which must exist.
class RandomWaiter {
public:
    RandomWaiter(const QString &context, quint32 seed);

    /// Throws, or fails the test, when a screen is stuck, a request names another bill than the one shown, or the
    /// program makes a mistake of its own.
    void playRound();

    /// The titles of the screens on which a random step was made.
    QStringList screensTried() const;

private:
    using Spot = Finger::Spot;

    bool needsLogIn();
    void fillInLogin();
    void runErrand();
    void goAstray(int steps);
    void makeStep();
    void armTrouble();
    void act();
    void tap(bool twice);
    void type();
    void drag();
    void pressKey();
    void goBack();
    void pause();
    void pass(milliseconds time);
    void note(const QString &step) const;

    std::optional<Spot> leastTried(const QList<Spot> &spots);
    QString textFor(const QString &input);
    QPoint anyPoint();
    bool chance(int percent) { return m_random.bounded(100) < percent; }
    template <class Item>
    Item anyOf(const QList<Item> &items)
    {
        return items[m_random.bounded(int(items.size()))];
    }

    QRandomGenerator m_random;
    Waiter m_waiter;
    ProgrammingErrorsFail m_programmingErrorsFail;
    BillWatch m_watch{m_waiter};
    QList<QStringList> m_errands; // Those still to be run before any is repeated.
    QString m_screen;
    QMap<QString, QHash<QString, int>> m_tries; // By screen and control.
};

} // namespace zebo::test
