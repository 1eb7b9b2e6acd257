/* The client connection: choice of socket family, the socket path limit,
** connect attempts, socket buffer sizes, failures that leave nothing open,
** and the signal handling. */
#include "trnserver.h"

#include "netwrk.h"
#include "trnsys.h"

#include "morvane/profil.h"

#include <dirent.h>
#include <netdb.h>
#include <signal.h>
#include <sys/wait.h>

static std::string LocalName()
{
    char name[65] = {0};
    if (gethostname(name, 64) != 0) return "";
    struct hostent *he = gethostbyname(name);
    if (he == nullptr || he->h_addrtype != AF_INET) return "";
    return name;
}

static int OpenFdCount()
{
    int n = 0;
    DIR *d = opendir("/proc/self/fd");
    if (d == nullptr) return -1;
    while (readdir(d) != nullptr) n++;
    closedir(d);
    return n;
}

/* A port on loopback that refuses connections: bound, never listening. */
struct RefusingPort {
    int fd = -1;
    U16 port = 0;
    RefusingPort()
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        struct sockaddr_in a;
        memset(&a, 0, sizeof a);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd, (struct sockaddr *)&a, sizeof a) != 0) abort();
        getsockname(fd, (struct sockaddr *)&a, &len);
        port = ntohs(a.sin_port);
    }
    ~RefusingPort() { close(fd); }
};

static TrSysClientParams TcpParams(U16 port)
{
    TrSysClientParams p;
    TrSysClientParamsInit(&p);
    strcpy(p.host, "127.0.0.1");
    p.service = "hv-no-such-service";
    p.defport = port;
    p.options.force_inet = 1;
    p.options.linger = 1;
    p.config.send_timeout = p.config.recv_timeout = 5;
    return p;
}

TEST(ClientParams, Defaults)
{
    TrSysClientParams p;
    memset(&p, 0x5a, sizeof p);
    TrSysClientParamsInit(&p);
    EXPECT_EQ(1u, p.retry);
    EXPECT_STREQ("ovieng", p.service);
    EXPECT_EQ(5730u, p.defport);
    EXPECT_EQ(0u, p.config.blocksiz);
    EXPECT_EQ(1024u, p.config.minblock);
    EXPECT_EQ(32768u, p.config.maxblock);
    EXPECT_EQ(16384u, p.config.defblock);
    EXPECT_EQ(10, p.config.scache);
    EXPECT_EQ(5, p.config.dcache);
    EXPECT_EQ(0, p.config.send_timeout);
    EXPECT_EQ(32767, p.options.maxbuf);
    EXPECT_EQ(512, p.options.minbuf);
    EXPECT_EQ(0, p.options.sndbuf);
    EXPECT_EQ(0, p.options.linger);
    EXPECT_EQ('\0', p.host[0]);
    EXPECT_EQ(nullptr, p.sockfile);
}

TEST(ClientParams, Version)
{
    char v[8];
    EXPECT_EQ(0u, trnsys_MvVersionGet(v));
    EXPECT_STREQ("A.01.08", v);
    EXPECT_EQ(0u, trnsys_MvVersionGet(nullptr));
}

TEST(ClientConnect, AttemptsFollowTheRetryCount)
{
    const struct { const char *name; U32 retry; U32 attempts; } cases[] = {
        {"no retry", 0, 1}, {"retry 1", 1, 2}, {"retry 10", 10, 11}, {"retry 50 capped", 50, 11},
    };
    RefusingPort refusing;
    for (const auto &c : cases) {
        TrSysClientParams p = TcpParams(refusing.port);
        p.retry = c.retry;
        TrHandle *trh = TR_NULL;
        int before = OpenFdCount();
        EXPECT_EQ(NET_ERR_CONNECT, TrSysClientOpen(&trh, &p, nullptr)) << c.name;
        EXPECT_EQ(c.attempts, TrSysLastConnectAttempts()) << c.name;
        EXPECT_EQ(TR_NULL, trh) << c.name;
        EXPECT_EQ(before, OpenFdCount()) << c.name;
    }
}

