/* Transport descriptors over Internet and Unix-domain stream sockets. */
#include "trndesc.h"

#include "netwrk.h"
#include "socket.h"

#include "morvane/errlog.h"
#include "morvane/version.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

static ERRCODE TrnAllocDescriptor(TrnDesc **ppDesc)
{
    *ppDesc = (TrnDesc *)calloc(1, sizeof(TrnDesc));
    if (*ppDesc == NULL) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_ALLOC,
                    "TrnAllocDescriptor: can't allocate a new trn descriptor");
        return TRNDESC_ERR_ALLOC;
    }
    return 0;
}

static ERRCODE TrnUnAllocDescriptor(TrnDesc **ppDesc)
{
    if (*ppDesc == NULL) return TRNDESC_ERR_NULL;
    free(*ppDesc);
    *ppDesc = NULL;
    return 0;
}

static U32 addr_size(U8 type)
{
    return type == DESC_ISOCKET ? TRN_INET_ADDR_SIZE : TRN_UNIX_ADDR_SIZE;
}

static MVBOOL good_type(U8 type) { return type == DESC_ISOCKET || type == DESC_USOCKET; }

ERRCODE TrnTranslateErrCode(ERRCODE code)
{
    switch (code) {
    case 0x11401u: return TRNDESC_ERR_EOF;
    case 0x11402u: return TRNDESC_ERR_READ;
    case 0x11403u: return TRNDESC_ERR_WRITE;
    case 0x11404u: return TRNDESC_ERR_SELECT;
    case 0x11405u: return TRNDESC_ERR_0F;
    case 0x11407u: return TRNDESC_ERR_RECVFD;
    case 0x11408u: return TRNDESC_ERR_SENDFD;
    case 0x11409u: return TRNDESC_ERR_11;
    case 0x1140au: return TRNDESC_ERR_WTIMEOUT;
    case 0x1140bu: return TRNDESC_ERR_RTIMEOUT;
    case 0x1140cu: return TRNDESC_ERR_14;
    default:       return code;
    }
}

ERRCODE TrnDescFromFileDescriptor(TrnDesc **ppDesc, U8 type, int sock)
{
    if (ppDesc == NULL) return TRNDESC_ERR_NULL;
    *ppDesc = NULL;
    if (!good_type(type)) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_TYPE, "TrnDescFromFileDescriptor: bad type");
        return TRNDESC_ERR_TYPE;
    }
    ERRCODE rc = TrnAllocDescriptor(ppDesc);
    if (rc != 0) return rc;
    (*ppDesc)->type = type;
    (*ppDesc)->socket = sock;
    (*ppDesc)->pid = (U32)VRX_Getpid();
    return 0;
}

ERRCODE TrnDescFill(TrnDesc **ppDesc, const TrnSockAddr *addr, const TrnSocketOptions *opts)
{
    if (ppDesc == NULL || *ppDesc == NULL) return TRNDESC_ERR_NULL;
    TrnDesc *d = *ppDesc;
    if (!good_type(d->type)) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_SOCKET, "TrnDescFill: bad type");
        return TRNDESC_ERR_SOCKET;
    }
    if (d->socket < 0) {
        int s = socket(d->type == DESC_ISOCKET ? AF_INET : AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0) {
            WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_SOCKET, "TrnDescCreate: can't create the socket");
            return TRNDESC_ERR_SOCKET;
        }
        d->socket = s;
    }
    if (addr != NULL) memcpy(&d->address, addr, addr_size(d->type));
    if (opts != NULL) d->options = *opts;
    return 0;
}

ERRCODE TrnDescCreate(TrnDesc **ppDesc, U8 type, const TrnSockAddr *addr,
                      const TrnSocketOptions *opts)
{
    if (ppDesc == NULL) return TRNDESC_ERR_NULL;
    *ppDesc = NULL;
    if (!good_type(type)) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_SOCKET, "TrnDescCreate: bad type");
        return TRNDESC_ERR_SOCKET;
    }
    ERRCODE rc = TrnDescFromFileDescriptor(ppDesc, type, -1);
    if (rc != 0) return rc;
    rc = TrnDescFill(ppDesc, addr, opts);
    if (rc != 0) TrnDescDestroy(ppDesc);
    return rc;
}

