// Prints every figure as one table, or with --json as a list of {name, value, floor, ratio, limit}.
// Google Benchmark's own options apply, such as --benchmark_filter=decode.

#include "support/Environment.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace Qt::StringLiterals;

// One line of the output, filled from the label and the counters that bench::report sets.
struct Figure {
    std::string name;
    std::string unit;
    double value, floor, ratio, limit;
};

// Prints nothing itself, so that the figures come out together at the end and the output with
// --json is nothing but JSON.
class FigureCollector final : public benchmark::BenchmarkReporter {
public:
    // False would stop the run before the first benchmark.
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            // The full name of a run also has its number of iterations appended; this part is the
            // name given to FIGURE alone.
            const std::string &name = run.run_name.function_name;
            // A benchmark that ends without a call of report has no such counter. The exception
            // passes through the library to main, so no figures are printed at all.
            if (!run.counters.contains("ratio"))
                throw std::runtime_error("No figure from \"" + name + '"');
            const benchmark::UserCounters &counters = run.counters;
            figures.push_back({name, run.report_label, counters.at("value"), counters.at("floor"), counters.at("ratio"),
                               counters.at("limit")});
        }
    }

    std::vector<Figure> figures;
};

void printTable(const std::vector<Figure> &figures)
{
    std::printf("%10s %10s %4s %7s %7s\n", "value", "floor", "unit", "ratio", "limit");
    // The verdict uses the unrounded ratio: 3.004 against a limit of 3 prints as 3.00 and still is
    // OVER. It does not change the exit code.
    for (const auto &[name, unit, value, floor, ratio, limit] : figures)
        std::printf("%10.2f %10.2f %4s %7.2f %7.2f  %-4s  %s\n", value, floor, unit.c_str(), ratio, limit,
                    ratio <= limit ? "ok" : "OVER", name.c_str());
}

void printJson(const std::vector<Figure> &figures)
{
    QJsonArray list;
    for (const Figure &figure : figures) {
        list.append(QJsonObject{{u"name"_s, QString::fromStdString(figure.name)},
                                {u"value"_s, figure.value},
                                {u"floor"_s, figure.floor},
                                {u"ratio"_s, figure.ratio},
                                {u"limit"_s, figure.limit}});
    }
    std::fputs(QJsonDocument(list).toJson().constData(), stdout);
}

} // namespace

int main(int argc, char **argv)
{
    try {
        // Takes the library's own options out of argv, and leaves --json for the check below.
        benchmark::Initialize(&argc, argv);
        // Made before the application and so destroyed after it.
        const zebo::test::Environment environment;
        const QApplication application(argc, argv);

        FigureCollector collector;
        // Zero benchmarks have run if the filter matches none, which counts as a failure.
        if (benchmark::RunSpecifiedBenchmarks(&collector) == 0)
            return EXIT_FAILURE;
        benchmark::Shutdown();
        QApplication::arguments().contains(u"--json") ? printJson(collector.figures) : printTable(collector.figures);
        return EXIT_SUCCESS;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zebo-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
