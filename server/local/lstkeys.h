/* Named indexes of the local store's index file ("OfflineIndex") and the
** keys of every record kind.
**
** Index number 1 is the master index: 2-byte index code (most significant
** byte first) to the 2-byte number of the index in this file. Every named
** index maps its key to the 32-byte cell reference of the record (lsdata.h),
** keeps equal keys in the order of their references, and is found by its
** code through IndexGet, never by number. Keys are the record's fields as
** held in memory, padding bytes cleared (FillPaddingWithZero); the stream,
** misc and free-cell keys are big-endian numbers. */
#ifndef LSTKEYS_H
#define LSTKEYS_H

#include "lsdata.h"
#include "ovirecs.h"
#include "oviabook.h"
#include "oviapi2.h"
#include "lstqapi.h"

/* index codes */
#define LSFREECELL              33
#define NDX_ITEM_KEY            36
#define NDX_NAME_KEY            37
#define NDX_EVENT_KEY           38
#define NDX_INSTANCE_KEY        39
#define NDX_ATTENDEE_KEY        41
#define NDX_ATTENDEEBYDAY_KEY   42
#define NDX_STREAM_KEY          43
#define NDX_GROUP_KEY           44
#define NDX_MEMBER_KEY          45
#define NDX_OWNER_KEY           47
#define NDX_GRANTOR_KEY         50
#define NDX_TSK_KEY             68
#define NDX_TSKOWNER_KEY        69
#define NDX_TSKATTENDEE_KEY     72
#define NDX_GNAME_KEY           74
#define NDX_INITIALS_KEY        75
#define NDX_GEN_KEY             76
#define NDX_OU1_KEY             77
#define NDX_OU2_KEY             78
#define NDX_OU3_KEY             79
#define NDX_OU4_KEY             80
#define NDX_ORG_KEY             81
#define NDX_COUNTRY_KEY         82
#define NDX_ADMIN_KEY           83
#define NDX_PRIVM_KEY           84
#define NDX_GROUPNAME_KEY       87
#define NDX_RESNAME_KEY         88
#define NDX_RESNO_KEY           89
#define NDX_ITEMTYPE_KEY        90
#define NDX_QAPI_EVENT_KEY      95
#define NDX_QAPI_EVINST_KEY     96
#define NDX_QAPI_EVINSTATT_KEY  97
#define NDX_QAPI_TASK_KEY       98
#define NDX_MISC_KEY            99
#define NDX_QAPI_ABENTRY_KEY    100
#define NDX_AB_RECID_KEY        101
#define NDX_AB_NAME_KEY         119
#define NDX_ADDBOOK_KEY         120
#define NDX_QAPI_ADDBOOK_KEY    121
#define NDX_AB_FIELD_KEY        122

#define LS_MASTER_INDEX         1
#define LS_MAX_INDEXES          91
#define LS_NAMED_INDEXES        41
#define LS_REF_SIZE             32
#define LS_AB_FIELD_KEY_SIZE    56
#define LS_ATTBYDAY_KEY_SIZE    18
#define LS_MEMBER_KEY_SIZE      12

/* One named index of a new index file. */
typedef struct LsIndexDef {
  U16 code;
  U16 keyLength;
  U8  compare;      /* 1 bytes, 3 text without regard to case */
  const char *name;
} LsIndexDef;
/* The named indexes in the order of creation; count LS_NAMED_INDEXES. */
extern const LsIndexDef LsIndexTable[];
/* The key length of the named index of code, 0 for none. */
U16 LsIndexKeyLength(U16 code);

/* ---- index file ---- */
ERRCODE IndexGet(HNDXFILE nxfh, U16 code, U16 *number);
ERRCODE LsNdxCreate(HNDXFILE nxfh, U16 keyLength, U16 dataLength, U8 compareType, U16 code);
ERRCODE LsIndexFileCreate(const char *indexPath, U32 flags);

/* ---- keys ---- */
void FillPaddingWithZero(U16 code, void *key);
void AttByDayIdKeySet(U8 *key, OVIAPI_EventAttendance *att);
void MemberKeySet(U8 *key, const OVIAPI_Member *member);
S32  MemberKeyCmp(const void *a, const void *b, U32 size = 0);
void StreamKeySet(U8 *key, U32 streamId);
void MiscKeySet(U8 *key, U16 number);

/* Replaces one entry of the index with this code; either half may be null. */
ERRCODE KeyUpdate(HNDXFILE nxfh, U16 code, void *oldKey, const CellHeader *oldRef,
                  void *newKey, const CellHeader *newRef);

/* Keys of one record kind: null old record adds, null new record removes. */
ERRCODE ItemKeysUpdate(HNDXFILE nxfh, const OVIAPI_Item *oldRec, const CellHeader *oldRef,
                       const OVIAPI_Item *newRec, const CellHeader *newRef);
ERRCODE GroupKeysUpdate(HNDXFILE nxfh, const OVIAPI_Group *oldRec, const CellHeader *oldRef,
                        const OVIAPI_Group *newRec, const CellHeader *newRef);
ERRCODE GrpMemKeysUpdate(HNDXFILE nxfh, const OVIAPI_Member *oldRec, const CellHeader *oldRef,
                         const OVIAPI_Member *newRec, const CellHeader *newRef);
ERRCODE EventKeysUpdate(HNDXFILE nxfh, const OVIAPI_Event *oldRec, const CellHeader *oldRef,
                        const OVIAPI_Event *newRec, const CellHeader *newRef);
