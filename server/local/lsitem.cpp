/* Items (users and resources), groups and group members of the local store. */
#include "lstcreate.h"
#include "lsjournal.h"
#include "baseaccess.h"
#include "lsbulk.h"

#include <stdlib.h>
#include <string.h>

#include "morvane/errlog.h"

static ERRCODE item_keys(HNDXFILE nx, const void *o, const CellHeader *oref, const void *n,
                         const CellHeader *nref)
{
  return ItemKeysUpdate(nx, (const OVIAPI_Item *)o, oref, (const OVIAPI_Item *)n, nref);
}

static const LsRecKind kItem = {
  "LST_ItemAddOrUpdate", "LST_ItemRecDel", NDX_ITEM_KEY, LSTKEY_ITEM, sizeof(OVIAPI_Item), 0, 4,
  item_keys, ItemIdxCmp, LS_POLICY_RECORD, LST_E_ITEMABSENT, LST_E_ITEMABSENT, LST_E_WRONGREC,
  LST_E_ITEMABSENT, 1};

static ERRCODE read_checks(BaseAccess *s, U32 reserved)
{
  if (!s || !s->open) return LST_E_NOTOPEN;
  if (!s->UseLst) return LST_E_NOTLOCAL;
  if (reserved) return LST_E_BADARG;
  return 0;
}

/* In a bulk load the same few items (owners, attendees) are read for every
** event: the last ones read are kept, as stored, until any item is written
** or a bulk begins or ends. Outside a bulk every read reads the store. */
namespace {
struct ItemMemo {
  const LsFileHandle *file;
  OVIAPI_Item item;
};
const unsigned kItemMemos = 16;
struct ItemMemos {
  ItemMemo slot[kItemMemos];
  unsigned used = 0, next = 0;
};
ItemMemos &itemMemos()
{
  thread_local ItemMemos memos;
  return memos;
}
bool same_id(const OVIAPI_xItemId &a, const OVIAPI_xItemId &b)
{
  return a.ItemId == b.ItemId && a.NodeId == b.NodeId;
}
}  // namespace

void ls_ItemsForget(void)
{
  ItemMemos &m = itemMemos();
  m.used = 0;
  m.next = 0;
}

ERRCODE LST_ItemGetById(BaseAccess *s, const OVIAPI_xItemId *itemId, OVIAPI_Item *item)
{
  ERRCODE rc = read_checks(s, 0);
  if (rc) return rc;
  if (!itemId) return LST_E_ITEMABSENT;
  if (!item) return ls_RecGet(s, &kItem, itemId, nullptr);   /* is it there: no cell read */
  const bool bulk = LsBulkActive(s) != 0;
  ItemMemos &m = itemMemos();
  if (bulk) {
    for (unsigned i = 0; i < m.used; i++) {
      const ItemMemo &e = m.slot[i];
      if (e.file == s->lsfh && same_id(e.item.ItemKey, *itemId)) {
        *item = e.item;
        return 0;
      }
    }
  }
  OVIAPI_Item read;
  if ((rc = ls_RecGet(s, &kItem, itemId, &read))) return rc;
  *item = read;
  if (bulk && same_id(read.ItemKey, *itemId)) {
    ItemMemo &e = m.slot[m.next];
    e.file = s->lsfh;
    e.item = read;
    m.next = (m.next + 1) % kItemMemos;
    if (m.used < kItemMemos) m.used++;
  }
  return 0;
}

ERRCODE LST_ItemAddOrUpdate(BaseAccess *s, U32 mode, const OVIAPI_Item *item)
{
  ls_ItemsForget();
  return ls_Call(s, [&]() -> ERRCODE {
    if (!item) return ls_RecStore(s, mode, &kItem, item);
    OVIAPI_Item *copy = (OVIAPI_Item *)malloc(sizeof *copy);
    if (!copy) return LST_E_NOMEM;
    *copy = *item;
    memset(copy->PassWord, 0, sizeof copy->PassWord);
    ERRCODE rc = ls_RecStore(s, mode, &kItem, copy);
    free(copy);
    if (rc || item->PassWord[0] == 0) return rc;
    /* a password travels with the owner's item: keep its hash for the
    ** off-line sign-in, never the text */
    OVIAPI_xItemId owner;
    if (LST_OwnerGet(s, &owner, nullptr, 0) == 0 && ItemIdxEqual(&owner, &item->ItemKey)) {
      char password[sizeof item->PassWord + 1];
      memcpy(password, item->PassWord, sizeof item->PassWord);
      password[sizeof item->PassWord] = 0;
      rc = LST_OwnerPasswordSet(s, password);
      memset(password, 0, sizeof password);
    }
    return rc;
  });
}

