/* The user's vCalendar import of a large file, on line and off line, at
** three sizes: what an event costs as the file grows.
**
** The file: a desktop program's export of a busy shared agenda, 20 timed
** events a day (half an hour each from 08:00 to 18:00 UTC, from 6 January
** 2020 on), each with a title and a one-line description, CR LF lines with
** the program's PRODID, UID and CLASS; 2,500, 20,000 and 100,000 events.
**
** The import: VRX_ImportVCalendar::InputEntries from the file's path over
** the whole range of times, events and tasks, the review's logic
** (VRX_vCalImportDlg, the dialog's part left out) answered with Add All,
** so that every entry is kept by the review; the creation, the refresh of
** the item cache and the views told, as File > Import... runs it.
**
** BM_ImportOnline: into the user's agenda on a new node of the stand-in
** server, served by calserver in this process on a Unix-domain socket,
** signed in as the user. BM_ImportOffline: into the user's agenda in a new
** local store, signed in off line (each created event queued for upload,
** as off-line work makes it). The node or the store, the sign-in and the
** file are made before the clock starts. Each iteration takes the sizes in
** turns: 2,500, 20,000, 2,500 again and 100,000, so that a change of the
** machine's load meets them all.
**
** The time is the processor time of the whole process (the client's
** thread and the server's), which the load of a shared machine lengthens
** less than the wall time; the wall time of all four imports is the
** counter wall_s. The targets: an event at 20,000 and at 100,000 costs at
** most 1.10 times what it costs at 2,500 (the mean of the two), on line
** and off line; the median of three repetitions. With HV_BENCH_STEPS set
** each import prints its time split by step (the reader and the
** selection, the review, the creation with the refresh).
**
** HV_BENCH_SEQUENTIAL_NUMBERS set (a diagnosis, not the import as it runs):
** the local store draws its new numbers from a counter instead of the
** system's random source, in the order its indexes sort them, so that
** every index keyed by the event number takes each new key beside the last
** one instead of in a leaf at a new place; what the ratio then loses is the
** share of that random placement in it. */
#include "benchagenda.h"
#include "benchmain.h"

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "CMotifProfile.h"
#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_GenPrefs.h"
#include "VRX_ImportPrompts.h"
#include "VRX_ImportVCalendar.h"
#include "VRX_TextProfile.h"
#include "VRX_vCalImportDlg.h"
#include "calserver.h"
#include "lstcreate.h"
#include "lsthelp.h"
#include "morvane/errlog.h"
#include "ovicmp.h"
#include "serverapi.h"

