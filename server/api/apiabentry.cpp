/* Address-book entry calls over field holders, and their local-store side:
** copy, enumeration, partial rewrite and the summary conversions. */
#include "lstselab.h"
#include "apiint.h"
#include "apiabentry.h"

#include "oviapi2.h"
#include "ovicmp.h"
#include "oviapi28.h"
#include "oviapi33.h"
#include "oviapi38.h"
#include "lstcodes.h"
#include "lsthelp.h"
#include "lsjournal.h"
#include "lstset.h"
#include "lstevwrite.h"
#include "lstkeys.h"

#include <stdarg.h>
#include <stdlib.h>

/* ---- server halves ---- */

ERRCODE do_ABEntryUpdate(TrHandle *trh, U32 options, const OVIAPI_AddressBookEntry *entry, HLIST fields)
{
    if (entry == NULL) return ABE_E_NULLENTRY;
    HLIST values = NULL;
    ERRCODE rc = FieldHolderValListCreate(&values);
    if (rc != 0) return rc;
    VRX_Extstr buf = {NULL, 0, 0};
    rc = VRX_ExtstrInit(&buf, AB_TEXT_BUFFER);
    if (rc == 0) rc = abStructToStr(entry, fields, &buf, &values);
    if (rc == 0) rc = do_FieldHolderUpdate(trh, options, FH_HOLDER_ABENTRY, entry->xFHId, buf.str, values);
    VRX_ExtstrFree(&buf);
    FieldHolderValListDestroy(&values);
    return rc;
}

ERRCODE do_ABEntryCreate(TrHandle *trh, U32 options, OVIAPI_AddressBookEntry *entry, HLIST fields,
                         OVIAPI_xFHId *newId)
{
    if (entry == NULL) return ABE_E_NULLENTRY;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    ERRCODE rc = do_FieldHolderCreate(trh, options, FH_PARENT_ADDRESSBOOK, &entry->xABId, FH_HOLDER_ABENTRY, &id);
    if (rc != 0) return rc;
    entry->xFHId = id;
    if (newId != NULL) *newId = id;
    return do_ABEntryUpdate(trh, options, entry, fields);
}

ERRCODE do_ABEntryGetById(TrHandle *trh, U32 options, U32 wordC, const OVIAPI_xFHId *id,
                          OVIAPI_AddressBookEntry *entry)
{
    if (id == NULL) return ABE_E_NULLID;
    if (entry == NULL) return ABE_E_NULLENTRY;
    FHStruct holder;
    memset(&holder, 0, sizeof holder);
    ERRCODE rc = do_FieldHolderGetById(trh, options, wordC, FH_HOLDER_ABENTRY, *id, &holder);
    if (rc == 0) {
        OVIAPI_AddressBookEntry kept;
        memset(&kept, 0, sizeof kept);
        kept.xFHId = entry->xFHId;
        kept.xABId = entry->xABId;
        kept.xOwnerId = entry->xOwnerId;
        kept.Security = entry->Security;
        kept.Flags = entry->Flags;
        kept.Flags2 = entry->Flags2;
        *entry = kept;
        if (holder.ValList != NULL) {
            ValStruct v;
            for (ERRCODE step = FieldHolderValListGetFirst(holder.ValList, NULL, &v); step == 0 && rc == 0;
                 step = FieldHolderValListGetNext(holder.ValList, NULL, &v))
                rc = valStructToAbEntryField(&v, entry);
        }
    }
    if (holder.ValList != NULL) {
        ERRCODE d = FieldHolderValListDestroy(&holder.ValList);
        if (d != 0) ApiLog(d, "do_ABEntryGetById: FieldHolderValListDestroy");
    }
    return rc;
}

ERRCODE do_ABEntryDeleteById(TrHandle *trh, U32 options, const OVIAPI_xFHId *id)
{
    if (id == NULL) return ABE_E_NULLID;
    ERRCODE rc = do_FieldHolderDeleteById(trh, options, FH_HOLDER_ABENTRY, id);
    return rc == ABE_SRV_NOENTRY ? ABE_E_NOENTRY : rc;
}

