/* Transaction protocol: one request from the client (MASTER) followed by one
** response from the server (SLAVE) over a connected transport descriptor.
**
** WIRE FORMAT (all words most significant byte first)
**   header, 12 bytes:  OFFSET SIZE FIELD
**                         0     4  code (TRCODE_*, or a request code >= 129)
**                         4     4  modifier, passed through unchanged
**                         8     4  data size of the whole message
**   acknowledgement:   4 bytes, TRCODE_STOP / TRCODE_CONTINUE / TRCODE_ERROR
**   handshake:         4 bytes, a block size
**
** The data of a message is cut into blocks of the agreed block size B. The
** first block leaves in one write with the message header, every further
** block with a continuation header (code 3, other words 0). The receiver
** acknowledges every block but the last as soon as it has read it:
**
**   client                                server
**   proposed B (4)                 ->
**                                  <-     min(own, proposed) (4)
**   C, M, N + min(N, B) bytes      ->
**                                  <-     3              (only when N > B)
**   3, 0, 0 + next block           ->     ...
**                                  <-     2, M', S + min(S, B) bytes
**   3                              ->                    (only when S > B)
**   close: 128, 0, 0               ->
**
** MASTER STATES
**   idle        trcode 0                  PutTrRequest -> sending/awaiting
**   sending     WRITE, datleft > 0        last byte put -> awaiting
**   awaiting    WRITE, datleft 0          GetTrResponse -> receiving/idle
**   receiving   READ, datleft > 0         last byte got -> complete
**   complete    READ, datleft 0           PutTrRequest -> sending/awaiting
** AbortTr leads from any state to idle (TR_ERR_STOPPED); a failure sets
** error and leaves the counters; a handle with error set closes without
** traffic.
**
** INVARIANTS
**   (1) bufleft <= blocksiz; while writing, bufleft = min(blocksiz, bytes
**       of the message not yet assembled), so a block is complete exactly
**       when bufleft reaches 0.
**   (2) datleft <= datsiz.
**   (3) The block size is agreed within minimum..maximum of the
**       configuration; a peer answering anything else fails the open.
**   (4) No wait on the peer is unbounded: a time-out of 0 seconds stands
**       for TR_DEFAULT_TIMEOUT_SEC. Only a SLAVE waiting for the first
**       byte of the next request of an idle client waits without limit
**       (a server wanting a bound selects on the descriptor first).
**   (5) Every read of the handle takes the bytes read ahead (rdbuf) before
**       the socket's; only a header read reads ahead, and a descriptor
**       received after a response starts with the bytes read ahead. A
**       server that selects on the descriptor before GetTrRequest looks at
**       the handle first (rdpos < rdlen: bytes are waiting there): after a
**       client's stop its next request may already have been read.
*/
#ifndef HV_TRANSPORT_TRNUTL_H
#define HV_TRANSPORT_TRNUTL_H

#include "trndesc.h"
#include "trntypes.h"
#include "wirestruct.h"

/* Transaction codes */
#define TRCODE_STOP      1u
#define TRCODE_RESPONSE  2u
#define TRCODE_CONTINUE  3u
#define TRCODE_ERROR     4u
#define TRCODE_CLOSE     128u
#define TRCODE_FIRST_REQUEST 129u

