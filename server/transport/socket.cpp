/* Exact-length socket reads and writes with time-outs, descriptor passing. */
#include "socket.h"

#include "morvane/errlog.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <string.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#define SOCK_CHUNK_MAX 0x7fffffffu

U32 mv_num_to_read(U32 count) { return count > SOCK_CHUNK_MAX ? SOCK_CHUNK_MAX : count; }

int mv_num_socket_select(int sock) { return sock + 1; }

long mv_socket_read(int sock, void *buf, U32 count) { return (long)read(sock, buf, count); }

long mv_socket_write(int sock, const void *buf, U32 count)
{
    /* Non-blocking so that a peer that stops reading cannot hold us past the
    ** time-out; MSG_NOSIGNAL so that a vanished peer gives EPIPE, not SIGPIPE. */
    ssize_t n = send(sock, buf, count, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0 && errno == ENOTSOCK)
        n = write(sock, buf, count);
    return (long)n;
}

int mv_socket_close(int sock) { return close(sock); }

static long long now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

/* Waits until sock is ready for events. Returns 0 ready, 1 timed out, -1
** failed (errno set). A time-out of {0,0} waits without limit. */
static int sock_wait(int sock, short events, TrnTimeOut timeout)
{
    struct pollfd pfd;
    pfd.fd = sock;
    pfd.events = events;
    if (timeout.sec == 0 && timeout.usec == 0) {
        for (;;) {
            pfd.revents = 0;
            int rc = poll(&pfd, 1, -1);
            if (rc < 0) return -1;
            if (rc > 0) return 0;
        }
    }
    long long total = (long long)timeout.sec * 1000 + (timeout.usec + 999) / 1000;
    long long deadline = now_ms() + total;
    for (;;) {
        long long left = deadline - now_ms();
        if (left < 0) left = 0;
        int slice = left > INT_MAX ? INT_MAX : (int)left;
        pfd.revents = 0;
        int rc = poll(&pfd, 1, slice);
        if (rc < 0) return -1;
        if (rc > 0) return 0;
        if (left <= slice) return 1;
    }
}

/* The outcome of a wait as this layer's code: 0 ready, the time-out code,
** or SOCKET_ERR_SELECT (logged with text). */
static ERRCODE wait_code(int sock, short events, TrnTimeOut timeout, ERRCODE timedOut, const char *text)
{
    int w = sock_wait(sock, events, timeout);
    if (w < 0) {
        WriteErrLog(TRN_LOG_SOCKET, SOCKET_ERR_SELECT, text);
        return SOCKET_ERR_SELECT;
    }
    return w > 0 ? timedOut : 0;
}

/* Waits inside the read when the reader knows the socket blocks: 0 with
** *pGot bytes, a code, or 1 when the caller is to try and wait as usual
** (*pLeft then holds the time that is left of the time-out). */
static int read_blocking(SocketReader *r, int sock, U8 *buf, U32 count, TrnTimeOut timeout, U32 *pGot,
                         TrnTimeOut *pLeft, ERRCODE *pRc, const char *wait, const char *fail)
{
    *pLeft = timeout;
    if (r->known && r->sock != sock) r->known = 0;
    if (!r->known) {
        int flags = fcntl(sock, F_GETFL);
        r->known = 1;
        r->sock = sock;
        r->nonblocking = flags < 0 || (flags & O_NONBLOCK) ? 1 : 0;
        r->timeout_set = 0;
    }
    if (r->nonblocking) return 1;
    const MVBOOL forever = timeout.sec == 0 && timeout.usec == 0 ? MV_TRUE : MV_FALSE;
    if (!forever && (!r->timeout_set || r->timeout.sec != timeout.sec || r->timeout.usec != timeout.usec)) {
        struct timeval tv;
        tv.tv_sec = (time_t)timeout.sec;
        tv.tv_usec = (suseconds_t)timeout.usec;
        r->timeout_set = 0;
        if (setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) return 1;
        r->timeout_set = 1;
        r->timeout = timeout;
    }
    long long start = now_ms();
    for (;;) {
        long n = (long)recv(sock, buf, count, 0);
        if (n > 0) {
            *pGot = (U32)n;
            *pRc = 0;
            return 0;
        }
        if (n == 0) {
            *pRc = SOCKET_ERR_EOF;
            return 0;
        }
        if (errno == EINTR) {   /* a signal while waiting, as for a poll */
            WriteErrLog(TRN_LOG_SOCKET, SOCKET_ERR_SELECT, wait);
            *pRc = SOCKET_ERR_SELECT;
            return 0;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            if (errno == ENOTSOCK) return 1;
            WriteErrLog(TRN_LOG_SOCKET, SOCKET_ERR_READ, fail);
            *pRc = SOCKET_ERR_READ;
            return 0;
        }
        /* Empty: the time-out ran out, or the socket does not block. What is
        ** left of the time-out is waited for the usual way. */
        long long spent = now_ms() - start;
        long long limit = r->timeout_set ? (long long)r->timeout.sec * 1000 + r->timeout.usec / 1000 : -1;
        if (limit < 0 || spent + 1 < limit) r->nonblocking = 1;
        if (!forever) {
            long long total = (long long)timeout.sec * 1000 + (timeout.usec + 999) / 1000;
            long long left = total - spent;
            if (left <= 0) {
                *pRc = SOCKET_ERR_RTIMEOUT;
                return 0;
            }
            pLeft->sec = (U32)(left / 1000);
            pLeft->usec = (U32)(left % 1000) * 1000;
        }
        return 1;
    }
}

