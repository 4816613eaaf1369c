/*
 * A seeded random generator plays a waiter against the sandbox hotel. Each round logs in if
 * needed, runs one errand to get somewhere interesting, wanders about from there and finds the way
 * home. On the way, requests are made to fail, lag or hang, and BillWatch looks after each step
 * and each tick of a pause. A step is printed before it is done, so that the output ends with the
 * one that broke something. Screens and controls are counted as they are tried, which steers later
 * taps to the neglected ones.
 */
#include "faults/RandomWaiter.h"

#include "app/ZeboForMobile.h"
#include "remote/service/Service.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/SettingsLookup.h"
#include "waiter/CodePicture.h"

#include <iostream>

namespace zebo::test {

namespace {

using sandbox::Failure;

constexpr int StepsInLogin = 6;
constexpr int StepsPerRound = 25;
/// Finer than the program's pauses, so that the requests that they end in arrive in their order.
constexpr milliseconds Tick = 50ms;

/// The names to tap, from the table map on; "row/part" for a part of a row. What is not there is passed over.
const QList<QStringList> Errands{
    {"9"},
    {"10", "开   台", "点菜", "米饭/+"},
    {"3", "点菜", "基围虾/+"},
    {"5", "点菜", "临时菜/+"},
    {"3", "点菜", "时令蔬菜/+"},
    {"5", "点菜", "米饭/+", "生啤/+", "2"}, // The badge that counts the picks.
    {"5", "点菜", "宫保鸡丁/+", "餐具/+", "选好了", "下单"},
    {"5", "点菜", "酸辣汤/+", "选好了", "酸辣汤"},
    {"5", "点菜", "厨师推荐/+", "选好了", "厨师推荐", "更改价格"},
    {"3", "生啤"},
    {"6", "更多"},
    {"108", "结账", "微信扫码支付"},
    {"6", "结账", "转前台"},
    {"临时", "临时桌1", "点菜", "米饭/+", "选好了", "下单"},
    {"101"},
    {"订单"},
    {"账单"},
    {"更多"},
    {"更多", "退出系统"},
};

// Besides plain numbers and names: nothing, a blank, a negative, an exponent, a number too large
// for 64 bits, a quote, a separator, and markup with an emoji and a line break.
const QStringList Texts{
    "",  "0",   "1",    "2",   "3",   "0.5",  "1.5", "12", "-1",  "0.001", "1e9",          "99999999999999999999",
    " ", "801", "1206", "S01", "JWX", "8888", "abc", "'",  "a|b", "null",  "<b>辣🌶\n", sandbox::AlipayCode,
};

const QList<Failure> Failures{Failure::ServerFault,    Failure::BusinessFault, Failure::SessionLost, Failure::Garbage,
                              Failure::DropBeforeWork, Failure::DropAfterWork, Failure::NoAnswer};

bool isInput(const Finger::Spot &spot)
{
    return spot.role == QAccessible::EditableText;
}

// Spots that only show something are left out. An empty name is too, which kindOf relies on when
// it looks at the first character.
bool isTappable(const Finger::Spot &spot)
{
    using Role = QAccessible::Role;
    const QList<Role> mute{Role::StaticText, Role::Graphic, Role::Animation, Role::List, Role::PageTabList};
    return !spot.name.isEmpty() && !mute.contains(spot.role);
}

/// The rows of lists count as one control, and so do digits, or they would crowd out the buttons around them.
QString kindOf(const Finger::Spot &spot)
{
    if (spot.role == QAccessible::ListItem)
        return u"row"_s;
    return spot.name.front().isDigit() ? u"digit"_s : spot.name;
}

QString textOf(const QPoint &point)
{
    return u"(%1, %2)"_s.arg(point.x()).arg(point.y());
}

} // namespace

RandomWaiter::RandomWaiter(const QString &context, quint32 seed)
    : m_random(seed)
    , m_waiter({.context = context})
{
    holdUpCode(sandbox::WeChatCode);
}

void RandomWaiter::playRound()
{
    if (needsLogIn()) {
        fillInLogin();
        m_waiter.finger.tap("登录");
        // Wandering starts while the login is under way, so trouble can strike its requests too.
        goAstray(StepsInLogin);
    }
    // The wandering may have ended without a login. This second one is undisturbed, because
    // goAstray has disarmed the hotel.
    if (needsLogIn()) {
        fillInLogin();
        m_waiter.tapEach({"登录", "中班", "餐位图"});
    }
    runErrand();
    goAstray(StepsPerRound);
}

QStringList RandomWaiter::screensTried() const
{
    // A screen gets its entry when leastTried first chooses a control on it.
    return m_tries.keys();
}

bool RandomWaiter::needsLogIn()
{
    // After a failed reconnect, only a new login helps.
    if (m_waiter.screen() != "登录" && Service::session_invalid)
        m_waiter.logOut();
    return m_waiter.screen() == "登录";
}

void RandomWaiter::fillInLogin()
{
    const QString user = anyOf<QString>({"W01", "W01", "W01", "W02"});
    note(u"log in as "_s + user);
    // Wandering through the connection settings may have left another address there.
    EncryptedLocalStoreUtil::setItem(SettingsLookup::POS_URL, m_waiter.hotel.address());
    m_waiter.type("酒店代码", "demo");
    m_waiter.type("用户名", user);
    m_waiter.type("密码", "1234");
}

void RandomWaiter::runErrand()
{
    if (m_errands.isEmpty())
        m_errands = Errands;
    // Errands are taken out of the list, so each comes up once before any is repeated.
    const QStringList errand = m_errands.takeAt(m_random.bounded(int(m_errands.size())));
    note(u"errand: "_s + errand.join(u", "_s));
    m_watch.look();
    // 所有 comes first, so that a narrower choice left from the round before does not hide the
    // errand's table.
    for (const QString &name : QStringList{"所有"} + errand) {
        const QStringList path = name.split(u'/');
        // "米饭/+" is split into the row 米饭 and its part +, and such a name is tapped only on the
        // ordering page.
        if (!m_waiter.sees(path[0]) || (path.size() > 1 && m_waiter.screen() != "点菜"))
            continue;
        path.size() > 1 ? m_waiter.tap(path[0], path[1]) : m_waiter.tap(name);
        m_watch.look();
    }
}

void RandomWaiter::goAstray(int steps)
{
    // After a failed check no further steps are made, which keeps the output short behind the
    // cause.
    while (steps-- > 0 && !testing::Test::HasFailure())
        makeStep();

    note(u"find the way home"_s);
    // Set only for the way home: the other steps call look themselves.
    m_waiter.onSight = [this] { m_watch.look(); };
    findWayHome(m_waiter);
    m_waiter.onSight = {};
    // A failure still armed would otherwise strike the next round's login.
    m_waiter.hotel.disarm();
}

void RandomWaiter::makeStep()
{
    // During a slide the name of the last screen at rest is kept, for the notes as well as for the
    // counts.
    if (!m_waiter.finger.isSliding())
        m_screen = m_waiter.screen();
    // Armed before the act, so that the act's own request can meet it.
    if (chance(12))
        armTrouble();
    act();
    m_waiter.awaitReplies();
    m_watch.look();
    pause();
}

void RandomWaiter::armTrouble()
{
    sandbox::SandboxHotel &hotel = m_waiter.hotel;
    // The upper bound is excluded, so this is the first or the second request from now.
    const int nth = m_random.bounded(1, 3);
    const QString request = u"request %1 from now "_s.arg(nth);
    if (chance(50)) {
        const Failure failure = anyOf(Failures);
        note(request + u"meets failure %1"_s.arg(int(failure)));
        // AnyCall leaves open which operation is struck; that depends on what the next steps send.
        hotel.failNext(sandbox::AnyCall, failure, nth);
    } else if (chance(60)) {
        const milliseconds delay(m_random.bounded(3000));
        note(request + u"is answered after %1 ms"_s.arg(delay.count()));
        hotel.delayNext(sandbox::AnyCall, delay, nth);
    } else {
        note(request + u"is held"_s);
        hotel.holdNext(sandbox::AnyCall, nth);
    }
}

void RandomWaiter::act()
{
    // type picks one of the inputs, so at least one must be on the screen. The chances below are
    // drawn in turn, each only when those above it did not come up.
    if (chance(20) && !m_waiter.finger.isSliding() && std::ranges::any_of(m_waiter.finger.spots(), isInput))
        type();
    else if (chance(8))
        drag();
    else if (chance(3))
        pressKey();
    else if (chance(4))
        goBack();
    else
        tap(chance(10));
}

void RandomWaiter::tap(bool twice)
{
    QList<Spot> spots = m_waiter.finger.spots();
    spots.removeIf(std::not_fn(isTappable));
    // Now and then the tap goes to an arbitrary point, as it also does when nothing can be tapped.
    const std::optional<Spot> spot = chance(5) ? std::nullopt : leastTried(spots);
    const QPoint point = spot ? spot->area.center() : anyPoint();
    note(u"tap %1%2 %3"_s.arg(twice ? u"twice "_s : QString(), textOf(point), spot ? spot->name : QString()));
    twice ? m_waiter.finger.doubleTapAt(point) : m_waiter.finger.tapAt(point);
}

void RandomWaiter::type()
{
    QList<Spot> inputs = m_waiter.finger.spots();
    inputs.removeIf(std::not_fn(isInput));
    const Spot input = anyOf(inputs);
    const QString text = textFor(input.name);
    note(u"type \"%1\" into %2"_s.arg(text, input.name));
    // The tap puts the cursor into the input. The old text is then selected and deleted, or the
    // new one would be added to it.
    m_waiter.finger.tapAt(input.area.center());
    m_waiter.finger.pressKey(Qt::Key_A, Qt::ControlModifier);
    m_waiter.finger.pressKey(Qt::Key_Backspace);
    m_waiter.finger.typeKeys(text);
}

void RandomWaiter::drag()
{
    const QPoint from = anyPoint();
    // Down, up, right and left, and a short slanting one that has no clear direction.
    const QPoint to = from + anyOf<QPoint>({{0, 260}, {0, -400}, {260, 0}, {-260, 0}, {40, 40}});
    note(u"drag from %1 to %2"_s.arg(textOf(from), textOf(to)));
    m_waiter.finger.drag(from, to, anyOf<milliseconds>({0ms, 80ms}));
}

void RandomWaiter::pressKey()
{
    const Qt::Key key = anyOf<Qt::Key>({Qt::Key_Back, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space});
    note(u"press "_s + QKeySequence(key).toString());
    m_waiter.finger.pressKey(key);
}

void RandomWaiter::goBack()
{
    note(u"tap where the back button is"_s);
    // A fixed point and not a search by name, so the tap also comes when the button is covered,
    // moving or not there.
    m_waiter.finger.tapAt({60, 84});
}

void RandomWaiter::pause()
{
    if (chance(35)) {
        const milliseconds time = anyOf<milliseconds>({0ms, 50ms, 150ms, 250ms, 300ms, 350ms});
        note(u"hurry on after %1 ms"_s.arg(time.count()));
        // Leaves without waiting for slides or held requests, so the next step can fall in their
        // midst.
        return pass(time);
    }
    pass(Stage::SecondTapTime);
    m_waiter.wait();
    // Otherwise what is held stays so, and the following steps are made with a request still open.
    if (m_waiter.hotel.heldCount() > 0 && chance(60)) {
        note(u"what was held is answered or times out"_s);
        m_waiter.hotel.release();
        // Ends as soon as nothing is busy, and at the latest when the longest time-out has passed.
        letTimePass(m_waiter, LongestTimeOut, [this] { return !isBusy(m_waiter); });
    }
    m_watch.look();
}

void RandomWaiter::pass(milliseconds time)
{
    // 150 ms make three ticks and 0 ms none. Replies are awaited after each tick, so that what one
    // tick set off is done before the clock moves on.
    for (; time > 0ms; time -= Tick) {
        m_waiter.clock.advance(Tick);
        m_waiter.awaitReplies();
        m_watch.look();
    }
}

/// At once, because a crash would leave no time.
void RandomWaiter::note(const QString &step) const
{
    std::cout << m_screen.toStdString() << ": " << step.toStdString() << std::endl;
}

std::optional<RandomWaiter::Spot> RandomWaiter::leastTried(const QList<Spot> &spots)
{
    if (spots.isEmpty())
        return std::nullopt;
    QHash<QString, int> &tries = m_tries[m_screen];
    // 返回 counts as worn out from the start and is taken only when all three draws hit it, or the
    // waiter would keep leaving the pages.
    const auto wear = [&](const Spot &spot) { return spot.name == "返回" ? INT_MAX : tries.value(kindOf(spot)); };
    // Of three draws, which may repeat, the least tried wins: with 4, 0 and 2 tries it is the
    // second. Some chance remains this way, which a plain minimum over all spots would not leave.
    const Spot spot = std::ranges::min({anyOf(spots), anyOf(spots), anyOf(spots)}, {}, wear);
    ++tries[kindOf(spot)];
    return spot;
}

QString RandomWaiter::textFor(const QString &input)
{
    // Any other address would send requests out of this machine.
    if (m_screen == "打印设置")
        return anyOf<QString>({m_waiter.hotel.printAddress(), "127.0.0.1:1", "FENNIC"});
    if (m_screen == "连接设置" || m_screen == "网络测试")
        return anyOf<QString>({m_waiter.hotel.address(), "http://127.0.0.1:1"});
    // An account and a password that belong together, as random texts would hardly ever get past
    // the supervisor's page.
    if (input.startsWith("账号"))
        return "S01";
    return input.startsWith("密码") ? "8888" : anyOf(Texts);
}

QPoint RandomWaiter::anyPoint()
{
    // bounded leaves out its limit, so the point stays inside the window.
    return {m_random.bounded(m_waiter.app->width()), m_random.bounded(m_waiter.app->height())};
}

} // namespace zebo::test
