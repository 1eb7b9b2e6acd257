/* Address-book calls (requests 493 to 503) and the book list. */
#include "apiint.h"
#include "apiabook.h"

#include "oviapi2.h"
#include "ovicmp.h"
#include "oviapi37.h"
#include "morvane/mem.h"

/* ---- identifiers and records ---- */

void AddressBookIdxSet(OVIAPI_xAddressBookId *id, U16 node, U32 number)
{
    if (id == NULL) return;
    memset(id, 0, sizeof *id);
    id->NodeId = node;
    id->ABId = number;
}

int AddressBookIdxIsNull(const OVIAPI_xAddressBookId *id)
{
    if (id == NULL) return 1;
    OVIAPI_xAddressBookId null;
    memset(&null, 0, sizeof null);
    return AddressBookIdxCmp(id, &null) == 0;
}

static S32 num_cmp(U32 a, U32 b) { return a < b ? -1 : a > b ? 1 : 0; }

S32 AddressBookCmp(const void *a, const void *b, U32)
{
    if (a == NULL || b == NULL) return a == b ? 0 : a == NULL ? -1 : 1;
    const OVIAPI_AddressBook *x = (const OVIAPI_AddressBook *)a, *y = (const OVIAPI_AddressBook *)b;
    S32 c;
    if ((c = num_cmp(x->Flags, y->Flags)) != 0) return c;
    if ((c = num_cmp(x->Security, y->Security)) != 0) return c;
    if ((c = AddressBookIdxCmp(&x->xABId, &y->xABId)) != 0) return c;
    if ((c = ItemIdxCmp(&x->xOwner, &y->xOwner)) != 0) return c;
    if ((c = MV_MemStrnCmp(x->AddInfo, y->AddInfo, 128)) != 0) return c;
    return MV_MemStrnCmp(x->Name, y->Name, 64);
}

ERRCODE AddressBookListCreate(HLIST *list)
{
    return MV_ListCreate(list, sizeof(OVIAPI_xAddressBookId), sizeof(OVIAPI_AddressBook), MV_LIST_PLAIN,
                         (IDCMPPROCPTR)AddressBookIdxCmp, (DATACMPPROCPTR)AddressBookCmp);
}

ERRCODE AddressBookListDestroy(HLIST *list) { return MV_ListDestroy(list); }

ERRCODE AddressBookListAddTo(HLIST list, const OVIAPI_AddressBook *book)
{
    if (book == NULL) return AB_E_NULLRECORD;
    return MV_ListAddTo(list, &book->xABId, book);
}

ERRCODE AddressBookListAddLast(HLIST list, const OVIAPI_AddressBook *book)
{
    if (book == NULL) return AB_E_NULLRECORD;
    return MV_ListAddLast(list, &book->xABId, book);
}

ERRCODE AddressBookListValidate(HLIST list)
{
    U32 idSize = 0, dataSize = 0;
    if (list == NULL || MV_ListGetIdSize(list, &idSize) != 0 || MV_ListGetDataSize(list, &dataSize) != 0)
        return AB_E_LISTSIZES;
    return idSize == sizeof(OVIAPI_xAddressBookId) && dataSize == sizeof(OVIAPI_AddressBook) ? 0 : AB_E_LISTKIND;
}

/* ---- calls ---- */

/* A request of options and one record; the reply's items after the result. */
static ERRCODE result_only(TrHandle *trh, TrHeader *h, const char *text)
{
    U32 result = 0;
    ERRCODE rc = GetTrResponseVarg(trh, h, SID_RESULT, &result, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, text);
        return rc;
    }
    return result;
}

ERRCODE do_AddressBookCreate(TrHandle *trh, U32 options, OVIAPI_xAddressBookId *id, OVIAPI_AddressBook *book)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (book == NULL) return AB_E_NULLRECORD;
    if (id == NULL) return AB_E_NULLID;
    OVIAPI_AddressBook copy = *book;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(493);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, SID_ABOOK, &copy, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_AddressBookCreate: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_XABID, &copy.xABId, OVI_SID_XITEMID,
                                           &copy.xCreator, OVI_SID_XITEMID, &copy.xOwner, 273u, &copy.ExtraWord,
                                           TR_ITEM_END),
                         result);
    if (rc != 0) {
        ApiLog(rc, "do_AddressBookCreate: GetTrResponseVarg");
        return rc;
    }
    if (result == 0) {
        *id = copy.xABId;
        *book = copy;
    }
    return result;
}

