/* The shared main of the benchmark programs: it runs the registered
** benchmarks with the console table, keeps every run, and then calls the
** program's summary, which prints its ratios and rates from the runs.
**
** A program registers its summary with a static object:
**   static hvbench::Summary summary("bench_recur", printRecurSummary);
** Summary lines are printed as "<program>: <text>", so `make bench` can
** collect them from all programs. */
#ifndef HV_BENCH_BENCHMAIN_H
#define HV_BENCH_BENCHMAIN_H

#include <benchmark/benchmark.h>

#include <time.h>

#include <string>
#include <vector>

namespace hvbench {

/* The runs of one invocation of the program. */
class Results {
public:
    std::vector<benchmark::BenchmarkReporter::Run> runs;

    /* Seconds per iteration of the benchmark named "function/args" (as the
    ** table shows it, without "/real_time"), the median of its repetitions;
    ** real time when the benchmark measured real time, else CPU time.
    ** 0 when it did not run or failed. */
    double Seconds(const std::string &name) const;

    /* A user counter of that benchmark (median of repetitions), 0 when absent. */
    double Counter(const std::string &name, const std::string &counter) const;

    /* True when the benchmark ran without error. */
    bool Ran(const std::string &name) const;
};

typedef void (*SummaryFn)(const Results &);

/* Registers the program's summary; one per program. */
class Summary {
public:
    Summary(const char *program, SummaryFn fn);
};

/* Prints one summary line, "<program>: " and the formatted text. */
void Line(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

/* Seconds of the clock id (CLOCK_PROCESS_CPUTIME_ID, a thread's clock,
** CLOCK_MONOTONIC); 0 when it cannot be read. */
double ClockSeconds(clockid_t id);

/* "met" or "missed" for a comparison, for the summary lines. */
inline const char *Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace hvbench

#endif
