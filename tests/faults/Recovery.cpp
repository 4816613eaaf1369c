/*
 * Brings a waiter back to the table map or the login screen after whatever went wrong, and decides
 * which uncaught errors fail the test. findWayHome alternates between waiting until the program is
 * idle, through letTimePass and isBusy, and one tap chosen by stepTowardsHome, until the goal
 * shows or the steps run out. The handler that ProgrammingErrorsFail installs stays in force until
 * its destructor clears it.
 */
#include "faults/Recovery.h"

#include "app/ZeboForMobile.h"
#include "ui/component/Alert.h"
#include "ui/component/LoadingView.h"
#include "ui/component/TipView.h"

#include <QRegularExpression>

namespace zebo::test {

namespace {

constexpr milliseconds TimeStep = 3s;
constexpr int LongestWayHome = 40;

/// For the error that is being handled. The waiter's messages are plain `Error`s, and in Chinese.
bool isMeantForWaiter(const QString &message)
{
    static const QRegularExpression chinese(uR"(\p{Han})"_s);
    try {
        // Rethrows the error in flight to learn its type, so call this only from within error
        // handling. With no error in flight, the throw would end the process.
        throw;
    } catch (const std::exception &error) {
        // The exact type counts: an error of a class derived from `Error` is a programming mistake
        // even when its text is Chinese.
        return typeid(error) == typeid(Error) && message.contains(chinese);
    } catch (...) {
        return false;
    }
}

bool tapFirstOf(Waiter &waiter, const QStringList &names)
{
    const QList<Finger::Spot> spots = waiter.finger.spots();
    for (const QString &name : names) {
        // The order of the names decides, not the place on the stage: given "是" and "取消", a
        // visible "是" is tapped even if "取消" comes first. Labels are skipped because one may bear
        // the same name as a button.
        const auto spot = std::ranges::find_if(
            spots, [&](const Finger::Spot &each) { return each.name == name && each.role != QAccessible::StaticText; });
        if (spot != spots.end()) {
            waiter.finger.tapAt(spot->area.center());
            return true;
        }
    }
    return false;
}

void stepTowardsHome(Waiter &waiter)
{
    const QPoint outside(2, 2);
    if (waiter.popUp().isEmpty())
        tapFirstOf(waiter, {"返回", "餐位图", "中班"});
    else if (qobject_cast<AlertWithIcon *>(waiter.app->popUps().last()))
        tapFirstOf(waiter, {"是", "取消", "确定"});
    else if (!tapFirstOf(waiter, {"取消", "关闭", "返回", "CE"}))
        waiter.finger.tapAt(outside);
}

} // namespace

ProgrammingErrorsFail::ProgrammingErrorsFail()
{
    setUncaughtErrorHandler([](const QString &message) {
        if (!isMeantForWaiter(message))
            ADD_FAILURE() << "Uncaught: " << message.toStdString();
        AlertForError::show(message);
    });
}

ProgrammingErrorsFail::~ProgrammingErrorsFail()
{
    setUncaughtErrorHandler({});
}

bool isBusy(const Waiter &waiter)
{
    return std::ranges::any_of(waiter.app->popUps(), [](const QWidget *popUp) {
        return dynamic_cast<const LoadingView *>(popUp) || dynamic_cast<const TipView *>(popUp);
    });
}

void letTimePass(Waiter &waiter, milliseconds limit, const std::function<bool()> &until)
{
    waiter.wait();
    // The condition is checked before each step, so one that already holds costs no step. The
    // limit may be overrun by less than a step: 10 s ends at 12 s.
    for (const milliseconds end = waiter.clock.elapsed() + limit; !until() && waiter.clock.elapsed() < end;)
        waiter.wait(TimeStep);
}

void findWayHome(Waiter &waiter)
{
    for (int step = 0; step < LongestWayHome; ++step) {
        waiter.hotel.release();
        // Without this pause, the next tap could count as the second tap on a pop-up that has just
        // opened.
        waiter.wait(Stage::SecondTapTime);
        letTimePass(waiter, LongestTimeOut, [&] { return !isBusy(waiter) && waiter.hotel.heldCount() == 0; });
        if (isBusy(waiter))
            break;
        if (waiter.popUp().isEmpty() && QStringList{"餐位图", "登录"}.contains(waiter.screen()))
            return;
        stepTowardsHome(waiter);
    }
    throw Error(u"The waiter is stuck. Visible: "_s + waiter.finger.visibleTexts().join(u" | "_s));
}

} // namespace zebo::test