namespace {

const OVIAPI_xItemId kUser = {300, 12};
const int kPerDay = 20;

using hvbench::ClockSeconds;

/* The processor clock of the server's thread while an on-line session
** runs, for the split of HV_BENCH_STEPS. */
clockid_t gServerClock;
bool gServerClockSet = false;

double ServerSeconds() { return gServerClockSet ? ClockSeconds(gServerClock) : 0; }

/* The desktop program's export of that many events, written once a size. */
const std::string &FileOf(int events)
{
  static hvbench::TempDir dir;
  static std::string paths[3];
  const int slot = events <= 2500 ? 0 : events <= 20000 ? 1 : 2;
  if (!paths[slot].empty()) return paths[slot];
  paths[slot] = dir.path + "/agenda" + std::to_string(events) + ".vcs";
  std::ofstream out(paths[slot], std::ios::binary);
  out << "BEGIN:VCALENDAR\r\nPRODID:-//Desktop Organizer//Calendar 6.0//EN\r\nVERSION:1.0\r\n";
  struct tm day = {};
  day.tm_year = 2020 - 1900;
  day.tm_mon = 0;
  day.tm_mday = 6;
  for (int i = 0; i < events; i++) {
    struct tm d = day;
    d.tm_mday += i / kPerDay;
    timegm(&d);   // the date normalised
    const int slotOfDay = i % kPerDay, hour = 8 + slotOfDay / 2, minute = slotOfDay % 2 * 30;
    char start[64], end[64];
    snprintf(start, sizeof start, "%04d%02d%02dT%02d%02d00Z", d.tm_year + 1900, d.tm_mon + 1, d.tm_mday, hour, minute);
    snprintf(end, sizeof end, "%04d%02d%02dT%02d%02d00Z", d.tm_year + 1900, d.tm_mon + 1, d.tm_mday,
             hour + (minute + 30) / 60, (minute + 30) % 60);
    out << "BEGIN:VEVENT\r\nUID:desktop-" << i << "@organizer.example\r\nCLASS:PUBLIC\r\nDTSTART:" << start
        << "\r\nDTEND:" << end << "\r\nSUMMARY:Team slot " << i << "\r\nDESCRIPTION:Room 4, bring the notes of item "
        << i % 97 << "\r\nEND:VEVENT\r\n";
  }
  out << "END:VCALENDAR\r\n";
  return paths[slot];
}

/* The alerts of the import, counted instead of shown. */
struct QuietPrompts : VRX_ImportPrompts {
  int errors = 0, warnings = 0;
  std::string last;
  bool ChooseFile(const VRX_String &, VRX_String &) override { return false; }
  void Error(const VRX_String &m) override
  {
    errors++;
    last = m.GetText() ? m.GetText() : "";
  }
  void Warn(const VRX_String &m) override
  {
    warnings++;
    last = m.GetText() ? m.GetText() : "";
  }
  void Done(const VRX_String &) override {}
};

QuietPrompts &ThePrompts()
{
  static QuietPrompts prompts;
  return prompts;
}

void Quiet()
{
  static hvbench::QuietHooks hooks;
  QuietPrompts &prompts = ThePrompts();
  static bool done = false;
  if (done) return;
  done = true;
  ErrLogSetDeviceFiles("/dev/null", "/dev/null");
  VRX_SetAppHooks(&hooks);
  VRX_ImportPrompts::Set(&prompts);
}

/* The review as the user answers it: Add All on its first page. */
struct AddAll : VRX_vCalImportDlg {
  int closed = 0;
  const char *GetNewlineString() override { return "\n"; }
  void SetPageData() override {}
  void CloseDialog() override { closed++; }
  void DisplayInfoDlg(VRX_String &, VRX_String &) override {}
};

/* The user's import with the review answered by Add All; the processor
** time of its steps with HV_BENCH_STEPS. */
struct Engine : VRX_ImportVCalendar {
  double readAt = 0, reviewAt = 0, createAt = 0, reviewed = 0, added = 0;
  const bool steps = getenv("HV_BENCH_STEPS") != nullptr;
  using VRX_ImportVCalendar::VRX_ImportVCalendar;
  void AddToCalendar(OVIAPI_xItemId &target, S16 offset, VCAL_HLIST_STRUCT &lists) override
  {
    if (!steps) return VRX_ImportVCalendar::AddToCalendar(target, offset, lists);
    const double at = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    try {
      VRX_ImportVCalendar::AddToCalendar(target, offset, lists);
    } catch (...) {
      added += ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - at;
      throw;
    }
    added += ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - at;
  }
  int ReadEntries() override
  {
    readAt = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    return VRX_ImportVCalendar::ReadEntries();
  }
  int FilterEntries() override
  {
    reviewAt = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    AddAll review;
    review.SetInput(this);
    review.OnAddAll();
    reviewed = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - reviewAt;
    return review.closed != 0;
  }
  int CreateEntries() override
  {
    createAt = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    return VRX_ImportVCalendar::CreateEntries();
  }
};

/* The import of the file of that many events into the user's agenda; the
** processor time of the process, or a negative value after a failure. */
double Import(VRX_Database &db, int events, const char *road, double &wall)
{
  const std::string &path = FileOf(events);
  VRX_XItemMap agendas;
  agendas.Add(db.GetCurrentItemId(), db.GetCurrentItem());
  Engine engine(db, VRX_String(path.c_str()), agendas, 1, 1, kTransferAllFrom, kTransferAllTo);
  const double wallStart = ClockSeconds(CLOCK_MONOTONIC), start = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID),
               serverStart = ServerSeconds();
  const int ok = engine.InputEntries();
  const double cpu = ClockSeconds(CLOCK_PROCESS_CPUTIME_ID) - start, server = ServerSeconds() - serverStart;
  wall = ClockSeconds(CLOCK_MONOTONIC) - wallStart;
  if (getenv("HV_BENCH_STEPS")) {
    const double end = start + cpu;
    fprintf(stderr,
            "%s %d: %.0f ms: reading and the selection %.0f ms, the review %.0f ms, the creation %.0f ms (the "
            "calendar's calls %.0f ms, the rest with the refresh %.0f ms); the server's thread %.0f ms of it "
            "(wall %.0f ms)\n",
            road, events, cpu * 1e3, (engine.reviewAt - engine.readAt) * 1e3, engine.reviewed * 1e3,
            (end - engine.createAt) * 1e3, engine.added * 1e3, (end - engine.createAt - engine.added) * 1e3,
            server * 1e3, wall * 1e3);
  }
  if (!ok || engine.MadeInstances() != static_cast<U32>(events)) {
    fprintf(stderr, "bench_import: %s import of %d events answered %d and made %u instances; the last alert: %.300s\n",
            road, events, ok, static_cast<unsigned>(engine.MadeInstances()), ThePrompts().last.c_str());
    return -1;
  }
  return cpu;
}

