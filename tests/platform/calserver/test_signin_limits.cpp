/* Failed sign-ins: each logged with the user and the peer, answered after
** a delay that doubles up to its limit, without holding up the others. */
#include "csfixture.h"
#include "elapsed.h"

#include <unistd.h>

#include <chrono>
#include <regex>

namespace signin_limits_tests {

namespace {

using cstest::Clock;
using cstest::Ms;

/* The delays the log gives for the failures, in order. */
std::vector<long long> LoggedDelays(const std::string &log, const std::string &who)
{
    std::vector<long long> out;
    std::regex line("sign-in failed: user \"" + who + "\" from ([^(]*) \\(failure [0-9]+ of the user, [0-9]+ of the "
                    "peer; answered after ([0-9]+) ms\\)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        out.push_back(std::stoll((*it)[2]));
    return out;
}

bool WaitFor(const std::function<bool()> &done, int ms)
{
    Clock::time_point t = Clock::now();
    while (!done()) {
        if (Ms(t) > ms) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace

class ServerFailedSignIns : public ServerFixture {
protected:
    U32 delay = 20, maximum = 80;
    void AdjustLimits(CalServerLimits &l) override
    {
        l.failDelayMs = delay;
        l.failDelayMaxMs = maximum;
    }
    std::string Log() { return ReadText(node + "/calserver.log"); }
};

TEST_F(ServerFailedSignIns, DelayDoublesUpToItsLimitAndEachFailureIsLogged)
{
    BaseAccess *ba = OpenUnix();
    ASSERT_NE(nullptr, ba);
    const long long want[] = {20, 40, 80, 80, 80};
    for (long long d : want) {
        Clock::time_point t = Clock::now();
        EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(ba, 301, "guess"));
        /* the server's clock and this one count whole milliseconds */
        EXPECT_GE(Ms(t), d - 1);
    }
    EXPECT_EQ((std::vector<long long>(std::begin(want), std::end(want))), LoggedDelays(Log(), "bob"));
    std::string peer = "local uid " + std::to_string(getuid()) + " pid " + std::to_string(getpid());
    EXPECT_NE(std::string::npos, Log().find("user \"bob\" from " + peer + " (failure 1 of the user, 1 of the peer;"));
    /* the right password still signs in, once the delay is over */
    EXPECT_EQ(0u, SignIn(ba, 301, "builder"));
    /* an unknown user is a failure as well */
    EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(ba, 399, "x"));   /* an unknown item as a wrong password */
    EXPECT_NE(std::string::npos, Log().find("user \"item 399\" from " + peer));
    SchedBaseClose(&ba);
    /* the password is never logged */
    EXPECT_EQ(std::string::npos, Log().find("guess"));
}

TEST_F(ServerFailedSignIns, PeerCountedAcrossUsers)
{
    BaseAccess *ba = OpenTcp();
    ASSERT_NE(nullptr, ba);
    EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(ba, 301, "a"));
    EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(ba, 300, "b"));
    EXPECT_EQ(OVI_E_BADPASSWORD, SignIn(ba, 301, "c"));
    CloseTcp(&ba);
    /* alice's first failure is the peer's second: 40 ms */
    EXPECT_EQ((std::vector<long long>{40}), LoggedDelays(Log(), "alice"));
    EXPECT_EQ((std::vector<long long>{20, 80}), LoggedDelays(Log(), "bob"));
    EXPECT_NE(std::string::npos, Log().find("user \"alice\" from 127.0.0.1:"));
}

class ServerHeldFailure : public ServerFailedSignIns {
protected:
    void SetUp() override
    {
        delay = maximum = 60000;
        ServerFailedSignIns::SetUp();
    }
};

/* A failure's answer held for a minute holds up no other client. */
TEST_F(ServerHeldFailure, OthersServedWhileAFailureIsHeld)
{
    BaseAccess *bob = OpenUnix();
    ASSERT_NE(nullptr, bob);
    ERRCODE held = 0;
    std::thread guess([&] { held = SignIn(bob, 301, "guess"); });
    ASSERT_TRUE(WaitFor([&] { return Log().find("sign-in failed: user \"bob\"") != std::string::npos; }, 10000));
    BaseAccess *alice = OpenTcp();
    ASSERT_NE(nullptr, alice);
    EXPECT_EQ(0u, SignIn(alice, 300, "wonder"));
    OVIAPI_xItemId id = {301, 12};
    OVIAPI_Item item;
    EXPECT_EQ(0u, ItemGetById(alice, &id, &item));
    CloseTcp(&alice);
    /* the server goes away: bob's call ends with a failure, not a sign-in */
    CalServerStop(srv);
    loop.join();
    CalServerClose(&srv);
    guess.join();
    EXPECT_NE(0u, held);
    SchedBaseClose(&bob);
}

}  // namespace signin_limits_tests
