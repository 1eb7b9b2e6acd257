/* The server's life: opening the node's directory, listening, one poll
** loop over every connection, closing. */
#include "csint.h"

#include "apisession.h"
#include "ovistruct.h"
#include "netpak.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <stdio.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <fstream>

static TrConfig server_config()
{
    TrConfig c;
    memset(&c, 0, sizeof c);
    c.send_timeout = c.recv_timeout = 10;
    c.minblock = 1024;
    c.maxblock = 32768;
    c.defblock = 16384;
    c.blocksiz = 16384;
    return c;
}

ERRCODE CalServerOpen(CalServer **ppSrv, const char *dir)
{
    if (ppSrv == NULL || dir == NULL) return CS_E_ARG;
    *ppSrv = NULL;
    CalServer *srv = new CalServer;
    srv->dir = dir;
    std::ifstream nf(srv->dir + "/" + CS_NODEFILE);
    unsigned node = 0;
    if (!(nf >> node >> srv->nodeName) || node == 0 || node > 0xffffu) {
        delete srv;
        return CS_E_FILE;
    }
    srv->node = (U16)node;
    ERRCODE rc = CsReadUsers(srv->dir, srv->users);
    std::string data = srv->dir + "/" + CS_STORE_DATA, index = srv->dir + "/" + CS_STORE_INDEX;
    if (rc == 0) rc = CsReadRequests(srv);
    if (rc == 0) rc = CsReadRights(srv);
    if (rc == 0) rc = CsReadProjects(srv);
    if (rc == 0) rc = CsReadStamps(srv);
    if (rc == 0) rc = ConnectToLst(&srv->ba, OVI_MODE_KEEPLOG, NULL, NULL, data.c_str(), index.c_str());
    if (rc == 0 && pipe(srv->wake) != 0) rc = CS_E_POLL;
    if (rc != 0) {
        CalServerClose(&srv);
        return rc;
    }
    fcntl(srv->wake[0], F_SETFL, O_NONBLOCK);
    fcntl(srv->wake[1], F_SETFL, O_NONBLOCK);
    srv->ba->CurrentNodeId = srv->node;
    srv->nextStream = (U32)time(nullptr);
    /* message numbers go on from those already kept */
    if (DIR *d = opendir((srv->dir + "/" + CS_MAILDIR).c_str())) {
        while (struct dirent *e = readdir(d)) {
            unsigned n = 0;
            char tail[8] = {0};
            if (sscanf(e->d_name, "%8u.%3s", &n, tail) == 2 && !strcmp(tail, "msg") && n > srv->mailCount)
                srv->mailCount = n;
        }
        closedir(d);
    }
    *ppSrv = srv;
    return 0;
}

ERRCODE CalServerListenTcp(CalServer *srv, U16 port, U16 *pBound)
{
    if (srv == NULL || srv->tcp != NULL) return CS_E_ARG;
    TrnSockAddr a;
    memset(&a, 0, sizeof a);
    a.in.sin_family = AF_INET;
    a.in.sin_port = htons(port);
    a.in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    TrnSocketOptions opts;
    memset(&opts, 0, sizeof opts);
    opts.reuseaddr = 1;
    opts.linger = 1;
    if (TrnDescCreate(&srv->tcp, DESC_ISOCKET, &a, &opts) != 0) return CS_E_LISTEN;
    if (TrnDescBindAndListen(srv->tcp) != 0) {
        TrnDescDestroy(&srv->tcp);
        return CS_E_LISTEN;
    }
    struct sockaddr_in got;
    socklen_t len = sizeof got;
    if (getsockname(srv->tcp->socket, (struct sockaddr *)&got, &len) != 0) return CS_E_LISTEN;
    if (pBound != NULL) *pBound = ntohs(got.sin_port);
    return 0;
}

ERRCODE CalServerListenUnix(CalServer *srv, const char *path)
{
    if (srv == NULL || path == NULL || srv->unix_ != NULL) return CS_E_ARG;
    TrnSockAddr a;
    memset(&a, 0, sizeof a);
    a.un.sun_family = AF_UNIX;
    if (strlen(path) >= sizeof a.un.sun_path) return CS_E_ARG;
    strcpy(a.un.sun_path, path);
    /* a socket left by an earlier run is replaced; any other file is kept */
    struct stat st;
    if (lstat(path, &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) return CS_E_LISTEN;
        unlink(path);
    }
    if (TrnDescCreate(&srv->unix_, DESC_USOCKET, &a, NULL) != 0) return CS_E_LISTEN;
    if (TrnDescBindAndListen(srv->unix_) != 0) {
        TrnDescDestroy(&srv->unix_);
        return CS_E_LISTEN;
    }
    srv->unixPath = path;
    return 0;
}

