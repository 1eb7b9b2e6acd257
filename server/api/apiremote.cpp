/* Remote-node reads: requests 429-431, 457-465 and 482, and the composed
** reads built on them. */
#include "apiint.h"
#include "apiremote.h"
#include "apiitem.h"

#include "ovicmp.h"

#include <errno.h>
#include <initializer_list>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

const U32 SID_TIME = 273u;

void log_step(ERRCODE rc, const char *who, const char *step)
{
    char text[128];
    snprintf(text, sizeof text, "%s: %s", who, step);
    ApiLog(rc, text);
}

/* The result lists of an event read: made here when the caller's handle
** is null, and destroyed again when the call fails. */
struct ResultLists {
    HLIST *lists[3];          /* events, instances, attendances */
    bool made[3] = {false, false, false};
    bool keep = false;
    ResultLists(HLIST *events, HLIST *instances, HLIST *attendances) : lists{events, instances, attendances} {}
    ~ResultLists()
    {
        if (keep) return;
        for (int i = 0; i < 3; i++)
            if (made[i]) MV_ListDestroy(lists[i]);
    }
    ERRCODE Prepare(const char *who)
    {
        static const char *const steps[3] = {"Can't create event list", "Can't create instance list",
                                             "Can't create attendance list"};
        static const ERRCODE codes[3] = {RNC_E_INSTLIST, RNC_E_INSTLIST, RNC_E_ATTLIST};
        for (int i = 0; i < 3; i++) {
            if (lists[i] == NULL || *lists[i] != NULL) continue;
            ERRCODE rc = i == 0 ? EventListCreate(lists[i]) : i == 1 ? EventInstanceListCreate(lists[i])
                                                                     : EventAttendListCreate(lists[i]);
            if (rc != 0) {
                log_step(codes[i], who, steps[i]);
                return codes[i];
            }
            made[i] = true;
        }
        return 0;
    }
    U32 Wanted(int i) const { return lists[i] != NULL ? 1u : 0u; }
};

/* Reads the records after the counts: one event (when E and wanted), I
** instances and A attendances, each added to its list. */
ERRCODE read_records(TrHandle *trh, const char *who, U32 e, U32 i, U32 a, OVIAPI_Event *event, HLIST *events,
                     HLIST *instances, HLIST *attendances)
{
    for (U32 k = 0; k < e; k++) {
        OVIAPI_Event rec;
        memset(&rec, 0, sizeof rec);
        ERRCODE rc = GetTrDataF(trh, OVI_SID_EVENT, &rec);
        if (rc != 0) return log_step(rc, who, "GetTrDataF(1)"), rc;
        if (events != NULL && *events != NULL && (rc = MV_ListAddTo(*events, &rec.xEventId, &rec)) != 0)
            return log_step(rc, who, "Can't add to List"), rc;
        if (events == NULL && event != NULL && k == 0) *event = rec;
    }
    for (U32 k = 0; k < i; k++) {
        OVIAPI_EventInstance rec;
        memset(&rec, 0, sizeof rec);
        ERRCODE rc = GetTrDataF(trh, OVI_SID_EVINST, &rec);
        if (rc != 0) return log_step(rc, who, "GetTrDataF(2)"), rc;
        if (instances != NULL && *instances != NULL && (rc = MV_ListAddTo(*instances, &rec.xEvInstId, &rec)) != 0)
            return log_step(rc, who, "Can't add to List"), rc;
    }
    for (U32 k = 0; k < a; k++) {
        OVIAPI_EventAttendance rec;
        memset(&rec, 0, sizeof rec);
        ERRCODE rc = GetTrDataF(trh, OVI_SID_EVATT, &rec);
        if (rc != 0) return log_step(rc, who, "GetTrDataF(2)"), rc;
        if (attendances != NULL && *attendances != NULL &&
            (rc = MV_ListAddTo(*attendances, &rec.xEvInstAttId, &rec)) != 0)
            return log_step(rc, who, "Can't add to List"), rc;
    }
    return 0;
}

/* A plain exchange: request items already sent; the reply's result, the
** position and up to two more 32-bit words. */
ERRCODE position_reply(TrHandle *trh, TrHeader *h, const char *getText, U32 *position, U32 *word)
{
    U32 result = 0, pos = 0, w = 0;
    ERRCODE rc = ApiReplyFailure(
        GetTrResponseVarg(trh, h, SID_RESULT, &result, SID_LONG, &pos, TR_ITEM_ARRAY, word != NULL ? 1u : 0u,
                          SID_LONG, &w, TR_ITEM_END),
        result);
    if (rc != 0) {
        ApiLog(rc, getText);
        return rc;
    }
    if (position != NULL) *position = pos;
    if (word != NULL) *word = w;
    return result;
}

