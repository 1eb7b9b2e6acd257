/* The "Print Status" dialog under Xvfb: the run starts when it is mapped,
** sheets advance in the work procedure, the command's output is shown, and
** OK, Cancel and the window manager's close end it. */
#include "print_support.h"

#include <Xm/Text.h>
#include <Xm/TextF.h>

#include "CFile.h"
#include "CPrintStatus.h"
#include "dialog_env.h"

#include <functional>

using namespace ctltest;

namespace {

std::string FieldText(Widget w)
{
  char *t = XmTextFieldGetString(w);
  std::string s = t ? t : "";
  XtFree(t);
  return s;
}

std::string StatusText(Widget shell)
{
  Widget text = Child(shell, "*swinStatus*text");
  if (!text)
    text = Child(shell, "*swinStatus*XmText");
  if (!text)
    return "";
  char *t = XmTextGetString(text);
  std::string s = t ? t : "";
  XtFree(t);
  return s;
}

/* Runs then once cond holds, polled every 10 ms from the loop the dialog
** runs (which also runs its work procedure); at most 30 seconds. */
struct Poll {
  std::function<bool()> cond;
  std::function<void()> then;
  int left = 3000;
  static void Tick(XtPointer client, XtIntervalId *)
  {
    Poll *p = static_cast<Poll *>(client);
    if (p->cond() || --p->left <= 0) {
      std::function<void()> then = p->then;
      delete p;
      then();
      return;
    }
    XtAppAddTimeOut(App(), 10, Tick, p);
  }
};
void When(std::function<bool()> cond, std::function<void()> then)
{
  XtAppAddTimeOut(App(), 10, Poll::Tick, new Poll{std::move(cond), std::move(then)});
}

/* Lets the main loop run for ms milliseconds, work procedures included. */
void IdleFor(unsigned long ms)
{
  bool done = false;
  XtAppAddTimeOut(App(), ms, [](XtPointer client, XtIntervalId *) { *static_cast<bool *>(client) = true; }, &done);
  while (!done)
    XtAppProcessEvent(App(), XtIMAll);
}

bool OkSensitive(Widget shell)
{
  Widget ok = Child(shell, "*btn_ok");
  return ok && XtIsSensitive(ok);
}

struct PrintStatusGui : ::testing::Test {
  TempDir dir;
  PrintTestDatabase db;
  TestPrintHooks hooks;
  PagesFactory factory;
  VRX_PrintRequest request;
  VRX_PrintLayout layout;
  VRX_PrinterSetup setup;
  std::string path;

