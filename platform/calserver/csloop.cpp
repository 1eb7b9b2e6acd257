/* The server's life: opening the node's directory, listening, one poll
** loop over every connection, closing. */
#include "csint.h"

#include "apisession.h"
#include "ovistruct.h"
#include "netpak.h"
#include "lspage.h"
#include "vrxndx.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <stdio.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <fstream>

void CalServerDefaultLimits(CalServerLimits *l)
{
    l->requestMs = 15000;
    l->maxMessage = 16u << 20;
    l->verifiers = 4;
    l->failDelayMs = 250;
    l->failDelayMaxMs = 16000;
    l->failForgetMs = 15 * 60 * 1000;
    l->acceptRetryMs = 1000;
    l->shedIdleMs = 250;
}

ERRCODE CalServerSetLimits(CalServer *srv, const CalServerLimits *l)
{
    if (srv == NULL || l == NULL || l->requestMs == 0 || l->maxMessage < 32768 || l->verifiers == 0 ||
        l->failDelayMaxMs < l->failDelayMs || l->acceptRetryMs == 0)
        return CS_E_ARG;
    srv->limits = *l;
    CloseTrLite(&srv->xtrh);   /* made again with the new largest message */
    return 0;
}

ERRCODE CalServerSetLog(CalServer *srv, const char *path)
{
    if (srv == NULL || path == NULL) return CS_E_ARG;
    FILE *f = strcmp(path, "-") == 0 ? NULL : fopen(path, "ae");
    if (f == NULL && strcmp(path, "-") != 0) return CS_E_FILE;
    if (srv->log != NULL) fclose(srv->log);
    srv->log = f;
    return 0;
}

/* Every connection is a descriptor: as many as the system lets the process have. */
static void raise_descriptor_limit(CalServer *srv)
{
    struct rlimit r;
    if (getrlimit(RLIMIT_NOFILE, &r) != 0) return;
    if (r.rlim_cur < r.rlim_max) {
        rlim_t was = r.rlim_cur;
        r.rlim_cur = r.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &r) != 0) r.rlim_cur = was;
    }
    CsLog(srv, "descriptor limit %llu", (unsigned long long)r.rlim_cur);
}

ERRCODE CalServerOpen(CalServer **ppSrv, const char *dir)
{
    if (ppSrv == NULL || dir == NULL) return CS_E_ARG;
    *ppSrv = NULL;
    CalServer *srv = new CalServer;
    srv->dir = dir;
    CalServerDefaultLimits(&srv->limits);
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
    if (rc == 0) {
        /* the node's store grows with its users' records: its caches with it */
        const U32 pages = LsPageCacheGrowthGet(), nodes = VRX_NdxNodeCacheGrowthGet();
        LsPageCacheGrowthSet(LS_PAGE_CACHE_GROWTH);
        VRX_NdxNodeCacheGrowthSet(NDX_NODE_CACHE_GROWTH);
        rc = ConnectToLst(&srv->ba, OVI_MODE_KEEPLOG, NULL, NULL, data.c_str(), index.c_str());
        LsPageCacheGrowthSet(pages);
        VRX_NdxNodeCacheGrowthSet(nodes);
    }
    if (rc == 0 && pipe(srv->wake) != 0) rc = CS_E_POLL;
    if (rc == 0) rc = CalServerSetLog(srv, (srv->dir + "/" + CS_LOGFILE).c_str());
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

/* The peer of an accepted socket: its address, or the local user. */
static void name_peer(CsConn *c, int fd, const struct sockaddr_storage &peer)
{
    if (peer.ss_family == AF_INET) {
        const struct sockaddr_in *in = (const struct sockaddr_in *)&peer;
        char ip[INET_ADDRSTRLEN] = "?";
        inet_ntop(AF_INET, &in->sin_addr, ip, sizeof ip);
        c->peer = ip;
        c->peerText = std::string(ip) + ":" + std::to_string(ntohs(in->sin_port));
        return;
    }
    struct ucred cred;
    socklen_t len = sizeof cred;
    memset(&cred, 0, sizeof cred);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0) {
        c->peer = "local uid " + std::to_string(cred.uid);
        c->peerText = c->peer + " pid " + std::to_string(cred.pid);
    } else {
        c->peer = c->peerText = "local";
    }
}

/* A connection that may make room at the descriptor limit: not signed
** in, no sign-in or request under way, nothing left to write. */
static bool idle_unsigned(const CsConn *c)
{
    return c->user == 0 && !c->signin.active && c->outPos >= c->out.size() &&
           (c->wire == CS_HANDSHAKE || (c->wire == CS_HEADER && c->in.empty()));
}

/* The connection of those idle longest, when it has been idle for the
** bound; else null, and *later the time the first will be (0 none). */
static CsConn *idlest(CalServer *srv, long long now, long long *later)
{
    CsConn *best = nullptr;
    for (CsConn *c : srv->conns)
        if (idle_unsigned(c) && (best == nullptr || c->lastActive < best->lastActive)) best = c;
    *later = 0;
    if (best == nullptr) return nullptr;
    long long at = best->lastActive + (long long)srv->limits.shedIdleMs;
    if (at <= now) return best;
    *later = at;
    return nullptr;
}

static void drop(CalServer *srv, CsConn *c);

