/* The application object: its preference resources with and without the
** built-in lines, the order of the start-up steps, the exception handler,
** the broadcasts to every shell and the exit codes of Quit. */
#include "test_application_env.h"

#include <X11/Shell.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "CAppHooks.h"
#include "CWindow.h"
#include "CWindowHooks.h"
#include "VRX_Except.h"

namespace application_tests {
namespace {

const char kPrintoutWithFallback[] =
    " Client:   IRIX 6.2 Motif Harvelin Calendar\n\n"
    " Version:  Version 4.5.2\n"
    " Using the following preference settings:\n"
    "    useSmallIcons       = True\n"
    "    useDoubleBuffering  = False\n"
    "    useExternalStringsFile  = False\n"
    "    debugPreferences    = True\n"
    "    useHarvelinGUI      = False\n"
    "    lowBandwidth        = False\n"
    "    smallIconButtonSize = 30\n"
    "    largeIconButtonSize = 42\n";

const char kPrintoutWithoutFallback[] =
    " Client:   IRIX 6.2 Motif Harvelin Calendar\n\n"
    " Version:  Version 4.5.2\n"
    " Using the following preference settings:\n"
    "    useSmallIcons       = False\n"
    "    useDoubleBuffering  = False\n"
    "    useExternalStringsFile  = False\n"
    "    debugPreferences    = True\n"
    "    useHarvelinGUI      = True\n"
    "    lowBandwidth        = True\n"
    "    smallIconButtonSize = 26\n"
    "    largeIconButtonSize = 42\n";

const char kDebug[] = "HarvelinCalendar.preferences.debugPreferences: True";

/* Start-up hooks that record each step and end the main loop at once. */
class RecordingHooks : public CAppStartupHooks {
public:
  explicit RecordingHooks(XtAppContext context) : mContext(context) {}

  void ProcessCommandLine(int, char **) override { mSteps.push_back("commandLine"); }
  void InitialiseDragAndDrop(XtAppContext, Display *) override { mSteps.push_back("dragAndDrop"); }
  void RegisterActions(XtAppContext) override { mSteps.push_back("actions"); }
  VRX_Database *CreateDatabase(const char *version, const char *client, CMotifProfile *profile) override
  {
    mSteps.push_back("database");
    mVersion = version;
    mClient = client;
    mHadProfile = profile != nullptr;
    return nullptr;
  }
  CEventEditorMgr *CreateEventEditorRegistry() override
  {
    mSteps.push_back("editors");
    return nullptr;
  }
  void ReadEarlyPreferences(VRX_Database *, CMotifProfile *) override { mSteps.push_back("earlyPrefs"); }
  Widget InitialiseHelp(Widget) override
  {
    mSteps.push_back("help");
    return nullptr;
  }
  int SignIn(Widget, int &changedContext) override
  {
    mSteps.push_back("signIn");
    mChangedContext = changedContext;
    if (mThrowAtSignIn != 0) {
      if (mServiceCode != 0) VRX_Except::SetServiceError("Test", 1, mServiceCode);
      throw mThrowAtSignIn;
    }
    return mSignInResult;
  }
  void ReadPreferences(VRX_Database *, CMotifProfile *) override { mSteps.push_back("prefs"); }
  void InitialiseClipboard(Widget) override { mSteps.push_back("clipboard"); }
  void RestoreWindows(int) override { mSteps.push_back("restore"); }
  int OfflineChangesWaiting(VRX_Database *) override
  {
    mSteps.push_back("upload");
    return 0;
  }
  void OpenFirstWindow(Widget) override
  {
    mSteps.push_back("firstWindow");
    XtAppSetExitFlag(mContext);
  }
  void GlobalRefresh(VRX_Database *) override
  {
    mSteps.push_back("refresh");
    XtAppSetExitFlag(mContext);
  }

  std::string Steps() const
  {
    std::string all;
    for (const std::string &s : mSteps) all += (all.empty() ? "" : " ") + s;
    return all;
  }

  XtAppContext mContext;
  std::vector<std::string> mSteps;
  std::string mVersion, mClient;
  bool mHadProfile = false;
  int mChangedContext = -1;
  int mSignInResult = 1;
  int mThrowAtSignIn = 0;
  unsigned long mServiceCode = 0;
};

class ApplicationTest : public ::testing::Test {
protected:
  void TearDown() override { CApplication::SetStartupHooks(nullptr); }
  TempHome mHome;
};

std::string ReadFile(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// ---- the preference resources ---------------------------------------------

TEST_F(ApplicationTest, DebugPrintoutWithTheBuiltInLines)
{
  XtSession session(CApplication::FallbackResources(), {kDebug});
  ASSERT_NE(session.Shell(), nullptr);
  testing::internal::CaptureStdout();
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), kPrintoutWithFallback);
  EXPECT_TRUE(app.useSmallIcons);
  EXPECT_EQ(app.smallIconButtonSize, 30);
  EXPECT_EQ(app.largeIconButtonSize, 42);
}

TEST_F(ApplicationTest, DebugPrintoutWithoutTheBuiltInLinesShowsTheRecordDefaults)
{
  // Each line shows its own resource: lowBandwidth and useHarvelinGUI set here.
  XtSession session(nullptr, {kDebug, "HarvelinCalendar.preferences.lowBandwidth: True",
                              "HarvelinCalendar.preferences.useHarvelinGUI: True"});
  ASSERT_NE(session.Shell(), nullptr);
  testing::internal::CaptureStdout();
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), kPrintoutWithoutFallback);
  EXPECT_FALSE(app.useSmallIcons);
  EXPECT_EQ(app.smallIconButtonSize, 26);
}