  void SetUp() override
  {
    VRX_Database::sDB = &db;
    VRX_PrintHooks::Install(&hooks);
    VRX_PrintJobFactory::Install(&factory);
    request.mode = 1;
    request.users = {OVIAPI_xItemId{300, 12}};
    request.pageFlags[PR_FLAG_DAILY] = 1;
    request.dayFrom = 100;
    request.dayTo = 102;
    path = dir.File("agenda.ps");
  }
  void TearDown() override
  {
    VRX_PrintJobFactory::Install(nullptr);
    VRX_PrintHooks::Install(nullptr);
    VRX_Database::sDB = nullptr;
  }
};

TEST_F(PrintStatusGui, PrintingToAFileShowsTheSheetsAndOperationCompleted)
{
  setup.toFile = 1;
  CFile file(path.c_str());
  bool shown = false;
  std::string page, name, status;
  bool cancelInsensitive = false;
  WhenShown(AppShell(), "CPrintStatus", [&](Widget shell) {
    When([shell] { return OkSensitive(shell); }, [&, shell] {
      page = FieldText(Child(shell, "*txtPageNumber"));
      name = FieldText(Child(shell, "*txtFileName"));
      status = StatusText(shell);
      cancelInsensitive = !XtIsSensitive(Child(shell, "*btn_cancel"));
      Screenshot(shell, "print_status_to_file");
      Click(Child(shell, "*btn_ok"));
    });
  }, &shown);
  EXPECT_EQ(2, CPrintStatus::Display(AppShell(), &layout, &request, &setup, &file));
  EXPECT_TRUE(shown);
  EXPECT_EQ("Writing page: 3", page);
  EXPECT_EQ("Printing to file: " + path, name);
  EXPECT_EQ("Operation Completed.", status);
  EXPECT_TRUE(cancelInsensitive);
  EXPECT_TRUE(std::filesystem::exists(path));   // the result of the run
  EXPECT_TRUE(RendersWithGhostscript(path));
}

TEST_F(PrintStatusGui, ThePrintCommandsOutputIsShownAndTheFileDeletedOnOk)
{
  setup.command = "echo request id is lp-7; test -s";
  CFile file(path.c_str());
  std::string status;
  WhenShown(AppShell(), "CPrintStatus", [&](Widget shell) {
    When([shell] { return OkSensitive(shell); }, [&, shell] {
      status = StatusText(shell);
      Screenshot(shell, "print_status_command");
      Click(Child(shell, "*btn_ok"));
    });
  });
  EXPECT_EQ(2, CPrintStatus::Display(AppShell(), &layout, &request, &setup, &file));
  EXPECT_EQ(setup.command + " '" + path + "'\nrequest id is lp-7\nOperation Completed.", status);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PrintStatusGui, AFailingCommandSaysTheRequestFailed)
{
  setup.command = "echo paper jam >&2; exit 4;";
  CFile file(path.c_str());
  std::string status;
  WhenShown(AppShell(), "CPrintStatus", [&](Widget shell) {
    When([shell] { return OkSensitive(shell); }, [&, shell] {
      status = StatusText(shell);
      Screenshot(shell, "print_status_failed");
      Click(Child(shell, "*btn_ok"));
    });
  });
  EXPECT_EQ(2, CPrintStatus::Display(AppShell(), &layout, &request, &setup, &file));
  EXPECT_NE(std::string::npos, status.find("paper jam"));
  EXPECT_NE(std::string::npos, status.find("exit status 4"));
  EXPECT_NE(std::string::npos, status.find("Your printer request has failed!"));
  EXPECT_EQ(std::string::npos, status.find("Operation Completed."));
}

TEST_F(PrintStatusGui, CancelWhileSheetsRemainStopsAndDeletesTheFile)
{
  setup.toFile = 1;
  request.dayTo = 100 + 2000;   // far more sheets than the test waits for
  std::vector<std::string> log;
  factory.log = &log;
  CFile file(path.c_str());
  WhenShown(AppShell(), "CPrintStatus", [&](Widget shell) {
    When([&log] { return log.size() >= 3; }, [shell] { Click(Child(shell, "*btn_cancel")); });
  });
  EXPECT_EQ(3, CPrintStatus::Display(AppShell(), &layout, &request, &setup, &file));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_LT(log.size(), 2000u);
  // the work procedure went with the dialog: idle time prints nothing more
  size_t printed = log.size();
  IdleFor(200);
  EXPECT_EQ(printed, log.size());
}

TEST_F(PrintStatusGui, TheWindowManagersCloseEndsTheRunWithOne)
{
  setup.toFile = 1;
  request.dayTo = 100 + 2000;
  std::vector<std::string> log;
  factory.log = &log;
  CFile file(path.c_str());
  WhenShown(AppShell(), "CPrintStatus", [&](Widget shell) {
    When([&log] { return log.size() >= 2; }, [shell] { SendDeleteWindow(shell); });
  });
  EXPECT_EQ(1, CPrintStatus::Display(AppShell(), &layout, &request, &setup, &file));
  size_t printed = log.size();
  EXPECT_LT(printed, 2000u);
  IdleFor(200);
  EXPECT_EQ(printed, log.size());
}

}   // namespace
