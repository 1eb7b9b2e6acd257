/* Service and host lookup, socket options. */
#include "netwrk.h"

#include "morvane/errlog.h"

#include <arpa/inet.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

struct servent *mv_getservbyname(const char *serv, const char *proto)
{
    if (serv == NULL) {
        DumpErrLog(TRN_LOG_NETWORK, "mv_getservbyname: serv pointer is NULL");
        return NULL;
    }
    if (proto == NULL) {
        DumpErrLog(TRN_LOG_NETWORK, "mv_getservbyname: proto pointer is NULL");
        return NULL;
    }
    struct servent *se = getservbyname(serv, proto);
    if (se == NULL)
        DumpErrLog(TRN_LOG_NETWORK,
                   "mv_getservbyname: getservbyname failed\n"
                   "                  service=\"%s\", protocol=\"%s\"", serv, proto);
    return se;
}

struct hostent *mv_gethostbyname(const char *host)
{
    if (host == NULL) {
        DumpErrLog(TRN_LOG_NETWORK, "mv_gethostbyname: host pointer is NULL");
        return NULL;
    }
    struct hostent *he = gethostbyname(host);
    if (he == NULL || he->h_addrtype != AF_INET || he->h_length != 4 ||
        he->h_addr_list == NULL || he->h_addr_list[0] == NULL) {
        DumpErrLog(TRN_LOG_NETWORK,
                   "mv_gethostbyname: gethostbyname failed\n"
                   "                  host=\"%s\"", host);
        return NULL;
    }
    return he;
}

ERRCODE mv_getservport(const char *service, U32 defaultPort, U32 *pPort)
{
    *pPort = 0;
    if (service == NULL) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_NO_SERVICE, "mv_getservport: no service name");
        return NET_ERR_NO_SERVICE;
    }
    struct servent *se = mv_getservbyname(service, "tcp");
    if (se != NULL) {
        *pPort = (U32)(U16)se->s_port;
        return 0;
    }
    if (defaultPort >= 1) {
        *pPort = htons((U16)(defaultPort & 0xffffu));
        DumpErrLog(TRN_LOG_NETWORK, "mv_getservbyname: using default port %lu",
                   (U32)(defaultPort & 0xffffu));
        return 0;
    }
    WriteErrLog(TRN_LOG_NETWORK, NET_ERR_SERVICE_LOOKUP,
                "getservbyname: error, probable cause:\n"
                "  the service is not listed in the services database\n"
                "  (/etc/services or the name service) for protocol tcp,\n"
                "  and no default port was given");
    return NET_ERR_SERVICE_LOOKUP;
}

ERRCODE mv_rgethostbyname(const char *host, struct hostent *pEntry)
{
    if (host == NULL) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_NULL_HOST, "mv_rgethostbyname: host is NULL");
        return NET_ERR_NULL_HOST;
    }
    if (pEntry == NULL) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_NULL_ENTRY, "mv_rgethostbyname: entry is NULL");
        return NET_ERR_NULL_ENTRY;
    }
    struct hostent *he = mv_gethostbyname(host);
    if (he == NULL) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_HOST_LOOKUP, "mv_rgethostbyname: gethostbyname");
        return NET_ERR_HOST_LOOKUP;
    }
    *pEntry = *he;
    return 0;
}

ERRCODE mv_gethostinetaddr(const char *host, U32 *pAddr)
{
    *pAddr = NET_INADDR_NONE;
    if (host == NULL) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_NO_HOST,
                    "mv_gethostinetaddr: no host argument specified");
        return NET_ERR_NO_HOST;
    }
    in_addr_t a = inet_addr(host);
    if (a != (in_addr_t)NET_INADDR_NONE) {
        *pAddr = (U32)a;
        return 0;
    }
    struct hostent he;
    ERRCODE rc = mv_rgethostbyname(host, &he);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_NETWORK, rc, "mv_gethostinetaddr: mv_rgethostbyname");
        return rc;
    }
    memcpy(pAddr, he.h_addr_list[0], 4);
    return 0;
}

/* First address of the local host's name. */
static ERRCODE local_host_addr(U32 *pAddr)
{
    char name[65];
    memset(name, 0, sizeof name);
    if (gethostname(name, sizeof name - 1) != 0) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_NO_HOST, "TrnGetHostInfo: gethostname");
        return NET_ERR_NO_HOST;
    }
    struct hostent *he = mv_gethostbyname(name);
    if (he == NULL) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_HOST_LOOKUP, "TrnGetHostInfo: mv_gethostbyname");
        return NET_ERR_HOST_LOOKUP;
    }
    memcpy(pAddr, he->h_addr_list[0], 4);
    return 0;
}

