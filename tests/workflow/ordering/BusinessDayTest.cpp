/*
 * Runs against two device time zones and checks that the business day stays the hotel's own day.
 * One test sends each kind of dated call and compares the day in its body or statement with the
 * day in its "userDto" header. The other compares reservations on either side of the hotel's
 * midnight with the current business date. The fixture sets the zone first, then logs in and
 * stores the date as local time.
 */
#include "record/entity/PosRes.h"
#include "remote/ServerFixture.h"
#include "workflow/login/ShiftReport.h"
#include "workflow/ordering/DayLists.h"
#include "workflow/ordering/Reservation.h"
#include "workflow/ordering/ServerStatements.h"
#include "workflow/ordering/TableRow.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>

#include <ctime>

namespace zebo::test {
namespace {

using enum ServerStatements::BillState;

/// As the hotel's server sends it: midnight in China. West of China that moment still falls on the day before.
const QDateTime BusinessDate(QDate(2026, 12, 29), QTime(0, 0), QTimeZone(8 * 3600));

/// The device set to the time zone of the parameter, logged in on the business date.
class BusinessDay : public ServerFixture, public testing::WithParamInterface<const char *> {
protected:
    BusinessDay()
    {
        // The zone has to be in force before the toLocalTime() calls below. In UTC0 the business
        // date becomes 28 December 16:00, in PST8 28 December 08:00, so code that read the local
        // day would be one day short.
        qputenv("TZ", GetParam());
        tzset();
        logIn();
        UserManager::setCashier("2");
        UserManager::setBizDate(BusinessDate.toLocalTime());
        Service::userDto->set_bizDate(BusinessDate.toLocalTime());
    }

    /// The day of the date in the call's own "userDto" header.
    static QString headerDay(const RemotingMessage &call)
    {
        for (const auto &[name, value] : call.headers) {
            if (name == u"userDto")
                return QJsonDocument::fromJson(value.toText().orEmpty().toUtf8())[u"bizDate"].toString().left(10);
        }
        // A missing header gives a text that can equal no date, so the check fails with a readable
        // reason.
        return u"no header"_s;
    }

    /// The day that a statement asks for.
    static QString statementDay(const RemotingMessage &call)
    {
        static const QRegularExpression day(u"biz_date = '([^']*)'"_s);
        return day.match(call.body.at(0).toText().orEmpty()).captured(1);
    }
};

TEST_P(BusinessDay, IsTheDayOfTheHeaderInEveryCallThatNamesIt)
{
    const auto positional = [](int position) {
        return [position](const RemotingMessage &call) { return call.body.at(position).toText().orEmpty(); };
    };
    const struct {
        const char *what;
        std::function<void()> send;
        std::function<QString(const RemotingMessage &)> dayNamed;
    } cases[] = {
        {"table map", [] { loadTables(AllCodes, "", AllCodes, [](const TableRows &) {}); }, positional(2)},
        {"shift report", [] { ShiftReport::load([](const std::optional<ShiftReport> &) {}); }, positional(5)},
        {"settled bills", [] { loadBills(ServerStatements::bills(Settled), {}); }, statementDay},
        {"unsettled bills", [] { loadBills(ServerStatements::bills(Unsettled), {}); }, statementDay},
        {"revoked bills", [] { loadBills(ServerStatements::bills(Revoked), {}); }, statementDay},
        {"reservations", [] { loadReservations(ServerStatements::reservations(), {}); }, statementDay},
    };
    for (const auto &[what, send, dayNamed] : cases) {
        send();
        const RemotingMessage call = answer(amf::Value::collection({}));
        // The header is held to a fixed day first; otherwise header and body could agree on the
        // same wrong day.
        EXPECT_EQ(headerDay(call), "2026-12-29") << what;
        EXPECT_EQ(dayNamed(call), headerDay(call)) << what;
    }
}

TEST_P(BusinessDay, OfAReservationIsComparedAsTheHotelCountsItsDays)
{
    PosRes reservation;
    reservation.set_tableno("101");
    reservation.set_shift("2");
    // In China these moments are the 29th at 00:00, the 29th at 20:00 and the 28th at 20:00. In
    // UTC0 they fall on the 28th, the 29th and the 28th, so comparing local days would refuse the
    // second and accept the third.
    const std::pair<QDateTime, Text> cases[] = {
        {BusinessDate, {}},
        {BusinessDate.addSecs(20 * 3600), {}},
        {BusinessDate.addSecs(-4 * 3600), "当前营业日期与预订日期不符!"},
    };
    for (const auto &[date, refusal] : cases) {
        reservation.set_bizDate(date.toLocalTime());
        EXPECT_EQ(Reservation::refusal(reservation), refusal) << qPrintable(date.toString(Qt::ISODate));
    }
}

// POSIX zone strings count hours west of Greenwich, so PST8 is eight hours behind UTC.
INSTANTIATE_TEST_SUITE_P(Devices, BusinessDay, testing::Values("UTC0", "PST8"));

} // namespace
} // namespace zebo::test
