/* Transaction handles: opening with the block-size handshake, closing,
** time-outs, and the header, acknowledgement and block steps on the socket. */
#include "trnutl.h"

#include "trnutl_p.h"

#include "morvane/errlog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

TrnTimeOut tr_bounded(TrnTimeOut t)
{
    if (t.sec == 0 && t.usec == 0) t.sec = TR_DEFAULT_TIMEOUT_SEC;
    return t;
}

void SetTrSockErr(TrHandle *trh, ERRCODE code)
{
    switch (code) {
    case TRNDESC_ERR_READ:
    case TRNDESC_ERR_WRITE:
    case TRNDESC_ERR_SENDFD:
    case TRNDESC_ERR_RECVFD:
    case TRNDESC_ERR_SELECT:
    case TRNDESC_ERR_EOF:
    case TRNDESC_ERR_WTIMEOUT:
    case TRNDESC_ERR_RTIMEOUT:
        trh->sockerr = code;
        break;
    default:
        trh->sockerr = 0;
    }
}

ERRCODE tr_fail(TrHandle *trh, ERRCODE rc, const char *text)
{
    if (rc == 0) return 0;
    if (rc != TR_ERR_CLOSE && rc != TR_ERR_STOPPED && rc != TR_ERR_SHORT)
        WriteErrLog(TRN_LOG_TRANS, rc, text);
    if (trh != TR_NULL) {
        if (rc == TR_ERR_STOPPED)
            trh->trcode = 0;
        else if (rc != TR_ERR_NULL && rc != TR_ERR_SHORT)
            trh->error = 1;
    }
    return rc;
}

/* ---- socket steps ---- */

static ERRCODE tr_write(TrHandle *trh, const U8 *p, U32 n, const char *who)
{
    U32 count = n;
    ERRCODE rc = TrnDescWrite(trh->sfd, p, &count, tr_bounded(trh->send_timeout));
    SetTrSockErr(trh, rc);
    if (rc != 0) {
        char text[96];
        snprintf(text, sizeof text, "%s: TrnDescWrite", who);
        WriteErrLog(TRN_LOG_TRANS, rc, text);
    }
    return rc;
}

static void log_read(ERRCODE rc, const char *who)
{
    char text[96];
    if (rc == TRNDESC_ERR_EOF)
        snprintf(text, sizeof text, "%s: EOF returned by TrnDescRead", who);
    else
        snprintf(text, sizeof text, "%s: TrnDescRead", who);
    WriteErrLog(TRN_LOG_TRANS, rc, text);
}

/* Moves up to n bytes read ahead to p; returns their number. */
static U32 tr_take_ahead(TrHandle *trh, U8 *p, U32 n)
{
    U32 k = trh->rdlen - trh->rdpos;
    if (k > n) k = n;
    if (k == 0) return 0;
    memcpy(p, trh->rdbuf + trh->rdpos, k);
    trh->rdpos += k;
    if (trh->rdpos == trh->rdlen) trh->rdpos = trh->rdlen = 0;
    return k;
}

/* Exactly n bytes: first those read ahead, the rest from the socket. */
static ERRCODE tr_read(TrHandle *trh, U8 *p, U32 n, TrnTimeOut to, const char *who)
{
    U32 k = tr_take_ahead(trh, p, n);
    if (k == n) {
        SetTrSockErr(trh, 0);
        return 0;
    }
    U32 count = n - k;
    ERRCODE rc = TrnDescRead(trh->sfd, p + k, &count, to);
    SetTrSockErr(trh, rc);
    if (rc != 0) log_read(rc, who);
    return rc;
}

/* Reads ahead until at least want bytes are there (want <= TR_AHEAD_SIZE),
** taking whatever the socket holds behind them. */
static ERRCODE tr_fill_ahead(TrHandle *trh, U32 want, TrnTimeOut to, const char *who)
{
    U32 have = trh->rdlen - trh->rdpos;
    if (have >= want) {
        SetTrSockErr(trh, 0);
        return 0;
    }
    if (trh->rdpos > 0) {
        memmove(trh->rdbuf, trh->rdbuf + trh->rdpos, have);
        trh->rdpos = 0;
        trh->rdlen = have;
    }
    while (trh->rdlen < want) {
        U32 count = TR_AHEAD_SIZE - trh->rdlen;
        ERRCODE rc = TrnDescReadAvail(trh->sfd, trh->rdbuf + trh->rdlen, &count, to);
        SetTrSockErr(trh, rc);
        if (rc != 0) {
            log_read(rc, who);
            return rc;
        }
        trh->rdlen += count;
    }
    return 0;
}