TEST(ClientConnect, SocketPathLengthLimit)
{
    std::string host = LocalName();
    if (host.empty()) GTEST_SKIP() << "local host name does not resolve";
    TempDir dir;
    /* A path of exactly 91 characters, and one of 92. */
    std::string base = dir.path + "/";
    std::string ok = base + std::string(91 - base.size(), 'a');
    std::string tooLong = base + std::string(92 - base.size(), 'b');
    ASSERT_EQ(91u, ok.size());
    EchoServer srv(DESC_USOCKET, ok);
    srv.Start(1);

    TrSysClientParams p;
    TrSysClientParamsInit(&p);
    strncpy(p.host, host.c_str(), sizeof p.host - 1);
    p.config.send_timeout = p.config.recv_timeout = 5;
    p.service = "hv-no-such-service";
    TrHandle *trh = TR_NULL;

    p.sockfile = tooLong.c_str();
    EXPECT_EQ(NET_ERR_SOCKFILE, TrSysClientOpen(&trh, &p, nullptr));
    p.sockfile = "";
    EXPECT_EQ(NET_ERR_SOCKFILE, TrSysClientOpen(&trh, &p, nullptr));
    p.sockfile = nullptr;
    EXPECT_EQ(NET_ERR_SOCKFILE, TrSysClientOpen(&trh, &p, nullptr));
    EXPECT_EQ(TR_NULL, trh);

    p.sockfile = ok.c_str();
    ASSERT_EQ(0u, TrSysClientOpen(&trh, &p, nullptr));
    EXPECT_EQ(TRN_AF_UNIX, trh->protocol);
    EXPECT_EQ(1u, TrSysLastConnectAttempts());
    EXPECT_EQ(0u, TrSysClientClose(&trh));
    srv.Stop();
    EXPECT_TRUE(srv.closedByClient.load());
}

TEST(ClientConnect, ForcedInternetToTheLocalHost)
{
    std::string host = LocalName();
    if (host.empty()) GTEST_SKIP() << "local host name does not resolve";
    EchoServer srv(DESC_ISOCKET);
    srv.Start(1);
    TrSysClientParams p = TcpParams(srv.Port());
    strncpy(p.host, host.c_str(), sizeof p.host - 1);
    p.sockfile = "/nonexistent/socket";
    TrHandle *trh = TR_NULL;
    ASSERT_EQ(0u, TrSysClientOpen(&trh, &p, nullptr));
    EXPECT_EQ(TRN_AF_INET, trh->protocol);
    EXPECT_EQ(0u, TrSysClientClose(&trh));
}

TEST(ClientConnect, AutomaticSocketBufferSizes)
{
    const struct { const char *name; U32 block; S32 expect; } cases[] = {
        {"default block", 0, 16396},
        {"block 4096", 4096, 4108},
    };
    for (const auto &c : cases) {
        EchoServer srv(DESC_ISOCKET);
        srv.Start(1);
        TrSysClientParams p = TcpParams(srv.Port());
        p.config.blocksiz = c.block;
        TrHandle *trh = TR_NULL;
        ASSERT_EQ(0u, TrSysClientOpen(&trh, &p, nullptr)) << c.name;
        int v = 0;
        socklen_t len = sizeof v;
        getsockopt(trh->sfd->socket, SOL_SOCKET, SO_SNDBUF, &v, &len);
        EXPECT_EQ(2 * c.expect, v) << c.name;   /* Linux reports twice the size set */
        getsockopt(trh->sfd->socket, SOL_SOCKET, SO_RCVBUF, &v, &len);
        EXPECT_EQ(2 * c.expect, v) << c.name;
        EXPECT_EQ(0u, TrSysClientClose(&trh)) << c.name;
    }
}

TEST(ClientConnect, LargeBlockNeedsExplicitBufferSizes)
{
    RefusingPort refusing;   /* the options fail before any connect */
    TrSysClientParams p = TcpParams(refusing.port);
    p.config.blocksiz = 32756;
    TrHandle *trh = TR_NULL;
    EXPECT_EQ(NET_ERR_BUFSIZE, TrSysClientOpen(&trh, &p, nullptr));
    EXPECT_EQ(0u, TrSysLastConnectAttempts());

    EchoServer srv(DESC_ISOCKET);
    srv.Start(1);
    p = TcpParams(srv.Port());
    p.config.blocksiz = 32756;
    p.options.sndbuf = p.options.rcvbuf = 32000;
    ASSERT_EQ(0u, TrSysClientOpen(&trh, &p, nullptr));
    EXPECT_EQ(16384u, trh->blocksiz);   /* the server's smaller size */
    EXPECT_EQ(0u, TrSysClientClose(&trh));
}

