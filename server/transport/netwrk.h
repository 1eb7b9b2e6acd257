/* Service and host name lookup, and the socket option block.
**
** Ports and Internet addresses are kept in network byte order. */
#ifndef HV_TRANSPORT_NETWRK_H
#define HV_TRANSPORT_NETWRK_H

#include "trntypes.h"

#include <netdb.h>
#include <netinet/in.h>

/* Result codes (range 0x113xx, log id 275; the client connection adds
** its own codes of the range in trnsys.h) */
#define NET_ERR_NO_SERVICE     0x11301u  /* no service name */
#define NET_ERR_HOST_LOOKUP    0x11302u  /* host name lookup failed */
#define NET_ERR_SERVICE_LOOKUP 0x11303u  /* service unknown and no default port */
#define NET_ERR_NO_HOST        0x1130au  /* no host name */
#define NET_ERR_SETOPT         0x1130cu  /* setsockopt failed */
#define NET_ERR_BUFSIZE        0x1130du  /* sndbuf or rcvbuf outside minbuf..maxbuf */
#define NET_ERR_KEEPALIVE      0x1130eu  /* keepalive neither 0 nor 1 */
#define NET_ERR_LINGER         0x1130fu  /* linger neither 0 nor 1 */
#define NET_ERR_MINMAX         0x11323u  /* minbuf greater than maxbuf */
#define NET_ERR_REUSEADDR      0x11324u  /* reuseaddr neither 0 nor 1 */
#define NET_ERR_NULL_HOST      0x11327u  /* null host name to the host lookup */
#define NET_ERR_NULL_ENTRY     0x11328u  /* null host entry to the host lookup */

#define NET_INADDR_NONE 0xffffffffu

/* The system's entry, or null (an informational line is logged). */
struct servent *mv_getservbyname(const char *serv, const char *proto);
struct hostent *mv_gethostbyname(const char *host);

/* Port of service for "tcp" in *pPort; when the system has no entry, the
** low 16 bits of defaultPort (logged "mv_getservbyname: using default
** port %lu"), or NET_ERR_SERVICE_LOOKUP when defaultPort is 0. */
ERRCODE mv_getservport(const char *service, U32 defaultPort, U32 *pPort);

/* Copies the host entry found into *pEntry (its pointers stay the
** system's: use it before the next lookup). */
ERRCODE mv_rgethostbyname(const char *host, struct hostent *pEntry);

/* Internet address of a dotted address or a host name; NET_INADDR_NONE
** on failure. A dotted address is never looked up by name. */
ERRCODE mv_gethostinetaddr(const char *host, U32 *pAddr);

/* Resolves host into *pAddr and sets *pLocal when it is the local host's
** first address. With sa given, its address becomes the host's, or the
** wildcard address when wildcard is set. */
ERRCODE TrnGetHostInfo(const char *host, U32 *pAddr, MVBOOL *pLocal,
                       struct sockaddr_in *sa, MVBOOL wildcard);
ERRCODE TrnIsLocalHost(MVBOOL *pLocal, const char *host);

/* Checks the option block and applies it. Unix-domain sockets (family 1)
** get the checks only; Internet sockets (family 2) get linger, keep-alive,
** reuse-address and the buffer sizes. */
ERRCODE SetSocketOpt(U32 family, int sock, const TrnSocketOptions *opts);

/* Lingering close on with 0 seconds. */
ERRCODE SetSocketLingerOn(int sock);

#endif