ERRCODE do_ABEntrySelect(TrHandle *trh, U32 options, U32 wordB, OVIAPI_xAddressBookId book, OVIAPI_Date birthday,
                         U16 relationship, U32 word, const char *x400, U32 maximum, U32 w1, U32 w2, U32 w3,
                         U32 *setId, U32 *count, U8 *more)
{
    (void)word;
    (void)w1;
    (void)w2;
    (void)w3;
    HLIST values = NULL;
    ERRCODE rc = FieldHolderValListCreate(&values);
    if (rc != 0) return rc;
    VRX_Extstr buf = {NULL, 0, 0};
    rc = VRX_ExtstrInit(&buf, AB_TEXT_BUFFER);
    if (rc == 0 && (birthday.Day != 0 || birthday.Month != 0 || birthday.Year != 0)) {
        rc = VRX_ExtstrAdd(&buf, "DATE[QUAL_DATE_BIRTHDAY]=$b ");
        if (rc == 0) rc = FieldHolderValListAddVal(values, "DATE[QUAL_DATE_BIRTHDAY]", 323u, &birthday, 4);
    }
    if (rc == 0 && relationship != 0) {
        rc = VRX_ExtstrAdd(&buf, "RELATIONSHIPTYPE=$b ");
        if (rc == 0) rc = FieldHolderValListAddVal(values, "RELATIONSHIPTYPE", 324u, &relationship, 2);
    }
    if (rc == 0) rc = x400FmtToSearchStr(x400, &buf);
    if (rc == 0)
        rc = do_FieldHolderSelectByParentId(trh, options, 0, wordB, FH_PARENT_ADDRESSBOOK, &book, FH_HOLDER_ABENTRY,
                                            buf.str, values, maximum, setId, count, more);
    VRX_ExtstrFree(&buf);
    FieldHolderValListDestroy(&values);
    return rc;
}

ERRCODE do_ABEntryEnum(TrHandle *trh, U32 mode, U32 options, U32 setId, U32 maximum, HLIST *list, U8 *more)
{
    if (list == NULL) return ABE_E_NULLARG;
    HLIST holders = NULL;
    U8 end = 0;
    ERRCODE rc = do_FieldHolderEnum(trh, mode, options, maximum, setId, 0, &holders, &end);
    if (rc != 0) return rc;
    if (*list == NULL)
        rc = MV_ListCreate(list, sizeof(OVIAPI_xFHId), sizeof(OVIAPI_AddressBookEntry), MV_LIST_PLAIN, NULL, NULL);
    FHStruct h;
    for (ERRCODE step = rc == 0 ? FieldHolderListGetFirst(holders, &h) : 1; step == 0 && rc == 0;
         step = FieldHolderListGetNext(holders, &h)) {
        OVIAPI_AddressBookEntry *e = (OVIAPI_AddressBookEntry *)calloc(1, sizeof *e);
        if (e == NULL) {
            rc = FH_E_NOMEM;
            break;
        }
        ValStruct v;
        if (h.ValList != NULL)
            for (ERRCODE s = FieldHolderValListGetFirst(h.ValList, NULL, &v); s == 0 && rc == 0;
                 s = FieldHolderValListGetNext(h.ValList, NULL, &v))
                rc = valStructToAbEntryField(&v, e);
        e->xFHId = h.xFHId;
        if (rc == 0) rc = MV_ListAddLast(*list, &h.xFHId, e);
        free(e);
    }
    FieldHolderListDestroy(&holders);
    if (rc == 0 && more != NULL) *more = end;
    return rc;
}

/* ---- dispatching calls ---- */

ERRCODE ABEntryCreate(BaseAccess *ba, U32 options, OVIAPI_AddressBookEntry *entry, HLIST fields,
                      OVIAPI_xFHId *newId)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) return LST_ABEntryCreate(ba, options, entry, newId);
    return do_ABEntryCreate(ba->trh, options, entry, fields, newId);
}

ERRCODE ABEntryGetById(BaseAccess *ba, U32 options, U32 wordC, const OVIAPI_xFHId *id,
                       OVIAPI_AddressBookEntry *entry)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) return LST_ABEntryGetById(ba, options, id, entry);
    return do_ABEntryGetById(ba->trh, options, wordC, id, entry);
}

ERRCODE ABEntryUpdate(BaseAccess *ba, U32 options, OVIAPI_AddressBookEntry *entry, HLIST fields)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) {
        if (options == ABE_OPT_PARTIAL) return LST_ABEntryUpdatePartial(ba, options, entry, fields);
        return LST_ABEntryUpdate(ba, options, entry);
    }
    return do_ABEntryUpdate(ba->trh, options, entry, fields);
}