ERRCODE InstanceKeysUpdate(HNDXFILE nxfh, const OVIAPI_EventInstance *oldRec,
                           const CellHeader *oldRef, const OVIAPI_EventInstance *newRec,
                           const CellHeader *newRef);
ERRCODE AttendKeysUpdate(HNDXFILE nxfh, const OVIAPI_EventAttendance *oldRec,
                         const CellHeader *oldRef, const OVIAPI_EventAttendance *newRec,
                         const CellHeader *newRef);
ERRCODE SecurityKeysUpdate(HNDXFILE nxfh, const OVIAPI_ItemSecurity *oldRec,
                           const CellHeader *oldRef, const OVIAPI_ItemSecurity *newRec,
                           const CellHeader *newRef);
ERRCODE TaskKeysUpdate(HNDXFILE nxfh, const OVIAPI_Task *oldRec, const CellHeader *oldRef,
                       const OVIAPI_Task *newRec, const CellHeader *newRef);
ERRCODE StreamKeysUpdate(HNDXFILE nxfh, const U32 *oldId, const CellHeader *oldRef,
                         const U32 *newId, const CellHeader *newRef);
ERRCODE QApiEventKeysUpdate(HNDXFILE nxfh, const LST_QAPI_EVENT *oldRec, const CellHeader *oldRef,
                            const LST_QAPI_EVENT *newRec, const CellHeader *newRef);
ERRCODE QApiEvInstKeysUpdate(HNDXFILE nxfh, const LST_QAPI_EVINST *oldRec,
                             const CellHeader *oldRef, const LST_QAPI_EVINST *newRec,
                             const CellHeader *newRef);
ERRCODE QApiEvInstAttKeysUpdate(HNDXFILE nxfh, const LST_QAPI_EVINSTATT *oldRec,
                                const CellHeader *oldRef, const LST_QAPI_EVINSTATT *newRec,
                                const CellHeader *newRef);
ERRCODE QApiTaskKeysUpdate(HNDXFILE nxfh, const LST_QAPI_TASK *oldRec, const CellHeader *oldRef,
                           const LST_QAPI_TASK *newRec, const CellHeader *newRef);
ERRCODE QApiABEntryKeysUpdate(HNDXFILE nxfh, const LST_QAPI_ABENTRY *oldRec,
                              const CellHeader *oldRef, const LST_QAPI_ABENTRY *newRec,
                              const CellHeader *newRef);
ERRCODE QApiAddressBookKeysUpdate(HNDXFILE nxfh, const LST_QAPI_ADDRESSBOOK *oldRec,
                                  const CellHeader *oldRef, const LST_QAPI_ADDRESSBOOK *newRec,
                                  const CellHeader *newRef);
ERRCODE LST_AddressBookKeysUpdate(HNDXFILE nxfh, const OVIAPI_AddressBook *oldRec,
                                  const CellHeader *oldRef, const OVIAPI_AddressBook *newRec,
                                  const CellHeader *newRef);
ERRCODE ABEntryKeysUpdate(HNDXFILE nxfh, const OVIAPI_AddressBookEntry *oldRec,
                          const CellHeader *oldRef, const OVIAPI_AddressBookEntry *newRec,
                          const CellHeader *newRef);
/* data: the misc-data cell (2-byte misc number first); adds only. */
ERRCODE MiscDataKeysUpdate(HNDXFILE nxfh, const void *oldRec, const CellHeader *oldRef,
                           const void *newRec, const CellHeader *newRef);

ERRCODE LST_ABEntryUpdateKeysByField(HNDXFILE nxfh, U16 fieldIndexNumber, U16 fieldNumber,
                                     const OVIAPI_xAddressBookId *abId,
                                     const OVIAPI_xFHId *entryId, const void *oldValue,
                                     const void *newValue, const CellHeader *oldRef,
                                     const CellHeader *newRef);

/* ---- reload during an index rebuild (keys added on FreeCellNdx) ---- */
ERRCODE RebuildLSTKey(LsFileHandle *h, const CellHeader *ref, U16 kind);
ERRCODE ItemReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE MiscDataReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE EventReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE InstanceReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE AttendReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE GroupReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE GrpMemReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE SecurityReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE TaskReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE StreamReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE QApiEventReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE QApiEvInstReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE QApiEvInstAttReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE QApiTaskReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE ABEntryReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE QApiABEntryReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE LST_ABReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE QApiAddressBookReloadKeys(LsFileHandle *h, const CellHeader *ref);
ERRCODE FreeCellReloadKeys(LsFileHandle *h, const CellHeader *ref);

/* ---- positioning ---- */
ERRCODE ls_KeyPositionFirst(HNDXFILE nxfh, U16 number, void *key, U32 *found, void *data,
                            U16 code);
ERRCODE ls_KeyPositionNext(HNDXFILE nxfh, U16 number, U32 *found, void *data);

/* ---- texts ---- */
S32 ls_ci_strcmp(const char *a, const char *b);
S32 ls_ci_strncmp(const char *a, const char *b, U32 n);

ERRCODE ls_db_TrBegin(const char *name);
ERRCODE ls_db_TrEnd(void);
ERRCODE ls_db_TrAbort(void);
ERRCODE ls_SetLock(U32 mode);

#endif
