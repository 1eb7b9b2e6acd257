/* Request/response round trips of the transaction protocol between a
** MASTER handle and a SLAVE handle (the server side, in a thread of its
** own) over a Unix-domain socket pair, against a raw ping-pong of the same
** bytes on another socket pair: a 12-byte header and a 64-byte item list
** each way (a 29-character text, 32 bytes on the wire, and 28 bytes of
** binary data, 32 bytes with its length).
**
** A third exchange is the raw one made with the system calls the transport
** layer makes for it (a non-blocking send of header and items together, a
** read that waits under the socket's receive time-out taking the whole
** message), to tell the cost of those calls from the cost of the protocol
** code.
**
** The three run interleaved in one benchmark, in turns of 25 round trips
** each (the order changing every turn), so that a change of the machine's
** load meets all three alike; the counters are their rates and the ratio of
** the protocol's rate to the raw one (and of the raw exchange with the
** transport's calls to the plain one). Real time is measured: two threads
** take turns. The summary takes the median of five repetitions. */
#include "benchmain.h"

#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "netpak.h"
#include "trndesc.h"
#include "trnutl.h"

namespace {

const U32 kRequestCode = 300;
const char kText[] = "a text of twenty-nine letters";    /* 29 characters */
const U32 kBinarySize = 28;
const size_t kMessage = TR_HEADER_SIZE + 64;            /* header and items */
static_assert(sizeof(kText) == 30, "text item is 32 bytes on the wire");

TrConfig BenchConfig()
{
    TrConfig c;
    memset(&c, 0, sizeof c);
    c.send_timeout = 10;
    c.recv_timeout = 10;
    c.minblock = 1024;
    c.maxblock = 32768;
    c.defblock = 16384;
    return c;
}

/* ---- raw baseline ---- */

bool WriteAll(int fd, const unsigned char *p, size_t n)
{
    while (n > 0) {
        ssize_t k = write(fd, p, n);
        if (k <= 0)
            return false;
        p += k;
        n -= (size_t)k;
    }
    return true;
}

bool ReadAll(int fd, unsigned char *p, size_t n)
{
    while (n > 0) {
        ssize_t k = read(fd, p, n);
        if (k <= 0)
            return false;
        p += k;
        n -= (size_t)k;
    }
    return true;
}

/* Echoes whole messages until the peer closes. */
void RawEcho(int fd)
{
    unsigned char buf[kMessage];
    while (ReadAll(fd, buf, sizeof buf) && WriteAll(fd, buf, sizeof buf)) {
    }
    close(fd);
}

/* One connection of each kind: a raw echo, a raw echo with the
** transport's calls, and the protocol's two sides. */
struct RawPair {
    int sv[2] = {-1, -1};
    std::thread echo;
    unsigned char out[kMessage], in[kMessage];
    bool ok = false;
    explicit RawPair(void (*peer)(int))
    {
        for (size_t i = 0; i < sizeof out; i++)
            out[i] = (unsigned char)(i * 7);
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0)
            return;
        echo = std::thread(peer, sv[1]);
        ok = true;
    }
    ~RawPair()
    {
        if (!ok)
            return;
        shutdown(sv[0], SHUT_RDWR);
        echo.join();
        close(sv[0]);
    }
};

bool RawRoundTrip(RawPair &p)
{
    return WriteAll(p.sv[0], p.out, sizeof p.out) && ReadAll(p.sv[0], p.in, sizeof p.in);
}

/* ---- raw, with the transport's system calls ---- */

