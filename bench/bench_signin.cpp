/* Fifty clients of the stand-in server signing in at the same moment, with
** the server's interactive password hashes: the time until the last of them
** is signed in, with one password check at a time and with the default
** number of checks at once; meanwhile another signed-in client's round
** trips, which the checks must not hold up.
**
** Each client connects over the Unix-domain socket first; the clock runs
** from the moment they all send their sign-in until the last answer. */
#include "benchmain.h"

#include "calserver.h"
#include "apisession.h"
#include "serverapi.h"
#include "morvane/errlog.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace {

typedef std::chrono::steady_clock Clock;

const int kClients = 50;

const char kSeed[] = "[node]\nid = 12\nname = bench\n"
                     "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\n";

/* A seeded node served from a thread. */
struct Server {
    std::string dir, ini;
    CalServer *srv = nullptr;
    std::thread loop;

    explicit Server(U32 verifiers)
    {
        char tmpl[] = "/tmp/hvbenchXXXXXX";
        dir = mkdtemp(tmpl);
        std::ofstream(dir + "/seed.ini") << kSeed;
        std::string node = dir + "/node";
        if (CalServerInit(node.c_str(), (dir + "/seed.ini").c_str()) != 0 || CalServerOpen(&srv, node.c_str()) != 0)
            return;
        CalServerLimits l;
        CalServerDefaultLimits(&l);
        l.verifiers = verifiers;
        CalServerSetLimits(srv, &l);
        CalServerListenUnix(srv, (dir + "/cal.sck").c_str());
        char host[256] = {0};
        gethostname(host, sizeof host - 1);
        ini = dir + "/client.ini";
        std::ofstream(ini) << "[cal]\nerrlog = false\nhost = " << host << "\ntmp_dir = " << dir
                           << "\nsocketfile = cal.sck\ntr_timeout = 60\n";
        loop = std::thread([this] { CalServerRun(srv); });
    }
    ~Server()
    {
        if (srv != nullptr) CalServerStop(srv);
        if (loop.joinable()) loop.join();
        CalServerClose(&srv);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    BaseAccess *Open()
    {
        BaseAccess *ba = nullptr;
        U16 n = 12;
        return SchedBaseOpenOnHost(&ba, OVI_MODE_KEEPLOG, &n, ini.c_str(), "cal", nullptr) == 0 ? ba : nullptr;
    }
};

bool SignIn(BaseAccess *ba)
{
    OVIAPI_xItemId id = {300, 12};
    return SchedBaseOpenForItem(ba, &id, "wonder", 0) == 0;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/* range(0): checks at once. Counters: the median and the last sign-in's
** time, the slowest round trip of the other client meanwhile. */
void BM_FiftySignIns(benchmark::State &state)
{
    ErrLogSetDeviceFiles("/dev/null", "/dev/null");
    Server server((U32)state.range(0));
    BaseAccess *watcher = server.Open();
    if (watcher == nullptr || !SignIn(watcher)) {
        state.SkipWithError("no server");
        return;
    }
    double slowestTrip = 0, median = 0;
    for (auto _ : state) {
        std::vector<BaseAccess *> sessions(kClients, nullptr);
        for (BaseAccess *&ba : sessions) ba = server.Open();
        std::mutex m;
        std::condition_variable cv;
        bool go = false;
        std::atomic<int> left{kClients}, failed{0};
        std::vector<double> took(kClients, 0);
        Clock::time_point start;
        std::vector<std::thread> threads;
        for (int i = 0; i < kClients; i++)
            threads.emplace_back([&, i] {
                {
                    std::unique_lock<std::mutex> lock(m);
                    cv.wait(lock, [&] { return go; });
                }
                if (sessions[i] == nullptr || !SignIn(sessions[i])) failed++;
                took[i] = Seconds(Clock::now() - start);
                left--;
            });
        {
            std::lock_guard<std::mutex> lock(m);
            start = Clock::now();
            go = true;
        }
        cv.notify_all();
        while (left > 0) {
            Clock::time_point t = Clock::now();
            OVIAPI_xItemId id = {300, 12};
            OVIAPI_Item item;
            ItemGetById(watcher, &id, &item);
            slowestTrip = std::max(slowestTrip, Seconds(Clock::now() - t));
        }
        for (std::thread &t : threads) t.join();
        double last = *std::max_element(took.begin(), took.end());
        std::sort(took.begin(), took.end());
        median = took[kClients / 2];
        state.SetIterationTime(last);
        for (BaseAccess *&ba : sessions) SchedBaseClose(&ba);
        if (failed > 0) state.SkipWithError("a sign-in failed");
    }
    state.counters["median_s"] = median;
    state.counters["slowest_trip_ms"] = slowestTrip * 1000;
    SchedBaseClose(&watcher);
}

BENCHMARK(BM_FiftySignIns)->Arg(1)->Arg(4)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void Summarise(const hvbench::Results &res)
{
    double one = res.Seconds("BM_FiftySignIns/1");
    double four = res.Seconds("BM_FiftySignIns/4");
    if (one == 0 || four == 0) {
        hvbench::Line("sign-ins not measured");
        return;
    }
    double trip = res.Counter("BM_FiftySignIns/4", "slowest_trip_ms");
    hvbench::Line("50 simultaneous sign-ins: last signed in after %.0f ms with 4 checks at once, %.0f ms one at a "
                  "time (%.1fx, parallel: %s); slowest other round trip meanwhile %.1f ms",
                  four * 1000, one * 1000, one / four, hvbench::Verdict(one / four > 1.8), trip);
}

hvbench::Summary summary("bench_signin", Summarise);

}  // namespace
