/* Transport descriptors: one stream socket, Internet or Unix-domain, with its
** address and option block, and the passing of a whole descriptor to
** another process over a Unix-domain connection.
**
** DESCRIPTOR-PASSING STREAM (TrnDescSend -> TrnDescRecv), host byte order
**   SIZE     CONTENT
**      1     type: 0 no descriptor (nothing follows), 1 Internet, 2 Unix
**  16/110    the address, by type
**     40     the option block
**      4     listening flag
**      4     reserved word
**      4     ready flag
**      1     the type again with the socket passed as SCM_RIGHTS
**            (the message of socket.h, after the receiver's ready byte)
**      4     peer ppid
**      4     peer pid
*/
#ifndef HV_TRANSPORT_TRNDESC_H
#define HV_TRANSPORT_TRNDESC_H

#include "socket.h"
#include "trntypes.h"

#include <netinet/in.h>
#include <sys/un.h>

/* Result codes (range 0x119xx, log id 276) */
#define TRNDESC_ERR_ALLOC      0x11900u  /* descriptor could not be allocated */
#define TRNDESC_ERR_NULL       0x11901u  /* null descriptor/address, or bad received type */
#define TRNDESC_ERR_TYPE       0x11902u  /* type neither 1 nor 2 */
#define TRNDESC_ERR_SOCKET     0x11903u  /* socket not created, or bad type at creation */
#define TRNDESC_ERR_READ       0x11905u  /* read failed */
#define TRNDESC_ERR_WRITE      0x11906u  /* write failed */
#define TRNDESC_ERR_SENDFD     0x11907u  /* descriptor send failed */
#define TRNDESC_ERR_RECVFD     0x11908u  /* descriptor not received */
#define TRNDESC_ERR_SELECT     0x11909u  /* wait failed */
#define TRNDESC_ERR_ACCEPT     0x1190au  /* accept failed */
#define TRNDESC_ERR_CONNECT    0x1190bu  /* connect failed (not logged) */
#define TRNDESC_ERR_BIND       0x1190cu  /* bind failed */
#define TRNDESC_ERR_LISTEN     0x1190du  /* listen failed */
#define TRNDESC_ERR_NOOPTS     0x1190eu  /* no option block given */
#define TRNDESC_ERR_0F         0x1190fu  /* translated 0x11405 */
#define TRNDESC_ERR_EOF        0x11910u  /* peer closed the connection */
#define TRNDESC_ERR_11         0x11911u  /* translated 0x11409 */
#define TRNDESC_ERR_WTIMEOUT   0x11912u  /* write time-out */
#define TRNDESC_ERR_RTIMEOUT   0x11913u  /* read time-out */
#define TRNDESC_ERR_14         0x11914u  /* translated 0x1140c */
#define TRNDESC_ERR_PAIR       0x11915u  /* socket pair could not be made */

#define DESC_ISOCKET 1   /* Internet stream socket */
#define DESC_USOCKET 2   /* Unix-domain stream socket */

#define TRN_INET_ADDR_SIZE 16u    /* family, port, address, 8 zero bytes */
#define TRN_UNIX_ADDR_SIZE 110u   /* family, 108-byte path */

/* Room for either socket address. */
typedef union {
    struct sockaddr_in in;   /* DESC_ISOCKET */
    struct sockaddr_un un;   /* DESC_USOCKET */
} TrnSockAddr;
static_assert(sizeof(struct sockaddr_in) == TRN_INET_ADDR_SIZE, "inet address size");
static_assert(sizeof(struct sockaddr_un) == TRN_UNIX_ADDR_SIZE, "unix address size");

typedef struct {
    U8 type;                   /* DESC_ISOCKET or DESC_USOCKET */
    S32 socket;                /* file descriptor, -1 for none */
    TrnSockAddr address;       /* peer's or own address */
    TrnSocketOptions options;  /* option block */
    U32 pid;                   /* process that made the descriptor */
    U32 spare;                 /* cleared whenever passed */
    U32 sent;                  /* 1 after passing it to another process */
    U32 listening;             /* 1 after bind and listen */
    U32 reserved;              /* carried along when passed */
    U32 ready;                 /* set by TrnDescSelect */
    U32 peer_ppid;             /* carried along; cleared by a failed connect */
    U32 peer_pid;              /* likewise */
    SocketReader reader;       /* what reads learnt of the socket; never passed */
} TrnDesc;

