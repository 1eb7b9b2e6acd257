/* Shapes shared by the agenda calls (events, instances, selections, groups,
** requests, tasks, streams, rights): one request of typed items, one reply
** read to its end or tidied away. Not for callers of the layer.
**
** A reply is read either in one list (ApiReceive) or part by part
** (ApiPart). A refusing server (result not 0) may end its reply after any
** part: the parts it left out are not read and not a failure; the call
** then returns the server's result. A part missing from a reply that
** succeeded is a transport failure, logged and returned. */
#ifndef APICALL_H
#define APICALL_H

#include "apiint.h"
#include "oviapi2.h"
#include "ovicmp.h"

#define SID_TIME      273u   /* a time in minutes */
#define SID_DURATION  278u
#define SID_WORD16    280u   /* an instance number or flag word */
#define SID_FLAG      286u   /* a yes-or-no byte */
#define SID_STREAMID  288u
#define SID_SELWORD   289u   /* a selection word */
#define SID_REQUESTID 267u
#define SID_STAMPTYPE 309u

/* Sends one request of typed items (the list is closed here). */
template <typename... A>
static inline ERRCODE ApiSend(TrHandle *trh, U32 code, const char *text, A... items)
{
    TrHeader h = ApiHeader(code);
    ERRCODE rc = PutTrRequestVarg(trh, &h, items..., TR_ITEM_END);
    if (rc != 0) ApiLog(rc, text);
    return rc;
}

/* Reads the reply header, the result and the listed items; 0 when the
** exchange succeeded (the result is then in *result). */
template <typename... A>
static inline ERRCODE ApiReceive(TrHandle *trh, U32 *result, const char *text, A... items)
{
    TrHeader h = {0, 0, 0};
    *result = 0;
    ERRCODE rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, result, items..., TR_ITEM_END), *result);
    if (rc != 0) ApiLog(rc, text);
    return rc;
}

/* A request whose reply carries the result only: the transport failure,
** else the result. */
template <typename... A>
static inline ERRCODE ApiResultCall(TrHandle *trh, U32 code, const char *putText, const char *getText, A... items)
{
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, code, putText, items...);
    if (rc != 0) return rc;
    U32 result = 0;
    rc = ApiReceive(trh, &result, getText);
    return rc != 0 ? rc : result;
}

/* A request whose reply carries the result and one record: the record
** starts as start and reaches *out only when the result is 0. */
template <typename T, typename... A>
static inline ERRCODE ApiFetchCall(TrHandle *trh, U32 code, const char *putText, const char *getText, U32 outSid,
                                   const T &start, T *out, A... items)
{
    ApiTidyGuard guard(trh);
    ERRCODE rc = ApiSend(trh, code, putText, items...);
    if (rc != 0) return rc;
    U32 result = 0;
    T got = start;
    rc = ApiReceive(trh, &result, getText, outSid, &got);
    if (rc != 0) return rc;
    if (result == 0 && out != NULL) *out = got;
    return result;
}

/* A record of all zero bytes. */
template <typename T>
static inline T ApiZeroed()
{
    T v;
    memset(&v, 0, sizeof v);
    return v;
}

/* Writing a request by hand: the header with its data size, then the
** items one by one; the first failure is kept and logged. */
struct ApiRequest {
    TrHandle *trh;
    ERRCODE rc = 0;
    explicit ApiRequest(TrHandle *t) : trh(t) {}
    bool Start(U32 code, U32 size, const char *text)
    {
        TrHeader h = ApiHeader(code);
        h.size = size;
        rc = PutTrRequest(trh, &h);
        if (rc != 0) ApiLog(rc, text);
        return rc == 0;
    }
    bool Put(U32 structId, const void *rec, const char *text)
    {
        if (rc != 0) return false;
        rc = PutTrDataF(trh, structId, rec);
        if (rc != 0) ApiLog(rc, text);
        return rc == 0;
    }
    bool Bytes(const void *data, U32 count, const char *text)
    {
        if (rc != 0) return false;
        if (count == 0) return true;
        U32 n = count;
        rc = PutTrData(trh, data, &n);
        if (rc != 0) ApiLog(rc, text);
        return rc == 0;
    }
    void Fail(ERRCODE r, const char *text)
    {
        if (rc != 0) return;
        rc = r;
        ApiLog(r, text);
    }
};

