/* The download of an agenda of 10,000 meetings from the stand-in server,
** on the road the program takes and through the engine alone, against the
** same records fetched with the server API and written by the store's
** per-call path.
**
** The node: the user and one colleague; 10,000 meetings of the user over
** two weeks, each with one instance and two attendances (the user's and
** the colleague's), 40,000 records with the two people's items. The
** server runs in this process on a Unix-domain socket.
**
** BM_DownloadWindow: the program's road, as File > Download for Off-line
** Work takes it after a first sign-in: the user signed in on line with the
** books connected (which made the store of the off-line directory for
** them), then CMotifDownload::Display: the download window, its work
** procedure in the toolkit's idle time, its two bars, the copies moved
** into place over the existing store and the books connected again. The
** clock runs over the whole call. Needs an X display (make bench starts
** an Xvfb when there is none).
**
** BM_Download: the download engine from its first step to the moved
** files, into copies of a new store in bulk mode, called as the window's
** work procedure calls it (ProgressSlice: units of work for up to
** VRX_Download::kSliceMs a call); the counter idle_ms is the longest such
** call, the time during which the program would not answer X events;
** idle_cpu_ms the longest call's processor time (this process: the engine,
** the server's thread and the thread that hashes the owner's password
** meanwhile), which the load of the machine does not lengthen.
**
** BM_PerCall: the baseline, in one run: the same selections of the
** user's events, instances and attendances through the server API, then
** each record written into a new store with the ordinary store calls
** (each record in the files when its call returns).
**
** With HV_BENCH_STEPS set, each download prints its wall time (and the
** steady clock's reading at its start, to line it up with a trace) and its
** processor time split between the calling thread, the server's and the
** others (the request thread, the password hash), besides the engine's
** steps and the per-call road's phases.
**
** Real time is measured (the server answers from another thread); the
** median of three repetitions. The targets: the download on the program's
** road at least 3 times faster than the baseline, and the engine's longest
** step under 50 ms. */
#include "benchmain.h"

// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include <stdlib.h>
#include <string.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Intrinsic.h>
#include <Xm/Xm.h>

#include "CAlert.h"
#include "CApplication.h"
#include "CColorTable.h"
#include "CDatabase.h"
#include "CMotifDownload.h"
#include "CMotifProfile.h"
#include "COffline.h"
#include "VRX_AppHooks.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_Database.h"
#include "VRX_Download.h"
#include "VRX_DownloadLists.h"
#include "VRX_LSTHooks.h"
#include "VRX_TextProfile.h"
#include "apisession.h"
#include "baseaccess.h"
#include "calserver.h"
#include "lstcreate.h"
#include "lststore.h"
#include "morvane/errlog.h"
#include "ovicmp.h"

namespace {

typedef std::chrono::steady_clock Clock;

const int kEvents = 10000;
const OVIAPI_xItemId kUser = {300, 12};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using hvbench::ClockSeconds;

/* The processor time of the engine's thread and the server's (not the
** thread that hashes the password meanwhile): what a call costs whatever
** else the machine runs. */
clockid_t serverClock;
bool haveServerClock = false;
double StepCpu()
{
  return ClockSeconds(CLOCK_THREAD_CPUTIME_ID) + (haveServerClock ? ClockSeconds(serverClock) : 0);
}

/* With HV_BENCH_STEPS: a download's processor time split between the
** caller's thread, the server's and the others (the request thread, the
** password hash), against its wall time. */
struct CpuSplit {
  double wall, process, self, server;
  CpuSplit()
      : wall(Seconds(Clock::now().time_since_epoch())), process(ClockSeconds(CLOCK_PROCESS_CPUTIME_ID)),
        self(ClockSeconds(CLOCK_THREAD_CPUTIME_ID)), server(haveServerClock ? ClockSeconds(serverClock) : 0)
  {
  }
  void Print(const char *what) const
  {
    if (!getenv("HV_BENCH_STEPS")) return;
    const CpuSplit now;
    const double all = now.process - process, mine = now.self - self, srv = now.server - server;
    fprintf(stderr, "%s: %.1f ms (from %.6f s), processor %.1f ms: this thread %.1f, the server %.1f, the others %.1f\n",
            what, (now.wall - wall) * 1000, wall, all * 1000, mine * 1000, srv * 1000, (all - mine - srv) * 1000);
  }
};

/* The seeded node, served from a thread for the whole program. */
struct Node {
  std::string dir, host, profile;
  CalServer *srv = nullptr;
  std::thread loop;
  bool running = false;

