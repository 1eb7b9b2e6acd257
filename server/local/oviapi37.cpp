/* Local address books and the queue of their off-line changes. */
#include "oviapi37.h"
#include "lsjournal.h"

#include <string.h>

#include "morvane/cksum.h"
#include "morvane/errlog.h"
#include "abfieldid.h"
#include "ovicmp.h"
#include "lsthelp.h"
#include "lstset.h"
#include "oviapi28.h"
#include "oviapi33.h"
#include "oviapi34.h"   /* LST_E_NOFREEID */

namespace {

const U32 LOG_SELECT = 309u;
U32 g_bookCounter = LST_FIRST_ABOOK_ID;
const U16 kSetParams[3] = {1, 1, 1};

ERRCODE book_keys(HNDXFILE nx, const void *o, const CellHeader *oref, const void *n,
                  const CellHeader *nref)
{
  return LST_AddressBookKeysUpdate(nx, (const OVIAPI_AddressBook *)o, oref,
                                   (const OVIAPI_AddressBook *)n, nref);
}
ERRCODE queue_keys(HNDXFILE nx, const void *o, const CellHeader *oref, const void *n,
                   const CellHeader *nref)
{
  return QApiAddressBookKeysUpdate(nx, (const LST_QAPI_ADDRESSBOOK *)o, oref,
                                   (const LST_QAPI_ADDRESSBOOK *)n, nref);
}
S32 book_id_cmp(const void *a, const void *b, U32) { return AddressBookIdxCmp(a, b); }

const LsRecKind kBook = {
  "LST_AddressBookAddOrUpdate", "LST_AddressBookDeleteById", NDX_ADDBOOK_KEY, LSTKEY_ADDBOOK,
  sizeof(OVIAPI_AddressBook), offsetof(OVIAPI_AddressBook, xABId), sizeof(OVIAPI_xAddressBookId),
  book_keys, book_id_cmp, LS_POLICY_RECORD,
  LST_E_ABOOKABSENT, LST_E_ABOOKABSENT, LST_E_ABOOKABSENT, LST_E_ABOOKABSENT, 1,
};
const LsRecKind kQueue = {
  "LST_QAPI_ABookAddOrUpdate", "LST_QapiABDel", NDX_QAPI_ADDBOOK_KEY, LSTKEY_QAPIADDBOOK,
  sizeof(LST_QAPI_ADDRESSBOOK), 0, sizeof(OVIAPI_xAddressBookId),
  queue_keys, book_id_cmp, LS_POLICY_QUEUE,
  LST_E_SECURITY, LST_E_QABOOKPRESENT, LS_E_WRONGID, LST_E_QABOOKPRESENT, 1,
};

ERRCODE queue(BaseAccess *s, const OVIAPI_xAddressBookId *id, U32 op, U32 sum)
{
  LST_QAPI_ADDRESSBOOK q;
  memset(&q, 0, sizeof q);
  q.xABId = *id;
  q.OpCode = op;
  q.CheckSum = sum;
  return LST_QAPI_ABModified(s, 0, &q);
}

bool owned_by(const OVIAPI_AddressBook *b, const OVIAPI_xItemId *item)
{
  return ItemIdxEqual(&b->xOwner, item) != 0;
}

bool has_property(const OVIAPI_AddressBook *b, U32 bit, OVIAPI_NODEID node,
                  const OVIAPI_xItemId *current)
{
  OVIAPI_xItemId sysop;
  ItemIdxSet(&sysop, node, 1);
  switch (bit) {
  case LST_ABSEL_OWN: return owned_by(b, current);
  case LST_ABSEL_SEC1: return b->Security == 1;
  case LST_ABSEL_SEC0: return b->Security == 0;
  case LST_ABSEL_SEC2: return b->Security == 2;
  case LST_ABSEL_SEC3: return b->Security == 3;
  case LST_ABSEL_SYSOP: return b->Security == 1 && owned_by(b, &sysop);
  default: return false;
  }
}

}  // namespace

void ls_AddressBookCounterReset(void) { g_bookCounter = LST_FIRST_ABOOK_ID; }