ERRCODE AddressBookCreate(BaseAccess *ba, U32 options, OVIAPI_xAddressBookId *id, OVIAPI_AddressBook *book)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) return LST_AddressBookCreate(ba, options, id, book);
    return do_AddressBookCreate(ba->trh, options, id, book);
}

ERRCODE do_AddressBookGetById(TrHandle *trh, U32 options, const OVIAPI_xAddressBookId *id,
                              OVIAPI_AddressBook *book)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (id == NULL) return AB_E_NULLID;
    if (book == NULL) return AB_E_NULLRECORD;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(503);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, SID_XABID, id, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_AddressBookGetById: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, SID_ABOOK, book, TR_ITEM_END), result);
    if (rc != 0) {
        ApiLog(rc, "do_AddressBookGetById: GetTrResponseVarg(apicode)");
        return rc;
    }
    return result;
}

ERRCODE AddressBookGetById(BaseAccess *ba, U32 options, const OVIAPI_xAddressBookId *id, OVIAPI_AddressBook *book)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) {
        if (id == NULL) return AB_E_NULLID;
        OVIAPI_xAddressBookId copy = *id;
        return LST_AddressBookGetById(ba, options, &copy, book);
    }
    return do_AddressBookGetById(ba->trh, options, id, book);
}

ERRCODE do_AddressBookUpdate(TrHandle *trh, U32 options, const OVIAPI_AddressBook *book)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (book == NULL) return AB_E_NULLRECORD;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(495);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, SID_ABOOK, book, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_AddressBookUpdate: PutTrRequestVarg");
        return rc;
    }
    return result_only(trh, &h, "do_AddressBookUpdate: GetTrResponseVarg");
}

ERRCODE AddressBookUpdate(BaseAccess *ba, U32 options, const OVIAPI_AddressBook *book)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) return LST_AddressBookUpdate(ba, options, book);
    return do_AddressBookUpdate(ba->trh, options, book);
}

ERRCODE do_AddressBookDeleteById(TrHandle *trh, U32 options, const OVIAPI_xAddressBookId *id)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (id == NULL) return AB_E_NULLID;
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(494);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, SID_XABID, id, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_AddressBookDeleteById: PutTrRequestVarg");
        return rc;
    }
    return result_only(trh, &h, "do_AddressBookDeleteById: GetTrResponseVarg");
}

ERRCODE AddressBookDeleteById(BaseAccess *ba, U32 options, const OVIAPI_xAddressBookId *id)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) return LST_AddressBookDeleteById(ba, options, id);
    return do_AddressBookDeleteById(ba->trh, options, id);
}

ERRCODE do_AddressBookSelect(TrHandle *trh, U32 options, U16 node, const char *pattern, U32 include, U32 exclude,
                             U32 maximum, U32 *setId, U32 *count, U8 *more)
{
    if (pattern == NULL || pattern[0] == '\0') return AB_E_NOPATTERN;
    if (trh == NULL) return API_E_NULLTRH;
    if (strlen(pattern) > AB_PATTERN_MAX) return OVI_E_BADARG;
    char name[AB_PATTERN_MAX + 1];
    ApiCopy(name, pattern, sizeof name);
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(501);
    ERRCODE rc = PutTrRequestVarg(trh, &h, OVI_SID_MODE, &options, OVI_SID_NODEID, &node, 289u, &include, 289u,
                                  &exclude, SID_LONG, &maximum, TR_ITEM_STRING, name, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_AddressBookSelect: PutTrRequestVarg");
        return rc;
    }
    U32 result = 0, gotSet = 0, gotCount = 0;
    U8 gotMore = 0;
    rc = ApiReplyFailure(GetTrResponseVarg(trh, &h, SID_RESULT, &result, OVI_SID_SETID, &gotSet, SID_LONG, &gotCount,
                                           SID_BYTE, &gotMore, TR_ITEM_END),
                         result);
    if (rc != 0) {
        ApiLog(rc, "do_AddressBookSelect: GetTrResponseVarg");
        return rc;
    }
    if (result == 0) {
        if (setId != NULL) *setId = gotSet;
        if (count != NULL) *count = gotCount;
        if (more != NULL) *more = gotMore;
    }
    return result;
}

