/* A test program killed in the middle of a test has already named it: the
** listener of tests/support/test_start_names.cpp writes each test's name
** as it starts, also with GTEST_BRIEF=1 and stdout a pipe (where stdio
** would keep the line in its buffer). */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace {

const char *const kStuckLine = "[ RUN      ] Stuck.WaitsToBeKilled\n";

// Runs the stuck program with stdout a pipe, reads until the stuck test's
// start line is out (at most 60 s), kills it and returns all it wrote.
std::string outputWhenKilled(bool brief)
{
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (brief)
            setenv("GTEST_BRIEF", "1", 1);
        else
            unsetenv("GTEST_BRIEF");
        unsetenv("GTEST_FILTER");
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        execl(HV_STUCK_PROGRAM, HV_STUCK_PROGRAM, (char *)nullptr);
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        if (out.find(kStuckLine) != std::string::npos) break;
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        long left = 60000 - ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000);
        if (left <= 0) break;
        pollfd p = {fds[0], POLLIN, 0};
        if (poll(&p, 1, int(left)) <= 0) continue;
        char buf[4096];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, size_t(n));
    }
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
    close(fds[0]);
    return out;
}

size_t count(const std::string &text, const std::string &part)
{
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
}

}  // namespace

// Brief or not, each test's start is named once, the stuck one before the
// kill, and the one that passed is named as passed.
TEST(StartNames, AKilledProgramHasNamedEachTestItStarted)
{
    for (bool brief : {true, false}) {
        SCOPED_TRACE(brief ? "GTEST_BRIEF=1" : "without GTEST_BRIEF");
        std::string out = outputWhenKilled(brief);
        EXPECT_EQ(count(out, "[ RUN      ] Stuck.PassesFirst\n"), 1u) << out;
        EXPECT_EQ(count(out, "[       OK ] Stuck.PassesFirst ("), 1u) << out;
        EXPECT_EQ(count(out, kStuckLine), 1u) << out;
    }
}
