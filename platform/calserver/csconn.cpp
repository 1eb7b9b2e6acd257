/* One connection's wire, read and written without blocking: the block-size
** handshake, a request gathered whole (the server acknowledging its blocks
** itself), the answer sent block by block as the client acknowledges them.
** A handler runs on the whole request through the exchange file: a memory
** file holding the request as one block, the handle's block size being the
** largest message, so that the handler neither waits for nor writes to a
** client; the answer it leaves behind the request is then framed for the
** client's block size.
**
** Every message is a 12-byte header (code, modifier, size; big-endian)
** and its data cut into blocks; see trnutl.h for the exchange. */
#include "cscall.h"

#include "trnutl.h"

#include <errno.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

static const U32 kOwnBlock = 16384u, kMinBlock = 1024u;

long long CsMonoMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

static U32 be32(const U8 *p) { return ((U32)p[0] << 24) | ((U32)p[1] << 16) | ((U32)p[2] << 8) | (U32)p[3]; }

static void put32(std::vector<U8> &v, U32 x)
{
    U8 b[4] = {(U8)(x >> 24), (U8)(x >> 16), (U8)(x >> 8), (U8)x};
    v.insert(v.end(), b, b + 4);
}

static void put_header(std::vector<U8> &v, U32 code, U32 modifier, U32 size)
{
    put32(v, code);
    put32(v, modifier);
    put32(v, size);
}

CsConn *CsConnAdd(CalServer *srv, int fd, U32 protocol)
{
    CsConn *c = new CsConn;
    c->fd = fd;
    c->protocol = protocol;
    c->serial = srv->nextSerial++;
    c->sessionId = srv->nextSession;
    srv->nextSession += 0x01010101u;
    /* the handshake is bounded as a request is */
    c->lastActive = CsMonoMs();
    /* one millisecond more: the clock's whole milliseconds would cut the bound short by a part of one */
    c->deadline = c->lastActive + srv->limits.requestMs + 1;
    srv->conns.push_back(c);
    srv->open = (U32)srv->conns.size();
    return c;
}

void CsConnDrop(CalServer *srv, CsConn *c)
{
    for (size_t i = 0; i < srv->conns.size(); i++)
        if (srv->conns[i] == c) srv->conns.erase(srv->conns.begin() + (long)i);
    CsDropSets(srv, c);
    if (c->fd >= 0) close(c->fd);
    if (!c->signin.password.empty()) std::fill(c->signin.password.begin(), c->signin.password.end(), '\0');
    delete c;
    srv->open = (U32)srv->conns.size();   /* once the connection is closed */
}

short CsConnEvents(const CsConn *c)
{
    if (c->outPos < c->out.size()) return POLLOUT;
    return c->wire == CS_SERVING ? 0 : POLLIN;
}

bool CsConnRead(CalServer *srv, CsConn *c)
{
    U8 buf[16384];
    ssize_t n = recv(c->fd, buf, sizeof buf, MSG_DONTWAIT);
    if (n == 0) return false;
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    c->lastActive = CsMonoMs();
    c->in.insert(c->in.end(), buf, buf + n);
    return CsConnPump(srv, c);
}

/* ---- the exchange file ---- */

static bool exchange_ready(CalServer *srv)
{
    if (srv->xfd < 0) {
        srv->xfd = memfd_create("calserver-exchange", MFD_CLOEXEC);
        if (srv->xfd < 0) return false;
        if (TrnDescFromFileDescriptor(&srv->xdesc, DESC_USOCKET, srv->xfd) != 0) {
            close(srv->xfd);
            srv->xfd = -1;
            return false;
        }
    }
    if (srv->xtrh != TR_NULL) return true;
    TrConfig cfg;
    memset(&cfg, 0, sizeof cfg);
    cfg.send_timeout = cfg.recv_timeout = 1;
    cfg.minblock = kMinBlock;
    cfg.maxblock = cfg.defblock = cfg.blocksiz = srv->limits.maxMessage;
    return OpenTr(&srv->xtrh, OviGetStruct, srv->xdesc, TRN_AF_UNIX, &cfg, TR_MODE_SLAVE | TR_MODE_NOHANDSHAKE) == 0;
}

static bool write_all(int fd, const U8 *p, size_t n)
{
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= (size_t)w;
    }
    return true;
}