/* Reads from 1 to count bytes: what the socket holds. The read is tried at
** once and the socket is waited for only when it would block, so data that
** is already there costs one call. A descriptor that is no socket is waited
** for before each read. With a reader, a blocking socket is waited for
** inside the read. */
static ERRCODE read_some(SocketReader *r, int sock, U8 *buf, U32 count, TrnTimeOut timeout, U32 *pGot,
                         const char *wait, const char *fail)
{
    MVBOOL plain = MV_FALSE;
    if (r != NULL) {
        ERRCODE rc = 0;
        TrnTimeOut left;
        if (read_blocking(r, sock, buf, count, timeout, pGot, &left, &rc, wait, fail) == 0) return rc;
        timeout = left;
    }
    for (;;) {
        long n;
        if (plain) {
            ERRCODE rc = wait_code(sock, POLLIN, timeout, SOCKET_ERR_RTIMEOUT, wait);
            if (rc != 0) return rc;
            n = mv_socket_read(sock, buf, count);
        } else {
            n = (long)recv(sock, buf, count, MSG_DONTWAIT);
            if (n < 0 && errno == ENOTSOCK) {
                plain = MV_TRUE;
                if (r != NULL) r->nonblocking = 1;
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                ERRCODE rc = wait_code(sock, POLLIN, timeout, SOCKET_ERR_RTIMEOUT, wait);
                if (rc != 0) return rc;
                continue;
            }
        }
        if (n > 0) {
            *pGot = (U32)n;
            return 0;
        }
        if (n == 0) return SOCKET_ERR_EOF;
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
        WriteErrLog(TRN_LOG_SOCKET, SOCKET_ERR_READ, fail);
        return SOCKET_ERR_READ;
    }
}

static ERRCODE read_exact(SocketReader *r, int sock, void *buf, U32 *pCount, TrnTimeOut timeout)
{
    U32 want = *pCount;
    U32 remaining = want;
    U8 *p = (U8 *)buf;
    ERRCODE rc = 0;

    while (remaining > 0) {
        U32 got = 0;
        rc = read_some(r, sock, p, mv_num_to_read(remaining), timeout, &got, "SocketRead: select",
                       "SocketRead: read");
        if (rc != 0) break;
        p += got;
        remaining -= got;
    }
    *pCount = want - remaining;
    return rc;
}

ERRCODE SocketRead(int sock, void *buf, U32 *pCount, TrnTimeOut timeout)
{
    return read_exact(NULL, sock, buf, pCount, timeout);
}

ERRCODE SocketReadOn(SocketReader *reader, int sock, void *buf, U32 *pCount, TrnTimeOut timeout)
{
    return read_exact(reader, sock, buf, pCount, timeout);
}

static ERRCODE read_avail(SocketReader *r, int sock, void *buf, U32 *pCount, TrnTimeOut timeout)
{
    U32 room = *pCount;
    *pCount = 0;
    if (room == 0) return 0;
    return read_some(r, sock, (U8 *)buf, mv_num_to_read(room), timeout, pCount, "SocketReadAvail: select",
                     "SocketReadAvail: read");
}

ERRCODE SocketReadAvailOn(SocketReader *reader, int sock, void *buf, U32 *pCount, TrnTimeOut timeout)
{
    return read_avail(reader, sock, buf, pCount, timeout);
}

ERRCODE SocketReadAvail(int sock, void *buf, U32 *pCount, TrnTimeOut timeout)
{
    return read_avail(NULL, sock, buf, pCount, timeout);
}

