/* Downloads into the item cache from a local store, and the views' refresh.
**
** Agenda: a store whose signed-in owner (item 300 of node 12, off line)
** has N events over one year (1,000, 10,000 and 30,000), each with one
** instance and two attendances, the owner's and a colleague's. The store is
** filled once per size, before the measurements.
**
** BM_DownloadNew: a new, empty cache downloads the owner's year (every
** occurrence is added), a view takes a reference to each occurrence it
** shows, and the views are refreshed: the registered notifier is told and
** walks the modification list as a view redraws from it, then the lists are
** cleared. Making and freeing the cache is not timed.
**
** BM_DownloadAgain: the same download into a cache that already holds the
** year (each occurrence merged unchanged), and a refresh that has nothing
** to tell.
**
** BM_DropCache: a cache that holds the year, views no longer holding it,
** freed (the collection of every cached object, as at signing out).
**
** BM_StoreSide: the store's share of a download alone, the same selection
** and enumeration pages of events, instances and attendances the cache
** asks for, with nothing merged.
**
** Real time is measured (the store is a file); the summary states the cost
** per event and how it grows from the smallest agenda to the largest, each
** the median of three repetitions. */
#include "benchagenda.h"
#include "benchmain.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VRX_AppHooks.h"
#include "VRX_DataNotifier.h"
#include "VRX_Database.h"
#include "VRX_SharedData.h"
#include "apiframe.h"
#include "apiselect.h"
#include "lststore.h"
#include "ovicmp.h"
#include "serverapi.h"

namespace {

const U16 kNode = hvbench::kAgendaNode;
const U16 kOwnerId = hvbench::kAgendaOwner;
const U16 kColleagueId = 301;
const U16 kFirstDay = 12000;            /* a local day number (UCT: local is UTC) */
const U16 kDays = 365;
const U32 kFirstDayStart = (kFirstDay - 1) * 1440u;

/* The notifier of the open views: each notice walks the changed
** occurrences, as a view does when it redraws. */
struct NoticeView : VRX_DataNotifier {
    VRX_SharedData *cache = nullptr;
    U32 notices = 0, walked = 0;
    void Walk()
    {
        notices++;
        unsigned long code = 0;
        VRX_Event *ev = nullptr;
        for (ERRCODE rc = cache->GetFirstModification(&code, &ev, 0); rc == 0;
             rc = cache->GetNextModification(&code, &ev, 0))
            walked++;
    }
    void NotifyModifications(VRX_DataView *, U32 mask) override
    {
        if (mask & VRD_DATA_EVENTS)
            Walk();
    }
    void NotifyModifications(VRX_DataFrame &, U32 mask) override
    {
        if (mask & VRD_DATA_EVENTS)
            Walk();
    }
    void NotifyPreGlobalRefresh() override {}
    void NotifyGlobalRefresh() override {}
    void NotifyAddressBookRefresh() override {}
};

hvbench::QuietHooks gHooks;
NoticeView gView;

/* ---- the agenda ---- */

OVIAPI_xItemId Person(U16 id) { return hvbench::AgendaItem(id); }

bool AddEvent(BaseAccess *ba, U32 n)
{
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    memset(&ev, 0, sizeof ev);
    memset(&in, 0, sizeof in);
    ev.xEventId.EventId = n + 1;
    ev.xEventId.NodeId = kNode;
    ev.xOwner = Person(kOwnerId);
    ev.xCreator = Person(kOwnerId);
    snprintf(ev.EventTitle, sizeof ev.EventTitle, "Meeting %u about the figures", (unsigned)n);
    in.xEvInstId.xEventId = ev.xEventId;
    in.xEvInstId.InstId = 1;
    in.StartTime = kFirstDayStart + (n * 37u % kDays) * 1440u + (8u + n % 10u) * 60u;
    in.Duration = 45;
    in.AttendeesCount = 2;
    snprintf(in.Title, sizeof in.Title, "Meeting %u", (unsigned)n);
    strcpy(in.Location, "Room 4");
    if (LST_EventAddOrUpdate(ba, LST_MODE_ADD, &ev) != 0 || LST_InstanceAddOrUpdate(ba, LST_MODE_ADD, &in) != 0)
        return false;
    for (U16 who : {kOwnerId, kColleagueId}) {
        OVIAPI_EventAttendance at;
        memset(&at, 0, sizeof at);
        at.xEvInstAttId.xEvInstId = in.xEvInstId;
        at.xEvInstAttId.xItemId = Person(who);
        at.StartTime = in.StartTime;
        at.Duration = in.Duration;
        at.Confirmed = who == kOwnerId;
        at.Attending = 1;
        at.TimeOk = 1;
        if (LST_AttendAddOrUpdate(ba, LST_MODE_ADD, &at) != 0)
            return false;
    }
    return true;
}

/* A store of n events (and the colleague), a database signed in on it off
** line as its owner. */
struct Agenda : hvbench::LocalAgenda {
    explicit Agenda(U32 events) : LocalAgenda([events](BaseAccess *ba) { return Fill(ba, events); }) {}

