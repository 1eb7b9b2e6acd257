/* The server (SLAVE) side of a transaction and descriptor passing. */
#include "trnutl.h"

#include "trnutl_p.h"

#include "morvane/errlog.h"

void tr_start_read(TrHandle *trh, U32 code, U32 modifier, U32 size);

ERRCODE GetTrRequest(TrHandle *trh, TrHeader *header)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (trh->sm_mode != TR_MODE_SLAVE) return tr_fail(trh, TR_ERR_NOT_SLAVE, "GetTrRequest: not SLAVE");
    if (trh->trcode != 0) {
        if (trh->rw_mode != TR_RW_WRITE) return tr_fail(trh, TR_ERR_IN_READ, "GetTrRequest: READ mode");
        if (trh->datleft > 0) return tr_fail(trh, TR_ERR_DATALEFT, "GetTrRequest: response not complete");
    }
    trh->error = 0;
    ERRCODE rc = ReadTrHeader(trh, header, MV_TRUE);
    if (rc != 0) return tr_fail(trh, rc, "GetTrRequest: ReadTrHeader");
    if (header->code < TRCODE_CLOSE) return tr_fail(trh, TR_ERR_BADCODE, "GetTrRequest: bad request code");
    if (header->code == TRCODE_CLOSE) {
        trh->trcode = 0;
        return tr_fail(trh, TR_ERR_CLOSE, "GetTrRequest: close");
    }
    tr_start_read(trh, header->code, header->modifier, header->size);
    if (header->size > 0) {
        rc = ReadTrDatbuf(trh, TRCODE_CONTINUE);
        if (rc != 0) return tr_fail(trh, rc, "GetTrRequest: ReadTrDatbuf");
    }
    return 0;
}

ERRCODE PutTrResponse(TrHandle *trh, const TrHeader *header)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (trh->sm_mode != TR_MODE_SLAVE) return tr_fail(trh, TR_ERR_NOT_SLAVE, "PutTrResponse: not SLAVE");
    if (trh->trcode == 0) return tr_fail(trh, TR_ERR_NOTRANS, "PutTrResponse: code is undefined");
    if (trh->rw_mode != TR_RW_READ) return tr_fail(trh, TR_ERR_IN_WRITE, "PutTrResponse: WRITE mode");
    if (trh->datleft > 0) return tr_fail(trh, TR_ERR_DATALEFT, "PutTrResponse: request not read");
    U32 code = header->code;
    if (code != TRCODE_STOP && code != TRCODE_RESPONSE && code != TRCODE_ERROR)
        return tr_fail(trh, TR_ERR_RESPCODE, "PutTrResponse: undefined response code");

    if (code == TRCODE_RESPONSE && header->size > 0) {
        WriteTrHeader(trh, code, header->modifier, header->size);
        tr_start_write(trh, code, header->modifier, header->size);
        return 0;
    }
    WriteTrHeader(trh, code, header->modifier, 0);
    ERRCODE rc = WriteTrHeadbuf(trh);
    if (rc != 0) return tr_fail(trh, rc, "PutTrResponse: WriteTrHeadbuf");
    /* Each bare response ends the transaction: the next request may follow. */
    trh->trcode = 0;
    if (code == TRCODE_STOP) return tr_fail(trh, TR_ERR_STOPPED, "PutTrResponse: stop");
    if (code == TRCODE_ERROR) return tr_fail(trh, TR_ERR_ERROR, "PutTrResponse: ERROR response");
    return 0;
}

ERRCODE PutTrData_fd(TrHandle *trh, TrnDesc *desc)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (trh->protocol != TRN_AF_UNIX) return tr_fail(trh, TR_ERR_NOT_UNIX, "PutTrData_fd: not a Unix-domain connection");
    if (trh->sm_mode != TR_MODE_SLAVE) return tr_fail(trh, TR_ERR_NOT_SLAVE, "PutTrData_fd: not SLAVE");
    if (trh->trcode == 0 || trh->rw_mode != TR_RW_WRITE)
        return tr_fail(trh, TR_ERR_IN_READ, "PutTrData_fd: not writing a response");
    if (trh->datleft > 0) return tr_fail(trh, TR_ERR_DATALEFT, "PutTrData_fd: response not complete");

    U32 listening = 0, reserved = 0, ready = 0;
    if (desc != NULL) {
        listening = desc->listening;
        reserved = desc->reserved;
        ready = desc->ready;
    }
    ERRCODE rc = TrnDescSend(desc, trh->sfd, tr_bounded(trh->send_timeout));
    SetTrSockErr(trh, rc);
    if (desc != NULL) {
        desc->listening = listening;
        desc->reserved = reserved;
        desc->ready = ready;
    }
    if (rc != 0) return tr_fail(trh, rc, "PutTrData_fd: TrnDescSend");
    return 0;
}

ERRCODE GetTrData_fd(TrHandle *trh, TrnDesc **ppDesc, U32 *pReceived)
{
    *ppDesc = NULL;
    *pReceived = 0;
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (trh->protocol != TRN_AF_UNIX) return tr_fail(trh, TR_ERR_NOT_UNIX, "GetTrData_fd: not a Unix-domain connection");
    if (trh->sm_mode != TR_MODE_MASTER) return tr_fail(trh, TR_ERR_NOT_MASTER, "GetTrData_fd: not MASTER");
    if (trh->trcode == 0 || trh->rw_mode != TR_RW_READ)
        return tr_fail(trh, TR_ERR_IN_WRITE, "GetTrData_fd: not reading a response");
    if (trh->datleft > 0) return tr_fail(trh, TR_ERR_DATALEFT, "GetTrData_fd: response not read");

    /* The descriptor's stream may have arrived behind the response and
    ** been read ahead with its last header. */
    TrnDesc *d = NULL;
    U32 ahead = trh->rdlen - trh->rdpos;
    ERRCODE rc = TrnDescRecvAhead(&d, trh->sfd, tr_bounded(trh->recv_timeout), trh->rdbuf + trh->rdpos, &ahead);
    trh->rdpos += ahead;
    if (trh->rdpos == trh->rdlen) trh->rdpos = trh->rdlen = 0;
    SetTrSockErr(trh, rc);
    if (rc != 0) return tr_fail(trh, rc, "GetTrData_fd: TrnDescRecv");
    if (d != NULL) {
        d->listening = 0;
        d->reserved = 0;
        d->ready = 0;
        *pReceived = 1;
    }
    *ppDesc = d;
    return 0;
}
