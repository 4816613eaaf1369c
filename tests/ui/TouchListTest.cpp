/*
 * Checks the touch list and its relatives, from the painting of rows to the telling apart of taps,
 * drags, flings, swipes and pull-downs. A list gets its items and a renderer, is shown on a stage,
 * and is then worked by the simulated finger or by direct calls. Renderers run when the list is
 * painted, not when items are set, so some tests call grab() to force a painting. Coasting and
 * springing back run on the test's clock.
 */
#include "ui/toolkit/TouchList.h"

#include "OnStage.h"
#include "ui/component/CusNumericStepper.h"
#include "ui/component/FormRows.h"
#include "ui/renderer/BarButtons.h"
#include "ui/renderer/ChoiceRows.h"

#include <QWheelEvent>

namespace zebo::test {

namespace {

QStringList numbered(int count)
{
    QStringList names;
    for (int number = 0; number < count; ++number)
        names.append(u"菜%1"_s.arg(number));
    return names;
}

// Records what a list reports: the names of the rows tapped, in order, and how often a cell was
// rendered. Both stay empty until the test acts or the list paints.
class Lists : public OnStage {
protected:
    TouchList<QString> *showList(int count, const ListOptions &options = {})
    {
        auto *list = new TouchList<QString>(
            [this](Cell &cell, const QString &name) {
                ++rendered;
                ItemRendererWithSelectedIcon()(cell, name);
            },
            options);
        list->setItems(numbered(count));
        list->onTap(list, [this](const QString &name) { tapped.append(name); });
        showScreen(VBox{list});
        return list;
    }