TEST(ClientConnect, DefaultLingerDiscardsOnClose)
{
    EchoServer srv(DESC_ISOCKET);
    srv.Start(1);
    TrSysClientParams p = TcpParams(srv.Port());
    p.options.linger = 0;
    TrHandle *trh = TR_NULL;
    ASSERT_EQ(0u, TrSysClientOpen(&trh, &p, nullptr));
    struct linger lg;
    socklen_t len = sizeof lg;
    getsockopt(trh->sfd->socket, SOL_SOCKET, SO_LINGER, &lg, &len);
    EXPECT_EQ(1, lg.l_onoff);
    EXPECT_EQ(0, lg.l_linger);
    TrSysClientClose(&trh);
}

TEST(ClientConnect, FailedHandshakeLeavesNothingOpen)
{
    int before = OpenFdCount();
    EchoServer srv(DESC_ISOCKET);
    srv.dropAfterAccept = true;
    srv.Start(1);
    TrSysClientParams p = TcpParams(srv.Port());
    TrHandle *trh = TR_NULL;
    ERRCODE rc = TrSysClientOpen(&trh, &p, nullptr);
    EXPECT_TRUE(rc == TRNDESC_ERR_EOF || rc == TRNDESC_ERR_READ || rc == TRNDESC_ERR_WRITE) << std::hex << rc;
    EXPECT_EQ(TR_NULL, trh);
    srv.Stop();
    EXPECT_EQ(before, OpenFdCount());
}

TEST(ClientConnect, UnknownHostFails)
{
    TrSysClientParams p = TcpParams(5730);
    strcpy(p.host, "no-such-host.invalid");
    TrHandle *trh = TR_NULL;
    EXPECT_EQ(NET_ERR_HOST_LOOKUP, TrSysClientOpen(&trh, &p, nullptr));
    EXPECT_EQ(TR_NULL, trh);
    TrHandle *none = TR_NULL;
    EXPECT_EQ(TR_ERR_NULL, TrSysClientClose(&none));
}

/* ---- signals, in child processes ---- */

static int sCleanupPipe = -1;
static void WriteCleanupMark() { (void)!write(sCleanupPipe, "c", 1); }

