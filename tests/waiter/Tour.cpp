/*
 * Plays a fixed round at one table and compares the hotel's own bill with constants after the
 * steps that change or print it. The steps must run in the order of `tourOf`, because each needs
 * the screen and the bill that the one before left behind. A mismatch is thrown as an error with
 * both lists.
 */
#include "waiter/Tour.h"

#include "waiter/Waiter.h"

namespace zebo::test {

namespace {

const QString Guests = u"4"_s;
// The repeated dish must come back as one line with the count 2. The lines add up to the sum due:
// 76.00 + 26.00 + 15.00 = 117.00.
const QStringList Dishes{u"宫保鸡丁"_s, u"宫保鸡丁"_s, u"麻婆豆腐"_s, u"生啤"_s};
const QStringList Lines{u"宫保鸡丁 2 76.00"_s, u"麻婆豆腐 1 26.00"_s, u"生啤 1 15.00"_s};
const QString Due = u"117.00"_s;

void require(const QString &what, const QStringList &found, const QStringList &expected)
{
    if (found != expected)
        throw Error(u"The server has as %1 [%2], not [%3]."_s.arg(what, found.join(u", "_s), expected.join(u", "_s)));
}

void requireBill(const Waiter &waiter, const QStringList &pending, const QStringList &sent)
{
    const sandbox::Bill bill = waiter.hotel.billAt(TourTable);
    require(u"guests"_s, {bill.guests}, {Guests});
    require(u"pending lines"_s, sandbox::summary(bill.pending), pending);
    require(u"sent lines"_s, sandbox::summary(bill.sent), sent);
}

void logIn(Waiter &waiter)
{
    waiter.logIn();
}

void openTable(Waiter &waiter)
{
    waiter.openTable(TourTable, Guests);
    requireBill(waiter, {}, {});
}

void order(Waiter &waiter)
{
    waiter.order(Dishes);
    requireBill(waiter, Lines, {});
}

void send(Waiter &waiter)
{
    waiter.send();
    requireBill(waiter, {}, Lines);
}

void print(Waiter &waiter)
{
    waiter.tapEach({"更多", "打印账单", "是"});
    // A pop-up ends the waiting too, so that its text gets into the error below instead of a mere
    // time-out.
    waiter.waitFor([&] { return !waiter.hotel.receipts().isEmpty() || !waiter.popUp().isEmpty(); });
    requireBill(waiter, {}, Lines);
    if (const QStringList receipts = waiter.hotel.receipts(); receipts.size() != 1 || !receipts[0].contains(Due))
        throw Error(u"Not one receipt over %1 was printed. %2"_s.arg(Due, waiter.popUp()));
}

void checkOut(Waiter &waiter)
{
    waiter.payByScan();
    // Paying adds a payment but leaves the sent lines on the bill.
    requireBill(waiter, {}, Lines);
    QStringList payments;
    for (const sandbox::Payment &payment : waiter.hotel.billAt(TourTable).payments)
        payments << payment.amount + u' ' + payment.cardNo;
    // Exactly one payment, over the full sum and with the code that was held up as its card
    // number.
    require(u"payments"_s, payments, {Due + u' ' + sandbox::WeChatCode});
}

} // namespace

QList<TourStep> tourOf(const QString &context)
{
    return {
        {u"log in"_s, logIn},
        {u"open a table"_s, openTable},
        {u"order"_s, order},
        {u"send"_s, send},
        context == Varnel.context ? TourStep{u"check out"_s, checkOut} : TourStep{u"print"_s, print},
    };
}

} // namespace zebo::test
