/*
 * Drives the real menu screen on made-up dishes, and compares its processor time with a raw
 * SELECT, with a mere repaint, or with the same action on a menu of a hundredth of the size. Each
 * benchmark makes a Handheld first and then its screens on that stage. All screens share the one
 * connection of the EntityManager, so where there are two, the file of the next one has to be
 * opened before its run.
 */
#include "bench/Figure.h"
#include "bench/StoredMenu.h"
#include "record/entity/Hotel.h"
#include "record/entity/HotelGroup.h"
#include "record/entity/PosPluAll.h"
#include "record/entity/PosSortAll.h"
#include "session/UserManager.h"
#include "store/dao/BaseDaoImpl.h"
#include "support/ManualClock.h"
#include "ui/component/TotalNumLabel.h"
#include "ui/theme/AssetsBitmapData.h"
#include "ui/toolkit/Stage.h"
#include "view/canweitu/DianCaiView.h"

#include <QKeyEvent>

namespace zebo::bench {

namespace {

using DishList = TouchList<Ref<PosPluAll>>;

/// What a menu screen needs around it.
struct Handheld {
    // The ids are those of the made-up dishes and of the sorts that MenuScreen inserts.
    Handheld()
    {
        const auto group = make<HotelGroup>();
        group->set_id("2");
        const auto hotel = make<Hotel>();
        hotel->set_id("9");
        UserManager::setToken("token");
        UserManager::setHotelGroup(group);
        UserManager::setHotel(hotel);
        AssetsBitmapData::initBitmapData();
        stage.show();
    }

    test::ManualClock clock;
    Stage stage;
};

/// The real screen on a stored menu, with a large table's order picked. Every action ends by repainting all of it.
class MenuScreen {
public:
    // Leaves the screen with twenty dishes picked. The menu is already stored and open by then, as
    // the member for it is initialised before the view.
    MenuScreen(Handheld &handheld, int dishCount)
        : stored(dishCount)
        , m_clock(handheld.clock)
    {
        EntityManager::getInstance().loadClass(PosSortAll::staticType());
        // One sort for each sort code among the dishes, so 200 of them for 10,000 dishes.
        BaseDaoImpl().bulkUpdate(u"INSERT INTO PosSortAll (id,code,descript,hotelGroupId,hotelId,isHalt) "
                                 "SELECT DISTINCT sortCode,sortCode,'热菜',2,9,'F' FROM PosPluAll"_s);
        // The stage becomes the parent of a view that is a member and not on the heap. If the
        // stage went first, it would delete the view as its child, so a MenuScreen has to be
        // declared after its Handheld.
        m_view.setParent(&handheld.stage);
        m_view.resize(handheld.stage.size());
        m_view.accnt = "P2103070001";

        setShown(true);
        open();
        pickOrdinaryDishes(20);
        // Without this check, a screen that stays empty would give splendid figures.
        if (m_dishes->count() != dishCount || part<TotalNumLabel>()->text() != u"20")
            throw Error(u"The menu does not list the stored dishes, or takes no picks."_s);
    }

    // Clears the search too, so that each typed key starts from an empty field. Otherwise the
    // second run would search for 11 and not for 1. The events that this leaves in the queue are
    // handled here, outside the timed run.
    void setShown(bool shown)
    {
        m_view.setVisible(shown);
        m_search->clear();
        QCoreApplication::processEvents();
    }

    void repaint() { m_view.repaint(); }

    /// Includes letting go of the rows of the visit before.
    void open()
    {
        m_view.initData();
        // The clock is moved by hand, so no real waiting is in the time.
        m_clock.advance(300ms);
        repaint();
    }

    /// The dearest key: a digit that is in the code of every dish.
    void typeKey()
    {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, {}, u"1"_s);
        // Delivered before the call returns, whatever has the focus, so what the field does at
        // once on the key is in the time.
        QCoreApplication::sendEvent(m_search, &key);
        repaint();
    }

    void pressStepper()
    {
        pressPlus(m_pickedRow);
        repaint();
    }

    const StoredMenu stored;

private:
    // The first descendant of that type, or null. It casts because findChildren needs a class with
    // Q_OBJECT, which a template such as TouchList cannot have.
    template <class Widget>
    Widget *part() const
    {
        for (QWidget *child : m_view.findChildren<QWidget *>()) {
            if (auto *found = dynamic_cast<Widget *>(child))
                return found;
        }
        return nullptr;
    }