U32 ABcksum32(const OVIAPI_AddressBook *book, U32 *sum)
{
  U32 v = MV_CksumArray32(0xFFFFFFFFu, book, sizeof *book);
  if (sum) *sum = v;
  return v;
}

void AddressBookSetNull(OVIAPI_AddressBook *book)
{
  if (book) memset(book, 0, sizeof *book);
}

/* ---- books ---- */

ERRCODE LST_AddressBookAddOrUpdate(BaseAccess *s, U32 mode, const OVIAPI_AddressBook *book)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return ls_RecStore(s, mode, &kBook, book);
  });
}

ERRCODE LST_AddressBookGetById(BaseAccess *s, U32 reserved, OVIAPI_xAddressBookId *id,
                               OVIAPI_AddressBook *out)
{
  if (ERRCODE rc = ls_CheckOpenLocal(s)) return rc;
  if (reserved) return LST_E_BADARG;
  if (!id) return LST_E_ABOOKABSENT;
  FillPaddingWithZero(NDX_ADDBOOK_KEY, id);
  U32 found = 0;
  ERRCODE rc = ReadRecById(s->nxfh, s->lsfh, NDX_ADDBOOK_KEY, id, out, sizeof(OVIAPI_AddressBook),
                           &found);
  if (rc) return rc;
  return found ? 0 : LST_E_ABOOKABSENT;
}

ERRCODE GetFreeAddressBookId(BaseAccess *s, OVIAPI_xAddressBookId *id, OVIAPI_NODEID node)
{
  for (U32 tries = 0; tries < LS_MAX_DRAWS * 16u; tries++) {
    OVIAPI_xAddressBookId cand;
    memset(&cand, 0, sizeof cand);
    cand.ABId = g_bookCounter;
    cand.NodeId = node;
    ERRCODE rc = LST_AddressBookGetById(s, 0, &cand, nullptr);
    if (rc == LST_E_ABOOKABSENT) {
      if (id) *id = cand;
      return 0;
    }
    if (rc) return ls_LogStep(rc, "GetFreeAddressBookId", "LST_AddressBookGetById");
    g_bookCounter++;
  }
  return ls_LogStep(LST_E_NOFREEID, "GetFreeAddressBookId", "no free book number");
}

ERRCODE LST_AddressBookCreate(BaseAccess *s, U32 reserved, OVIAPI_xAddressBookId *out,
                              OVIAPI_AddressBook *book)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_AddressBookCreate";
    if (ERRCODE rc = ls_CheckLocal(s)) return rc;
    if (!s->open) return LST_E_NOTOPEN;
    if (reserved) return LST_E_BADARG;
    if (!book || book->Security > 2) return LST_E_ABOOKBAD;
    U16 number = 0;
    ERRCODE rc = IndexGet(s->nxfh, NDX_ADDBOOK_KEY, &number);
    if (rc) return ls_LogStep(rc, who, "IndexGet");
    if ((rc = GetFreeAddressBookId(s, &book->xABId, s->CurrentNodeId))) return rc;
    book->xCreator = ls_CurrentItem(s);
    book->xOwner = ls_CurrentItem(s);
    book->Flags = 0;
    if (out) *out = book->xABId;
    if ((rc = LST_AddressBookAddOrUpdate(s, LST_MODE_ADD, book))) return rc;
    /* a book made off line must reach the server: queue its addition */
    if ((rc = queue(s, &book->xABId, LST_QOP_ABOOK_ADD, 0))) {
      ls_LogStep(rc, who, "LST_QAPI_ABModified");
      ls_RecRemove(s, 0, &kBook, &book->xABId);
      return rc;
    }
    return 0;
  });
}