/* Result codes (range 0x116xx, log id 278) */
#define TR_ERR_CLOSE       0x11601u  /* close request sent or received */
#define TR_ERR_STOPPED     0x11603u  /* stopped by the peer, or a completed abort */
#define TR_ERR_NOT_NULL    0x11604u  /* handle variable is not TR_NULL */
#define TR_ERR_BLOCKSIZE   0x11605u  /* bad requested or agreed block size */
#define TR_ERR_NULL        0x11606u  /* null handle */
#define TR_ERR_BADCODE     0x11607u  /* request code below 128, or no continuation */
#define TR_ERR_ERROR       0x11608u  /* error response or acknowledgement */
#define TR_ERR_MODE        0x11609u  /* bad mode argument */
#define TR_ERR_NOMEM       0x1160au  /* out of memory */
#define TR_ERR_NOT_SLAVE   0x1160bu  /* SLAVE operation on a MASTER handle */
#define TR_ERR_NOT_MASTER  0x1160eu  /* MASTER operation on a SLAVE handle */
#define TR_ERR_RESPCODE    0x1160fu  /* undefined response code */
#define TR_ERR_IN_READ     0x11610u  /* write operation while in READ mode */
#define TR_ERR_DATALEFT    0x11611u  /* message still has data to put or get */
#define TR_ERR_IN_WRITE    0x11612u  /* read operation while in WRITE mode */
#define TR_ERR_ACKCODE     0x11613u  /* undefined acknowledgement code */
#define TR_ERR_NOTRANS     0x11614u  /* no transaction under way */
#define TR_ERR_SHORT       0x11615u  /* more asked than the message has left */
#define TR_ERR_OVERPUT     0x11616u  /* more put than the announced size leaves */
#define TR_ERR_RECSIZE     0x11617u  /* record larger than ovrflosiz */
#define TR_ERR_SLAVE_IDLE  0x11618u  /* abort on a SLAVE with no transaction */
#define TR_ERR_LIMITS      0x11619u  /* inconsistent block-size limits */
#define TR_ERR_NOT_UNIX    0x11620u  /* descriptor passing off a Unix socket */
#define TR_ERR_NULLBUF     0x11625u  /* null buffer pointer */

#define TR_MODE_MASTER       0u
#define TR_MODE_SLAVE        1u
#define TR_MODE_NOHANDSHAKE  0x8000u

#define TR_RW_WRITE 0u
#define TR_RW_READ  1u

#define TR_HEADER_SIZE 12u
/* A header is read together with whatever has arrived behind it, up to
** this many bytes in all; the rest is taken from there before the socket. */
#define TR_AHEAD_SIZE 1024u
#define TR_DEFAULT_TIMEOUT_SEC 120u   /* stands for a configured 0 */

/* Configuration handed to OpenTr. */
typedef struct {
    U16 send_timeout;   /* seconds */
    U16 recv_timeout;   /* seconds */
    U32 blocksiz;       /* requested block size, 0 = the default */
    U32 minblock;       /* smallest block size accepted */
    U32 maxblock;       /* largest block size accepted */
    U32 defblock;       /* default block size */
    U8 scache;          /* static cache entries, 0 = 10 */
    U8 dcache;          /* dynamic cache entries, 0 = 5 */
} TrConfig;

/* A header in memory, the words in wire order. */
typedef struct {
    U32 code;
    U32 modifier;
    U32 size;
} TrHeader;

/* Structure descriptors cached per handle. */
typedef struct {
    U8 capacity;          /* entries usable */
    U8 count;             /* entries in use */
    StructDesc *entries;  /* capacity + 1 entries; most recent first (dynamic) */
} TrStructCache;

typedef struct TrHandle {
    U8 *headbuf;      /* blocksiz + 12 + 2 * ovrflosiz bytes; first 12: packed header */
    U8 *datbuf;       /* headbuf + 12 + ovrflosiz: one block of data */
    U8 *wrkbuf;       /* acknowledgements and handshake */
    U8 *cursor;       /* current position in the data area */
    U32 error;        /* 1 after a failure on the handle */
    U32 datsiz;       /* data size of the current message */
    U32 blocksiz;     /* agreed block size */
    U32 ovrflosiz;    /* largest native size of the registered structures */
    U32 modifier;     /* modifier of the current message */
    U32 datleft;      /* bytes the caller has still to put or get */
    U32 bufleft;      /* bytes free (writing) or unread (reading) in the block */
    U32 datmore;      /* bytes not yet written to or read from the socket */
    U32 rw_mode;      /* TR_RW_WRITE or TR_RW_READ */
    U32 sm_mode;      /* TR_MODE_MASTER or TR_MODE_SLAVE */
    TrnDesc *sfd;     /* the connection; not owned */
    U32 trcode;       /* code of the transaction under way, 0 none */
    U32 protocol;     /* TRN_AF_UNIX or TRN_AF_INET */
    U32 apphandle;    /* the application's; never read here */
    U32 sockerr;      /* last socket-level failure, 0 none */
    HLIST structs;    /* the handle's structure registry */
    TrStructCache scache;  /* system ids, never evicted */
    TrStructCache dcache;  /* other ids, most recently used first */
    TrnTimeOut send_timeout;
    TrnTimeOut recv_timeout;
    U8 *rdbuf;        /* TR_AHEAD_SIZE bytes read from the socket ahead of use */
    U32 rdpos;        /* first unused byte of rdbuf */
    U32 rdlen;        /* end of the bytes in rdbuf */
} TrHandle;

