/* The local store against SQLite in the same program.
**
** Records: 10,000 events of ten owners spread over one year, each with one
** instance and two attendances (the owner and one other person), so 40,000
** records with the ten people's items. Every twentieth event runs from
** 23:30 over midnight (keyed as spanning days).
**
** Inserts: a new store is created, the records are put in and the store is
** closed; either through the record store, as a download stores them, or
** with the off-line event creation (each event created by its owner as the
** signed-in item, queued for upload); per call (each record in the files
** when its call returns) or in bulk mode (as a download fills its copies
** of the files: no journal, cells and index nodes written at the end). The baseline makes a new SQLite file
** with a table per kind holding the same records as blobs, an index on
** (owner, start) of the attendances, and inserts everything in one
** transaction; per-call inserts are also set against SQLite with a
** transaction per insert (its autocommit and default rollback journal).
** Neither syncs the file to disk (the local store never calls fsync on this
** road, so SQLite runs with synchronous=OFF).
**
** Selects: 1,000 windows of one day and 1,000 of 30 days for one owner,
** through the off-line attendance selection by window (a result set of the
** owner's attendances that meet the window, each read from its cell and
** tested; those spanning days found through the store's table of their
** times, made by the first select). SQLite's range query on the index reads the same attendances as
** blobs. The summary compares the numbers found.
**
** The journal: every store call is all or nothing through the store's
** rollback journal (old bytes of each page and node saved before the
** call's first change, the journal emptied at its end; durability off, as
** by default). Each insert is a call of its own; the same inserts and the
** selects run once more with the journal switched off, and the summary
** gives the journal's cost as the time with it over the time without.
**
** The bulk loads, on the download's road and on the off-line creation's
** (the road of an import), are measured in turns
** with SQLite's transaction in each iteration (BM_BulkAgainstSqlite), the
** median of three repetitions, so that both see the same load of a shared
** machine.
**
** CPU time is measured; the ratios are SQLite's time over ours, so 1.00 or
** more meets the target (1.25 for the import's bulk load).
**
** The cell checksum (BM_CellChecksum): the CRC of one cell's data of the
** sizes the import's road writes (a queue entry, an attendance, an
** instance, an event, an item) and of 4 KiB, eight bytes a step through
** tables against sixteen by carry-less multiplication; the summary gives
** how many times faster the second is. */
#include "benchmain.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "baseaccess.h"
#include "lsbulk.h"
#include "lscrc.h"
#include "lsjournal.h"
#include "lstcreate.h"
#include "lstevcreate.h"
#include "lstevsel.h"
#include "lstset.h"
#include "lststore.h"
#include "ovicmp.h"
#include "oviapi2.h"
#include "vrxndx.h"