ERRCODE LST_AddressBookUpdate(BaseAccess *s, U32 reserved, const OVIAPI_AddressBook *book)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_AddressBookUpdate";
    if (ERRCODE rc = ls_CheckLocal(s)) {
      WriteErrLog(LST_LOG, rc, "");
      return rc;
    }
    if (reserved) return LST_E_BADARG;
    if (!book) return LST_E_ABOOKABSENT;
    OVIAPI_xAddressBookId id = book->xABId;
    OVIAPI_AddressBook old;
    ERRCODE rc = LST_AddressBookGetById(s, 0, &id, &old);
    if (rc) return rc;
    U32 sum = 0;
    if ((rc = LST_QAPI_ABCheckSumGet(s, 0, &id, &sum))) return ls_LogStep(rc, who, "LST_QAPI_ABCheckSumGet");
    ls_SetLock(0);
    if (!ValidABook(book, 2)) return LST_E_ABOOKBAD;
    if ((rc = LST_AddressBookAddOrUpdate(s, LST_MODE_REPLACE, book))) return rc;
    if ((rc = queue(s, &id, LST_QOP_ABOOK_WRITE, sum))) {
      ls_LogStep(rc, who, "LST_QAPI_ABModified");
      LST_AddressBookAddOrUpdate(s, LST_MODE_REPLACE, &old);   /* not queued: put it back */
      return rc;
    }
    return 0;
  });
}

ERRCODE LST_AddressBookDeleteById(BaseAccess *s, U32 reserved, const OVIAPI_xAddressBookId *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_AddressBookDeleteById";
    if (ERRCODE rc = ls_CheckOpenLocal(s)) return rc;
    if (reserved) return LST_E_BADARG;
    if (!id) return LST_E_ABOOKABSENT;
    OVIAPI_xAddressBookId key = *id;
    OVIAPI_AddressBook book;
    ERRCODE rc = LST_AddressBookGetById(s, 0, &key, &book);
    if (rc) return rc;
    U32 sum = 0;
    if ((rc = LST_QAPI_ABCheckSumGet(s, 0, &key, &sum))) return ls_LogStep(rc, who, "LST_QAPI_ABCheckSumGet");
    if ((rc = ls_RecRemove(s, 0, &kBook, &key))) return rc;
    if ((rc = AddressBookEntriesDeleteAll(s, &book.xABId)))
      return ls_LogStep(rc, who, "AddressBookEntriesDeleteAll");
    /* the server's book goes at the upload */
    if ((rc = queue(s, &key, LST_QOP_ABOOK_DEL, sum))) return ls_LogStep(rc, who, "LST_QAPI_ABModified");
    return 0;
  });
}

ERRCODE AddressBookEntriesDeleteAll(BaseAccess *s, const OVIAPI_xAddressBookId *id)
{
  static const char who[] = "AddressBookEntriesDeleteAll";
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_AB_FIELD_KEY, &number, who);
  if (rc) return rc;
  U8 start[LS_AB_FIELD_KEY_SIZE];
  if ((rc = LST_ABFieldId_StuffFieldIdKey(LST_AB_ENTRIES_FIELD, id, id, nullptr, start)))
    return ls_LogStep(rc, who, "LST_ABFieldId_StuffFieldIdKey");
  for (;;) {
    U32 found = 0;
    CellHeader ref;
    if ((rc = ls_PositionFirst(s, number, NDX_AB_FIELD_KEY, start, sizeof start, &found, &ref)))
      return ls_LogStep(rc, who, "ls_KeyPositionFirst");
    if (!found) return 0;
    U8 key[LS_AB_FIELD_KEY_SIZE];
    if ((rc = VRX_NdxGetCurrent(s->nxfh, number, key, sizeof key, &ref, sizeof ref)))
      return ls_LogStep(rc, who, "VRX_NdxGetCurrent");
    const U16 field = (U16)((key[0] << 8) | key[1]);
    OVIAPI_xAddressBookId book;
    LST_ABFieldId_GetBookId(key + 4, &book);
    if (field != LST_AB_ENTRIES_FIELD || AddressBookIdxCmp(&book, id) != 0) return 0;
    OVIAPI_AddressBookEntry entry;
    if ((rc = ls_CellRead(s, &ref, sizeof entry, &entry, who))) return rc;
    if ((rc = LsEleDelete(s->lsfh, ref.Key, &ref))) return ls_LogStep(rc, who, "LsEleDelete");
    if ((rc = ABEntryKeysUpdate(s->nxfh, &entry, &ref, nullptr, nullptr)))
      return ls_LogStep(rc, who, "ABEntryKeysUpdate");
    if ((rc = VRX_NdxOpen(s->nxfh, number))) return ls_LogStep(rc, who, "VRX_NdxOpen");
  }
}

