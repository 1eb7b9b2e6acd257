/* The client's connection to a calendar server: a Unix-domain socket when
** the server runs on this host (unless Internet sockets are forced), TCP
** otherwise; the block-size handshake; a MASTER transaction handle. The
** first successful connection installs the signal handling of trnsig.h. */
#ifndef HV_TRANSPORT_TRNSYS_H
#define HV_TRANSPORT_TRNSYS_H

#include "trndesc.h"
#include "trnsig.h"
#include "trnutl.h"

/* Result codes of the client connection (range 0x113xx, log ids 275, 279) */
#define NET_ERR_SIGNAL    0x11307u  /* a signal could not be set up */
#define NET_ERR_CONNECT   0x1130bu  /* connect failed (after all attempts) */
#define NET_ERR_SOCKFILE  0x11321u  /* no socket file, or 92 characters or more */

#define TRSYS_HOST_SIZE      100u
#define TRSYS_SOCKFILE_MAX   91u     /* longest socket file path accepted */
#define TRSYS_RETRY_MAX      10u     /* further connect attempts at most */
#define TRSYS_DEFAULT_PORT   5730u
#define TRSYS_DEFAULT_SERVICE "ovieng"

/* Connection parameters, filled by the server interface from the profile. */
typedef struct {
    U32 retry;                   /* further attempts after a failed first (max 10) */
    char host[TRSYS_HOST_SIZE];  /* server host, name or dotted address */
    const char *service;         /* service name */
    U32 defport;                 /* port when the system has no entry for service */
    TrConfig config;             /* time-outs, block sizes, cache entries */
    TrnSocketOptions options;    /* socket options */
    const char *sockfile;        /* path of the server's Unix-domain socket */
} TrSysClientParams;

typedef struct {
    STRUCT_TABLE_FCT structs;    /* application layouts (ids 256 up) */
    TRN_CLEANUP_FCT cleanup;     /* run by the SIGTERM handler; may be null */
} TrSysClientCallbacks;

/* The client's defaults: retry 1, service "ovieng", port 5730, time-outs
** 0, block sizes 0 (default) / 1024 / 32768 / 16384, caches 10 and 5,
** maxbuf 32767, minbuf 512, the other options 0. Host and socket file are
** left empty. */
void TrSysClientParamsInit(TrSysClientParams *params);

#define TRSYS_SERVICE_SIZE 33u   /* service name buffer of the profile reader */

/* Reads the transport keys of a profile section into params (after
** TrSysClientParamsInit): "so_reuseaddr", "so_keepalive", "so_linger",
** "so_force_af_inet" (booleans, default false), "so_sndbuf", "so_rcvbuf"
** (default 0), "service" (default "ovieng", into service, a buffer of
** TRSYS_SERVICE_SIZE bytes that params->service then points at),
** "tr_block" (default 0), "tr_timeout" (when present, both time-outs),
** else "tr_recv_timeout" and "tr_send_timeout" (default 0), "retry"
** (default 1). Host and socket file are left to the caller. A missing
** section or key gives the default; any other profile error ends the read
** with its code, logged under log id 2 as "<who>: MV_GetProfileBool(so_linger)"
** and the like. With file and section both null every default is taken. */
ERRCODE TrSysClientParamsRead(const char *file, const char *section, const char *who,
                              TrSysClientParams *params, char *service);

/* Opens the connection and stores the MASTER handle in *ppTrh (TR_NULL on
** failure, with nothing left open). Socket buffer sizes of 0 become the
** block size + 12. */
ERRCODE TrSysClientOpen(TrHandle **ppTrh, const TrSysClientParams *params,
                        const TrSysClientCallbacks *callbacks);

/* Closes the handle (CloseTr) and then its socket, whatever CloseTr
** returned; returns the result of CloseTr. */
ERRCODE TrSysClientClose(TrHandle **ppTrh);

/* Opens and connects the socket; *pFamily receives TRN_AF_UNIX or
** TRN_AF_INET (0 on failure). */
ERRCODE OpenClientSocket(TrnDesc **ppDesc, const char *service, U32 defport, const char *host,
                         const char *sockfile, U32 retry, const TrnSocketOptions *opts,
                         U32 *pFamily);

/* The same, each connect attempt given up after the time-out ({0,0}: as
** long as the system waits). TrSysClientOpen uses the send time-out. */
ERRCODE OpenClientSocketTimed(TrnDesc **ppDesc, const char *service, U32 defport, const char *host,
                              const char *sockfile, U32 retry, const TrnSocketOptions *opts,
                              U32 *pFamily, TrnTimeOut connectTimeout);

/* Copies "A.01.08" with its NUL when text is not null. */
ERRCODE trnsys_MvVersionGet(char *text);

/* Test support: connect attempts made by the last OpenClientSocket. */
U32 TrSysLastConnectAttempts(void);

#endif