/* Runs run on the request h with data through the exchange file; the
** answer's header and data in answer. */
static bool exchange(CalServer *srv, CsConn *c, const TrHeader &h, const std::vector<U8> &data,
                     bool (*run)(Call &k, void *arg), void *arg, std::vector<U8> &answer)
{
    answer.clear();
    if (!exchange_ready(srv)) return false;
    std::vector<U8> head;
    put_header(head, h.code, h.modifier, (U32)data.size());
    int fd = srv->xfd;
    if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0 || !write_all(fd, head.data(), head.size()) ||
        !write_all(fd, data.data(), data.size()) || lseek(fd, 0, SEEK_SET) != 0)
        return false;
    TrHandle *trh = srv->xtrh;
    trh->trcode = 0;
    trh->datleft = trh->datmore = trh->bufleft = 0;
    trh->rdpos = trh->rdlen = 0;
    trh->error = 0;
    trh->sockerr = 0;
    TrHeader got = {0, 0, 0};
    bool keep = GetTrRequest(trh, &got) == 0;
    if (keep) {
        c->trh = trh;
        Call k{srv, c, got};
        keep = run(k, arg);
        c->trh = TR_NULL;
    }
    bool broken = trh->error != 0 || (trh->trcode != 0 && trh->rw_mode == TR_RW_WRITE && trh->datleft > 0);
    if (broken) CloseTrLite(&srv->xtrh);   /* opened afresh for the next request */
    off_t end = lseek(fd, 0, SEEK_END);
    off_t start = (off_t)(head.size() + data.size());
    if (end > start) {
        answer.resize((size_t)(end - start));
        if (pread(fd, answer.data(), answer.size(), start) != (ssize_t)answer.size()) return false;
    }
    if (ftruncate(fd, 0) != 0) return false;
    return keep && !broken;
}

/* Queues the answer's header and first block. */
static bool start_answer(CsConn *c, const std::vector<U8> &answer)
{
    if (answer.size() < TR_HEADER_SIZE) return false;
    U32 code = be32(answer.data()), modifier = be32(answer.data() + 4), size = be32(answer.data() + 8);
    if (size != answer.size() - TR_HEADER_SIZE) return false;
    c->answer.assign(answer.begin() + TR_HEADER_SIZE, answer.end());
    size_t first = size < c->block ? size : c->block;
    put_header(c->out, code, modifier, size);
    c->out.insert(c->out.end(), c->answer.begin(), c->answer.begin() + (long)first);
    c->answerPos = first;
    c->wire = c->answerPos < c->answer.size() ? CS_ANSWER : CS_HEADER;
    return true;
}

bool CsConnAnswer(CalServer *srv, CsConn *c, const TrHeader &h, bool (*run)(Call &k, void *arg), void *arg)
{
    std::vector<U8> answer, none;
    if (!exchange(srv, c, h, none, run, arg, answer)) return false;
    return start_answer(c, answer);
}

static bool run_handler(Call &k, void *) { return CsHandleRequest(k.srv, k.c, k.h); }

/* The request is whole: its answer, or a sign-in left waiting. */
static bool serve(CalServer *srv, CsConn *c)
{
    c->wire = CS_SERVING;
    std::vector<U8> answer;
    bool keep = exchange(srv, c, c->req, c->data, run_handler, nullptr, answer);
    c->data.clear();
    c->data.shrink_to_fit();
    if (!keep) return false;
    if (c->signin.active && answer.empty()) {
        c->paused = c->deadline > 0 ? c->deadline - CsMonoMs() : srv->limits.requestMs;
        c->deadline = 0;
        return CsSignInStep(srv, c, CsMonoMs());
    }
    return start_answer(c, answer);
}

/* Takes n bytes of the input when they are there. */
static bool take(CsConn *c, size_t n, U8 *out)
{
    if (c->in.size() < n) return false;
    memcpy(out, c->in.data(), n);
    c->in.erase(c->in.begin(), c->in.begin() + (long)n);
    return true;
}

