/* A scripted calendar server for the server-interface tests: the server
** side of the transport (a SLAVE handle) in its own thread, over a socket
** pair or a Unix-domain listener. It records every request (code and the
** raw data bytes) and answers each with the next queued reply, written as
** raw bytes; with no reply queued it answers an error response. */
#ifndef HV_TESTS_APIPEER_H
#define HV_TESTS_APIPEER_H

#include <gtest/gtest.h>

#include "serverapi.h"
#include "trndesc.h"
#include "trnutl.h"
#include "netpak.h"
#include "ovistruct.h"
#include "morvane/errlog.h"

#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef std::vector<unsigned char> Bytes;

/* "00 04 61 62" -> the bytes; anything but hex digits is skipped. */
inline Bytes Hex(const char *text)
{
    Bytes out;
    int v = 0, digits = 0;
    for (const char *p = text; *p; p++) {
        int d = *p >= '0' && *p <= '9' ? *p - '0' : *p >= 'a' && *p <= 'f' ? *p - 'a' + 10
              : *p >= 'A' && *p <= 'F' ? *p - 'A' + 10 : -1;
        if (d < 0) continue;
        v = v * 16 + d;
        if (++digits == 2) {
            out.push_back((unsigned char)v);
            v = digits = 0;
        }
    }
    return out;
}
inline Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline Bytes Be32(unsigned v) { return Bytes{(unsigned char)(v >> 24), (unsigned char)(v >> 16), (unsigned char)(v >> 8), (unsigned char)v}; }
inline Bytes Be16(unsigned v) { return Bytes{(unsigned char)(v >> 8), (unsigned char)v}; }
/* A text item: 16-bit length with the NUL, the bytes, the NUL. */
inline Bytes Text(const char *s)
{
    const size_t n = strlen(s) + 1;
    Bytes b = Be16((unsigned)n);
    b.resize(2 + n);
    memcpy(b.data() + 2, s, n);
    return b;
}
inline Bytes Raw(const std::string &s) { return Bytes(s.begin(), s.end()); }
/* A record packed by its layout id. */
Bytes Packed(U32 structId, const void *record);

/* A temporary directory, removed with its files. */
struct TempDir {
    std::string path;
    TempDir()
    {
        char tmpl[] = "/tmp/hvapiXXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const char *name) const { return path + "/" + name; }
};

struct Exchange {
    U32 code;
    Bytes data;
};

struct PeerReply {
    Bytes data;
    bool drop = false;      /* close the connection instead of answering */
    bool error = false;     /* an error response */
};

class ScriptedPeer {
public:
    /* Over a socket pair; client() is the MASTER handle of the other end. */
    ScriptedPeer();
    /* Listening on a Unix-domain socket at path; accepts one client. */
    explicit ScriptedPeer(const std::string &path);
    /* Listening on TCP at a loopback address and port; listening() is
    ** false when the port is taken. */
    ScriptedPeer(U16 port, U32 address);   /* address in host byte order */
    bool listening() const { return mListen != nullptr; }
    ~ScriptedPeer();

    TrHandle *client() { return mClient; }
    void Reply(const Bytes &b);
    void ReplyResult(U32 result) { Reply(Be32(result)); }
    void Drop();
    void ErrorReply();
    /* Waits until the server side has finished (the client closed). */
    void Join();

    std::vector<Exchange> Requests();
    size_t Pending();
    bool closed() { return mClosed; }

private:
    void Serve(TrnDesc *conn);
    void Listen(const TrnSockAddr &a, U8 type);
    U32 mProtocol = TRN_AF_UNIX;
    TrnDesc *mListen = nullptr;
    TrnDesc *mServerSide = nullptr;
    TrnDesc *mClientSide = nullptr;
    TrHandle *mClient = TR_NULL;
    std::thread mThread;
    std::mutex mMutex;
    std::deque<PeerReply> mReplies;
    std::vector<Exchange> mRequests;
    bool mClosed = false;
    std::atomic<bool> mAccepted{false};
};

/* A session record over a scripted peer (socket pair). */
struct PeerSession {
    ScriptedPeer peer;
    BaseAccess *ba = nullptr;
    PeerSession(U16 node = 12, U16 item = 300);
    ~PeerSession();
    Exchange Last();
};

/* The error log switched on into a file of a temporary directory (channel
** 2), off again when destroyed. */
struct LogCapture {
    TempDir dir;
    std::string file;
    LogCapture();
    ~LogCapture();
    std::string Text();
    int Count(const std::string &needle);
};

/* Texts of a few bytes. */
std::string HexOf(const Bytes &b);

#endif
