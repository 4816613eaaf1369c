/*
 * Drives the real application by gestures while time stands under the control of a manual clock.
 * Nearly every action passes a gesture to `finger` and then calls `wait`, which takes turns
 * between letting replies arrive and advancing the clock until neither has anything left to do.
 * `screen` and `popUp` read the widgets afterwards, and what goes wrong is thrown with the texts
 * then visible.
 */
#include "waiter/Waiter.h"

#include "app/ZeboForMobile.h"
#include "platform/HttpClient.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/SettingsLookup.h"
#include "ui/component/CusPanel.h"

#include <QCoreApplication>
#include <QDir>

namespace zebo::test {

namespace {

/// The longest pause that the program makes on its way; every time-out is longer.
constexpr milliseconds LongestPause = 2s;
/// A turning wheel or a running camera ticks for ever. This long without a request, it is all that is left.
constexpr milliseconds Patience = 5s;

// The address is stored before the application is built, and `beforeStart` runs in between, so
// whatever it stores is in place at the start. An unset screen size splits into one empty part and
// changes nothing.
std::unique_ptr<ZeboForMobile> start(const Workplace &workplace, sandbox::SandboxHotel &hotel)
{
    EncryptedLocalStoreUtil::setItem(SettingsLookup::POS_URL, hotel.address());
    if (workplace.beforeStart)
        workplace.beforeStart(hotel);
    auto app = std::make_unique<ZeboForMobile>();
    // "720x1440", for looking at the screens in another size.
    if (const QStringList size = qEnvironmentVariable("ZEBO_SCREEN_SIZE").split(u'x'); size.size() == 2)
        app->resize(size[0].toInt(), size[1].toInt());
    return app;
}

} // namespace

// Members are built as declared: the clock and the hotel before the application, which needs the
// hotel's address. They go in reverse, so the hotel outlives the application.
Waiter::Waiter(const Workplace &workplace)
    : hotel({.context = workplace.context,
             .dishes = workplace.dishes,
             .knowsDevice = !workplace.isNewDevice,
             .loginOnClient = workplace.loginOnClient})
    , app(start(workplace, hotel))
{
    wait();
}

// Defined here because `unique_ptr` needs the complete application class to delete it, and the
// header only declares that class.
Waiter::~Waiter() = default;

void Waiter::tap(const QString &name)
{
    finger.tap(name);
    wait();
}

void Waiter::tap(const QString &row, const QString &part)
{
    finger.tap(row, part);
    wait();
}

void Waiter::tapEach(const QStringList &names)
{
    for (const QString &name : names)
        tap(name);
}

void Waiter::doubleTap(const QString &name, milliseconds gap)
{
    if (gap == 0ms) {
        finger.doubleTap(name);
    } else {
        // The spot is fixed before the first tap, since that tap may change the screen. The second
        // one hits whatever is there by then.
        const QPoint spot = finger.rectOf(name).center();
        finger.tapAt(spot);
        awaitReplies();
        clock.advance(gap);
        finger.tapAt(spot);
    }
    wait();
}

void Waiter::type(const QString &name, const QString &text)
{
    finger.type(name, text);
    wait();
}

void Waiter::pullDown(const QString &row)
{
    finger.pullDown(row);
    wait();
}

void Waiter::swipe(int offset)
{
    finger.swipe(offset);
    wait();
}

QString Waiter::answer(const QString &button)
{
    // Read before the tap, which may close the alert.
    const QString said = popUp();
    if (said.isEmpty())
        throw Error(u"No alert shows. Visible: "_s + finger.visibleTexts().join(u" | "_s));
    tap(button);
    return said;
}

QString Waiter::awaitAlert()
{
    waitFor([this] { return !popUp().isEmpty(); });
    return answer();
}

void Waiter::receiveLink(const QString &table)
{
    app->invoke({u"zebo://accnt=%1&tableNo=%2&pcCode=01"_s.arg(hotel.billAt(table).accnt, table)});
}

void Waiter::wait()
{
    // A timer that ticks every 500 ms is advanced ten times and then no longer holds up the loop.
    // Each awaited reply starts the 5 s anew.
    milliseconds deadline = clock.elapsed() + Patience;
    const auto isPausing = [&] {
        const std::optional<milliseconds> next = clock.nextDue();
        return next && *next <= LongestPause && clock.elapsed() < deadline;
    };
    for (;;) {
        if (isReplyComing()) {
            awaitReplies();
            deadline = clock.elapsed() + Patience;
        } else if (isPausing()) {
            // Nothing is painted between the steps: nobody looks, and a slide would cost more than all else.
            clock.advance(*clock.nextDue());
        } else {
            // Settling may itself start a request or a timer, so both are asked again before the
            // step counts as over.
            finger.settle();
            if (!isReplyComing() && !isPausing())
                return onSight();
        }
    }
}

void Waiter::wait(milliseconds time)
{
    clock.advance(time);
    wait();
}

void Waiter::waitFor(const std::function<bool()> &condition)
{
    // Each attempt runs a whole `wait`, so the condition sees a settled screen, and `onSight` is
    // called once per attempt.
    const auto holds = [&] {
        wait();
        return condition();
    };
    if (!waitUntil(holds))
        throw Error(u"Waited in vain. Visible: "_s + finger.visibleTexts().join(u" | "_s));
}

bool Waiter::isReplyComing() const
{
    // A request that timed out hangs up as it is deleted. Until then the hotel would count it in place of the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With three requests in flight and two held back, one reply is still to come. With equal
    // numbers there is nothing to wait for.
    return HttpClient::requestsInFlight() > hotel.heldCount();
}

void Waiter::awaitReplies()
{
    if (!waitUntil([this] { return !isReplyComing(); }))
        throw Error(u"A request is neither answered nor held back."_s);
}

QString Waiter::screen()
{
    // The first visible panel found wins, so no slide may be under way.
    finger.finishSlides();
    for (const QWidget *widget : app->findChildren<QWidget *>()) {
        if (const auto *panel = dynamic_cast<const CusPanel *>(widget); panel && panel->isVisible())
            return panel->title();
    }
    return u"登录"_s;
}

QString Waiter::popUp()
{
    finger.settle();
    if (app->popUps().isEmpty())
        return {};
    const QString texts = finger.popUpTexts().join(u' ');
    return texts.isEmpty() ? u"(a pop-up without texts)"_s : texts;
}

QStringList Waiter::valuesOf(const QStringList &names)
{
    QStringList values;
    for (const QString &name : names)
        values.append(valueOf(name));
    return values;
}

QStringList Waiter::column(int word)
{
    QStringList words;
    // Word 1 of "生啤 1 15.00" is "1". A row with fewer words gives an empty entry, so the result
    // keeps one entry per row.
    for (const QString &row : rows())
        words.append(row.section(u' ', word, word));
    return words;
}

void Waiter::screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("ZEBO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    finger.finishSlides();
    if (!QDir().mkpath(folder) || !app->grab().save(u"%1/%2.png"_s.arg(folder, name)))
        throw Error(u"Cannot save a screenshot in "_s + folder);
}

} // namespace zebo::test
