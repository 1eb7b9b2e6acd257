/* Writing a message: the request header, raw bytes and packed records,
** cut into acknowledged blocks. */
#include "trnutl.h"

#include "trnutl_p.h"

#include "morvane/errlog.h"

#include <stdio.h>
#include <string.h>

/* The block in datbuf is complete: send it with the message header (first
** block) or a continuation header. */
static ERRCODE complete_block(TrHandle *trh)
{
    if (trh->datmore != trh->datsiz) WriteTrHeader(trh, TRCODE_CONTINUE, 0, 0);
    trh->cursor = trh->datbuf;
    return WriteTrDatbuf(trh);
}

ERRCODE PutTrRequest(TrHandle *trh, const TrHeader *header)
{
    if (trh == TR_NULL) return tr_fail(trh, TR_ERR_NULL, "PutTrRequest: trh is TR_NULL");
    if (trh->sm_mode != TR_MODE_MASTER) return tr_fail(trh, TR_ERR_NOT_MASTER, "PutTrRequest: not MASTER");
    if (trh->trcode != 0) {
        if (trh->rw_mode != TR_RW_READ) return tr_fail(trh, TR_ERR_IN_WRITE, "PutTrRequest: WRITE mode");
        if (trh->datleft > 0) return tr_fail(trh, TR_ERR_DATALEFT, "PutTrRequest: response not read");
    }
    trh->error = 0;
    if (header->code < TRCODE_CLOSE) return tr_fail(trh, TR_ERR_BADCODE, "PutTrRequest: bad request code");

    if (header->code == TRCODE_CLOSE) {
        WriteTrHeader(trh, TRCODE_CLOSE, 0, 0);
        ERRCODE rc = WriteTrHeadbuf(trh);
        if (rc != 0) return tr_fail(trh, rc, "PutTrRequest: WriteTrHeadbuf");
        return tr_fail(trh, TR_ERR_CLOSE, "PutTrRequest: close");
    }

    WriteTrHeader(trh, header->code, header->modifier, header->size);
    if (header->size == 0) {
        ERRCODE rc = WriteTrHeadbuf(trh);
        if (rc != 0) return tr_fail(trh, rc, "PutTrRequest: WriteTrHeadbuf");
    }
    tr_start_write(trh, header->code, header->modifier, header->size);
    return 0;
}

static ERRCODE check_put(TrHandle *trh, const char *op)
{
    char text[96];
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (trh->trcode == 0) {
        snprintf(text, sizeof text, "%s: code is undefined", op);
        return tr_fail(trh, TR_ERR_NOTRANS, text);
    }
    if (trh->rw_mode != TR_RW_WRITE) {
        snprintf(text, sizeof text, "%s: READ mode", op);
        return tr_fail(trh, TR_ERR_IN_READ, text);
    }
    return 0;
}

ERRCODE PutTrData(TrHandle *trh, const void *buf, U32 *pCount)
{
    ERRCODE rc = check_put(trh, "PutTrData");
    if (rc != 0) return rc;
    if (pCount == NULL || *pCount > trh->datleft)
        return tr_fail(trh, TR_ERR_OVERPUT, "PutTrData: more data than announced");
    if (buf == NULL) return tr_fail(trh, TR_ERR_NULLBUF, "PutTrData: buffer is NULL");

    const U8 *p = (const U8 *)buf;
    U32 remaining = *pCount;
    while (remaining > 0) {
        U32 chunk = remaining < trh->bufleft ? remaining : trh->bufleft;
        memcpy(trh->cursor, p, chunk);
        trh->cursor += chunk;
        trh->bufleft -= chunk;
        trh->datleft -= chunk;
        p += chunk;
        remaining -= chunk;
        if (trh->bufleft == 0) {
            rc = complete_block(trh);
            if (rc != 0) return tr_fail(trh, rc, "PutTrData: WriteTrDatbuf");
        }
    }
    return 0;
}

ERRCODE PutTrDataF(TrHandle *trh, U32 structId, const void *native)
{
    ERRCODE rc = check_put(trh, "PutTrDataF");
    if (rc != 0) return rc;
    const StructDesc *d;
    rc = UpdateCache(trh, structId, &d);
    if (rc != 0) return tr_fail(trh, rc, "PutTrDataF: UpdateCache");
    U32 wire = d->WireSize;
    if (wire > trh->ovrflosiz) return tr_fail(trh, TR_ERR_RECSIZE, "PutTrDataF: record too large");
    if (wire > trh->datleft) return tr_fail(trh, TR_ERR_OVERPUT, "PutTrDataF: more data than announced");
    if (native == NULL) return tr_fail(trh, TR_ERR_NULLBUF, "PutTrDataF: record is NULL");

    /* The packer only reads the native record when packing. */
    rc = TrPacker(trh, d, const_cast<void *>(native), trh->cursor, STRUCT_DIR_PACK);
    if (rc != 0) return tr_fail(trh, rc, "PutTrDataF: TrPacker");

    if (trh->bufleft >= wire) {
        trh->cursor += wire;
        trh->bufleft -= wire;
        trh->datleft -= wire;
        if (trh->bufleft == 0) {
            rc = complete_block(trh);
            if (rc != 0) return tr_fail(trh, rc, "PutTrDataF: WriteTrDatbuf");
        }
        return 0;
    }

    /* The record runs past the block: send the full block, then move the
    ** overflow lying behind it to the start of the next one. */
    U32 overflow = wire - trh->bufleft;
    rc = complete_block(trh);
    if (rc != 0) return tr_fail(trh, rc, "PutTrDataF: WriteTrDatbuf");
    memmove(trh->datbuf, trh->datbuf + trh->blocksiz, overflow);
    trh->cursor = trh->datbuf + overflow;
    trh->bufleft -= overflow;
    trh->datleft -= wire;
    if (trh->bufleft == 0) {
        rc = complete_block(trh);
        if (rc != 0) return tr_fail(trh, rc, "PutTrDataF: WriteTrDatbuf");
    }
    return 0;
}
