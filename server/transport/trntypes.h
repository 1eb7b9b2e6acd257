/* Types shared by the layers of the transport: time-outs, the socket option
** block and the log ids the layers report under. */
#ifndef HV_TRANSPORT_TRNTYPES_H
#define HV_TRANSPORT_TRNTYPES_H

#include "morvane/defs.h"
#include "morvane/errdef.h"

/* A time-out: seconds and microseconds, passed by value.
**   {0, 0}      wait without limit (socket layer only; the transaction
**               layer never waits unbounded on a peer, see trnutl.h)
**   {65535, 0}  an ordinary time-out of 65535 seconds, for reads too */
typedef struct {
    U32 sec;   /* seconds */
    U32 usec;  /* microseconds, below 1000000 */
} TrnTimeOut;

/* Socket option block: ten signed 32-bit words in this order. */
typedef struct {
    S32 maxbuf;      /* largest sndbuf/rcvbuf accepted */
    S32 minbuf;      /* smallest sndbuf/rcvbuf accepted */
    S32 rcvbuf;      /* receive buffer size, 0 = leave the system's */
    S32 sndbuf;      /* send buffer size, 0 = leave the system's */
    S32 linger;      /* 0: linger on with 0 s (discard on close); 1: system close */
    S32 reuseaddr;   /* 1: SO_REUSEADDR on */
    S32 keepalive;   /* 1: SO_KEEPALIVE on */
    S32 force_inet;  /* non-zero: never use a Unix-domain socket */
    S32 spare[2];    /* unused, 0 */
} TrnSocketOptions;
static_assert(sizeof(TrnSocketOptions) == 40, "option block is ten words");

/* Address families as the transport records them. */
#define TRN_AF_UNIX 1u
#define TRN_AF_INET 2u

/* Log ids of the transport layers. */
#define TRN_LOG_REGISTRY  273u  /* structure registry */
#define TRN_LOG_SIGNAL    274u  /* signals (0x112) */
#define TRN_LOG_NETWORK   275u  /* name lookup, options, connecting (0x113) */
#define TRN_LOG_SOCKET    276u  /* socket calls and descriptors (0x114) */
#define TRN_LOG_TRANS     278u  /* transaction layer and item lists (0x116) */
#define TRN_LOG_CLIENT    279u  /* client connection (0x117) */

#endif