namespace {

const U16 kNode = 7;
const U16 kFirstOwner = 300;
const int kOwners = 10;
const int kEvents = 10000;
const U32 kYearStart = 12053u * 1440u;   /* 1 January 2024, minutes since 1991 */
const int kSelects = 1000;
const U16 kSelectedOwner = kFirstOwner + 3;

/* ---- the records ---- */

struct Records {
    std::vector<OVIAPI_Item> items;
    std::vector<OVIAPI_Event> events;
    std::vector<OVIAPI_EventInstance> instances;
    std::vector<OVIAPI_EventAttendance> attendances;
};

OVIAPI_xItemId Person(U16 id)
{
    OVIAPI_xItemId i;
    ItemIdxSet(&i, kNode, id);
    return i;
}

const Records &TheRecords()
{
    static Records r;
    if (!r.events.empty())
        return r;
    for (int p = 0; p < kOwners; p++) {
        OVIAPI_Item it;
        memset(&it, 0, sizeof it);
        it.ItemKey = Person((U16)(kFirstOwner + p));
        it.Type = OVIAPI_ITEMTYPE_PERSON;
        snprintf(it.X400_Name.SurName, sizeof it.X400_Name.SurName, "Person%d", p);
        strcpy(it.X400_Name.GivenName, "Ann");
        r.items.push_back(it);
    }
    for (int n = 0; n < kEvents; n++) {
        U32 id = 1000u + (U32)n * 7919u;   /* distinct, not in key order */
        U16 owner = (U16)(kFirstOwner + n % kOwners);
        U16 other = (U16)(kFirstOwner + (n / kOwners + n + 1) % kOwners);
        if (other == owner)
            other = (U16)(kFirstOwner + (n + 1) % kOwners);
        U32 day = (U32)((n * 37) % 366);
        bool spanning = n % 20 == 0;
        U32 start = kYearStart + day * 1440u + (spanning ? 23u * 60u + 30u : (8u + (U32)n % 10u) * 60u);
        U32 duration = spanning ? 90u : 60u;

        OVIAPI_Event e;
        memset(&e, 0, sizeof e);
        EventIdxSet(&e.xEventId, kNode, id);
        e.xOwner = Person(owner);
        e.xCreator = Person(owner);
        e.TimeType = 1;
        snprintf(e.EventTitle, sizeof e.EventTitle, "Meeting %d about the figures", n);
        r.events.push_back(e);

        OVIAPI_EventInstance in;
        memset(&in, 0, sizeof in);
        EvInstIdxSet(&in.xEvInstId, kNode, id, 1);
        in.StartTime = start;
        in.Duration = duration;
        in.AttendeesCount = 2;
        snprintf(in.Title, sizeof in.Title, "Meeting %d", n);
        strcpy(in.Location, "Room 4");
        r.instances.push_back(in);

        for (U16 who : {owner, other}) {
            OVIAPI_EventAttendance a;
            memset(&a, 0, sizeof a);
            EvInstAttIdxSet(&a.xEvInstAttId, kNode, id, 1, Person(who));
            a.StartTime = start;
            a.Duration = duration;
            a.Attending = 1;
            a.Confirmed = who == owner;
            a.TimeOk = 1;
            r.attendances.push_back(a);
        }
    }
    return r;
}

/* The windows of the selects: a deterministic walk over the year. */
std::vector<U32> WindowStarts()
{
    std::vector<U32> v;
    for (int i = 0; i < kSelects; i++)
        v.push_back(kYearStart + (U32)((i * 131) % 366) * 1440u + (U32)(i % 3) * 60u);
    return v;
}

/* ---- a temporary directory ---- */

struct TempDir {
    std::string path;
    TempDir()
    {
        char tmpl[] = "/tmp/hvbenchXXXXXX";
        if (mkdtemp(tmpl) == nullptr)
            abort();
        path = tmpl;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const char *name) const { return path + "/" + name; }
};

/* ---- the local store ---- */

/* A session working on a store, as the session layer connects one. */
struct LocalStore {
    BaseAccess s;
    bool ok = false;

