/* Reading and writing generated vCalendar streams of 1,000, 10,000 and
** 100,000 events, and the export's road: as many event records encoded into
** a new tree one by one, the tree written and freed. The reported
** complexity (oN) shows whether the time grows linearly with the number of
** events; the counters give the peak heap the reader and the writer take
** beyond what they were given (peak_MB) and, for the reader, that peak
** against the size of the text (peak/file). The summary compares the cost
** per event and the peak per byte of the largest calendar with the
** smallest, each the median of three repetitions. */
#include "benchmain.h"
#include "benchheap.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "vcalenc.h"
#include "vcalgen.h"
#include "vcalptin.h"
#include "vcalpout.h"

namespace {

/* A calendar of n events, each with the usual handful of lines, a folded
** description and a quoted-printable one, CR LF line ends. */
std::string makeCalendar(int n)
{
    std::string s = "BEGIN:VCALENDAR\r\nPRODID:-//Bench//EN\r\nVERSION:1.0\r\nTZ:-05:00\r\n";
    char buf[512];
    for (int i = 0; i < n; i++) {
        int day = 1 + i % 28, month = 1 + (i / 28) % 12, hour = 8 + i % 10;
        snprintf(buf, sizeof(buf),
                 "BEGIN:VEVENT\r\n"
                 "DTSTART:1998%02d%02dT%02d0000Z\r\n"
                 "DTEND:1998%02d%02dT%02d3000Z\r\n"
                 "SUMMARY:Meeting number %d about the quarterly figures\r\n"
                 "DESCRIPTION:First part of a long description that the sender\r\n"
                 " folded onto a second line\r\n"
                 "LOCATION;ENCODING=QUOTED-PRINTABLE:Room =3D %d=0D=0ABuilding B\r\n"
                 "CATEGORIES:MEETING;BUSINESS\r\n"
                 "CLASS:PUBLIC\r\n"
                 "ATTENDEE;ROLE=OWNER:Person %d <p%d@example.com>\r\n"
                 "AALARM:1998%02d%02dT%02d0000Z;PT5M;2;\r\n"
                 "END:VEVENT\r\n",
                 month, day, hour, month, day, hour, i, i % 50, i, i, month, day, hour - 1);
        s += buf;
    }
    s += "END:VCALENDAR\r\n";
    return s;
}

U32 countBytes(void *stream, char)
{
    ++*static_cast<size_t *>(stream);
    return 0;
}

VCAL_PARSETREE_HANDLE readAll(const std::string &text, benchmark::State &state)
{
    VCAL_MEMSTREAM s = { text.data(), text.size(), 0 };
    VCAL_PARSETREE_HANDLE tree = nullptr;
    char *err = nullptr, *warn = nullptr;
    MVBOOL hasVersion;
    char version[9];
    ERRCODE rc = vCal_ParseTreeFromStreamGet(&tree, &s, vCal_MemStreamGet, &err, &warn, nullptr,
                                             nullptr, &hasVersion, version, nullptr);
    if (rc != 0 || err != nullptr)
        state.SkipWithError("the generated calendar did not read cleanly");
    free(err);
    free(warn);
    return tree;
}

/* Peak heap of the loop beyond what was in use before it, as counters. */
void reportPeak(benchmark::State &state, size_t before, size_t fileBytes)
{
    if (!hvbench::HeapCounting())
        return;
    double peak = (double)(hvbench::HeapPeak() - before);
    state.counters["peak_MB"] = peak / 1e6;
    if (fileBytes > 0)
        state.counters["peak/file"] = peak / (double)fileBytes;
}

void BM_ReadCalendar(benchmark::State &state)
{
    std::string text = makeCalendar((int)state.range(0));
    hvbench::HeapResetPeak();
    size_t before = hvbench::HeapInUse();
    for (auto _ : state) {
        VCAL_PARSETREE_HANDLE tree = readAll(text, state);
        benchmark::DoNotOptimize(tree);
        if (tree)
            DestroyParseTree(&tree);
    }
    reportPeak(state, before, text.size());
    state.counters["file_MB"] = (double)text.size() / 1e6;
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
    state.SetComplexityN(state.range(0));
}

void BM_WriteCalendar(benchmark::State &state)
{
    std::string text = makeCalendar((int)state.range(0));
    VCAL_PARSETREE_HANDLE tree = readAll(text, state);
    size_t bytes = 0;
    hvbench::HeapResetPeak();
    size_t before = hvbench::HeapInUse();
    for (auto _ : state) {
        bytes = 0;
        if (vCal_ParseTreeToStreamPutEx(tree, &bytes, countBytes, "1.0", "Harvelin Calendar", nullptr) != 0)
            state.SkipWithError("writing failed");
        benchmark::DoNotOptimize(bytes);
    }
    reportPeak(state, before, bytes);
    if (tree)
        DestroyParseTree(&tree);
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes);
    state.SetComplexityN(state.range(0));
}