    void pickOrdinaryDishes(int count)
    {
        // The row moves on in every round, the count only with a pick. So the menu must have at
        // least that many dishes without the two flags.
        for (int row = 0; count > 0; ++row) {
            const Text &flag = m_dishes->items().at(row)->flag();
            if (hasFlag(flag, ItemFlag::Seafood) || hasFlag(flag, ItemFlag::OpenItem))
                continue;
            m_dishes->scrollToIndex(row);
            pressPlus(m_pickedRow = row);
            --count;
        }
    }

    void pressPlus(int row)
    {
        // The area of a part is relative to its cell: with a cell at (0, 300) and a centre at
        // (600, 40), the press goes to (600, 340). The plus has to be the last part of the row.
        const QPoint point = m_dishes->cellRect(row).topLeft() + m_dishes->inspect(row).parts().last().area.center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, m_dishes->mapToGlobal(point), Qt::LeftButton, {}, {});
            QCoreApplication::sendEvent(m_dishes, &event);
        }
    }

    test::ManualClock &m_clock;
    DianCaiView m_view;
    // These two search the view, so they have to stay declared after it.
    QLineEdit *m_search = part<QLineEdit>();
    DishList *m_dishes = part<DishList>();
    int m_pickedRow = 0;
};

using Action = void (MenuScreen::*)();

void openMenu(benchmark::State &state)
{
    Handheld handheld;
    MenuScreen screen(handheld, 10'000);
    BareDatabase bare(screen.stored.path);
    const auto select = [&] {
        // The function returns pointers into SQLite's own memory, which the next step makes
        // invalid. So the floor copies no text, and its result must not be read.
        bare.selectAll("SELECT * FROM PosPluAll WHERE hotelGroupId=2 and hotelId=9 and isHalt='F' "
                       "ORDER BY sortCode,listOrder,code",
                       sqlite3_column_text);
    };
    compare(state, {.work = [&] { screen.open(); }, .floor = select, .limit = 3, .cpuTime = true});
}
FIGURE(openMenu, "open a menu of 10,000 dishes / a raw SELECT of them (CPU)");

// Both sides end with a repaint, so a limit of 5 leaves the action itself the time of four.
template <Action Act, int Limit>
void againstRepaint(benchmark::State &state)
{
    Handheld handheld;
    MenuScreen screen(handheld, 10'000);
    compare(state, {.work = [&] { (screen.*Act)(); },
                    .floor = [&] { screen.repaint(); },
                    .limit = Limit,
                    .prepare = [&] { screen.setShown(true); },
                    .cpuTime = true});
}
// The inner parentheses keep the comma of the template arguments from splitting the macro's
// argument.
FIGURE((againstRepaint<&MenuScreen::typeKey, 5>), "a search keystroke among 10,000 dishes / a repaint (CPU)");
FIGURE((againstRepaint<&MenuScreen::pressStepper, 2>), "a stepper press among 10,000 dishes / a repaint (CPU)");

template <Action Act, int Limit>
void growth(benchmark::State &state)
{
    Handheld handheld;
    MenuScreen large(handheld, 100'000);
    MenuScreen small(handheld, 1'000);
    // The runs come in turns, the large one first.
    const auto showNext = [&, isLarge = false]() mutable {
        // The first call turns false to true and so picks the large screen for the work, the
        // second picks the small one for the floor. One call more or less would run an action on
        // one screen with the other's file open.
        isLarge = !isLarge;
        MenuScreen &next = isLarge ? large : small;
        next.stored.open();
        EntityManager::getInstance().loadClass(PosPluAll::staticType());
        (isLarge ? small : large).setShown(false);
        next.setShown(true);
        next.repaint();
    };
    compare(state, {.work = [&] { (large.*Act)(); },
                    .floor = [&] { (small.*Act)(); },
                    .limit = Limit,
                    .prepare = showNext,
                    .cpuTime = true});
}
// With a hundred times the dishes, 120 allows little more than growth in proportion, while the 2
// for the stepper allows hardly any growth.
FIGURE((growth<&MenuScreen::open, 120>), "open a menu of 100,000 dishes / of 1,000 (CPU)");
FIGURE((growth<&MenuScreen::typeKey, 15>), "a search keystroke among 100,000 dishes / among 1,000 (CPU)");
FIGURE((growth<&MenuScreen::pressStepper, 2>), "a stepper press among 100,000 dishes / among 1,000 (CPU)");

} // namespace

} // namespace zebo::bench
