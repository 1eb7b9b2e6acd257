/* The scripted calendar server of the server-interface tests. */
#include "apipeer.h"

#include "wirestruct.h"

#include <arpa/inet.h>
#include <poll.h>

#include <fstream>
#include <sstream>

/* Nothing of these tests reaches the console or the terminal. */
static const int kQuietLog = (ErrLogSetDeviceFiles("/dev/null", "/dev/null"), 0);

static TrConfig PeerConfig()
{
    TrConfig c;
    memset(&c, 0, sizeof c);
    c.send_timeout = c.recv_timeout = 5;
    c.blocksiz = 16384;
    c.minblock = 1024;
    c.maxblock = 32768;
    c.defblock = 16384;
    return c;
}

Bytes Packed(U32 structId, const void *record)
{
    HLIST reg = NULL;
    U32 maxNative = 0;
    EnableStruct(OviGetStruct, &reg, &maxNative);
    StructDesc d;
    GetStruct(reg, structId, &d);
    Bytes out(d.WireSize);
    StructPack(reg, structId, record, d.NativeSize, out.data(), d.WireSize, NULL);
    DisableStruct(&reg);
    return out;
}

ScriptedPeer::ScriptedPeer()
{
    int sv[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) abort();
    TrnDescFromFileDescriptor(&mClientSide, DESC_USOCKET, sv[0]);
    TrnDescFromFileDescriptor(&mServerSide, DESC_USOCKET, sv[1]);
    mThread = std::thread([this] { Serve(mServerSide); });
    TrConfig c = PeerConfig();
    if (OpenTr(&mClient, OviGetStruct, mClientSide, TRN_AF_UNIX, &c, TR_MODE_MASTER) != 0) abort();
}

ScriptedPeer::ScriptedPeer(const std::string &path)
{
    TrnSockAddr a;
    memset(&a, 0, sizeof a);
    a.un.sun_family = AF_UNIX;
    strncpy(a.un.sun_path, path.c_str(), sizeof a.un.sun_path - 1);
    Listen(a, DESC_USOCKET);
    if (mListen == nullptr) abort();
}

ScriptedPeer::ScriptedPeer(U16 port, U32 address)
{
    TrnSockAddr a;
    memset(&a, 0, sizeof a);
    a.in.sin_family = AF_INET;
    a.in.sin_port = htons(port);
    a.in.sin_addr.s_addr = htonl(address);
    mProtocol = TRN_AF_INET;
    Listen(a, DESC_ISOCKET);
}

void ScriptedPeer::Listen(const TrnSockAddr &a, U8 type)
{
    if (TrnDescCreate(&mListen, type, &a, nullptr) != 0) return;
    if (TrnDescBindAndListen(mListen) != 0) {
        TrnDescDestroy(&mListen);
        return;
    }
    mThread = std::thread([this] {
        TrnDesc *conn = nullptr;
        if (TrnDescAccept(&conn, mListen) != 0) return;
        mAccepted = true;
        Serve(conn);
        TrnDescDestroy(&conn);
    });
}

ScriptedPeer::~ScriptedPeer()
{
    if (mClient != TR_NULL) CloseTrLite(&mClient);
    if (mClientSide != nullptr) TrnDescDestroy(&mClientSide);
    if (mListen != nullptr && mThread.joinable() && !mAccepted) {
        /* nobody connected: connect once so the accept returns */
        TrnDesc *d = nullptr;
        TrnDescCreate(&d, mListen->type, &mListen->address, nullptr);
        if (d != nullptr) TrnDescConnect(d, &mListen->address);
        Join();
        TrnDescDestroy(&d);
    }
    Join();
    TrnDescDestroy(&mServerSide);
    TrnDescDestroy(&mListen);
}

void ScriptedPeer::Join()
{
    if (mThread.joinable()) mThread.join();
}

void ScriptedPeer::Reply(const Bytes &b)
{
    std::lock_guard<std::mutex> g(mMutex);
    PeerReply r;
    r.data = b;
    mReplies.push_back(r);
}

