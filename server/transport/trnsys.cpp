/* Client connection to the calendar server. */
#include "trnsys.h"

#include "netwrk.h"

#include "morvane/errlog.h"

#include <arpa/inet.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static U32 sLastAttempts = 0;   /* connect attempts of the last OpenClientSocket */

U32 TrSysLastConnectAttempts(void) { return sLastAttempts; }

ERRCODE trnsys_MvVersionGet(char *text)
{
    if (text != NULL) memcpy(text, "A.01.08", 8);
    return 0;
}

void TrSysClientParamsInit(TrSysClientParams *p)
{
    memset(p, 0, sizeof *p);
    p->retry = 1;
    p->service = TRSYS_DEFAULT_SERVICE;
    p->defport = TRSYS_DEFAULT_PORT;
    p->config.minblock = 1024;
    p->config.maxblock = 32768;
    p->config.defblock = 16384;
    p->config.scache = 10;
    p->config.dcache = 5;
    p->options.maxbuf = 32767;
    p->options.minbuf = 512;
}

static void dump_failure(const char *host, const char *service, const char *sockfile)
{
    DumpErrLog(TRN_LOG_NETWORK,
               "OpenClientSocket: host = \"%s\"\n"
               "                  service = \"%s\"\n"
               "                  socket file = \"%s\"",
               host ? host : "not specified", service ? service : "not specified",
               sockfile ? sockfile : "not specified");
}

ERRCODE OpenClientSocket(TrnDesc **ppDesc, const char *service, U32 defport, const char *host,
                         const char *sockfile, U32 retry, const TrnSocketOptions *opts,
                         U32 *pFamily)
{
    return OpenClientSocketTimed(ppDesc, service, defport, host, sockfile, retry, opts, pFamily,
                                 TrnTimeOut{0, 0});
}

ERRCODE OpenClientSocketTimed(TrnDesc **ppDesc, const char *service, U32 defport, const char *host,
                              const char *sockfile, U32 retry, const TrnSocketOptions *opts,
                              U32 *pFamily, TrnTimeOut connectTimeout)
{
    *ppDesc = NULL;
    *pFamily = 0;
    sLastAttempts = 0;
    const char *fail = NULL;
    ERRCODE rc = client_sig_installed() ? 0 : client_siginstall();
    U32 addr = NET_INADDR_NONE, port = 0;
    U32 family = TRN_AF_INET;
    TrnSockAddr sa;
    memset(&sa, 0, sizeof sa);

    if (rc != 0) fail = "OpenClientSocket: signals";
    if (rc == 0 && (rc = mv_gethostinetaddr(host, &addr)) != 0) fail = "OpenClientSocket: mv_gethostinetaddr";
    if (rc == 0 && (rc = mv_getservport(service, defport, &port)) != 0) fail = "OpenClientSocket: mv_getservport";
    if (rc == 0 && !(opts != NULL && opts->force_inet != 0)) {
        char name[65];
        memset(name, 0, sizeof name);
        if (gethostname(name, sizeof name - 1) != 0) {
            rc = NET_ERR_NO_HOST;
            fail = "OpenClientSocket: gethostname";
        } else {
            struct hostent *he = mv_gethostbyname(name);
            if (he == NULL) {
                rc = NET_ERR_HOST_LOOKUP;
                fail = "OpenClientSocket: mv_gethostbyname(local host)";
            } else if (memcmp(he->h_addr_list[0], &addr, 4) == 0) {
                family = TRN_AF_UNIX;
            }
        }
    }
    if (rc == 0) {
        if (family == TRN_AF_UNIX) {
            if (sockfile == NULL || sockfile[0] == '\0') {
                rc = NET_ERR_SOCKFILE;
                fail = "OpenClientSocket: no socket file specified";
            } else if (strlen(sockfile) > TRSYS_SOCKFILE_MAX) {
                rc = NET_ERR_SOCKFILE;
                fail = "OpenClientSocket: socket file name too long";
            } else {
                sa.un.sun_family = AF_UNIX;
                memcpy(sa.un.sun_path, sockfile, strlen(sockfile) + 1);
            }
        } else {
            sa.in.sin_family = AF_INET;
            sa.in.sin_port = (in_port_t)port;
            sa.in.sin_addr.s_addr = addr;
        }
    }
    TrnDesc *d = NULL;
    if (rc == 0) {
        *pFamily = family;
        rc = TrnDescCreate(&d, family == TRN_AF_UNIX ? DESC_USOCKET : DESC_ISOCKET, &sa, opts);
        if (rc != 0) fail = "OpenClientSocket: TrnDescCreate";
    }
    if (rc == 0 && opts != NULL && (rc = TrnDescSetOpt(d, opts)) != 0) fail = "OpenClientSocket: TrnDescSetOpt";
    if (rc == 0) {
        U32 attempts = family == TRN_AF_UNIX ? 1 : (retry > TRSYS_RETRY_MAX ? TRSYS_RETRY_MAX : retry) + 1;
        int firstErrno = 0;
        rc = NET_ERR_CONNECT;
        for (U32 i = 0; i < attempts; i++) {
            sLastAttempts++;
            if (TrnDescConnectTimed(d, &sa, connectTimeout) == 0) {
                rc = 0;
                break;
            }
            if (i == 0) firstErrno = errno;
            if (family == TRN_AF_INET && i + 1 < attempts) {
                /* A failed connect leaves a TCP socket unusable: start over. */
                TrnDescReset(&d);
                if (TrnDescFill(&d, NULL, NULL) != 0) break;
                if (opts != NULL && SetSocketOpt(TRN_AF_INET, d->socket, opts) != 0) break;
            }
        }
        if (rc != 0) {
            errno = firstErrno;
            fail = "OpenClientSocket: connect";
        }
    }
    if (rc != 0) {
        WriteErrLog(TRN_LOG_NETWORK, rc, fail);
        *pFamily = 0;
        TrnDescDestroy(&d);
        dump_failure(host, service, sockfile);
        return rc;
    }
    mv_errnoset(0);
    client_sigmark_installed();
    *ppDesc = d;
    return 0;
}

