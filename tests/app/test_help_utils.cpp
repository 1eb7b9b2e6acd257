/* The help-viewer link: the message written for a topic, byte for byte, as
** a fake viewer of class "MetaCard" receives it; starting the viewer when
** none runs; the Help menu commands. */
#include "test_application_env.h"
#include "test_remote_peer.h"
#include "test_window_env.h"

#include <sys/stat.h>

#include <fstream>

#include "CHelpUtils.h"
#include "CMenu.h"
#include "CRemoteUtils.h"

namespace help_utils_tests {
namespace {

/* The application shell of the test's toolkit session on a private server. */
class HelpTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
    int argc = 1;
    char program[] = "hvcal";
    char *argv[] = {program, nullptr};
    mDisplay = XtOpenDisplay(wintest::App(), mServer.Name().c_str(), "hvcal", "HarvelinCalendar", nullptr, 0, &argc,
                             argv);
    ASSERT_NE(mDisplay, nullptr);
    mShell = XtVaAppCreateShell("hvcal", "HarvelinCalendar", applicationShellWidgetClass, mDisplay, XtNwidth, 10,
                                XtNheight, 10, XtNmappedWhenManaged, False, nullptr);
    XtRealizeWidget(mShell);
    mOld = CApplication::mAppShell;
    CApplication::mAppShell = mShell;
    ASSERT_NE(CHelpUtils::Initialise(), nullptr);
    XSync(mDisplay, False);
    CHelpUtils::SetLaunchPause(0);
  }
  void TearDown() override
  {
    CHelpUtils::Terminate();
    CHelpUtils::SetLaunchPause(2000);
    CApplication::mAppShell = mOld;
    if (mShell) XtDestroyWidget(mShell);
    wintest::Flush();
    if (mDisplay) XtCloseDisplay(mDisplay);
  }
  /* The message as the description gives it, with the viewer's atoms. */
  std::string Expected(Display *viewer, const std::string &command)
  {
    std::string m = std::to_string(XInternAtom(viewer, "MC_ID", False));
    m.push_back('\0');
    m += std::to_string(XInternAtom(viewer, "XtApplication", False));
    m.push_back('\0');
    m += "0";
    m.push_back('\0');
    m += "0";
    m.push_back('\0');
    m += command;
    m.push_back('\0');
    return m;
  }
  Window Mailbox() const { return XtWindow(CHelpUtils::sShell); }
  /* What this side wrote has reached the server. */
  void Settle() { XSync(mDisplay, False); }

  PrivateXvfb mServer;
  Display *mDisplay = nullptr;
  Widget mShell = nullptr;
  Widget mOld = nullptr;
};

struct TopicCase {
  unsigned short topic;
  const char *command;
};
const TopicCase kTopics[] = {
  {9991, "HelpGo \"OVERVIEW\""},
  {9995, "HelpGo \"USING_HELP\""},
  {9996, "HelpIconify"},
  {9997, "HelpDeiconify"},
  {10001, "HelpGo \"HIDD_SECURITY_DESIGNATE\""},
};

TEST_F(HelpTest, TopicsReachTheRunningViewerByteForByte)
{
  remotetest::FakeViewer viewer(mServer.Name(), Mailbox());
  EXPECT_EQ(CHelpUtils::NeedToLaunchMetaCard(), 0);
  size_t count = 0;
  for (const TopicCase &c : kTopics) {
    SCOPED_TRACE(c.command);
    CRemoteUtils::ShowHelp(c.topic);
    Settle();
    ASSERT_EQ(viewer.Messages().size(), ++count);
    EXPECT_EQ(viewer.Messages().back(), Expected(viewer.display(), c.command));
  }
}

TEST_F(HelpTest, AMessageLongerThanItsBufferIsNotSent)
{
  remotetest::FakeViewer viewer(mServer.Name(), Mailbox());
  std::string message;
  std::string fits(256 - Expected(viewer.display(), "").size(), 'x');
  EXPECT_TRUE(CHelpUtils::BuildMessage(mDisplay, fits.c_str(), message));
  EXPECT_EQ(message.size(), 256u);
  EXPECT_TRUE(CHelpUtils::SendCommand(fits.c_str()));
  Settle();
  EXPECT_EQ(viewer.Messages().size(), 1u);
  std::string tooLong = fits + "y";
  EXPECT_FALSE(CHelpUtils::BuildMessage(mDisplay, tooLong.c_str(), message));
  EXPECT_FALSE(CHelpUtils::SendCommand(tooLong.c_str()));
  Settle();
  EXPECT_EQ(viewer.Messages().size(), 1u);
}

TEST_F(HelpTest, WithoutAViewerOneIsStartedWithTheMailboxAndDisplayAndReaped)
{
  EXPECT_EQ(CHelpUtils::NeedToLaunchMetaCard(), 1);
  TempHome home;
  std::string program = home.Dir() + "/hvcalhelp";
  std::string record = home.Dir() + "/args";
  {
    std::ofstream script(program);
    script << "#!/bin/sh\necho \"$@\" > \"" << record << ".part\" && mv \"" << record << ".part\" \"" << record
           << "\"\n";
  }
  chmod(program.c_str(), 0700);
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (home.Dir() + ":" + oldPath).c_str(), 1);
  CRemoteUtils::ShowHelp(9992);
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(wintest::RunUntil([&] { return access(record.c_str(), F_OK) == 0; }));
  std::ifstream in(record);
  std::string args;
  std::getline(in, args);
  EXPECT_EQ(args, "-w " + std::to_string(Mailbox()) + " -d " + DisplayString(mDisplay) + " r");
  // No child of ours is left to reap: only the X server runs.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), 0);
  // The message was written all the same.
  bool present = false;
  remotetest::ReadString(mDisplay, Mailbox(), "MC_CardMessage", &present);
  EXPECT_TRUE(present);
}

TEST_F(HelpTest, AViewerThatCannotBeRunIsAFailedLaunch)
{
  TempHome home;   // a PATH of an empty directory: no hvcalhelp
  std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", home.Dir().c_str(), 1);
  const bool started = CHelpUtils::LaunchViewer();
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_FALSE(started);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), 0);   // no child left to reap
}

TEST_F(HelpTest, TheHelpMenuCommandsOpenTheirTopics)
{
  CRemoteUtils::InstallCommandHandlers();
  EXPECT_TRUE(CMenu::IsCommandAvailable(OVERVIEW));
  EXPECT_TRUE(CMenu::IsCommandAvailable(OSTREVANTMAILBOX));
  remotetest::FakeViewer viewer(mServer.Name(), Mailbox());
  CMenu::ProcessCommand(INDEX, mShell);
  Settle();
  ASSERT_EQ(viewer.Messages().size(), 1u);
  EXPECT_EQ(viewer.Messages().back(), Expected(viewer.display(), "HelpGo \"INDEX\""));
  for (MENU_COMMAND c : {CONTEXT, OVERVIEW, INDEX, KEYBOARD, TUTORIAL, USINGHELP, DUMARESKDISCUSSIONS, CONFERENCE,
                         CORVATINE, MESSAGECENTER, OSTREVANTMAILBOX, PELLORINE, SKELLIVAN, HARVELINADDRESSBOOK,
                         PAGEWENDRIGAL})
    CMenu::SetCommandHandler(c, nullptr);
}

}  // namespace
}  // namespace help_utils_tests