void WriteTrHeader(TrHandle *trh, U32 code, U32 modifier, U32 size)
{
    tr_put_be32(trh->headbuf, code);
    tr_put_be32(trh->headbuf + 4, modifier);
    tr_put_be32(trh->headbuf + 8, size);
}

ERRCODE WriteTrHeadbuf(TrHandle *trh)
{
    return tr_write(trh, trh->headbuf, TR_HEADER_SIZE, "WriteTrHeadbuf");
}

ERRCODE ReadTrHeader(TrHandle *trh, TrHeader *header, MVBOOL idle)
{
    TrnTimeOut to = tr_bounded(trh->recv_timeout);
    ERRCODE rc;
    /* The header is read with whatever data has arrived behind it, so that a
    ** small message costs one read. An idle client may stay silent as long
    ** as it likes; once the request starts, the rest of its header is
    ** bounded. */
    if (idle && trh->rdlen == trh->rdpos) {
        rc = tr_fill_ahead(trh, 1, TrnTimeOut{0, 0}, "ReadTrHeader");
        if (rc != 0) return rc;
    }
    rc = tr_fill_ahead(trh, TR_HEADER_SIZE, to, "ReadTrHeader");
    if (rc != 0) return rc;
    tr_take_ahead(trh, trh->headbuf, TR_HEADER_SIZE);
    header->code = tr_get_be32(trh->headbuf);
    header->modifier = tr_get_be32(trh->headbuf + 4);
    header->size = tr_get_be32(trh->headbuf + 8);
    return 0;
}

ERRCODE ReadTrAck(TrHandle *trh, U32 *pAck)
{
    ERRCODE rc = tr_read(trh, trh->wrkbuf, 4, tr_bounded(trh->recv_timeout), "ReadTrAck");
    if (rc != 0) return rc;
    *pAck = tr_get_be32(trh->wrkbuf);
    return 0;
}

ERRCODE WriteTrAck(TrHandle *trh, U32 ack)
{
    if (ack != TRCODE_STOP && ack != TRCODE_CONTINUE && ack != TRCODE_ERROR) {
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_ACKCODE, "WriteTrAck: bad acknowledge code");
        return TR_ERR_ACKCODE;
    }
    tr_put_be32(trh->wrkbuf, ack);
    return tr_write(trh, trh->wrkbuf, 4, "WriteTrAck");
}

ERRCODE WriteTrDatbuf(TrHandle *trh)
{
    U32 n = trh->datmore < trh->blocksiz ? trh->datmore : trh->blocksiz;
    trh->datmore -= n;
    if (trh->datmore > 0)
        trh->bufleft = trh->datmore < trh->blocksiz ? trh->datmore : trh->blocksiz;
    U8 *start = trh->datbuf - TR_HEADER_SIZE;
    memcpy(start, trh->headbuf, TR_HEADER_SIZE);
    ERRCODE rc = tr_write(trh, start, TR_HEADER_SIZE + n, "WriteTrDatbuf");
    if (rc != 0) return rc;
    if (trh->datmore == 0) return 0;

    U32 ack = 0;
    rc = ReadTrAck(trh, &ack);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_TRANS, rc, "WriteTrDatbuf: ReadTrAck");
        return rc;
    }
    switch (ack) {
    case TRCODE_CONTINUE: return 0;
    case TRCODE_STOP:     trh->trcode = 0; return TR_ERR_STOPPED;
    case TRCODE_ERROR:
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_ERROR, "WriteTrDatbuf: ERROR acknowledge code");
        return TR_ERR_ERROR;
    default:
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_ACKCODE, "WriteTrDatbuf: bad acknowledge code");
        return TR_ERR_ACKCODE;
    }
}

ERRCODE ReadTrDatbuf(TrHandle *trh, U32 ack)
{
    if (ack != TRCODE_STOP && ack != TRCODE_CONTINUE) {
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_ACKCODE, "ReadTrDatbuf: bad acknowledge code");
        return TR_ERR_ACKCODE;
    }
    U32 n = trh->datmore < trh->blocksiz ? trh->datmore : trh->blocksiz;
    trh->bufleft = n;
    trh->datmore -= n;
    ERRCODE rc = tr_read(trh, trh->datbuf, n, tr_bounded(trh->recv_timeout), "ReadTrDatbuf");
    if (rc != 0) return rc;
    if (trh->datmore > 0) {
        rc = WriteTrAck(trh, ack);
        if (rc != 0) WriteErrLog(TRN_LOG_TRANS, rc, "ReadTrDatbuf: WriteTrAck");
    }
    return rc;
}