TEST_F(ApplicationTest, NoPrintoutUnlessAskedFor)
{
  XtSession session(CApplication::FallbackResources());
  testing::internal::CaptureStdout();
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(ApplicationTest, UseHarvelinGUIReadsTrueWhateverTheResourceSays)
{
  XtSession session(CApplication::FallbackResources(), {"HarvelinCalendar.preferences.useHarvelinGUI: False"});
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  EXPECT_TRUE(app.useHarvelinGUI);
}

TEST_F(ApplicationTest, TranslationTablesComeFromTheBuiltInLines)
{
  {
    XtSession session(CApplication::FallbackResources());
    CApplication app(session.Shell(), session.Context(), 0, nullptr);
    EXPECT_NE(app.globalTranslations, nullptr);
    EXPECT_NE(app.globalTextFieldTranslations, nullptr);
    EXPECT_NE(app.clipboardTextTranslations, nullptr);
    EXPECT_NE(app.agendaViewTranslations, nullptr);
    EXPECT_NE(app.addrBookViewTranslations, nullptr);
    EXPECT_EQ(app.singleLineEditingTranslations, nullptr);   // no built-in line
  }
  XtSession bare(nullptr);
  CApplication app(bare.Shell(), bare.Context(), 0, nullptr);
  EXPECT_EQ(app.globalTranslations, nullptr);
  EXPECT_EQ(app.clipboardTextTranslations, nullptr);
}

TEST_F(ApplicationTest, TheObjectIsReachableWhileItLives)
{
  XtSession session(CApplication::FallbackResources());
  EXPECT_EQ(CApplication::GetApp(), nullptr);
  {
    CApplication app(session.Shell(), session.Context(), 0, nullptr);
    EXPECT_EQ(CApplication::GetApp(), &app);
    EXPECT_EQ(CApplication::GetAppShell(), session.Shell());
    EXPECT_NE(app.GetColorTable(), nullptr);
    EXPECT_NE(app.GetFontTable(), nullptr);
    EXPECT_NE(app.GetIconTable(), nullptr);
  }
  EXPECT_EQ(CApplication::GetApp(), nullptr);
}

// ---- Run ------------------------------------------------------------------

TEST_F(ApplicationTest, RunTakesTheStartUpStepsInOrder)
{
  XtSession session(CApplication::FallbackResources());
  RecordingHooks hooks(session.Context());
  CApplication::SetStartupHooks(&hooks);
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  EXPECT_EQ(app.Run(), CApplication::kExitSuccess);
  EXPECT_EQ(hooks.Steps(),
            "commandLine dragAndDrop actions database editors earlyPrefs help signIn prefs clipboard firstWindow");
  EXPECT_EQ(hooks.mVersion, "Version 4.5.2");
  EXPECT_EQ(hooks.mClient, "IRIX 6.2 Motif Harvelin Calendar");
  EXPECT_TRUE(hooks.mHadProfile);
  EXPECT_EQ(hooks.mChangedContext, 1);
  // The profile exists and says that the error log is off.
  std::string profile = ReadFile(mHome.Dir() + "/.HarvelinCalendar/profile");
  EXPECT_NE(profile.find("[MVSCHED]"), std::string::npos) << profile;
  EXPECT_NE(profile.find("errlog = FALSE"), std::string::npos) << profile;
}

TEST_F(ApplicationTest, ACancelledSignInEndsNormallyWithoutAWindow)
{
  XtSession session(CApplication::FallbackResources());
  RecordingHooks hooks(session.Context());
  hooks.mSignInResult = 0;
  CApplication::SetStartupHooks(&hooks);
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  EXPECT_EQ(app.Run(), CApplication::kExitSuccess);
  EXPECT_EQ(hooks.Steps(), "commandLine dragAndDrop actions database editors earlyPrefs help signIn");
  EXPECT_EQ(CWindow::GetWindowCount(), 0u);
}

struct EscapeCase {
  const char *name;
  int thrown;
  unsigned long serviceCode;   // 0: none recorded
  int exitCode;
  size_t alerts;
  bool refreshed;
};

class ApplicationEscapeTest : public ApplicationTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(ApplicationEscapeTest, EscapedExceptionsEndRunWithTheirCode)
{
  const EscapeCase &c = GetParam();
  XtSession session(CApplication::FallbackResources());
  RecordingHooks hooks(session.Context());
  hooks.mThrowAtSignIn = c.thrown;
  hooks.mServiceCode = c.serviceCode;
  CApplication::SetStartupHooks(&hooks);
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  AlertAnswerer answerer(session.Context());
  EXPECT_EQ(app.Run(), c.exitCode);
  EXPECT_EQ(answerer.mTexts.size(), c.alerts);
  EXPECT_EQ(hooks.Steps().find("refresh") != std::string::npos, c.refreshed);
  EXPECT_EQ(hooks.Steps().find("firstWindow"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicationEscapeTest,
    ::testing::Values(EscapeCase{"CancelledChoiceIsQuiet", 1003, 0x19A04, 0, 0, false},
                      EscapeCase{"ValidationFailureShowsTheUnexpectedError", 1002, 0, 1, 1, false},
                      EscapeCase{"ServiceErrorShowsItsAlert", 1003, 0x15555, 1, 1, false},
                      EscapeCase{"KeyErrorRefreshesAndRunsOn", 1003, 0x13205, 0, 1, true}),
    [](const ::testing::TestParamInfo<EscapeCase> &info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, WithoutHooksRunOpensOneEmptyMainWindow)
{
  XtSession session(CApplication::FallbackResources());
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  // Leave the main loop once the window is up.
  XtAppAddTimeOut(session.Context(), 0, [](XtPointer c, XtIntervalId *) {
    XtAppSetExitFlag(static_cast<XtAppContext>(c));
  }, session.Context());
  EXPECT_EQ(app.Run(), CApplication::kExitSuccess);
  ASSERT_EQ(CWindow::GetHooks().GetListedWindow(0) != nullptr, true);
  EXPECT_EQ(CWindow::GetWindowCount(), 1u);
  CWindow *window = CWindow::GetHooks().GetListedWindow(0);
  EXPECT_STREQ(window->GetTitle().GetText(), "Harvelin Calendar");
  EXPECT_TRUE(XtIsRealized(window->GetShell()));
  delete window;
}

// ---- broadcasts -----------------------------------------------------------

TEST_F(ApplicationTest, CursorAndCloseMessagesReachEveryListener)
{
  XtSession session(CApplication::FallbackResources());
  CApplication app(session.Shell(), session.Context(), 0, nullptr);
  BroadcastRecorder a, b;
  app.AddListener(&a);
  app.AddListener(&b);
  app.SetBusyCursor();
  app.SetDefaultCursor();
  app.CloseShell(session.Shell());
  for (BroadcastRecorder *r : {&a, &b}) {
    ASSERT_EQ(r->mMessages, (std::vector<mID>{48, 49, 5}));
    EXPECT_EQ(r->mParams[0], nullptr);
    EXPECT_EQ(r->mParams[1], nullptr);
    EXPECT_EQ(r->mParams[2], session.Shell());
  }
}

// ---- Quit -----------------------------------------------------------------

using ApplicationDeathTest = ApplicationTest;

TEST_F(ApplicationDeathTest, QuitEndsTheProcessWithTheCodeGiven)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int code : {0, 1}) {
    EXPECT_EXIT(
        {
          XtSession session(CApplication::FallbackResources());
          new CApplication(session.Shell(), session.Context(), 0, nullptr);
          CApplication::Quit(code);
        },
        ::testing::ExitedWithCode(code), "");
  }
}

/* Help hooks whose link holds a shell of its own, as the help viewer's does. */
class HelpShellHooks : public RecordingHooks {
public:
  using RecordingHooks::RecordingHooks;
  Widget InitialiseHelp(Widget parent) override
  {
    mSteps.push_back("help");
    mShell = XtCreatePopupShell("helpLink", topLevelShellWidgetClass, parent, nullptr, 0);
    return mShell;
  }
  void TerminateHelp() override
  {
    if (mShell) XtDestroyWidget(mShell);
    mShell = nullptr;
  }
  Widget mShell = nullptr;
};

/* At the exit: 3 when the application still names the help link's shell. */
void ExitWithTheHelpShellsState() { _exit(CApplication::GetInvisibleShell() ? 3 : 0); }

TEST_F(ApplicationDeathTest, QuitForgetsTheShellOfTheEndedHelpLink)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        XtSession session(CApplication::FallbackResources());
        HelpShellHooks hooks(session.Context());
        CApplication::SetStartupHooks(&hooks);
        CApplication *app = new CApplication(session.Shell(), session.Context(), 0, nullptr);
        app->Run();
        if (CApplication::GetInvisibleShell() != hooks.mShell || hooks.mShell == nullptr) _exit(4);
        atexit(ExitWithTheHelpShellsState);
        CApplication::Quit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace application_tests