ERRCODE TrnDescReset(TrnDesc **ppDesc)
{
    if (ppDesc == NULL || *ppDesc == NULL) return TRNDESC_ERR_NULL;
    if ((*ppDesc)->socket >= 0) mv_socket_close((*ppDesc)->socket);
    (*ppDesc)->socket = -1;
    memset(&(*ppDesc)->reader, 0, sizeof (*ppDesc)->reader);
    return 0;
}

ERRCODE TrnDescDestroy(TrnDesc **ppDesc)
{
    if (ppDesc == NULL || *ppDesc == NULL) return 0;
    TrnDescReset(ppDesc);
    return TrnUnAllocDescriptor(ppDesc);
}

static ERRCODE check_desc(const TrnDesc *d)
{
    if (d == NULL) return TRNDESC_ERR_NULL;
    if (!good_type(d->type)) return TRNDESC_ERR_TYPE;
    return 0;
}

ERRCODE TrnDescSetOpt(TrnDesc *desc, const TrnSocketOptions *opts)
{
    ERRCODE rc = check_desc(desc);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescSetOpt: bad descriptor");
        return rc;
    }
    if (opts == NULL) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_NOOPTS, "TrnDescSetOpt: no option block");
        return TRNDESC_ERR_NOOPTS;
    }
    desc->options = *opts;
    rc = SetSocketOpt(desc->type == DESC_ISOCKET ? TRN_AF_INET : TRN_AF_UNIX, desc->socket, opts);
    if (rc != 0) WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescSetOpt: SetSocketOpt");
    return rc;
}

ERRCODE TrnDescSetLingerOn(TrnDesc *desc)
{
    ERRCODE rc = check_desc(desc);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescSetLingerOn: bad descriptor");
        return rc;
    }
    if (desc->type != DESC_ISOCKET) return 0;
    return SetSocketLingerOn(desc->socket);
}

int TrnIsInetSocketDesc(const TrnDesc *desc) { return desc != NULL && desc->type == DESC_ISOCKET; }
int TrnIsUnixSocketDesc(const TrnDesc *desc) { return desc != NULL && desc->type == DESC_USOCKET; }

ERRCODE TrnDescRead(TrnDesc *desc, void *buf, U32 *pCount, TrnTimeOut timeout)
{
    ERRCODE rc = check_desc(desc);
    if (rc != 0) {
        *pCount = 0;
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescRead: bad descriptor");
        return rc;
    }
    rc = TrnTranslateErrCode(SocketReadOn(&desc->reader, desc->socket, buf, pCount, timeout));
    if (rc != 0 && rc != TRNDESC_ERR_EOF && rc != TRNDESC_ERR_RTIMEOUT)
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescRead: socket reading error");
    return rc;
}

ERRCODE TrnDescReadAvail(TrnDesc *desc, void *buf, U32 *pCount, TrnTimeOut timeout)
{
    ERRCODE rc = check_desc(desc);
    if (rc != 0) {
        *pCount = 0;
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescReadAvail: bad descriptor");
        return rc;
    }
    rc = TrnTranslateErrCode(SocketReadAvailOn(&desc->reader, desc->socket, buf, pCount, timeout));
    if (rc != 0 && rc != TRNDESC_ERR_EOF && rc != TRNDESC_ERR_RTIMEOUT)
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescReadAvail: socket reading error");
    return rc;
}

ERRCODE TrnDescWrite(TrnDesc *desc, const void *buf, U32 *pCount, TrnTimeOut timeout)
{
    ERRCODE rc = check_desc(desc);
    if (rc != 0) {
        *pCount = 0;
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescWrite: bad descriptor");
        return rc;
    }
    rc = TrnTranslateErrCode(SocketWrite(desc->socket, buf, pCount, timeout));
    if (rc != 0 && rc != TRNDESC_ERR_WTIMEOUT)
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescWrite: socket writing error");
    return rc;
}

ERRCODE TrnDescConnect(TrnDesc *desc, const TrnSockAddr *addr)
{
    return TrnDescConnectTimed(desc, addr, TrnTimeOut{0, 0});
}

static long long mono_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