ERRCODE ReadTrNextBlock(TrHandle *trh, const char *op)
{
    char text[96];
    TrHeader h;
    ERRCODE rc = ReadTrHeader(trh, &h, MV_FALSE);
    if (rc != 0) {
        snprintf(text, sizeof text, "%s: ReadTrHeader", op);
        return tr_fail(trh, rc, text);
    }
    if (h.code == TRCODE_STOP) return tr_fail(trh, TR_ERR_STOPPED, op);
    if (h.code != TRCODE_CONTINUE) {
        snprintf(text, sizeof text, "%s: continuation expected", op);
        return tr_fail(trh, TR_ERR_BADCODE, text);
    }
    trh->cursor = trh->datbuf;
    rc = ReadTrDatbuf(trh, TRCODE_CONTINUE);
    if (rc != 0) {
        snprintf(text, sizeof text, "%s: ReadTrDatbuf", op);
        return tr_fail(trh, rc, text);
    }
    return 0;
}

void tr_start_write(TrHandle *trh, U32 code, U32 modifier, U32 size)
{
    trh->rw_mode = TR_RW_WRITE;
    trh->cursor = trh->datbuf;
    trh->trcode = code;
    trh->modifier = modifier;
    trh->datsiz = trh->datleft = trh->datmore = size;
    trh->bufleft = size < trh->blocksiz ? size : trh->blocksiz;
}

/* ---- opening and closing ---- */

/* Agrees on the block size; *pBlock holds the proposal on entry. An answer
** outside minimum..proposal (MASTER) or a proposal below the minimum
** (SLAVE) fails: a peer's 0 or a huge value would break the buffers. */
static ERRCODE DoTrHandShake(TrHandle *trh, U32 *pBlock, U32 minblock)
{
    U32 own = *pBlock;
    ERRCODE rc;
    if (trh->sm_mode == TR_MODE_MASTER) {
        tr_put_be32(trh->wrkbuf, own);
        if ((rc = tr_write(trh, trh->wrkbuf, 4, "DoTrHandShake")) != 0) return rc;
        if ((rc = tr_read(trh, trh->wrkbuf, 4, tr_bounded(trh->recv_timeout), "DoTrHandShake")) != 0)
            return rc;
        U32 answer = tr_get_be32(trh->wrkbuf);
        if (answer < minblock || answer > own) {
            WriteErrLog(TRN_LOG_TRANS, TR_ERR_BLOCKSIZE, "DoTrHandShake: bad block size from server");
            return TR_ERR_BLOCKSIZE;
        }
        *pBlock = answer;
        return 0;
    }
    if ((rc = tr_read(trh, trh->wrkbuf, 4, tr_bounded(trh->recv_timeout), "DoTrHandShake")) != 0)
        return rc;
    U32 proposal = tr_get_be32(trh->wrkbuf);
    if (proposal < minblock) {
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_BLOCKSIZE, "DoTrHandShake: bad block size from client");
        return TR_ERR_BLOCKSIZE;
    }
    U32 agreed = proposal < own ? proposal : own;
    tr_put_be32(trh->wrkbuf, agreed);
    if ((rc = tr_write(trh, trh->wrkbuf, 4, "DoTrHandShake")) != 0) return rc;
    *pBlock = agreed;
    return 0;
}

static void free_handle(TrHandle *trh)
{
    if (trh == TR_NULL) return;
    if (trh->structs != NULL) DisableStruct(&trh->structs);
    free(trh->headbuf);
    free(trh->wrkbuf);
    free(trh->rdbuf);
    free(trh->scache.entries);
    free(trh->dcache.entries);
    free(trh);
}

