/* A small echo server for the transport tests: listens on loopback TCP or a
** Unix-domain socket in a temporary directory, accepts one client after
** another and answers each request with a SLAVE handle in its own thread.
**
**   request 300   no data expected; answers result 0
**   request 301   data: a binary item; answers result 0 and the bytes reversed
**   request 302   answers an error response
**   request 303   answers result 0 and 100000 bytes (for aborts)
**   request 304   answers result 0, then passes a descriptor (Unix only)
**   request 305   reads the data raw to its end; answers result 0
**   request 306   answers nothing (a silent server)
**   request 307   starts a 100000-byte response, then drops the connection
**   request 308   answers with a header of undefined code 9 */
#ifndef HV_TESTS_TRNSERVER_H
#define HV_TESTS_TRNSERVER_H

#include "trntest.h"

#include "netpak.h"

#include <arpa/inet.h>

#include <atomic>
#include <mutex>
#include <thread>

class EchoServer {
public:
    std::atomic<int> requests{0};
    std::atomic<ERRCODE> lastRc{0};      /* last non-zero result seen by the server */
    std::atomic<bool> closedByClient{false};
    std::atomic<int> handshakes{0};
    bool dropAfterAccept = false;        /* close at once: a failed handshake */
    U32 ownBlock = 16384;
    TrnDesc *passedPeer = nullptr;       /* other end of a passed descriptor */

    EchoServer(U8 type, const std::string &path = "")
    {
        TrnSockAddr a;
        memset(&a, 0, sizeof a);
        if (type == DESC_ISOCKET) {
            a.in.sin_family = AF_INET;
            a.in.sin_addr.s_addr = htonl(INADDR_ANY);
        } else {
            a.un.sun_family = AF_UNIX;
            strncpy(a.un.sun_path, path.c_str(), sizeof a.un.sun_path - 1);
        }
        if (TrnDescCreate(&mListen, type, &a, nullptr) != 0 || TrnDescBindAndListen(mListen) != 0) abort();
        mType = type;
    }
    ~EchoServer()
    {
        Stop();
        TrnDescDestroy(&passedPeer);
    }

    U16 Port() const { return ntohs(mListen->address.in.sin_port); }

    void Start(int clients = 1)
    {
        mThread = std::thread([this, clients] {
            for (int i = 0; i < clients; i++) ServeOne();
        });
    }
    void Stop()
    {
        if (mThread.joinable()) mThread.join();
        TrnDescDestroy(&mListen);
    }

private:
    TrnDesc *mListen = nullptr;
    U8 mType = 0;
    bool mDrop = false;   /* leave without any goodbye */
    std::thread mThread;

    void Note(ERRCODE rc)
    {
        if (rc != 0) lastRc = rc;
    }

    void ServeOne()
    {
        TrnDesc *conn = nullptr;
        if (TrnDescAccept(&conn, mListen) != 0) return;
        if (dropAfterAccept) {
            TrnDescDestroy(&conn);
            return;
        }
        TrConfig cfg;
        memset(&cfg, 0, sizeof cfg);
        cfg.send_timeout = cfg.recv_timeout = 5;
        cfg.blocksiz = ownBlock;
        cfg.minblock = 1024;
        cfg.maxblock = 32768;
        cfg.defblock = 16384;
        TrHandle *trh = TR_NULL;
        ERRCODE rc = OpenTr(&trh, nullptr, conn, mType == DESC_ISOCKET ? TRN_AF_INET : TRN_AF_UNIX, &cfg,
                            TR_MODE_SLAVE);
        if (rc != 0) {
            Note(rc);
            TrnDescDestroy(&conn);
            return;
        }
        handshakes++;
        for (;;) {
            TrHeader req;
            rc = GetTrRequest(trh, &req);
            if (rc == TR_ERR_CLOSE) {
                closedByClient = true;
                break;
            }
            if (rc != 0) {
                Note(rc);
                break;
            }
            requests++;
            if (!Answer(trh, req)) break;
        }
        if (mDrop)
            CloseTrLite(&trh);
        else
            CloseTr(&trh);
        mDrop = false;
        TrnDescDestroy(&conn);
    }

    /* Raw bytes straight onto the connection. */
    static void Raw(TrHandle *trh, const Bytes &b)
    {
        U32 n = (U32)b.size();
        TrnDescWrite(trh->sfd, b.data(), &n, Ms(2000));
    }

    /* false: drop the connection. */
    bool Answer(TrHandle *trh, const TrHeader &req)
    {
        U32 zero = 0;
        TrHeader resp = {TRCODE_RESPONSE, req.modifier + 1, 0};
        ERRCODE rc = 0;
        switch (req.code) {
        case 301: {
            void *data = nullptr;
            U32 len = 0;
            rc = GetTrDataFVarg(trh, I_BINARYALLOC, &data, &len, TR_ITEM_END);
            if (rc != 0) break;
            Bytes rev((unsigned char *)data, (unsigned char *)data + len);
            free(data);
            std::reverse(rev.begin(), rev.end());
            rc = PutTrResponseVarg(trh, &resp, 134u, &zero, TR_ITEM_BINARY, rev.data(), (U32)rev.size(),
                                   TR_ITEM_END);
            break;
        }
        case 302: {
            TrHeader err = {TRCODE_ERROR, 0, 0};
            rc = PutTrResponse(trh, &err);
            if (rc == TR_ERR_ERROR) rc = 0;
            break;
        }
        case 303: {
            Bytes big = Pattern(100000, 5);
            rc = PutTrResponseVarg(trh, &resp, 134u, &zero, TR_ITEM_BINARY, big.data(), (U32)big.size(),
                                   TR_ITEM_END);
            break;
        }
        case 304: {
            rc = PutTrResponseVarg(trh, &resp, 134u, &zero, TR_ITEM_END);
            TrnDesc *pair[2];
            if (rc == 0 && (rc = TrnDescPair(DESC_USOCKET, SOCK_STREAM, pair)) == 0) {
                rc = PutTrData_fd(trh, pair[0]);
                TrnDescDestroy(&pair[0]);
                passedPeer = pair[1];
            }
            break;
        }
        case 305: {
            Bytes all(req.size);
            U32 n = req.size;
            rc = GetTrData(trh, all.data(), &n);
            if (rc == 0) rc = PutTrResponseVarg(trh, &resp, 134u, &zero, TR_ITEM_END);
            break;
        }
        case 306: {
            /* Silent until the client goes away. */
            unsigned char b;
            U32 n = 1;
            while (TrnDescRead(trh->sfd, &b, &n, Ms(10000)) == 0) n = 1;
            mDrop = true;
            return false;
        }
        case 307: {
            Raw(trh, Cat(Header(2, 0, 100000), Pattern(16384)));
            unsigned char ack[4];
            U32 n = 4;
            TrnDescRead(trh->sfd, ack, &n, Ms(2000));   /* the client's acknowledgement */
            mDrop = true;
            return false;
        }
        case 308:
            Raw(trh, Header(9, 0, 0));
            return true;
        default:
            rc = FlushTrData(trh, 0);
            if (rc == 0 || req.size == 0) rc = PutTrResponseVarg(trh, &resp, 134u, &zero, TR_ITEM_END);
            break;
        }
        Note(rc);
        return true;
    }
};

#endif
