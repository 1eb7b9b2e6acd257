/* Abandoning the transaction under way so that the handle can carry the
** next one.
**
**   state                                   action
**   none, MASTER                            nothing
**   none, SLAVE                             TR_ERR_SLAVE_IDLE
**   WRITE, all written, MASTER              read the response: 1 stops; 2 reads
**                                           its first block, acknowledging it
**                                           with 1 when more would follow
**   WRITE, all written, SLAVE               nothing
**   WRITE, some blocks written              bare header code 1
**   WRITE, nothing written, MASTER          nothing: the server has seen nothing
**   WRITE, nothing written, SLAVE           response header code 1, so that the
**                                           waiting client is not left hanging
**   READ, blocks outstanding                next header: 1 stops; 3 reads the
**                                           block, acknowledging it with 1
**                                           when more would follow
**   READ, SLAVE, request complete           response header code 1
** The SLAVE answers with code 1 only when the client is waiting for a
** response, that is when no stop was exchanged on the request. */
#include "trnutl.h"

#include "trnutl_p.h"

#include "morvane/errlog.h"

void tr_start_read(TrHandle *trh, U32 code, U32 modifier, U32 size);

static ERRCODE abort_write(TrHandle *trh)
{
    if (trh->datmore == 0) {
        if (trh->sm_mode != TR_MODE_MASTER) return 0;
        TrHeader h;
        ERRCODE rc = ReadTrHeader(trh, &h, MV_FALSE);
        if (rc != 0) return rc;
        switch (h.code) {
        case TRCODE_STOP:
            return 0;
        case TRCODE_RESPONSE:
            if (h.size == 0) return 0;
            tr_start_read(trh, trh->trcode, h.modifier, h.size);
            return ReadTrDatbuf(trh, TRCODE_STOP);
        case TRCODE_ERROR:
            return TR_ERR_ERROR;
        default:
            return TR_ERR_RESPCODE;
        }
    }
    if (trh->datmore != trh->datsiz || trh->sm_mode == TR_MODE_SLAVE) {
        WriteTrHeader(trh, TRCODE_STOP, 0, 0);
        return WriteTrHeadbuf(trh);
    }
    return 0;
}

static ERRCODE abort_read(TrHandle *trh)
{
    MVBOOL stopped = MV_FALSE;
    if (trh->datmore > 0) {
        TrHeader h;
        ERRCODE rc = ReadTrHeader(trh, &h, MV_FALSE);
        if (rc != 0) return rc;
        if (h.code == TRCODE_STOP) {
            stopped = MV_TRUE;
        } else if (h.code == TRCODE_CONTINUE) {
            MVBOOL more = trh->datmore > trh->blocksiz ? MV_TRUE : MV_FALSE;
            rc = ReadTrDatbuf(trh, TRCODE_STOP);
            if (rc != 0) return rc;
            stopped = more;
        } else {
            return TR_ERR_BADCODE;
        }
    }
    if (trh->sm_mode == TR_MODE_SLAVE && !stopped) {
        WriteTrHeader(trh, TRCODE_STOP, 0, 0);
        return WriteTrHeadbuf(trh);
    }
    return 0;
}

ERRCODE AbortTr(TrHandle *trh)
{
    if (trh == TR_NULL) return TR_ERR_NULL;
    if (trh->trcode == 0) {
        if (trh->sm_mode == TR_MODE_SLAVE)
            return tr_fail(trh, TR_ERR_SLAVE_IDLE, "AbortTr: no transaction");
        return TR_ERR_STOPPED;
    }
    ERRCODE rc = trh->rw_mode == TR_RW_WRITE ? abort_write(trh) : abort_read(trh);
    if (rc != 0) return tr_fail(trh, rc, "AbortTr: exchange with the peer");
    trh->trcode = 0;
    trh->datleft = 0;
    trh->bufleft = 0;
    trh->datmore = 0;
    return TR_ERR_STOPPED;
}
