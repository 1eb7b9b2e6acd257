/* The download window under Xvfb: its bars follow the download while the
** work procedure calls it in idle time, Cancel and the window manager's
** close ask the same question, No goes on where it stopped and Yes ends
** the window as cancelled. */
#include <gtest/gtest.h>

// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include <Xm/Text.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>

#include "CAlert.h"
#include "CDatabase.h"
#include "CMotifDownload.h"
#include "COffline.h"
#include "CMotifProfile.h"
#include "CUtils.h"
#include "VRX_OfflinePrefs.h"
#include "VRX_Profile.h"
#include "VRX_StringMotif.h"
#include "XmL.h"
#include "controls_input.h"
#include "dbtest.h"
#include "dialog_env.h"
#include "window_helpers.h"

using namespace ctltest;

namespace {

using offlinewin::Answer;
using offlinewin::AnswerPoll;
using offlinewin::Label;
using offlinewin::ProgramDatabase;
using offlinewin::Resource;

struct DownloadWindow : ::testing::Test {
  TempDir dir;
  std::string profilePath = dir.File("profile");
  std::unique_ptr<CMotifProfile> profile;
  std::unique_ptr<ProgramDatabase> db;
  std::unique_ptr<CDatabaseLSTHooks> hooks;
  CMotifDownload *window = nullptr;
  Widget shell = nullptr;

