/* Reading and writing generated vCalendar streams of growing size. The
** reported complexity (oN) shows whether the time grows linearly with the
** number of events. */
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>

#include <string>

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

void BM_ReadCalendar(benchmark::State &state)
{
    std::string text = makeCalendar((int)state.range(0));
    for (auto _ : state) {
        VCAL_PARSETREE_HANDLE tree = readAll(text, state);
        benchmark::DoNotOptimize(tree);
        if (tree)
            DestroyParseTree(&tree);
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)text.size());
    state.SetComplexityN(state.range(0));
}

void BM_WriteCalendar(benchmark::State &state)
{
    std::string text = makeCalendar((int)state.range(0));
    VCAL_PARSETREE_HANDLE tree = readAll(text, state);
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        if (vCal_ParseTreeToStreamPutEx(tree, &bytes, countBytes, "1.0", "Harvelin Calendar", nullptr) != 0)
            state.SkipWithError("writing failed");
        benchmark::DoNotOptimize(bytes);
    }
    if (tree)
        DestroyParseTree(&tree);
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)bytes);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_ReadCalendar)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_WriteCalendar)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