ERRCODE TrnGetHostInfo(const char *host, U32 *pAddr, MVBOOL *pLocal,
                       struct sockaddr_in *sa, MVBOOL wildcard)
{
    *pLocal = MV_FALSE;
    ERRCODE rc = mv_gethostinetaddr(host, pAddr);
    if (rc != 0) return rc;
    U32 local = 0;
    rc = local_host_addr(&local);
    if (rc != 0) return rc;
    *pLocal = local == *pAddr ? MV_TRUE : MV_FALSE;
    if (sa != NULL)
        sa->sin_addr.s_addr = wildcard ? htonl(INADDR_ANY) : *pAddr;
    return 0;
}

ERRCODE TrnIsLocalHost(MVBOOL *pLocal, const char *host)
{
    U32 addr;
    return TrnGetHostInfo(host, &addr, pLocal, NULL, MV_FALSE);
}

static ERRCODE set_int_opt(int sock, int level, int name, int value, const char *step)
{
    if (setsockopt(sock, level, name, &value, sizeof value) != 0) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_SETOPT, step);
        return NET_ERR_SETOPT;
    }
    return 0;
}

ERRCODE SetSocketLingerOn(int sock)
{
    struct linger lg;
    lg.l_onoff = 1;
    lg.l_linger = 0;
    if (setsockopt(sock, SOL_SOCKET, SO_LINGER, &lg, sizeof lg) != 0) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_SETOPT, "SetSocketLingerOn: setsockopt");
        return NET_ERR_SETOPT;
    }
    return 0;
}

ERRCODE SetSocketOpt(U32 family, int sock, const TrnSocketOptions *o)
{
    ERRCODE rc;
    if (o->maxbuf < o->minbuf) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_MINMAX, "SetSocketOpt: minbuf greater than maxbuf");
        return NET_ERR_MINMAX;
    }
    MVBOOL inet = family == TRN_AF_INET ? MV_TRUE : MV_FALSE;
    if (inet) {
        if (o->linger != 0 && o->linger != 1) {
            WriteErrLog(TRN_LOG_NETWORK, NET_ERR_LINGER, "SetSocketOpt: bad LINGER parameter");
            return NET_ERR_LINGER;
        }
        if (o->linger == 0 && (rc = SetSocketLingerOn(sock)) != 0) return rc;
        if (o->keepalive != 0 && o->keepalive != 1) {
            WriteErrLog(TRN_LOG_NETWORK, NET_ERR_KEEPALIVE, "SetSocketOpt: bad KEEPALIVE parameter");
            return NET_ERR_KEEPALIVE;
        }
        if (o->keepalive == 1 &&
            (rc = set_int_opt(sock, SOL_SOCKET, SO_KEEPALIVE, 1, "SetSocketOpt: SO_KEEPALIVE")) != 0)
            return rc;
        if (o->reuseaddr != 0 && o->reuseaddr != 1) {
            WriteErrLog(TRN_LOG_NETWORK, NET_ERR_REUSEADDR, "SetSocketOpt: bad REUSEADDR parameter");
            return NET_ERR_REUSEADDR;
        }
        if (o->reuseaddr == 1 &&
            (rc = set_int_opt(sock, SOL_SOCKET, SO_REUSEADDR, 1, "SetSocketOpt: SO_REUSEADDR")) != 0)
            return rc;
    }
    if (o->sndbuf != 0 && (o->sndbuf < o->minbuf || o->sndbuf > o->maxbuf)) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_BUFSIZE, "SetSocketOpt: bad SNDBUF parameter");
        return NET_ERR_BUFSIZE;
    }
    if (o->rcvbuf != 0 && (o->rcvbuf < o->minbuf || o->rcvbuf > o->maxbuf)) {
        WriteErrLog(TRN_LOG_NETWORK, NET_ERR_BUFSIZE, "SetSocketOpt: bad RCVBUF parameter");
        return NET_ERR_BUFSIZE;
    }
    if (inet) {
        if (o->sndbuf != 0 &&
            (rc = set_int_opt(sock, SOL_SOCKET, SO_SNDBUF, o->sndbuf, "SetSocketOpt: SO_SNDBUF")) != 0)
            return rc;
        if (o->rcvbuf != 0 &&
            (rc = set_int_opt(sock, SOL_SOCKET, SO_RCVBUF, o->rcvbuf, "SetSocketOpt: SO_RCVBUF")) != 0)
            return rc;
    }
    return 0;
}