  Node()
  {
    ErrLogSetDeviceFiles("/dev/null", "/dev/null");
    char tmpl[] = "/tmp/hvbenchdlXXXXXX";
    dir = mkdtemp(tmpl);
    std::ofstream seed(dir + "/seed.ini");
    seed << "[node]\nid = 12\nname = bench\n"
            "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ngiven = Alice\n"
            "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n";
    for (int i = 0; i < kEvents; i++) {
      const int day = 1 + i % 14, slot = (i / 14) % 144;   // every ten minutes of a day
      char at[8];
      snprintf(at, sizeof at, "%02d:%02d", slot / 6, slot % 6 * 10);
      seed << "[entry m" << i << "]\nowner = alice\nday = " << day << "\nstart = " << at
           << "\nduration = 30\nattendees = bob\ntitle = Meeting " << i << "\n";
    }
    seed.close();
    const std::string node = dir + "/node";
    char name[256] = {0};
    gethostname(name, sizeof name - 1);
    host = name;
    if (CalServerInit(node.c_str(), (dir + "/seed.ini").c_str()) != 0 || CalServerOpen(&srv, node.c_str()) != 0 ||
        CalServerListenUnix(srv, (dir + "/cal.sck").c_str()) != 0)
      return;
    profile = dir + "/profile";
    std::ofstream(profile) << "[MVSCHED]\nerrlog = FALSE\nhost = " << host << "\ntmp_dir = " << dir
                           << "\nsocketfile = cal.sck\ntr_timeout = 60\n";
    loop = std::thread([this] { CalServerRun(srv); });
    haveServerClock = pthread_getcpuclockid(loop.native_handle(), &serverClock) == 0;
    running = true;
  }
  ~Node()
  {
    if (srv) CalServerStop(srv);
    if (loop.joinable()) loop.join();
    if (srv) CalServerClose(&srv);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Node &TheNode()
{
  static Node node;
  return node;
}

/* The database of the benchmark: no dialogs. */
class BenchDatabase : public VRX_Database {
public:
  explicit BenchDatabase(VRX_Profile *profile) : VRX_Database("Version 4.5.2", "Harvelin Calendar bench", profile) {}
  int ChooseOneAlias(VRX_String &, HLIST, U16 &) override { return 0; }
  void HandleError(EError) override {}
  void WarnUser(U16) override {}
  void WarnUser(VRX_String &) override {}
  int AskUser(U16) override { return 0; }
  int DisplayChangePasswordDialog(int) override { return 0; }
  int GetForwardSearchProfileDefault() override { return 0; }
  int GetBackwardSearchProfileDefault() override { return 0; }
  VRX_String ReturnDataFileName(int) override { return ""; }
  VRX_String ReturnIndexFileName(int) override { return ""; }
  VRX_String GetTempDirectory() override { return "/tmp/"; }
  void FileDelete(const VRX_String &) override {}
  int FileReadOnly(const VRX_String &) override { return 0; }
};

/* The store's files in a directory, the copies beside them. */
struct Files : VRX_LSTHooks {
  std::string dir;
  explicit Files(std::string d) : dir(std::move(d)) {}
  VRX_String Name(const char *name, int temporary) const
  {
    return (dir + "/" + name + (temporary ? ".tmp" : "")).c_str();
  }
  VRX_String DataFileName(int t) override { return Name("OfflineData", t); }
  VRX_String IndexFileName(int t) override { return Name("OfflineIndex", t); }
  VRX_String ParamFileName(int t) override { return Name("OfflineParameters", t); }
  VRX_String TZFileName(int t) override { return Name("OfflineTimeZones", t); }
  int FileExists(const VRX_String &path) override { return access(path.GetText(), F_OK) == 0; }
  int FileReadOnly(const VRX_String &) override { return 0; }
  void FileDelete(const VRX_String &path) override { unlink(path.GetText()); }
  int SetFileTypeAndCreator(const VRX_String &, int) override { return 0; }
  void Warn(U16) override {}
  void Warn(const VRX_String &) override {}
  int Ask(U16) override { return 1; }
  void ErrorAlert(U16) override {}
  void WarningAlert(U16) override {}
  LSTPROGRESSFCT StartProgress() override { return nullptr; }
  void EndProgress(LSTPROGRESSFCT) override {}
  VRX_Profile *ProfileWritable(const VRX_String &path) override { return new CMotifTextProfile(path.GetText()); }
  VRX_Profile *TextProfileWritable(const VRX_String &path) override { return new CMotifTextProfile(path.GetText()); }
  void CopyServerSections(VRX_Profile &) override {}
  void FetchTZProfile(int) override {}
  void CreateLSTFiles() override { LST_Create(Name("OfflineData", 0).GetText(), Name("OfflineIndex", 0).GetText()); }
  int StartDownload(int, int, int, int) override { return 0; }
};

/* The engine with its window's part as plain file work; every call of the
** progress procedure timed. */
struct Engine : VRX_Download {
  Files &files;
  double longest = 0, longestRecords = 0, longestCpu = 0;
  U32 longestStep = 0;
  std::map<U32, double> perStep, longestOfStep;
  std::map<U32, int> callsOfStep;
  Engine(VRX_Database &db, Files &f) : VRX_Download(db, f), files(f) {}
  bool Run() override { return true; }
  VRX_Profile *ReturnProfile(VRX_String &name) override { return files.ProfileWritable(name); }
  void InitProgress(U32, U32, const VRX_String &, U32, U32, const VRX_String &, U32, U32) override {}
  void UpdateProgress(U32, U32, U32, U32, const VRX_String *, U32, U32, const VRX_String *) override {}
  int AskUser(const VRX_String &) override { return 1; }
  void ShowServiceError(const char *, int, unsigned long) override {}
  void StartUpload(VRX_UploadFlags &) override {}
  void MoveLSTFromTemp() override
  {
    for (const char *n : {"OfflineParameters", "OfflineTimeZones", "OfflineIndex", "OfflineData"})
      rename(files.Name(n, 1).GetText(), files.Name(n, 0).GetText());
  }
  void MoveLSTToTemp(int) override {}
  void DeleteTempFiles() override
  {
    for (const char *n : {"OfflineParameters", "OfflineTimeZones", "OfflineIndex", "OfflineData"})
      unlink(files.Name(n, 1).GetText());
  }
  void PrepareOfflineDirectory() override {}
  int RunAll()
  {
    for (;;) {
      const U32 step = Step();   // the step this call began in
      const Clock::time_point t = Clock::now();
      const double cpu = StepCpu();
      const int r = ProgressSlice();
      const double took = Seconds(Clock::now() - t);
      longestCpu = std::max(longestCpu, StepCpu() - cpu);
      perStep[step] += took;
      callsOfStep[step]++;
      longestOfStep[step] = std::max(longestOfStep[step], took);
      if (took > longest) longest = took, longestStep = step;
      if (step != 4) longestRecords = std::max(longestRecords, took);
      if (r) return r;
    }
  }
};

/* A signed-in session of the user and a fresh directory per iteration. */
struct Session {
  std::string dir;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<BenchDatabase> db;
  bool ok = false;
  Session()
  {
    Node &node = TheNode();
    if (!node.running) return;
    char tmpl[] = "/tmp/hvbenchstoreXXXXXX";
    dir = mkdtemp(tmpl);
    const std::string copy = dir + "/profile";
    std::filesystem::copy_file(node.profile, copy);
    profile.reset(new CMotifProfile(copy.c_str()));
    db.reset(new BenchDatabase(profile.get()));
    try {
      VRX_String alias("12");
      db->HostConnect(node.host.c_str(), alias, 1);
      db->Login(kUser, "wonder");
      ok = true;
    } catch (int) {
    }
  }
  ~Session()
  {
    try {
      if (db) db->HostDisconnect();
    } catch (int) {
    }
    db.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

/* The toolkit and the application object of the program, once. */
struct QuietHooks : VRX_AppHooks {
  int DisplayError(Parent, const VRX_String &text, U16, U16) override
  {
    fprintf(stderr, "bench_download: the program's message: %s\n", text.GetText() ? text.GetText() : "");
    return 1;
  }
  int AskQuestion(Parent, const VRX_String &text, U16) override
  {
    fprintf(stderr, "bench_download: the program's question: %s\n", text.GetText() ? text.GetText() : "");
    return 1;
  }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};
struct Toolkit {
  XtAppContext context = nullptr;
  Widget shell = nullptr;
  std::unique_ptr<CApplication> app;
  QuietHooks hooks;
  int questions = 0;
  Toolkit()
  {
    XtToolkitInitialize();
    CColorTable::RegisterPixelConverter();
    context = XtCreateApplicationContext();
    XtAppSetFallbackResources(context, CApplication::FallbackResources());
    int argc = 1;
    char name[] = "hvcal";
    char *argv[] = {name, nullptr};
    Display *display = XtOpenDisplay(context, nullptr, "hvcal", "HarvelinCalendar", nullptr, 0, &argc, argv);
    if (!display) return;
    shell = XtVaAppCreateShell("hvcal", "HarvelinCalendar", applicationShellWidgetClass, display,
                               XtNmappedWhenManaged, False, XtNwidth, 10, XtNheight, 10, nullptr);
    app.reset(new CApplication(shell, context, 0, nullptr));
    VRX_SetAppHooks(&hooks);
    COffline::Install();
  }
};
Toolkit &TheToolkit()
{
  static Toolkit toolkit;
  return toolkit;
}

/* A question the program asks meanwhile is answered with its first button
** and counted (the road measured asks none). */
void AnswerQuestions(XtPointer client, XtIntervalId *)
{
  Toolkit *t = static_cast<Toolkit *>(client);
  if (CAlert *alert = CAlert::GetShownAlert()) {
    if (Widget yes = XtNameToWidget(alert->baseWidget(), "*btn1")) {
      t->questions++;
      XtCallCallbacks(yes, XmNactivateCallback, nullptr);
    }
  }
  XtAppAddTimeOut(t->context, 20, AnswerQuestions, t);
}

/* The program's database over a copy of the profile in a home of its own
** with the settings folder and its cache as the program's first start
** makes them, signed in with its books, the off-line directory beside. */
struct ProgramDatabase : CDatabase {
  explicit ProgramDatabase(VRX_Profile *p) : CDatabase("Version 4.5.2", "Harvelin Calendar bench", p) {}
};
struct ProgramSession {
  std::string dir, offline, home;
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<ProgramDatabase> db;
  bool ok = false;
  ProgramSession()
  {
    Node &node = TheNode();
    if (!node.running) return;
    char tmpl[] = "/tmp/hvbenchwinXXXXXX";
    dir = mkdtemp(tmpl);
    offline = dir + "/offline/";
    std::filesystem::create_directories(offline);
    if (const char *h = getenv("HOME")) home = h;
    setenv("HOME", dir.c_str(), 1);
    std::filesystem::create_directories(dir + "/.HarvelinCalendar/cache");
    snprintf(VRX_OfflinePrefs::Get()->OfflinePath, sizeof VRX_OfflinePrefs::Get()->OfflinePath, "%s",
             offline.c_str());
    const std::string copy = dir + "/.HarvelinCalendar/profile";
    std::filesystem::copy_file(node.profile, copy);
    profile.reset(new CMotifProfile(copy.c_str()));
    db.reset(new ProgramDatabase(profile.get()));
    try {
      VRX_String alias("12");
      db->HostConnect(node.host.c_str(), alias, 1);
      db->Login(kUser, "wonder");
      ok = COffline::ConnectAddressBooks(*db) == 1;
    } catch (int) {
    }
  }
  ~ProgramSession()
  {
    try {
      if (db) db->HostDisconnect();
    } catch (int) {
    }
    db.reset();
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_DownloadWindow(benchmark::State &state)
{
  Toolkit &toolkit = TheToolkit();
  if (!toolkit.shell) {
    state.SkipWithError("no X display");
    return;
  }
  static bool answering = false;
  if (!answering) XtAppAddTimeOut(toolkit.context, 20, AnswerQuestions, &toolkit);
  answering = true;
  for (auto _ : state) {
    ProgramSession s;
    if (!s.ok) {
      state.SkipWithError("no server or no store for the books");
      return;
    }
    std::error_code ec;
    const auto before = std::filesystem::file_size(s.offline + "OfflineData", ec);
    const CpuSplit split;
    const Clock::time_point start = Clock::now();
    const int done = CMotifDownload::Display(toolkit.shell, VRX_DownloadFlags{1, 1, 0, 1});
    state.SetIterationTime(Seconds(Clock::now() - start));
    split.Print("the program's road");
    const auto after = std::filesystem::file_size(s.offline + "OfflineData", ec);
    if (!s.db->ABFunctionsEnabled() || s.db->GetABSession() == s.db->GetSession()) {
      state.SkipWithError("the books were not connected again after the download");
      return;
    }
    if (done != 1 || before == 0 || after < before + 40000u * 100u) {
      fprintf(stderr, "bench_download: the download window answered %d, the store %lu bytes before, %lu after\n",
              done, (unsigned long)before, (unsigned long)after);
      state.SkipWithError("the download did not finish over the existing store");
    }
  }
  state.counters["questions"] = toolkit.questions;
}

void BM_Download(benchmark::State &state)
{
  double longest = 0, records = 0, cpu = 0;
  U32 attendances = 0, step = 0;
  for (auto _ : state) {
    Session s;
    if (!s.ok) {
      state.SkipWithError("no server");
      return;
    }
    Files files(s.dir);
    Engine engine(*s.db, files);
    const CpuSplit split;
    const Clock::time_point start = Clock::now();
    engine.InitForDownload({1, 0, 0, 0});
    const int r = engine.RunAll();
    state.SetIterationTime(Seconds(Clock::now() - start));
    split.Print("the engine");
    if (r != 2 || engine.Written().events != (U32)kEvents) state.SkipWithError("the download did not finish");
    if (engine.longest > longest) longest = engine.longest, step = engine.longestStep;
    records = std::max(records, engine.longestRecords);
    cpu = std::max(cpu, engine.longestCpu);
    if (getenv("HV_BENCH_STEPS"))
      for (const auto &p : engine.perStep)
        fprintf(stderr, "step %u: %.1f ms in %d calls, the longest %.1f ms\n", p.first, p.second * 1000,
                engine.callsOfStep[p.first], engine.longestOfStep[p.first] * 1000);
    attendances = engine.Written().attendances;
  }
  state.counters["idle_ms"] = longest * 1000;
  state.counters["idle_step"] = step;
  state.counters["idle_rec_ms"] = records * 1000;
  state.counters["idle_cpu_ms"] = cpu * 1000;
  state.counters["attendances"] = attendances;
}

void BM_PerCall(benchmark::State &state)
{
  for (auto _ : state) {
    Session s;
    if (!s.ok) {
      state.SkipWithError("no server");
      return;
    }
    const std::string data = s.dir + "/OfflineData", index = s.dir + "/OfflineIndex";
    const CpuSplit split;
    const Clock::time_point start = Clock::now();
    BaseAccess *store = nullptr;
    if (LST_Create(data.c_str(), index.c_str()) != 0 ||
        ConnectToLst(&store, 0x80000001, nullptr, nullptr, data.c_str(), index.c_str()) != 0) {
      state.SkipWithError("no store");
      return;
    }
    HLIST items = VRX_DownloadLists::ItemIdList(&kUser, 1);
    HLIST events = nullptr, instances = nullptr;
    const Clock::time_point selecting = Clock::now();
    ERRCODE rc = VRX_DownloadLists::SelectAgendas(s.db->GetSession(), items, VRX_Download::kRangeStart,
                                                  VRX_Download::kRangeEnd, &events, &instances, nullptr);
    const double selected = Seconds(Clock::now() - selecting);
    // The attendances of the instances, some hundreds of instances a call.
    std::vector<OVIAPI_xInstanceId> ids;
    VRX_DownloadLists::ForEach(instances, [&](const void *k, const void *) {
      ids.push_back(*static_cast<const OVIAPI_xInstanceId *>(k));
    }, 4);
    std::vector<HLIST> batches;
    for (size_t at = 0; rc == 0 && at < ids.size(); at += 400) {
      HLIST batch = nullptr, atts = nullptr;
      TimePlaceListCreate(&batch);
      for (size_t i = at; i < ids.size() && i < at + 400; i++) MV_ListAddTo(batch, &ids[i], nullptr);
      rc = VRX_DownloadLists::SelectAttendances(s.db->GetSession(), batch, &atts);
      VRX_DownloadLists::Destroy(batch);
      batches.push_back(atts);
    }
    const double fetched = Seconds(Clock::now() - selecting);
    U32 written = 0, attended = 0;
    VRX_DownloadLists::ForEach(events, [&](const void *, const void *d) {
      OVIAPI_Event e = *static_cast<const OVIAPI_Event *>(d);
      if (rc == 0) rc = LST_EventAddOrUpdate(store, 0, &e);
      written++;
    }, 1);
    VRX_DownloadLists::ForEach(instances, [&](const void *, const void *d) {
      OVIAPI_EventInstance i = *static_cast<const OVIAPI_EventInstance *>(d);
      if (rc == 0) rc = LST_InstanceAddOrUpdate(store, 0, &i);
    }, 2);
    for (HLIST &atts : batches) {
      VRX_DownloadLists::ForEach(atts, [&](const void *, const void *d) {
        OVIAPI_EventAttendance a = *static_cast<const OVIAPI_EventAttendance *>(d);
        if (rc == 0) rc = LST_AttendAddOrUpdate(store, 0, &a);
        attended++;
      }, 3);
      VRX_DownloadLists::Destroy(atts);
    }
    VRX_DownloadLists::Destroy(events);
    VRX_DownloadLists::Destroy(instances);
    VRX_DownloadLists::Destroy(items);
    DisconnectFromLst(&store);
    state.SetIterationTime(Seconds(Clock::now() - start));
    split.Print("per call");
    if (getenv("HV_BENCH_STEPS"))
      fprintf(stderr, "per call: agenda selection %.1f ms, with the attendances %.1f ms, all %.1f ms\n",
              selected * 1000, fetched * 1000, Seconds(Clock::now() - start) * 1000);
    if (rc != 0 || written != (U32)kEvents || attended != 2u * kEvents)
      state.SkipWithError("the records were not all written");
  }
}

BENCHMARK(BM_DownloadWindow)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Download)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerCall)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void Summarise(const hvbench::Results &res)
{
  const double road = res.Seconds("BM_DownloadWindow"), ours = res.Seconds("BM_Download"),
               base = res.Seconds("BM_PerCall");
  if (road == 0 || base == 0) {
    hvbench::Line("download on the program's road not measured (an X display is needed)");
  } else {
    hvbench::Line("download of %d events on the program's road (the window's work procedure, its bars, the move "
                  "over an existing store, the books connected again): %.0f ms, per-call store %.0f ms (%.1fx, "
                  "target 3x: %s)",
                  kEvents, road * 1000, base * 1000, base / road, hvbench::Verdict(base / road >= 3.0));
  }
  if (ours == 0 || base == 0) {
    hvbench::Line("download not measured");
    return;
  }
  const double idle = res.Counter("BM_Download", "idle_ms"), cpu = res.Counter("BM_Download", "idle_cpu_ms");
  const int step = (int)res.Counter("BM_Download", "idle_step");
  hvbench::Line("the engine alone, into a new store: %.0f ms (%.1fx the per-call store)", ours * 1000,
                base / ours);
  hvbench::Line("longest idle step of the download %.1f ms (the median of three downloads' longest), in step %d "
                "(target under 50 ms: %s); the processor time of the longest step, the engine's and the server "
                "thread's: %.1f ms (%s)",
                idle, step, hvbench::Verdict(idle < 50.0), cpu, hvbench::Verdict(cpu < 50.0));
}

hvbench::Summary summary("bench_download", Summarise);

}  // namespace