ERRCODE instance_size(BaseAccess *ba, U32 code, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, U32 *value,
                      U32 *position, const char *put, const char *get)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(code);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, inst,
                                  TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, put);
        return rc;
    }
    U32 v = 0;
    rc = position_reply(trh, &h, get, position, &v);
    if (value != NULL) *value = v;
    return rc;
}

ERRCODE write_all(int fd, const char *data, U32 count)
{
    while (count > 0) {
        ssize_t n = write(fd, data, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return API_E_SHORTWRITE;
        data += n;
        count -= (U32)n;
    }
    return 0;
}

}  // namespace

ERRCODE RNC_EvInstCommentSizeGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, U32 *length,
                                 U32 *position)
{
    return instance_size(ba, 461, rncMode, mode, inst, length, position, "RNC_EvInstCommentSizeGet: PutTrRequestVarg",
                         "RNC_EvInstCommentSizeGet: GetTrResponseVarg");
}

ERRCODE RNC_EvInstAttachSizeGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, U32 *size,
                                U32 *position)
{
    return instance_size(ba, 462, rncMode, mode, inst, size, position, "RNC_EvInstAttachSizeGet: PutTrRequestVarg",
                         "RNC_EvInstAttachSizeGet: GetTrResponseVarg");
}

ERRCODE RNC_EvInstCommentGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, char *buffer,
                             U32 bufferSize, U32 *length, OVI_STREAM_PROGRESS progress, U32 *position)
{
    (void)progress;
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    U32 pos = 0;
    struct Out {
        U32 *p;
        U32 &v;
        ~Out()
        {
            if (p != NULL) *p = v;
        }
    } out{position, pos};
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(459);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, inst,
                                  TR_ITEM_END);
    if (rc != 0) return ApiLog(rc, "RNC_EvInstCommentGet: PutTrRequestVarg()"), rc;
    if ((rc = GetTrResponse(trh, &h)) != 0) return ApiLog(rc, "RNC_EvInstCommentGet: GetTrResponse"), rc;
    U32 result = 0, len = 0;
    if ((rc = GetTrDataF(trh, SID_RESULT, &result)) != 0)
        return ApiLog(rc, "RNC_EvInstCommentGet: GetTrDataF(apicode)"), rc;
    if (result != 0) return result;
    if ((rc = GetTrDataF(trh, SID_LONG, &pos)) != 0)
        return ApiLog(rc, "RNC_EvInstCommentGet: GetTrDataF(Position)"), rc;
    if ((rc = GetTrDataF(trh, SID_LONG, &len)) != 0)
        return ApiLog(rc, "RNC_EvInstCommentGet: GetTrDataF(StreamSize)"), rc;
    if (len > bufferSize || (len != 0 && buffer == NULL)) {
        AbortTr(trh);
        return API_E_BUFSMALL;
    }
    if (len == 0) return 0;
    U32 got = len;
    if ((rc = GetTrData(trh, buffer, &got)) != 0 || got != len)
        return ApiLog(rc != 0 ? rc : TR_ERR_SHORT, "RNC_EvInstCommentGet: GetTrDataF(StreamSize)"),
               rc != 0 ? rc : TR_ERR_SHORT;
    if (length != NULL) *length = len;
    return 0;
}