void SetReceiveTimeOut(int fd)
{
    struct timeval tv = {10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
}

bool RecvAll(int fd, unsigned char *p, size_t n)
{
    while (n > 0) {
        ssize_t k = recv(fd, p, n, 0);
        if (k <= 0)
            return false;
        p += k;
        n -= (size_t)k;
    }
    return true;
}

bool SendAll(int fd, const unsigned char *p, size_t n)
{
    return send(fd, p, n, MSG_DONTWAIT | MSG_NOSIGNAL) == (ssize_t)n;
}

void CallsEcho(int fd)
{
    unsigned char buf[kMessage];
    while (RecvAll(fd, buf, sizeof buf) && SendAll(fd, buf, sizeof buf)) {
    }
    close(fd);
}

bool CallsRoundTrip(RawPair &p)
{
    return SendAll(p.sv[0], p.out, sizeof p.out) && RecvAll(p.sv[0], p.in, sizeof p.in);
}

/* ---- the protocol ---- */

/* The server side: answers every request with the same item list until
** the client closes. */
void Serve(TrnDesc *desc)
{
    TrConfig cfg = BenchConfig();
    TrHandle *trh = TR_NULL;
    if (OpenTr(&trh, nullptr, desc, TRN_AF_UNIX, &cfg, TR_MODE_SLAVE) != 0)
        return;
    char text[64];
    unsigned char bin[kBinarySize];
    for (;;) {
        TrHeader h;
        if (GetTrRequest(trh, &h) != 0)
            break;
        U32 len = 0;
        if (GetTrDataFVarg(trh, TR_ITEM_STRING, text, (U32)sizeof text, TR_ITEM_BINARY, bin, &len,
                           kBinarySize, TR_ITEM_END) != 0)
            break;
        TrHeader r = {TRCODE_RESPONSE, h.modifier, 0};
        if (PutTrResponseVarg(trh, &r, TR_ITEM_STRING, text, TR_ITEM_BINARY, bin, len, TR_ITEM_END) != 0)
            break;
    }
    CloseTrLite(&trh);
}

struct ProtocolPair {
    int sv[2] = {-1, -1};
    TrnDesc *client = nullptr, *server = nullptr;
    std::thread slave;
    TrHandle *trh = TR_NULL;
    unsigned char bin[kBinarySize], got[kBinarySize];
    char text[64];
    bool ok = false;
    ProtocolPair()
    {
        memset(bin, 0x5a, sizeof bin);
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0)
            return;
        TrnDescFromFileDescriptor(&client, DESC_USOCKET, sv[0]);
        TrnDescFromFileDescriptor(&server, DESC_USOCKET, sv[1]);
        slave = std::thread(Serve, server);
        TrConfig cfg = BenchConfig();
        ok = OpenTr(&trh, nullptr, client, TRN_AF_UNIX, &cfg, TR_MODE_MASTER) == 0;
    }
    ~ProtocolPair()
    {
        if (trh != TR_NULL)
            CloseTr(&trh);   /* the close request ends the server's loop */
        if (client != nullptr)
            shutdown(client->socket, SHUT_RDWR);
        if (slave.joinable())
            slave.join();
        TrnDescDestroy(&client);
        TrnDescDestroy(&server);
    }
};

bool ProtocolRoundTrip(ProtocolPair &p)
{
    TrHeader h = {kRequestCode, 1, 0};
    U32 len = 0;
    return PutTrRequestVarg(p.trh, &h, TR_ITEM_STRING, kText, TR_ITEM_BINARY, p.bin, kBinarySize,
                            TR_ITEM_END) == 0 &&
           GetTrResponseVarg(p.trh, &h, TR_ITEM_STRING, p.text, (U32)sizeof p.text, TR_ITEM_BINARY,
                             p.got, &len, kBinarySize, TR_ITEM_END) == 0 &&
           len == kBinarySize;
}

const int kTurn = 25;   /* round trips of one kind in a row */

void BM_RoundTrips(benchmark::State &state)
{
    RawPair raw(RawEcho), calls(CallsEcho);
    ProtocolPair proto;
    if (!raw.ok || !calls.ok || !proto.ok) {
        state.SkipWithError("connections could not be set up");
        return;
    }
    SetReceiveTimeOut(calls.sv[0]);
    double seconds[3] = {0, 0, 0};
    long turns = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; k++) {
            int kind = (int)((k + turns) % 3);
            auto t0 = std::chrono::steady_clock::now();
            bool ok = true;
            for (int i = 0; i < kTurn && ok; i++)
                ok = kind == 0 ? RawRoundTrip(raw) : kind == 1 ? CallsRoundTrip(calls) : ProtocolRoundTrip(proto);
            seconds[kind] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (!ok) {
                state.SkipWithError("round trip failed");
                return;
            }
        }
        turns++;
    }
    double n = (double)turns * kTurn;
    state.counters["raw/s"] = n / seconds[0];
    state.counters["raw_calls/s"] = n / seconds[1];
    state.counters["protocol/s"] = n / seconds[2];
    state.counters["ratio"] = seconds[0] / seconds[2];
    state.counters["calls_ratio"] = seconds[0] / seconds[1];
}

BENCHMARK(BM_RoundTrips)->UseRealTime()->MinTime(0.5)->Repetitions(5)->Unit(benchmark::kMillisecond);

void Summarise(const hvbench::Results &res)
{
    double raw = res.Counter("BM_RoundTrips", "raw/s"), proto = res.Counter("BM_RoundTrips", "protocol/s");
    double calls = res.Counter("BM_RoundTrips", "raw_calls/s");
    if (raw <= 0 || proto <= 0 || calls <= 0) {
        hvbench::Line("round trips not measured");
        return;
    }
    double ratio = res.Counter("BM_RoundTrips", "ratio");
    double callsRatio = res.Counter("BM_RoundTrips", "calls_ratio");
    hvbench::Line("protocol %.0f round trips/s, raw socket pair %.0f/s: ratio %.2f of the raw rate "
                  "(target >= 0.80: %s)",
                  proto, raw, ratio, hvbench::Verdict(ratio >= 0.8));
    hvbench::Line("raw exchange with the transport's system calls %.0f/s: %.2f of the raw rate; "
                  "the protocol reaches %.2f of that",
                  calls, callsRatio, ratio / callsRatio);
}

hvbench::Summary summary("bench_transport", Summarise);

}  // namespace