/* n event records as the export's fill steps make them: times, the texts
** of the text form above, one attendee, an alarm and a UID. */
class Records {
public:
    explicit Records(int n) : mRecs((size_t)n)
    {
        const OVIAPI_TIME y1998 = 2557u * 1440u;    /* 1998-01-01 in minutes since 1991 */
        char buf[128];
        for (int i = 0; i < n; i++) {
            vcal_param &p = mRecs[(size_t)i];
            memset(&p, 0, sizeof p);
            p.vCalType = VCAL_TYPE_EVENT;
            p.Dtstart = y1998 + (OVIAPI_TIME)((i / 28 % 12) * 31 + i % 28) * 1440u + (8u + i % 10) * 60u;
            p.Dtend = p.Dtstart + 30;
            p.Aalarm.RunTime = p.Dtstart - 5;
            snprintf(buf, sizeof buf, "Meeting number %d about the quarterly figures", i);
            p.Summary = strdup(buf);
            p.Description = strdup("First part of a long description that the sender\r\n"
                                   "wrote on a second line");
            snprintf(buf, sizeof buf, "Room = %d\r\nBuilding B", i % 50);
            p.Location = strdup(buf);
            snprintf(buf, sizeof buf, ";ROLE=OWNER;STATUS=CONFIRMED:Person %d" VCAL_MULTI_MARK, i);
            p.Attendee = strdup(buf);
            snprintf(buf, sizeof buf, "hv-%d@example.com", i);
            p.Uid = strdup(buf);
            VCAL_PROPERTY_FLAGS &f = p.Pflag;
            f.vFlag_Dtstart = f.vFlag_Dtend = f.vFlag_Aalarm = f.vFlag_Summary = MV_TRUE;
            f.vFlag_Description = f.vFlag_Location = f.vFlag_Attendee = f.vFlag_Uid = MV_TRUE;
            f.vFlag_Categories = f.vFlag_Class = MV_TRUE;
        }
    }
    ~Records()
    {
        for (vcal_param &p : mRecs)
            vCal_FreePropertyParam(&p);
    }
    const std::vector<vcal_param> &All() const { return mRecs; }

private:
    std::vector<vcal_param> mRecs;
};

void BM_ExportCalendar(benchmark::State &state)
{
    Records recs((int)state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        VCAL_PARSETREE_HANDLE tree = nullptr;
        for (const vcal_param &p : recs.All())
            if (vCal_AddxItemInfoToPTree(&tree, &p, VCAL_TYPE_EVENT, nullptr) != 0) {
                state.SkipWithError("encoding failed");
                break;
            }
        bytes = 0;
        if (vCal_ParseTreeToStreamPutEx(tree, &bytes, countBytes, "1.0", "Harvelin Calendar", nullptr) != 0)
            state.SkipWithError("writing failed");
        benchmark::DoNotOptimize(bytes);
        if (tree)
            DestroyParseTree(&tree);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ReadCalendar)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)->Repetitions(3);
BENCHMARK(BM_WriteCalendar)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)->Repetitions(3);
BENCHMARK(BM_ExportCalendar)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)->Repetitions(3);

void summariseOne(const hvbench::Results &res, const char *what, const char *fn, bool heap = true)
{
    std::string small = std::string(fn) + "/1000", large = std::string(fn) + "/100000";
    double tSmall = res.Seconds(small), tLarge = res.Seconds(large);
    if (tSmall <= 0 || tLarge <= 0) {
        hvbench::Line("%s: not measured", what);
        return;
    }
    double growth = (tLarge / 100000) / (tSmall / 1000);
    hvbench::Line("%s 100,000 events in %.0f ms (%.2f us/event); cost per event, 100,000 against "
                  "1,000: %.2f (target linear, <= 1.25: %s)",
                  what, tLarge * 1e3, tLarge / 100000 * 1e6, growth, hvbench::Verdict(growth <= 1.25));
    if (!heap || !hvbench::HeapCounting())
        return;
    double mSmall = res.Counter(small, "peak_MB"), mLarge = res.Counter(large, "peak_MB");
    if (mSmall <= 0 && mLarge <= 0)
        hvbench::Line("%s takes no heap beyond its input at any size", what);
    else if (mSmall > 0)
        hvbench::Line("%s peak heap %.1f MB at 100,000 events, %.2f MB at 1,000: per event %.2f "
                      "times the smaller calendar's (target linear, <= 1.25: %s)",
                      what, mLarge, mSmall, (mLarge / 100000) / (mSmall / 1000),
                      hvbench::Verdict((mLarge / 100000) / (mSmall / 1000) <= 1.25));
}

void summarise(const hvbench::Results &res)
{
    summariseOne(res, "reading", "BM_ReadCalendar");
    summariseOne(res, "writing", "BM_WriteCalendar");
    summariseOne(res, "exporting (records encoded into a tree, written, freed)", "BM_ExportCalendar", false);
    if (!hvbench::HeapCounting()) {
        hvbench::Line("peak memory not counted in a sanitizer build");
        return;
    }
    double worst = 0;
    for (const char *n : {"/1000", "/10000", "/100000"}) {
        double r = res.Counter(std::string("BM_ReadCalendar") + n, "peak/file");
        if (r > worst)
            worst = r;
    }
    if (worst > 0)
        hvbench::Line("reading takes at most %.2f times the file's size in heap (target <= 4: %s)",
                      worst, hvbench::Verdict(worst <= 4));
}

hvbench::Summary summary("bench_vcal", summarise);

}  // namespace