ERRCODE RNC_EvInstAttachGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst,
                            OVIAPI_File *description, U32 *size, const char *path, int openFlags, int *systemError,
                            OVI_STREAM_PROGRESS progress, U32 *position)
{
    static const char who[] = "RNC_EvInstAttachGet";
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    bool last = rncMode == RNC_MODE_LAST;
    if (!last && path == NULL) return 0;
    U32 pos = 0;
    int fd = -1;
    char *buf = NULL;
    U32 block = ba->FileIoAreaSize;
    struct Tidy {
        U32 *p;
        U32 &pos;
        int &fd;
        char *&buf;
        ~Tidy()
        {
            if (p != NULL) *p = pos;
            if (fd >= 0) close(fd);
            free(buf);
        }
    } tidy{position, pos, fd, buf};
    if (!last) {
        if (block == 0 || block >= 65536u) {
            ERRCODE code = block == 0 ? API_E_IOAREA : 79478u;
            log_step(code, who, "IO area size too large");
            return code;
        }
        if ((buf = (char *)malloc(block)) == NULL) return log_step(API_E_FILEMALLOC, who, "malloc failure"),
                                                         API_E_FILEMALLOC;
        errno = 0;
        fd = open(path, openFlags, 0600);
        if (fd < 0) {
            if (systemError != NULL) *systemError = errno;
            log_step(API_E_LOCALFILE, who, "open");
            return API_E_LOCALFILE;
        }
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(460);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_XINSTANCEID, inst,
                                  TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg()"), rc;
    if ((rc = GetTrResponse(trh, &h)) != 0) return log_step(rc, who, "GetTrResponse"), rc;
    U32 result = 0, total = 0;
    if ((rc = GetTrDataF(trh, SID_RESULT, &result)) != 0) return log_step(rc, who, "GetTrDataF(apicode)"), rc;
    if (result != 0) return result;
    if ((rc = GetTrDataF(trh, SID_LONG, &pos)) != 0) return log_step(rc, who, "GetTrDataF(Position)"), rc;
    OVIAPI_File desc;
    memset(&desc, 0, sizeof desc);
    if ((rc = GetTrDataF(trh, OVI_SID_FILE, &desc)) != 0 || (rc = GetTrDataF(trh, SID_LONG, &total)) != 0)
        return log_step(rc, who, "GetTrDataF(StreamSize)"), rc;
    if (description != NULL) *description = desc;
    if (size != NULL) *size = total;
    if (last) {
        /* nowhere to write: data announced on a last try is skipped */
        if (total != 0 && (rc = FlushTrData(trh, total)) != 0) return log_step(rc, who, "GetTrDataF(StreamSize)"), rc;
        return 0;
    }
    if (progress != NULL) progress(ba, OVI_STREAM_START, total, 0);
    for (U32 left = total; left > 0;) {
        U32 n = left < block ? left : block, got = n;
        if ((rc = GetTrData(trh, buf, &got)) != 0 || got != n) {
            rc = rc != 0 ? rc : TR_ERR_SHORT;
            return log_step(rc, who, "GetTrDataF(StreamSize)"), rc;
        }
        if ((rc = write_all(fd, buf, n)) != 0) return log_step(rc, who, "Can't write to file"), rc;
        left -= n;
        if (progress != NULL) progress(ba, OVI_STREAM_BLOCK, total, total - left);
    }
    int cfd = fd;
    fd = -1;
    if (close(cfd) != 0) return log_step(API_E_FILECLOSE, who, "close"), API_E_FILECLOSE;
    if (progress != NULL) progress(ba, OVI_STREAM_END, total, total);
    return 0;
}

/* ---- event reads ---- */

ERRCODE RNC_EventGetById(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xEvendId *id, OVIAPI_Event *event,
                         HLIST *instances, HLIST *attendances, U32 *position)
{
    static const char who[] = "RNC_EventGetById";
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    U32 pos = 0;
    struct Out {
        U32 *p;
        U32 &v;
        ~Out()
        {
            if (p != NULL) *p = v;
        }
    } out{position, pos};
    ResultLists lists(NULL, instances, attendances);
    if (ERRCODE rc = lists.Prepare(who)) return rc;
    U8 w[3] = {(U8)(event != NULL), (U8)lists.Wanted(1), (U8)lists.Wanted(2)};
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(457);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_XEVENTID, id,
                                  SID_BYTE, &w[0], SID_BYTE, &w[1], SID_BYTE, &w[2], TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    U32 result = 0, e = 0, i = 0, a = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &pos, SID_LONG, &e, SID_LONG, &i,
                                           SID_LONG, &a, TR_ITEM_END),
                         result);
    if (rc != 0) return log_step(rc, who, "GetTrResponseVarg"), rc;
    if (result != 0) return result;
    if ((rc = read_records(trh, who, event != NULL && e != 0 ? 1 : 0, i, a, event, NULL, instances, attendances)) != 0)
        return rc;
    lists.keep = true;
    return 0;
}

