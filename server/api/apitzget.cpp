/* Time-zone rules, the zone table and the zones of items, read from the
** server; conversions with a rule set. */
#include "apiinfo.h"
#include "apiint.h"
#include "apitz.h"

#include "morvane/mvdate.h"

#define TZ_RULE_NAME_SIZE 80u

/* One begin or end list of a rule: count entries of five 16-bit words. */
static ERRCODE GetTZEntryList(TrHandle *trh, U16 count, HLIST *pList)
{
    *pList = NULL;
    HLIST list = NULL;
    ERRCODE rc = MV_ListCreate(&list, sizeof(TZ_ENTRY), 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc != 0) {
        AbortTr(trh);
        ApiLog(API_E_LISTCREATE, "GetTZEntryList: MV_ListCreate");
        return API_E_LISTCREATE;
    }
    for (U16 i = 0; i < count; i++) {
        U16 w[5];
        rc = GetTrDataFVarg(trh, SID_SHORT, &w[0], SID_SHORT, &w[1], SID_SHORT, &w[2], SID_SHORT, &w[3],
                            SID_SHORT, &w[4], TR_ITEM_END);
        const char *text = "GetTZEntryList: GetTrDataFVarg(TZ_ENTRY)";
        TZ_ENTRY e;
        memset(&e, 0, sizeof e);
        if (rc == 0 && (rc = MV_DateSet(&e.from, 1, 0, 1991)) != 0) text = "GetTZEntryList: MV_DateSet(tzentry.from)";
        if (rc == 0 && (rc = MV_DateSet(&e.to, 1, 0, 1991)) != 0) text = "GetTZEntryList: MV_DateSet(tzentry.to)";
        if (rc == 0 && (rc = MV_DateOffsetFar(&e.from, w[0])) != 0) text = "GetTZEntryList: MV_DateOffset(fromDay)";
        if (rc == 0 && (rc = MV_DateOffsetFar(&e.to, w[1])) != 0) text = "GetTZEntryList: MV_DateOffset(toDay)";
        if (rc == 0) {
            e.min = w[2];
            e.dayOfWeek = w[3];
            e.adjust = (TZ_ADJUST)w[4];
            if (MV_ListAddLast(list, &e, NULL) != 0) {
                AbortTr(trh);
                rc = API_E_LISTADD;
                text = "GetTZEntryList: Cant add to list";
            }
        }
        if (rc != 0) {
            ApiLog(rc, text);
            MV_ListDestroy(&list);
            return rc;
        }
    }
    *pList = list;
    return 0;
}

ERRCODE TimeZoneRulesGet(BaseAccess *ba, U32 mode, HLIST *pList, const char *zone)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return API_E_NOTLOCAL;
    if (pList == NULL) return OVI_E_BADARG;
    *pList = NULL;
    HLIST list = NULL;
    ERRCODE rc = MV_ListCreate(&list, TZ_SECTION_SIZE, sizeof(TZ_RULE), MV_LIST_PLAIN | MV_LIST_STRING_ID, NULL, NULL);
    if (rc != 0) {
        ApiLog(rc, "Timezone List Create Error");
        ApiLog(API_E_LISTCREATE, "TimeZoneRulesGet: MV_ListCreate()");
        return API_E_LISTCREATE;
    }
    *pList = list;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(379);
    rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_STRING, zone != NULL ? zone : "", TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "TimeZoneRulesGet: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    U16 count = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_SHORT, &count, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "TimeZoneRulesGet: GetTrResponseVarg(apicode)");
        return rc;
    }
    if (result != 0) return result;
    for (U16 i = 0; i < count; i++) {
        char key[OVI_TZ_KEY_SIZE] = {0};
        TZ_RULE rule;
        memset(&rule, 0, sizeof rule);
        U16 nBegin = 0, nEnd = 0;
        rc = ApiReplyFailure(GetTrDataFVarg(trh, TR_ITEM_STRING, key, OVI_TZ_KEY_SIZE, TR_ITEM_STRING, rule.name,
                                            TZ_RULE_NAME_SIZE, TR_ITEM_STRING, rule.country, TZ_RULE_NAME_SIZE,
                                            SID_SHORT, &nBegin, SID_SHORT, &nEnd, TR_ITEM_END),
                             0);
        if (rc != 0) {
            ApiLog(rc, "TimeZoneRulesGet: GetTrDataFVarg(TZ_RULE)");
            return rc;
        }
        rc = GetTZEntryList(trh, nBegin, &rule.beginList);
        if (rc != 0) {
            ApiLog(rc, "TimeZoneRulesGet: GetTZEntryList(beginList)");
            return rc;
        }
        rc = GetTZEntryList(trh, nEnd, &rule.endList);
        if (rc != 0) {
            MV_ListDestroy(&rule.beginList);
            ApiLog(rc, "TimeZoneRulesGet: GetTZEntryList(endList)");
            return rc;
        }
        if (MV_ListAddLast(list, key, &rule) != 0) {
            MV_ListDestroy(&rule.beginList);
            MV_ListDestroy(&rule.endList);
            AbortTr(trh);
            ApiLog(API_E_LISTADD, "TimeZoneRulesGet: Cant add to list");
            return API_E_LISTADD;
        }
    }
    return 0;
}

