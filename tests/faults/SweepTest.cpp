// Fails each request of the tour, one at a time and in each way. The requests are those of a clean tour, so a new one
// is swept without being listed here.

#include "app/ZeboForMobile.h"
#include "faults/Recovery.h"
#include "ui/component/Alert.h"
#include "waiter/Tour.h"

#include <QProcess>
#include <QRegularExpression>

namespace zebo::test {
namespace {

using sandbox::Failure;

const QMap<QString, Failure> Failures{
    {"ServerFault", Failure::ServerFault},
    {"DropBeforeWork", Failure::DropBeforeWork},
    {"DropAfterWork", Failure::DropAfterWork},
    {"TimeOut", Failure::NoAnswer},
    {"Garbage", Failure::Garbage},
    {"SessionLost", Failure::SessionLost},
};

/// How long a failure other than silence may go untold, and how long a second sending is watched for.
constexpr milliseconds AWhile = 1min;

/// A case is all in its name: "pos_savePosMaster_1_Garbage" garbles the reply to the first such request of that tour.
struct Case {
    static std::optional<Case> named(const QString &name)
    {
        static const QRegularExpression pattern(uR"(^([a-z]+)_(\w+)_(\d+)_([A-Za-z]+)$)"_s);
        const QRegularExpressionMatch parts = pattern.match(name);
        if (!parts.hasMatch() || !Failures.contains(parts.captured(4)))
            return std::nullopt;
        return Case{parts.captured(1), parts.captured(2), parts.captured(3).toInt(), Failures[parts.captured(4)]};
    }

    /// Two requests of the login are made to be done without: the login goes on, and there is nothing to tell.
    bool isHarmless() const
    {
        // The version check is advice. The probe asks only whether anything answers, and never reads what.
        return operation == "version" || (operation == "TestServlet" && failure == Failure::Garbage) || isRepeated();
    }

    /// The second context is probed with the tour's only GET. It changes nothing, and as HTTP allows, Qt asks again
    /// when the connection drops.
    bool isRepeated() const
    {
        const bool drops = failure == Failure::DropBeforeWork || failure == Failure::DropAfterWork;
        return drops && operation == "TestServlet" && context == Varnel.context;
    }

    QString context;
    QString operation;
    int nth;
    Failure failure;
};

/// In a process of its own, as each tour must be. None when the tour fails.
QStringList callsOfCleanTour(const QString &context)
{
    QProcess tour;
    tour.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tour.start(programPath(u"tour"_s), {u"--calls"_s, context});
    tour.waitForFinished(-1);
    return QString::fromUtf8(tour.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

std::vector<std::string> allCases()
{
    std::vector<std::string> names;
    for (const QString &context : {Workplace().context, Varnel.context}) {
        const QStringList calls = callsOfCleanTour(context);
        if (calls.isEmpty())
            names.push_back(context.toStdString() + "_CleanTour");
        QHash<QString, int> counts;
        for (const QString &operation : calls) {
            const QString call = u"%1_%2_%3_"_s.arg(context, operation).arg(++counts[operation]);
            for (const QString &failure : Failures.keys())
                names.push_back((call + failure).toStdString());
        }
    }
    return names;
}

/// Only the listing of the tests plays the clean tours. A process that runs one case is told which.
std::vector<std::string> casesOfThisProcess()
{
    if (GTEST_FLAG_GET(list_tests))
        return allCases();
    const std::string filter = GTEST_FLAG_GET(filter);
    if (!filter.starts_with("Sweep."))
        return {};
    return {filter.substr(filter.rfind('/') + 1)};
}

/// Plays the tour up to the tap that makes the request, and no further.
void playUntilStruck(Waiter &waiter, const Case &swept)
{
    struct Struck {};
    waiter.hotel.failNext(swept.operation, swept.failure, swept.nth);
    waiter.onSight = [&] {
        if (waiter.hotel.calls(swept.operation).size() >= swept.nth)
            throw Struck();
    };
    try {
        for (const TourStep &step : tourOf(swept.context))
            step.play(waiter);
    } catch (const Struck &) {
        waiter.onSight = {};
        return;
    }
    throw Error(u"The tour ended without that request."_s);
}

bool isTold(const Waiter &waiter)
{
    const QList<QWidget *> popUps = waiter.app->popUps();
    const auto *alert = popUps.isEmpty() ? nullptr : qobject_cast<const AlertWithIcon *>(popUps.last());
    return alert && alert->buttonFlags() == AlertWithIcon::OK && !alert->text().trimmed().isEmpty();
}

/// How often the failed request has arrived, from its first arrival on.
qsizetype arrivals(const Waiter &waiter, const Case &swept)
{
    const QList<sandbox::Call> calls = waiter.hotel.calls(swept.operation).mid(swept.nth - 1);
    const auto printed = [](const sandbox::Call &call) { return testing::PrintToString(call.arguments); };
    return std::ranges::count(calls, printed(calls.first()), printed);
}

using Sweep = testing::TestWithParam<std::string>;

TEST_P(Sweep, OneFailedRequest)
{
    const std::optional<Case> swept = Case::named(QString::fromStdString(GetParam()));
    ASSERT_TRUE(swept) << "The tour fails even without a fault, or this is not the name of a case.";
    Waiter waiter({.context = swept->context});
    const ProgrammingErrorsFail programmingErrorsFail;
    playUntilStruck(waiter, *swept);

    const auto hasOutcome = [&] { return swept->isHarmless() ? waiter.screen() == "选择班别" : isTold(waiter); };
    letTimePass(waiter, swept->failure == Failure::NoAnswer ? LongestTimeOut : AWhile, hasOutcome);
    letTimePass(waiter, AWhile, [] { return false; });

    SCOPED_TRACE("Visible: " + waiter.finger.visibleTexts().join(" | ").toStdString());
    EXPECT_TRUE(hasOutcome());
    EXPECT_FALSE(isBusy(waiter));
    EXPECT_LE(arrivals(waiter, *swept), swept->isRepeated() ? 2 : 1);
    findWayHome(waiter);
}

INSTANTIATE_TEST_SUITE_P(, Sweep, testing::ValuesIn(casesOfThisProcess()), [](const auto &info) { return info.param; });

} // namespace
} // namespace zebo::test
