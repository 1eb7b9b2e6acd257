/* Tests of this program run again in a child process whose clock
** libfaketime moves, as make test-at moves the suites' clock: FAKETIME an
** offset from the real time, the monotonic clock (the bounded waits) left
** alone, TZ the zone given. The stand-in server runs in that process, and
** every process it starts (the X server, hvcal) keeps the moved clock.
** Under make test-at the offset counts from the real time, not from the
** clock that run moved. */
#ifndef HV_TESTS_E2E_CLOCK_MOVED_CLOCK_H
#define HV_TESTS_E2E_CLOCK_MOVED_CLOCK_H

#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace e2e {

constexpr const char *kFakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
// The file a moved test that passed writes "passed" into.
constexpr const char *kMovedPassedFile = "HV_MOVED_CLOCK_PASSED";

/* Whether this process is the moved run. */
inline bool InMovedRun() { return getenv(kMovedPassedFile) != nullptr; }

/* A moved test that passed says so to the run that started it. */
inline void MarkMovedPassed()
{
  if (const char *path = getenv(kMovedPassedFile)) std::ofstream(path) << "passed";
}

/* Now, less the offset FAKETIME moves this process's clock by when it is
** moved (a number of seconds, as make test-at gives it); false when
** FAKETIME holds anything else. */
inline bool RealNow(time_t &now)
{
  now = time(nullptr);
  const char *preload = getenv("LD_PRELOAD"), *moved = getenv("FAKETIME");
  if (!preload || !strstr(preload, "libfaketime") || !moved || !*moved) return true;
  char *end = nullptr;
  const long long offset = strtoll(moved, &end, 10);
  if (*end) return false;
  now -= static_cast<time_t>(offset);
  return true;
}

/* Runs the disabled tests the filter names in a child of this program with
** the clock starting at the moment given, in the zone; ends it when it has
** not ended within the bound. "" when it ended with 0 and its tests said
** they passed, else what went wrong. */
inline std::string RunMoved(const std::string &filter, time_t at, const char *zone, int seconds)
{
  if (access(kFakeTimeLibrary, R_OK) != 0) return std::string(kFakeTimeLibrary) + " is missing: apt-get install faketime";
  time_t now = 0;
  if (!RealNow(now)) return std::string("FAKETIME is no offset in seconds: ") + getenv("FAKETIME");
  char self[4096] = {0};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return "no path of this program";
  char passed[] = "/tmp/hvmovedXXXXXX";
  const int fd = mkstemp(passed);
  if (fd < 0) return "no file for the result";
  close(fd);
  const long long offset = static_cast<long long>(at) - static_cast<long long>(now);
  const bool shared = getenv("FAKETIME_SHARED") != nullptr;   // make test-at's processes, and its watchdog
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("FAKETIME", ((offset >= 0 ? "+" : "") + std::to_string(offset)).c_str(), 1);
    setenv("FAKETIME_DONT_FAKE_MONOTONIC", "1", 1);
    setenv("LD_PRELOAD", kFakeTimeLibrary, 1);
    setenv("TZ", zone, 1);
    setenv(kMovedPassedFile, passed, 1);
    // ASan's allocator reads the clock holding its lock (see make test-at)
    const char *asan = getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           ((asan && *asan ? std::string(asan) + ":" : std::string()) + "allocator_release_to_os_interval_ms=-1").c_str(), 1);
    for (const char *name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_FILTER", "GTEST_SHARD_STATUS_FILE"})
      unsetenv(name);
    execl(self, self, ("--gtest_filter=" + filter).c_str(), "--gtest_also_run_disabled_tests",
          static_cast<char *>(nullptr));
    _exit(127);
  }
  if (pid < 0) return "cannot fork";
  // A process killed while it holds libfaketime's shared lock leaves it
  // taken; the watchdog of make test-at gives it back (one at a time).
  pid_t dog = -1;
  if (!shared && (dog = fork()) == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execlp("python3", "python3", HV_SOURCE_DIR "/tests/dates/faketime_watchdog.py", std::to_string(pid).c_str(),
           static_cast<char *>(nullptr));
    _exit(127);
  }
  int status = -1;
  bool ended = false;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!(ended = waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  if (dog > 0) {
    kill(dog, SIGTERM);
    waitpid(dog, nullptr, 0);
  }
  std::stringstream said;
  said << std::ifstream(passed).rdbuf();
  unlink(passed);
  if (!ended) return "the moved run did not end within " + std::to_string(seconds) + " s";
  if (WIFSIGNALED(status)) return "the moved run ended by signal " + std::to_string(WTERMSIG(status));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the moved run ended with code " + std::to_string(WEXITSTATUS(status)) + " (its failures above)";
  if (said.str() != "passed") return "the moved run did not run " + filter;
  return "";
}

}  // namespace e2e

#endif