ERRCODE do_EventGetByXEvInstAttId(TrHandle *trh, U32 mode, U32 rncMode, OVIAPI_xEvInstAttId att, OVIAPI_xItemId item,
                                  OVIAPI_Event *event, HLIST *instances, HLIST *attendances, U32 *instanceCount,
                                  U32 *secondCount)
{
    static const char who[] = "do_EventGetByXEvInstAttId";
    if (trh == NULL) return log_step(API_E_NULLTRH, who, "transaction handle NULL"), API_E_NULLTRH;
    ResultLists lists(NULL, instances, attendances);
    if (ERRCODE rc = lists.Prepare(who)) return rc;
    U8 w[5] = {(U8)(event != NULL), (U8)lists.Wanted(1), (U8)lists.Wanted(2), (U8)(instanceCount != NULL),
               (U8)(secondCount != NULL)};
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(464);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_XEVINSTATTID, &att,
                                  OVI_SID_XITEMID, &item, SID_BYTE, &w[0], SID_BYTE, &w[1], SID_BYTE, &w[2], SID_BYTE,
                                  &w[3], SID_BYTE, &w[4], TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    U32 result = 0, e = 0, i = 0, a = 0, c1 = 0, c2 = 0, dropped = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &e, SID_LONG, &i, SID_LONG, &a,
                                           SID_LONG, &c1, SID_LONG, &c2, SID_LONG, &dropped, TR_ITEM_END),
                         result);
    if (rc != 0) return log_step(rc, who, "GetTrResponseVarg"), rc;
    if (instanceCount != NULL) *instanceCount = c1;
    if (secondCount != NULL) *secondCount = c2;
    if (result != 0) return result;
    if ((rc = read_records(trh, who, event != NULL && e != 0 ? 1 : 0, i, a, event, NULL, instances, attendances)) != 0)
        return rc;
    lists.keep = true;
    return 0;
}

ERRCODE EventGetByXEvInstAttId(BaseAccess *ba, U32 mode, U32 rncMode, OVIAPI_xEvInstAttId att, OVIAPI_xItemId item,
                               OVIAPI_Event *event, HLIST *instances, HLIST *attendances, U32 *instanceCount,
                               U32 *secondCount)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_EventGetByXEvInstAttId(ba->trh, mode, rncMode, att, item, event, instances, attendances, instanceCount,
                                     secondCount);
}

ERRCODE do_EventGetByIdOnBehalf(TrHandle *trh, U32 mode, const OVIAPI_xEvendId *id, const OVIAPI_xItemId *onBehalf,
                                OVIAPI_Event *event, HLIST *instances, HLIST *attendances)
{
    static const char who[] = "do_EventGetByIdOnBehalf";
    if (trh == NULL) return log_step(API_E_NULLTRH, who, "transaction handle NULL"), API_E_NULLTRH;
    ResultLists lists(NULL, instances, attendances);
    if (ERRCODE rc = lists.Prepare(who)) return rc;
    U8 w[3] = {(U8)(event != NULL), (U8)lists.Wanted(1), (U8)lists.Wanted(2)};
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(458);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XEVENTID, id, OVI_SID_XITEMID, onBehalf,
                                  SID_BYTE, &w[0], SID_BYTE, &w[1], SID_BYTE, &w[2], TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    U32 result = 0, e = 0, i = 0, a = 0;
    rc = ApiReplyFailure(
        GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &e, SID_LONG, &i, SID_LONG, &a, TR_ITEM_END), result);
    if (rc != 0) return log_step(rc, who, "GetTrResponseVarg"), rc;
    if (result != 0) return result;
    if ((rc = read_records(trh, who, event != NULL && e != 0 ? 1 : 0, i, a, event, NULL, instances, attendances)) != 0)
        return rc;
    lists.keep = true;
    return 0;
}

ERRCODE RNC_EvInstCreateCopy(BaseAccess *ba, U32 rncMode, U32 mode, OVIAPI_xInstanceId *copy,
                             const OVIAPI_xInstanceId *inst, U32 newStart, U32 *position)
{
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(465);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, SID_TIME, &newStart,
                                  OVI_SID_XINSTANCEID, inst, TR_ITEM_END);
    if (rc != 0) return ApiLog(rc, "RNC_EvInstCreateCopy: PutTrRequestVarg"), rc;
    U32 result = 0, pos = 0;
    OVIAPI_xInstanceId got;
    memset(&got, 0, sizeof got);
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &pos, OVI_SID_XINSTANCEID, &got,
                                           TR_ITEM_END),
                         result);
    if (rc != 0) return ApiLog(rc, "RNC_EvInstCreateCopy: GetTrResponseVarg"), rc;
    if (position != NULL) *position = pos;
    if (result == 0 && copy != NULL) *copy = got;
    return result;
}