/* The user signed in on node 12 of the connected host; zones() runs
** between the sign-in and the building of the time zones. */
template <typename Zones>
void SignIn(hvbench::BenchDatabase &db, Zones zones)
{
  VRX_String node12("12");
  db.ConnectToNode(node12);
  db.Login(kUser, "wonder");
  zones();
  db.BuildTimeZones();
  VRX_GenPrefs::Read(db);
}

void SignOff(hvbench::BenchDatabase *db)
{
  try {
    if (db && db->GetState() > 0) db->HostDisconnect();
  } catch (...) {
  }
}

/* A new node of the stand-in server with the user alone, served from a
** thread, and a database signed in on it. */
struct OnlineSession {
  hvbench::TempDir dir;
  CalServer *srv = nullptr;
  std::thread loop;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<hvbench::BenchDatabase> db;
  bool ok = false;
  OnlineSession()
  {
    std::ofstream(dir.path + "/seed.ini") << "[node]\nid = 12\nname = bench\n"
                                             "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\n"
                                             "given = Alice\n";
    const std::string node = dir.path + "/node";
    if (CalServerInit(node.c_str(), (dir.path + "/seed.ini").c_str()) != 0 || CalServerOpen(&srv, node.c_str()) != 0 ||
        CalServerListenUnix(srv, (dir.path + "/cal.sck").c_str()) != 0)
      return;
    char host[256] = {0};
    gethostname(host, sizeof host - 1);
    const std::string path = dir.path + "/profile";
    std::ofstream(path) << "[MVSCHED]\nerrlog = FALSE\nhost = " << host << "\ntmp_dir = " << dir.path
                        << "\nsocketfile = cal.sck\ntr_timeout = 60\n";
    loop = std::thread([this] { CalServerRun(srv); });
    gServerClockSet = pthread_getcpuclockid(loop.native_handle(), &gServerClock) == 0;
    profile.reset(new CMotifProfile(path.c_str()));
    db.reset(new hvbench::BenchDatabase(profile.get(), "", ""));
    try {
      VRX_String none;
      db->HostConnect(host, none, 0);
      SignIn(*db, [] {});
      ok = true;
    } catch (int) {
    }
  }
  ~OnlineSession()
  {
    SignOff(db.get());
    db.reset();
    if (srv) CalServerStop(srv);
    gServerClockSet = false;
    if (loop.joinable()) loop.join();
    if (srv) CalServerClose(&srv);
  }
};

/* A new local store of node 12 owned by the user, and a database signed
** in on it off line. */
struct OfflineSession {
  hvbench::TempDir dir;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<hvbench::BenchDatabase> db;
  bool ok = false;
  OfflineSession()
  {
    const std::string data = dir.path + "/OfflineData", index = dir.path + "/OfflineIndex",
                      path = dir.path + "/profile";
    std::ofstream(path) << "[MVSCHED]\nerrlog = FALSE\n";
    BaseAccess *ba = nullptr;
    if (LST_Create(data.c_str(), index.c_str()) != 0 ||
        ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()) != 0)
      return;
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = kUser;
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.SurName, "Liddell");
    strcpy(it.X400_Name.GivenName, "Alice");
    it.PassWordRequired = 1;
    strcpy(it.PassWord, "wonder");
    const bool made = LST_OwnerSet(ba, &kUser, "calhost") == 0 && LST_ItemAddOrUpdate(ba, 2, &it) == 0;
    DisconnectFromLst(&ba);
    if (!made) return;
    profile.reset(new CMotifProfile(path.c_str()));
    db.reset(new hvbench::BenchDatabase(profile.get(), data, index));
    try {
      db->HostConnectLocal(data.c_str(), index.c_str());
      SignIn(*db, [&] {
        // the node's parameters and zones as a download leaves them: UTC
        const std::string params = dir.path + "/OfflineParameters", zones = dir.path + "/OfflineTimeZones";
        std::ofstream(params) << "[TIMEZONE]\ndefault = UCT\n";
        std::ofstream(zones) << "[UCT]\nindex = 0\nname = Universal\n"
                                "begin1 = 0 3 1 4 1991-2037 0 UCT 0\nend1 = 0 1 25 10 1991-2037 0 UCT 0\n";
        db->InstallLocalProfiles(new CMotifTextProfile(params.c_str()), new CMotifTextProfile(zones.c_str()));
      });
      ok = true;
    } catch (int) {
    }
  }
  ~OfflineSession() { SignOff(db.get()); }
};