ERRCODE TimeZoneTableGet(BaseAccess *ba, U32 mode, HLIST *pList)
{
    if (pList != NULL) *pList = NULL;
    if (ba == NULL) return API_E_NULLBA;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(484);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "TimeZoneTableGet: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, count = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_LONG, &count, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "TimeZoneTableGet: GetTrResponseVarg");
        return rc;
    }
    if (result != 0) return result;
    HLIST list = NULL;
    if (count != 0) {
        rc = MV_ListCreate(&list, sizeof(U32), OVI_TZ_NAME_SIZE, MV_LIST_STRING_DATA, NULL, NULL);
        if (rc != 0) {
            ApiLog(rc, "TimeZoneTableGet: MV_ListCreate");
            return rc;
        }
    }
    for (U32 i = 0; i < count; i++) {
        U32 number = 0;
        char name[OVI_TZ_NAME_SIZE] = {0};
        rc = ApiReplyFailure(
            GetTrDataFVarg(trh, SID_LONG, &number, TR_ITEM_STRING, name, OVI_TZ_NAME_SIZE, TR_ITEM_END), 0);
        if (rc != 0) {
            ApiLog(rc, "TimeZoneTableGet: GetTrDataFVarg");
            break;
        }
        rc = MV_ListAddLast(list, &number, name);
        if (rc != 0) {
            ApiLog(rc, "TimeZoneTableGet: MV_ListAddLast");
            break;
        }
    }
    if (rc != 0) {
        MV_ListDestroy(&list);
        return rc;
    }
    if (pList != NULL) *pList = list;
    else MV_ListDestroy(&list);
    return 0;
}

ERRCODE TimeZoneForItemGet(BaseAccess *ba, U32 mode, const OVIAPI_xItemId *item, char *zone)
{
    if (ba == NULL) return API_E_NULLBA;
    if (ba->UseLst) return OVI_E_NOTSUPPORTED;
    TrHandle *trh = ba->trh;
    ApiTidyGuard guard(trh);
    OVIAPI_xItemId id = item != NULL ? *item : OVIAPI_xItemId{0, 0};
    TrHeader h = ApiHeader(395);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &id, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "TimeZoneForItemGet: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    char name[OVI_TZ_NAME_SIZE] = {0};
    rc = ApiReplyFailure(
        GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_STRING, name, OVI_TZ_NAME_SIZE, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "TimeZoneForItemGet: GetTrResponseVarg");
        return rc;
    }
    if (result == 0) ApiCopy(zone, name, OVI_TZ_NAME_SIZE);
    return result;
}

ERRCODE do_TimeZoneForItemGetExt(TrHandle *trh, U32 mode, OVIAPI_xItemId item, char *zone, char *second)
{
    ERRCODE rc = do_CurrentVersionAtLeast(trh, 0, OVI_COMP_SERVERAPI, "A.02.53");
    U32 code;
    if (rc == 0) code = 481;
    else if (rc == API_E_OLDSERVER) code = 395;
    else {
        ApiLog(rc, "do_TimeZoneForItemGetExt: do_CurrentVersionAtLeast");
        return rc;
    }
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(code);
    rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &mode, OVI_SID_XITEMID, &item, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_TimeZoneForItemGetExt: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    char one[OVI_TZ_NAME_SIZE] = {0}, two[OVI_TZ_NAME_SIZE] = {0};
    if (code == 481)
        rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_STRING, one, OVI_TZ_NAME_SIZE, TR_ITEM_STRING,
                               two, OVI_TZ_NAME_SIZE, TR_ITEM_END);
    else
        rc = GetTrResponseVarg(trh, &h, SID_RESULT, &result, TR_ITEM_STRING, one, OVI_TZ_NAME_SIZE, TR_ITEM_END);
    rc = ApiReplyFailure(rc, result);
    if (rc != 0) {
        ApiLog(rc, "do_TimeZoneForItemGetExt: GetTrResponseVarg(1)");
        return rc;
    }
    if (code == 395) memcpy(two, one, sizeof two);
    if (result == 0) {
        ApiCopy(zone, one, OVI_TZ_NAME_SIZE);
        ApiCopy(second, two, OVI_TZ_NAME_SIZE);
    }
    return result;
}

ERRCODE TimeZoneForItemGetExt(BaseAccess *ba, U32 mode, OVIAPI_xItemId item, char *zone, char *second)
{
    if (ba == NULL) return API_E_NULLBA;
    return do_TimeZoneForItemGetExt(ba->trh, mode, item, zone, second);
}

ERRCODE TimeFromUTCToLocal(mv_tzrules *rules, const char *zone, TZ_TYPE *pType, U32 *pLocal, U32 utc)
{
    U32 local = 0;
    TZ_TYPE type = 0;
    ERRCODE rc = MV_TZFromUTCToLocalTime(rules, zone, &local, &type, utc, NULL, 0);
    if (rc != 0) {
        if (pType != NULL) *pType = 0;
        ApiLog(rc, "TimeFromUTCToLocal: Cannot convert time");
        return rc;
    }
    if (pType != NULL) *pType = type;
    if (pLocal != NULL) *pLocal = local;
    return 0;
}

ERRCODE TimeFromLocalToUTC(mv_tzrules *rules, const char *zone, U32 *pUtc, U32 local, TZ_TYPE type)
{
    ERRCODE rc = 0;
    if (type == 0) {
        rc = MV_TZGetLocalType(rules, zone, &type, local);
        if (rc == TZ_ERR_SKIPPED) {
            local -= 60;
            rc = MV_TZGetLocalType(rules, zone, &type, local);
        }
        if (rc != 0) {
            ApiLog(rc, "TimeFromLocalToUTC: Cannot get the time type (standard time or daylight time?)");
            return rc;
        }
        /* a time given twice counts as its standard time */
        if (type == TZ_TYPE_REPEATED) type = TZ_TYPE_STANDARD;
    }
    rc = MV_TZFromLocalTimeToUTC(rules, zone, pUtc, local, type);
    if (rc == TZ_ERR_SKIPPED) rc = MV_TZFromLocalTimeToUTC(rules, zone, pUtc, local - 60, TZ_TYPE_STANDARD);
    if (rc != 0) ApiLog(rc, "TimeFromLocalToUTC: Cannot convert time");
    return rc;
}
