/* Store creation, misc-data values, the owner, the off-line sign-in and the
** session's index descriptors. */
#include "lstvalid.h"
#include "lsjournal.h"
#include "baseaccess.h"

#include <sodium.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "morvane/errlog.h"

static ERRCODE logged(ERRCODE rc, const char *text)
{
  WriteErrLog(LST_LOG, rc, text);
  return rc;
}

ERRCODE LST_Create(const char *dataPath, const char *indexPath)
{
  ERRCODE rc = LsDataFileCreate(dataPath);
  if (rc) return logged(rc, "LST_Create: Can't create data file");
  rc = LsIndexFileCreate(indexPath, 0);
  if (rc) return logged(rc, "LST_Create: Can't create index file");
  return 0;
}

/* ---- misc data ---- */

ERRCODE LsWriteMiscData(LsFileHandle *h, U16 number, const void *value, U32 length)
{
  U8 *buf = (U8 *)calloc(1, length + 2);
  if (!buf) return logged(LST_E_NOMEM, "LsWriteMiscData: malloc");
  LsPut16(buf, number);
  if (length) memcpy(buf + 2, value, length);
  U8 cellKey[10];
  LST_KeySet(cellKey, LSTKEY_MISCDATA, 0);
  CellHeader ref;
  ERRCODE rc = LsEleAddTo(h, cellKey, buf, length + 2, &ref);
  if (rc) logged(rc, "LsWriteMiscData: LsEleAddTo");
  else if ((rc = MiscDataKeysUpdate(h->FreeCellNdx, nullptr, nullptr, buf, &ref)))
    logged(rc, "LsWriteMiscData: MiscDataKeysUpdate");
  free(buf);
  return rc;
}

static ERRCODE misc_find(LsFileHandle *h, U16 number, CellHeader *ref, U32 *found)
{
  *found = 0;
  if (!h || !h->FreeCellNdx) return LST_E_NOTOPEN;
  U16 index = 0;
  ERRCODE rc = IndexGet(h->FreeCellNdx, NDX_MISC_KEY, &index);
  if (!rc) rc = VRX_NdxOpen(h->FreeCellNdx, index);
  if (rc) return logged(rc, "LsReadMiscData: misc index");
  U8 key[2];
  MiscKeySet(key, number);
  U32 atEnd = 0;
  rc = VRX_NdxGet(h->FreeCellNdx, key, ref, sizeof *ref, found, &atEnd);
  if (rc) return logged(rc, "LsReadMiscData: VRX_NdxGet");
  return 0;
}

ERRCODE LsReadMiscData(LsFileHandle *h, U16 number, void *buffer, U32 length)
{
  U8 *tmp = (U8 *)malloc(length + 2);
  if (!tmp) return logged(LST_E_NOMEM, "LsReadMiscData: malloc");
  CellHeader ref;
  U32 found = 0;
  ERRCODE rc = misc_find(h, number, &ref, &found);
  if (!rc && !found) rc = LST_E_NOMISC;
  if (!rc && CellDataSize(&ref) != length + 2) rc = LST_E_MISCSIZE;
  if (!rc && (rc = LsEleReadByAddr(h, &ref, 0, length + 2, tmp))) logged(rc, "LsReadMiscData: LsEleReadByAddr");
  if (!rc && LsGet16(tmp) != number) rc = LST_E_MISCSIZE;
  if (!rc) memcpy(buffer, tmp + 2, length);
  free(tmp);
  return rc;
}

ERRCODE LsDeleteMiscData(LsFileHandle *h, U16 number)
{
  for (;;) {
    CellHeader ref;
    U32 found = 0;
    ERRCODE rc = misc_find(h, number, &ref, &found);
    if (rc || !found) return rc;
    U8 key[2];
    MiscKeySet(key, number);
    if ((rc = LsEleDelete(h, ref.Key, &ref))) return logged(rc, "LsDeleteMiscData: LsEleDelete");
    if ((rc = KeyUpdate(h->FreeCellNdx, NDX_MISC_KEY, key, &ref, nullptr, nullptr)))
      return logged(rc, "LsDeleteMiscData: KeyUpdate");
  }
}

