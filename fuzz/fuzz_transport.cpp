/* Transport: the bytes a broken or hostile peer sends over a connection.
** The input (after a selector byte) is everything the peer says: its
** handshake answer, then a response (client side) or a request (server
** side) with continuation blocks, read through a typed item list into
** buffers of exact size. */
#include <signal.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "netpak.h"
#include "ovistruct.h"
#include "struct.h"
#include "trndesc.h"
#include "trnutl.h"

namespace {

/* Block sizes; lists with the application records (whose largest is 864
** bytes) use 32 times the small ones, as no block may be smaller than a
** record. */
const U32 kBlocks[] = {32, 64, 16384};

TrConfig Config(U32 block, U32 minblock)
{
    TrConfig c;
    memset(&c, 0, sizeof c);
    c.send_timeout = 1;
    c.recv_timeout = 1;
    c.blocksiz = block;
    c.minblock = minblock;
    c.maxblock = 32768;
    c.defblock = 16384;
    return c;
}

bool WriteAll(int fd, const uint8_t *p, size_t n)
{
    while (n > 0) {
        ssize_t k = write(fd, p, n);
        if (k <= 0) return false;
        p += k;
        n -= (size_t)k;
    }
    return true;
}

/* A record buffer of the exact native size of id. */
std::vector<uint8_t> Record(TrHandle *trh, U32 id, U32 count = 1)
{
    U32 wire = 0, native = 0;
    const char *layout = nullptr;
    if (GetTrStructData(trh, id, &wire, &native, &layout) != 0) abort();
    return std::vector<uint8_t>((size_t)native * count);
}

/* One typed item list; first reads the header (client) or only the items. */
ERRCODE ReadItems(TrHandle *trh, unsigned list, bool client)
{
    TrHeader h;
    char text[16];
    char *alloc = nullptr;
    void *data = nullptr;
    uint8_t bin[32];
    U32 len = 0, result = 0;
    ERRCODE rc = 0;
#define ITEMS(...) (client ? GetTrResponseVarg(trh, &h, __VA_ARGS__) : GetTrDataFVarg(trh, __VA_ARGS__))
    switch (list) {
    case 0:
        rc = ITEMS(STRUCT_ID_RESULT, &result, TR_ITEM_STRING, text, (U32)sizeof text, TR_ITEM_BINARY, bin, &len,
                   (U32)sizeof bin, TR_ITEM_END);
        break;
    case 1:
        rc = ITEMS(TR_ITEM_STRINGALLOC, &alloc, I_BINARYALLOC, &data, &len, TR_ITEM_STRING, text, 1u, TR_ITEM_END);
        break;
    case 2: {
        std::vector<uint8_t> items = Record(trh, OVI_SID_ITEM, 3);
        std::vector<uint8_t> info = Record(trh, OVI_SID_SESSIONINFO);
        rc = ITEMS(TR_ITEM_ARRAY, 3u, OVI_SID_ITEM, items.data(), OVI_SID_SESSIONINFO, info.data(), TR_ITEM_END);
        break;
    }
    case 3: {
        std::vector<uint8_t> ev = Record(trh, OVI_SID_EVENT);
        std::vector<uint8_t> task = Record(trh, OVI_SID_TASK);
        rc = ITEMS(OVI_SID_EVENT, ev.data(), TR_ITEM_BINARY, bin, &len, 0u, OVI_SID_TASK, task.data(),
                   STRUCT_ID_RESULT, &result, TR_ITEM_END);
        break;
    }
    default:
        /* the whole message as texts */
        rc = client ? GetTrResponse(trh, &h) : 0;
        for (int i = 0; i < 64 && rc == 0 && trh->datleft > 0; i++) {
            rc = GetTrDataFVarg(trh, TR_ITEM_STRINGALLOC, &alloc, TR_ITEM_END);
            free(alloc);
            alloc = nullptr;
        }
        break;
    }
#undef ITEMS
    free(alloc);
    free(data);
    return rc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        signal(SIGPIPE, SIG_IGN);
        ready = true;
    }
    if (size < 1 || size > 100000) return 0;
    const bool client = (data[0] & 0x80) == 0;
    const unsigned list = data[0] % 5;
    const bool app = list == 2 || list == 3;
    U32 block = kBlocks[(data[0] >> 3) % 3];
    if (app && block < 1024) block *= 32;

    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) abort();
    int bufsize = 1 << 20;
    setsockopt(sv[1], SOL_SOCKET, SO_SNDBUF, &bufsize, sizeof bufsize);
    TrnDesc *desc = nullptr;
    if (TrnDescFromFileDescriptor(&desc, DESC_USOCKET, sv[0]) != 0) abort();
    const int peer = sv[1];
    /* everything the peer says, then its end of the stream */
    if (!WriteAll(peer, data + 1, size - 1)) abort();
    shutdown(peer, SHUT_WR);

    TrConfig cfg = Config(block, app ? 1024 : 32);
    TrHandle *trh = TR_NULL;
    if (OpenTr(&trh, app ? OviGetStruct : nullptr, desc, TRN_AF_UNIX, &cfg, client ? TR_MODE_MASTER : TR_MODE_SLAVE) == 0) {
        if (client) {
            TrHeader req = {300, 7, 0};
            if (PutTrRequest(trh, &req) == 0 && ReadItems(trh, list, true) == 0) FlushTrData(trh, 0);
        } else {
            TrHeader req;
            if (GetTrRequest(trh, &req) == 0 && ReadItems(trh, list, false) == 0 && trh->datleft == 0) {
                TrHeader resp = {TRCODE_RESPONSE, req.modifier, 0};
                U32 result = 0;
                PutTrResponseVarg(trh, &resp, STRUCT_ID_RESULT, &result, TR_ITEM_END);
            }
        }
        CloseTrLite(&trh);
    }
    TrnDescDestroy(&desc);
    close(peer);
    return 0;
}