    static bool Fill(BaseAccess *ba, U32 events)
    {
        /* the events go in as a download stores them: in bulk */
        bool filled = hvbench::AddAgendaPerson(ba, kColleagueId, "Moss", nullptr);
        for (U32 n = 0; filled && n < events; n++)
            filled = AddEvent(ba, n);
        return filled;
    }

    /* The owner's year into the cache; the occurrences found in *result. */
    ERRCODE DownloadYear(VRX_SharedData &cache, HLIST *result)
    {
        OVIAPI_xItemId owner = Person(kOwnerId);
        return cache.Download(&owner, kFirstDay, (U16)(kFirstDay + kDays - 1), result, 0);
    }
};

Agenda &TheAgenda(U32 events)
{
    static std::map<U32, std::unique_ptr<Agenda>> agendas;
    std::unique_ptr<Agenda> &a = agendas[events];
    if (!a) {
        VRX_SetAppHooks(&gHooks);
        VRX_SetDataNotifier(&gView);
        a.reset(new Agenda(events));
    }
    return *a;
}

/* The view's hold on what it shows. */
void Hold(HLIST result, int add)
{
    OVIAPI_xEvInstAttId id;
    VRX_Event *ev = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(result, &id, &ev); rc == 0; rc = MV_ListGetNext(result, &id, &ev)) {
        if (add)
            ev->AddReferences(kRefOneDayList);
        else
            ev->DeleteReferences(kRefOneDayList);
    }
}

U32 Count(HLIST result)
{
    U32 n = 0;
    MV_ListGetElemNum(result, &n);
    return n;
}

void BM_DownloadNew(benchmark::State &state)
{
    const U32 events = (U32)state.range(0);
    Agenda &a = TheAgenda(events);
    if (!a.ok) {
        state.SkipWithError("agenda not built");
        return;
    }
    U32 found = 0, walked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<VRX_SharedData> cache(new VRX_SharedData(*a.db, a.session, a.session));
        if (cache->Initialize() != 0) {
            state.SkipWithError("cache not initialised");
            break;
        }
        gView.cache = cache.get();
        gView.walked = 0;
        HLIST result = nullptr;
        state.ResumeTiming();

        ERRCODE rc = a.DownloadYear(*cache, &result);
        if (rc == 0) {
            Hold(result, 1);
            rc = cache->RefreshViews(nullptr, 0);
        }

        state.PauseTiming();
        found = result ? Count(result) : 0;
        walked = gView.walked;
        if (result) {
            Hold(result, 0);
            MV_ListDestroy(&result);
        }
        cache.reset();
        gView.cache = nullptr;
        state.ResumeTiming();
        if (rc != 0 || found != events) {
            state.SkipWithError("download failed or incomplete");
            break;
        }
    }
    state.counters["found"] = found;
    state.counters["walked"] = walked;
    state.SetItemsProcessed(state.iterations() * (int64_t)events);
}

void BM_DownloadAgain(benchmark::State &state)
{
    const U32 events = (U32)state.range(0);
    Agenda &a = TheAgenda(events);
    if (!a.ok) {
        state.SkipWithError("agenda not built");
        return;
    }
    std::unique_ptr<VRX_SharedData> cache(new VRX_SharedData(*a.db, a.session, a.session));
    HLIST held = nullptr;
    if (cache->Initialize() != 0 || a.DownloadYear(*cache, &held) != 0) {
        state.SkipWithError("first download failed");
        return;
    }
    gView.cache = cache.get();
    Hold(held, 1);
    cache->RefreshViews(nullptr, 0);
    U32 found = 0, notices = gView.notices;
    for (auto _ : state) {
        HLIST result = nullptr;
        ERRCODE rc = a.DownloadYear(*cache, &result);
        if (rc == 0)
            rc = cache->RefreshViews(nullptr, 0);
        found = result ? Count(result) : 0;
        if (result)
            MV_ListDestroy(&result);
        if (rc != 0 || found != events) {
            state.SkipWithError("download failed or incomplete");
            break;
        }
    }
    state.counters["found"] = found;
    state.counters["notices"] = gView.notices - notices;
    Hold(held, 0);
    MV_ListDestroy(&held);
    cache.reset();
    gView.cache = nullptr;
    state.SetItemsProcessed(state.iterations() * (int64_t)events);
}