ERRCODE OpenTr(TrHandle **ppTrh, STRUCT_TABLE_FCT callback, TrnDesc *sfd, U32 protocol,
               const TrConfig *cfg, U32 mode)
{
    if (ppTrh == NULL) {
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_NULL, "OpenTr: trh_ptr is NULL");
        return TR_ERR_NULL;
    }
    if (*ppTrh != TR_NULL) {
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_NOT_NULL, "OpenTr: *trh_ptr is not TR_NULL");
        return TR_ERR_NOT_NULL;
    }
    if (cfg == NULL || sfd == NULL) {
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_NULL, "OpenTr: no configuration or descriptor");
        return TR_ERR_NULL;
    }

    HLIST structs = NULL;
    U32 ovrflosiz = 0;
    ERRCODE rc = EnableStruct(callback, &structs, &ovrflosiz);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_TRANS, rc, "OpenTr: EnableStruct");
        return rc;
    }

    const char *fail = NULL;
    MVBOOL nohs = (mode & TR_MODE_NOHANDSHAKE) ? MV_TRUE : MV_FALSE;
    U32 sm = mode & ~TR_MODE_NOHANDSHAKE;
    U32 block = 0;
    TrHandle *trh = TR_NULL;

    if (cfg->maxblock < cfg->minblock || cfg->maxblock < cfg->defblock ||
        cfg->defblock < cfg->minblock || cfg->minblock < ovrflosiz) {
        rc = TR_ERR_LIMITS;
        fail = "OpenTr: inconsistent block size limits";
    } else if (nohs && cfg->blocksiz == 0) {
        rc = TR_ERR_BLOCKSIZE;
        fail = "OpenTr: bad block size";
    } else if (cfg->blocksiz != 0 && (cfg->blocksiz < cfg->minblock || cfg->blocksiz > cfg->maxblock)) {
        /* Also without handshake: a size outside the limits would break
        ** the buffer arithmetic. */
        rc = TR_ERR_BLOCKSIZE;
        fail = "OpenTr: bad block size";
    } else if (sm != TR_MODE_MASTER && sm != TR_MODE_SLAVE) {
        rc = TR_ERR_MODE;
        fail = "OpenTr: bad mode";
    }

    if (rc == 0) {
        trh = (TrHandle *)calloc(1, sizeof(TrHandle));
        if (trh != NULL) {
            trh->structs = structs;
            structs = NULL;
            trh->scache.capacity = cfg->scache ? cfg->scache : 10;
            trh->dcache.capacity = cfg->dcache ? cfg->dcache : 5;
            trh->scache.entries = (StructDesc *)calloc(trh->scache.capacity + 1u, sizeof(StructDesc));
            trh->dcache.entries = (StructDesc *)calloc(trh->dcache.capacity + 1u, sizeof(StructDesc));
            trh->wrkbuf = (U8 *)calloc(1, TR_HEADER_SIZE);
            trh->rdbuf = (U8 *)malloc(TR_AHEAD_SIZE);
        }
        if (trh == NULL || trh->scache.entries == NULL || trh->dcache.entries == NULL ||
            trh->wrkbuf == NULL || trh->rdbuf == NULL) {
            rc = TR_ERR_NOMEM;
            fail = "OpenTr: malloc";
        }
    }

    if (rc == 0) {
        trh->sfd = sfd;
        trh->protocol = protocol;
        trh->sm_mode = sm;
        trh->ovrflosiz = ovrflosiz;
        trh->send_timeout.sec = cfg->send_timeout;
        trh->recv_timeout.sec = cfg->recv_timeout;
        block = cfg->blocksiz ? cfg->blocksiz : cfg->defblock;
        if (!nohs) {
            rc = DoTrHandShake(trh, &block, cfg->minblock);
            if (rc != 0) fail = "OpenTr: DoTrHandShake";
        }
    }

    if (rc == 0) {
        size_t size = (size_t)block + TR_HEADER_SIZE + 2u * (size_t)ovrflosiz;
        trh->headbuf = (U8 *)calloc(1, size);
        if (trh->headbuf == NULL) {
            rc = TR_ERR_NOMEM;
            fail = "OpenTr: malloc(headbuf)";
        }
    }

    if (rc != 0) {
        WriteErrLog(TRN_LOG_TRANS, rc, fail);
        free_handle(trh);
        if (structs != NULL) DisableStruct(&structs);
        return rc;
    }

    trh->datbuf = trh->headbuf + TR_HEADER_SIZE + ovrflosiz;
    trh->cursor = trh->datbuf;
    trh->blocksiz = block;
    trh->trcode = 0;
    trh->error = 0;
    *ppTrh = trh;
    return 0;
}

ERRCODE CloseTrLite(TrHandle **ppTrh)
{
    if (ppTrh == NULL || *ppTrh == TR_NULL) return TR_ERR_NULL;
    free_handle(*ppTrh);
    *ppTrh = TR_NULL;
    return 0;
}

