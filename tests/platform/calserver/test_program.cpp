/* The calserver program: seeding a directory, serving it as a child
** process, stopping on SIGTERM. */
#include "csfixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace program_tests {

namespace {

int RunServer(const std::vector<std::string> &args, pid_t *child = nullptr)
{
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>(CALSERVER_BIN));
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
        execv(CALSERVER_BIN, argv.data());
        _exit(127);
    }
    if (child != nullptr) {
        *child = pid;
        return 0;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(CalServerProgram, SeedsServesAndStops)
{
    CsTempDir tmp;
    WriteText(tmp.File("seed.ini"), kSeed);
    std::string dir = tmp.File("node"), sock = tmp.File("cal.sck");
    EXPECT_EQ(255, RunServer({"--store"}));
    EXPECT_EQ(255, RunServer({"--init", dir}));
    ASSERT_EQ(0, RunServer({"--init", dir, "--seed", tmp.File("seed.ini")}));
    EXPECT_EQ(1, RunServer({"--init", dir, "--seed", tmp.File("seed.ini")}));   /* already there */

    pid_t pid = 0;
    std::string log = tmp.File("server.log");
    RunServer({"--store", dir, "--unix", sock, "--log", log}, &pid);
    char host[256] = {0};
    gethostname(host, sizeof host - 1);
    std::string ini = tmp.File("client.ini");
    WriteText(ini, std::string("[cal]\nerrlog = false\nhost = ") + host + "\ntmp_dir = " + tmp.path +
                       "\nsocketfile = cal.sck\ntr_timeout = 5\nretry = 0\n");
    BaseAccess *ba = nullptr;
    U16 n = 12;
    ERRCODE rc = 1;
    for (int i = 0; i < 200 && rc != 0; i++) {   /* until the child listens */
        rc = SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &n, ini.c_str(), "cal", nullptr);
        if (rc != 0) {
            if (ba != nullptr) SchedBaseClose(&ba);
            usleep(20000);
        }
    }
    ASSERT_EQ(0u, rc);
    OVIAPI_xItemId alice = {300, 12};
    EXPECT_EQ(OVI_E_BADPASSWORD, SchedBaseOpenForItem(ba, &alice, "guess", 0));
    EXPECT_EQ(0u, SchedBaseOpenForItem(ba, &alice, "wonder", 0));
    EXPECT_EQ(0u, SchedBaseClose(&ba));
    /* the failure went to the log named, not to the node's directory */
    EXPECT_NE(std::string::npos, ReadText(log).find("sign-in failed: user \"alice\" from local uid"));
    EXPECT_EQ(std::string::npos, ReadText(dir + "/calserver.log").find("sign-in failed"));
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_NE(0, access(sock.c_str(), F_OK));
}

}  // namespace program_tests
