/*
 * Works the stage as a waiter would, by turning accessible names into points and sending mouse and
 * key events to the window. A name goes through get and find, which search the layers from the
 * topmost pop-up down, then through reveal, which scrolls the match into view and returns its area
 * for the tap. The clock is manual, so slides end only because finishSlides advances it, and
 * settle must follow input for its effects to show. Accessible interfaces and areas describe the
 * stage at that moment, so they are fetched anew for each step.
 */
#include "finger/Finger.h"

#include "ui/toolkit/CommitPass.h"
#include "ui/toolkit/ListView.h"
#include "ui/toolkit/ScrollView.h"
#include "ui/toolkit/Stage.h"
#include "ui/toolkit/ViewNavigator.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace zebo::test {

namespace {

using Controls = QList<QAccessibleInterface *>;

constexpr int DragSteps = 10;
constexpr int GestureLength = 240;

QWindow *window()
{
    return Stage::current().window()->windowHandle();
}

QString nameOf(const QAccessibleInterface *control)
{
    return control->text(QAccessible::Name);
}

// Cells have no widget of their own. Code that needs one takes the parent's, and reveal relies on
// that parent being a `ListView`.
bool isCell(const QAccessibleInterface *control)
{
    return control->role() == QAccessible::ListItem || control->role() == QAccessible::PageTab;
}

// Lists a parent before its children. A hidden or skipped widget takes its whole subtree with it,
// while a window is left out itself but still searched.
void collect(QWidget *widget, const QList<QWidget *> &skipped, Controls &found)
{
    if (!widget->isVisible() || skipped.contains(widget))
        return;
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
    if (!widget->isWindow())
        found.append(control);
    if (qobject_cast<ListView *>(widget)) {
        for (int index = 0; index < control->childCount(); ++index)
            found.append(control->child(index));
    }
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        collect(child, skipped, found);
}

/// The visible controls and cells of the content and of each pop-up, from the lowest to the topmost.
QList<Controls> layers()
{
    const QList<QWidget *> popUps = Stage::current().popUps();
    QList<Controls> all(1);
    // The pop-ups are left out here because each gets a layer of its own below. Otherwise their
    // controls could be found in the lowest layer too.
    collect(&Stage::current(), popUps, all.first());
    for (QWidget *popUp : popUps)
        collect(popUp, {}, all.emplace_back());
    return all;
}

/// Higher for a better match; 0 for none.
int rank(const QAccessibleInterface *control, const QString &name)
{
    const QString own = nameOf(control);
    const bool isLabel = control->role() == QAccessible::StaticText;
    if (own == name)
        return isLabel ? 1 : 3;
    // The added spaces let a whole word match at either end of the row as well. In "1 宫保鸡丁 38.00
    // 1", the name "38.00 1" matches, but "38" does not.
    return isCell(control) && (u' ' + own + u' ').contains(u' ' + name + u' ') ? 2 : 0;
}

QStringList textsOf(const Controls &controls)
{
    QStringList texts;
    for (const QAccessibleInterface *control : controls) {
        if (!isCell(control) || !control->state().offscreen)
            texts << nameOf(control) << control->text(QAccessible::Value);
    }
    texts.removeAll(QString());
    return texts;
}

// Accessible areas are in screen coordinates. The mouse methods hand stage points to the window
// unchanged, which requires the stage to begin at the window's top left corner.
QRect onStage(const QAccessibleInterface *control)
{
    return {Stage::current().mapFromGlobal(control->rect().topLeft()), control->rect().size()};
}

} // namespace

Finger::Finger(ManualClock &clock)
    : m_clock(clock)
{
    QWidget *top = Stage::current().window();
    top->show();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top))
        throw Error(u"The stage did not become the active window."_s);
}

void Finger::tap(const QString &name)
{
    tapAt(rectOf(name).center());
}

void Finger::tap(const QString &row, const QString &part)
{
    QAccessibleInterface *cell = get(row);
    // Comes before the parts are looked at, since scrolling moves them.
    reveal(cell);
    for (int index = 0; index < cell->childCount(); ++index) {
        if (nameOf(cell->child(index)) == part)
            return tapAt(onStage(cell->child(index)).center());
    }
    throw Error(u"The row \"%1\" shows no \"%2\"."_s.arg(nameOf(cell), part));
}