namespace {
struct MiscScan {
  U16 number;
  U8 *tmp;
  U32 length;
  void *buffer;
  CellHeader *ref;
  int done;
};

ERRCODE visit_a256(LsFileHandle *h, const CellHeader *cell, U32, void *ctx, int *stop)
{
  MiscScan *m = (MiscScan *)ctx;
  if (CellKind(cell) != LSTKEY_MISCDATA || cell->Free) return 0;
  if (LsEleReadByAddr(h, cell, 0, m->length + 2, m->tmp)) return 0;   /* logged by the read */
  if (LsGet16(m->tmp) == m->number) {
    memcpy(m->buffer, m->tmp + 2, m->length);
    *stop = 1;
  }
  return 0;
}

ERRCODE visit_old(LsFileHandle *h, const CellHeader *cell, U32, void *ctx, int *stop)
{
  MiscScan *m = (MiscScan *)ctx;
  if (CellKind(cell) != LSTKEY_MISCDATA || cell->Free) return 0;
  *stop = 1;
  ERRCODE rc = LsEleReadByAddr(h, cell, 0, m->length, m->buffer);
  if (rc) return rc;
  if (m->ref) *m->ref = *cell;
  m->done = 1;
  return 0;
}

ERRCODE read_header(LsFileHandle *h, ERRCODE shortCode, const char *who)
{
  if (lseek(h->fd, 0, SEEK_SET) != 0) return logged(LS_E_WALKSEEK, who);
  if (read(h->fd, &h->Header, sizeof h->Header) != (ssize_t)sizeof h->Header)
    return logged(shortCode, who);
  return 0;
}
}  // namespace

ERRCODE LsReadMiscDataA256(LsFileHandle *h, U16 number, void *buffer, U32 length)
{
  if (!h || h->fd < 0) return LS_E_NOHANDLE;
  MiscScan m = {number, (U8 *)malloc(length + 2), length, buffer, nullptr, 0};
  if (!m.tmp) return logged(LST_E_NOMEM, "LsReadMiscDataA256: malloc tempBuff");
  ERRCODE rc = read_header(h, LS_E_WALKREAD, "LsReadMiscDataA256: Header Read Error.");
  if (!rc) rc = ls_WalkCells(h, LsGet32(h->Header.HeaderSize), visit_a256, &m, "LsReadMiscDataA256");
  free(m.tmp);
  return rc;
}

ERRCODE LsReadMiscDataOld(LsFileHandle *h, U32, void *buffer, U32 length, CellHeader *ref)
{
  if (!h || h->fd < 0) return LS_E_NOHANDLE;
  MiscScan m = {0, nullptr, length, buffer, ref, 0};
  ERRCODE rc = read_header(h, LS_E_HEADERREAD, "LsReadMiscDataOld: Header Read Error.");
  if (!rc) rc = ls_WalkCells(h, LsGet32(h->Header.HeaderSize), visit_old, &m, "LsReadMiscDataOld");
  return rc;
}

/* ---- owner ---- */

ERRCODE LST_OwnerSet(BaseAccess *s, const OVIAPI_xItemId *owner, const char *hostName)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->UseLst) return logged(LST_E_NOTLOCAL, "LST_OwnerSet: No Connected to LST.");
    ERRCODE rc = LsWriteMiscData(s->lsfh, LST_MISC_OWNER, owner, sizeof *owner);
    if (rc || !hostName) return rc;
    char host[LST_HOST_SIZE];
    memset(host, 0, sizeof host);
    strncpy(host, hostName, sizeof host - 1);
    return LsWriteMiscData(s->lsfh, LST_MISC_HOST, host, sizeof host);
  });
}

ERRCODE LST_OwnerGet(BaseAccess *s, OVIAPI_xItemId *owner, char *hostBuffer, U32 hostBufferSize)
{
  if (!s || !s->UseLst) return LST_E_NOTLOCAL;
  ERRCODE rc = LsReadMiscData(s->lsfh, LST_MISC_OWNER, owner, sizeof *owner);
  if (rc || !hostBuffer) return rc;
  if (hostBufferSize < LST_HOST_SIZE) return LST_E_MISCSIZE;
  return LsReadMiscData(s->lsfh, LST_MISC_HOST, hostBuffer, LST_HOST_SIZE);
}

ERRCODE LST_BooksOnlySet(BaseAccess *s, int on)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->UseLst) return logged(LST_E_NOTLOCAL, "LST_BooksOnlySet: No Connected to LST.");
    ERRCODE rc = LsDeleteMiscData(s->lsfh, LST_MISC_BOOKSONLY);
    if (rc || !on) return rc;
    const U8 one = 1;
    return LsWriteMiscData(s->lsfh, LST_MISC_BOOKSONLY, &one, sizeof one);
  });
}

