/* Helpers of the transport tests: socket pairs, raw peer reads and writes,
** a temporary directory, and expected bytes written out as hex. */
#ifndef HV_TESTS_TRNTEST_H
#define HV_TESTS_TRNTEST_H

#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "trndesc.h"
#include "trnutl.h"

typedef std::vector<unsigned char> Bytes;

/* "00 04 61 62" -> the bytes. */
inline Bytes Hex(const char *text)
{
    Bytes out;
    unsigned v = 0;
    int digits = 0;
    for (const char *p = text; *p; p++) {
        int d = -1;
        if (*p >= '0' && *p <= '9') d = *p - '0';
        else if (*p >= 'a' && *p <= 'f') d = *p - 'a' + 10;
        else if (*p >= 'A' && *p <= 'F') d = *p - 'A' + 10;
        if (d < 0) continue;
        v = v * 16 + (unsigned)d;
        if (++digits == 2) {
            out.push_back((unsigned char)v);
            v = 0;
            digits = 0;
        }
    }
    return out;
}

inline Bytes Cat(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes Be32(unsigned v) { return Bytes{(unsigned char)(v >> 24), (unsigned char)(v >> 16), (unsigned char)(v >> 8), (unsigned char)v}; }

/* A header as it lies on the wire. */
inline Bytes Header(unsigned code, unsigned modifier, unsigned size)
{
    return Cat(Cat(Be32(code), Be32(modifier)), Be32(size));
}

inline Bytes Pattern(size_t n, unsigned seed = 1)
{
    Bytes b(n);
    for (size_t i = 0; i < n; i++) b[i] = (unsigned char)(i * 7 + seed);
    return b;
}

/* Writes all bytes to fd (the peer's side). */
inline void RawWrite(int fd, const Bytes &b)
{
    size_t done = 0;
    while (done < b.size()) {
        ssize_t n = write(fd, b.data() + done, b.size() - done);
        ASSERT_GT(n, 0);
        done += (size_t)n;
    }
}

/* Reads exactly n bytes from fd, waiting at most a few seconds. */
inline Bytes RawRead(int fd, size_t n)
{
    Bytes b(n);
    size_t done = 0;
    while (done < n) {
        struct pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0) break;
        ssize_t k = read(fd, b.data() + done, n - done);
        if (k <= 0) break;
        done += (size_t)k;
    }
    b.resize(done);
    return b;
}

/* Bytes waiting to be read on fd. */
inline int Pending(int fd)
{
    int n = 0;
    ioctl(fd, FIONREAD, &n);
    return n;
}

/* Whether the thread tid of this process sleeps in the kernel (state S in
** its stat file), as a thread blocked in a read does. */
inline bool Sleeping(pid_t tid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/self/task/%d/stat", (int)tid);
    FILE *f = fopen(path, "r");
    if (f == nullptr) return false;
    char line[512] = "";
    bool sleeping = false;
    if (fgets(line, sizeof line, f) != nullptr) {
        const char *close = strrchr(line, ')');   /* the name may hold spaces */
        sleeping = close != nullptr && close[1] == ' ' && close[2] == 'S';
    }
    fclose(f);
    return sleeping;
}

inline bool FdOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }

/* A connected Unix-domain stream pair: one side wrapped in a descriptor for
** the code under test, the other a raw peer. */
struct SockPair {
    TrnDesc *desc = nullptr;   /* the side under test */
    int peer = -1;             /* the raw peer */
    SockPair()
    {
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) abort();
        TrnDescFromFileDescriptor(&desc, DESC_USOCKET, sv[0]);
        peer = sv[1];
    }
    ~SockPair()
    {
        TrnDescDestroy(&desc);
        if (peer >= 0) close(peer);
    }
    int fd() const { return desc->socket; }
    void ClosePeer()
    {
        close(peer);
        peer = -1;
    }
};

/* Configuration for small blocks: ovrflosiz of the system structures is 24. */
inline TrConfig SmallConfig(U32 block, U16 timeout = 5)
{
    TrConfig c;
    memset(&c, 0, sizeof c);
    c.send_timeout = timeout;
    c.recv_timeout = timeout;
    c.blocksiz = block;
    c.minblock = 32;
    c.maxblock = 32768;
    c.defblock = 16384;
    return c;
}

inline TrnTimeOut Ms(unsigned ms) { return TrnTimeOut{ms / 1000, (ms % 1000) * 1000}; }

/* A temporary directory, removed with its files. */
struct TempDir {
    std::string path;
    TempDir()
    {
        char tmpl[] = "/tmp/hvtrnXXXXXX";
        char *p = mkdtemp(tmpl);
        if (p == nullptr) abort();
        path = p;
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const char *name) const { return path + "/" + name; }
};

#endif