ERRCODE ABEntryDeleteById(BaseAccess *ba, U32 options, const OVIAPI_xFHId *id)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (ba->UseLst) return LST_ABEntryDeleteById(ba, options, id);
    return do_ABEntryDeleteById(ba->trh, options, id);
}

/* Off line the store selects; server sessions answer "not supported". A null
** start id is passed as the null identifier. */
ERRCODE ABEntrySelect(BaseAccess *ba, U32 mode, OVIAPI_xAddressBookId book, U32 reserved, const char *condition,
                      HLIST binaries, U32 maximum, U32 keyNumber, const OVIAPI_xFHId *start, OVIAPI_xFHId *last,
                      U32 *setId, U32 *count, U8 *limit)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (!ba->UseLst) return OVI_E_NOTSUPPORTED;
    OVIAPI_xFHId from;
    if (start != NULL)
        from = *start;
    else
        memset(&from, 0, sizeof from);
    return NewLST_ABEntrySelect(ba, mode, book, reserved, condition, binaries, maximum, keyNumber, &from, last,
                                setId, count, limit);
}

ERRCODE ABEntryEnum(BaseAccess *ba, U32 mode, U32 kind, U32 setId, U32 maximum, HLIST *list, U8 *more)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (!ba->UseLst) return OVI_E_NOTSUPPORTED;
    return LST_ABEntryEnum(ba, mode, kind, setId, maximum, list, more);
}

static ERRCODE logged(ERRCODE rc, const char *text)
{
    if (rc != 0) ApiLog(rc, text);
    return rc;
}

ERRCODE ABEntryCopy(BaseAccess *ba, U32 options, const OVIAPI_xFHId *source, OVIAPI_xFHId *copy)
{
    if (ba == NULL) return logged(API_E_NULLBA, "ABEntryCopy: BaPtr is null");
    if (source == NULL) return logged(ABE_E_NULLARG, "ABEntryCopy: NULL xABEntryIdPtr");
    if (copy == NULL) return logged(ABE_E_NULLARG, "ABEntryCopy: NULL copyABEntryIdPtr");
    if (options != 0) return logged(OVI_E_BADARG, "ABEntryCopy: options");
    if (!ba->UseLst) return logged(OVI_E_NOTSUPPORTED, "ABEntryCopy: call not supported");
    return logged(LST_ABEntryCopy(ba, options, source, copy), "ABEntryCopy: LST_ABEntryCopy");
}

ERRCODE ABEntryStreamReplace(BaseAccess *ba, U32 options, U8 kind, const OVIAPI_xFHId *id, const char *text,
                             U32 *streamId)
{
    if (ba == NULL) return logged(API_E_NULLBA, "ABEntryStreamReplace: BaPtr is null");
    if (id == NULL) return logged(ABE_E_NULLARG, "ABEntryStreamReplace: xABEntryIdPtr is null");
    if (text == NULL) return logged(ABE_E_NULLARG, "ABEntryStreamReplace: newStreamPtr is null");
    if (text[0] == '\0') return logged(ABE_E_EMPTYTEXT, "ABEntryStreamReplace: newStream has length 0");
    if (!ba->UseLst) return logged(OVI_E_NOTSUPPORTED, "ABEntryStreamReplace: call not supported");
    return logged(LST_ABEntryStreamReplace(ba, options, kind, id, text, streamId),
                  "ABEntryStreamReplace: LST_ABEntryStreamReplace");
}

ERRCODE ABEntryStreamGet(BaseAccess *ba, U32 options, U8 kind, const OVIAPI_xFHId *id, char *buffer, U32 size,
                         U32 *length)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (!ba->UseLst) return 0;
    return logged(LST_ABEntryStreamGet(ba, options, kind, id, buffer, size, length), "");
}

ERRCODE ABEntryStreamSizeGet(BaseAccess *ba, U32 options, U8 kind, const OVIAPI_xFHId *id, U32 *size)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (!ba->UseLst) return 0;
    return logged(LST_ABEntryStreamSizeGet(ba, options, kind, id, size), "");
}

ERRCODE ABEntryStreamRemove(BaseAccess *ba, U32 options, U8 kind, const OVIAPI_xFHId *id)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (!ba->UseLst) return 0;
    return logged(LST_ABEntryStreamRemove(ba, options, kind, id), "");
}

