/* Lowest layer of the transport: exact-length reads and writes on a socket
** with a time-out, and passing an open file descriptor to another process
** over a connected Unix-domain stream socket.
**
** DESCRIPTOR-PASSING MESSAGE
**   receiver -> sender   1 byte 0 (ready)
**   sender   -> receiver 1 byte type (0 = no descriptor) as sendmsg data,
**                        with the descriptor as SCM_RIGHTS unless type is 0
**
** Reads and writes are tried at once, without blocking; only when the
** socket has nothing to give (or no room to take) is it waited for, with a
** poll on the one socket and the given time-out ({0,0} waits without
** limit). So data that is already there costs one system call, and no call
** blocks past the time-out. Writing to a peer that has gone fails with
** SOCKET_ERR_WRITE, never with SIGPIPE.
**
** A reader that keeps a SocketReader with its socket waits inside the read
** instead: a blocking socket gets the read's time-out as its receive
** time-out (SO_RCVTIMEO, set again only when the time-out changes), so a
** read that has to wait costs one system call too, as in a plain blocking
** exchange. A read that comes back empty before its time-out (the socket is
** non-blocking after all) is waited for as above, and the reader tries at
** once, then waits, from then on.
*/
#ifndef HV_TRANSPORT_SOCKET_H
#define HV_TRANSPORT_SOCKET_H

#include "trntypes.h"

/* Result codes (range 0x114xx, log id 276) */
#define SOCKET_ERR_EOF       0x11401u  /* peer closed the connection (not logged) */
#define SOCKET_ERR_READ      0x11402u  /* read failed */
#define SOCKET_ERR_WRITE     0x11403u  /* write failed, also to a vanished peer */
#define SOCKET_ERR_SELECT    0x11404u  /* waiting failed (a signal included) */
#define SOCKET_ERR_RECVFD    0x11407u  /* no descriptor received / recvmsg failed */
#define SOCKET_ERR_SENDFD    0x11408u  /* sendmsg failed */
#define SOCKET_ERR_WTIMEOUT  0x1140au  /* write time-out (not logged) */
#define SOCKET_ERR_RTIMEOUT  0x1140bu  /* read time-out (not logged) */

/* What a reader knows of its socket's receive side. All zero: nothing yet;
** learnt on the first read, forgotten when the socket changes. */
typedef struct {
    U8 known;            /* 1: the fields below hold for sock */
    U8 nonblocking;      /* 1: reads come back at once (O_NONBLOCK) */
    U8 timeout_set;      /* 1: timeout is the socket's receive time-out */
    S32 sock;            /* the socket they were learnt on */
    TrnTimeOut timeout;  /* receive time-out set on the socket */
} SocketReader;

/* SocketRead and SocketReadAvail waiting inside the read, as described at
** the top, with reader kept by the caller for sock. */
ERRCODE SocketReadOn(SocketReader *reader, int sock, void *buf, U32 *pCount, TrnTimeOut timeout);
ERRCODE SocketReadAvailOn(SocketReader *reader, int sock, void *buf, U32 *pCount, TrnTimeOut timeout);

/* Reads exactly *pCount bytes; *pCount becomes the number read, also on
** failure (10 of 12 bytes then end of file: SOCKET_ERR_EOF, *pCount 10). */
ERRCODE SocketRead(int sock, void *buf, U32 *pCount, TrnTimeOut timeout);

/* Reads what the socket holds, at least one byte and at most *pCount,
** waiting up to the time-out when it holds nothing; *pCount becomes the
** number read (0 on failure). */
ERRCODE SocketReadAvail(int sock, void *buf, U32 *pCount, TrnTimeOut timeout);

/* Writes exactly *pCount bytes; *pCount becomes the number written. */
ERRCODE SocketWrite(int sock, const void *buf, U32 *pCount, TrnTimeOut timeout);

/* Waits for the receiver's ready byte, then passes fd with the type byte
** (type 0: no descriptor is passed). */
ERRCODE fd_SocketSend(int sock, int fd, U8 type, TrnTimeOut timeout);

/* Writes the ready byte and receives one passed descriptor and its type;
** -1 and 0 when the sender passed none, and on failure. The received
** descriptor is close-on-exec and belongs to the caller. */
ERRCODE fd_SocketRecv(int sock, int *pFd, U8 *pType, TrnTimeOut timeout);

/* Sleeps for the time-out. */
ERRCODE vrx_WaitTime(TrnTimeOut timeout);

/* Small helpers. */
U32 mv_num_to_read(U32 count);          /* caps at 2^31 - 1 */
int mv_num_socket_select(int sock);     /* sock + 1 */
long mv_socket_read(int sock, void *buf, U32 count);         /* one read() */
long mv_socket_write(int sock, const void *buf, U32 count);  /* one write */
int mv_socket_close(int sock);

#endif