ERRCODE do_RNC_AttendSelectByXItemId(TrHandle *trh, U32 rncMode, U32 mode, const OVIAPI_xItemId *item, U32 f1,
                                     U32 f2, U32 f3, U32 from, U32 to, U32 *position, U32 *count)
{
    static const char who[] = "do_RNC_AttendSelectByXItemId";
    if (trh == NULL) return log_step(API_E_NULLTRH, who, "transaction handle NULL"), API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(429);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_XITEMID, item,
                                  SID_LONG, &f1, SID_LONG, &f2, SID_LONG, &f3, SID_TIME, &from, SID_TIME, &to,
                                  TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrRequestVarg"), rc;
    return position_reply(trh, &h, "do_RNC_AttendSelectByXItemId: GetTrResponseVarg", position, count);
}

ERRCODE RNC_AttendSelectByXItemId(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xItemId *item, U32 f1, U32 f2,
                                  U32 f3, U32 from, U32 to, U32 *position, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_RNC_AttendSelectByXItemId(ba->trh, rncMode, mode, item, f1, f2, f3, from, to, position, count);
}

ERRCODE do_RNC_AttendEnum(TrHandle *trh, U32 step, U32 mode, U32 maximum, HLIST *events, HLIST *instances,
                          HLIST *attendances, U32 *minimum, U8 *endFlag)
{
    static const char who[] = "do_RNC_AttendEnum";
    if (trh == NULL) return log_step(API_E_NULLTRH, who, "transaction handle NULL"), API_E_NULLTRH;
    U32 min = 0;
    U8 end = 0;
    ERRCODE outcome;
    {
        ResultLists lists(events, instances, attendances);
        outcome = lists.Prepare(who);
        if (outcome == 0) {
            U8 w[3] = {(U8)lists.Wanted(0), (U8)lists.Wanted(1), (U8)lists.Wanted(2)};
            ApiTidyGuard guard(trh);
            TrHeader h = ApiHeader(430);
            outcome = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &step, OVI_SID_MODE, &mode, SID_BYTE, &w[0], SID_BYTE,
                                       &w[1], SID_BYTE, &w[2], SID_LONG, &maximum, TR_ITEM_END);
            if (outcome != 0) log_step(outcome, who, "PutTrRequestVarg");
            U32 result = 0, e = 0, i = 0, a = 0;
            if (outcome == 0) {
                outcome = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &e, SID_LONG, &i,
                                                            SID_LONG, &a, SID_LONG, &min, SID_BYTE, &end, TR_ITEM_END),
                                          result);
                if (outcome != 0) log_step(outcome, who, "GetTrResponseVarg");
                else if (result != 0) outcome = result;
                else outcome = read_records(trh, who, e, i, a, NULL, events, instances, attendances);
            }
        }
        lists.keep = outcome == 0;
    }
    if (outcome == OVI_E_BATCHSMALL) {
        for (HLIST *l : {events, instances, attendances})
            if (l != NULL && *l != NULL) MV_ListDestroy(l);
    } else if (outcome != 0) {
        min = 0;
        end = 1;
    }
    if (minimum != NULL) *minimum = min;
    if (endFlag != NULL) *endFlag = end;
    return outcome;
}

ERRCODE RNC_AttendEnum(BaseAccess *ba, U32 step, U32 mode, U32 maximum, HLIST *events, HLIST *instances,
                       HLIST *attendances, U8 *endFlag)
{
    if (ba == NULL) return API_E_NULLBA;
    U32 min = 0;
    ERRCODE rc = do_RNC_AttendEnum(ba->trh, step, mode, maximum, events, instances, attendances, &min, endFlag);
    ba->MinEnumRequest = min;
    return rc;
}