ERRCODE ABEntryViewCreate(BaseAccess *ba, U32 options, U16 word, U32 wordF, U32 wordG, HLIST fields, U32 *viewId)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (fields == NULL) return ABE_E_NULLFIELDS;
    VRX_Extstr buf = {NULL, 0, 0};
    ERRCODE rc = VRX_ExtstrInit(&buf, AB_TEXT_BUFFER);
    if (rc != 0) return logged(rc, "ABEntryViewCreate: VRX_ExtstrInit");
    char name[FH_NAME_SIZE];
    rc = MV_ListGetFirst(fields, name, NULL);
    if (rc != 0) logged(rc, "ABEntryViewCreate: MV_ListGetFirst");
    while (rc == 0) {
        name[FH_NAME_SIZE - 1] = '\0';
        if ((rc = VRX_ExtstrAdd(&buf, name)) != 0) {
            logged(rc, "ABEntryViewCreate: VRX_ExtstrAdd(fieldName)");
            break;
        }
        if ((rc = VRX_ExtstrAdd(&buf, " ")) != 0) {
            logged(rc, "ABEntryViewCreate: VRX_ExtstrAdd");
            break;
        }
        if (MV_ListGetNext(fields, name, NULL) != 0) break;
    }
    if (rc == 0)
        rc = logged(FieldHolderViewCreate(ba, options, word, wordF, wordG, viewId, buf.str),
                    "ABEntryViewCreate: FieldHolderViewCreate");
    VRX_ExtstrFree(&buf);
    return rc;
}

ERRCODE ABEntrySetNull(U32 ignored1, U32 ignored2, OVIAPI_AddressBookEntry *entry)
{
    (void)ignored1;
    (void)ignored2;
    if (entry == NULL) return ABE_E_NULLENTRY;
    memset(entry, 0, sizeof *entry);
    return 0;
}

ERRCODE ABEntryLinkToEvent(BaseAccess *ba, ...)
{
    (void)ba;
    return OVI_E_NOTSUPPORTED;
}

ERRCODE ABEntrySelectFromSet(BaseAccess *ba, ...)
{
    (void)ba;
    ApiLog(OVI_E_NOTSUPPORTED, "ABEntrySelectFromSet: call not supported.");
    return OVI_E_NOTSUPPORTED;
}

/* ---- local store ---- */

static ERRCODE abEntryCopy(BaseAccess *ba, const OVIAPI_xFHId *source, OVIAPI_xFHId *copy)
{
    OVIAPI_AddressBookEntry *rec = (OVIAPI_AddressBookEntry *)calloc(1, sizeof *rec);
    if (rec == NULL) return logged(FH_E_NOMEM, "LST_ABEntryCopy: malloc failed");
    ERRCODE rc = LST_ABEntryGetById(ba, 0, source, rec);
    if (rc != 0) {
        free(rec);
        return logged(rc, "LST_ABEntryCopy: LST_ABEntryGetById failed");
    }
    struct Stream {
        U32 *field;
        const char *text;
    } streams[] = {
        {&rec->GeneralNotes, "LST_ABEntryCopy: LST_StreamCopy failed for GeneralNotes"},
        {&rec->PersonalInfo.Notes, "LST_ABEntryCopy: LST_StreamCopy failed for PersonalInfo.Notes"},
        {&rec->BitmapStream, "LST_ABEntryCopy: LST_StreamCopy failed for BitmapStream"},
        {&rec->OtherAddresses, "LST_ABEntryCopy: LST_StreamCopy failed for OtherAddresses"},
        {&rec->PhoneNumbers.Other, "LST_ABEntryCopy: LST_StreamCopy failed for PhoneNumbers.Other"},
        {&rec->History, "LST_ABEntryCopy: LST_StreamCopy failed for History"},
    };
    U32 made[6] = {0, 0, 0, 0, 0, 0};
    const char *failText = NULL;
    for (size_t i = 0; i < 6 && rc == 0; i++) {
        if (*streams[i].field == 0) continue;
        U32 src = *streams[i].field, got = 0;
        if ((rc = LST_StreamCopy(ba, 0, &src, &got)) != 0) {
            *streams[i].field = 0;
            failText = streams[i].text;
            break;
        }
        *streams[i].field = got;
        made[i] = got;
    }
    if (rc == 0) {
        OVIAPI_xFHId id;
        memset(&id, 0, sizeof id);
        if ((rc = ABEntryCreate(ba, 0, rec, NULL, &id)) != 0) failText = "LST_ABEntryCopy: ABEntryCreate failed";
        else *copy = id;
    }
    if (rc != 0)
        for (U32 m : made)
            if (m != 0) LST_StreamDel(ba, 0, m);
    free(rec);
    return logged(rc, failText);
}