#define TRN_DESC_SET_MAX 1024u

/* A descriptor set for TrnDescSelect: a count and that many descriptors. */
typedef struct {
    U32 count;
    TrnDesc *desc[TRN_DESC_SET_MAX];
} TrnDescSet;

/* Creation and destruction. A descriptor variable is filled on success and
** null after any failure. */
ERRCODE TrnDescCreate(TrnDesc **ppDesc, U8 type, const TrnSockAddr *addr,
                      const TrnSocketOptions *opts);
ERRCODE TrnDescFromFileDescriptor(TrnDesc **ppDesc, U8 type, int sock);
ERRCODE TrnDescFill(TrnDesc **ppDesc, const TrnSockAddr *addr, const TrnSocketOptions *opts);
ERRCODE TrnDescReset(TrnDesc **ppDesc);     /* closes the socket */
ERRCODE TrnDescDestroy(TrnDesc **ppDesc);   /* null accepted */

ERRCODE TrnDescSetOpt(TrnDesc *desc, const TrnSocketOptions *opts);
ERRCODE TrnDescSetLingerOn(TrnDesc *desc);
int TrnIsInetSocketDesc(const TrnDesc *desc);
int TrnIsUnixSocketDesc(const TrnDesc *desc);

ERRCODE TrnDescRead(TrnDesc *desc, void *buf, U32 *pCount, TrnTimeOut timeout);
ERRCODE TrnDescWrite(TrnDesc *desc, const void *buf, U32 *pCount, TrnTimeOut timeout);
/* Reads what the socket holds: at least one byte, at most *pCount, waiting
** up to the time-out when it holds nothing; *pCount becomes the number
** read. */
ERRCODE TrnDescReadAvail(TrnDesc *desc, void *buf, U32 *pCount, TrnTimeOut timeout);

/* Connects; TRNDESC_ERR_CONNECT without a log entry. TrnDescConnect waits
** as long as the system does; TrnDescConnectTimed gives up after the
** time-out ({0,0}: as TrnDescConnect). */
ERRCODE TrnDescConnect(TrnDesc *desc, const TrnSockAddr *addr);
ERRCODE TrnDescConnectTimed(TrnDesc *desc, const TrnSockAddr *addr, TrnTimeOut timeout);

/* Server side. */
ERRCODE TrnDescBindAndListen(TrnDesc *desc);
ERRCODE TrnDescAccept(TrnDesc **ppNew, TrnDesc *listening);
/* Waits (null time-out: without limit) and reduces each set to its ready
** descriptors, each listed once; *pReady is their number. */
ERRCODE TrnDescSelect(U32 *pReady, TrnDescSet *readSet, TrnDescSet *writeSet,
                      TrnDescSet *listenSet, const TrnTimeOut *timeout);
int TrnDescIsSet(const TrnDesc *desc, const TrnDescSet *set);

ERRCODE TrnDescReqAddr(TrnSockAddr **ppAddr, TrnDesc *desc);
ERRCODE TrnDescAsFileDescriptor(const TrnDesc *desc, int *pSock);

/* Passing a descriptor, socket included, to another process. The sender
** keeps its copy (sent 1) and still owns its socket. */
ERRCODE TrnDescSend(TrnDesc *desc, TrnDesc *channel, TrnTimeOut timeout);
ERRCODE TrnDescRecv(TrnDesc **ppDesc, TrnDesc *channel, TrnTimeOut timeout);
/* TrnDescRecv for a caller that has already read *pAhead bytes of the
** channel into ahead: the stream starts with them. *pAhead becomes the
** number of them taken; bytes beyond the stream's part before the passed
** socket fail the receive (TRNDESC_ERR_RECVFD). */
ERRCODE TrnDescRecvAhead(TrnDesc **ppDesc, TrnDesc *channel, TrnTimeOut timeout, const U8 *ahead,
                         U32 *pAhead);
ERRCODE fd_DescSend(TrnDesc *channel, int sock, U8 type, TrnTimeOut timeout);
ERRCODE fd_DescRecv(TrnDesc *channel, int *pSock, U8 *pType, TrnTimeOut timeout);

/* A connected pair of Unix-domain descriptors; sockType SOCK_STREAM or
** SOCK_DGRAM. */
ERRCODE TrnDescPair(U8 type, int sockType, TrnDesc *pair[2]);

ERRCODE TrnTranslateErrCode(ERRCODE code);

#endif