int LST_BooksOnlyGet(BaseAccess *s)
{
  if (!s || !s->UseLst) return 0;
  U8 value = 0;
  return LsReadMiscData(s->lsfh, LST_MISC_BOOKSONLY, &value, sizeof value) == 0 && value == 1 ? 1 : 0;
}

ERRCODE LST_OwnerGetA256(const char *dataPath, OVIAPI_xItemId *owner, char *hostBuffer,
                         U32 hostBufferSize)
{
  LsFileHandle *h = nullptr;
  ERRCODE rc = LsFileOpen(dataPath, &h, KeyCmpProc);
  if (!rc) rc = LsReadMiscDataA256(h, LST_MISC_OWNER, owner, sizeof *owner);
  if (!rc && hostBuffer) {
    if (hostBufferSize < LST_HOST_SIZE) rc = LST_E_MISCSIZE;
    else rc = LsReadMiscDataA256(h, LST_MISC_HOST, hostBuffer, LST_HOST_SIZE);
  }
  ERRCODE cr = h ? LsFileClose(&h) : 0;
  return rc ? rc : cr;
}

ERRCODE LST_OwnerPasswordHash(const char *password, char *hash)
{
  if (!password || !hash) return LST_E_BADARG;
  if (sodium_init() < 0) return logged(LST_E_NOMEM, "LST_OwnerPasswordHash: sodium_init");
  static_assert(crypto_pwhash_STRBYTES <= LST_PASSHASH_SIZE, "hash size");
  memset(hash, 0, LST_PASSHASH_SIZE);
  if (crypto_pwhash_str(hash, password, strlen(password), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return logged(LST_E_NOMEM, "LST_OwnerPasswordHash: crypto_pwhash_str");
  return 0;
}

ERRCODE LST_OwnerPasswordHashSet(BaseAccess *s, const char *hash)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->UseLst) return logged(LST_E_NOTLOCAL, "LST_OwnerPasswordHashSet: No Connected to LST.");
    if (!hash || memchr(hash, 0, LST_PASSHASH_SIZE) == nullptr) return LST_E_BADARG;
    if (sodium_init() < 0) return logged(LST_E_NOMEM, "LST_OwnerPasswordHashSet: sodium_init");
    /* only the text of a password hash */
    if (crypto_pwhash_str_needs_rehash(hash, crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
      return logged(LST_E_BADARG, "LST_OwnerPasswordHashSet: not a password hash");
    char cell[LST_PASSHASH_SIZE];
    memset(cell, 0, sizeof cell);
    memcpy(cell, hash, strlen(hash));
    ERRCODE rc = LsDeleteMiscData(s->lsfh, LST_MISC_PASSWORD);
    if (!rc) rc = LsWriteMiscData(s->lsfh, LST_MISC_PASSWORD, cell, sizeof cell);
    sodium_memzero(cell, sizeof cell);
    return rc;
  });
}

ERRCODE LST_OwnerPasswordHashGet(BaseAccess *s, char *hash)
{
  if (!hash) return LST_E_BADARG;
  memset(hash, 0, LST_PASSHASH_SIZE);
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->UseLst) return logged(LST_E_NOTLOCAL, "LST_OwnerPasswordHashGet: No Connected to LST.");
    ERRCODE rc = LsReadMiscData(s->lsfh, LST_MISC_PASSWORD, hash, LST_PASSHASH_SIZE);
    /* only a text that ends within the cell */
    if (!rc && memchr(hash, 0, LST_PASSHASH_SIZE) == nullptr) rc = LST_E_BADARG;
    if (rc) memset(hash, 0, LST_PASSHASH_SIZE);
    return rc;
  });
}

ERRCODE LST_OwnerPasswordSet(BaseAccess *s, const char *password)
{
  if (!s || !s->UseLst) return logged(LST_E_NOTLOCAL, "LST_OwnerPasswordSet: No Connected to LST.");
  if (!password) return LST_E_BADARG;
  char hash[LST_PASSHASH_SIZE];
  ERRCODE rc = LST_OwnerPasswordHash(password, hash);
  if (!rc) rc = LST_OwnerPasswordHashSet(s, hash);
  sodium_memzero(hash, sizeof hash);
  return rc;
}

