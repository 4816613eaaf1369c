// The application and a waiter in a fresh process, working against a hotel in another one. So neither the hotel's work
// and memory nor what earlier benchmarks left behind is in a figure.
//
//     LoneWaiter ADDRESS login    logs in on the real clock, and prints how many milliseconds that took
//     LoneWaiter ADDRESS serve    logs in; then for each table read from the input opens, orders, sends and names it

#include "app/ZeboForMobile.h"
#include "store/EncryptedLocalStoreUtil.h"
#include "store/SettingsLookup.h"
#include "ui/toolkit/ViewNavigator.h"
#include "view/canweitu/CanWeiTuView.h"
#include "view/login/CashierSelectView.h"
#include "waiter/Waiter.h"

#include <QApplication>

#include <iostream>

namespace zebo::bench {

namespace {

using test::Waiter;

template <class Widget>
const Widget *visible()
{
    for (const QWidget *widget : ZeboForMobile::app->findChildren<QWidget *>()) {
        if (const auto *found = dynamic_cast<const Widget *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

bool isStill()
{
    return std::ranges::none_of(ZeboForMobile::app->findChildren<ViewNavigator *>(), &ViewNavigator::isSliding);
}

bool showsTables()
{
    const auto *tiles = visible<TouchList<TableRow>>();
    return tiles && tiles->count() > 0 && isStill();
}

void await(const std::function<bool()> &condition)
{
    if (!test::waitUntil(condition))
        throw Error(u"The login does not reach the table map."_s);
}

/// From a tap until its outcome is painted.
milliseconds timeOfTap(Waiter &waiter, const QString &name, const std::function<bool()> &hasOutcome)
{
    const QPoint spot = waiter.finger.rectOf(name).center();
    const milliseconds start = Clock::elapsed();
    waiter.finger.tapAt(spot);
    await(hasOutcome);
    waiter.finger.settle();
    return Clock::elapsed() - start;
}

/// The watch stands still from the arrival of the shifts until one is tapped: that time is the waiter's.
void timeLogin(Waiter &waiter)
{
    waiter.type("酒店代码", "demo");
    waiter.type("用户名", "W01");
    waiter.type("密码", "1234");
    Clock::setSource(nullptr);
    milliseconds time = timeOfTap(waiter, "登录", visible<CashierSelectView>);
    await(isStill);
    time += timeOfTap(waiter, "中班", showsTables);
    std::cout << time.count() << '\n' << std::flush;
}

void serve(Waiter &waiter)
{
    waiter.logIn();
    for (std::string table; std::getline(std::cin, table);) {
        waiter.pullDown();
        waiter.openTable(QString::fromStdString(table));
        waiter.order({"宫保鸡丁", "麻婆豆腐", "米饭"});
        waiter.send();
        waiter.tap("返回");
        std::cout << table << '\n' << std::flush;
    }
}

} // namespace

} // namespace zebo::bench

int main(int argc, char **argv)
{
    using namespace zebo;
    try {
        const test::Environment environment;
        const QApplication application(argc, argv);
        const QStringList arguments = QApplication::arguments();
        // The waiter's own hotel is never called.
        const auto useOtherHotel = [&](sandbox::SandboxHotel &) {
            EncryptedLocalStoreUtil::setItem(SettingsLookup::POS_URL, arguments.value(1));
        };
        test::Waiter waiter({.beforeStart = useOtherHotel});
        arguments.value(2) == u"login" ? bench::timeLogin(waiter) : bench::serve(waiter);
        return EXIT_SUCCESS;
    } catch (const std::exception &error) {
        std::cerr << "LoneWaiter: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