/* The streams and the new entry in one call of the store: all or nothing. */
ERRCODE LST_ABEntryCopy(BaseAccess *ba, U32 options, const OVIAPI_xFHId *source, OVIAPI_xFHId *copy)
{
    (void)options;
    if (ba == NULL || source == NULL || copy == NULL) return ABE_E_NULLARG;
    return ls_Call(ba, [&]() -> ERRCODE { return abEntryCopy(ba, source, copy); });
}

ERRCODE ListAdd_OVIAPI_ABENTRY(const OVIAPI_AddressBookEntry *entry, HLIST list)
{
    if (entry == NULL) return 0;
    return MV_ListAddLast(list, &entry->xFHId, entry);
}

ERRCODE ListAdd_OVIAPI_ABSUBENTRY(const OVIAPI_AddressBookEntry *entry, HLIST list)
{
    if (entry == NULL) return 0;
    OVIAPI_AddressBookEntry *copy = (OVIAPI_AddressBookEntry *)malloc(sizeof *copy);
    if (copy == NULL) return FH_E_NOMEM;
    *copy = *entry;
    OVIAPI_AddressBookSubEntry sub;
    LST_ABEntryToSubEntry(&sub, copy);
    free(copy);
    return MV_ListAddLast(list, &sub.xFHId, &sub);
}

ERRCODE LST_ABEntryEnum(BaseAccess *ba, U32 mode, U32 kind, U32 setId, U32 maximum, HLIST *list, U8 *more)
{
    ERRCODE rc = 0;
    if (more != NULL) *more = 0;
    if (list != NULL && *list == NULL)
        rc = kind == ABE_KIND_SUBENTRY ? ABSubEntryListCreate(list) : ABEntryListCreate(list);
    if (rc == 0) {
        if (ba == NULL) rc = OVI_E_NOBASE;
        else if (!ba->UseLst || ba->lsfh == NULL) rc = API_E_NOTLOCAL;
        else if (mode != 1 && mode != 2) rc = OVI_E_BADSTEP;
        else if (kind != ABE_KIND_ENTRY && kind != ABE_KIND_SUBENTRY) rc = OVI_E_BADARG;
        else if (maximum == 0) rc = ABE_E_ZEROMAX;
        else if (list == NULL) rc = ABE_E_NULLARG;
    }
    if (rc != 0) return rc;
    CellHeader ref;
    rc = mode == 1 ? SetEleGetFirst(ba->SetList, setId, &ref) : SetEleGetNext(ba->SetList, setId, &ref);
    OVIAPI_AddressBookEntry *rec = (OVIAPI_AddressBookEntry *)malloc(sizeof *rec);
    if (rec == NULL) return FH_E_NOMEM;
    for (U32 n = 0; rc == 0;) {
        if ((rc = ls_CellRead(ba, &ref, sizeof *rec, rec, "LST_ABEntryEnum")) != 0) break;
        rc = kind == ABE_KIND_SUBENTRY ? ListAdd_OVIAPI_ABSUBENTRY(rec, *list) : ListAdd_OVIAPI_ABENTRY(rec, *list);
        if (rc != 0) break;
        /* a full page looks one reference ahead and goes back to the
        ** position kept before it, so the next call starts there */
        MV_LISTPOS back;
        bool full = ++n >= maximum;
        if (full && (rc = SetElePositionGet(ba->SetList, setId, &back)) != 0) break;
        rc = SetEleGetNext(ba->SetList, setId, &ref);
        if (full && rc == 0) {
            if (more != NULL) *more = 1;
            rc = SetElePositionSet(ba->SetList, setId, &back);
            break;
        }
    }
    free(rec);
    if (rc == MV_LIST_EEND) rc = 0;
    if (rc != 0) {
        if (more != NULL) *more = 0;
        if (rc != LST_E_NOSET) ApiLog(rc, "");
    }
    return rc;
}