    LocalStore(const std::string &data, const std::string &index, bool create, U32 ndxFlags = 0,
               bool journal = true)
    {
        memset(&s, 0, sizeof s);
        s.baPtr = &s;
        strcpy(s.Service, BASEACCESS_LOCAL_SERVICE);
        if (create && LST_Create(data.c_str(), index.c_str()) != 0)
            return;
        if (LsFileOpen(data.c_str(), &s.lsfh, KeyCmpProc) != 0 ||
            VRX_NdxFileOpen(&s.nxfh, ndxFlags, index.c_str(), 20, 150) != 0)
            return;
        LsFreeCellHandlingInit(s.lsfh, s.nxfh);
        if (SetListCreate(&s.SetList) != 0)
            return;
        s.UseLst = 1;
        s.open = 1;
        s.CurrentItemId = kSelectedOwner;
        s.CurrentNodeId = kNode;
        ok = journal || LsJournalEnable(&s, 0) == 0;
    }
    ~LocalStore()
    {
        if (s.SetList)
            SetListDestroy(&s.SetList);
        if (s.nxfh)
            VRX_NdxFileClose(&s.nxfh, 0);
        if (s.lsfh)
            LsFileClose(&s.lsfh);
    }
};

ERRCODE StoreAll(BaseAccess *s, const Records &r)
{
    ERRCODE rc = 0;
    for (const auto &it : r.items)
        if ((rc = LST_ItemAddOrUpdate(s, LST_MODE_ADD, &it)) != 0)
            return rc;
    for (size_t n = 0; n < r.events.size(); n++) {
        if ((rc = LST_EventAddOrUpdate(s, LST_MODE_ADD, &r.events[n])) != 0 ||
            (rc = LST_InstanceAddOrUpdate(s, LST_MODE_ADD, &r.instances[n])) != 0 ||
            (rc = LST_AttendAddOrUpdate(s, LST_MODE_ADD, &r.attendances[2 * n])) != 0 ||
            (rc = LST_AttendAddOrUpdate(s, LST_MODE_ADD, &r.attendances[2 * n + 1])) != 0)
            return rc;
    }
    return 0;
}

/* The attendances of one person that meet [start, end], into a new result
** set of the session. Out of line, so that a profiler can collect the
** selects alone (valgrind --toggle-collect='*SelectWindow*'). */
__attribute__((noinline)) ERRCODE SelectWindow(BaseAccess *s, HLIST who, U32 start, U32 end, U32 *setId, U32 *count)
{
    return LST_AttendSelectByReminder(s, 0, 0, 0, 0, 0, 0, start, end, 0, 0, who, setId, count);
}

/* Each event created off line by its owner, with its instance and the two
** attendances; the events get numbers of their own. */
ERRCODE CreateAll(BaseAccess *s, const Records &r)
{
    ERRCODE rc = 0;
    for (const auto &it : r.items)
        if ((rc = LST_ItemAddOrUpdate(s, LST_MODE_ADD, &it)) != 0)
            return rc;
    HLIST who = nullptr, times = nullptr;
    if ((rc = MV_ListCreate(&who, sizeof(OVIAPI_xItemId), 0, MV_LIST_PLAIN, nullptr, nullptr)) != 0 ||
        (rc = TimeAndMiscListCreate(&times)) != 0) {
        if (who)
            MV_ListDestroy(&who);
        return rc;
    }
    for (size_t n = 0; n < r.events.size() && rc == 0; n++) {
        const OVIAPI_EventAttendance &own = r.attendances[2 * n], &other = r.attendances[2 * n + 1];
        const OVIAPI_EventInstance &in = r.instances[n];
        OVIAPI_TimeAndMisc t = {in.StartTime, in.Duration, 0};
        MV_ListDeleteAll(who);
        MV_ListDeleteAll(times);
        if ((rc = MV_ListAddTo(who, &other.xEvInstAttId.xItemId, nullptr)) != 0 ||
            (rc = MV_ListAddTo(who, &own.xEvInstAttId.xItemId, nullptr)) != 0 ||
            (rc = MV_ListAddTo(times, &t, nullptr)) != 0)
            break;
        s->CurrentItemId = own.xEvInstAttId.xItemId.ItemId;
        OVIAPI_Event e = r.events[n];
        OVIAPI_xEvendId id;
        rc = LST_EventCreate(s, 0, 0, &e, who, times, nullptr, nullptr, &id);
    }
    s->CurrentItemId = kSelectedOwner;
    MV_ListDestroy(&who);
    MV_ListDestroy(&times);
    return rc;
}

/* ---- SQLite ---- */

struct Sqlite {
    sqlite3 *db = nullptr;
    explicit Sqlite(const std::string &path)
    {
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~Sqlite() { sqlite3_close(db); }
    bool Exec(const char *sql) { return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};

struct Statement {
    sqlite3_stmt *st = nullptr;
    Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Statement() { sqlite3_finalize(st); }
};

sqlite3_int64 IdOf(U32 event, U16 inst = 0, U16 item = 0) { return ((sqlite3_int64)event << 32) | ((sqlite3_int64)inst << 16) | item; }

/* How SQLite's inserts are grouped: everything in one transaction, each
** insert a transaction of its own (its autocommit, as each call of the
** record store), or a transaction per event with its instance and
** attendances (as each off-line creation); its default rollback journal. */
enum SqliteGrouping { kOneTransaction = 1, kPerInsert = 0, kPerEvent = 2 };

bool SqliteStoreAll(Sqlite &q, const Records &r, SqliteGrouping grouping = kOneTransaction)
{
    const bool oneTransaction = grouping == kOneTransaction;
    if (!q.Exec("PRAGMA synchronous=OFF;"
                "CREATE TABLE items(id INTEGER PRIMARY KEY, data BLOB);"
                "CREATE TABLE events(id INTEGER PRIMARY KEY, owner INTEGER, data BLOB);"
                "CREATE TABLE instances(id INTEGER PRIMARY KEY, start INTEGER, data BLOB);"
                "CREATE TABLE attendances(id INTEGER PRIMARY KEY, owner INTEGER, start INTEGER,"
                " duration INTEGER, data BLOB);"
                "CREATE INDEX attendances_owner_start ON attendances(owner, start);") ||
        (oneTransaction && !q.Exec("BEGIN")))
        return false;
    Statement item(q.db, "INSERT INTO items VALUES(?1, ?2)");
    Statement event(q.db, "INSERT INTO events VALUES(?1, ?2, ?3)");
    Statement inst(q.db, "INSERT INTO instances VALUES(?1, ?2, ?3)");
    Statement att(q.db, "INSERT INTO attendances VALUES(?1, ?2, ?3, ?4, ?5)");
    auto done = [](sqlite3_stmt *st) {
        bool ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        return ok;
    };
    for (const auto &it : r.items) {
        sqlite3_bind_int64(item.st, 1, it.ItemKey.ItemId);
        sqlite3_bind_blob(item.st, 2, &it, sizeof it, SQLITE_STATIC);
        if (!done(item.st))
            return false;
    }
    for (size_t n = 0; n < r.events.size(); n++) {
        if (grouping == kPerEvent && !q.Exec("BEGIN"))
            return false;
        const OVIAPI_Event &e = r.events[n];
        sqlite3_bind_int64(event.st, 1, IdOf(e.xEventId.EventId));
        sqlite3_bind_int64(event.st, 2, e.xOwner.ItemId);
        sqlite3_bind_blob(event.st, 3, &e, sizeof e, SQLITE_STATIC);
        const OVIAPI_EventInstance &in = r.instances[n];
        sqlite3_bind_int64(inst.st, 1, IdOf(e.xEventId.EventId, in.xEvInstId.InstId));
        sqlite3_bind_int64(inst.st, 2, in.StartTime);
        sqlite3_bind_blob(inst.st, 3, &in, sizeof in, SQLITE_STATIC);
        if (!done(event.st) || !done(inst.st))
            return false;
        for (size_t k = 2 * n; k < 2 * n + 2; k++) {
            const OVIAPI_EventAttendance &a = r.attendances[k];
            sqlite3_bind_int64(att.st, 1, IdOf(e.xEventId.EventId, 1, a.xEvInstAttId.xItemId.ItemId));
            sqlite3_bind_int64(att.st, 2, a.xEvInstAttId.xItemId.ItemId);
            sqlite3_bind_int64(att.st, 3, a.StartTime);
            sqlite3_bind_int64(att.st, 4, a.Duration);
            sqlite3_bind_blob(att.st, 5, &a, sizeof a, SQLITE_STATIC);
            if (!done(att.st))
                return false;
        }
        if (grouping == kPerEvent && !q.Exec("COMMIT"))
            return false;
    }
    return !oneTransaction || q.Exec("COMMIT");
}

/* The same window query: attendances that start at most a day before the
** window and reach into it, read as records. */
const char kWindowSql[] =
    "SELECT data FROM attendances WHERE owner = ?1 AND start >= ?2 - 1440 AND start <= ?3"
    " AND start + duration >= ?2";

/* Out of line for the same reason as SelectWindow (*SqliteWindow*). */
__attribute__((noinline)) bool SqliteWindow(sqlite3_stmt *st, U32 start, U32 end, U32 *count)
{
    *count = 0;
    sqlite3_bind_int64(st, 1, kSelectedOwner);
    sqlite3_bind_int64(st, 2, start);
    sqlite3_bind_int64(st, 3, end);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        OVIAPI_EventAttendance att;
        if (sqlite3_column_bytes(st, 0) != (int)sizeof att)
            break;
        memcpy(&att, sqlite3_column_blob(st, 0), sizeof att);
        benchmark::DoNotOptimize(att);
        ++*count;
    }
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
}

/* ---- inserts ---- */

/* range(0): the index file's open flags, 0 (every node written at once)
** or NDX_OPEN_DELAYED (nodes written when their cache entry is reused and
** at close, as when a store is built; with the journal, at the end of each
** call); range(1): 0 the record store, 1 the off-line event creation;
** range(2): 1 with the journal, 0 without. */
void BM_LocalStoreInsert(benchmark::State &state)
{
    const Records &r = TheRecords();
    for (auto _ : state) {
        TempDir dir;
        LocalStore store(dir.File("OfflineData"), dir.File("OfflineIndex"), true, (U32)state.range(0),
                         state.range(2) != 0);
        const bool bulk = state.range(2) == 2;
        ERRCODE rc = !store.ok ? 1 : bulk ? LsBulkBegin(&store.s) : 0;
        if (rc == 0)
            rc = state.range(1) ? CreateAll(&store.s, r) : StoreAll(&store.s, r);
        if (rc == 0 && bulk)
            rc = LsBulkEnd(&store.s);
        if (rc != 0) {
            static char message[64];
            snprintf(message, sizeof message, "storing failed (code %u)", (unsigned)rc);
            state.SkipWithError(message);
            break;
        }
    }   /* closing the store is part of the time */
    state.SetItemsProcessed(state.iterations() * (int64_t)(r.events.size() * 4 + r.items.size()));
}

/* range(0): the grouping of the inserts (SqliteGrouping). */
void BM_SqliteInsert(benchmark::State &state)
{
    const Records &r = TheRecords();
    for (auto _ : state) {
        TempDir dir;
        Sqlite q(dir.File("store.db"));
        if (!SqliteStoreAll(q, r, (SqliteGrouping)state.range(0))) {
            state.SkipWithError("SQLite inserts failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)(r.events.size() * 4 + r.items.size()));
}

/* The bulk load against SQLite's transaction, taken in turns in each
** iteration so that both see the same load of a shared machine; the
** counters are the CPU seconds of each per iteration. range(0): 0 the
** record store, 1 the off-line event creation (the road of an import). */
double CpuSeconds() { return hvbench::ClockSeconds(CLOCK_PROCESS_CPUTIME_ID); }

void BM_BulkAgainstSqlite(benchmark::State &state)
{
    const Records &r = TheRecords();
    double ours = 0, lite = 0;
    for (auto _ : state) {
        double t0 = CpuSeconds();
        {
            TempDir dir;
            LocalStore store(dir.File("OfflineData"), dir.File("OfflineIndex"), true);
            ERRCODE rc = store.ok ? LsBulkBegin(&store.s) : 1;
            if (rc == 0)
                rc = state.range(0) ? CreateAll(&store.s, r) : StoreAll(&store.s, r);
            if (rc == 0)
                rc = LsBulkEnd(&store.s);
            if (rc != 0) {
                state.SkipWithError("bulk load failed");
                break;
            }
        }
        double t1 = CpuSeconds();
        {
            TempDir dir;
            Sqlite q(dir.File("store.db"));
            if (!SqliteStoreAll(q, r)) {
                state.SkipWithError("SQLite inserts failed");
                break;
            }
        }
        double t2 = CpuSeconds();
        ours += t1 - t0;
        lite += t2 - t1;
    }
    double n = state.iterations() ? (double)state.iterations() : 1.0;
    state.counters["ours_s"] = ours / n;
    state.counters["sqlite_s"] = lite / n;
}

/* ---- the cell checksum, each way ---- */

const std::vector<int64_t> kChecksumSizes = {16, 64, 136, 404, 780, 4096};

void BM_CellChecksum(benchmark::State &state)
{
    bool clmul = state.range(1) != 0;
    if (clmul && !LsCrc16ClmulSupported()) {
        state.SkipWithError("no carry-less multiplication on this processor");
        return;
    }
    std::vector<U8> data((size_t)state.range(0));
    for (size_t i = 0; i < data.size(); i++)
        data[i] = (U8)(i * 131 + 17);
    U16 (*crc)(U32, const void *, U32) = clmul ? LsCrc16Clmul : LsCrc16Tables;
    for (auto _ : state) {
        U16 v = crc(LS_CKSUM_SEED, data.data(), (U32)data.size());
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)data.size());
}

/* ---- selects, on stores made once ---- */

struct Filled {
    TempDir dir;
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<Sqlite> sqlite;
    bool ok = false;
    Filled()
    {
        const Records &r = TheRecords();
        {
            LocalStore fill(dir.File("OfflineData"), dir.File("OfflineIndex"), true, NDX_OPEN_DELAYED);
            if (!fill.ok || StoreAll(&fill.s, r) != 0)
                return;
        }
        store.reset(new LocalStore(dir.File("OfflineData"), dir.File("OfflineIndex"), false));
        sqlite.reset(new Sqlite(dir.File("store.db")));
        ok = store->ok && SqliteStoreAll(*sqlite, r);
    }
};

Filled &TheFilled()
{
    static Filled f;
    return f;
}

/* range(0): days of the window; range(1): 1 with the journal, 0 without. */
void BM_LocalStoreSelect(benchmark::State &state)
{
    Filled &f = TheFilled();
    if (!f.ok || LsJournalEnable(&f.store->s, (int)state.range(1)) != 0) {
        state.SkipWithError("stores not filled");
        return;
    }
    U32 span = (U32)state.range(0) * 1440u;
    std::vector<U32> starts = WindowStarts();
    OVIAPI_xItemId person = Person(kSelectedOwner);
    HLIST who = nullptr;
    MV_ListCreate(&who, sizeof person, 0, MV_LIST_PLAIN, nullptr, nullptr);
    MV_ListAddTo(who, &person, nullptr);
    double found = 0;
    for (auto _ : state) {
        found = 0;
        for (U32 start : starts) {
            U32 setId = 0, count = 0;
            if (SelectWindow(&f.store->s, who, start, start + span - 1, &setId, &count) != 0) {
                state.SkipWithError("select failed");
                break;
            }
            LST_SetDeleteById(&f.store->s, 0, setId);
            found += count;
        }
    }
    MV_ListDestroy(&who);
    state.counters["found"] = found;
    state.SetItemsProcessed(state.iterations() * kSelects);
}

void BM_SqliteSelect(benchmark::State &state)
{
    Filled &f = TheFilled();
    if (!f.ok) {
        state.SkipWithError("stores not filled");
        return;
    }
    U32 span = (U32)state.range(0) * 1440u;
    std::vector<U32> starts = WindowStarts();
    Statement st(f.sqlite->db, kWindowSql);
    double found = 0;
    for (auto _ : state) {
        found = 0;
        for (U32 start : starts) {
            U32 count = 0;
            if (!SqliteWindow(st.st, start, start + span - 1, &count)) {
                state.SkipWithError("SQLite select failed");
                return;
            }
            found += count;
        }
    }
    state.counters["found"] = found;
    state.SetItemsProcessed(state.iterations() * kSelects);
}

BENCHMARK(BM_LocalStoreInsert)
    ->Args({NDX_OPEN_DELAYED, 0, 1})
    ->Args({0, 0, 1})
    ->Args({NDX_OPEN_DELAYED, 1, 1})
    ->Args({NDX_OPEN_DELAYED, 0, 0})
    ->Args({0, 0, 0})
    ->Args({NDX_OPEN_DELAYED, 1, 0})
    ->Args({0, 1, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteInsert)->Arg(kOneTransaction)->Arg(kPerInsert)->Arg(kPerEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulkAgainstSqlite)->Arg(0)->Arg(1)->MinTime(1.0)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellChecksum)->ArgsProduct({kChecksumSizes, {0, 1}});
BENCHMARK(BM_LocalStoreSelect)
    ->Args({1, 1})
    ->Args({30, 1})
    ->Args({1, 0})
    ->Args({30, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteSelect)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond);

void Summarise(const hvbench::Results &res)
{
    double lite = res.Seconds("BM_SqliteInsert/1");
    const struct { const char *name, *without, *how, *sqlite, *baseline; } inserts[] = {
        {"BM_LocalStoreInsert/1/0/1", "BM_LocalStoreInsert/1/0/0", "record store, index nodes written on reuse and at the end of a call",
         "BM_SqliteInsert/0", "a transaction per insert"},
        {"BM_LocalStoreInsert/0/0/1", "BM_LocalStoreInsert/0/0/0", "record store, every index node written at once",
         "BM_SqliteInsert/0", "a transaction per insert"},
        {"BM_LocalStoreInsert/1/1/1", "BM_LocalStoreInsert/1/1/0", "off-line event creation, nodes written on reuse and at the end of a call",
         "BM_SqliteInsert/2", "a transaction per event"},
    };
    /* bulk mode, each road taken in turns with SQLite's one transaction */
    /* an import must load as fast as a download does */
    const struct { const char *name, *how; double target; } bulks[] = {
        {"BM_BulkAgainstSqlite/0", "record store, as a download fills its copies", 1.00},
        {"BM_BulkAgainstSqlite/1", "off-line event creation, the road of an import", 1.25},
    };
    for (const auto &b : bulks) {
        double ours = res.Counter(b.name, "ours_s"), base = res.Counter(b.name, "sqlite_s");
        if (ours > 0 && base > 0)
            hvbench::Line("inserts of 40,010 records into a new store in bulk mode (%s; in turns with SQLite's one "
                          "transaction, median of three): ours %.0f ms, SQLite %.0f ms: ratio %.2f (target >= %.2f: %s)",
                          b.how, ours * 1e3, base * 1e3, base / ours, b.target, hvbench::Verdict(base >= b.target * ours));
        else
            hvbench::Line("inserts in bulk mode (%s) not measured", b.how);
    }
    /* per call: SQLite with a transaction per call, its default journal */
    for (const auto &i : inserts) {
        double ours = res.Seconds(i.name), litePerCall = res.Seconds(i.sqlite);
        if (ours > 0 && litePerCall > 0)
            hvbench::Line("per-call inserts of 40,010 records into a new store (%s): ours %.0f ms, SQLite with %s "
                          "%.0f ms: ratio %.2f (target >= 1.00: %s)", i.how, ours * 1e3, i.baseline,
                          litePerCall * 1e3, litePerCall / ours, hvbench::Verdict(litePerCall >= ours));
        else
            hvbench::Line("inserts (%s) not measured", i.how);
        if (ours > 0 && lite > 0)
            hvbench::Line("per-call inserts (%s) against SQLite's one transaction %.0f ms: ratio %.2f", i.how,
                          lite * 1e3, lite / ours);
    }
    for (const auto &i : inserts) {
        double with = res.Seconds(i.name), without = res.Seconds(i.without);
        if (with > 0 && without > 0)
            hvbench::Line("the journal's cost, per-call inserts (%s): with %.0f ms, without %.0f ms: ratio %.2f",
                          i.how, with * 1e3, without * 1e3, with / without);
    }
    for (const char *days : {"1", "30"}) {
        std::string a = std::string("BM_LocalStoreSelect/") + days + "/1", b = std::string("BM_LocalStoreSelect/") + days + "/0";
        double with = res.Seconds(a), without = res.Seconds(b);
        if (with > 0 && without > 0)
            hvbench::Line("the journal's cost, 1,000 %s-day selects: with %.2f ms, without %.2f ms: ratio %.2f", days,
                          with * 1e3, without * 1e3, with / without);
    }
    for (const char *days : {"1", "30"}) {
        std::string o = std::string("BM_LocalStoreSelect/") + days + "/1", l = std::string("BM_SqliteSelect/") + days;
        double to = res.Seconds(o), tl = res.Seconds(l);
        if (to <= 0 || tl <= 0) {
            hvbench::Line("%s-day selects not measured", days);
            continue;
        }
        double fo = res.Counter(o, "found"), fl = res.Counter(l, "found");
        /* one-day selects are what the views make most */
        const double target = days[0] == '1' && days[1] == 0 ? 2.0 : 1.0;
        hvbench::Line("1,000 %s-day selects: ours %.2f ms (%.0f attendances), SQLite %.2f ms (%.0f): "
                      "ratio %.2f (target >= %.2f: %s)%s",
                      days, to * 1e3, fo, tl * 1e3, fl, tl / to, target, hvbench::Verdict(tl >= target * to),
                      fo == fl ? "" : " (the numbers found differ)");
    }
}

void SummariseChecksum(const hvbench::Results &res)
{
    for (int64_t size : kChecksumSizes) {
        std::string t = "BM_CellChecksum/" + std::to_string(size) + "/0";
        std::string c = "BM_CellChecksum/" + std::to_string(size) + "/1";
        double tables = res.Seconds(t), clmul = res.Seconds(c);
        if (tables > 0 && clmul > 0)
            hvbench::Line("the checksum of a cell of %d bytes: tables %.1f ns, carry-less multiplication %.1f ns: "
                          "%.2f times faster", (int)size, tables * 1e9, clmul * 1e9, tables / clmul);
    }
}

void SummariseAll(const hvbench::Results &res)
{
    Summarise(res);
    SummariseChecksum(res);
}

hvbench::Summary summary("bench_local_store", SummariseAll);

}  // namespace
