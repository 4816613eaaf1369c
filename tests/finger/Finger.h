#pragma once

#include "support/ManualClock.h"

#include <QAccessible>
#include <QPoint>
#include <QStringList>

namespace zebo::test {

/// A waiter's finger and eyes on the stage. Controls are found by accessible name, and worked with real mouse and key
/// events that enter through the window: what a pop-up covers is found, and does not react.
///
/// A name is looked for in the topmost pop-up first, then downwards. There, the exact name wins; else a list row
/// whose name holds it as whole words, so "宫保鸡丁" finds "1 宫保鸡丁 38.00 1". Something to tap wins over a mere
/// label. Every step first lets running slides end and what it needs scroll into view. A name that is not found throws
/// an error that lists what is visible.
class Finger {
public:
    /// A control, row or part of a row, as it lies on the stage.
    struct Spot {
        QString name;
        QString value;
        QAccessible::Role role;
        QRect area; ///< What shows of it.
    };

    /// Shows the current stage and makes it the active window.
    explicit Finger(ManualClock &clock);

    void tap(const QString &name);
    /// Taps a part of a list row, such as the "+" of its stepper.
    void tap(const QString &row, const QString &part);
    /// Two quick taps on the same spot, with no time between them.
    void doubleTap(const QString &name);
    /// Taps the input and replaces its text, key by key.
    void type(const QString &name, const QString &text);
    /// Types into whatever has the focus.
    void typeKeys(const QString &text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Pulls down the list that holds the row, or without a name the largest list.
    void pullDown(const QString &row = {});
    /// Swipes across the largest list: -1 towards the left, 1 towards the right.
    void swipe(int offset);

    /// These take points of the stage, and do not wait for slides.
    void tapAt(const QPoint &point);
    void doubleTapAt(const QPoint &point);
    void press(const QPoint &point);
    void moveTo(const QPoint &point);
    void release(const QPoint &point);
    /// Presses, moves in steps while the clock advances by the duration, and lifts.
    void drag(const QPoint &from, const QPoint &to, milliseconds duration = 0ms);

    /// The control, row or cell; none when no visible one has that name.
    QAccessibleInterface *find(const QString &name);
    bool sees(const QString &name) { return find(name); }
    /// Its area on the stage, after scrolling it into view.
    QRect rectOf(const QString &name);
    /// The text of an input, or the value of a titled row.
    QString valueOf(const QString &name);
    /// Whether a row, tab or toggle is selected or checked.
    bool isChosen(const QString &name);
    /// The names and values of all that shows, from the screen up to the topmost pop-up. Of a list, the rows in view.
    QStringList visibleTexts();
    /// The same for the topmost pop-up alone; empty without one.
    QStringList popUpTexts();
    /// Where the topmost pop-up lies on the stage; empty without one.
    QRect popUpArea();
    /// The names of all rows of the list that holds the row, or without a name of the largest list.
    QStringList rows(const QString &row = {});
    /// All that is in view of the topmost pop-up, or without one of the screen. It does not wait for slides.
    QList<Spot> spots();
    bool isSliding() const;

    /// Lets the commit pass, layouts and paints happen, without advancing the clock.
    void settle();
    /// Also advances the clock until no slide runs.
    void finishSlides();

private:
    QAccessibleInterface *get(const QString &name);
    QAccessibleInterface *listOf(const QString &row);
    QRect reveal(QAccessibleInterface *control);

    ManualClock &m_clock;
};

} // namespace zebo::test
