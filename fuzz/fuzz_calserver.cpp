/* The stand-in calendar server's request handling: one connection fed
** everything a client, broken or hostile, sends: its handshake and then
** any number of requests, as the server reads them off the socket. The
** server must answer or close, never fail. The node (alice 300, bob 301,
** a room) is made once per process in the scratch directory and is
** shared by every input, so the changes of one input stay for the next.
**
** Input: a selector byte (bit 0: the connection starts signed in as
** alice, bit 1: as bob, skipping the password check), then the bytes. */
#include <signal.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>
#include <fcntl.h>

#include <sodium.h>

#include "csint.h"
#include "fuzzfile.h"
#include "morvane/errlog.h"

namespace {

const char kSeed[] =
    "[node]\nid = 12\nname = demo\n"
    "[user alice]\nitem = 300\npassword = wonder\nsurname = Liddell\ntimezone = 3\n"
    "[user bob]\nitem = 301\npassword = builder\nsurname = Builder\n"
    "[resource room]\nitem = 400\nname = Room 1\ncapacity = 12\n";

CalServer *Server()
{
    static CalServer *srv = nullptr;
    if (srv != nullptr) return srv;
    signal(SIGPIPE, SIG_IGN);
    ErrLogSetDeviceFiles("/dev/null", "/dev/null");
    std::string dir = FuzzDir() + "/node", seed = FuzzDir() + "/seed.ini";
    FILE *f = fopen(seed.c_str(), "w");
    if (f == nullptr || fputs(kSeed, f) < 0 || fclose(f) != 0) abort();
    if (CalServerInit(dir.c_str(), seed.c_str()) != 0) abort();
    /* the cheapest hashes: a sign-in of every input must not cost a real one */
    std::vector<CsUser> users;
    if (CsReadUsers(dir, users) != 0 || sodium_init() < 0) abort();
    for (CsUser &u : users) {
        if (u.hash == "-") continue;
        const char *pw = u.item == 300 ? "wonder" : "builder";
        char out[crypto_pwhash_STRBYTES];
        if (crypto_pwhash_str(out, pw, strlen(pw), crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN) != 0)
            abort();
        u.hash = out;
    }
    if (CsWriteUsers(dir, users) != 0 || CalServerOpen(&srv, dir.c_str()) != 0) abort();
    return srv;
}

void WriteAll(int fd, const uint8_t *p, size_t n)
{
    while (n > 0) {
        ssize_t k = write(fd, p, n);
        if (k <= 0) abort();
        p += k;
        n -= (size_t)k;
    }
}

/* What the server answered so far, read and dropped. */
void Drain(int fd)
{
    char buf[65536];
    while (read(fd, buf, sizeof buf) > 0) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 100000) return 0;
    CalServer *srv = Server();
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) abort();
    int big = 4 << 20;
    setsockopt(sv[0], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    setsockopt(sv[1], SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    TrnDesc *desc = nullptr;
    if (TrnDescFromFileDescriptor(&desc, DESC_USOCKET, sv[0]) != 0) abort();
    CsConn *c = CsConnAdd(srv, desc, TRN_AF_UNIX);
    if (data[0] & 3u) {
        c->baseOpen = true;
        c->user = (data[0] & 1u) ? 300 : 301;
    }
    const int peer = sv[1];
    WriteAll(peer, data + 1, size - 1);
    shutdown(peer, SHUT_WR);
    fcntl(peer, F_SETFL, O_NONBLOCK);
    for (int steps = 0; steps < 256 && CsConnStep(srv, c); steps++) Drain(peer);
    CsConnDrop(srv, c);
    close(peer);
    return 0;
}