ERRCODE do_AttendSelectOnBehalf(TrHandle *trh, U32 mode, const OVIAPI_xItemId *item, U32 o1, U32 o2, U32 o3, U16 a,
                                U16 b, U32 t1, U32 t2, U32 t3, U32 t4, HLIST attendees, U32 *setId, U32 *count)
{
    static const char who[] = "do_AttendSelectOnBehalf";
    if (trh == NULL) return log_step(API_E_NULLTRH, who, "transaction handle NULL"), API_E_NULLTRH;
    if (setId == NULL) return log_step(RNC_E_NOSETPTR, who, "setid pointer NULL"), RNC_E_NOSETPTR;
    U32 n = 0;
    if (attendees != NULL) {
        U32 idSize = 0;
        if (MV_ListGetIdSize(attendees, &idSize) != 0)
            return log_step(RNC_E_ITEMLIST, who, "GetListIdSize: Bad item list"), RNC_E_ITEMLIST;
        if (idSize != sizeof(OVIAPI_xItemId))
            return log_step(RNC_E_ITEMIDSIZE, who, "Item list bad id size"), RNC_E_ITEMIDSIZE;
        if (MV_ListGetElemNum(attendees, &n) != 0)
            return log_step(RNC_E_ITEMLIST, who, "Can't get num element"), RNC_E_ITEMLIST;
    }
    U32 size = 0;
    ERRCODE rc = GetTrSizeOfDataFVarg(trh, &size, OVI_SID_MODE, 1u, OVI_SID_XITEMID, 1u, 289u, 3u, OVI_SID_NODEID, 2u,
                                      SID_TIME, 4u, SID_LONG, 1u, OVI_SID_XITEMID, n, TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "GetTrSizeOfDataFVarg"), rc;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(431);
    h.size = size;
    if ((rc = PutTrRequest(trh, &h)) != 0) return log_step(rc, who, "PutTrRequest"), rc;
    rc = PutTrDataFVarg(trh, OVI_SID_MODE, &mode, OVI_SID_XITEMID, item, 289u, &o1, 289u, &o2, 289u, &o3,
                        OVI_SID_NODEID, &a, OVI_SID_NODEID, &b, SID_TIME, &t1, SID_TIME, &t2, SID_TIME, &t3, SID_TIME,
                        &t4, SID_LONG, &n, TR_ITEM_END);
    if (rc != 0) return log_step(rc, who, "PutTrDataFVarg"), rc;
    if (n != 0) {
        OVIAPI_xItemId id;
        rc = MV_ListGetFirst(attendees, &id, NULL);
        if (rc != 0) return log_step(rc, who, "MV_ListGetFirst"), rc;
        while (rc == 0) {
            if ((rc = PutTrDataF(trh, OVI_SID_XITEMID, &id)) != 0) return log_step(rc, who, "PutTrDataF"), rc;
            rc = MV_ListGetNext(attendees, &id, NULL);
        }
        if (rc != MV_LIST_EEND) return log_step(rc, who, "MV_ListGetNext"), rc;
    }
    U32 result = 0, set = 0, c = 0;
    rc = ApiReplyFailure(
        GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_SETID, &set, SID_LONG, &c, TR_ITEM_END), result);
    if (rc != 0) return log_step(rc, who, "GetTrResponseVarg"), rc;
    *setId = set;
    if (count != NULL) *count = c;
    return result;
}

ERRCODE AttendSelectOnBehalf(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *item, U32 o1, U32 o2, U32 o3, U16 a,
                             U16 b, U32 t1, U32 t2, U32 t3, U32 t4, HLIST attendees, U32 *setId, U32 *count)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_AttendSelectOnBehalf(ba->trh, mode, item, o1, o2, o3, a, b, t1, t2, t3, t4, attendees, setId, count);
}

ERRCODE do_RNC_TimeZoneForItemGet(TrHandle *trh, U32 rncMode, U32 mode, OVIAPI_xItemId item, char *zone, char *zone2,
                                  U32 *position)
{
    if (trh == NULL) return API_E_NULLTRH;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(482);
    ERRCODE rc =
        PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &rncMode, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &item, TR_ITEM_END);
    if (rc != 0) return ApiLog(rc, "do_RNC_TimeZoneForItemGet: PutTrRequestVarg"), rc;
    U32 result = 0, pos = 0;
    char z1[20] = "", z2[20] = "";
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &pos, TR_ITEM_STRING, z1, 20u,
                                           TR_ITEM_STRING, z2, 20u, TR_ITEM_END),
                         result);
    if (rc != 0) return ApiLog(rc, "do_RNC_TimeZoneForItemGet: GetTrResponseVarg"), rc;
    if (zone != NULL) ApiCopy(zone, z1, 20);
    if (zone2 != NULL) ApiCopy(zone2, z2, 20);
    if (position != NULL) *position = pos;
    return result;
}