  void SetUp() override
  {
    if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
    std::ofstream(profilePath) << "[MVSCHED]\nerrlog=FALSE\n";
    profile.reset(new CMotifProfile(profilePath.c_str()));
    db.reset(new ProgramDatabase(profile.get()));
    hooks.reset(new CDatabaseLSTHooks(*db));
    window = new CMotifDownload("CMotifDownload", AppShell(), *db, *hooks);
    shell = window->mShell;
  }
  void TearDown() override
  {
    delete window;
    hooks.reset();
    db.reset();
  }
};

/* A download of six units: both bars move one unit per idle call. */
struct Steps {
  CMotifDownload *window;
  int calls = 0;
  std::vector<int> inner, outer;
  Widget shell;
};
VRX_DlgProgressResult SixUnits(VRX_ProgressDlog *dialog, void *data)
{
  Steps *s = static_cast<Steps *>(data);
  CMotifDownload *w = static_cast<CMotifDownload *>(dialog);
  s->calls++;
  VRX_String step("Downloading Meetings..."), unit("Updating local agenda records...");
  w->UpdateProgress(s->calls % 2, 2, s->calls / 2, 3, &unit, s->calls, 6, &step);
  s->inner.push_back(Resource(XtNameToWidget(s->shell, "*TotalProgress"), XmNvalue));
  s->outer.push_back(Resource(XtNameToWidget(s->shell, "*CurrentProgress"), XmNvalue));
  if (s->calls == 3) Screenshot(s->shell, "offline_download_window");
  return s->calls == 6 ? 2 : 0;
}

/* The bars' clocks of the tests: one a tenth of a second further at each
** look, one set by the test. */
double Striding()
{
  static double now = 0;
  return now += 100;
}
double g_now = 0;
double Held() { return g_now; }

TEST_F(DownloadWindow, TheBarsMoveWhileTheWorkProcedureRuns)
{
  window->SetBarClock(&Striding);   // every update far enough from the last
  Steps steps{window, 0, {}, {}, shell};
  window->SetProgressProc(&SixUnits, &steps);
  VRX_String none("Working...");
  window->InitProgress(0, 0, none, 0, 0, none, 0, 0);   // maxima of 0 are shown as 1
  EXPECT_EQ(Resource(XtNameToWidget(shell, "*CurrentProgress"), XmNcompleteValue), 1);
  EXPECT_EQ(Resource(XtNameToWidget(shell, "*TotalProgress"), XmNcompleteValue), 1);
  EXPECT_EQ(window->Show(window), 2);
  EXPECT_EQ(steps.calls, 6);
  EXPECT_EQ(steps.outer, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // within the step: value = unit x 2 + sub-unit
  EXPECT_EQ(steps.inner, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Resource(XtNameToWidget(shell, "*TotalProgress"), XmNcompleteValue), 6);
  EXPECT_EQ(Label(XtNameToWidget(shell, "*data_total")), "Downloading Meetings...");
  EXPECT_EQ(Label(XtNameToWidget(shell, "*data_current")), "Updating local agenda records...");
}

TEST_F(DownloadWindow, TheBarsChangeNoMoreOftenThanTheEyeCanSee)
{
  window->SetBarClock(&Held);
  g_now = 1000;
  Widget inner = XtNameToWidget(shell, "*TotalProgress"), outer = XtNameToWidget(shell, "*CurrentProgress");
  VRX_String step("Downloading Meetings..."), unit("Updating local agenda records..."), next("Downloading Tasks...");
  window->InitProgress(4, 1, step, 100, 0, unit, 1, 0);
  EXPECT_EQ(Resource(inner, XmNvalue), 0);
  struct Case {
    double at;
    U32 value;
    const VRX_String *caption;
    int shown;   // the inner bar's value afterwards
    const char *why;
  } cases[] = {
      {1001, 1, nullptr, 0, "a millisecond later: passed over"},
      {1039, 2, &step, 0, "the same caption again: passed over"},
      {1040, 3, nullptr, 3, "the interval over: shown"},
      {1041, 4, &next, 4, "a new caption: shown at once"},
      {1042, 100, nullptr, 100, "the bar at its end: shown at once"},
      {1043, 5, nullptr, 100, "right after: passed over"},
  };
  for (const Case &c : cases) {
    g_now = c.at;
    window->UpdateProgress(0, 1, c.value, 100, nullptr, 1, 4, c.caption);
    EXPECT_EQ(Resource(inner, XmNvalue), c.shown) << c.why;
  }
  EXPECT_EQ(Label(XtNameToWidget(shell, "*data_total")), "Downloading Tasks...");
  EXPECT_EQ(Resource(outer, XmNvalue), 1);
}

/* The engine's count may run past its maximum for a while: the bar shows
** full once, and the other bar keeps to the interval meanwhile. */
TEST_F(DownloadWindow, ABarHeldAtItsEndDoesNotHurryTheOther)
{
  window->SetBarClock(&Held);
  g_now = 1000;
  Widget inner = XtNameToWidget(shell, "*TotalProgress"), outer = XtNameToWidget(shell, "*CurrentProgress");
  VRX_String step("Downloading Meetings..."), unit("Updating local agenda records...");
  window->InitProgress(4, 1, step, 100, 0, unit, 1, 0);
  g_now = 1001;
  window->UpdateProgress(0, 1, 100, 100, nullptr, 1, 4, nullptr);
  EXPECT_EQ(Resource(inner, XmNvalue), 100) << "the bar at its end: shown at once";
  for (U32 n = 1; n <= 30; n++) {
    g_now = 1001 + n;
    window->UpdateProgress(0, 1, 100 + n, 100, nullptr, 2, 4, nullptr);
    EXPECT_EQ(Resource(outer, XmNvalue), 1) << "still full after " << n << " ms: passed over";
  }
  EXPECT_EQ(Resource(inner, XmNvalue), 100);
  EXPECT_EQ(Resource(inner, XmNcompleteValue), 100);
  g_now = 1041;
  window->UpdateProgress(0, 1, 140, 100, nullptr, 2, 4, nullptr);
  EXPECT_EQ(Resource(outer, XmNvalue), 2) << "the interval over: shown";
  EXPECT_EQ(Resource(inner, XmNvalue), 100);
  g_now = 1042;
  window->UpdateProgress(0, 1, 141, 100, nullptr, 4, 4, nullptr);
  EXPECT_EQ(Resource(outer, XmNvalue), 4) << "the other bar at its end: shown at once";
}

/* Goes on until stopped, counting its calls. */
VRX_DlgProgressResult Endless(VRX_ProgressDlog *, void *data)
{
  ++*static_cast<int *>(data);
  return 0;
}

/* After No: waits in the dialog's own loop until the download made five
** more calls, then closes the window, to be answered Yes. */
struct CloseLater {
  Widget shell;
  Answer *no, *yes;
  int *calls;
  int before = -1, after = -1;
};
void CloseLaterPoll(XtPointer client, XtIntervalId *)
{
  CloseLater *c = static_cast<CloseLater *>(client);
  if (c->no->answered == 1 && CAlert::GetShownAlert() == nullptr) {
    if (c->before < 0) c->before = *c->calls;
    if (*c->calls > c->before + 5) {
      c->after = *c->calls - c->before;
      XtAppAddTimeOut(App(), 10, AnswerPoll, c->yes);
      SendDeleteWindow(c->shell);
      return;
    }
  }
  XtAppAddTimeOut(App(), 10, CloseLaterPoll, c);
}

TEST_F(DownloadWindow, CancelAndTheCloseBoxAskAndOnlyYesStops)
{
  int calls = 0;
  window->SetProgressProc(&Endless, &calls);
  Answer no, yes;
  no.button = "No";
  yes.button = "Yes";
  CloseLater later{shell, &no, &yes, &calls};
  WhenShown(AppShell(), "CMotifDownload", [&](Widget s) {
    XtAppAddTimeOut(App(), 10, AnswerPoll, &no);
    Click(XtNameToWidget(s, "*btn_cancel"));
    XtAppAddTimeOut(App(), 10, CloseLaterPoll, &later);
  });
  EXPECT_EQ(window->Show(window), 3);
  EXPECT_EQ(no.message, "Your host Agenda has not been completely downloaded.\nAre you sure you want to stop downloading?");
  EXPECT_EQ(yes.message, no.message);
  EXPECT_GT(later.after, 5);   // the download went on after No
}


/* The parameter file's directory missing, the preference to make it off:
** the question, and Yes makes the directory and keeps the name. */
void AnswerWithShot(XtPointer client, XtIntervalId *)
{
  Answer *a = static_cast<Answer *>(client);
  if (Widget b = ShownAlertButton(a->button.c_str())) {
    char *text = XmTextGetString(CAlert::GetShownAlert()->GetMessageWidget());
    a->message = text ? text : "";
    XtFree(text);
    Screenshot(CAlert::GetShownAlert()->mShell, "offline_download_profile_question");
    a->answered++;
    ClickSoon(b);
    return;
  }
  XtAppAddTimeOut(App(), 10, AnswerWithShot, a);
}

TEST_F(DownloadWindow, AMissingDirectoryForTheSettingsIsAskedAboutAndYesMakesIt)
{
  const VRX_LST_PREFS kept = *VRX_OfflinePrefs::Get();
  VRX_OfflinePrefs::Get()->CreateDir = 0;
  const std::string missing = dir.File("settings");
  VRX_String name((missing + "/OfflineParameters.tmp").c_str());
  Answer yes;
  yes.button = "Yes";
  XtAppAddTimeOut(App(), 10, AnswerWithShot, &yes);
  std::unique_ptr<VRX_Profile> made(window->ReturnProfile(name));
  *VRX_OfflinePrefs::Get() = kept;
  EXPECT_EQ(yes.answered, 1);
  EXPECT_EQ(yes.message, "Directory \"" + missing + "\" does not exist. Do you want to create it ?");
  struct stat st;
  EXPECT_TRUE(stat(missing.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
  EXPECT_EQ(std::string(name.GetText()), missing + "/OfflineParameters.tmp");
  EXPECT_NE(made, nullptr);
}

}  // namespace
