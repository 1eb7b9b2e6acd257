/* A monthly page of a full month: 1,000 meetings of the signed-in owner
** over the 30 days of November 2023, each with one instance and the
** owner's attendance, in an off-line store filled once before the runs.
**
** BM_MonthPageWritten: the month's job made, prepared (the agenda loaded
** into a new item cache, the day texts formatted) and printed through the
** driver into a PostScript file, one sheet without overflow pages.
**
** BM_GhostscriptRenders: Ghostscript's own run over that file (to the null
** device), the yardstick: the summary states our writing as a share of it;
** the goal is at most a tenth. Needs gs on the path; without it that
** benchmark is skipped. Real time is measured.
**
** With HV_BENCH_MONTH_PS set to a path, the written page is copied there. */
#include "benchmain.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CFile.h"
#include "CMotifProfile.h"
#include "CPostScriptDeviceContext.h"
#include "PR_AgendaPageJobs.h"
#include "VRX_AppHooks.h"
#include "VRX_Database.h"
#include "VRX_PrintingContext.h"
#include "VRX_PrintingOptions.h"
#include "VRX_SharedData.h"
#include "VRX_TextProfile.h"
#include "lsbulk.h"
#include "lstcreate.h"
#include "lststore.h"
#include "serverapi.h"

namespace {

const U16 kNode = 12;
const U16 kOwnerId = 300;
const U16 kFirstDay = 11994;   // 1 November 2023, a day number (UCT: local is UTC)
const U32 kEvents = 1000;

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

struct QuietHooks : VRX_AppHooks {
  int DisplayError(Parent, const VRX_String &, U16, U16) override { return 1; }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 1; }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};

class BenchDatabase : public VRX_Database {
public:
  BenchDatabase(VRX_Profile *profile, std::string data, std::string index)
      : VRX_Database("Version 4.5.2", "Harvelin Calendar benchmarks", profile), mData(data), mIndex(index)
  {
  }
  int ChooseOneAlias(VRX_String &, HLIST, U16 &) override { return 0; }
  void HandleError(EError) override {}
  void WarnUser(U16) override {}
  void WarnUser(VRX_String &) override {}
  int AskUser(U16) override { return 0; }
  int DisplayChangePasswordDialog(int) override { return 1; }
  int GetForwardSearchProfileDefault() override { return 0; }
  int GetBackwardSearchProfileDefault() override { return 0; }
  VRX_String ReturnDataFileName(int) override { return mData.c_str(); }
  VRX_String ReturnIndexFileName(int) override { return mIndex.c_str(); }
  VRX_String GetTempDirectory() override { return "/tmp/"; }
  void FileDelete(const VRX_String &) override {}
  int FileReadOnly(const VRX_String &) override { return 0; }

private:
  std::string mData, mIndex;
};

QuietHooks gHooks;

OVIAPI_xItemId Owner() { return OVIAPI_xItemId{kOwnerId, kNode}; }

bool AddEvent(BaseAccess *ba, U32 n)
{
  OVIAPI_Event ev;
  OVIAPI_EventInstance in;
  OVIAPI_EventAttendance at;
  memset(&ev, 0, sizeof ev);
  memset(&in, 0, sizeof in);
  memset(&at, 0, sizeof at);
  ev.xEventId.EventId = n + 1;
  ev.xEventId.NodeId = kNode;
  ev.xOwner = ev.xCreator = Owner();
  snprintf(ev.EventTitle, sizeof ev.EventTitle, "Meeting %u", (unsigned)n);
  in.xEvInstId.xEventId = ev.xEventId;
  in.xEvInstId.InstId = 1;
  in.StartTime = (kFirstDay - 1 + n % 30u) * 1440u + (8u + n % 10u) * 60u;
  in.Duration = 45;
  in.AttendeesCount = 1;
  snprintf(in.Title, sizeof in.Title, "Meeting %u about the figures", (unsigned)n);
  at.xEvInstAttId.xEvInstId = in.xEvInstId;
  at.xEvInstAttId.xItemId = Owner();
  at.StartTime = in.StartTime;
  at.Duration = in.Duration;
  at.Confirmed = at.Attending = at.TimeOk = 1;
  return LST_EventAddOrUpdate(ba, LST_MODE_ADD, &ev) == 0 && LST_InstanceAddOrUpdate(ba, LST_MODE_ADD, &in) == 0 &&
         LST_AttendAddOrUpdate(ba, LST_MODE_ADD, &at) == 0;
}

struct Agenda {
  TempDir dir;
  std::string data = dir.File("OfflineData"), index = dir.File("OfflineIndex"), ps = dir.File("month.ps");
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<BenchDatabase> db;
  bool ok = false;