ERRCODE CloseTr(TrHandle **ppTrh)
{
    if (ppTrh == NULL || *ppTrh == TR_NULL) {
        WriteErrLog(TRN_LOG_TRANS, TR_ERR_NULL, "CloseTr: *trh_ptr is TR_NULL");
        return TR_ERR_NULL;
    }
    TrHandle *trh = *ppTrh;
    ERRCODE first = 0;
    MVBOOL aborted = MV_FALSE;
    if (trh->error == 0) {
        MVBOOL pending;
        if (trh->sm_mode == TR_MODE_MASTER)
            pending = trh->trcode != 0 && (trh->rw_mode == TR_RW_WRITE || trh->datleft > 0);
        else
            pending = trh->trcode != 0 && (trh->rw_mode == TR_RW_READ || trh->datleft > 0);
        if (pending) {
            ERRCODE rc = AbortTr(trh);
            if (rc == TR_ERR_STOPPED)
                aborted = MV_TRUE;
            else
                first = rc;
        }
        if (trh->sm_mode == TR_MODE_MASTER && first == 0) {
            TrHeader close = { TRCODE_CLOSE, 0, 0 };
            ERRCODE rc = PutTrRequest(trh, &close);
            if (rc != TR_ERR_CLOSE) first = rc;
        }
    }
    CloseTrLite(ppTrh);
    if (first != 0) {
        WriteErrLog(TRN_LOG_TRANS, first, "CloseTr: AbortTr or close request");
        return first;
    }
    return aborted ? TR_ERR_STOPPED : 0;
}

/* ---- housekeeping ---- */

ERRCODE SetTrSendTimeOut(TrHandle *trh, TrnTimeOut t)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    trh->send_timeout = t;
    return 0;
}

ERRCODE SetTrRecvTimeOut(TrHandle *trh, TrnTimeOut t)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    trh->recv_timeout = t;
    return 0;
}

ERRCODE GetTrSendTimeOut(TrHandle *trh, TrnTimeOut *p)
{
    if (trh == TR_NULL) {
        p->sec = p->usec = 0;
        return TR_ERR_NULL;
    }
    *p = trh->send_timeout;
    return 0;
}

ERRCODE GetTrRecvTimeOut(TrHandle *trh, TrnTimeOut *p)
{
    if (trh == TR_NULL) {
        p->sec = p->usec = 0;
        return TR_ERR_NULL;
    }
    *p = trh->recv_timeout;
    return 0;
}

ERRCODE GetTrSockErr(TrHandle *trh) { return trh == TR_NULL ? TR_ERR_NULL : trh->sockerr; }

ERRCODE CanPutTrRequest(TrHandle *trh)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (trh->sm_mode != TR_MODE_MASTER) return TR_ERR_NOT_MASTER;
    if (trh->trcode != 0) {
        if (trh->rw_mode != TR_RW_READ) return TR_ERR_IN_WRITE;
        if (trh->datleft > 0) return TR_ERR_DATALEFT;
    }
    return 0;
}

void vrx_dump_trhandle(TrHandle *trh)
{
    if (trh == TR_NULL) return;
    int sock = -1;
    TrnDescAsFileDescriptor(trh->sfd, &sock);
    DumpErrLog(2, "error %u", trh->error);
    DumpErrLog(2, "datsiz %u", trh->datsiz);
    DumpErrLog(2, "blocksiz %u", trh->blocksiz);
    DumpErrLog(2, "ovrflosiz %u", trh->ovrflosiz);
    DumpErrLog(2, "modifier %u", trh->modifier);
    DumpErrLog(2, "datleft %u", trh->datleft);
    DumpErrLog(2, "bufleft %u", trh->bufleft);
    DumpErrLog(2, "datmore %u", trh->datmore);
    DumpErrLog(2, "rw_mode %u", trh->rw_mode);
    DumpErrLog(2, "sm_mode %u", trh->sm_mode);
    DumpErrLog(2, "sfd %u", (U32)sock);
    DumpErrLog(2, "trcode %u", trh->trcode);
    DumpErrLog(2, "protocol %u", trh->protocol);
    DumpErrLog(2, "apphandle %u", trh->apphandle);
    DumpErrLog(2, "sockerr %u", trh->sockerr);
    DumpErrLog(2, "send_timeout %u", trh->send_timeout.sec);
    DumpErrLog(2, "recv_timeout %u", trh->recv_timeout.sec);
}
