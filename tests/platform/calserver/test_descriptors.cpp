/* At the descriptor limit the server stops watching its listeners instead
** of turning on them, logs it, serves the connections it has, and accepts
** again once connections close. */
#include "csfixture.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>

namespace descriptors_tests {

namespace {

int OpenDescriptors()
{
    int n = 0;
    if (DIR *d = opendir("/proc/self/fd")) {
        while (readdir(d) != nullptr) n++;
        closedir(d);
    }
    return n - 3;   /* ".", ".." and the directory's own */
}

/* The file's text, read through a descriptor opened beforehand. */
std::string ReadFd(int fd)
{
    std::string out;
    char buf[4096];
    off_t at = 0;
    ssize_t n;
    while ((n = pread(fd, buf, sizeof buf, at)) > 0) {
        out.append(buf, (size_t)n);
        at += n;
    }
    return out;
}

bool WaitFor(const std::function<bool()> &done)
{
    auto t = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - t > std::chrono::seconds(10)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace

class ServerDescriptors : public ServerFixture {
protected:
    /* no retry within the test and no connection idle long enough to be
    ** dropped for another: only a closed connection resumes accepting */
    void AdjustLimits(CalServerLimits &l) override
    {
        l.acceptRetryMs = 600000;
        l.shedIdleMs = 600000;
        l.failDelayMs = l.failDelayMaxMs = 300;
    }
};

TEST_F(ServerDescriptors, ListenerLeftAloneAtTheLimitUntilConnectionsClose)
{
    BaseAccess *other = OpenUnix();
    ASSERT_NE(nullptr, other);
    ASSERT_EQ(0u, SignIn(other, 300, "wonder"));
    int log = open((node + "/calserver.log").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(log, 0);
    const int kClients = 12;
    int clients[kClients];
    for (int &c : clients) c = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_un a;
    memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    strncpy(a.sun_path, sock.c_str(), sizeof a.sun_path - 1);

    struct rlimit old;
    ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &old));
    struct rlimit low = old;
    low.rlim_cur = (rlim_t)OpenDescriptors() + 4;   /* room for four accepted connections */
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &low));
    /* checked once the limit is back: a failing check wants descriptors too */
    int connected = 0;
    for (int c : clients) connected += connect(c, (struct sockaddr *)&a, sizeof a) == 0;
    bool limited = WaitFor([&] { return ReadFd(log).find("descriptors exhausted") != std::string::npos; });
    U32 held = CalServerConnections(srv);

    /* no turning on the listener: while a failed sign-in is held for its
    ** delay the loop waits, it does not turn */
    unsigned long long before = CalServerLoopTurns(srv);
    ERRCODE failed = SignIn(other, 301, "wrong");
    unsigned long long turns = CalServerLoopTurns(srv) - before;
    ERRCODE again = SignIn(other, 300, "wonder");
    OVIAPI_xItemId id = {301, 12};
    OVIAPI_Item item;
    ERRCODE read = ItemGetById(other, &id, &item);
    U32 stillHeld = CalServerConnections(srv);

    /* connections close: the waiting ones are taken, the last is served */
    for (int i = 0; i < kClients - 1; i++) close(clients[i]);
    int last = clients[kClients - 1];
    unsigned char hello[4] = {0, 0, 0x10, 0}, answer[4] = {0, 0, 0, 0};
    ssize_t sent = send(last, hello, 4, MSG_NOSIGNAL);
    struct pollfd p = {last, POLLIN, 0};
    int ready = poll(&p, 1, 10000);
    ssize_t got = recv(last, answer, 4, 0);
    bool resumed = ReadFd(log).find("accepting connections again") != std::string::npos;
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &old));

    EXPECT_EQ(kClients, connected);
    EXPECT_TRUE(limited);
    EXPECT_LT(held, (U32)kClients + 1);
    EXPECT_EQ(OVI_E_BADPASSWORD, failed);
    EXPECT_LE(turns, 20u);
    EXPECT_EQ(0u, again);
    EXPECT_EQ(0u, read);
    EXPECT_EQ(held, stillHeld);
    EXPECT_EQ(4, sent);
    EXPECT_EQ(1, ready);
    EXPECT_EQ(4, got);
    EXPECT_EQ(0, memcmp(hello, answer, 4));
    EXPECT_TRUE(resumed);
    close(last);
    close(log);
    SchedBaseClose(&other);
}

}  // namespace descriptors_tests
