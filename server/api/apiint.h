/* Helpers shared by the calls of the server interface (not for callers). */
#ifndef APIINT_H
#define APIINT_H

#include "apiframe.h"
#include "netpak.h"
#include "struct.h"
#include "ovistruct.h"
#include "morvane/errlog.h"

#include <stdio.h>
#include <string.h>

/* Layout ids of the items the calls send and receive. */
#define SID_BYTE    128u
#define SID_SHORT   129u
#define SID_LONG    130u
#define SID_RESULT  134u

static inline void ApiLog(ERRCODE rc, const char *text) { WriteErrLog(API_LOG, rc, text); }

/* A request header with its code; the data size is filled by the sender. */
static inline TrHeader ApiHeader(U32 code)
{
    TrHeader h = {code, 0, 0};
    return h;
}

/* The transport's report of an item that the reply does not carry: a
** refusing server may end its reply after the result code. */
static inline MVBOOL ApiItemMissing(ERRCODE rc)
{
    return rc == TR_ERR_NULLSTR || rc == TR_ERR_SHORT ? MV_TRUE : MV_FALSE;
}

/* (result by reference: it is read after the reply call has filled it.)
** The transport failure of a reply read, or 0 when the exchange succeeded:
** a text cut to its buffer or sent empty is no failure, nor is an item
** that a refusing server (result not 0) left out after its result. */
static inline ERRCODE ApiReplyFailure(ERRCODE rc, const U32 &result)
{
    if (rc == TR_ERR_STRLONG || rc == TR_ERR_STRTERM || rc == TR_ERR_BINLONG || rc == TR_ERR_NULLSTR) return 0;
    return rc != 0 && result != 0 && rc == TR_ERR_SHORT ? 0 : rc;
}

/* A result code of the server (0x132xx), as against a failure on the way. */
static inline MVBOOL ApiIsServerResult(ERRCODE rc)
{
    return (rc >> 8) == 0x132u ? MV_TRUE : MV_FALSE;
}

/* Ends a transaction left half-way (a request not written to its end, a
** reply not read to its end), so the connection carries the next one. */
void ApiTidy(TrHandle *trh);

/* Runs ApiTidy when a call leaves, whatever way it leaves. */
struct ApiTidyGuard {
    TrHandle *trh;
    explicit ApiTidyGuard(TrHandle *t) : trh(t) {}
    ~ApiTidyGuard() { ApiTidy(trh); }
    ApiTidyGuard(const ApiTidyGuard &) = delete;
    ApiTidyGuard &operator=(const ApiTidyGuard &) = delete;
};

/* Bounded copy that always terminates (size 0 writes nothing). */
static inline void ApiCopy(char *dst, const char *src, size_t size)
{
    if (dst == NULL || size == 0) return;
    if (src == NULL) src = "";
    size_t n = strlen(src);
    if (n >= size) n = size - 1;
    memcpy(dst, src, n);
    dst[n] = '\0';
}

/* Installs the record code's session services (done when a session opens). */
void ApiSessionServicesInstall(void);

#endif