ERRCODE TrSysClientOpen(TrHandle **ppTrh, const TrSysClientParams *params,
                        const TrSysClientCallbacks *callbacks)
{
    *ppTrh = TR_NULL;
    StructDesc header;
    memset(&header, 0, sizeof header);
    ERRCODE rc = ProbeStruct(STRUCT_ID_HEADER, &header);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_CLIENT, rc, "TrSysClientOpen: ProbeStruct");
        return rc;
    }
    U32 headerSize = header.WireSize;
    free(header.Layout);

    TrnSocketOptions opts = params->options;
    U32 block = params->config.blocksiz ? params->config.blocksiz : params->config.defblock;
    S32 automatic = block > 0x7fffffffu - headerSize ? 0x7fffffff : (S32)(block + headerSize);
    if (opts.sndbuf == 0) opts.sndbuf = automatic;
    if (opts.rcvbuf == 0) opts.rcvbuf = automatic;

    client_sigaction(callbacks != NULL ? callbacks->cleanup : NULL);

    char host[TRSYS_HOST_SIZE + 1];
    memcpy(host, params->host, TRSYS_HOST_SIZE);
    host[TRSYS_HOST_SIZE] = '\0';

    TrnDesc *d = NULL;
    U32 family = 0;
    TrnTimeOut connectTimeout = {params->config.send_timeout ? params->config.send_timeout
                                                             : TR_DEFAULT_TIMEOUT_SEC, 0};
    rc = OpenClientSocketTimed(&d, params->service, params->defport, host, params->sockfile,
                               params->retry, &opts, &family, connectTimeout);
    if (rc != 0) {
        WriteErrLog(TRN_LOG_CLIENT, rc, "TrSysClientOpen: OpenClientSocket");
        return rc;
    }
    rc = OpenTr(ppTrh, callbacks != NULL ? callbacks->structs : NULL, d, family, &params->config,
                TR_MODE_MASTER);
    if (rc != 0) {
        TrnDescDestroy(&d);
        WriteErrLog(TRN_LOG_CLIENT, rc, "TrSysClientOpen: OpenTr");
        return rc;
    }
    mv_errnoset(0);
    return 0;
}

ERRCODE TrSysClientClose(TrHandle **ppTrh)
{
    if (ppTrh == NULL || *ppTrh == TR_NULL) {
        WriteErrLog(TRN_LOG_CLIENT, TR_ERR_NULL, "TrSysClientClose: CloseTr");
        return TR_ERR_NULL;
    }
    TrnDesc *d = (*ppTrh)->sfd;
    ERRCODE rc = CloseTr(ppTrh);
    TrnDescDestroy(&d);
    if (rc == TR_ERR_STOPPED)
        WriteErrLog(TRN_LOG_CLIENT, rc, "TrSysClientClose: CloseTr executed AbortTr");
    else if (rc != 0)
        WriteErrLog(TRN_LOG_CLIENT, rc, "TrSysClientClose: CloseTr");
    else
        mv_errnoset(0);
    return rc;
}
