/* Address-book entry calls. On a server session create, read, rewrite and
** delete go through field holders (holder type 1 under the entry's book,
** parent type 1), the fields in the text form of apitags.h; selection,
** enumeration, copy and the stream calls are served by the local store
** only. View creation always goes to the server. */
#ifndef APIABENTRY_H
#define APIABENTRY_H

#include "apitags.h"
#include "oviabook.h"

#define ABE_E_NULLENTRY   79486u  /* null entry */
#define ABE_E_NULLID      79498u  /* null entry id */
#define ABE_E_NULLARG     79496u  /* null pointer of a copy or stream call */
#define ABE_E_NULLFIELDS  79467u  /* null field list of a view */
#define ABE_E_NOENTRY     79494u  /* the server has no such entry (its 78567) */
#define ABE_E_EMPTYTEXT   98561u  /* empty replacement text */
#define ABE_E_BADENTRY    78547u  /* entry fails the check of a partial rewrite */
#define ABE_E_ZEROMAX     78384u
#define ABE_SRV_NOENTRY   78567u

#define ABE_OPT_PARTIAL   1u      /* ABEntryUpdate options: listed fields only */
#define ABE_KIND_ENTRY    0u      /* ABEntryEnum: whole entries */
#define ABE_KIND_SUBENTRY 1u      /* ABEntryEnum: summaries */
#define ABE_QOP_REWRITE   4194304u

ERRCODE ABEntryCreate(BaseAccess *ba, U32 options, OVIAPI_AddressBookEntry *entry, HLIST fields,
                      OVIAPI_xFHId *newId);
ERRCODE do_ABEntryCreate(TrHandle *trh, U32 options, OVIAPI_AddressBookEntry *entry, HLIST fields,
                         OVIAPI_xFHId *newId);
ERRCODE ABEntryGetById(BaseAccess *ba, U32 options, U32 wordC, const OVIAPI_xFHId *id,
                       OVIAPI_AddressBookEntry *entry);
ERRCODE do_ABEntryGetById(TrHandle *trh, U32 options, U32 wordC, const OVIAPI_xFHId *id,
                          OVIAPI_AddressBookEntry *entry);
/* Local: options 1 rewrites the listed fields only, others the whole entry. */
ERRCODE ABEntryUpdate(BaseAccess *ba, U32 options, OVIAPI_AddressBookEntry *entry, HLIST fields);
ERRCODE do_ABEntryUpdate(TrHandle *trh, U32 options, const OVIAPI_AddressBookEntry *entry, HLIST fields);
ERRCODE ABEntryDeleteById(BaseAccess *ba, U32 options, const OVIAPI_xFHId *id);
ERRCODE do_ABEntryDeleteById(TrHandle *trh, U32 options, const OVIAPI_xFHId *id);

ERRCODE ABEntrySelect(BaseAccess *ba, U32 mode, OVIAPI_xAddressBookId book, U32 reserved, const char *condition,
                      HLIST binaries, U32 maximum, U32 keyNumber, const OVIAPI_xFHId *start, OVIAPI_xFHId *last,
                      U32 *setId, U32 *count, U8 *limit);
ERRCODE ABEntryEnum(BaseAccess *ba, U32 mode, U32 kind, U32 setId, U32 maximum, HLIST *list, U8 *more);
ERRCODE ABEntryCopy(BaseAccess *ba, U32 options, const OVIAPI_xFHId *source, OVIAPI_xFHId *copy);
ERRCODE ABEntryStreamReplace(BaseAccess *ba, U32 options, U8 kind, const OVIAPI_xFHId *id, const char *text,
                             U32 *streamId);
ERRCODE ABEntryStreamGet(BaseAccess *ba, U32 options, U8 kind, const OVIAPI_xFHId *id, char *buffer, U32 size,
                         U32 *length);
ERRCODE ABEntryStreamSizeGet(BaseAccess *ba, U32 options, U8 kind, const OVIAPI_xFHId *id, U32 *size);
ERRCODE ABEntryStreamRemove(BaseAccess *ba, U32 options, U8 kind, const OVIAPI_xFHId *id);
/* The field names joined, each followed by a blank, sent with 513. */
ERRCODE ABEntryViewCreate(BaseAccess *ba, U32 options, U16 word, U32 wordF, U32 wordG, HLIST fields, U32 *viewId);
ERRCODE ABEntrySetNull(U32 ignored1, U32 ignored2, OVIAPI_AddressBookEntry *entry);
ERRCODE ABEntryLinkToEvent(BaseAccess *ba, ...);
ERRCODE ABEntrySelectFromSet(BaseAccess *ba, ...);

/* Server forms to which the calls above do not dispatch. */
ERRCODE do_ABEntrySelect(TrHandle *trh, U32 options, U32 wordB, OVIAPI_xAddressBookId book, OVIAPI_Date birthday,
                         U16 relationship, U32 word, const char *x400, U32 maximum, U32 w1, U32 w2, U32 w3,
                         U32 *setId, U32 *count, U8 *more);
ERRCODE do_ABEntryEnum(TrHandle *trh, U32 mode, U32 options, U32 setId, U32 maximum, HLIST *list, U8 *more);

/* ---- local store ---- */
ERRCODE LST_ABEntryCopy(BaseAccess *ba, U32 options, const OVIAPI_xFHId *source, OVIAPI_xFHId *copy);
ERRCODE LST_ABEntryEnum(BaseAccess *ba, U32 mode, U32 kind, U32 setId, U32 maximum, HLIST *list, U8 *more);
ERRCODE LST_ABEntryUpdatePartial(BaseAccess *ba, U32 options, const OVIAPI_AddressBookEntry *entry, HLIST fields);
ERRCODE ListAdd_OVIAPI_ABENTRY(const OVIAPI_AddressBookEntry *entry, HLIST list);
ERRCODE ListAdd_OVIAPI_ABSUBENTRY(const OVIAPI_AddressBookEntry *entry, HLIST list);
void LST_ABEntryToSubEntry(OVIAPI_AddressBookSubEntry *sub, const OVIAPI_AddressBookEntry *entry);
void LST_ABSubEntryToEntry(const OVIAPI_AddressBookSubEntry *sub, OVIAPI_AddressBookEntry *entry);

#endif
