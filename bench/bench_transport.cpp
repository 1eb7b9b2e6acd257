/* Request/response round trips of the transaction protocol between a
** MASTER handle and a SLAVE handle (the server side, in a thread of its
** own) over a Unix-domain socket pair, against a raw ping-pong of the same
** bytes on another socket pair: a 12-byte header and a 64-byte item list
** each way (a 29-character text, 32 bytes on the wire, and 28 bytes of
** binary data, 32 bytes with its length).
**
** Both measure real time (two threads take turns); the ratio of the rates
** is what counts, the absolute times depend on the machine's load. */
#include "benchmain.h"

#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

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

void BM_RawPingPong(benchmark::State &state)
{
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) {
        state.SkipWithError("socketpair failed");
        return;
    }
    std::thread echo(RawEcho, sv[1]);
    unsigned char out[kMessage], in[kMessage];
    for (size_t i = 0; i < sizeof out; i++)
        out[i] = (unsigned char)(i * 7);
    for (auto _ : state) {
        if (!WriteAll(sv[0], out, sizeof out) || !ReadAll(sv[0], in, sizeof in)) {
            state.SkipWithError("raw exchange failed");
            break;
        }
    }
    close(sv[0]);
    echo.join();
    state.SetItemsProcessed(state.iterations());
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

void BM_ProtocolRoundTrip(benchmark::State &state)
{
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) {
        state.SkipWithError("socketpair failed");
        return;
    }
    TrnDesc *client = nullptr, *server = nullptr;
    TrnDescFromFileDescriptor(&client, DESC_USOCKET, sv[0]);
    TrnDescFromFileDescriptor(&server, DESC_USOCKET, sv[1]);
    std::thread slave(Serve, server);

    TrConfig cfg = BenchConfig();
    TrHandle *trh = TR_NULL;
    if (OpenTr(&trh, nullptr, client, TRN_AF_UNIX, &cfg, TR_MODE_MASTER) != 0) {
        state.SkipWithError("handshake failed");
    } else {
        unsigned char bin[kBinarySize], got[kBinarySize];
        memset(bin, 0x5a, sizeof bin);
        char text[64];
        for (auto _ : state) {
            TrHeader h = {kRequestCode, 1, 0};
            U32 len = 0;
            if (PutTrRequestVarg(trh, &h, TR_ITEM_STRING, kText, TR_ITEM_BINARY, bin, kBinarySize,
                                 TR_ITEM_END) != 0 ||
                GetTrResponseVarg(trh, &h, TR_ITEM_STRING, text, (U32)sizeof text, TR_ITEM_BINARY,
                                  got, &len, kBinarySize, TR_ITEM_END) != 0 ||
                len != kBinarySize) {
                state.SkipWithError("round trip failed");
                break;
            }
        }
        CloseTr(&trh);   /* the close request ends the server's loop */
    }
    shutdown(sv[0], SHUT_RDWR);
    slave.join();
    TrnDescDestroy(&client);
    TrnDescDestroy(&server);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_RawPingPong)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProtocolRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

void Summarise(const hvbench::Results &res)
{
    double raw = res.Seconds("BM_RawPingPong"), proto = res.Seconds("BM_ProtocolRoundTrip");
    if (raw <= 0 || proto <= 0) {
        hvbench::Line("round trips not measured");
        return;
    }
    double ratio = raw / proto;
    hvbench::Line("protocol %.0f round trips/s, raw socket pair %.0f/s: ratio %.2f of the raw rate "
                  "(target >= 0.50: %s)",
                  1 / proto, 1 / raw, ratio, hvbench::Verdict(ratio >= 0.5));
}

hvbench::Summary summary("bench_transport", Summarise);

}  // namespace
