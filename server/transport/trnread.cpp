/* Reading a message: the response header, raw bytes and packed records,
** block by block with acknowledgements. */
#include "trnutl.h"

#include "trnutl_p.h"

#include "morvane/errlog.h"

#include <stdio.h>
#include <string.h>

void tr_start_read(TrHandle *trh, U32 code, U32 modifier, U32 size);

void tr_start_read(TrHandle *trh, U32 code, U32 modifier, U32 size)
{
    trh->rw_mode = TR_RW_READ;
    trh->cursor = trh->datbuf;
    trh->trcode = code;
    trh->modifier = modifier;
    trh->datsiz = trh->datleft = trh->datmore = size;
    trh->bufleft = 0;
}

ERRCODE GetTrResponse(TrHandle *trh, TrHeader *header)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (trh->sm_mode != TR_MODE_MASTER) return tr_fail(trh, TR_ERR_NOT_MASTER, "GetTrResponse: not MASTER");
    if (trh->trcode == 0) return tr_fail(trh, TR_ERR_NOTRANS, "GetTrResponse: code is undefined");
    if (trh->rw_mode != TR_RW_WRITE) return tr_fail(trh, TR_ERR_IN_READ, "GetTrResponse: READ mode");
    if (trh->datleft > 0) return tr_fail(trh, TR_ERR_DATALEFT, "GetTrResponse: request not complete");

    ERRCODE rc = ReadTrHeader(trh, header, MV_FALSE);
    if (rc != 0) return tr_fail(trh, rc, "GetTrResponse: ReadTrHeader");

    switch (header->code) {
    case TRCODE_STOP:
        return tr_fail(trh, TR_ERR_STOPPED, "GetTrResponse: stopped");
    case TRCODE_RESPONSE:
        if (header->size == 0) {
            trh->trcode = 0;
            trh->datleft = 0;
            return 0;
        }
        tr_start_read(trh, trh->trcode, header->modifier, header->size);
        rc = ReadTrDatbuf(trh, TRCODE_CONTINUE);
        if (rc != 0) return tr_fail(trh, rc, "GetTrResponse: ReadTrDatbuf");
        return 0;
    case TRCODE_ERROR:
        /* A bare header: the response is complete on the wire, so the
        ** handle is idle again for the next request. */
        trh->trcode = 0;
        return tr_fail(trh, TR_ERR_ERROR, "GetTrResponse: ERROR response");
    default:
        return tr_fail(trh, TR_ERR_RESPCODE, "GetTrResponse: undefined response code");
    }
}

static ERRCODE check_get(TrHandle *trh, const char *op)
{
    char text[96];
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (trh->trcode == 0) {
        snprintf(text, sizeof text, "%s: code is undefined", op);
        return tr_fail(trh, TR_ERR_NOTRANS, text);
    }
    if (trh->rw_mode != TR_RW_READ) {
        snprintf(text, sizeof text, "%s: WRITE mode", op);
        return tr_fail(trh, TR_ERR_IN_WRITE, text);
    }
    return 0;
}

ERRCODE GetTrData(TrHandle *trh, void *buf, U32 *pCount)
{
    ERRCODE rc = check_get(trh, "GetTrData");
    if (rc != 0) return rc;
    if (pCount == NULL) return tr_fail(trh, TR_ERR_NULLBUF, "GetTrData: count is NULL");
    U32 asked = *pCount;
    U32 todo = asked < trh->datleft ? asked : trh->datleft;
    if (todo > 0 && buf == NULL) return tr_fail(trh, TR_ERR_NULLBUF, "GetTrData: buffer is NULL");

    U8 *p = (U8 *)buf;
    U32 done = 0;
    while (done < todo) {
        U32 chunk = todo - done < trh->bufleft ? todo - done : trh->bufleft;
        memcpy(p + done, trh->cursor, chunk);
        trh->cursor += chunk;
        trh->bufleft -= chunk;
        trh->datleft -= chunk;
        done += chunk;
        if (trh->bufleft == 0 && trh->datleft > 0) {
            rc = ReadTrNextBlock(trh, "GetTrData");
            if (rc != 0) {
                *pCount = done;
                return rc;
            }
        }
    }
    *pCount = done;
    if (asked > done) return TR_ERR_SHORT;
    return 0;
}

ERRCODE GetTrDataF(TrHandle *trh, U32 structId, void *native)
{
    ERRCODE rc = check_get(trh, "GetTrDataF");
    if (rc != 0) return rc;
    const StructDesc *d;
    rc = UpdateCache(trh, structId, &d);
    if (rc != 0) return tr_fail(trh, rc, "GetTrDataF: UpdateCache");
    U32 wire = d->WireSize;
    if (wire > trh->ovrflosiz) return tr_fail(trh, TR_ERR_RECSIZE, "GetTrDataF: record too large");
    if (wire > trh->datleft) return TR_ERR_SHORT;
    if (native == NULL) return tr_fail(trh, TR_ERR_NULLBUF, "GetTrDataF: record is NULL");

    if (wire <= trh->bufleft) {
        rc = TrPacker(trh, d, native, trh->cursor, STRUCT_DIR_UNPACK);
        if (rc != 0) return tr_fail(trh, rc, "GetTrDataF: TrPacker");
        trh->cursor += wire;
        trh->bufleft -= wire;
        trh->datleft -= wire;
    } else {
        /* The record straddles two blocks: read the continuation header,
        ** move the unread tail in front of datbuf, read the next block and
        ** unpack across the seam. */
        U32 old = trh->bufleft;
        StructDesc copy = *d;   /* the cache may move while reading */
        TrHeader h;
        rc = ReadTrHeader(trh, &h, MV_FALSE);
        if (rc != 0) return tr_fail(trh, rc, "GetTrDataF: ReadTrHeader");
        if (h.code == TRCODE_STOP) return tr_fail(trh, TR_ERR_STOPPED, "GetTrDataF: stopped");
        if (h.code != TRCODE_CONTINUE)
            return tr_fail(trh, TR_ERR_BADCODE, "GetTrDataF: continuation expected");
        memmove(trh->datbuf - old, trh->cursor, old);
        rc = ReadTrDatbuf(trh, TRCODE_CONTINUE);
        if (rc != 0) return tr_fail(trh, rc, "GetTrDataF: ReadTrDatbuf");
        rc = TrPacker(trh, &copy, native, trh->datbuf - old, STRUCT_DIR_UNPACK);
        if (rc != 0) return tr_fail(trh, rc, "GetTrDataF: TrPacker");
        trh->cursor = trh->datbuf + (wire - old);
        trh->bufleft -= wire - old;
        trh->datleft -= wire;
    }
    if (trh->bufleft == 0 && trh->datleft > 0) return ReadTrNextBlock(trh, "GetTrDataF");
    return 0;
}

ERRCODE FlushTrData(TrHandle *trh, U32 count)
{
    ERRCODE rc = check_get(trh, "FlushTrData");
    if (rc != 0) return rc;
    U32 todo = count == 0 ? trh->datleft : count;
    U8 scratch[1024];
    while (todo > 0) {
        U32 n = todo < sizeof scratch ? todo : (U32)sizeof scratch;
        U32 got = n;
        rc = GetTrData(trh, scratch, &got);
        if (rc != 0) return rc;
        todo -= got;
    }
    return 0;
}