static void drop(CalServer *srv, CsConn *c)
{
    CsDropSets(srv, c);
    if (c->trh != TR_NULL) CloseTrLite(&c->trh);
    TrnDescDestroy(&c->desc);
    delete c;
}

CsConn *CsConnAdd(CalServer *srv, TrnDesc *desc, U32 protocol)
{
    CsConn *c = new CsConn;
    c->desc = desc;
    c->protocol = protocol;
    c->sessionId = srv->nextSession;
    srv->nextSession += 0x01010101u;
    srv->conns.push_back(c);
    return c;
}

void CsConnDrop(CalServer *srv, CsConn *c)
{
    for (size_t i = 0; i < srv->conns.size(); i++)
        if (srv->conns[i] == c) srv->conns.erase(srv->conns.begin() + (long)i);
    drop(srv, c);
}

/* A new connection waits in the loop until its handshake has arrived. */
static void accept_one(CalServer *srv, TrnDesc *listening, U32 protocol)
{
    TrnDesc *d = NULL;
    if (TrnDescAccept(&d, listening) != 0 || d == NULL) return;
    CsConnAdd(srv, d, protocol);
}

bool CsConnStep(CalServer *srv, CsConn *c)
{
    if (c->trh == TR_NULL) {
        TrConfig cfg = server_config();
        if (OpenTr(&c->trh, OviGetStruct, c->desc, c->protocol, &cfg, TR_MODE_SLAVE) != 0) c->dead = true;
        return !c->dead;
    }
    TrHeader h = {0, 0, 0};
    if (GetTrRequest(c->trh, &h) != 0 || !CsHandleRequest(srv, c, h)) c->dead = true;
    return !c->dead;
}

ERRCODE CalServerRun(CalServer *srv)
{
    if (srv == NULL) return CS_E_ARG;
    std::vector<struct pollfd> fds;
    while (!srv->stop) {
        fds.clear();
        fds.push_back({srv->wake[0], POLLIN, 0});
        fds.push_back({srv->tcp != NULL ? srv->tcp->socket : -1, POLLIN, 0});
        fds.push_back({srv->unix_ != NULL ? srv->unix_->socket : -1, POLLIN, 0});
        bool buffered = false;
        for (CsConn *c : srv->conns) {
            fds.push_back({c->desc->socket, POLLIN, 0});
            if (c->trh != TR_NULL && c->trh->rdpos < c->trh->rdlen) buffered = true;
        }
        int n = poll(fds.data(), (nfds_t)fds.size(), buffered ? 0 : -1);
        if (n < 0 && errno != EINTR) return CS_E_POLL;
        if (n < 0) continue;
        if (fds[0].revents) {
            char b[64];
            while (read(srv->wake[0], b, sizeof b) > 0) {}
        }
        size_t count = srv->conns.size();
        for (size_t i = 0; i < count; i++) {
            CsConn *c = srv->conns[i];
            bool ready = fds[3 + i].revents != 0 || (c->trh != TR_NULL && c->trh->rdpos < c->trh->rdlen);
            if (!ready || srv->stop) continue;
            CsConnStep(srv, c);
        }
        if (fds[1].revents & POLLIN) accept_one(srv, srv->tcp, TRN_AF_INET);
        if (fds[2].revents & POLLIN) accept_one(srv, srv->unix_, TRN_AF_UNIX);
        for (size_t i = 0; i < srv->conns.size();) {
            if (srv->conns[i]->dead) {
                drop(srv, srv->conns[i]);
                srv->conns.erase(srv->conns.begin() + (long)i);
            } else {
                i++;
            }
        }
    }
    return 0;
}

void CalServerStop(CalServer *srv)
{
    if (srv == NULL) return;
    srv->stop = 1;
    if (srv->wake[1] >= 0) {
        char b = 1;
        ssize_t r = write(srv->wake[1], &b, 1);
        (void)r;
    }
}

U32 CalServerConnections(CalServer *srv) { return srv != NULL ? (U32)srv->conns.size() : 0; }

void CalServerClose(CalServer **ppSrv)
{
    if (ppSrv == NULL || *ppSrv == NULL) return;
    CalServer *srv = *ppSrv;
    for (CsConn *c : srv->conns) drop(srv, c);
    srv->conns.clear();
    if (srv->tcp != NULL) TrnDescDestroy(&srv->tcp);
    if (srv->unix_ != NULL) {
        TrnDescDestroy(&srv->unix_);
        unlink(srv->unixPath.c_str());
    }
    if (srv->ba != NULL) DisconnectFromLst(&srv->ba);
    for (int &fd : srv->wake)
        if (fd >= 0) close(fd), fd = -1;
    delete srv;
    *ppSrv = NULL;
}