/* One step on the bytes read; false: drop. *more: another step may go on. */
static bool step(CalServer *srv, CsConn *c, bool *more)
{
    U8 b[TR_HEADER_SIZE];
    *more = false;
    switch (c->wire) {
    case CS_HANDSHAKE: {
        if (!take(c, 4, b)) return true;
        U32 proposal = be32(b);
        if (proposal < kMinBlock) return false;
        c->block = proposal < kOwnBlock ? proposal : kOwnBlock;
        put32(c->out, c->block);
        c->wire = CS_HEADER;
        c->deadline = 0;
        break;
    }
    case CS_HEADER: {
        if (c->in.empty()) return true;
        if (c->deadline == 0) c->deadline = CsMonoMs() + srv->limits.requestMs + 1;
        if (!take(c, TR_HEADER_SIZE, b)) return true;
        c->req = TrHeader{be32(b), be32(b + 4), be32(b + 8)};
        if (c->req.code <= TRCODE_CLOSE) return false;   /* a close, or no request */
        if (c->req.size > srv->limits.maxMessage) {
            CsLog(srv, "connection %s dropped: request %u announces %u bytes", c->peerText.c_str(),
                  (unsigned)c->req.code, (unsigned)c->req.size);
            return false;
        }
        c->left = c->req.size;
        if (c->left == 0) return serve(srv, c);
        c->chunk = c->left < c->block ? c->left : c->block;
        c->wire = CS_BLOCK;
        break;
    }
    case CS_BLOCK: {
        if (c->in.empty()) return true;
        size_t n = c->in.size() < c->chunk ? c->in.size() : c->chunk;
        c->data.insert(c->data.end(), c->in.begin(), c->in.begin() + (long)n);
        c->in.erase(c->in.begin(), c->in.begin() + (long)n);
        c->chunk -= (U32)n;
        c->left -= (U32)n;
        if (c->chunk > 0) return true;
        if (c->left == 0) return serve(srv, c);
        put32(c->out, TRCODE_CONTINUE);
        c->wire = CS_CONTINUE;
        break;
    }
    case CS_CONTINUE: {
        if (!take(c, TR_HEADER_SIZE, b)) return true;
        U32 code = be32(b);
        if (code == TRCODE_STOP) {   /* the client gave the request up: no answer */
            c->data.clear();
            c->wire = CS_HEADER;
            c->deadline = 0;
            break;
        }
        if (code != TRCODE_CONTINUE) return false;
        c->chunk = c->left < c->block ? c->left : c->block;
        c->wire = CS_BLOCK;
        break;
    }
    case CS_ANSWER: {
        if (!take(c, 4, b)) return true;
        U32 ack = be32(b);
        if (ack == TRCODE_STOP) {
            c->answerPos = c->answer.size();
        } else if (ack == TRCODE_CONTINUE) {
            size_t rest = c->answer.size() - c->answerPos, n = rest < c->block ? rest : c->block;
            put_header(c->out, TRCODE_CONTINUE, 0, 0);
            c->out.insert(c->out.end(), c->answer.begin() + (long)c->answerPos,
                          c->answer.begin() + (long)(c->answerPos + n));
            c->answerPos += n;
        } else {
            return false;
        }
        if (c->answerPos >= c->answer.size()) {
            c->answer.clear();
            c->answer.shrink_to_fit();
            c->wire = CS_HEADER;
        }
        break;
    }
    case CS_SERVING:
        return true;
    }
    *more = true;
    return true;
}

bool CsConnPump(CalServer *srv, CsConn *c)
{
    for (;;) {
        while (c->outPos < c->out.size()) {
            ssize_t n = send(c->fd, c->out.data() + c->outPos, c->out.size() - c->outPos, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                c->outPos += (size_t)n;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            return false;
        }
        c->out.clear();
        c->outPos = 0;
        /* the answer is out: the request's time ends here */
        if (c->wire == CS_HEADER && c->in.empty()) c->deadline = 0;
        bool more = false;
        if (!step(srv, c, &more)) return false;
        if (!more && c->outPos >= c->out.size()) return true;
    }
}

CsConn *CsConnAdd(CalServer *srv, TrnDesc *desc, U32 protocol)
{
    int fd = desc != nullptr ? desc->socket : -1;
    if (desc != nullptr) desc->socket = -1;
    TrnDescDestroy(&desc);
    CsConn *c = CsConnAdd(srv, fd, protocol);
    c->peer = c->peerText = "local";
    return c;
}

bool CsConnStep(CalServer *srv, CsConn *c)
{
    srv->stepping = true;
    for (;;) {
        long long now = CsMonoMs();
        if (c->signin.active) {
            CsSignInCollect(srv);
            if (!CsSignInStep(srv, c, now)) return false;
        }
        if (c->deadline != 0 && c->deadline <= now) return false;
        long long until = c->deadline;
        if (c->signin.active && c->holdUntil > now && (until == 0 || c->holdUntil < until)) until = c->holdUntil;
        struct pollfd p[2] = {{c->fd, CsConnEvents(c), 0}, {srv->wake[0], POLLIN, 0}};
        int wait = until == 0 ? -1 : until - now > 60000 ? 60000 : (int)(until - now);
        int n = poll(p, 2, wait);
        if (n < 0 && errno != EINTR) return false;
        if (p[1].revents) {
            char b[64];
            while (read(srv->wake[0], b, sizeof b) > 0) {}
        }
        if (p[0].revents & POLLOUT) return CsConnPump(srv, c);
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) return CsConnRead(srv, c);
    }
}