/* A non-blocking connect whose completion is awaited with the time-out. A
** Unix-domain listener with a full backlog answers EAGAIN: tried again
** until the time-out. */
static int connect_timed(int sock, const struct sockaddr *sa, socklen_t len, TrnTimeOut to)
{
    int flags = fcntl(sock, F_GETFL);
    if (flags < 0 || fcntl(sock, F_SETFL, flags | O_NONBLOCK) < 0) return -1;
    long long deadline = mono_ms() + (long long)to.sec * 1000 + (to.usec + 999) / 1000;
    int rc = -1;
    for (;;) {
        rc = connect(sock, sa, len);
        if (rc == 0) break;
        long long left = deadline - mono_ms();
        if (left < 0) left = 0;
        int slice = left > 0x7fffffff ? 0x7fffffff : (int)left;
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {
            if (left == 0) {
                errno = ETIMEDOUT;
                break;
            }
            poll(NULL, 0, slice < 10 ? slice : 10);
            continue;
        }
        if (errno != EINPROGRESS) break;
        struct pollfd p;
        p.fd = sock;
        p.events = POLLOUT;
        p.revents = 0;
        int n;
        do {
            n = poll(&p, 1, slice);
        } while (n < 0 && errno == EINTR);
        if (n == 1) {
            int err = 0;
            socklen_t elen = sizeof err;
            getsockopt(sock, SOL_SOCKET, SO_ERROR, &err, &elen);
            rc = err == 0 ? 0 : -1;
            if (err != 0) errno = err;
        } else if (n == 0) {
            errno = ETIMEDOUT;
        }
        break;
    }
    int saved = errno;
    fcntl(sock, F_SETFL, flags);
    errno = saved;
    return rc;
}

ERRCODE TrnDescConnectTimed(TrnDesc *desc, const TrnSockAddr *addr, TrnTimeOut timeout)
{
    if (desc == NULL || addr == NULL) return TRNDESC_ERR_NULL;
    if (!good_type(desc->type)) return TRNDESC_ERR_TYPE;
    const struct sockaddr *sa = (const struct sockaddr *)addr;
    socklen_t len = addr_size(desc->type);
    int rc;
    if (timeout.sec == 0 && timeout.usec == 0) {
        do {
            rc = connect(desc->socket, sa, len);
        } while (rc != 0 && errno == EINTR);
    } else {
        rc = connect_timed(desc->socket, sa, len, timeout);
    }
    if (rc != 0) {
        desc->peer_ppid = 0;
        desc->peer_pid = 0;
        return TRNDESC_ERR_CONNECT;
    }
    memcpy(&desc->address, addr, addr_size(desc->type));
    return 0;
}

ERRCODE TrnDescBindAndListen(TrnDesc *desc)
{
    ERRCODE rc = check_desc(desc);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescBindAndListen: bad descriptor");
        return rc;
    }
    if (bind(desc->socket, (const struct sockaddr *)&desc->address, addr_size(desc->type)) != 0) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_BIND, "TrnDescBindAndListen: bind");
        return TRNDESC_ERR_BIND;
    }
    if (listen(desc->socket, 1000) != 0) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_LISTEN, "TrnDescBindAndListen: listen");
        return TRNDESC_ERR_LISTEN;
    }
    /* A port of 0 was chosen by the system: keep the real one. */
    socklen_t len = addr_size(desc->type);
    if (desc->type == DESC_ISOCKET)
        getsockname(desc->socket, (struct sockaddr *)&desc->address, &len);
    desc->listening = 1;
    return 0;
}

ERRCODE TrnDescAccept(TrnDesc **ppNew, TrnDesc *listening)
{
    if (ppNew == NULL) return TRNDESC_ERR_NULL;
    *ppNew = NULL;
    ERRCODE rc = check_desc(listening);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescAccept: bad descriptor");
        return rc;
    }
    TrnSockAddr peer;
    memset(&peer, 0, sizeof peer);
    socklen_t len = addr_size(listening->type);
    int s;
    do {
        s = accept4(listening->socket, (struct sockaddr *)&peer, &len, SOCK_CLOEXEC);
    } while (s < 0 && errno == EINTR);
    if (s < 0) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_ACCEPT, "TrnDescAccept: accept");
        return TRNDESC_ERR_ACCEPT;
    }
    rc = TrnDescFromFileDescriptor(ppNew, listening->type, s);
    if (rc != 0) {
        mv_socket_close(s);
        *ppNew = NULL;
        return rc;
    }
    memcpy(&(*ppNew)->address, &peer, addr_size(listening->type));
    (*ppNew)->options = listening->options;
    return 0;
}