int SelectAddBook(const OVIAPI_AddressBook *book, OVIAPI_NODEID node, const OVIAPI_xItemId *current,
                  int allNames, int exact, const char *pattern, U32 include, U32 exclude)
{
  char name[sizeof book->Name + 1];
  memcpy(name, book->Name, sizeof book->Name);
  name[sizeof book->Name] = 0;
  if (!allNames) {
    if (exact ? ls_ci_strcmp(name, pattern) != 0
              : ls_ci_strncmp(name, pattern, (U32)strlen(pattern)) != 0)
      return 0;
  }
  if (include) {
    bool any = false;
    for (U32 bit = 1; bit <= LST_ABSEL_SYSOP; bit <<= 1)
      if ((include & bit) && has_property(book, bit, node, current)) any = true;
    if (!any) return 0;
  }
  if (exclude) {
    for (U32 bit = 1; bit <= LST_ABSEL_SYSOP; bit <<= 1)
      if ((exclude & bit) && has_property(book, bit, node, current)) return 0;
  }
  return 1;
}

ERRCODE LST_AddressBookSelect(BaseAccess *s, U32 reserved, OVIAPI_NODEID node, const char *pattern,
                              U32 include, U32 exclude, U32 maximum, U32 *setId, U32 *count,
                              U8 *more)
{
  if (setId) *setId = 0;
  if (count) *count = 0;
  if (more) *more = 0;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (!s->open) return LST_E_NOTOPEN;
  U16 number = 0;
  ERRCODE rc = IndexGet(s->nxfh, NDX_AB_NAME_KEY, &number);
  if (rc) {
    WriteErrLog(LOG_SELECT, rc, "LST_AddressBookSelect: Cant get index Name");
    return rc;
  }
  if (reserved) return LST_E_BADARG;
  if (maximum == 0) return LST_E_ZEROMAX;
  char cut[sizeof(OVIAPI_AddressBook::Name) + 1];
  memset(cut, 0, sizeof cut);
  if (pattern && *pattern) strncpy(cut, pattern, sizeof cut - 1);
  else strcpy(cut, "*");
  int allNames = 0, exact = 1;
  if (char *star = strchr(cut, '*')) {
    *star = 0;
    exact = 0;
    allNames = star == cut;
  }
  U32 set = 0, n = 0;
  U8 over = 0;
  if ((rc = ls_SetCreate(s->SetList, &set, kSetParams))) {
    WriteErrLog(LOG_SELECT, rc, "LST_AddressBookSelect: ls_SetCreate");
    return rc;
  }
  const OVIAPI_xItemId current = ls_CurrentItem(s);
  U32 found = 0;
  CellHeader ref;
  rc = ls_PositionFirst(s, number, 0, cut, sizeof cut, &found, &ref);
  while (!rc && found) {
    OVIAPI_AddressBook book;
    if ((rc = LsEleReadByAddr(s->lsfh, &ref, 0, sizeof book, &book))) break;
    if (SelectAddBook(&book, node, &current, allNames, exact, cut, include, exclude)) {
      if (n >= maximum) {
        over = 1;
        break;
      }
      if ((rc = SetAddTo(s->SetList, set, &ref))) break;
      n++;
    }
    rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref);
  }
  if (rc) {
    WriteErrLog(LOG_SELECT, rc, "LST_AddressBookSelect: walk");
    ls_SetDelete(s->SetList, set);
    return rc;
  }
  if (setId) *setId = set;
  if (count) *count = n;
  if (more) *more = over;
  return 0;
}