#define TR_NULL ((TrHandle *)0)

/* ---- lifecycle and housekeeping ---- */

/* Opens a handle on a connected descriptor; *ppTrh must hold TR_NULL and
** stays TR_NULL on failure. callback supplies the application layouts (ids
** 256 up), protocol is TRN_AF_UNIX or TRN_AF_INET, mode TR_MODE_MASTER or
** TR_MODE_SLAVE, optionally with TR_MODE_NOHANDSHAKE (then the requested
** block size is used as it is). The descriptor stays the caller's. */
ERRCODE OpenTr(TrHandle **ppTrh, STRUCT_TABLE_FCT callback, TrnDesc *sfd, U32 protocol,
               const TrConfig *config, U32 mode);

/* Aborts a pending transaction, sends the close request (MASTER) and frees
** the handle; returns TR_ERR_STOPPED when an abort was needed. */
ERRCODE CloseTr(TrHandle **ppTrh);

/* Frees the handle without any traffic. */
ERRCODE CloseTrLite(TrHandle **ppTrh);

/* Abandons the transaction under way; TR_ERR_STOPPED when it succeeded. */
ERRCODE AbortTr(TrHandle *trh);

ERRCODE SetTrSendTimeOut(TrHandle *trh, TrnTimeOut timeout);
ERRCODE SetTrRecvTimeOut(TrHandle *trh, TrnTimeOut timeout);
ERRCODE GetTrSendTimeOut(TrHandle *trh, TrnTimeOut *pTimeout);
ERRCODE GetTrRecvTimeOut(TrHandle *trh, TrnTimeOut *pTimeout);
ERRCODE GetTrSockErr(TrHandle *trh);
ERRCODE CanPutTrRequest(TrHandle *trh);
void vrx_dump_trhandle(TrHandle *trh);

/* ---- MASTER side ---- */
ERRCODE PutTrRequest(TrHandle *trh, const TrHeader *header);
ERRCODE GetTrResponse(TrHandle *trh, TrHeader *header);

/* ---- SLAVE side ---- */
/* Waits for the next request, without limit until its first byte (see
** invariant 4). TR_ERR_CLOSE when the client closes the connection. */
ERRCODE GetTrRequest(TrHandle *trh, TrHeader *header);
/* code TRCODE_RESPONSE (with or without data), TRCODE_ERROR or TRCODE_STOP.
** Each ends the transaction except a response with data, which ends when
** the last byte has been put. */
ERRCODE PutTrResponse(TrHandle *trh, const TrHeader *header);

/* ---- data of the current message, either side ---- */
ERRCODE PutTrDataF(TrHandle *trh, U32 structId, const void *native);
ERRCODE PutTrData(TrHandle *trh, const void *buf, U32 *pCount);
/* Unpacks one record; texts of the record are always NUL-terminated. */
ERRCODE GetTrDataF(TrHandle *trh, U32 structId, void *native);
/* Up to *pCount bytes; *pCount is lowered to what was delivered
** (TR_ERR_SHORT, not logged, when more was asked than was left). */
ERRCODE GetTrData(TrHandle *trh, void *buf, U32 *pCount);
/* Skips count bytes, or all that is left when count is 0. */
ERRCODE FlushTrData(TrHandle *trh, U32 count);

/* ---- descriptor passing over a Unix-domain connection ---- */
/* SLAVE, after all data of the response has been put. */
ERRCODE PutTrData_fd(TrHandle *trh, TrnDesc *desc);
/* MASTER, after the response has been read to its end; *pReceived 1 and
** *ppDesc the new descriptor (the caller's) on success. */
ERRCODE GetTrData_fd(TrHandle *trh, TrnDesc **ppDesc, U32 *pReceived);

#endif