void Finger::doubleTap(const QString &name)
{
    doubleTapAt(rectOf(name).center());
}

void Finger::type(const QString &name, const QString &text)
{
    tap(name);
    // The tap has given the input the focus. Selecting all and deleting clears the old text, which
    // the new keys would otherwise be added to.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    typeKeys(text);
}

void Finger::typeKeys(const QString &text)
{
    // Goes by code points, not by UTF-16 units, so a character outside the basic plane arrives as
    // one key event instead of two halves.
    for (const char32_t character : text.toUcs4()) {
        const Qt::Key key = character == U'\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window(), key, QString::fromUcs4(&character, 1), {});
    }
    settle();
}

void Finger::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
    settle();
}

void Finger::pullDown(const QString &row)
{
    QAccessibleInterface *list = listOf(row);
    // Only a list at its top can be pulled down. From further below, the same drag would merely
    // scroll it.
    static_cast<ListView *>(list->object())->setScrollPosition(0);
    const QRect area = reveal(list);
    const QPoint start(area.center().x(), area.top() + TapSlop);
    drag(start, start + QPoint(0, GestureLength));
}

void Finger::swipe(int offset)
{
    const QPoint centre = reveal(listOf({})).center();
    // For -1, half is -120, so the drag runs from 120 right of the centre to 120 left of it.
    const QPoint half(offset * GestureLength / 2, 0);
    drag(centre - half, centre + half);
}

void Finger::tapAt(const QPoint &point)
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
    settle();
}

void Finger::doubleTapAt(const QPoint &point)
{
    QTest::mouseDClick(window(), Qt::LeftButton, {}, point);
    settle();
}

void Finger::press(const QPoint &point)
{
    QTest::mousePress(window(), Qt::LeftButton, {}, point);
}

void Finger::moveTo(const QPoint &point)
{
    QTest::mouseMove(window(), point);
}

void Finger::release(const QPoint &point)
{
    QTest::mouseRelease(window(), Qt::LeftButton, {}, point);
    settle();
}

void Finger::drag(const QPoint &from, const QPoint &to, milliseconds duration)
{
    press(from);
    for (int step = 1; step <= DragSteps; ++step) {
        // A drag of 300 ms advances the clock by 30 ms before each of its ten moves. The division
        // is whole, so a remainder below 10 ms is dropped.
        m_clock.advance(duration / DragSteps);
        // Each point is worked out from the start, so rounding does not add up, and the tenth
        // lands exactly on the point where the finger lifts.
        moveTo(from + (to - from) * step / DragSteps);
    }
    release(to);
}

QAccessibleInterface *Finger::find(const QString &name)
{
    finishSlides();
    // Any match in a higher layer ends the search, even if a lower one holds a better match.
    // Within a layer, the first of equally good matches is taken.
    for (QList<Controls> all = layers(); !all.isEmpty(); all.removeLast()) {
        const Controls &controls = all.last();
        const auto best =
            std::ranges::max_element(controls, {}, [&](const auto *control) { return rank(control, name); });
        // A layer may be empty, and the best of a layer without a match still has rank 0.
        if (best != controls.end() && rank(*best, name) > 0)
            return *best;
    }
    return nullptr;
}

QRect Finger::rectOf(const QString &name)
{
    const QRect area = reveal(get(name));
    // Whoever means to tap a pop-up has read it first.
    if (Stage::current().isSecondTapOnPopUp(area.center()))
        m_clock.advance(Stage::SecondTapTime);
    return area;
}

QString Finger::valueOf(const QString &name)
{
    return get(name)->text(QAccessible::Value);
}

bool Finger::isChosen(const QString &name)
{
    const QAccessible::State state = get(name)->state();
    return state.selected || state.checked;
}

QStringList Finger::visibleTexts()
{
    finishSlides();
    QStringList texts;
    for (const Controls &controls : layers())
        texts << textsOf(controls);
    return texts;
}

