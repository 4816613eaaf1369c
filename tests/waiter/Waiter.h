#pragma once

#include "finger/Finger.h"
#include "sandbox/SandboxHotel.h"
#include "support/Test.h"

namespace zebo {
class ZeboForMobile;
}

namespace zebo::test {

/// How a waiter's day begins.
struct Workplace {
    QString context = u"pos"_s;
    /// The hotel has never seen the device, so the first login asks for a work-station description.
    bool isNewDevice = false;
    int dishes = 0;
    /// The hotel keeps the login on the client identity, not on the HTTP session.
    bool loginOnClient = false;
    /// Runs when the hotel is up and its address is stored, just before the application starts.
    std::function<void(sandbox::SandboxHotel &)> beforeStart;
};

inline const Workplace Varnel{.context = u"varnel"_s};

/// A waiter with the real application in hand, in the sandbox hotel (sandbox/README.md), on a clock of their own.
///
/// Every action ends with `wait`, so the next line of a scenario sees its outcome. For what must happen in between,
/// such as a second tap before the reply, use `finger`, `clock` and the hotel's `holdNext` directly.
///
///     Waiter waiter;
///     waiter.logIn();
///     waiter.openTable("8", "4");
///     EXPECT_EQ(waiter.hotel.billAt("8").guests, "4");
class Waiter {
public:
    /// Starts the hotel and the application, and stands at the login screen.
    explicit Waiter(const Workplace &workplace = {});
    ~Waiter();

    // Hands. `Finger` tells how names are found.

    void tap(const QString &name);
    void tap(const QString &row, const QString &part);
    void tapEach(const QStringList &names);
    /// Two taps on one spot: the second after the gap, in which a quick reply may already have come.
    void doubleTap(const QString &name, milliseconds gap = 0ms);
    void type(const QString &name, const QString &text);
    void pullDown(const QString &row = {});
    void swipe(int offset);
    /// Taps a button of the alert on top and answers what the alert said. Throws when no pop-up shows.
    QString answer(const QString &button = u"确定"_s);
    /// The same for an alert that `wait` cannot see coming.
    QString awaitAlert();
    /// Another program hands over the link to a table's bill. This alone is not followed by `wait`.
    void receiveLink(const QString &table);

    /// Lets replies arrive, and slides and short pauses pass, until nothing more happens by itself. Time-outs and
    /// replies that the hotel holds back are not waited for.
    void wait();
    /// Lets that much time pass first.
    void wait(milliseconds time);
    /// For what `wait` cannot see coming, such as the print server's answer. Throws when it does not come true.
    void waitFor(const std::function<bool()> &condition);
    /// Lets the replies arrive that the hotel does not hold back, while the clock stands still.
    void awaitReplies();

    // Eyes

    /// The title of the screen in front; "登录" for the login screen.
    QString screen();
    /// The texts of the topmost pop-up, joined by blanks; empty when nothing covers the screen.
    QString popUp();
    bool sees(const QString &name) { return finger.sees(name); }
    QString valueOf(const QString &name) { return finger.valueOf(name); }
    QStringList rows(const QString &row = {}) { return finger.rows(row); }
    QStringList valuesOf(const QStringList &names);
    /// One word of each row, counted from 0.
    QStringList column(int word);
    /// Saves "<name>.png" in the folder that ZEBO_SCREENSHOTS names; does nothing without one.
    void screenshot(const QString &name);

    // Steps that many scenarios share; see Steps.cpp.

    /// Fills in the login screen and taps "登录".
    void tryLogIn(const QString &user = u"W01"_s, const QString &password = u"1234"_s);
    /// From the login screen to the home screen.
    void logIn(const QString &user = u"W01"_s, const QString &password = u"1234"_s, const QString &shift = u"中班"_s);
    /// From the home screen to the login screen.
    void logOut();
    /// From the table map to the order of a table that was free.
    void openTable(const QString &table, const QString &guests = u"2"_s);
    /// On the menu, presses the "+" of a dish.
    void pick(const QString &dish, int times = 1);
    /// From an order through the menu and back: one more of each dish, none of which may open an editor.
    void order(const QStringList &dishes);
    /// From an order through the send screen and back.
    void send();
    /// From an order to the scan checkout, with the guest's payment code read by the camera.
    void scanCode(const QString &code = sandbox::WeChatCode, const QString &method = u"微信扫码支付"_s);
    /// From an order through the scan checkout to the table map.
    void payByScan(const QString &code = sandbox::WeChatCode, const QString &method = u"微信扫码支付"_s);

    /// Is called whenever there is something to see: at the end of each `wait`. What it throws ends the step.
    Callback<> onSight;

    ManualClock clock;
    sandbox::SandboxHotel hotel;
    const std::unique_ptr<ZeboForMobile> app;
    Finger finger{clock};

private:
    /// Whether a request is under way that the hotel does not hold back.
    bool isReplyComing() const;
};

} // namespace zebo::test
