// Figures of the whole program, each taken from processes of its own.

#include "bench/Figure.h"
#include "platform/Files.h"
#include "sandbox/SandboxHotel.h"
#include "support/Environment.h"
#include "support/ManualClock.h"

#include <QProcess>

#include <algorithm>
#include <vector>

namespace zebo::bench {

namespace {

constexpr double Unmeasured = std::numeric_limits<double>::infinity();

/// A new process varies much more from one start to the next than work inside one, and the best start of each side
/// comes at another moment of the machine. So a start figure is the median of many, and the two sides take turns.
constexpr int StartRounds = 3 * Rounds;

/// A running program that talks in lines. It is ended with this object.
class Child {
public:
    explicit Child(const QString &program, const QStringList &arguments = {},
                   const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
        if (!m_process.waitForStarted())
            throw Error(program + u": "_s + m_process.errorString());
    }

    ~Child()
    {
        // A program that ends at the end of its input clears its folders away.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(300)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void writeLine(const QString &line) { m_process.write(line.toUtf8() + '\n'); }

    /// Runs the event loop meanwhile, so that a hotel in this process answers.
    QString readLine()
    {
        const auto hasSpoken = [this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; };
        if (!test::waitUntil(hasSpoken) || !m_process.canReadLine())
            throw Error(m_process.program() + u" is silent: "_s + QString::fromUtf8(m_process.readAllStandardError()));
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    double residentMegabytes() const
    {
        const QString memory = QString::fromUtf8(Files::read(u"/proc/%1/smaps_rollup"_s.arg(m_process.processId())));
        return memory.simplified().section(u" Rss: "_s, 1).section(u' ', 0, 0).toDouble() / 1024;
    }

private:
    QProcess m_process;
};

struct Start {
    double time;
    double memory;
};

/// Starts a program as it is shipped, and waits until tests/probe has seen it paint a window that shows the name.
Start startUntilPainted(const QString &program, const QString &name = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_PLUGIN_PATH"_s, test::programPath(u"../probe"_s));
    environment.insert(u"QT_QPA_GENERIC_PLUGINS"_s, u"PaintProbe"_s);
    Child child(program, {}, environment);
    // Only now: the time it takes to fork this large process is no part of either start.
    const auto started = std::chrono::steady_clock::now().time_since_epoch();

    QStringList paint;
    do
        paint = child.readLine().split(u'\t');
    while (!name.isEmpty() && !paint.contains(name));
    const std::chrono::duration<double, std::milli> time = std::chrono::nanoseconds(paint[0].toLongLong()) - started;
    return {time.count(), child.residentMegabytes()};
}

double median(std::vector<double> values)
{
    if (values.empty())
        return Unmeasured;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

void compareStarts(benchmark::State &state, double Start::*measure, double limit, const char *unit)
{
    std::vector<double> values;
    std::vector<double> floors;
    while (state.KeepRunning()) {
        values.push_back(startUntilPainted(test::programPath(u"zeboformobile"_s), u"登录"_s).*measure);
        floors.push_back(startUntilPainted(test::programPath(u"../bench/BareWindow"_s)).*measure);
    }
    report(state, median(values), median(floors), limit, unit);
}

void startTime(benchmark::State &state)
{
    compareStarts(state, &Start::time, 3, "ms");
}
SLOW_FIGURE(startTime, "start to the painted login screen / to a bare Qt Widgets window", StartRounds);

void startMemory(benchmark::State &state)
{
    compareStarts(state, &Start::memory, 2.5, "MB");
}
SLOW_FIGURE(startMemory, "resident memory at the login screen / of a bare Qt Widgets window", StartRounds);

Child loneWaiter(const sandbox::SandboxHotel &hotel, const QString &task)
{
    return Child(test::programPath(u"../bench/LoneWaiter"_s), {hotel.address(), task});
}

/// A device's first login, which downloads every code table.
void login(benchmark::State &state)
{
    double time = Unmeasured;
    milliseconds pauses = 0ms;
    while (state.KeepRunning()) {
        const sandbox::SandboxHotel hotel({.knowsDevice = true});
        time = std::min(time, loneWaiter(hotel, u"login"_s).readLine().toDouble());
        // Before the synchronisation, before each of its tables and its end, after it, and before the map loads.
        const qsizetype tables = hotel.query(u"SELECT 1 FROM code_cache"_s).size();
        pauses = 500ms + (tables + 1) * 200ms + 2000ms + 300ms;
    }
    report(state, time, double(pauses.count()), 1.1);
}
SLOW_FIGURE(login, "login to the table map / the sum of its fixed pauses", 3);

void longShift(benchmark::State &state)
{
    const test::ManualClock sameDayAsTheWaiter;
    sandbox::SandboxHotel hotel({.knowsDevice = true});
    const QString table = u"8"_s;
    Child waiter = loneWaiter(hotel, u"serve"_s);
    const auto memoryAfter = [&](int rounds) {
        while (rounds-- > 0) {
            waiter.writeLine(table);
            waiter.readLine();
            const sandbox::Bill bill = hotel.billAt(table);
            if (bill.state != u"I" || bill.sent.size() < 3 || !bill.pending.isEmpty())
                throw Error(u"A round's order has not reached the hotel."_s);
            hotel.execute(u"UPDATE pos_master SET sta = 'O' WHERE accnt = '%1'"_s.arg(bill.accnt)); // The guests leave.
            hotel.clearCalls();
        }
        return waiter.residentMegabytes();
    };
    while (state.KeepRunning()) {
        const double early = memoryAfter(50);
        report(state, memoryAfter(450), early, 1.1, "MB");
    }
}
SLOW_FIGURE(longShift, "resident memory after 500 rounds of open, order and send / after 50", 1);

} // namespace

} // namespace zebo::bench