void ScriptedPeer::Drop()
{
    std::lock_guard<std::mutex> g(mMutex);
    PeerReply r;
    r.drop = true;
    mReplies.push_back(r);
}

void ScriptedPeer::ErrorReply()
{
    std::lock_guard<std::mutex> g(mMutex);
    PeerReply r;
    r.error = true;
    mReplies.push_back(r);
}

std::vector<Exchange> ScriptedPeer::Requests()
{
    std::lock_guard<std::mutex> g(mMutex);
    return mRequests;
}

size_t ScriptedPeer::Pending()
{
    std::lock_guard<std::mutex> g(mMutex);
    return mReplies.size();
}

void ScriptedPeer::Serve(TrnDesc *conn)
{
    TrConfig c = PeerConfig();
    TrHandle *trh = TR_NULL;
    if (OpenTr(&trh, OviGetStruct, conn, mProtocol, &c, TR_MODE_SLAVE) != 0) return;
    bool drop = false;
    for (;;) {
        /* a client that never comes back ends the server after a while */
        struct pollfd pfd = {conn->socket, POLLIN, 0};
        if (poll(&pfd, 1, 10000) <= 0) break;
        TrHeader h;
        ERRCODE rc = GetTrRequest(trh, &h);
        if (rc != 0) break;
        Exchange ex{h.code, Bytes(h.size)};
        U32 n = h.size;
        if (n > 0 && GetTrData(trh, ex.data.data(), &n) != 0) break;
        PeerReply r;
        {
            std::lock_guard<std::mutex> g(mMutex);
            mRequests.push_back(ex);
            if (mReplies.empty()) {
                r.error = true;
            } else {
                r = mReplies.front();
                mReplies.pop_front();
            }
        }
        if (r.drop) {
            drop = true;
            break;
        }
        if (r.error) {
            TrHeader e = {TRCODE_ERROR, 0, 0};
            PutTrResponse(trh, &e);
            continue;
        }
        TrHeader resp = {TRCODE_RESPONSE, h.modifier, (U32)r.data.size()};
        if (PutTrResponse(trh, &resp) != 0) break;
        U32 m = (U32)r.data.size();
        if (m > 0 && PutTrData(trh, r.data.data(), &m) != 0) break;
    }
    {
        std::lock_guard<std::mutex> g(mMutex);
        mClosed = true;
    }
    if (drop) {
        CloseTrLite(&trh);
        TrnDescReset(&conn);
    } else {
        CloseTrLite(&trh);
    }
}

PeerSession::PeerSession(U16 node, U16 item)
{
    BaseAccessAlloc(&ba);
    ba->trh = peer.client();
    ba->CurrentNodeId = node;
    ba->CurrentItemId = item;
    ba->FileIoAreaSize = 32767;
}

PeerSession::~PeerSession()
{
    ba->trh = NULL;
    BaseAccessFree(&ba);
}

Exchange PeerSession::Last()
{
    std::vector<Exchange> r = peer.Requests();
    return r.empty() ? Exchange{0, {}} : r.back();
}

LogCapture::LogCapture()
{
    file = dir.File("api.log");
    ErrLogSetDeviceFiles(dir.File("console").c_str(), dir.File("tty").c_str());
    DisableLogging();
    EnableLogging(OviGetLog);
    SetLog(ERRLOG_ID_DEFAULT, 1, file.c_str());
}

LogCapture::~LogCapture()
{
    DisableLogging();
}

std::string LogCapture::Text()
{
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int LogCapture::Count(const std::string &needle)
{
    std::string t = Text();
    int n = 0;
    for (size_t p = t.find(needle); p != std::string::npos; p = t.find(needle, p + 1)) n++;
    return n;
}

std::string HexOf(const Bytes &b)
{
    std::string s;
    char buf[4];
    for (unsigned char c : b) {
        snprintf(buf, sizeof buf, "%02X ", c);
        s += buf;
    }
    return s;
}