static ERRCODE abEntryUpdatePartial(BaseAccess *ba, U32 options, const OVIAPI_AddressBookEntry *entry, HLIST fields)
{
    if (ba == NULL) return OVI_E_NOBASE;
    if (!ba->UseLst || ba->lsfh == NULL) return API_E_NOTLOCAL;
    if (options != ABE_OPT_PARTIAL) return OVI_E_BADARG;
    if (!ba->open) return OVI_E_NOBASE;
    if (entry == NULL) return ABE_E_NULLENTRY;
    OVIAPI_xItemId current = {ba->CurrentItemId, ba->CurrentNodeId};
    U32 sum = 0;
    ERRCODE rc = LST_QAPI_ABEntryCheckSumGet(ba, 0, &entry->xFHId, &sum);
    if (rc != 0) return logged(rc, "");
    if ((rc = ls_SetLock(0)) != 0) return logged(rc, "LST_ABEntryUpdate: ls_SetLock");
    OVIAPI_AddressBookEntry *stored = (OVIAPI_AddressBookEntry *)calloc(1, sizeof *stored);
    if (stored == NULL) return FH_E_NOMEM;
    struct Free {
        void *p;
        ~Free() { free(p); }
    } freeStored{stored};
    if ((rc = LST_ABEntryGetById(ba, 0, &entry->xFHId, stored)) != 0)
        return logged(rc, "LST_ABEntryUpdate: LST_ABEntryGetById(1)");
    if (fields != NULL) {
        char name[FH_NAME_SIZE];
        rc = MV_ListGetFirst(fields, name, NULL);
        const char *step = "LST_ABEntryUpdatePartial: MV_ListGetFirst";
        while (rc == 0) {
            name[FH_NAME_SIZE - 1] = '\0';
            U32 index = 0;
            if ((rc = GetIndexOfAddressBookEntryTag(name, &index)) != 0)
                return logged(rc, "LST_ABEntryUpdatePartial: GetIndexOfAddressBookEntryTag");
            const ABTagInfo *t = AddressBookEntryTagInfo(index);
            const char *from = (const char *)entry + t->offset;
            char *to = (char *)stored + t->offset;
            if (t->kind == AB_TAG_TEXT) {
                strncpy(to, from, t->size - 1);
                to[t->size - 1] = '\0';
            } else {
                memcpy(to, from, t->size);
            }
            rc = MV_ListGetNext(fields, name, NULL);
            step = "LST_ABEntryUpdatePartial: MV_ListGetNext";
        }
        if (rc != MV_LIST_EEND) return logged(rc, step);
    }
    U32 now = 0;
    LST_TimeStampGetCurrent(ba, 0, &now);
    stored->ModificationDate = now / 60;
    stored->xLastModifierId = current;
    if ((entry->Flags & 0xFFu) != 0 || entry->Security > 4 || !ls_ValidStr(entry->LastName, 41) ||
        !ls_ValidStr(entry->FirstName, 33) || !ls_ValidStr(entry->AliasName, 33) || !ls_ValidStr(entry->Dear, 129) ||
        !ls_ValidStr(entry->ISO8601_TimeZone, 9) || !ls_ValidStr(entry->PersonalInfo.Date1Info, 129) ||
        !ls_ValidStr(entry->PersonalInfo.Date2Info, 129) || !ls_ValidStr(entry->PersonalInfo.SpouseName, 65))
        return ABE_E_BADENTRY;
    if ((rc = LST_ABEntryAddOrUpdate(ba, 1, stored)) != 0)
        return logged(rc, "LST_ABEntryUpdate: LST_ABEntryAddOrUpdate");
    LST_QAPI_ABENTRY change;
    memset(&change, 0, sizeof change);
    change.xFHId = entry->xFHId;
    change.OpCode = ABE_QOP_REWRITE;
    change.CheckSum = sum;
    if ((rc = LST_QAPI_ABEntryModified(ba, 0, &change)) != 0)
        return logged(rc, "LST_ABEntryUpdate: LST_QAPI_ABEntryModified");
    return 0;
}

/* The rewrite and its queue entry in one call of the store: all or nothing. */
ERRCODE LST_ABEntryUpdatePartial(BaseAccess *ba, U32 options, const OVIAPI_AddressBookEntry *entry, HLIST fields)
{
    if (ba == NULL) return OVI_E_NOBASE;
    return ls_Call(ba, [&]() -> ERRCODE { return abEntryUpdatePartial(ba, options, entry, fields); });
}