/* Keeps in set only the descriptors whose poll entry shows readiness. */
static void reduce_set(TrnDescSet *set, const struct pollfd *pfd, U32 *pIndex, short mask)
{
    if (set == NULL) return;
    U32 n = set->count > TRN_DESC_SET_MAX ? TRN_DESC_SET_MAX : set->count;
    U32 kept = 0;
    for (U32 i = 0; i < n; i++) {
        TrnDesc *d = set->desc[i];
        const struct pollfd *p = &pfd[(*pIndex)++];
        if (d == NULL || !(p->revents & (mask | POLLERR | POLLHUP))) continue;
        MVBOOL dup = MV_FALSE;
        for (U32 k = 0; k < kept; k++)
            if (set->desc[k] == d) dup = MV_TRUE;
        if (dup) continue;
        d->ready = 1;
        set->desc[kept++] = d;
    }
    set->count = kept;
}

ERRCODE TrnDescSelect(U32 *pReady, TrnDescSet *readSet, TrnDescSet *writeSet,
                      TrnDescSet *listenSet, const TrnTimeOut *timeout)
{
    TrnDescSet *sets[3] = { readSet, writeSet, listenSet };
    U32 total = 0;
    for (int k = 0; k < 3; k++) {
        if (sets[k] == NULL) continue;
        U32 n = sets[k]->count > TRN_DESC_SET_MAX ? TRN_DESC_SET_MAX : sets[k]->count;
        for (U32 i = 0; i < n; i++)
            if (sets[k]->desc[i] != NULL) sets[k]->desc[i]->ready = 0;
        total += n;
    }
    struct pollfd *pfd = (struct pollfd *)calloc(total ? total : 1, sizeof(struct pollfd));
    if (pfd == NULL) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_SELECT, "TrnDescSelect: malloc");
        return TRNDESC_ERR_SELECT;
    }
    U32 j = 0;
    for (int k = 0; k < 3; k++) {
        if (sets[k] == NULL) continue;
        U32 n = sets[k]->count > TRN_DESC_SET_MAX ? TRN_DESC_SET_MAX : sets[k]->count;
        for (U32 i = 0; i < n; i++, j++) {
            TrnDesc *d = sets[k]->desc[i];
            pfd[j].fd = d != NULL ? d->socket : -1;
            pfd[j].events = k == 1 ? POLLOUT : POLLIN;
        }
    }
    int ms = -1;
    if (timeout != NULL) {
        long long t = (long long)timeout->sec * 1000 + (timeout->usec + 999) / 1000;
        ms = t > 0x7fffffff ? 0x7fffffff : (int)t;
    }
    int rc = poll(pfd, total, ms);
    if (rc < 0) {
        for (int k = 0; k < 3; k++)
            if (sets[k] != NULL) sets[k]->count = 0;
        *pReady = 0;
        free(pfd);
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_SELECT, "TrnDescSelect: select");
        return TRNDESC_ERR_SELECT;
    }
    U32 idx = 0;
    reduce_set(readSet, pfd, &idx, POLLIN);
    reduce_set(writeSet, pfd, &idx, POLLOUT);
    reduce_set(listenSet, pfd, &idx, POLLIN);
    free(pfd);
    *pReady = (readSet ? readSet->count : 0) + (writeSet ? writeSet->count : 0) +
              (listenSet ? listenSet->count : 0);
    return 0;
}

int TrnDescIsSet(const TrnDesc *desc, const TrnDescSet *set)
{
    if (desc == NULL || set == NULL) return 0;
    U32 n = set->count > TRN_DESC_SET_MAX ? TRN_DESC_SET_MAX : set->count;
    for (U32 i = 0; i < n; i++)
        if (set->desc[i] == desc) return 1;
    return 0;
}

ERRCODE TrnDescReqAddr(TrnSockAddr **ppAddr, TrnDesc *desc)
{
    if (ppAddr == NULL) return TRNDESC_ERR_NULL;
    *ppAddr = NULL;
    if (desc == NULL) return TRNDESC_ERR_NULL;
    *ppAddr = &desc->address;
    return 0;
}

ERRCODE TrnDescAsFileDescriptor(const TrnDesc *desc, int *pSock)
{
    *pSock = desc != NULL ? desc->socket : -1;
    return 0;
}

