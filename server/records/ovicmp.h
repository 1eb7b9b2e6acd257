/* Record compares and the typed record lists.
**
** Every compare takes two records of one type in the list compare form
** (a, b, size; the size is ignored) and returns 0 when every compared field
** is equal, else the result of the first field that differs. Numbers are
** compared unsigned (-1 or 1), identifiers by their compares, texts with
** MV_MemStrnCmp bounded by the field (its length less the NUL unless noted),
** so bytes after a NUL never make records differ. */
#ifndef OVICMP_H
#define OVICMP_H

#include "oviapi2.h"
#include "morvane/list.h"

/* sub-records */
S32 DateCmp(const void *a, const void *b, U32 size = 0);
S32 reminderCmp(const void *a, const void *b, U32 size = 0);
S32 refreshPrefCmp(const void *a, const void *b, U32 size = 0);
S32 operPrefCmp(const void *a, const void *b, U32 size = 0);     /* always 0 */
S32 dispPrefCmp(const void *a, const void *b, U32 size = 0);     /* always 0 */
S32 X400NameCmp(const void *a, const void *b, U32 size = 0);
S32 X400AddrCmp(const void *a, const void *b, U32 size = 0);
S32 attFileCmp(const void *a, const void *b, U32 size = 0);      /* name: 32 characters */
S32 StreetAddressCmp(const void *a, const void *b, U32 size = 0);
S32 BusinessInfoCmp(const void *a, const void *b, U32 size = 0);
S32 TelephoneCmp(const void *a, const void *b, U32 size = 0);
S32 PhoneNumbersCmp(const void *a, const void *b, U32 size = 0);
S32 PersonalInfoCmp(const void *a, const void *b, U32 size = 0);

/* records */
S32 ItemCmp(const void *a, const void *b, U32 size = 0);
S32 EventCmp(const void *a, const void *b, U32 size = 0);
S32 EventInstanceCmp(const void *a, const void *b, U32 size = 0);
S32 EventAttendCmp(const void *a, const void *b, U32 size = 0);
S32 EventAttendFullCmp(const void *a, const void *b, U32 size = 0); /* with Reminder */
S32 TaskCmp(const void *a, const void *b, U32 size = 0);
S32 GroupCmp(const void *a, const void *b, U32 size = 0);
S32 MemberCmp(const void *a, const void *b, U32 size = 0);
S32 itemSecurityCmp(const void *a, const void *b, U32 size = 0);
S32 LST_AddressBookCmp(const void *a, const void *b, U32 size = 0);
S32 ABEntryCmp(const void *a, const void *b, U32 size = 0);
S32 ABSubEntryCmp(const void *a, const void *b, U32 size = 0);

/* Typed lists: each creates *list with the record's id and data sizes and
** compares (flags MV_LIST_PLAIN, unsorted) and returns the list's code. */
ERRCODE ItemListCreate(HLIST *list);            /* 4 / 780 */
ERRCODE EventListCreate(HLIST *list);           /* 8 / 404 */
ERRCODE EventInstanceListCreate(HLIST *list);   /* 12 / 136 */
ERRCODE EventAttendListCreate(HLIST *list);     /* 16 / 64 */
ERRCODE TaskListCreate(HLIST *list);            /* 8 / 568, no compares */
ERRCODE GroupListCreate(HLIST *list);           /* 8 / 188 */
ERRCODE MemberListCreate(HLIST *list);          /* 4 / 20 */
ERRCODE ProjectListCreate(HLIST *list);         /* 8 / 92 */
ERRCODE ABEntryListCreate(HLIST *list);         /* 12 / 3164 */
ERRCODE ABSubEntryListCreate(HLIST *list);      /* 12 / 1068 */
ERRCODE ABEntryFieldsListCreate(HLIST *list);   /* 65-byte names, unique */
ERRCODE TimePlaceListCreate(HLIST *list);       /* 12-byte ids, no data */
ERRCODE TimeAndMiscListCreate(HLIST *list);     /* 12-byte ids, no data */
ERRCODE LST_AddressBookListCreate(HLIST *list); /* 8 / 484 */

#endif