/* Text copy up to the NUL, at most the target's width less one byte. */
static void copyText(char *dst, size_t size, const char *src)
{
    size_t n = strnlen(src, size - 1);
    memcpy(dst, src, n);
    dst[n] = '\0';
}
#define CPY(dst, src) copyText(dst, sizeof(dst), src)

void LST_ABEntryToSubEntry(OVIAPI_AddressBookSubEntry *s, const OVIAPI_AddressBookEntry *e)
{
    memset(s, 0, sizeof *s);
    s->xFHId = e->xFHId;
    s->xOwnerId = e->xOwnerId;
    s->xABId = e->xABId;
    s->Security = e->Security;
    CPY(s->LastName, e->LastName);
    CPY(s->FirstName, e->FirstName);
    s->RelationshipType = e->RelationshipType;
    s->BookMark = e->BookMark;
    s->BirthDay = e->PersonalInfo.BirthDay;
    CPY(s->EMAddress1, e->EMAddress1);
    CPY(s->EMAddress2, e->EMAddress2);
    CPY(s->Company, e->BusinessInfo.Company);
    CPY(s->ReferenceNo, e->BusinessInfo.ReferenceNo);
    CPY(s->AccountNo, e->BusinessInfo.AccountNo);
    CPY(s->BuyerNo, e->BusinessInfo.BuyerNo);
    s->Business = e->PhoneNumbers.Business;
    CPY(s->Extension, e->PhoneNumbers.Extension);
    s->Home = e->PhoneNumbers.Home;
    s->Mobile = e->PhoneNumbers.Mobile;
    CPY(s->BAddress, e->BusinessAddress.Address);
    CPY(s->BCity, e->BusinessAddress.City);
    CPY(s->BCountry, e->BusinessAddress.Country);
    CPY(s->BState, e->BusinessAddress.State);
    CPY(s->BZip, e->BusinessAddress.Zip);
    CPY(s->HAddress, e->HomeAddress.Address);
    CPY(s->HCity, e->HomeAddress.City);
    CPY(s->HCountry, e->HomeAddress.Country);
    CPY(s->HState, e->HomeAddress.State);
    CPY(s->HZip, e->HomeAddress.Zip);
    CPY(s->User1, e->User1);
    CPY(s->User2, e->User2);
}

void LST_ABSubEntryToEntry(const OVIAPI_AddressBookSubEntry *s, OVIAPI_AddressBookEntry *e)
{
    memset(e, 0, sizeof *e);
    e->xFHId = s->xFHId;
    e->xOwnerId = s->xOwnerId;
    e->xABId = s->xABId;
    e->Security = s->Security;
    CPY(e->LastName, s->LastName);
    CPY(e->FirstName, s->FirstName);
    e->RelationshipType = s->RelationshipType;
    e->BookMark = s->BookMark;
    e->PersonalInfo.BirthDay = s->BirthDay;
    CPY(e->EMAddress1, s->EMAddress1);
    CPY(e->EMAddress2, s->EMAddress2);
    CPY(e->BusinessInfo.Company, s->Company);
    CPY(e->BusinessInfo.ReferenceNo, s->ReferenceNo);
    CPY(e->BusinessInfo.AccountNo, s->AccountNo);
    CPY(e->BusinessInfo.BuyerNo, s->BuyerNo);
    e->PhoneNumbers.Business = s->Business;
    CPY(e->PhoneNumbers.Extension, s->Extension);
    e->PhoneNumbers.Home = s->Home;
    e->PhoneNumbers.Mobile = s->Mobile;
    CPY(e->BusinessAddress.Address, s->BAddress);
    CPY(e->BusinessAddress.City, s->BCity);
    CPY(e->BusinessAddress.Country, s->BCountry);
    CPY(e->BusinessAddress.State, s->BState);
    CPY(e->BusinessAddress.Zip, s->BZip);
    CPY(e->HomeAddress.Address, s->HAddress);
    CPY(e->HomeAddress.City, s->HCity);
    CPY(e->HomeAddress.Country, s->HCountry);
    CPY(e->HomeAddress.State, s->HState);
    CPY(e->HomeAddress.Zip, s->HZip);
    CPY(e->User1, s->User1);
    CPY(e->User2, s->User2);
}
#undef CPY