ERRCODE LST_SchedBaseOpenForItem(BaseAccess *s, const OVIAPI_xItemId *itemId, const char *password, U32)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->UseLst) return LST_E_NOTLOCAL;
    OVIAPI_xItemId owner;
    ERRCODE rc = LST_OwnerGet(s, &owner, nullptr, 0);
    if (rc) return rc;
    if (!itemId || !ItemIdxEqual(itemId, &owner)) return LST_E_NOTOWNER;
    OVIAPI_Item *item = (OVIAPI_Item *)malloc(sizeof(OVIAPI_Item));
    if (!item) return LST_E_NOMEM;
    rc = LST_ItemGetById(s, itemId, item);
    int required = item->PassWordRequired;
    free(item);
    if (rc) return LST_E_ITEMABSENT;
    if (!required) return 0;
    char hash[LST_PASSHASH_SIZE + 1];
    memset(hash, 0, sizeof hash);
    if (!password || LsReadMiscData(s->lsfh, LST_MISC_PASSWORD, hash, LST_PASSHASH_SIZE))
      return LST_E_PASSWORD;
    if (sodium_init() < 0) return LST_E_PASSWORD;
    rc = crypto_pwhash_str_verify(hash, password, strlen(password)) == 0 ? 0 : LST_E_PASSWORD;
    sodium_memzero(hash, sizeof hash);
    return rc;
  });
}

/* ---- descriptors ---- */

static int text_cmp(const void *a, const void *b, U32 size)
{
  return ls_ci_strncmp((const char *)a, (const char *)b, size);
}

static int item_cmp(const void *a, const void *b, U32) { return ItemIdxCmp(a, b); }
static int group_cmp(const void *a, const void *b, U32) { return GroupIdxCmp(a, b); }
static int member_cmp(const void *a, const void *b, U32) { return MemberKeyCmp(a, b); }

ERRCODE IndexCreateAndAdd(HLIST list, U16 code, U32 keyLength, IDCMPPROCPTR compare)
{
  HLIST descriptor = nullptr;
  ERRCODE rc = MV_ListCreate(&descriptor, keyLength, LS_REF_SIZE, MV_LIST_SORTED, compare, nullptr);
  if (rc) return logged(rc, "IndexCreateAndAdd: MV_ListCreate");
  if ((rc = MV_ListAddTo(list, &code, &descriptor))) {
    MV_ListDestroy(&descriptor);
    return logged(rc, "IndexCreateAndAdd: MV_ListAddTo");
  }
  return 0;
}

ERRCODE LST_IndexesCreate(BaseAccess *s)
{
  if (!s) return LST_E_NOTLOCAL;
  ERRCODE rc = MV_ListCreate(&s->Indexes, sizeof(U16), sizeof(HLIST),
                             MV_LIST_UNIQUE | MV_LIST_PRIORITY, nullptr, nullptr);
  if (rc) return logged(rc, "LST_IndexesCreate: Can't create indexes list");
  struct { U16 code; U32 length; IDCMPPROCPTR cmp; } table[] = {
    {NDX_ITEM_KEY, 4, item_cmp}, {NDX_ITEMTYPE_KEY, 2, nullptr},
    {NDX_NAME_KEY, 41, text_cmp}, {NDX_GNAME_KEY, 17, text_cmp}, {NDX_INITIALS_KEY, 6, text_cmp},
    {NDX_GEN_KEY, 4, text_cmp}, {NDX_OU1_KEY, 33, text_cmp}, {NDX_OU2_KEY, 33, text_cmp},
    {NDX_OU3_KEY, 33, text_cmp}, {NDX_OU4_KEY, 33, text_cmp}, {NDX_ORG_KEY, 65, text_cmp},
    {NDX_COUNTRY_KEY, 4, text_cmp}, {NDX_ADMIN_KEY, 17, text_cmp}, {NDX_PRIVM_KEY, 17, text_cmp},
    {NDX_RESNAME_KEY, 33, text_cmp}, {NDX_RESNO_KEY, 11, text_cmp},
    {NDX_GROUP_KEY, 8, group_cmp}, {NDX_MEMBER_KEY, 12, member_cmp},
  };
  for (auto &d : table)
    if ((rc = IndexCreateAndAdd(s->Indexes, d.code, d.length, d.cmp))) return rc;
  return 0;
}

ERRCODE LST_IndexesDestroy(BaseAccess *s)
{
  if (!s || !s->Indexes) return 0;
  U16 code = 0;
  HLIST descriptor = nullptr;
  ERRCODE rc = 0;
  for (ERRCODE r = MV_ListGetFirst(s->Indexes, &code, &descriptor); r == 0;
       r = MV_ListGetNext(s->Indexes, &code, &descriptor))
    rc = MV_ListDestroy(&descriptor);
  ERRCODE last = MV_ListDestroy(&s->Indexes);
  s->Indexes = nullptr;
  return last ? last : rc;
}
