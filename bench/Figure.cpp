/*
 * Times the two sides of a comparison and passes the results on as counters and a label, which
 * bench/main.cpp reads. The state only counts the rounds here: the time that Google Benchmark
 * takes of the loop is not used.
 */
#include "bench/Figure.h"

#include <chrono>
#include <ctime>
#include <limits>

namespace zebo::bench {

void compare(benchmark::State &state, const Comparison &comparison)
{
    const auto millisecondsOf = [&](const std::function<void()> &run) {
        if (comparison.prepare)
            comparison.prepare();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        run();
        if (comparison.cpuTime)
            return 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };

    // The best and not the mean: whatever else the machine does can only add time.
    double value = std::numeric_limits<double>::infinity();
    double floor = value;
    while (state.KeepRunning()) {
        // The work comes first in every round, and each side has its own call of prepare. The
        // growth benchmarks count on both, as their prepare switches between a large and a small
        // menu.
        value = std::min(value, millisecondsOf(comparison.work));
        floor = std::min(floor, millisecondsOf(comparison.floor));
    }
    report(state, value, floor, comparison.limit);
}

void report(benchmark::State &state, double value, double floor, double limit, const char *unit)
{
    state.SetLabel(unit);
    state.counters["value"] = value;
    state.counters["floor"] = floor;
    state.counters["ratio"] = value / floor;
    state.counters["limit"] = limit;
}

} // namespace zebo::bench