void BM_DropCache(benchmark::State &state)
{
    const U32 events = (U32)state.range(0);
    Agenda &a = TheAgenda(events);
    if (!a.ok) {
        state.SkipWithError("agenda not built");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<VRX_SharedData> cache(new VRX_SharedData(*a.db, a.session, a.session));
        HLIST result = nullptr;
        gView.cache = cache.get();
        ERRCODE rc = cache->Initialize();
        if (rc == 0)
            rc = a.DownloadYear(*cache, &result);
        if (rc == 0)
            rc = cache->RefreshViews(nullptr, 0);
        const U32 found = result ? Count(result) : 0;
        if (result)
            MV_ListDestroy(&result);
        gView.cache = nullptr;
        if (rc != 0 || found != events) {
            state.SkipWithError("download failed or incomplete");
            break;
        }
        state.ResumeTiming();
        cache.reset();
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)events);
}

/* The selection and the pages a download reads; the attendances seen. */
U32 ReadYearFromStore(BaseAccess *ba)
{
    HLIST items = nullptr;
    OVIAPI_xItemId owner = Person(kOwnerId);
    OVIAPI_Item record;
    memset(&record, 0, sizeof record);
    record.ItemKey = owner;
    if (ItemListCreate(&items) != 0 || MV_ListAddLast(items, &owner, &record) != 0) {
        if (items)
            MV_ListDestroy(&items);
        return 0;
    }
    U32 set = 0, count = 0, seen = 0;
    const U32 from = (kFirstDay - 1) * 1440u, to = (kFirstDay - 1 + kDays) * 1440u - 1;
    ERRCODE rc = AttendSelectByReminders(ba, 0, 0, 0, 0, from, to, 0, 0, items, &set, &count);
    for (U32 step = 1; rc == 0;) {
        HLIST ev = nullptr, in = nullptr, at = nullptr;
        U8 last = 0;
        rc = AttendEnum(ba, step, 0, set, 75, &ev, &in, &at, &last);
        U32 n = 0;
        if (at)
            MV_ListGetElemNum(at, &n);
        seen += n;
        for (HLIST *l : {&ev, &in, &at})
            if (*l)
                MV_ListDestroy(l);
        if (rc != 0 || last)
            break;
        step = 2;
    }
    if (set)
        SetDeleteById(ba, 0, set);
    MV_ListDestroy(&items);
    return rc == 0 ? seen : 0;
}

void BM_StoreSide(benchmark::State &state)
{
    const U32 events = (U32)state.range(0);
    Agenda &a = TheAgenda(events);
    if (!a.ok) {
        state.SkipWithError("agenda not built");
        return;
    }
    U32 seen = 0;
    for (auto _ : state) {
        seen = ReadYearFromStore(a.session);
        if (seen != events) {
            state.SkipWithError("selection failed or incomplete");
            break;
        }
    }
    state.counters["found"] = seen;
    state.SetItemsProcessed(state.iterations() * (int64_t)events);
}

BENCHMARK(BM_DownloadNew)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_DownloadAgain)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_DropCache)->Arg(1000)->Arg(10000)->Arg(30000)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK(BM_StoreSide)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void SummariseOne(const hvbench::Results &res, const char *fn, const char *what, bool target = true)
{
    const U32 sizes[] = {1000, 10000, 30000};
    double per[3] = {0, 0, 0};
    for (int i = 0; i < 3; i++)
        per[i] = res.Seconds(std::string(fn) + "/" + std::to_string(sizes[i])) / sizes[i];
    if (per[0] <= 0 || per[1] <= 0) {
        hvbench::Line("%s: not measured", what);
        return;
    }
    int top = per[2] > 0 ? 2 : 1;
    double growth = per[top] / per[0];
    char largest[48] = "";
    if (per[2] > 0)
        snprintf(largest, sizeof largest, ", %.2f at 30,000", per[2] * 1e6);
    char verdict[32] = "";
    if (target)
        snprintf(verdict, sizeof verdict, " (target <= 1.5: %s)", hvbench::Verdict(growth <= 1.5));
    hvbench::Line("%s: %.2f us per event at 1,000, %.2f at 10,000%s; per event, %s against 1,000: %.2f%s", what,
                  per[0] * 1e6, per[1] * 1e6, largest, top == 2 ? "30,000" : "10,000", growth, verdict);
}

void Summarise(const hvbench::Results &res)
{
    SummariseOne(res, "BM_DownloadNew", "download of a year into an empty cache, views told");
    SummariseOne(res, "BM_DownloadAgain", "download of the same year into the filled cache, views refreshed");
    SummariseOne(res, "BM_DropCache", "freeing the cache that holds the year", false);
    SummariseOne(res, "BM_StoreSide", "the store's share alone (selection and pages, nothing merged)");
    if (gHooks.errors)
        hvbench::Line("%d alerts were raised during the runs", gHooks.errors);
}

hvbench::Summary summary("bench_item_cache", Summarise);

}  // namespace
