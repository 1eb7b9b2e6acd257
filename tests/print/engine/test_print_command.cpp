/* The print command: the script, the child's output read while it runs,
** its exit status; and the print status logic over a fake of its widgets. */
#include "print_support.h"

#include <sys/stat.h>

#include "CFile.h"
#include "CPostScriptDeviceContext.h"
#include "VRX_Except.h"
#include "VRX_PrintCommand.h"
#include "VRX_PrintStatus.h"

namespace {

struct CommandFixture : ::testing::Test {
  TempDir dir;
  VRX_PrintCommandResult result;
  std::string Path(const char *name) { return dir.File(name); }
};

TEST_F(CommandFixture, TheArgumentIsQuotedForTheShell)
{
  EXPECT_EQ("'/tmp/aaa'", VRX_PrintCommand::Quote("/tmp/aaa"));
  EXPECT_EQ("'a b;rm -rf x'", VRX_PrintCommand::Quote("a b;rm -rf x"));
  EXPECT_EQ("'it'\\''s'", VRX_PrintCommand::Quote("it's"));
  EXPECT_EQ("'$(id)'", VRX_PrintCommand::Quote("$(id)"));
}

TEST_F(CommandFixture, OutputThenOperationCompleted)
{
  ASSERT_EQ(0, VRX_PrintCommand::Run("echo printed", "/tmp/aaa", result));
  EXPECT_EQ("echo printed '/tmp/aaa'\n", result.commandLine);
  EXPECT_FALSE(result.failed);
  EXPECT_STREQ("echo printed '/tmp/aaa'\nprinted /tmp/aaa\nOperation Completed.", result.message.GetText());
}

TEST_F(CommandFixture, APathWithShellCharactersReachesTheCommandWhole)
{
  std::string odd = Path("a b'c;$(touch x).ps");
  std::ofstream(odd) << "%!PS\n";
  ASSERT_EQ(0, VRX_PrintCommand::Run("cat", odd.c_str(), result));
  EXPECT_FALSE(result.failed) << result.errors;
  EXPECT_EQ("%!PS\n", result.output);
  EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST_F(CommandFixture, TheScriptIsPrivateAndRemovedAfterwards)
{
  // the script is the shell's $0 while it runs
  ASSERT_EQ(0, VRX_PrintCommand::Run("stat -c '%a %U' \"$0\"; echo", "/tmp/aaa", result));
  EXPECT_EQ(0u, result.output.find("700 "));
  std::string script = result.output;
  ASSERT_EQ(0, VRX_PrintCommand::Run("echo \"$0\"; true", "/tmp/aaa", result));
  std::string path = result.output.substr(0, result.output.find('\n'));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(CommandFixture, AMessageOnStandardErrorFailsTheRequest)
{
  ASSERT_EQ(0, VRX_PrintCommand::Run("printf 'no printer' >&2; true", "/tmp/aaa", result));
  EXPECT_TRUE(result.failed);
  EXPECT_STREQ("printf 'no printer' >&2; true '/tmp/aaa'\nno printer Your printer request has failed!",
               result.message.GetText());
}

TEST_F(CommandFixture, ANonZeroExitWithNothingOnStandardErrorFails)
{
  ASSERT_EQ(0, VRX_PrintCommand::Run("exit 3;", "/tmp/aaa", result));
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(std::string::npos, std::string(result.message.GetText()).find("Operation Completed."));
  EXPECT_NE(std::string::npos, std::string(result.message.GetText()).find("exit status 3"));
  EXPECT_NE(std::string::npos, std::string(result.message.GetText()).find("Your printer request has failed!"));
}

TEST_F(CommandFixture, ACommandThatIsNotFoundSaysSo)
{
  ASSERT_EQ(0, VRX_PrintCommand::Run("hv-no-such-print-command", "/tmp/aaa", result));
  EXPECT_TRUE(result.failed);
  std::string m = result.message.GetText();
  EXPECT_NE(std::string::npos, m.find("not found"));
  EXPECT_NE(std::string::npos, m.find("exit status 127"));
}

TEST_F(CommandFixture, AKilledCommandFails)
{
  ASSERT_EQ(0, VRX_PrintCommand::Run("kill -9 $$;", "/tmp/aaa", result));
  EXPECT_TRUE(result.failed);
  EXPECT_NE(std::string::npos, std::string(result.message.GetText()).find("signal 9"));
}

TEST_F(CommandFixture, ALotOfOutputOnBothPipesIsReadWhole)
{
  // far more than a pipe holds, on both pipes, the error last
  ASSERT_EQ(0, VRX_PrintCommand::Run("head -c 300000 /dev/zero | tr '\\0' o; head -c 200000 /dev/zero | tr '\\0' e >&2; "
                                     "echo end; true",
                                     "/tmp/aaa", result));
  EXPECT_EQ(300000u + 4u, result.output.size());   // the o's and "end\n"
  EXPECT_EQ("end\n", result.output.substr(300000));
  EXPECT_EQ(200000u, result.errors.size());
  EXPECT_TRUE(result.failed);
}

/* ---- the print status logic ------------------------------------------- */

class FakeStatus : public VRX_PrintStatus {
public:
  using VRX_PrintStatus::VRX_PrintStatus;
  std::vector<std::string> pages, files, statuses;
  int ok = -1, cancel = -1, focus = 0, registered = 0, removed = 0, result = 0, removeFailures = 0;
  void ShowPageNumber(const VRX_String &t) override { pages.push_back(t.GetText()); }
  void ShowFileName(const VRX_String &t) override { files.push_back(t.GetText()); }
  void ShowStatus(const VRX_String &t) override { statuses.push_back(t.GetText() ? t.GetText() : ""); }
  void SetOkSensitive(int s) override { ok = s; }
  void SetCancelSensitive(int s) override { cancel = s; }
  void FocusOk() override { focus++; }
  void RegisterWorkProcedure() override { registered++; }
  void RemoveWorkProcedure() override { removed++; }
  void EndDialog(int r) override { result = r; }
  void ShowRemoveFailure() override { removeFailures++; }
};

struct StatusFixture : ::testing::Test {
  TempDir dir;
  PrintTestDatabase db;
  TestPrintHooks hooks;
  CountingAlerts alerts;
  PagesFactory factory;
  std::vector<std::string> log;
  VRX_PrintRequest request;
  VRX_PrintLayout layout;
  VRX_PrinterSetup setup;
  std::string path;
  std::unique_ptr<CFile> file;
  std::unique_ptr<FakeStatus> status;

  void SetUp() override
  {
    VRX_PrintHooks::Install(&hooks);
    VRX_SetAppHooks(&alerts);
    factory.log = &log;
    VRX_PrintJobFactory::Install(&factory);
    request.mode = 1;
    request.users = {OVIAPI_xItemId{300, 12}};
    request.pageFlags[PR_FLAG_DAILY] = 1;
    request.dayFrom = 100;
    request.dayTo = 102;   // three sheets of one page
    path = dir.File("run.ps");
    file.reset(new CFile(path.c_str()));
    status.reset(new FakeStatus(db, *db.GetSharedData(), &layout, &request, &setup, file.get()));
  }
  void TearDown() override
  {
    status.reset();
    VRX_PrintJobFactory::Install(nullptr);
    VRX_PrintHooks::Install(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  /* Steps until the work procedure is done; at most 20. */
  int RunSteps()
  {
    int steps = 0;
    while (steps < 20) {
      steps++;
      if (status->Step())
        break;
    }
    return steps;
  }
};

TEST_F(StatusFixture, ThreeSheetsThenTheCommandsOutput)
{
  setup.command = "echo queued; test -s";   // the file is there and not empty
  status->Start();
  EXPECT_EQ(1, status->registered);
  EXPECT_EQ(0, status->ok);
  EXPECT_EQ("Printing to file: " + path, status->files.at(0));
  EXPECT_EQ(3, RunSteps());
  EXPECT_EQ((std::vector<std::string>{"Writing page: 1", "Writing page: 1", "Writing page: 2", "Writing page: 3"}),
            status->pages);
  EXPECT_EQ(3u, log.size());
  EXPECT_EQ(VRX_PrintStatus::eFinished, status->GetState());
  EXPECT_EQ(1, status->ok);
  EXPECT_EQ(0, status->cancel);
  EXPECT_EQ(1, status->focus);
  ASSERT_EQ(1u, status->statuses.size());
  EXPECT_EQ(setup.command + " '" + path + "'\nqueued\nOperation Completed.", status->statuses[0]);
  EXPECT_TRUE(RendersWithGhostscript(path));
  std::string ps = ReadFile(path);
  size_t showpages = 0;
  for (size_t at = ps.find("showpage"); at != std::string::npos; at = ps.find("showpage", at + 1))
    showpages++;
  EXPECT_EQ(3u, showpages);
  status->Ok();
  EXPECT_EQ(2, status->result);
  EXPECT_FALSE(std::filesystem::exists(path));   // the temporary output goes
}

TEST_F(StatusFixture, LandscapeExchangesThePaper)
{
  layout.sheetMetric[1] = 2;
  setup.toFile = 1;
  status->Start();
  ASSERT_NE(nullptr, status->GetDevice());
  EXPECT_EQ(1, status->GetDevice()->IsLandscape());
  long l, t, r, b;
  status->GetDevice()->GetSheetCoordinates(&l, &t, &r, &b);
  EXPECT_EQ(11000, r);
  EXPECT_EQ(8500, b);
  RunSteps();
  EXPECT_TRUE(RendersWithGhostscript(path));
  if (const char *shots = getenv("HV_SCREENSHOT_DIR"))
    RunShell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r30 -sOutputFile='" + std::string(shots) +
             "/print_landscape_%d.png' '" + path + "'");
}

TEST_F(StatusFixture, PrintingToAFileRunsNoCommand)
{
  setup.toFile = 1;
  setup.command = "touch " + dir.File("ran");
  status->Start();
  RunSteps();
  EXPECT_EQ((std::vector<std::string>{"Operation Completed."}), status->statuses);
  EXPECT_FALSE(std::filesystem::exists(dir.File("ran")));
  EXPECT_TRUE(RendersWithGhostscript(path));
  status->Ok();
  EXPECT_TRUE(std::filesystem::exists(path));   // OK keeps the file
}

TEST_F(StatusFixture, CancelBeforeTheFirstSheetDeletesTheFile)
{
  setup.toFile = 1;
  status->Start();
  EXPECT_TRUE(std::filesystem::exists(path));
  status->Cancel();
  EXPECT_EQ(1, status->removed);
  EXPECT_EQ(3, status->result);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(status->Step());   // a late call prints nothing
  EXPECT_TRUE(log.empty());
}

TEST_F(StatusFixture, AFailedCommandIsReportedAsSuch)
{
  setup.command = "echo jammed >&2; exit 2;";
  status->Start();
  RunSteps();
  ASSERT_EQ(1u, status->statuses.size());
  EXPECT_NE(std::string::npos, status->statuses[0].find("jammed"));
  EXPECT_NE(std::string::npos, status->statuses[0].find("Your printer request has failed!"));
  EXPECT_EQ(std::string::npos, status->statuses[0].find("Operation Completed."));
  EXPECT_TRUE(RendersWithGhostscript(path));
}

TEST_F(StatusFixture, GhostscriptAsThePrintCommandTakesTheFile)
{
  setup.command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=nullpage";
  status->Start();
  RunSteps();
  ASSERT_EQ(1u, status->statuses.size());
  EXPECT_EQ(setup.command + " '" + path + "'\nOperation Completed.", status->statuses[0]);
  EXPECT_FALSE(status->GetCommandResult().failed) << status->GetCommandResult().errors;
}

/* A job that fails on its second page. */
struct FailingFactory : VRX_PrintJobFactory {
  struct Job : PagesJob {
    using PagesJob::PagesJob;
    int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override
    {
      return ++mCalls == 2 ? 77 : PagesJob::Print(ctx, area);
    }
    VRX_CorePrintingJob *CreateCopy() override { return new Job(mCache, mLog, mPages); }
    int mCalls = 0;
  };
  VRX_PrintingJob *Create(U16, VRX_SharedData &cache) override { return new Job(cache, nullptr, 3); }
};

TEST_F(StatusFixture, AFailedSheetRemovesTheWorkProcedureBeforeItIsReported)
{
  FailingFactory failing;
  VRX_PrintJobFactory::Install(&failing);
  request.dayTo = 100;
  status->Start();
  EXPECT_FALSE(status->Step());
  long thrown = 0;
  try {
    status->Step();
  } catch (int e) {
    thrown = e;
  }
  EXPECT_EQ(1003, thrown);
  EXPECT_STREQ("CPrintStatus", VRX_Except::sLastServiceModule);
  EXPECT_EQ(200, VRX_Except::sLastServiceLabel);
  EXPECT_EQ(77u, VRX_Except::sLastServiceError);
  EXPECT_EQ(1, status->removed);   // before the throw
  EXPECT_EQ(VRX_PrintStatus::eFailed, status->GetState());
  EXPECT_TRUE(status->Step());     // the closed run prints no more and reports nothing
  EXPECT_TRUE(status->statuses.empty());   // no output after a failed sheet
  EXPECT_TRUE(RendersWithGhostscript(path));   // what was written before the failure
}

TEST_F(StatusFixture, ARunThatCannotBeginThrowsWithLabel100)
{
  file.reset(new CFile((dir.path + "/missing/run.ps").c_str()));
  status.reset(new FakeStatus(db, *db.GetSharedData(), &layout, &request, &setup, file.get()));
  long thrown = 0;
  try {
    status->Start();
  } catch (int e) {
    thrown = e;
  }
  EXPECT_EQ(1003, thrown);
  EXPECT_EQ(100, VRX_Except::sLastServiceLabel);
  EXPECT_EQ(100u, VRX_Except::sLastServiceError);
  EXPECT_EQ(0, status->registered);
  EXPECT_EQ(0, status->ok);
}

}   // namespace