QStringList Finger::popUpTexts()
{
    settle();
    return Stage::current().popUps().isEmpty() ? QStringList() : textsOf(layers().last());
}

QRect Finger::popUpArea()
{
    settle();
    const QList<QWidget *> popUps = Stage::current().popUps();
    if (popUps.isEmpty())
        return {};
    const QWidget *top = popUps.last();
    return {top->mapTo(&Stage::current(), QPoint()), top->size()};
}

QStringList Finger::rows(const QString &row)
{
    const QAccessibleInterface *list = listOf(row);
    QStringList names;
    for (int index = 0; index < list->childCount(); ++index)
        names.append(nameOf(list->child(index)));
    return names;
}

QList<Finger::Spot> Finger::spots()
{
    settle();
    QList<Spot> inView;
    const auto add = [&](const QAccessibleInterface *control, const QRect &frame) {
        // Cuts a row to what its list and the stage show. A row 60 high with 20 below the list's
        // edge yields 40, so the centre of the area can be tapped.
        const QRect area = onStage(control) & frame & Stage::current().rect();
        if (!area.isEmpty())
            inView.append({nameOf(control), control->text(QAccessible::Value), control->role(), area});
        return !area.isEmpty();
    };
    const Controls controls = layers().last();
    for (const QAccessibleInterface *control : controls) {
        // The parts of a cell are cut to this same frame, the list's and not the cell's.
        const QRect frame = onStage(isCell(control) ? control->parent() : control);
        if (add(control, frame) && isCell(control)) {
            for (int index = 0; index < control->childCount(); ++index)
                add(control->child(index), frame);
        }
    }
    return inView;
}

bool Finger::isSliding() const
{
    return std::ranges::any_of(Stage::current().findChildren<ViewNavigator *>(), &ViewNavigator::isSliding);
}

void Finger::settle()
{
    m_clock.advance(0ms);
    // Runs before the events are processed, so that layouts and paints it asks for happen in this
    // same call.
    CommitPass::run();
    QCoreApplication::processEvents();
    // A layout may ask for the next one further out.
    QCoreApplication::sendPostedEvents();
}

void Finger::finishSlides()
{
    settle();
    while (isSliding()) {
        // Jumps straight to the next moment at which something is due. If a slide runs while
        // nothing is due, value() throws instead of letting the loop spin forever.
        m_clock.advance(m_clock.nextDue().value());
        settle();
    }
}

QAccessibleInterface *Finger::get(const QString &name)
{
    if (QAccessibleInterface *control = find(name))
        return control;
    throw Error(u"Nothing is named \"%1\". Visible: %2"_s.arg(name, visibleTexts().join(u" | "_s)));
}

QAccessibleInterface *Finger::listOf(const QString &row)
{
    if (!row.isEmpty()) {
        if (QAccessibleInterface *cell = get(row); isCell(cell))
            return cell->parent();
        throw Error(u"\"%1\" is no row of a list."_s.arg(row));
    }
    finishSlides();
    // Without a row's name, only the lowest layer counts, so a list in a pop-up is never chosen,
    // however large.
    Controls lists = layers().first();
    lists.removeIf([](const QAccessibleInterface *control) { return control->role() != QAccessible::List; });
    if (lists.isEmpty())
        throw Error(u"No list is visible."_s);
    return std::ranges::max(lists, {}, [](const auto *list) { return list->rect().width() * list->rect().height(); });
}

QRect Finger::reveal(QAccessibleInterface *control)
{
    auto *widget = static_cast<QWidget *>((isCell(control) ? control->parent() : control)->object());
    if (isCell(control))
        static_cast<ListView *>(widget)->scrollToIndex(control->parent()->indexOfChild(control));
    // The list has scrolled within itself first. Then every enclosing scroll view brings the
    // widget into view, from the innermost outwards, and only after that is the area read.
    for (QWidget *outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto *view = qobject_cast<ScrollView *>(outer))
            view->ensureVisible(widget);
    }
    return onStage(control);
}

} // namespace zebo::test
