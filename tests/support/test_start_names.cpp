/* Each test's name as it starts, for every test program.
**
** GTEST_BRIEF=1 keeps passing tests out of the output, so a program that
** times out or is killed would leave nothing that names the test it was in.
** This listener writes "[ RUN      ] Suite.Name" at each test's start and
** "[       OK ] Suite.Name (N ms)" at a passing test's end, straight to the
** file descriptor (after flushing what stdout holds), so the line is out
** before the test does anything. Without GTEST_BRIEF GoogleTest's own
** printer writes both lines itself, and this one stays quiet. */
#include <gtest/gtest.h>

#include <stdio.h>
#include <unistd.h>

#include <string>

namespace {

void writeLine(const std::string &line)
{
    fflush(stdout);
    const char *p = line.data();
    size_t left = line.size();
    while (left > 0) {
        ssize_t n = ::write(STDOUT_FILENO, p, left);
        if (n <= 0) return;
        p += n;
        left -= size_t(n);
    }
}

std::string fullName(const testing::TestInfo &info)
{
    return std::string(info.test_suite_name()) + "." + info.name();
}

class StartNames : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &info) override
    {
        if (GTEST_FLAG_GET(brief)) writeLine("[ RUN      ] " + fullName(info) + "\n");
    }
    void OnTestEnd(const testing::TestInfo &info) override
    {
        const testing::TestResult *result = info.result();
        if (!GTEST_FLAG_GET(brief) || result == nullptr || !result->Passed()) return;
        writeLine("[       OK ] " + fullName(info) + " (" + std::to_string(result->elapsed_time()) + " ms)\n");
    }
};

// Appended before main runs: GoogleTest's main keeps the listeners it finds.
struct Install {
    Install() { testing::UnitTest::GetInstance()->listeners().Append(new StartNames); }
} install;

}  // namespace