ERRCODE fd_DescSend(TrnDesc *channel, int sock, U8 type, TrnTimeOut timeout)
{
    ERRCODE rc = check_desc(channel);
    if (rc != 0) return rc;
    return TrnTranslateErrCode(fd_SocketSend(channel->socket, sock, type, timeout));
}

ERRCODE fd_DescRecv(TrnDesc *channel, int *pSock, U8 *pType, TrnTimeOut timeout)
{
    *pSock = -1;
    *pType = 0;
    ERRCODE rc = check_desc(channel);
    if (rc != 0) return rc;
    return TrnTranslateErrCode(fd_SocketRecv(channel->socket, pSock, pType, timeout));
}

/* One part of the passing stream, written or read whole. */
static ERRCODE put_part(TrnDesc *ch, const void *p, U32 n, TrnTimeOut to)
{
    U32 count = n;
    return TrnDescWrite(ch, p, &count, to);
}

/* The receiving end of the stream: the channel, and bytes of it that the
** caller had already read from the channel. */
typedef struct {
    TrnDesc *ch;
    const U8 *ahead;
    U32 left;    /* bytes of ahead not yet taken */
} RecvSource;

static ERRCODE get_part(RecvSource *src, void *p, U32 n, TrnTimeOut to)
{
    U32 k = n < src->left ? n : src->left;
    if (k > 0) {
        memcpy(p, src->ahead, k);
        src->ahead += k;
        src->left -= k;
    }
    if (k == n) return 0;
    U32 count = n - k;
    return TrnDescRead(src->ch, (U8 *)p + k, &count, to);
}

ERRCODE TrnDescSend(TrnDesc *desc, TrnDesc *channel, TrnTimeOut to)
{
    if (channel == NULL) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_NULL, "TrnDescSend: channel is NULL");
        return TRNDESC_ERR_NULL;
    }
    U8 type = desc != NULL ? desc->type : 0;
    ERRCODE rc = put_part(channel, &type, 1, to);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescSend: socket sending error(1)");
        return rc;
    }
    if (desc == NULL) return 0;
    if (!good_type(type)) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_TYPE, "TrnDescSend: bad descriptor type");
        return TRNDESC_ERR_TYPE;
    }
    if ((rc = put_part(channel, &desc->address, addr_size(type), to)) != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescSend: socket sending error(2)");
        return rc;
    }
    if ((rc = put_part(channel, &desc->options, sizeof desc->options, to)) != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescSend: socket sending error(3)");
        return rc;
    }
    if ((rc = put_part(channel, &desc->listening, 4, to)) != 0 ||
        (rc = put_part(channel, &desc->reserved, 4, to)) != 0 ||
        (rc = put_part(channel, &desc->ready, 4, to)) != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescSend: socket sending error(4)");
        return rc;
    }
    if ((rc = fd_DescSend(channel, desc->socket, type, to)) != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescSend: socket sending error(5)");
        return rc;
    }
    desc->listening = 0;
    desc->reserved = 0;
    desc->ready = 0;
    desc->sent = 1;
    desc->spare = 0;
    if ((rc = put_part(channel, &desc->peer_ppid, 4, to)) != 0 ||
        (rc = put_part(channel, &desc->peer_pid, 4, to)) != 0) {
        WriteErrLog(TRN_LOG_SOCKET, rc, "TrnDescSend: can't send peer pid");
        return rc;
    }
    return 0;
}

static void log_recv(ERRCODE rc, const char *step)
{
    if (rc != TRNDESC_ERR_EOF && rc != TRNDESC_ERR_RTIMEOUT)
        WriteErrLog(TRN_LOG_SOCKET, rc, step);
}

