/* Internal steps of the transaction layer, shared by its source files. */
#ifndef HV_TRANSPORT_TRNUTL_P_H
#define HV_TRANSPORT_TRNUTL_P_H

#include "trnutl.h"

#include <string.h>

static inline void tr_put_be32(U8 *p, U32 v)
{
    p[0] = (U8)(v >> 24);
    p[1] = (U8)(v >> 16);
    p[2] = (U8)(v >> 8);
    p[3] = (U8)v;
}

static inline U32 tr_get_be32(const U8 *p)
{
    return ((U32)p[0] << 24) | ((U32)p[1] << 16) | ((U32)p[2] << 8) | (U32)p[3];
}

/* The time-out actually waited: a configured 0 stands for the default. */
TrnTimeOut tr_bounded(TrnTimeOut t);

/* Records a socket-level failure in sockerr (any other code clears it). */
void SetTrSockErr(TrHandle *trh, ERRCODE code);

/* Logs a failure of an operation ("op: step") unless it only reports a
** state, and sets error for every code but TR_ERR_NULL, TR_ERR_STOPPED
** (which ends the transaction instead) and TR_ERR_SHORT. Returns rc. */
ERRCODE tr_fail(TrHandle *trh, ERRCODE rc, const char *text);

/* Packs a header into the first 12 bytes of headbuf. */
void WriteTrHeader(TrHandle *trh, U32 code, U32 modifier, U32 size);
/* Writes the 12 packed header bytes alone. */
ERRCODE WriteTrHeadbuf(TrHandle *trh);
/* Reads 12 header bytes into headbuf and unpacks them. idle: wait for the
** first byte as for a new request. */
ERRCODE ReadTrHeader(TrHandle *trh, TrHeader *header, MVBOOL idle);
ERRCODE ReadTrAck(TrHandle *trh, U32 *pAck);
ERRCODE WriteTrAck(TrHandle *trh, U32 ack);
/* Writes the block assembled in datbuf with the header of headbuf in front. */
ERRCODE WriteTrDatbuf(TrHandle *trh);
/* Reads the next block into datbuf, acknowledging it with ack when more
** blocks follow. */
ERRCODE ReadTrDatbuf(TrHandle *trh, U32 ack);
/* After a block is used up with data left: the next header (1 stops, 3
** goes on) and its block. */
ERRCODE ReadTrNextBlock(TrHandle *trh, const char *op);

/* Starts writing a message whose header has been packed. */
void tr_start_write(TrHandle *trh, U32 code, U32 modifier, U32 size);

/* Structure lookup through the caches. */
ERRCODE UpdateCache(TrHandle *trh, U32 structId, const StructDesc **ppDesc);
/* Packs (direction 1) or unpacks (0) one record; unpacked records get their
** texts terminated. */
ERRCODE TrPacker(TrHandle *trh, const StructDesc *desc, void *native, void *wire, int direction);

#endif
