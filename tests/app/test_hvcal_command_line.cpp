/* hvcal's own command line: help and errors end the program before any
** window with the usage text on the error output; "-remote" commands end it
** with the answer of the calendar window they were sent to. */
#include "test_application_env.h"
#include "test_remote_peer.h"

#ifndef HV_HVCAL
#define HV_HVCAL ""
#endif

namespace {

struct ProgramRun {
  int status = -1;
  std::string errors;
};

/* Runs hvcal with the arguments and waits for its end (bounded by the
** test's own time-out); the exit code and the error output. */
ProgramRun RunHvcal(const std::string &display, const std::vector<std::string> &args)
{
  ProgramRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    std::string program = HV_HVCAL;
    std::vector<std::string> copy = args;
    std::vector<char *> argv = {&program[0]};
    for (std::string &a : copy) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(fds[1]);
  char buffer[512];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) run.errors.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

const char kUsageStart[] = "\nUsage: hvcal [ options ...] where options include:\n\n-help ";

class HvcalCommandLine : public ::testing::Test {
protected:
  void SetUp() override
  {
    if (std::string(HV_HVCAL).empty()) GTEST_SKIP() << "hvcal is not built";
    ASSERT_FALSE(mServer.Name().empty()) << "no X server";
  }
  TempHome mHome;
  PrivateXvfb mServer;
};

TEST_F(HvcalCommandLine, HelpAndErrorsPrintTheUsage)
{
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;
  } cases[] = {
    {{"-h"}, 0, ""},
    {{"-remote", "a()", "-help"}, 0, ""},
    {{"-remote"}, 255, "HarvelinCalendar: invalid \"-remote\" option \"\"\n"},
    {{"-id", "12a"}, 255, "HarvelinCalendar: invalid \"-id\" option \"12a\"\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args[0] + " " + std::to_string(c.args.size()));
    ProgramRun run = RunHvcal(mServer.Name(), c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.errors.substr(0, c.message.size()), c.message);
    EXPECT_EQ(run.errors.compare(c.message.size(), sizeof kUsageStart - 1, kUsageStart), 0) << run.errors;
  }
}

TEST_F(HvcalCommandLine, RemoteCommandsEndWithTheAnswerOfTheWindow)
{
  EXPECT_EQ(RunHvcal(mServer.Name(), {"-remote", "ping()"}).status, 2);
  remotetest::Script script;
  script.responses = {{"200 ok"}, {"501 no"}};
  remotetest::FakeServer calendar(mServer.Name(), "_VRX_TAVERON_VERSION", "4.0", script);
  ASSERT_NE(calendar.window(), 0u) << "the window could not be made on " << mServer.Name();
  char id[32];
  std::snprintf(id, sizeof id, "0x%lx", calendar.window());
  ProgramRun run = RunHvcal(mServer.Name(), {"-id", id, "-remote", "a()", "-noraise", "-remote", "b()"});
  EXPECT_EQ(run.status, 5) << run.errors;
  EXPECT_EQ(calendar.Commands(), (std::vector<std::string>{"a()", "b(, noraise)"}));
}

}  // namespace