ERRCODE RNC_TimeZoneForItemGet(BaseAccess *ba, U32 rncMode, U32 mode, OVIAPI_xItemId item, char *zone, char *zone2,
                               U32 *position)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_RNC_TimeZoneForItemGet(ba->trh, rncMode, mode, item, zone, zone2, position);
}

/* ---- composed reads ---- */

static OVIAPI_xEvInstAttId att_of(const OVIAPI_xInstanceId &inst, const OVIAPI_xItemId &item)
{
    OVIAPI_xEvInstAttId a;
    memset(&a, 0, sizeof a);
    a.xEvInstId = inst;
    a.xItemId = item;
    return a;
}

ERRCODE RNC_EvInstGetById(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, OVIAPI_Event *event,
                          OVIAPI_EventInstance *instance, HLIST *attendances, U32 *position)
{
    (void)position;
    if (inst == NULL) return OVI_E_BADARG;
    OVIAPI_xItemId null = {0, 0};
    HLIST own = NULL;
    ERRCODE rc = EventGetByXEvInstAttId(ba, mode, rncMode, att_of(*inst, null), null, event, &own, attendances, NULL,
                                        NULL);
    if (rc != 0 && !ApiIsServerResult(rc)) ApiLog(rc, "RNC_EvInstGetById: EventGetByXEvInstAttId");
    if (rc == 0 && rncMode != RNC_MODE_LAST && instance != NULL) {
        OVIAPI_xInstanceId key = *inst;
        if ((rc = MV_ListGet(own, &key, instance)) != 0) ApiLog(rc, "RNC_EvInstGetById: MV_ListGet");
    }
    if (own != NULL) {
        ERRCODE d = MV_ListDestroy(&own);
        if (d != 0) {
            ApiLog(d, "RNC_EvInstGetById: MV_ListDestroy");
            if (rc == 0) rc = d;
        }
    }
    return rc;
}

ERRCODE RNC_EvInstAttGetById(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xEvInstAttId *att,
                             OVIAPI_Event *event, OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance,
                             U32 *position)
{
    (void)position;
    if (att == NULL) return OVI_E_BADARG;
    bool last = rncMode == RNC_MODE_LAST;
    if (!last && event == NULL && instance == NULL && attendance == NULL) return 0;
    OVIAPI_xItemId null = {0, 0};
    HLIST insts = NULL, atts = NULL;
    ERRCODE rc = EventGetByXEvInstAttId(ba, mode, rncMode, *att, null, event, &insts, &atts, NULL, NULL);
    if (rc != 0 && !ApiIsServerResult(rc)) ApiLog(rc, "RNC_EvInstAttGetById: EventGetByXEvInstAttId");
    if (rc == 0 && !last && attendance != NULL && (rc = MV_ListGet(atts, att, attendance)) != 0)
        ApiLog(rc, "RNC_EvInstAttGetById: MV_ListGet(attList)");
    if (rc == 0 && !last && instance != NULL && (rc = MV_ListGet(insts, &att->xEvInstId, instance)) != 0)
        ApiLog(rc, "RNC_EvInstAttGetById: MV_ListGet(instList)");
    if (atts != NULL && MV_ListDestroy(&atts) != 0) ApiLog(rc, "RNC_EvInstAttGetById: MV_ListDestroy 1");
    if (insts != NULL && MV_ListDestroy(&insts) != 0) ApiLog(rc, "RNC_EvInstAttGetById: MV_ListDestroy 2");
    return rc;
}

ERRCODE RNC_ItemIdxIsInvited(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xItemId *item,
                             const OVIAPI_xInstanceId *inst, U8 *invited, U32 *position)
{
    if (item == NULL || inst == NULL) return OVI_E_BADARG;
    OVIAPI_xEvInstAttId att = att_of(*inst, *item);
    OVIAPI_EventAttendance a;
    ERRCODE rc = RNC_EvInstAttGetById(ba, rncMode, mode, &att, NULL, NULL, &a, NULL);
    if (position != NULL) *position = 0;
    if (rc == OVI_E_NOATTEND || rc == MV_LIST_ENOT_FOUND) {
        if (invited != NULL) *invited = 0;
        return 0;
    }
    if (invited != NULL) *invited = 1;
    return rc;
}