static ERRCODE recv_desc(TrnDesc **ppDesc, RecvSource *src, TrnTimeOut to)
{
    U8 type = 0;
    ERRCODE rc = get_part(src, &type, 1, to);
    if (rc != 0) {
        log_recv(rc, "TrnDescRecv: socket receiving error(1)");
        return rc;
    }
    if (type == 0) return 0;
    if (!good_type(type)) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_NULL, "TrnDescRecv: bad descriptor type");
        return TRNDESC_ERR_NULL;
    }
    TrnDesc *d = NULL;
    if ((rc = TrnDescFromFileDescriptor(&d, type, -1)) != 0) return rc;
    const char *step = NULL;
    int sock = -1;
    U8 type2 = 0;
    if ((rc = get_part(src, &d->address, addr_size(type), to)) != 0)
        step = "TrnDescRecv: socket receiving error(2)";
    else if ((rc = get_part(src, &d->options, sizeof d->options, to)) != 0)
        step = "TrnDescRecv: socket receiving error(3)";
    else if ((rc = get_part(src, &d->listening, 4, to)) != 0 ||
             (rc = get_part(src, &d->reserved, 4, to)) != 0 ||
             (rc = get_part(src, &d->ready, 4, to)) != 0)
        step = "TrnDescRecv: socket receiving error(4)";
    else if (src->left > 0) {
        /* The sender waits for the ready byte before it passes the socket,
        ** so bytes that came before it are no part of the stream. */
        rc = TRNDESC_ERR_RECVFD;
        step = "TrnDescRecv: no socket passed";
    } else if ((rc = fd_DescRecv(src->ch, &sock, &type2, to)) != 0)
        step = "TrnDescRecv: socket receiving error(5)";
    else if (sock < 0 || type2 != type) {
        if (sock >= 0) mv_socket_close(sock);
        rc = TRNDESC_ERR_RECVFD;
        step = "TrnDescRecv: no socket passed";
    } else {
        d->socket = sock;
        d->sent = 0;
        d->spare = 0;
        if ((rc = get_part(src, &d->peer_ppid, 4, to)) != 0 ||
            (rc = get_part(src, &d->peer_pid, 4, to)) != 0)
            step = "TrnDescRecv: can't receive peer pid";
    }
    if (rc != 0) {
        log_recv(rc, step);
        TrnDescDestroy(&d);
        return rc;
    }
    *ppDesc = d;
    return 0;
}

ERRCODE TrnDescRecvAhead(TrnDesc **ppDesc, TrnDesc *channel, TrnTimeOut to, const U8 *ahead, U32 *pAhead)
{
    U32 have = pAhead != NULL ? *pAhead : 0;
    if (pAhead != NULL) *pAhead = 0;
    if (ppDesc == NULL) return TRNDESC_ERR_NULL;
    *ppDesc = NULL;
    if (channel == NULL) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_NULL, "TrnDescRecv: channel is NULL");
        return TRNDESC_ERR_NULL;
    }
    RecvSource src = {channel, ahead, ahead != NULL ? have : 0};
    ERRCODE rc = recv_desc(ppDesc, &src, to);
    if (pAhead != NULL) *pAhead = have - src.left;
    return rc;
}

ERRCODE TrnDescRecv(TrnDesc **ppDesc, TrnDesc *channel, TrnTimeOut to)
{
    return TrnDescRecvAhead(ppDesc, channel, to, NULL, NULL);
}

ERRCODE TrnDescPair(U8 type, int sockType, TrnDesc *pair[2])
{
    pair[0] = NULL;
    pair[1] = NULL;
    if (type == DESC_ISOCKET) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_PAIR, "TrnDescPair: inet pair not supported");
        return TRNDESC_ERR_PAIR;
    }
    if (type != DESC_USOCKET) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_TYPE, "TrnDescPair: bad type");
        return TRNDESC_ERR_TYPE;
    }
    if (sockType != SOCK_STREAM && sockType != SOCK_DGRAM) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_PAIR, "TrnDescPair: bad socket type");
        return TRNDESC_ERR_PAIR;
    }
    int sv[2];
    if (socketpair(AF_UNIX, sockType | SOCK_CLOEXEC, 0, sv) != 0) {
        WriteErrLog(TRN_LOG_SOCKET, TRNDESC_ERR_PAIR, "TrnDescPair: socketpair");
        return TRNDESC_ERR_PAIR;
    }
    ERRCODE rc = TrnDescFromFileDescriptor(&pair[0], type, sv[0]);
    if (rc == 0) rc = TrnDescFromFileDescriptor(&pair[1], type, sv[1]);
    if (rc != 0) {
        if (pair[0] == NULL) mv_socket_close(sv[0]);
        if (pair[1] == NULL) mv_socket_close(sv[1]);
        TrnDescDestroy(&pair[0]);
        TrnDescDestroy(&pair[1]);
        return rc;
    }
    pair[0]->address.un.sun_family = AF_UNIX;
    pair[1]->address.un.sun_family = AF_UNIX;
    return 0;
}