ERRCODE AddressBookSelect(BaseAccess *ba, U32 options, U16 node, const char *pattern, U32 include, U32 exclude,
                          U32 maximum, U32 *setId, U32 *count, U8 *more)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) return LST_AddressBookSelect(ba, options, node, pattern, include, exclude, maximum, setId, count,
                                                 more);
    return do_AddressBookSelect(ba->trh, options, node, pattern, include, exclude, maximum, setId, count, more);
}

ERRCODE do_AddressBookEnum(TrHandle *trh, U32 mode, U32 options, U32 setId, U32 maximum, HLIST *list, U8 *more)
{
    if (trh == NULL) return API_E_NULLTRH;
    if (list == NULL) return AB_E_LISTSIZES;
    bool created = false;
    ERRCODE rc;
    if (*list == NULL) {
        if (AddressBookListCreate(list) != 0) {
            ApiLog(API_E_LISTCREATE, "do_AddressBookEnum: AddressBookListCreate");
            return API_E_LISTCREATE;
        }
        created = true;
    } else if ((rc = AddressBookListValidate(*list)) != 0) {
        ApiLog(rc, "do_AddressBookEnum: AddressBookListValidate");
        return rc;
    }
    struct Drop {
        HLIST *list;
        bool armed;
        ~Drop()
        {
            if (armed) MV_ListDestroy(list);
        }
    } drop{list, created};
    ApiTidyGuard guard(trh);
    TrHeader h = ApiHeader(502);
    rc = PutTrRequestVarg(trh, &h, OVI_SID_ENUMSTEP, &mode, OVI_SID_MODE, &options, OVI_SID_SETID, &setId, SID_LONG,
                          &maximum, TR_ITEM_END);
    if (rc != 0) {
        ApiLog(rc, "do_AddressBookEnum: PutTrRequestVarg");
        return rc;
    }
    if ((rc = GetTrResponse(trh, &h)) != 0) {
        ApiLog(rc, "do_AddressBookEnum: GetTrResponse");
        return rc;
    }
    U32 result = 0, n = 0;
    if ((rc = GetTrDataF(trh, SID_RESULT, &result)) != 0) {
        ApiLog(rc, "do_AddressBookEnum: GetTrDataF(apiCode)");
        return rc;
    }
    if (result != 0) return result;
    if ((rc = GetTrDataF(trh, SID_LONG, &n)) != 0) {
        ApiLog(rc, "do_AddressBookEnum: GetTrDataF NumberReturned");
        return rc;
    }
    for (U32 i = 0; i < n; i++) {
        OVIAPI_AddressBook book;
        memset(&book, 0, sizeof book);
        if ((rc = GetTrDataF(trh, SID_ABOOK, &book)) != 0) {
            ApiLog(rc, "do_AddressBookEnum: GetTrDataF(AddBookRec)");
            AbortTr(trh);
            return rc;
        }
        if (MV_ListAddTo(*list, &book.xABId, &book) != 0) {
            ApiLog(API_E_LISTADD, "do_AddressBookEnum: Cant add to list");
            AbortTr(trh);
            return API_E_LISTADD;
        }
    }
    U8 end = 0;
    if ((rc = GetTrDataF(trh, SID_BYTE, &end)) != 0) {
        ApiLog(rc, "do_AddressBookEnum: GetTrDataF(endEnum)");
        AbortTr(trh);
        return rc;
    }
    if (more != NULL) *more = end;
    drop.armed = false;
    return 0;
}

ERRCODE AddressBookEnum(BaseAccess *ba, U32 mode, U32 options, U32 setId, U32 maximum, HLIST *list, U8 *more)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) return LST_AddressBookEnum(ba, mode, options != 0 ? &options : NULL, setId, maximum, list, more);
    return do_AddressBookEnum(ba->trh, mode, options, setId, maximum, list, more);
}