/* One import of the file of that many events into a new session; its
** processor time, or a negative value. */
template <class Session>
double ImportInto(int events, const char *road, double &wall)
{
  Session s;
  if (!s.ok) return -1;
  return Import(*s.db, events, road, wall);
}

const int kSizes[] = {2500, 20000, 100000};

/* A counter's bytes as the store's scripted source gives them, four draws a
** number: the first draw, the counter's lowest byte, becomes the number's
** highest, so that on this machine's byte order the number's bytes in
** memory, which the indexes compare, run from the counter's highest byte to
** its lowest and each number sorts after the one before. */
int CountedByte()
{
  static U32 counter = 1u << 24;
  static int drawn = 0;
  const int byte = static_cast<int>((counter >> (8 * drawn)) & 0xFFu);
  if (++drawn == 4) drawn = 0, counter++;
  return byte;
}

/* The three sizes in turns in each iteration, each into a new node or
** store, the 2,500 before each larger one (its cost the mean of the two),
** so that the ratios come from the same minutes of a shared machine. The
** counters: the microseconds an event at each size and the ratios. */
template <class Session>
void Run(benchmark::State &state, const char *road)
{
  Quiet();
  for (int n : kSizes) FileOf(n);
  if (getenv("HV_BENCH_SEQUENTIAL_NUMBERS")) ls_RandomSourceSet(CountedByte);
  double walls = 0, perEvent[3] = {0, 0, 0}, ratios[2] = {0, 0};
  for (auto _ : state) {
    double took[4], wall = 0, total = 0;
    const int order[] = {2500, 20000, 2500, 100000};
    for (int i = 0; i < 4; i++) {
      took[i] = ImportInto<Session>(order[i], road, wall);
      if (took[i] < 0) {
        state.SkipWithError("the import did not make every event");
        return;
      }
      total += took[i];
      walls += wall;
    }
    const double base = (took[0] + took[2]) / 2 / 2500;
    perEvent[0] = base;
    perEvent[1] = took[1] / 20000;
    perEvent[2] = took[3] / 100000;
    ratios[0] = perEvent[1] / base;
    ratios[1] = perEvent[2] / base;
    state.SetIterationTime(total);
  }
  state.counters["us_2500"] = perEvent[0] * 1e6;
  state.counters["us_20000"] = perEvent[1] * 1e6;
  state.counters["us_100000"] = perEvent[2] * 1e6;
  state.counters["ratio_20000"] = ratios[0];
  state.counters["ratio_100000"] = ratios[1];
  state.counters["wall_s"] = walls;
}

void BM_ImportOnline(benchmark::State &state) { Run<OnlineSession>(state, "on line"); }
void BM_ImportOffline(benchmark::State &state) { Run<OfflineSession>(state, "off line"); }

// an iteration imports 125,000 events: one a repetition, the median of three
BENCHMARK(BM_ImportOnline)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_ImportOffline)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

void Summarise(const hvbench::Results &res)
{
  for (const char *road : {"Online", "Offline"}) {
    const std::string name = std::string("BM_Import") + road;
    const char *words = road[1] == 'n' ? "on line (calserver on a Unix socket)" : "off line (the local store)";
    const double base = res.Counter(name, "us_2500");
    if (!res.Ran(name) || base <= 0) {
      hvbench::Line("import %s not measured", words);
      continue;
    }
    for (int events : {20000, 100000}) {
      const std::string n = std::to_string(events);
      const double per = res.Counter(name, "us_" + n), ratio = res.Counter(name, "ratio_" + n);
      hvbench::Line("import of %s events %s: %.1f us an event, %.1f at 2,500 (in turns, median of three): cost "
                    "per event %.2fx (target <= 1.10: %s)",
                    events == 20000 ? "20,000" : "100,000", words, per, base, ratio,
                    hvbench::Verdict(ratio <= 1.10));
    }
  }
}

hvbench::Summary summary("bench_import", Summarise);

}  // namespace