ERRCODE RNC_EvInstAttendGetTime(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst,
                                const OVIAPI_xItemId *item, U32 *start, U32 *end, U32 *duration, U32 *position)
{
    U32 s = 0, d = 0;
    ERRCODE rc = OVI_E_BADARG;
    if (inst != NULL && item != NULL) {
        OVIAPI_xEvInstAttId att = att_of(*inst, *item);
        OVIAPI_EventAttendance a;
        memset(&a, 0, sizeof a);
        rc = RNC_EvInstAttGetById(ba, rncMode, mode, &att, NULL, NULL, &a, NULL);
        if (rc == 0 && rncMode != RNC_MODE_LAST) {
            s = a.StartTime;
            d = a.Duration;
        }
    }
    if (start != NULL) *start = s;
    if (duration != NULL) *duration = d;
    if (end != NULL) *end = s + d;
    if (position != NULL) *position = 0;
    return rc;
}

ERRCODE RNC_EvInstInfosGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xInstanceId *inst, char *title,
                           U32 *start, U32 *duration, char *creatorName, U16 nameSize, OVIAPI_xItemId *creator,
                           U16 *importance, U16 *ignored, U32 *position)
{
    (void)ignored;
    OVIAPI_Event ev;
    OVIAPI_EventInstance in;
    memset(&ev, 0, sizeof ev);
    memset(&in, 0, sizeof in);
    ERRCODE rc = RNC_EvInstGetById(ba, rncMode, mode, inst, &ev, &in, NULL, NULL);
    if (rc == 0 && rncMode != RNC_MODE_LAST) {
        if (title != NULL) ApiCopy(title, ev.EventTitle, sizeof ev.EventTitle);
        if (start != NULL) *start = in.StartTime;
        if (duration != NULL) *duration = in.Duration;
        if (creatorName != NULL) rc = ItemNameFormat(ba, &ev.xCreator, creatorName, nameSize, 0);
        if (creator != NULL) *creator = ev.xCreator;
        if (importance != NULL) *importance = ev.ImportanceLevel;
    }
    if (position != NULL) *position = 0;
    return rc;
}

ERRCODE RNC_EventRightsGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xItemId *item,
                           const OVIAPI_xInstanceId *inst, U8 *canRead, U8 *canModify, U32 *position)
{
    if (canRead != NULL) *canRead = 0;
    if (canModify != NULL) *canModify = 0;
    if (item == NULL || inst == NULL) return OVI_E_BADARG;
    OVIAPI_Event ev;
    memset(&ev, 0, sizeof ev);
    HLIST atts = NULL;
    ERRCODE rc = RNC_EventGetById(ba, rncMode, mode, &inst->xEventId, &ev, NULL, &atts, position);
    if (rc == 0 && rncMode != RNC_MODE_LAST) {
        U8 read = 0, modify = 0;
        if (ItemIdxCmp(item, &ev.xOwner) == 0) {
            read = modify = 1;
        } else if (ev.Security == 3) {
            read = 1;
        } else {
            OVIAPI_xEvInstAttId att = att_of(*inst, *item);
            OVIAPI_EventAttendance a;
            ERRCODE g = MV_ListGet(atts, &att, &a);
            if (g == 0) read = 1;
            else if (g != MV_LIST_ENOT_FOUND) rc = g;
        }
        if (canRead != NULL) *canRead = read;
        if (canModify != NULL) *canModify = modify;
    }
    if (atts != NULL) MV_ListDestroy(&atts);
    return rc;
}

ERRCODE RNC_EventNumInstGet(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xEvendId *id, U32 *instanceCount,
                            U32 *secondCount)
{
    if (id == NULL) return OVI_E_BADARG;
    OVIAPI_xInstanceId inst;
    memset(&inst, 0, sizeof inst);
    inst.xEventId = *id;
    OVIAPI_xItemId null = {0, 0};
    ERRCODE rc = EventGetByXEvInstAttId(ba, mode, rncMode, att_of(inst, null), null, NULL, NULL, NULL, instanceCount,
                                        secondCount);
    if (rc != 0 && !ApiIsServerResult(rc)) ApiLog(rc, "RNC_EventNumInstGet: EventGetByXEvInstAttId");
    return rc;
}

ERRCODE RNC_EventIsMultiInst(BaseAccess *ba, U32 rncMode, U32 mode, const OVIAPI_xEvendId *id, U8 *isMulti,
                             U32 *secondCount)
{
    U32 n = 0;
    ERRCODE rc = RNC_EventNumInstGet(ba, rncMode, mode, id, &n, secondCount);
    if (rc == 0 && rncMode != RNC_MODE_LAST && isMulti != NULL) *isMulti = n >= 2 ? 1 : 0;
    return rc;
}
