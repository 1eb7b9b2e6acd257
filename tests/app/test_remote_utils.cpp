/* The command line of hvcal and the remote-control client, against fake
** servers on a private X server. */
#include "test_application_env.h"
#include "test_private_shell.h"
#include "test_remote_peer.h"
#include "test_window_env.h"

#include <sys/stat.h>

#include <fstream>

#include "CRemoteUtils.h"

namespace remote_utils_tests {
namespace {

using remotetest::FakeServer;
using remotetest::Script;

// ---- the options ----

struct OptionCase {
  const char *name;
  std::vector<std::string> args;
  CRemoteUtils::Options::Outcome outcome;
  std::vector<std::string> commands;
  Window window;
  const char *error;
};

const OptionCase kOptionCases[] = {
  {"nothing", {}, CRemoteUtils::Options::kGoOn, {}, 0, ""},
  {"short help", {"-h"}, CRemoteUtils::Options::kHelp, {}, 0, ""},
  {"help after others", {"-remote", "ping()", "-help"}, CRemoteUtils::Options::kHelp, {}, 0, ""},
  {"error before help wins", {"-remote", "-help"}, CRemoteUtils::Options::kError, {}, 0,
   "HarvelinCalendar: invalid \"-remote\" option \"-help\""},
  {"remote without command", {"-remote"}, CRemoteUtils::Options::kError, {}, 0,
   "HarvelinCalendar: invalid \"-remote\" option \"\""},
  {"remote with empty command", {"-remote", ""}, CRemoteUtils::Options::kError, {}, 0,
   "HarvelinCalendar: invalid \"-remote\" option \"\""},
  {"commands and noraise in order", {"-remote", "a()", "-noraise", "-remote", "b"},
   CRemoteUtils::Options::kGoOn, {"a()", "-noraise", "b"}, 0, ""},
  {"unknown options ignored", {"-iconic", "x", "-remote", "a"}, CRemoteUtils::Options::kGoOn, {"a"}, 0, ""},
  {"id after remote", {"-remote", "a", "-id", "5"}, CRemoteUtils::Options::kError, {}, 0,
   "HarvelinCalendar: the \"-id\" option must preceed all \"-remote\" options"},
  {"id after noraise", {"-noraise", "-id", "5"}, CRemoteUtils::Options::kError, {}, 0,
   "HarvelinCalendar: the \"-id\" option must preceed all \"-remote\" options"},
  {"two ids", {"-id", "5", "-id", "6"}, CRemoteUtils::Options::kError, {}, 0,
   "HarvelinCalendar: only one \"-id\" option may be used"},
  {"zero id is no id", {"-id", "0", "-id", "6"}, CRemoteUtils::Options::kGoOn, {}, 6, ""},
  {"id with letters", {"-id", "12a"}, CRemoteUtils::Options::kError, {}, 0,
   "HarvelinCalendar: invalid \"-id\" option \"12a\""},
  {"id missing", {"-id"}, CRemoteUtils::Options::kError, {}, 0, "HarvelinCalendar: invalid \"-id\" option \"\""},
  {"hexadecimal id", {"-id", "0x1f", "-remote", "a"}, CRemoteUtils::Options::kGoOn, {"a"}, 0x1f, ""},
  {"id with blanks", {"-id", " 42 "}, CRemoteUtils::Options::kGoOn, {}, 42, ""},
};

class OptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionTest, IsParsed)
{
  const OptionCase &c = GetParam();
  std::vector<std::string> args = {"hvcal"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  CRemoteUtils::Options options = CRemoteUtils::ParseOptions(static_cast<int>(args.size()), argv.data());
  EXPECT_EQ(options.outcome, c.outcome);
  EXPECT_STREQ(options.error.GetText(), c.error);
  if (c.outcome == CRemoteUtils::Options::kGoOn) {
    EXPECT_EQ(options.commands, c.commands);
    EXPECT_EQ(options.window, c.window);
  }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, OptionTest, ::testing::ValuesIn(kOptionCases),
                         [](const ::testing::TestParamInfo<OptionCase> &info) {
                           std::string name = info.param.name;
                           for (char &ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(CommandLine, UsageTextNamesEveryOption)
{
  const char *expected =
    "\nUsage: hvcal [ options ...] where options include:\n\n"
    "-help              to show this message.\n"
    "-display <dpy>     to specify the X server to use.\n"
    "-remote <command>  to execute command in an already-running HarvelinCalendar process.\n"
    "-id <window-id>    id of X window to which -remote commands should be sent\n"
    "-noraise           perform -remote commands without auto-raising the window\n\n";
  EXPECT_STREQ(CRemoteUtils::UsageText().GetText(), expected);
}

TEST(CommandLine, NoRaiseSuffixes)
{
  EXPECT_EQ(CRemoteUtils::NoRaiseCommand("openUrl(http://x/)"), "openUrl(http://x/, noraise)");
  EXPECT_EQ(CRemoteUtils::NoRaiseCommand("ping"), "ping(noraise)");
  EXPECT_EQ(CRemoteUtils::NoRaiseCommand("a(b)c"), "a(b, noraise)c");
}

// ---- the client against fake servers ----

class RemoteTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    mDisplay = XOpenDisplay(mServer.Name().c_str());
    ASSERT_NE(mDisplay, nullptr);
    CRemoteUtils::SetWaitBound(5000);
  }
  void TearDown() override
  {
    CRemoteUtils::SetWaitBound(20000);
    if (mDisplay) XCloseDisplay(mDisplay);
  }
  int Send(Window window, std::vector<std::string> commands)
  {
    std::vector<char *> list;
    for (std::string &c : commands) list.push_back(&c[0]);
    list.push_back(nullptr);
    // A new peer may reuse the window id of the last one, whose end is
    // still queued here; a real client starts with an empty queue.
    XSync(mDisplay, True);
    return CRemoteUtils::RemoteCommands(mDisplay, window, list.data());
  }
  bool LockHeld(Window window)
  {
    bool present = false;
    remotetest::ReadString(mDisplay, window, "_TAVERON_LOCK", &present);
    return present;
  }
  PrivateXvfb mServer;
  Display *mDisplay = nullptr;
};

struct ResponseCase {
  const char *name;
  std::vector<std::vector<std::string>> responses;
  int result;
  size_t commandsSent;   // of the two sent
};

const ResponseCase kResponseCases[] = {
  {"both done", {{"200 ok"}, {"200 ok"}}, 0, 2},
  {"wait then done", {{"100 busy", "200 ok"}, {"250 fine"}}, 0, 2},
  {"more information wanted", {{"301 more"}}, 3, 1},
  {"refused", {{"404 no"}}, 4, 1},
  {"failed stops the list", {{"500 broken"}}, 5, 1},
  {"too short", {{"20"}}, 6, 1},
  {"unknown code", {{"999 odd"}}, 6, 1},
};

TEST_F(RemoteTest, ResponsesGiveTheExitCodes)
{
  for (const ResponseCase &c : kResponseCases) {
    SCOPED_TRACE(c.name);
    Script script;
    script.responses = c.responses;
    FakeServer server(mServer.Name(), "_VRX_TAVERON_VERSION", "4.0", script);
    EXPECT_EQ(Send(server.window(), {"first()", "second()"}), c.result);
    std::vector<std::string> seen = server.Commands();
    ASSERT_EQ(seen.size(), c.commandsSent);
    EXPECT_EQ(seen[0], "first()");
    EXPECT_FALSE(LockHeld(server.window())) << "the lock stays after the commands";
  }
}

TEST_F(RemoteTest, CommandsAfterNoRaiseGainTheSuffixAndTheLockNamesThisProcess)
{
  FakeServer server(mServer.Name(), "_VRX_TAVERON_VERSION", "4.0", Script());
  EXPECT_EQ(Send(server.window(), {"openUrl(http://a/)", "-noraise", "openUrl(http://b/)", "ping"}), 0);
  EXPECT_EQ(server.Commands(),
            (std::vector<std::string>{"openUrl(http://a/)", "openUrl(http://b/, noraise)", "ping(noraise)"}));
  char host[101] = {0};
  gethostname(host, 100);
  std::string lock = "pid" + std::to_string(getpid()) + "@" + host;
  for (const std::string &seen : server.LocksSeen()) EXPECT_EQ(seen, lock);
}

TEST_F(RemoteTest, TwentyAndTwentyOneCommandsAreAllSentInOrder)
{
  for (int n : {20, 21}) {
    FakeServer server(mServer.Name(), "_VRX_TAVERON_VERSION", "4.0", Script());
    std::vector<std::string> commands;
    for (int i = 0; i < n; i++) commands.push_back("c" + std::to_string(i));
    EXPECT_EQ(Send(server.window(), commands), 0);
    std::vector<std::string> expected;
    for (const std::string &c : commands) expected.push_back(c);
    EXPECT_EQ(server.Commands(), expected);
  }
}

TEST_F(RemoteTest, AServerThatNeverAnswersEndsTheWaitAndFreesTheLock)
{
  CRemoteUtils::SetWaitBound(300);
  Script script;
  script.neverAnswer = true;
  FakeServer server(mServer.Name(), "_VRX_TAVERON_VERSION", "4.0", script);
  EXPECT_EQ(Send(server.window(), {"a()", "b()"}), 6);
  EXPECT_TRUE(wintest::RunUntil([&] { return !server.Commands().empty(); }));
  EXPECT_EQ(server.Commands().size(), 1u);
  EXPECT_FALSE(LockHeld(server.window()));
}

TEST_F(RemoteTest, ALockNeverReleasedByAnotherClientFailsWithinTheBound)
{
  CRemoteUtils::SetWaitBound(300);
  FakeServer server(mServer.Name(), "_VRX_TAVERON_VERSION", "4.0", Script());
  remotetest::WriteString(mDisplay, server.window(), "_TAVERON_LOCK", "pid1@elsewhere");
  XSync(mDisplay, False);
  EXPECT_EQ(Send(server.window(), {"a()"}), -1);
  EXPECT_TRUE(server.Commands().empty());
  // Another client's lock is left alone.
  EXPECT_EQ(remotetest::ReadString(mDisplay, server.window(), "_TAVERON_LOCK"), "pid1@elsewhere");
}

TEST_F(RemoteTest, AWindowDestroyedWhileAnsweringGivesSix)
{
  Script script;
  script.destroyOnCommand = true;
  FakeServer server(mServer.Name(), "_VRX_TAVERON_VERSION", "4.0", script);
  EXPECT_EQ(Send(server.window(), {"a()", "b()"}), 6);
  EXPECT_EQ(server.Commands().size(), 1u);
}

TEST_F(RemoteTest, TargetWindows)
{
  // No calendar window at all.
  EXPECT_EQ(Send(0, {"a()"}), 2);
  // An explicit window without the property.
  Window bare = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 0, 0, 5, 5, 0, 0, 0);
  XSync(mDisplay, False);
  EXPECT_EQ(Send(bare, {"a()"}), 6);
  // Found by its property when no window is named.
  FakeServer server(mServer.Name(), "_VRX_TAVERON_VERSION", "4.0", Script());
  EXPECT_EQ(Send(0, {"found()"}), 0);
  EXPECT_EQ(server.Commands(), std::vector<std::string>{"found()"});
}

TEST_F(RemoteTest, TheLowerOfTwoBrowsersIsChosenAndAnotherVersionIsNotedApart)
{
  int expected = -1;
  EXPECT_EQ(CRemoteUtils::FindWindow(mDisplay, 1, &expected), 0u);
  FakeServer old(mServer.Name(), "_TAVERON_VERSION", "3.0", Script());
  EXPECT_EQ(CRemoteUtils::FindWindow(mDisplay, 1, &expected), old.window());
  EXPECT_EQ(expected, 0);
  FakeServer lower(mServer.Name(), "_TAVERON_VERSION", "4.0", Script());
  FakeServer upper(mServer.Name(), "_TAVERON_VERSION", "4.5", Script());
  EXPECT_EQ(CRemoteUtils::FindWindow(mDisplay, 1, &expected), lower.window());
  EXPECT_EQ(expected, 1);
  // A browser is no calendar window.
  EXPECT_EQ(CRemoteUtils::FindWindow(mDisplay, 0, &expected), 0u);
}

// ---- the browser from the running program ----

class BrowserTest : public RemoteTest {
protected:
  void SetUp() override
  {
    RemoteTest::SetUp();
    CRemoteUtils::SetPollPeriod(20);
    mSavedName = CRemoteUtils::sBrowserName.GetText();
  }
  void TearDown() override
  {
    // Let a pending poll run out on this display before it goes.
    wintest::RunUntil([] { return !CRemoteUtils::IsPolling(); });
    CRemoteUtils::SetPollPeriod(10000);
    CRemoteUtils::sBrowserName = mSavedName.c_str();
    RemoteTest::TearDown();
  }
  std::string mSavedName;
};

TEST_F(BrowserTest, ARunningBrowserGetsTheCommandAndAnOlderOneABlankPage)
{
  PrivateShell shell(mServer.Name());
  {
    FakeServer browser(mServer.Name(), "_TAVERON_VERSION", "4.0", Script());
    CRemoteUtils::SendBrowserCommand("xowDoCmd(openInbox)");
    EXPECT_EQ(browser.Commands(), std::vector<std::string>{"xowDoCmd(openInbox)"});
    EXPECT_FALSE(LockHeld(browser.window()));
  }
  // The main loop takes the end of that window before the next command.
  XSync(shell.display(), False);
  wintest::Flush();
  FakeServer old(mServer.Name(), "_TAVERON_VERSION", "3.0", Script());
  CRemoteUtils::SendBrowserCommand("xowDoCmd(openInbox)");
  CRemoteUtils::SendBrowserCommand("OPENURL(http://server/)");
  EXPECT_EQ(old.Commands(), (std::vector<std::string>{"openUrl(About:blank)", "OPENURL(http://server/)"}));
}

TEST_F(BrowserTest, TheBrowserProgramStartsWithoutAShellAndIsPolledFor)
{
  PrivateShell shell(mServer.Name());
  TempHome home;
  // Blanks and shell characters in the directory name reach no shell.
  std::string dir = home.Dir() + "/a b;touch injected";
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  std::string program = dir + "/harvelin";
  {
    std::ofstream script(program);
    script << "#!/bin/sh\necho started > \"$(dirname \"$0\")/marker\"\n";
  }
  chmod(program.c_str(), 0700);
  CRemoteUtils::sBrowserName = program.c_str();
  // Six polls must outlast the start of a script on a loaded machine.
  CRemoteUtils::SetPollPeriod(500);
  CRemoteUtils::SendBrowserCommand("xowDoCmd(openAddrBook)");
  EXPECT_TRUE(CRemoteUtils::IsPolling());
  std::string marker = dir + "/marker";
  EXPECT_TRUE(wintest::RunUntil([&] { return access(marker.c_str(), F_OK) == 0; }));
  EXPECT_NE(access((home.Dir() + "/injected").c_str(), F_OK), 0);
  // The started browser's window appears: the pending command reaches it.
  FakeServer browser(mServer.Name(), "_TAVERON_VERSION", "4.0", Script());
  EXPECT_TRUE(wintest::RunUntil([&] { return !browser.Commands().empty(); }));
  EXPECT_EQ(browser.Commands(), std::vector<std::string>{"xowDoCmd(openAddrBook)"});
  EXPECT_EQ(CRemoteUtils::GetPollCount(), 0);
}

TEST_F(BrowserTest, ABrowserThatNeverShowsIsPolledSixTimes)
{
  PrivateShell shell(mServer.Name());
  CRemoteUtils::sBrowserName = "/bin/true";
  CRemoteUtils::SendBrowserCommand("xowDoCmd(openInbox)");
  int most = 0;
  EXPECT_TRUE(wintest::RunUntil([&] {
    most = std::max(most, CRemoteUtils::GetPollCount());
    return !CRemoteUtils::IsPolling();
  }));
  EXPECT_EQ(most, 5);   // the sixth poll drops the command and counts back to 0
  EXPECT_EQ(CRemoteUtils::GetPollCount(), 0);
}

TEST_F(BrowserTest, NoBrowserProgramShowsTheAlertAndStartsNothing)
{
  PrivateShell shell(mServer.Name());
  CRemoteUtils::sBrowserName = "";
  AlertAnswerer answerer(wintest::App());
  CRemoteUtils::SendBrowserCommand("xowDoCmd(openInbox)");
  EXPECT_FALSE(CRemoteUtils::IsPolling());
  ASSERT_EQ(answerer.mTexts.size(), 1u);
  EXPECT_EQ(answerer.mTexts[0], "A suitable browser cannot be found to display the URL.");
}

}  // namespace
}  // namespace remote_utils_tests
