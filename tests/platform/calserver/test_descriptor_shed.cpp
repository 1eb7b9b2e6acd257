/* Connections held open without a word do not keep a fresh sign-in
** waiting: the server, here a child process started with a low descriptor
** limit, takes its hard limit, and at that limit drops the idle
** connections not signed in, idle longest first, to take new ones; a
** signed-in session is never dropped. */
#include "csfixture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace descriptor_shed_tests {

namespace {

struct Child {
    pid_t pid = -1;
    ~Child()
    {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
};

/* calserver with the descriptor limits given (soft, hard). */
pid_t StartServer(const std::vector<std::string> &args, rlim_t soft, rlim_t hard)
{
    pid_t pid = fork();
    if (pid == 0) {
        struct rlimit r = {soft, hard};
        if (setrlimit(RLIMIT_NOFILE, &r) != 0) _exit(125);
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>(CALSERVER_BIN));
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execv(CALSERVER_BIN, argv.data());
        _exit(127);
    }
    return pid;
}

bool WaitFor(const std::function<bool()> &done, int seconds)
{
    auto t = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - t > std::chrono::seconds(seconds)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/* false once the server closed its side */
bool StillOpen(int fd)
{
    char b;
    ssize_t n = recv(fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

}  // namespace

TEST(CalServerDescriptorLimit, FreshSignInServedWhileIdleConnectionsHeld)
{
    CsTempDir tmp;
    WriteText(tmp.File("seed.ini"), kSeed);
    std::string dir = tmp.File("node"), sock = tmp.File("cal.sck"), log = tmp.File("server.log");
    ASSERT_EQ(0u, CalServerInit(dir.c_str(), tmp.File("seed.ini").c_str()));
    const rlim_t kHard = 80;
    Child server;
    server.pid = StartServer({"--store", dir, "--unix", sock, "--log", log}, 40, kHard);
    char host[256] = {0};
    gethostname(host, sizeof host - 1);
    std::string ini = tmp.File("client.ini");
    WriteText(ini, std::string("[cal]\nerrlog = false\nhost = ") + host + "\ntmp_dir = " + tmp.path +
                       "\nsocketfile = cal.sck\ntr_timeout = 20\nretry = 0\n");
    auto open = [&](BaseAccess **ba) {
        U16 n = 12;
        ERRCODE rc = SchedBaseOpenOnHost(ba, OVI_MODE_KEEPLOG, &n, ini.c_str(), "cal", nullptr);
        if (rc != 0 && *ba != nullptr) SchedBaseClose(ba);
        return rc;
    };
    BaseAccess *alice = nullptr;
    ASSERT_TRUE(WaitFor([&] { return open(&alice) == 0; }, 10)) << "the child listens";
    OVIAPI_xItemId aliceId = {300, 12}, bobId = {301, 12};
    ASSERT_EQ(0u, SchedBaseOpenForItem(alice, &aliceId, "wonder", 0));
    EXPECT_NE(std::string::npos, ReadText(log).find("descriptor limit 80"));

    /* twice the limit of connections that never hand their block size */
    struct sockaddr_un a;
    memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    strncpy(a.sun_path, sock.c_str(), sizeof a.sun_path - 1);
    std::vector<int> held;
    for (rlim_t i = 0; i < 2 * kHard; i++) {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd >= 0 && connect(fd, (struct sockaddr *)&a, sizeof a) == 0) held.push_back(fd);
        else if (fd >= 0) close(fd);
    }
    EXPECT_EQ(2 * kHard, held.size());
    EXPECT_TRUE(WaitFor([&] { return ReadText(log).find("descriptors exhausted") != std::string::npos; }, 10));

    /* a fresh sign-in while they are held */
    auto start = std::chrono::steady_clock::now();
    BaseAccess *bob = nullptr;
    ERRCODE opened = open(&bob);
    ERRCODE signedIn = opened == 0 ? SchedBaseOpenForItem(bob, &bobId, "builder", 0) : opened;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    size_t stillHeld = 0;
    for (int fd : held) stillHeld += StillOpen(fd);
    EXPECT_EQ(0u, signedIn);
    EXPECT_GE(stillHeld, (size_t)kHard / 2) << "served while the others are held";
    EXPECT_LT(stillHeld, held.size()) << "idle ones were dropped for it";
    RecordProperty("fresh_sign_in_ms", (int)ms);
    printf("fresh sign-in served in %.0f ms with %zu of %zu idle connections held\n", ms, stillHeld, held.size());

    /* the signed-in session was kept */
    OVIAPI_Item item;
    EXPECT_EQ(0u, ItemGetById(alice, &bobId, &item));
    EXPECT_NE(std::string::npos, ReadText(log).find("dropped"));
    for (int fd : held) close(fd);
    if (bob != nullptr) SchedBaseClose(&bob);
    SchedBaseClose(&alice);
}

}  // namespace descriptor_shed_tests
