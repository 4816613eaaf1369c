/*
 * A look collects the bill numbers from the requests since the last look and from the texts on the
 * screen, and compares them with the one in hand. The first number found is taken in hand, and a
 * different one throws. Clearing the hotel's calls between looks would upset the count of calls
 * already seen.
 */
#include "faults/BillWatch.h"

#include "app/ZeboForMobile.h"
#include "view/MainView.h"
#include "view/ViewUtil.h"
#include "view/canweitu/TableSelView.h"
#include "view/canweitu/WodeDianCaiView.h"
#include "view/home/HomeView.h"
#include "waiter/Waiter.h"

namespace zebo::test {

namespace {

template <class Screen>
bool isInFront()
{
    return dynamic_cast<Screen *>(ViewUtil::mainView->topView());
}

} // namespace

// For 2021-03-07 the pattern is 210307 and four more digits. 2103070012 matches, but not as part
// of a longer number or next to a decimal point.
BillWatch::BillWatch(Waiter &waiter)
    : m_waiter(waiter)
    // The checkouts leave the leading letter out.
    , m_billNumber(uR"((?<![\d.])%1\d{4}(?![\d.]))"_s.arg(waiter.hotel.businessDate().toString(u"yyMMdd")))
{
}

void BillWatch::look()
{
    // These two list many bills, and a tap on one of them takes it in hand.
    const bool isChoosing = isInFront<HomeView>() || isInFront<TableSelView>();
    // This tests the state at the previous look, so the hand is also emptied at the first look
    // after leaving.
    if (std::exchange(m_wasChoosing, isChoosing))
        m_inHand.clear();
    if (isChoosing) {
        m_callsSeen = m_waiter.hotel.calls().size();
        return;
    }
    lookAtRequests();
    if (!ViewUtil::mainView->isSliding() && m_waiter.app->popUps().isEmpty())
        lookAtScreen();
}

QStringList BillWatch::billsIn(const QString &text) const
{
    QStringList bills;
    for (const QRegularExpressionMatch &match : m_billNumber.globalMatch(text))
        bills << u'P' + match.captured();
    return bills;
}

void BillWatch::lookAtRequests()
{
    for (const sandbox::Call &call : m_waiter.hotel.calls().mid(m_callsSeen)) {
        // Counted before the check, so that a call that throws is not reported again.
        ++m_callsSeen;
        for (const QString &bill : billsIn(QString::fromStdString(testing::PrintToString(call.arguments))))
            take(bill, u"The request "_s + call.operation);
    }
}

void BillWatch::lookAtScreen()
{
    QStringList texts;
    for (const Finger::Spot &spot : m_waiter.finger.spots())
        texts << spot.name << spot.value;
    for (const QString &bill : billsIn(texts.join(u' '))) {
        take(bill, u"The screen"_s);
        // The table must be a whole text of its own: 15 does not pass for 5.
        if (isInFront<WodeDianCaiView>() && !texts.contains(m_waiter.hotel.bill(bill).tableNo))
            throw Error(u"The bill %1 is shown with another table: %2"_s.arg(bill, texts.join(u' ')));
    }
}

void BillWatch::take(const QString &bill, const QString &where)
{
    if (m_inHand.isEmpty())
        m_inHand = bill;
    if (bill != m_inHand)
        throw Error(u"%1 names the bill %2, but %3 is in hand."_s.arg(where, bill, m_inHand));
}

} // namespace zebo::test