ERRCODE SocketWrite(int sock, const void *buf, U32 *pCount, TrnTimeOut timeout)
{
    U32 want = *pCount;
    U32 remaining = want;
    const U8 *p = (const U8 *)buf;
    ERRCODE rc = 0;
    MVBOOL plain = MV_FALSE;

    /* As for reads: the write is tried at once, and the socket waited for
    ** only when it takes nothing; no socket: wait before each write. */
    while (remaining > 0) {
        U32 chunk = mv_num_to_read(remaining);
        long n;
        if (plain) {
            rc = wait_code(sock, POLLOUT, timeout, SOCKET_ERR_WTIMEOUT, "SocketWrite: select");
            if (rc != 0) break;
            n = (long)write(sock, p, chunk);
        } else {
            n = (long)send(sock, p, chunk, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == ENOTSOCK) {
                plain = MV_TRUE;
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                rc = wait_code(sock, POLLOUT, timeout, SOCKET_ERR_WTIMEOUT, "SocketWrite: select");
                if (rc != 0) break;
                continue;
            }
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (n <= 0) {
            rc = SOCKET_ERR_WRITE;
            WriteErrLog(TRN_LOG_SOCKET, rc, "SocketWrite: write");
            break;
        }
        p += n;
        remaining -= (U32)n;
    }
    *pCount = want - remaining;
    return rc;
}

ERRCODE fd_SocketRecv(int sock, int *pFd, U8 *pType, TrnTimeOut timeout)
{
    *pFd = -1;
    *pType = 0;

    U8 ready = 0;
    U32 count = 1;
    ERRCODE rc = SocketWrite(sock, &ready, &count, timeout);
    if (rc != 0) return rc;

    int w = sock_wait(sock, POLLIN, timeout);
    if (w < 0) {
        WriteErrLog(TRN_LOG_SOCKET, SOCKET_ERR_SELECT, "fd_SocketRecv: select");
        return SOCKET_ERR_SELECT;
    }
    if (w > 0) return SOCKET_ERR_RTIMEOUT;

    U8 type = 0;
    struct iovec iov;
    iov.iov_base = &type;
    iov.iov_len = 1;
    /* Room for a few descriptors so that a peer sending more than one cannot
    ** leave any of them open in this process. */
    union {
        char buf[CMSG_SPACE(8 * sizeof(int))];
        struct cmsghdr align;
    } ctl;
    memset(&ctl, 0, sizeof ctl);
    struct msghdr msg;
    memset(&msg, 0, sizeof msg);
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = ctl.buf;
    msg.msg_controllen = sizeof ctl.buf;

    ssize_t n = recvmsg(sock, &msg, MSG_CMSG_CLOEXEC);

    /* Collect every descriptor that arrived. */
    int fds[8];
    int nfds = 0;
    MVBOOL other = MV_FALSE;
    if (n >= 0) {
        for (struct cmsghdr *c = CMSG_FIRSTHDR(&msg); c != NULL; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
                size_t k = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                const unsigned char *d = CMSG_DATA(c);
                for (size_t i = 0; i < k && nfds < 8; i++)
                    memcpy(&fds[nfds++], d + i * sizeof(int), sizeof(int));
            } else {
                other = MV_TRUE;
            }
        }
    }

    if (n == 1 && type == 0 && nfds == 0 && !other) return 0;
    if (n == 1 && type != 0 && nfds == 1 && !other && !(msg.msg_flags & MSG_CTRUNC)) {
        *pFd = fds[0];
        *pType = type;
        return 0;
    }
    for (int i = 0; i < nfds; i++) close(fds[i]);
    if (n == 0) return SOCKET_ERR_EOF;
    WriteErrLog(TRN_LOG_SOCKET, SOCKET_ERR_RECVFD,
                n < 0 ? "fd_SocketRecv: recvmsg" : "fd_SocketRecv: no descriptor received");
    return SOCKET_ERR_RECVFD;
}

ERRCODE fd_SocketSend(int sock, int fd, U8 type, TrnTimeOut timeout)
{
    U8 ready = 0;
    U32 count = 1;
    ERRCODE rc = SocketRead(sock, &ready, &count, timeout);
    if (rc != 0) return rc;

    int w = sock_wait(sock, POLLOUT, timeout);
    if (w < 0) {
        WriteErrLog(TRN_LOG_SOCKET, SOCKET_ERR_SELECT, "fd_SocketSend: select");
        return SOCKET_ERR_SELECT;
    }
    if (w > 0) return SOCKET_ERR_WTIMEOUT;

    struct iovec iov;
    iov.iov_base = &type;
    iov.iov_len = 1;
    union {
        char buf[CMSG_SPACE(sizeof(int))];
        struct cmsghdr align;
    } ctl;
    memset(&ctl, 0, sizeof ctl);
    struct msghdr msg;
    memset(&msg, 0, sizeof msg);
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    if (type != 0) {
        msg.msg_control = ctl.buf;
        msg.msg_controllen = sizeof ctl.buf;
        struct cmsghdr *c = CMSG_FIRSTHDR(&msg);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        memcpy(CMSG_DATA(c), &fd, sizeof(int));
    }
    ssize_t n = sendmsg(sock, &msg, MSG_NOSIGNAL);
    if (n != 1) {
        WriteErrLog(TRN_LOG_SOCKET, SOCKET_ERR_SENDFD, "fd_SocketSend: sendmsg");
        return SOCKET_ERR_SENDFD;
    }
    return 0;
}

ERRCODE vrx_WaitTime(TrnTimeOut timeout)
{
    struct timeval tv;
    tv.tv_sec = (time_t)timeout.sec;
    tv.tv_usec = (suseconds_t)timeout.usec;
    if (select(0, NULL, NULL, NULL, &tv) < 0) {
        WriteErrLog(TRN_LOG_SOCKET, SOCKET_ERR_SELECT, "vrx_WaitTime: select");
        return SOCKET_ERR_SELECT;
    }
    return 0;
}