static int RunChild(void (*body)(), std::string *marks)
{
    int pfd[2];
    if (pipe(pfd) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(pfd[0]);
        sCleanupPipe = pfd[1];
        body();
        _exit(42);
    }
    close(pfd[1]);
    char buf[16];
    ssize_t n;
    while ((n = read(pfd[0], buf, sizeof buf)) > 0) marks->append(buf, (size_t)n);
    close(pfd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(ClientSignals, TerminationRunsTheCleanupAndExitsWithZero)
{
    std::string marks;
    int status = RunChild([] {
        signal(SIGTERM, SIG_DFL);
        client_sigaction(WriteCleanupMark);
        if (client_siginstall() != 0) _exit(3);
        raise(SIGTERM);
    }, &marks);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ("c", marks);
}

TEST(ClientSignals, BrokenPipeIsIgnored)
{
    std::string marks;
    int status = RunChild([] {
        signal(SIGPIPE, SIG_DFL);
        if (client_siginstall() != 0) _exit(3);
        int sv[2];
        socketpair(AF_UNIX, SOCK_STREAM, 0, sv);
        close(sv[1]);
        if (write(sv[0], "x", 1) < 0 && errno == EPIPE) _exit(7);
        _exit(8);
    }, &marks);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(7, WEXITSTATUS(status));
}

static void OwnHandler(int) { _exit(9); }

TEST(ClientSignals, ProgramsOwnTerminationHandlerIsKept)
{
    std::string marks;
    int status = RunChild([] {
        signal(SIGTERM, OwnHandler);
        client_sigaction(WriteCleanupMark);
        if (client_siginstall() != 0) _exit(3);
        raise(SIGTERM);
    }, &marks);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(9, WEXITSTATUS(status));
    EXPECT_EQ("", marks);
}

TEST(ClientSignals, CleanupActionRegistration)
{
    std::string marks;
    int status = RunChild([] {
        client_sigaction(nullptr);            /* none registered: nothing runs */
        client_sigaction(WriteCleanupMark);
        client_sigaction(nullptr);            /* runs it, and it stays */
        client_sigaction(nullptr);
        _exit(0);
    }, &marks);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ("cc", marks);
}

/* ---- the transport keys of the profile ---- */

static std::string WriteProfile(const TempDir &dir, const char *text)
{
    std::string path = dir.File("profile");
    FILE *f = fopen(path.c_str(), "w");
    fputs(text, f);
    fclose(f);
    return path;
}

TEST(ClientProfile, MissingKeysGiveTheDefaults)
{
    TempDir dir;
    std::string ini = WriteProfile(dir, "[MVSCHED]\nhost = calhost\n");
    TrSysClientParams p;
    TrSysClientParamsInit(&p);
    char service[TRSYS_SERVICE_SIZE];
    ASSERT_EQ(0u, TrSysClientParamsRead(ini.c_str(), "MVSCHED", "ConnectToService", &p, service));
    EXPECT_STREQ("ovieng", p.service);
    EXPECT_EQ(service, p.service);
    EXPECT_EQ(1u, p.retry);
    EXPECT_EQ(0u, p.config.blocksiz);
    EXPECT_EQ(0, p.config.send_timeout);
    EXPECT_EQ(0, p.config.recv_timeout);
    EXPECT_EQ(0, p.options.linger);   /* so_linger false: linger on with 0 s */
    EXPECT_EQ(0, p.options.force_inet);
    EXPECT_EQ(0, p.options.sndbuf);

    ASSERT_EQ(0u, TrSysClientParamsRead(ini.c_str(), "NOSUCH", "x", &p, service));
    EXPECT_STREQ("ovieng", p.service);
}

TEST(ClientProfile, KeysAreRead)
{
    TempDir dir;
    std::string ini = WriteProfile(dir,
        "[MVSCHED]\n"
        "so_reuseaddr = TRUE\nso_keepalive = true\nso_linger = TRUE\nso_force_af_inet = true\n"
        "so_sndbuf = 8000\nso_rcvbuf = 9000\nservice = calsrv\ntr_block = 4096\n"
        "tr_timeout = 30\ntr_recv_timeout = 5\nretry = 3\n");
    TrSysClientParams p;
    TrSysClientParamsInit(&p);
    char service[TRSYS_SERVICE_SIZE];
    ASSERT_EQ(0u, TrSysClientParamsRead(ini.c_str(), "MVSCHED", "ConnectToService", &p, service));
    EXPECT_EQ(1, p.options.reuseaddr);
    EXPECT_EQ(1, p.options.keepalive);
    EXPECT_EQ(1, p.options.linger);
    EXPECT_EQ(1, p.options.force_inet);
    EXPECT_EQ(8000, p.options.sndbuf);
    EXPECT_EQ(9000, p.options.rcvbuf);
    EXPECT_STREQ("calsrv", p.service);
    EXPECT_EQ(4096u, p.config.blocksiz);
    EXPECT_EQ(30, p.config.send_timeout);   /* tr_timeout wins over tr_recv_timeout */
    EXPECT_EQ(30, p.config.recv_timeout);
    EXPECT_EQ(3u, p.retry);
}

TEST(ClientProfile, SeparateTimeOutsAndBadValues)
{
    TempDir dir;
    std::string ini = WriteProfile(dir, "[S]\ntr_recv_timeout = 5\ntr_send_timeout = 7\n[B]\ntr_block = many\n");
    TrSysClientParams p;
    TrSysClientParamsInit(&p);
    char service[TRSYS_SERVICE_SIZE];
    ASSERT_EQ(0u, TrSysClientParamsRead(ini.c_str(), "S", "x", &p, service));
    EXPECT_EQ(5, p.config.recv_timeout);
    EXPECT_EQ(7, p.config.send_timeout);
    EXPECT_EQ(MV_PROF_E_NOTNUMBER, TrSysClientParamsRead(ini.c_str(), "B", "x", &p, service));
    EXPECT_EQ(MV_PROF_E_OPEN, TrSysClientParamsRead(dir.File("none").c_str(), "S", "x", &p, service));
}
