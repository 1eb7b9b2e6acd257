/* Shared main of the benchmark programs (see benchmain.h). */
#include "benchmain.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace hvbench {
namespace {

const char *gProgram = "bench";
SummaryFn gSummary = nullptr;

/* The console table, and a copy of every run for the summary. */
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    KeepingReporter(Results &results, OutputOptions options)
        : ConsoleReporter(options), mResults(results) {}
    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        mResults.runs.insert(mResults.runs.end(), reports.begin(), reports.end());
    }

private:
    Results &mResults;
};

double UnitSeconds(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return 1e-9;
    case benchmark::kMicrosecond: return 1e-6;
    case benchmark::kMillisecond: return 1e-3;
    default: return 1.0;
    }
}

std::string NameOf(const benchmark::BenchmarkReporter::Run &r)
{
    std::string name = r.run_name.function_name;
    if (!r.run_name.args.empty())
        name += "/" + r.run_name.args;
    return name;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/* The plain runs (no aggregates, no failures) of one benchmark. */
template <typename F>
std::vector<double> Collect(const Results &res, const std::string &name, F value)
{
    std::vector<double> out;
    for (const auto &r : res.runs)
        if (r.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration && !r.error_occurred &&
            NameOf(r) == name)
            out.push_back(value(r));
    return out;
}

}  // namespace

double Results::Seconds(const std::string &name) const
{
    return Median(Collect(*this, name, [](const benchmark::BenchmarkReporter::Run &r) {
        double t = r.run_name.time_type.empty() ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
        return t * UnitSeconds(r.time_unit);
    }));
}

double Results::Counter(const std::string &name, const std::string &counter) const
{
    return Median(Collect(*this, name, [&](const benchmark::BenchmarkReporter::Run &r) {
        auto it = r.counters.find(counter);
        return it == r.counters.end() ? 0.0 : (double)it->second;
    }));
}

bool Results::Ran(const std::string &name) const
{
    return !Collect(*this, name, [](const benchmark::BenchmarkReporter::Run &) { return 0.0; }).empty();
}

Summary::Summary(const char *program, SummaryFn fn)
{
    gProgram = program;
    gSummary = fn;
}

void Line(const char *fmt, ...)
{
    printf("%s: ", gProgram);
    va_list ap;
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
    printf("\n");
}

double ClockSeconds(clockid_t id)
{
    timespec ts;
    if (clock_gettime(id, &ts) != 0)
        return 0;
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

}  // namespace hvbench

int main(int argc, char **argv)
{
    /* colours only on a terminal, and not when they are turned off */
    bool colour = isatty(STDOUT_FILENO) != 0;
    for (int i = 1; i < argc; i++)
        if (strcmp(argv[i], "--benchmark_color=false") == 0)
            colour = false;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    hvbench::Results results;
    hvbench::KeepingReporter reporter(
        results, colour ? benchmark::ConsoleReporter::OO_Defaults : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout << std::flush;
    if (hvbench::gSummary != nullptr && !results.runs.empty()) {
        printf("\n");
        hvbench::gSummary(results);
    }
    return 0;
}