  Agenda()
  {
    std::string profilePath = dir.File("profile");
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog=FALSE\n";
    if (!Fill())
      return;
    profile.reset(new CMotifProfile(profilePath.c_str()));
    db.reset(new BenchDatabase(profile.get(), data, index));
    try {
      db->HostConnectLocal(data.c_str(), index.c_str());
      VRX_String node("12");
      db->ConnectToNode(node);
      db->Login(Owner(), "Secret");
      std::string params = dir.File("OfflineParameters"), zones = dir.File("OfflineTimeZones");
      std::ofstream(params) << "[TIMEZONE]\ndefault = UCT\n";
      std::ofstream(zones) << "[UCT]\nindex = 0\nname = Universal\n"
                              "begin1 = 0 3 1 4 1991-2037 0 UCT 0\nend1 = 0 1 25 10 1991-2037 0 UCT 0\n";
      db->InstallLocalProfiles(new CMotifTextProfile(params.c_str()), new CMotifTextProfile(zones.c_str()));
      db->BuildTimeZones();
    } catch (...) {
      return;
    }
    ok = db->GetSession() != nullptr;
  }
  ~Agenda()
  {
    if (!db)
      return;
    try {
      db->HostDisconnectAB();
      db->HostDisconnect();
    } catch (...) {
    }
  }
  bool Fill()
  {
    if (LST_Create(data.c_str(), index.c_str()) != 0)
      return false;
    BaseAccess *ba = nullptr;
    if (ConnectToLst(&ba, OVI_MODE_KEEPLOG, nullptr, nullptr, data.c_str(), index.c_str()) != 0)
      return false;
    OVIAPI_Item it;
    memset(&it, 0, sizeof it);
    it.ItemKey = Owner();
    it.Type = OVIAPI_ITEMTYPE_PERSON;
    strcpy(it.X400_Name.SurName, "Lee");
    it.PassWordRequired = 1;
    strcpy(it.PassWord, "Secret");
    OVIAPI_xItemId owner = Owner();
    bool filled = LST_OwnerSet(ba, &owner, "calhost") == 0 && LST_ItemAddOrUpdate(ba, LST_MODE_ADD, &it) == 0;
    filled = filled && LsBulkBegin(ba) == 0;
    for (U32 n = 0; filled && n < kEvents; n++)
      filled = AddEvent(ba, n);
    filled = filled && LsBulkEnd(ba) == 0;
    DisconnectFromLst(&ba);
    return filled;
  }

  /* The month page into the PostScript file; 0 or the first code. */
  int WriteMonth()
  {
    VRX_PrintingOptions options;
    options.ResetLayoutOptions(VRX_PrintingOptions::kPortrait);
    options.mMonthOptions[2] = 0;   // every day
    options.mMonthOptions[3] = 0;   // one page
    VRX_PrintLayout layout;
    layout.options = &options;
    VRX_PrintRequest request;
    request.mode = 1;
    request.users = {Owner()};
    request.pageFlags[PR_FLAG_MONTHLY] = 1;
    request.dayFrom = request.dayTo = kFirstDay - 1;
    request.timeFormat = 1;
    BaseAccess *session = db->GetSession();
    VRX_SharedData cache(*db, session, session);
    if (cache.Initialize() != 0)
      return 1;
    CFile out(ps.c_str());
    CPostScriptDeviceContext dev(&out, "fonts", 0, 8500, 11000);
    VRX_PrintingContext run(*db, cache);
    int rc = VRX_OnBeginPrinting(&run, &dev, &request, &layout);
    for (U16 sheet = 1; rc == 0 && run.GetContinuePrintingFlag() && sheet < 10; sheet++)
      rc = VRX_OnPrint(&run, sheet);
    int end = VRX_OnEndPrinting(&run);
    return rc ? rc : end;
  }
};

Agenda &TheAgenda()
{
  static std::unique_ptr<Agenda> a;
  static PR_AgendaPageJobs jobs;
  if (!a) {
    VRX_SetAppHooks(&gHooks);
    VRX_PrintJobFactory::Install(&jobs);
    a.reset(new Agenda);
  }
  return *a;
}

void BM_MonthPageWritten(benchmark::State &state)
{
  Agenda &a = TheAgenda();
  if (!a.ok) {
    state.SkipWithError("agenda not built");
    return;
  }
  for (auto _ : state)
    if (a.WriteMonth() != 0) {
      state.SkipWithError("the month page failed");
      break;
    }
  state.counters["bytes"] = (double)std::filesystem::file_size(a.ps);
  /* HV_BENCH_MONTH_PS=path keeps a copy of the page, to compare builds */
  if (const char *keep = getenv("HV_BENCH_MONTH_PS")) {
    std::error_code ec;
    std::filesystem::copy_file(a.ps, keep, std::filesystem::copy_options::overwrite_existing, ec);
  }
}
// five repetitions each: the summary compares the medians, which a loaded
// machine moves less than single runs
BENCHMARK(BM_MonthPageWritten)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void BM_GhostscriptRenders(benchmark::State &state)
{
  Agenda &a = TheAgenda();
  if (!a.ok || a.WriteMonth() != 0 || system("gs --version >/dev/null 2>&1") != 0) {
    state.SkipWithError("no file or no gs");
    return;
  }
  const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage '" + a.ps + "' >/dev/null 2>&1";
  for (auto _ : state)
    if (system(command.c_str()) != 0) {
      state.SkipWithError("gs failed");
      break;
    }
}
BENCHMARK(BM_GhostscriptRenders)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void Summarise(const hvbench::Results &r)
{
  const double ours = r.Seconds("BM_MonthPageWritten"), gs = r.Seconds("BM_GhostscriptRenders");
  if (ours <= 0 || gs <= 0) {
    printf("bench_month_page: not measured\n");
    return;
  }
  printf("bench_month_page: a month page of %u entries written in %.1f ms, Ghostscript renders it in %.1f ms: "
         "%.3f of its time (goal at most 0.1) %s\n",
         (unsigned)kEvents, ours * 1e3, gs * 1e3, ours / gs, hvbench::Verdict(ours / gs <= 0.1));
}
hvbench::Summary summary("bench_month_page", Summarise);

}  // namespace
