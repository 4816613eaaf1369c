/*
 * Builds the steps that scenarios share from taps, typed texts and answers to alerts. Each starts
 * on the screen where an earlier one ended, and those that lead to a known screen check it at the
 * end and throw otherwise.
 */
#include "waiter/CodePicture.h"
#include "waiter/Waiter.h"

namespace zebo::test {

namespace {

/// A step that ends elsewhere than it should stops the scenario there, not three lines on.
void expectScreen(Waiter &waiter, const QString &title)
{
    // The title belongs to the panel below a pop-up, so the right title alone does not prove that
    // the step went through.
    if (waiter.screen() != title || !waiter.popUp().isEmpty())
        throw Error(u"Expected the screen %1. Visible: %2"_s.arg(title, waiter.finger.visibleTexts().join(u" | "_s)));
}

} // namespace

void Waiter::tryLogIn(const QString &user, const QString &password)
{
    type("酒店代码", "demo");
    type("用户名", user);
    type("密码", password);
    tap("登录");
}

void Waiter::logIn(const QString &user, const QString &password, const QString &shift)
{
    // Nothing is checked in there, so a refused login shows up at the next line.
    tryLogIn(user, password);
    expectScreen(*this, "选择班别");
    tap(shift);
}

void Waiter::logOut()
{
    tap("更多");
    tap("退出系统");
    expectScreen(*this, "登录");
}

void Waiter::openTable(const QString &table, const QString &guests)
{
    tap(table);
    type("人数:", guests);
    tap("开   台");
    expectScreen(*this, "我的点菜");
}

void Waiter::pick(const QString &dish, int times)
{
    while (times-- > 0)
        tap(dish, "+");
}

void Waiter::order(const QStringList &dishes)
{
    tap("点菜");
    for (const QString &dish : dishes)
        pick(dish);
    tap("选好了");
    expectScreen(*this, "我的点菜");
}

void Waiter::send()
{
    tap("下单");
    tap("确定");
    answer("是");
    expectScreen(*this, "我的点菜");
}

void Waiter::scanCode(const QString &code, const QString &method)
{
    holdUpCode(code);
    tap("结账");
    // `tap` would end with `wait`, in which the code may be read before `onSight` had its turn.
    finger.tap(method);
    onSight(); // The camera's picture, which is gone once the code is read.
    wait();
}

void Waiter::payByScan(const QString &code, const QString &method)
{
    scanCode(code, method);
    expectScreen(*this, "扫码支付");
    tap("确定");
    expectScreen(*this, "餐位图");
}

} // namespace zebo::test