ERRCODE LST_ItemRecDel(BaseAccess *s, U32 reserved, const OVIAPI_xItemId *itemId)
{
  ls_ItemsForget();
  return ls_Call(s, [&]() -> ERRCODE {
    return ls_RecRemove(s, reserved, &kItem, itemId);
  });
}

ERRCODE LST_GroupGetById(BaseAccess *s, U32 reserved, const OVIAPI_xGroupId *groupId, OVIAPI_Group *group)
{
  ERRCODE rc = read_checks(s, reserved);
  if (rc) return rc;
  if (!groupId) return LST_E_GROUPABSENT;
  return ls_RecGet(s, ls_GroupKind(), groupId, group);
}

ERRCODE LST_GroupAddOrUpdate(BaseAccess *s, U32 mode, const OVIAPI_Group *group)
{
  return ls_Call(s, [&]() -> ERRCODE {
    return ls_RecStore(s, mode, ls_GroupKind(), group);
  });
}

ERRCODE LST_GroupAddOneTo(BaseAccess *s, U32 mode, const OVIAPI_xGroupId *groupId,
                          const OVIAPI_Member *member)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->UseLst) return LST_E_NOTOPEN;
    if (mode != 1 && mode != 2) return LST_E_BADARG;
    if (!member) return LST_E_BADARG;
    U16 number = 0;
    ERRCODE rc = IndexGet(s->nxfh, NDX_MEMBER_KEY, &number);
    if (rc) return rc;
    if (mode == 2 && (rc = MembersDeleteAll(s, groupId))) return rc;
    U8 key[LS_MEMBER_KEY_SIZE];
    MemberKeySet(key, member);
    CellHeader ref;
    U32 exact = 0, atEnd = 0;
    if ((rc = VRX_NdxOpen(s->nxfh, number)) ||
        (rc = VRX_NdxGet(s->nxfh, key, &ref, sizeof ref, &exact, &atEnd))) {
      WriteErrLog(LST_LOG, rc, "LST_GroupAddOneTo: VRX_NdxGet");
      return rc;
    }
    if (exact) return LST_E_MEMBERPRESENT;
    OVIAPI_Member rec = *member;
    FillPaddingWithZero(NDX_GROUP_KEY, &rec.xGroupId);
    U8 cellKey[10];
    LST_KeySet(cellKey, LSTKEY_MEMBER, 0);
    if ((rc = LsEleAddTo(s->lsfh, cellKey, &rec, sizeof rec, &ref))) {
      WriteErrLog(LST_LOG, rc, "LST_GroupAddOneTo: LsEleAddTo");
      return rc;
    }
    return GrpMemKeysUpdate(s->nxfh, nullptr, nullptr, &rec, &ref);
  });
}

ERRCODE LST_GroupAddTo(BaseAccess *s, U32 mode, const OVIAPI_xGroupId *groupId, HLIST members)
{
  return ls_Call(s, [&]() -> ERRCODE {
    if (!s || !s->UseLst) return LST_E_NOTLOCAL;
    if (mode != 1 && mode != 2) return LST_E_BADARG;
    ERRCODE rc = LST_GroupGetById(s, 0, groupId, nullptr);
    if (rc == LST_E_GROUPABSENT) return rc;
    if (rc) {
      WriteErrLog(LST_LOG, rc, "LST_GroupAddTo: LST_GroupGetById");
      return rc;
    }
    OVIAPI_xItemId id;
    OVIAPI_Member member;
    U32 m = mode;
    for (ERRCODE lr = MV_ListGetFirst(members, &id, &member); lr == 0;
         lr = MV_ListGetNext(members, &id, &member)) {
      if ((rc = LST_GroupAddOneTo(s, m, groupId, &member))) return rc;
      m = 1;
    }
    return 0;
  });
}