    QStringList tapped;
    int rendered = 0;
};

TEST_F(Lists, DrawOnlyTheRowsInView)
{
    auto *list = showList(0, {.rowHeight = 150, .columns = 4});
    list->setItems(numbered(100'000));
    // Any position beyond the end is clamped. 100,000 items in 4 columns make 25,000 rows of 150
    // pixels, less the height of the view.
    list->setScrollPosition(INT_MAX);
    EXPECT_EQ(list->scrollPosition(), 25'000 * 150 - list->height());
    EXPECT_EQ(rendered, 0);
    list->grab();
    // Six rows of four cells meet the view; the other 99,976 items are not rendered.
    EXPECT_EQ(rendered, 6 * 4);

    finger.tapAt(stage.rect().bottomRight());
    EXPECT_THAT(tapped, ElementsAre("菜99999"));
    list->replaceItems(numbered(41));
    // 41 items make 11 rows, so the old position is pulled back to the new end.
    EXPECT_EQ(list->scrollPosition(), 11 * 150 - list->height());
    finger.tapAt(stage.rect().bottomRight());
    // The last row holds one item in its first column. The tap at the right falls on an empty cell
    // and adds nothing.
    EXPECT_EQ(tapped.size(), 1);
}

TEST_F(Lists, KeepAMultipleSelectionInTheOrderOfTaps)
{
    auto *list = showList(50, {SelectionMode::Multiple});
    const int &changes = countOf(list, &ListView::changed);
    // The fourth tap takes the first row out and the fifth puts it back, now behind the two
    // others.
    for (const char *name : {"菜40", "菜2", "菜7", "菜40", "菜40"})
        finger.tap(name);
    EXPECT_THAT(list->selectedItems(), ElementsAre("菜2", "菜7", "菜40"));
    EXPECT_TRUE(finger.isChosen("菜7"));
    EXPECT_FALSE(finger.isChosen("菜8"));

    list->setItems(numbered(3));
    EXPECT_THAT(list->selectedItems(), IsEmpty());
    // One for each tap; the selection that setItems() clears is not signalled.
    EXPECT_EQ(changes, 5);
}

TEST_F(Lists, ABarDeselectsOnASecondTap)
{
    auto *bar = new ButtonBar(ButtonGroupButtonForCategory(), 55, {{u"已结"_s}, {u"未结"_s}, {u"撤销"_s}});
    showScreen(VBox{bar});
    QList<int> seen;
    QStringList selected;
    listen(bar, &ListView::changed, bar, [&] { seen.append(bar->selectedIndex()); });
    bar->onSelect(bar, [&](const BarItem &item) { selected.append(item.label); });
    // Selecting by code raises no signal: the first index seen below is 2, from the first tap.
    bar->setSelectedIndex(0);
    for (const char *name : {"撤销", "未结", "未结"})
        finger.tap(name);
    EXPECT_THAT(seen, ElementsAre(2, 1, -1));
    // Deselecting raises changed with index -1, but gives onSelect() no item.
    EXPECT_THAT(selected, ElementsAre("撤销", "未结"));
}

TEST_F(Lists, ScrollByDragFlingAndWheelWithoutTapping)
{
    auto *list = showList(200);
    finger.drag({300, 800}, {300, 500});
    EXPECT_EQ(list->scrollPosition(), 300);

    finger.drag({300, 800}, {300, 500}, 100ms);
    clock.advance(100ms);
    const int coasted = list->scrollPosition();
    // The two drags alone make 600. A drag of 300 pixels within 100 ms leaves speed behind and
    // coasts on by more than 100 in the next 100 ms.
    EXPECT_GT(coasted, 700);
    finger.tapAt({300, 500}); // Only stops it.
    EXPECT_EQ(clock.nextDue(), std::nullopt);

    QWheelEvent wheel({9, 9}, {9, 9}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &wheel);
    // One wheel notch, an angle delta of 120, moves the list by 120 pixels, with a positive delta
    // going back towards the start.
    EXPECT_EQ(list->scrollPosition(), coasted - 120);
    EXPECT_THAT(tapped, IsEmpty());
}

TEST_F(Lists, TellPullDownsSwipesAndTapsApart)
{
    auto *list = showList(3);
    const int &pulls = countOf(list, &ListView::pulledDown);
    QList<int> swipes;
    listen(list, &ListView::swiped, list, [&](int offset) { swipes.append(offset); });

    finger.swipe(-1);
    finger.swipe(1);
    // 40 pixels sideways are too few for a swipe, and 60 downwards too few for a pull-down.
    finger.drag({300, 200}, {340, 200});
    finger.drag({300, 200}, {300, 260});
    clock.advance(1s);
    EXPECT_EQ(pulls, 0);
    finger.pullDown();
    clock.advance(1s);
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(list->cellRect(0).top(), 0);
    EXPECT_THAT(swipes, ElementsAre(-1, 1));

    // Other rows arrive under the finger.
    finger.press({300, 200});
    // The row pressed is gone at the release, so no row is tapped. The later movement of 5 by 8
    // pixels still counts as a tap and gives the only entry.
    list->replaceItems({u"别的"_s});
    finger.release({300, 200});
    finger.drag({300, 200}, {305, 208});
    EXPECT_THAT(tapped, ElementsAre("别的"));
}

TEST_F(Lists, ARowsStepperTakesItsOwnTaps)
{
    QHash<QString, Decimal> counts{{u"菜0"_s, 250}, {u"菜1"_s, Decimal::fromText("0.5")}};
    auto *list = new TouchList<QString>([&](Cell &cell, const QString &name) {
        cell.text(cell.rect(), name);
        // The rectangle is in the cell's own coordinates. The name is captured by copy, because
        // the callback runs at a later tap, when the renderer's argument may be gone.
        CusNumericStepper{.autoHide = true}.render(cell, {400, 0, 160, 100}, counts.value(name),
                                                   [&counts, name](const Decimal &count) { counts[name] = count; });
    });
    list->setItems(numbered(30));
    showScreen(VBox{list});
    const int &rowTaps = countOf(list, &ListView::tapped);

    finger.tap("菜0", "+");
    finger.tap("菜1", "-");
    // At 0 the stepper hides its minus, so the finger finds nothing to tap and throws.
    EXPECT_THROW(finger.tap("菜1", "-"), Error);
    finger.tap("菜25", "+");
    finger.tap("菜25", "+");
    // A step up from 250 ends at the upper limit of 100, as a step down from 0.5 ended at 0.
    EXPECT_EQ(counts[u"菜0"_s], 100);
    EXPECT_THAT(finger.rows(), testing::IsSupersetOf({"菜1 0", "菜25 2"}));
    EXPECT_EQ(rowTaps, 0);
}

TEST_F(Lists, AFailingRendererIsReportedOnce)
{
    UncaughtErrors errors;
    auto *list = new TouchList<QString>([](Cell &, const QString &) { throw Error(u"坏行"_s); });
    list->setItems(numbered(5));
    showScreen(VBox{list});
    list->grab();
    finger.settle();
    // Five rows fail, and fail again at the second painting, yet one message arrives.
    EXPECT_THAT(errors.messages, ElementsAre("坏行"));
}

TEST_F(Lists, AFormThatIsTooHighScrollsAndADragTapsNoRow)
{
    auto *first = ItemLable::link(u"首行"_s);
    auto *last = ItemLable::button(u"末行"_s);
    showScreen(VBox{first, gap(700), last});
    const int &firstTaps = countOf(first, &Control::clicked);
    const int &lastTaps = countOf(last, &Control::clicked);
    finger.drag({300, 220}, {300, 140});
    // The form scrolls only until its last row meets the bottom of the stage.
    EXPECT_EQ(last->mapTo(&stage, last->rect().bottomLeft()), stage.rect().bottomLeft());
    finger.tap("末行");
    EXPECT_EQ(firstTaps, 0);
    EXPECT_EQ(lastTaps, 1);
}

} // namespace

} // namespace zebo::test