ERRCODE LST_AddressBookEnum(BaseAccess *s, U32 mode, const void *reserved, U32 setId, U32 maximum,
                            HLIST *list, U8 *end)
{
  static const char who[] = "LST_AddressBookEnum";
  if (end) *end = 0;
  ERRCODE rc;
  if (list && !*list && (rc = LST_AddressBookListCreate(list)))
    return ls_LogStep(rc, who, "LST_AddressBookListCreate");
  if ((rc = ls_CheckLocal(s))) {
    WriteErrLog(LST_LOG, rc, "");
    return rc;
  }
  if (mode != 1 && mode != 2) return LST_E_BADOPCODE;
  if (reserved) return LST_E_BADARG;
  if (maximum == 0) return LST_E_ZEROMAX;
  if (!list) return ls_LogStep(1, who, "no list");
  CellHeader ref;
  rc = mode == 1 ? SetEleGetFirst(s->SetList, setId, &ref) : SetEleGetNext(s->SetList, setId, &ref);
  for (U32 n = 0;;) {
    if (rc == MV_LIST_EEND) {
      if (end) *end = 1;
      return 0;
    }
    if (rc) return rc == LST_E_NOSET ? rc : ls_LogStep(rc, who, "SetEleGet");
    OVIAPI_AddressBook book;
    if ((rc = ls_CellRead(s, &ref, sizeof book, &book, who))) return rc;
    if ((rc = ls_ListAppend(*list, &book.xABId, &book))) return ls_LogStep(rc, who, "MV_ListAddTo");
    if (++n >= maximum) return 0;
    rc = SetEleGetNext(s->SetList, setId, &ref);
  }
}

/* ---- the queue ---- */

int LST_QAPI_ABOpCodeIsValid(U32 op)
{
  return op == LST_QOP_ABOOK_ADD || op == LST_QOP_ABOOK_DEL || op == LST_QOP_ABOOK_WRITE;
}

ERRCODE LST_QAPI_ABGet(BaseAccess *s, U32 reserved, const OVIAPI_xAddressBookId *id,
                       LST_QAPI_ADDRESSBOOK *out)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  if (reserved) return LST_E_BADARG;
  if (!id) return LST_E_ABOOKABSENT;
  U32 found = 0;
  LST_QAPI_ADDRESSBOOK q;
  ERRCODE rc = ReadRecById(s->nxfh, s->lsfh, NDX_QAPI_ADDBOOK_KEY, id, &q, sizeof q, &found);
  if (rc) return rc;
  if (!found) return LST_E_ABOOKABSENT;
  if (out) *out = q;
  return 0;
}

ERRCODE LST_QAPI_ABOpCodeCompute(BaseAccess *s, const LST_QAPI_ADDRESSBOOK *rec, U32 *op, U32 *action)
{
  *op = 0;
  *action = LST_QACT_NONE;
  LST_QAPI_ADDRESSBOOK q;
  ERRCODE rc = LST_QAPI_ABGet(s, 0, &rec->xABId, &q);
  if (rc == LST_E_ABOOKABSENT) {
    *action = LST_QACT_ADD;
    *op = rec->OpCode;
    return 0;
  }
  if (rc) return ls_LogStep(rc, "LST_QAPI_ABOpCodeCompute", "LST_QAPI_ABGet");
  if (q.OpCode == LST_QOP_ABOOK_ADD) {
    if (rec->OpCode == LST_QOP_ABOOK_DEL) *action = LST_QACT_REMOVE;
    return 0;
  }
  if ((rec->OpCode & ~q.OpCode) == 0) return 0;
  *action = LST_QACT_REPLACE;
  *op = q.OpCode | rec->OpCode;
  return 0;
}

ERRCODE LST_QAPI_ABModified(BaseAccess *s, U32 reserved, LST_QAPI_ADDRESSBOOK *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    static const char who[] = "LST_QAPI_ABModified";
    if (reserved) return LST_E_BADARG;
    if (!rec || !LST_QAPI_ABOpCodeIsValid(rec->OpCode)) return LST_E_BADOPCODE;
    U32 op = 0, action = 0;
    ERRCODE rc = LST_QAPI_ABOpCodeCompute(s, rec, &op, &action);
    if (rc) return ls_LogStepTight(rc, who, "LST_QAPI_ABOpCodeCompute");
    if (action == LST_QACT_REMOVE) {
      if ((rc = LST_QapiABDel(s, 0, &rec->xABId))) return ls_LogStepTight(rc, who, "LST_QapiABDel");
    } else if (action != LST_QACT_NONE) {
      rec->OpCode = op;
      if ((rc = LST_QAPI_ABookAddOrUpdate(s, action, rec)))
        return ls_LogStepTight(rc, who, "LST_QAPI_ABookAddOrUpdate");
    }
    if ((rc = LST_FlushDatabaseFiles(s))) return ls_LogStepTight(rc, who, "LST_FlushDatabaseFiles");
    return 0;
  });
}

