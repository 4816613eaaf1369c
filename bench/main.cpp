// Prints every figure as one table, or with --json as a list of {name, value, floor, ratio, limit}.
// Google Benchmark's own options apply, such as --benchmark_filter=decode.

#include "base/Text.h"
#include "support/Environment.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace Qt::StringLiterals;

class FigureCollector final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (!run.counters.contains("ratio")) {
                std::fprintf(stderr, "No figure from \"%s\"\n", run.run_name.function_name.c_str());
                isComplete = false;
                continue;
            }
            QJsonObject figure{{u"name"_s, QString::fromStdString(run.run_name.function_name)}};
            for (const char *key : {"value", "floor", "ratio", "limit"})
                figure.insert(QLatin1StringView(key), run.counters.at(key).value);
            figures.append(figure);
        }
    }

    QJsonArray figures;
    bool isComplete = true;
};

void printTable(const QJsonArray &figures)
{
    std::printf("%10s %10s %7s %7s\n", "value ms", "floor ms", "ratio", "limit");
    for (const QJsonValue &figure : figures) {
        const double ratio = figure[u"ratio"].toDouble();
        const double limit = figure[u"limit"].toDouble();
        std::printf("%10.3f %10.3f %7.2f %7.2f  %-4s  %s\n", figure[u"value"].toDouble(), figure[u"floor"].toDouble(),
                    ratio, limit, ratio <= limit ? "ok" : "OVER", qUtf8Printable(figure[u"name"].toString()));
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const zebo::test::Environment environment;
    const QApplication application(argc, argv);

    FigureCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    if (QApplication::arguments().contains(u"--json"))
        std::fputs(QJsonDocument(collector.figures).toJson().constData(), stdout);
    else
        printTable(collector.figures);
    return collector.isComplete ? EXIT_SUCCESS : EXIT_FAILURE;
}
