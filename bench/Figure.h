#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/// Times differ from machine to machine, so a figure is a ratio: the time of some work over the time of its floor,
/// the least that any program would have to do for it, both measured in the same run.
///
///     void decodeDishes(benchmark::State &state)
///     {
///         const QByteArray block = …;
///         compare(state, {.work = [&] { … }, .floor = [&] { … }, .limit = 3});
///     }
///     FIGURE(decodeDishes, "decode 10,000 dishes / inflate them");
namespace zebo::bench {

struct Comparison {
    std::function<void()> work;
    std::function<void()> floor;
    double limit;                  ///< The highest ratio that is acceptable.
    std::function<void()> prepare; ///< If given, runs untimed before each run of the work and of the floor.
    /// Counts processor time only: how long a write waits for the disk depends on what else the machine writes.
    bool cpuTime = false;
};

/// Runs work and floor in turns, once in each round, and reports the best time of each.
void compare(benchmark::State &state, const Comparison &comparison);

/// Reports a value and its floor that the benchmark has measured in its own loop over the state.
void report(benchmark::State &state, double value, double floor, double limit, const char *unit = "ms");

inline constexpr int Rounds = 9;

} // namespace zebo::bench

#define FIGURE(function, name) SLOW_FIGURE(function, name, ::zebo::bench::Rounds)
/// For a figure that takes too long for the usual number of rounds.
#define SLOW_FIGURE(function, name, rounds) BENCHMARK(function)->Name(name)->Iterations(rounds)