/* Takes every connection waiting. At the descriptor limit the connection
** idle longest that has not signed in makes room for the next; without
** one the listeners are left alone until a connection closes, one
** becomes idle long enough or the retry time is over. */
static void accept_all(CalServer *srv, TrnDesc *listening, U32 protocol)
{
    for (int i = 0; i < 64; i++) {
        struct sockaddr_storage peer;
        socklen_t len = sizeof peer;
        memset(&peer, 0, sizeof peer);
        int fd = accept4(listening->socket, (struct sockaddr *)&peer, &len, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                int err = errno;
                long long now = CsMonoMs(), later = 0;
                if (CsConn *c = idlest(srv, now, &later)) {
                    srv->shed++;
                    if (srv->shedLogged == 0 || now - srv->shedLogged >= 10000) {   /* a line at most every 10 s */
                        CsLog(srv, "descriptors exhausted at %u connections (%s): dropped %u idle connections not signed in",
                              (unsigned)srv->conns.size(), strerror(err), (unsigned)srv->shed);
                        srv->shed = 0;
                        srv->shedLogged = now;
                    }
                    drop(srv, c);
                    continue;
                }
                srv->acceptPaused = true;
                srv->acceptRetry = now + srv->limits.acceptRetryMs;
                if (later != 0 && later < srv->acceptRetry) srv->acceptRetry = later;
                CsLog(srv, "descriptors exhausted at %u connections (%s): not accepting until one closes",
                      (unsigned)srv->conns.size(), strerror(err));
            }
            return;
        }
        CsConn *c = CsConnAdd(srv, fd, protocol);
        name_peer(c, fd, peer);
    }
}

unsigned long long CalServerLoopTurns(CalServer *srv) { return srv != NULL ? srv->turns.load() : 0; }

static void drop(CalServer *srv, CsConn *c)
{
    CsConnDrop(srv, c);
    if (srv->acceptPaused) {
        srv->acceptPaused = false;
        CsLog(srv, "accepting connections again");
    }
}

/* Drops the connections over their time bound, goes on with the sign-ins
** whose wait is over; the time of the next of these events (0 none). */
static long long timers(CalServer *srv)
{
    long long now = CsMonoMs(), next = 0;
    for (size_t i = 0; i < srv->conns.size();) {
        CsConn *c = srv->conns[i];
        if (c->deadline != 0 && c->deadline <= now) {
            CsLog(srv, "connection %s dropped: request not done within %u ms", c->peerText.c_str(),
                  (unsigned)srv->limits.requestMs);
            drop(srv, c);
            continue;
        }
        if (c->signin.active && !CsSignInStep(srv, c, now)) {
            drop(srv, c);
            continue;
        }
        for (long long t : {c->deadline, c->signin.active ? c->holdUntil : 0})
            if (t != 0 && (next == 0 || t < next)) next = t;
        i++;
    }
    if (srv->acceptPaused) {
        if (srv->acceptRetry <= now) srv->acceptPaused = false;
        else if (next == 0 || srv->acceptRetry < next) next = srv->acceptRetry;
    }
    return next;
}

ERRCODE CalServerRun(CalServer *srv)
{
    if (srv == NULL) return CS_E_ARG;
    raise_descriptor_limit(srv);
    for (TrnDesc *l : {srv->tcp, srv->unix_})
        if (l != NULL) fcntl(l->socket, F_SETFL, fcntl(l->socket, F_GETFL) | O_NONBLOCK);
    std::vector<struct pollfd> fds;
    std::vector<CsConn *> watched;
    while (!srv->stop) {
        srv->turns++;
        CsSignInCollect(srv);
        long long next = timers(srv);
        fds.clear();
        watched.clear();
        fds.push_back({srv->wake[0], POLLIN, 0});
        bool listen = !srv->acceptPaused;
        fds.push_back({srv->tcp != NULL && listen ? srv->tcp->socket : -1, POLLIN, 0});
        fds.push_back({srv->unix_ != NULL && listen ? srv->unix_->socket : -1, POLLIN, 0});
        for (CsConn *c : srv->conns) {
            short ev = CsConnEvents(c);
            if (ev == 0) continue;
            fds.push_back({c->fd, ev, 0});
            watched.push_back(c);
        }
        int wait = -1;
        if (next != 0) {
            long long left = next - CsMonoMs();
            wait = left <= 0 ? 0 : left > 60000 ? 60000 : (int)left;
        }
        int n = poll(fds.data(), (nfds_t)fds.size(), wait);
        if (n < 0 && errno != EINTR) return CS_E_POLL;
        if (n <= 0) continue;
        if (fds[0].revents) {
            char b[64];
            while (read(srv->wake[0], b, sizeof b) > 0) {}
        }
        for (size_t i = 0; i < watched.size() && !srv->stop; i++) {
            short re = fds[3 + i].revents;
            if (re == 0) continue;
            CsConn *c = watched[i];
            bool keep = (re & POLLOUT) ? CsConnPump(srv, c) : (re & (POLLIN | POLLHUP | POLLERR)) ? CsConnRead(srv, c) : true;
            if (!keep) c->dead = true;
        }
        for (size_t i = 0; i < srv->conns.size();) {
            if (srv->conns[i]->dead) drop(srv, srv->conns[i]);
            else i++;
        }
        if (fds[1].revents & POLLIN) accept_all(srv, srv->tcp, TRN_AF_INET);
        if (fds[2].revents & POLLIN) accept_all(srv, srv->unix_, TRN_AF_UNIX);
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

U32 CalServerConnections(CalServer *srv) { return srv != NULL ? srv->open.load() : 0; }

void CalServerClose(CalServer **ppSrv)
{
    if (ppSrv == NULL || *ppSrv == NULL) return;
    CalServer *srv = *ppSrv;
    CsVerifiersStop(srv);
    while (!srv->conns.empty()) CsConnDrop(srv, srv->conns.back());
    if (srv->xtrh != TR_NULL) CloseTrLite(&srv->xtrh);
    if (srv->xdesc != NULL) TrnDescDestroy(&srv->xdesc);   /* closes the exchange file */
    if (srv->log != NULL) fclose(srv->log);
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
