/* Recurrence expansion over growing parts of the range of day numbers
** (1 January 1991 to 4 June 2170): an eighth, a quarter, half and all of
** it, for a daily rule, a weekly rule on three days (Monday, Wednesday,
** Friday), a monthly rule by position (the second Tuesday) and a yearly
** rule. The summary gives the dates per second over the whole range and
** the cost per date over the whole range against the cost per date over
** an eighth of it: 1.00 is linear. */
#include "benchmain.h"

#include <initializer_list>
#include <string>

#include "morvane/mvrecur.h"

namespace {

const U32 kLastOffset = 65534;   /* days from day 1 to the last day number */

struct RuleKind {
    const char *name;
    U16 unit;
    std::initializer_list<U16> sel;
};

const RuleKind kKinds[] = {
    {"daily", MV_RECUR_DAILY, {}},
    {"weekly, three days", MV_RECUR_WEEKLY, {1, 3, 5}},
    {"monthly by position", MV_RECUR_MONTHLY_POS, {(2 - 1) * 7 + 2}},
    {"yearly", MV_RECUR_YEARLY, {}},
};

void BM_Expand(benchmark::State &state)
{
    const RuleKind &kind = kKinds[state.range(0)];
    MV_RECURPARMS rule = {};
    rule.StepSize = 1;
    rule.StepUnit = kind.unit;
    MV_DateSet(&rule.DateStart, 1, 0, 1991);
    rule.DateEnd = rule.DateStart;
    MV_DateOffsetFar(&rule.DateEnd, (S32)(kLastOffset * state.range(1) / 8));
    if (kind.sel.size() > 0) {
        MV_ListCreate(&rule.StepSelList, 2, 0, MV_LIST_PLAIN, nullptr, nullptr);
        for (U16 v : kind.sel)
            MV_ListAddLast(rule.StepSelList, &v, nullptr);
    }
    U32 dates = 0;
    for (auto _ : state) {
        HLIST out = nullptr;
        if (MV_DateGenRecur(MV_RECUR_CREATE, &rule, &out, 0) != MV_OK) {
            state.SkipWithError("expansion failed");
            break;
        }
        MV_ListGetElemNum(out, &dates);
        MV_ListDestroy(&out);
    }
    if (rule.StepSelList)
        MV_ListDestroy(&rule.StepSelList);
    state.counters["dates"] = dates;
    state.counters["dates/s"] = benchmark::Counter((double)dates, benchmark::Counter::kIsIterationInvariantRate);
    state.SetComplexityN(dates);
}

/* Rule kind x eighths of the range. */
void Args(benchmark::internal::Benchmark *b)
{
    for (int k = 0; k < (int)(sizeof kKinds / sizeof kKinds[0]); k++)
        for (int eighths : {1, 2, 4, 8})
            b->Args({k, eighths});
}

BENCHMARK(BM_Expand)->Apply(Args)->Unit(benchmark::kMicrosecond);

void Summarise(const hvbench::Results &res)
{
    for (int k = 0; k < (int)(sizeof kKinds / sizeof kKinds[0]); k++) {
        std::string all = "BM_Expand/" + std::to_string(k) + "/8";
        std::string eighth = "BM_Expand/" + std::to_string(k) + "/1";
        double nAll = res.Counter(all, "dates"), nEighth = res.Counter(eighth, "dates");
        double tAll = res.Seconds(all), tEighth = res.Seconds(eighth);
        if (nAll <= 0 || nEighth <= 0 || tAll <= 0 || tEighth <= 0) {
            hvbench::Line("%s: not measured", kKinds[k].name);
            continue;
        }
        double growth = (tAll / nAll) / (tEighth / nEighth);
        hvbench::Line("%s: %.0f dates in %.3f ms, %.2f million dates/s; cost per date, whole range "
                      "against an eighth: %.2f (target linear, <= 1.25: %s)",
                      kKinds[k].name, nAll, tAll * 1e3, nAll / tAll / 1e6, growth,
                      hvbench::Verdict(growth <= 1.25));
    }
}

hvbench::Summary summary("bench_recur", Summarise);

}  // namespace