ERRCODE LST_QAPI_ABCheckSumGet(BaseAccess *s, U32, const OVIAPI_xAddressBookId *id, U32 *sum)
{
  LST_QAPI_ADDRESSBOOK q;
  ERRCODE rc = LST_QAPI_ABGet(s, 0, id, &q);
  if (rc == 0) {
    if (sum) *sum = q.CheckSum;
    return 0;
  }
  if (rc != LST_E_ABOOKABSENT) return rc;
  OVIAPI_xAddressBookId key = *id;
  OVIAPI_AddressBook book;
  if ((rc = LST_AddressBookGetById(s, 0, &key, &book))) return rc;
  ABcksum32(&book, sum);
  return 0;
}

ERRCODE LST_QAPI_ABookAddOrUpdate(BaseAccess *s, U32 mode, const LST_QAPI_ADDRESSBOOK *rec)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return ls_RecStore(s, mode, &kQueue, rec);
  });
}

ERRCODE LST_QapiABDel(BaseAccess *s, U32 reserved, const OVIAPI_xAddressBookId *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return ls_RecRemove(s, reserved, &kQueue, id);
  });
}

ERRCODE QApiABookKeysUpdate(HNDXFILE nx, const LST_QAPI_ADDRESSBOOK *o, const CellHeader *oref,
                            const LST_QAPI_ADDRESSBOOK *n, const CellHeader *nref)
{
  return QApiAddressBookKeysUpdate(nx, o, oref, n, nref);
}

ERRCODE LST_QAPI_AddressBookEnum(BaseAccess *s, U32 reserved, U32 mode, LST_QAPI_ADDRESSBOOK *out,
                                 OVIAPI_AddressBook *book, U8 *end)
{
  static const char who[] = "LST_QAPI_AddressBookEnum";
  if (reserved) return LST_E_BADARG;
  if (!out || !end) return ls_LogStep(1, who, "no output");
  if (mode != 1 && mode != 2) return LST_E_BADOPCODE;
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  U16 number = 0;
  ERRCODE rc = ls_IndexOpen(s, NDX_QAPI_ADDBOOK_KEY, &number, who);
  if (rc) return rc;
  U32 found = 0;
  CellHeader ref;
  if (mode == 1) {
    OVIAPI_xAddressBookId none;
    memset(&none, 0, sizeof none);
    rc = ls_PositionFirst(s, number, NDX_QAPI_ADDBOOK_KEY, &none, sizeof none, &found, &ref);
  } else {
    rc = ls_KeyPositionNext(s->nxfh, number, &found, &ref);
  }
  if (rc) return ls_LogStep(rc, who, "position");
  if (!found) {
    *end = 1;
    return 0;
  }
  *end = 0;
  if ((rc = ls_CellRead(s, &ref, sizeof *out, out, who))) return rc;
  if (book) {
    if (out->OpCode & LST_QOP_ABOOK_DEL) {
      AddressBookSetNull(book);
    } else {
      OVIAPI_xAddressBookId id = out->xABId;
      if ((rc = LST_AddressBookGetById(s, 0, &id, book))) return rc;
    }
  }
  return 0;
}

ERRCODE LST_QAPI_AddressBookDeleteFrom(BaseAccess *s, U32 reserved, const OVIAPI_xAddressBookId *id)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (reserved) return LST_E_BADARG;
    ERRCODE rc = LST_QAPI_ABGet(s, 0, id, nullptr);
    if (rc) return rc;
    return LST_QapiABDel(s, 0, id);
  });
}

ERRCODE LST_QAPI_AddressBookQueueSizeGet(BaseAccess *s, U32 *count)
{
  if (ERRCODE rc = ls_CheckLocal(s)) return rc;
  return ls_IndexCount(s, NDX_QAPI_ADDBOOK_KEY, count, "LST_QAPI_AddressBookQueueSizeGet");
}