/* Reading a reply by hand. */
struct ApiReply {
    TrHandle *trh;
    U32 result = 0;
    ERRCODE rc = 0;        /* first failure */
    bool ended = false;    /* a refusing server ended its reply early */
    explicit ApiReply(TrHandle *t) : trh(t) {}

    /* Reply header and result code. */
    bool Start(const char *headerText, const char *resultText)
    {
        TrHeader h = {0, 0, 0};
        rc = GetTrResponse(trh, &h);
        if (rc != 0) {
            ApiLog(rc, headerText);
            return false;
        }
        rc = GetTrDataF(trh, SID_RESULT, &result);
        if (rc != 0) {
            ApiLog(rc, resultText);
            return false;
        }
        return true;
    }
    /* One record; false when it was not read (failure or early end). */
    bool Part(U32 structId, void *out, const char *text)
    {
        if (rc != 0 || ended) return false;
        if (result != 0 && trh->datleft == 0) {
            ended = true;
            return false;
        }
        ERRCODE r = GetTrDataF(trh, structId, out);
        if (r == TR_ERR_SHORT && result != 0) {
            ended = true;
            return false;
        }
        if (r != 0) {
            rc = r;
            ApiLog(r, text);
            return false;
        }
        return true;
    }
    /* count raw bytes; false when they were not read whole. */
    bool Raw(void *out, U32 count, const char *text)
    {
        if (rc != 0 || ended) return false;
        if (count == 0) return true;
        U32 n = count;
        ERRCODE r = GetTrData(trh, out, &n);
        if (r == TR_ERR_SHORT && result != 0) {
            ended = true;
            return false;
        }
        if (r == 0 && n != count) r = TR_ERR_SHORT;
        if (r != 0) {
            rc = r;
            ApiLog(r, text);
            return false;
        }
        return true;
    }
    /* A failure found by the caller while reading (the reply is tidied). */
    void Fail(ERRCODE r, const char *text)
    {
        if (rc != 0) return;
        rc = r;
        ApiLog(r, text);
    }
    ERRCODE Outcome() const { return rc != 0 ? rc : result; }
};

/* Element count and id size of a caller's list; the first failure. */
static inline ERRCODE ApiListShape(HLIST list, U32 *count, U32 *idSize, U32 *dataSize)
{
    ERRCODE rc = 0;
    if (count != NULL && rc == 0) rc = MV_ListGetElemNum(list, count);
    if (idSize != NULL && rc == 0) rc = MV_ListGetIdSize(list, idSize);
    if (dataSize != NULL && rc == 0) rc = MV_ListGetDataSize(list, dataSize);
    return rc;
}

/* Packed size of a layout, 0 when unknown (the request then fails). */
static inline U32 ApiPackSize(TrHandle *trh, U32 structId)
{
    U32 size = 0;
    if (PackStructSizeGet(trh, structId, &size) != 0) return 0;
    return size;
}

/* Appends in list order (in key order on a sorted list). */
static inline ERRCODE ApiListAppend(HLIST list, const void *id, const void *data)
{
    ERRCODE rc = MV_ListAddLast(list, id, data);
    if (rc == MV_LIST_EADDLAST_SORTED) rc = MV_ListAddTo(list, id, data);
    return rc;
}

/* Destroys a list this call created; the caller's pointer becomes null. */
static inline void ApiDropCreated(HLIST *list, bool created)
{
    if (created && list != NULL && *list != NULL) MV_ListDestroy(list);
}

#endif
