/* The item cache: construction, destruction, lookups by id, occurrences and
** the item, item-data and security caches. */
#include "VRX_SharedData.h"

#include <string.h>

#include <vector>

#include "VRX_ABSubRec.h"
#include "VRX_AddressBook.h"
#include "VRX_Database.h"
#include "VRX_Task.h"
#include "VRX_Except.h"
#include "VRX_IdMaps.h"
#include "VRX_LocalOrRemote.h"
#include "apiitem.h"
#include "apirights.h"
#include "oviapi2.h"
#include "ovicmp.h"

namespace {
const char kModule[] = "VRX_SharedData";
const ERRCODE kNoRecord = 78411;
const U32 kPtr = sizeof(void *);
}

namespace {
// The index of a table hashes its ids as the table's keys are made: equal
// for ids its compare finds equal.
template <class Id>
U32 IdHash(const void *id)
{
  return GetHashKey(*static_cast<const Id *>(id));
}

template <class Id, class Holder>
void ReleaseTable(VRX_HashList &table)
{
  Id id;
  Holder *h = nullptr;
  for (ERRCODE rc = table.GetFirst(&id, &h); rc == MV_OK; rc = table.GetNext(&id, &h))
    h->DeleteReference();
  table.DeleteAll();
}
}

VRX_SharedData::VRX_SharedData(VRX_Database &db, BaseAccess *&session, BaseAccess *&abSession)
    : mDb(db), mSession(session), mABSession(abSession)
{
}

ERRCODE VRX_SharedData::Fail(int label, ERRCODE rc)
{
  VRX_Except::UnexpectedServiceError(kModule, label, rc);
  return rc;
}

ERRCODE VRX_SharedData::Initialize()
{
  mEvents.Initialize(sizeof(OVIAPI_xEvendId), kPtr, 0, EventIdxCmp, nullptr, IdHash<OVIAPI_xEvendId>);
  mInstances.Initialize(sizeof(OVIAPI_xInstanceId), kPtr, 0, EvInstIdxCmp, nullptr, IdHash<OVIAPI_xInstanceId>);
  mAttendances.Initialize(sizeof(OVIAPI_xEvInstAttId), kPtr, 0, EvInstAttIdxCmp, nullptr, IdHash<OVIAPI_xEvInstAttId>);
  mOccurrences.Initialize(sizeof(OVIAPI_xEvInstAttId), kPtr, 0, EvInstAttIdxCmp, nullptr, IdHash<OVIAPI_xEvInstAttId>);
  mEventMods.Initialize(sizeof(OVIAPI_xEvInstAttId), kPtr, 0, EvInstAttIdxCmp, nullptr, IdHash<OVIAPI_xEvInstAttId>);
  mTasks.Initialize(sizeof(OVIAPI_xTaskId), kPtr, 0, TaskIdxCmp, nullptr, IdHash<OVIAPI_xTaskId>);
  mTaskMods.Initialize(sizeof(OVIAPI_xTaskId), kPtr, 0, TaskIdxCmp, nullptr, IdHash<OVIAPI_xTaskId>);
  mEntries.Initialize(sizeof(OVIAPI_xFHId), kPtr, 0, ABEntryIdxCmp, nullptr, IdHash<OVIAPI_xFHId>);
  mEntryMods.Initialize(sizeof(OVIAPI_xFHId), kPtr, 0, ABEntryIdxCmp, nullptr, IdHash<OVIAPI_xFHId>);
  mBooks.Initialize(sizeof(OVIAPI_xAddressBookId), kPtr, 0, AddressBookIdxCmp, nullptr, IdHash<OVIAPI_xAddressBookId>);
  mBookMods.Initialize(sizeof(OVIAPI_xAddressBookId), kPtr, 0, AddressBookIdxCmp, nullptr, IdHash<OVIAPI_xAddressBookId>);

  ERRCODE rc = MV_ListCreate(&mSeenInstances, sizeof(OVIAPI_xInstanceId), kPtr, 8, EvInstIdxCmp, nullptr);
  if (rc == MV_OK)
    rc = MV_ListCreate(&mSecurityCache, sizeof(OVIAPI_SecurityKey), sizeof(OVIAPI_ItemSecurity), MV_LIST_PRIORITY,
                       SecurityKeyCmp, nullptr);
  if (rc == MV_OK)
    rc = MV_ListCreate(&mItemDataCache, sizeof(OVIAPI_xItemId), sizeof(VRX_ItemData), MV_LIST_PRIORITY,
                       ItemIdxCmp, nullptr);
  if (rc == MV_OK)
    rc = MV_ListCreate(&mItemCache, sizeof(OVIAPI_xItemId), sizeof(OVIAPI_Item), MV_LIST_PRIORITY, ItemIdxCmp,
                       nullptr);
  if (rc == MV_OK)
    rc = ItemListCreate(&mViewedItems);
  if (rc != MV_OK)
    return Fail(540, rc);
  return MV_OK;
}

VRX_SharedData::~VRX_SharedData()
{
  // The cache's own references go first; whatever a view still holds stays.
  mCollectionSuspended = 0;
  ERRCODE rc = FlushModificationLists();
  if (rc != MV_OK)
    VRX_Except::UnexpectedServiceError(kModule, 500, rc);
  rc = EventGarbageCollect();
  if (rc != MV_OK)
    VRX_Except::UnexpectedServiceError(kModule, 505, rc);
  if ((rc = TaskGarbageCollect()) != MV_OK)
    VRX_Except::UnexpectedServiceError(kModule, 510, rc);
  if ((rc = AddrBookGarbageCollect()) != MV_OK)
    VRX_Except::UnexpectedServiceError(kModule, 600, rc);
  if ((rc = ABSubRecGarbageCollect()) != MV_OK)
    VRX_Except::UnexpectedServiceError(kModule, 600, rc);
  VRX_Event *ev = nullptr;
  OVIAPI_xEvInstAttId attId;

  U32 n = 0;
  int label = 0;
  if (mEvents.GetElemNum(&n) == MV_OK && n)
    label = 515;
  else if (mInstances.GetElemNum(&n) == MV_OK && n)
    label = 520;
  else if (mAttendances.GetElemNum(&n) == MV_OK && n)
    label = 525;
  else if (mOccurrences.GetElemNum(&n) == MV_OK && n)
    label = 530;
  if (label)
    VRX_Except::UnexpectedError(kModule, label);
  if (mTasks.GetElemNum(&n) == MV_OK && n)
    VRX_Except::UnexpectedError(kModule, 535);

  // Give up the cache's own references: what a view still holds is freed
  // when the view lets go.
  for (ERRCODE r = mOccurrences.GetFirst(&attId, &ev); r == MV_OK; r = mOccurrences.GetNext(&attId, &ev))
    ev->DeleteReferences(kRefCache);
  ReleaseTable<OVIAPI_xEvInstAttId, VRX_EVENTATTEND>(mAttendances);
  ReleaseTable<OVIAPI_xInstanceId, VRX_EVENTINSTANCE>(mInstances);
  ReleaseTable<OVIAPI_xEvendId, VRX_EVENT>(mEvents);
  DropBookModifications();
  ReleaseTable<OVIAPI_xTaskId, VRX_Task>(mTasks);
  ReleaseTable<OVIAPI_xFHId, VRX_ABSubRec>(mEntries);
  ReleaseTable<OVIAPI_xAddressBookId, VRX_AddressBook>(mBooks);

  if (mSeenInstances)
    MV_ListDestroy(&mSeenInstances);
  if (mSecurityCache)
    MV_ListDestroy(&mSecurityCache);
  if (mItemDataCache)
    MV_ListDestroy(&mItemDataCache);
  if (mItemCache)
    MV_ListDestroy(&mItemCache);
  if (mViewedItems)
    MV_ListDestroy(&mViewedItems);
}

// ---- lookups ----

ERRCODE VRX_SharedData::Get(VRX_Event **out, OVIAPI_xEvInstAttId *id)
{
  *out = nullptr;
  VRX_EVENTATTEND *holder = nullptr;
  ERRCODE rc = mAttendances.Get(GetHashKey(*id), id, &holder);
  if (rc == MV_LIST_ENOT_FOUND)
    return rc;
  if (rc != MV_OK)
    return Fail(3005, rc);
  *out = holder->mOwner;
  return MV_OK;
}

ERRCODE VRX_SharedData::Get(VRX_Event **out, OVIAPI_xInstanceId *id)
{
  *out = nullptr;
  const U32 key = GetHashKey(id->xEventId);
  OVIAPI_xEvInstAttId attId;
  VRX_Event *ev = nullptr;
  ERRCODE rc;
  for (rc = mOccurrences.GetFirst(key, &attId, &ev); rc == MV_OK; rc = mOccurrences.GetNext(key, &attId, &ev)) {
    if (EvInstIdxEqual(&attId.xEvInstId, id)) {
      *out = ev;
      return MV_OK;
    }
  }
  if (rc == MV_LIST_EEND || rc == MV_LIST_ENOT_FOUND)
    return MV_LIST_EEND;
  return Fail(3010, rc);
}

ERRCODE VRX_SharedData::Get(VRX_Task **out, OVIAPI_xTaskId *id)
{
  *out = nullptr;
  ERRCODE rc = mTasks.Get(GetHashKey(*id), id, out);
  if (rc == MV_LIST_ENOT_FOUND)
    return rc;
  return rc == MV_OK ? rc : Fail(3015, rc);
}

ERRCODE VRX_SharedData::Get(VRX_AddressBook *&out, const OVIAPI_xAddressBookId &id)
{
  out = nullptr;
  ERRCODE rc = mBooks.Get(GetHashKey(id), &id, &out);
  if (rc == MV_LIST_ENOT_FOUND)
    return rc;
  return rc == MV_OK ? rc : Fail(3011, rc);
}

ERRCODE VRX_SharedData::Get(VRX_ABSubRec *&out, const OVIAPI_xFHId &id)
{
  out = nullptr;
  ERRCODE rc = mEntries.Get(GetHashKey(id), &id, &out);
  if (rc == MV_LIST_ENOT_FOUND)
    return rc;
  return rc == MV_OK ? rc : Fail(3012, rc);
}

U32 VRX_SharedData::CountOccurrences() const
{
  U32 n = 0;
  mOccurrences.GetElemNum(&n);
  return n;
}

// ---- bounded caches ----

ERRCODE VRX_SharedData::AddBounded(HLIST list, const void *id, const void *data, U32 limit)
{
  ERRCODE rc = MV_ListAddTo(list, id, data);
  if (rc != MV_OK)
    return rc;
  U32 n = 0;
  rc = MV_ListGetElemNum(list, &n);
  if (rc != MV_OK || n <= limit)
    return rc;
  rc = MV_ListGetLast(list, nullptr, nullptr);
  if (rc == MV_OK)
    rc = MV_ListDeleteCurrent(list);
  return rc;
}

ERRCODE VRX_SharedData::GetItemById(const OVIAPI_xItemId &id, OVIAPI_Item &item)
{
  ERRCODE rc = MV_ListGet(mItemCache, &id, &item);
  if (rc == MV_LIST_ENOT_FOUND) {
    rc = ItemGetById(mSession, &id, &item);
    if (rc == MV_OK)
      rc = AddBounded(mItemCache, &id, &item, kItemCacheMax);
  }
  // The sign-in password stays with the database object: an item record
  // never carries it, so writing a record back cannot send it.
  if (rc == MV_OK)
    memset(item.PassWord, 0, sizeof item.PassWord);
  return rc;
}

ERRCODE VRX_SharedData::UpdateItemCache(const OVIAPI_Item &item)
{
  OVIAPI_Item old;
  ERRCODE rc = MV_ListGet(mItemCache, &item.ItemKey, &old);
  if (rc == MV_OK)
    return MV_ListChangeData(mItemCache, &item.ItemKey, nullptr, &item);
  if (rc != MV_LIST_ENOT_FOUND)
    return rc;
  return AddBounded(mItemCache, &item.ItemKey, &item, kItemCacheMax);
}

ERRCODE VRX_SharedData::UpdateItemCache(VRX_XItemMap &items)
{
  OVIAPI_xItemId id;
  OVIAPI_Item item;
  for (bool more = items.GetFirst(id, item); more; more = items.GetNext(id, item)) {
    ERRCODE rc = UpdateItemCache(item);
    if (rc != MV_OK)
      return rc;
  }
  return MV_OK;
}

void VRX_SharedData::FlushItemCaches()
{
  MV_ListDeleteAll(mItemCache);
  MV_ListDeleteAll(mItemDataCache);
}

void VRX_SharedData::FlushSecurityCache()
{
  MV_ListDeleteAll(mSecurityCache);
}

ERRCODE VRX_SharedData::GetItemData(const OVIAPI_xItemId &id, VRX_ItemData &data)
{
  ERRCODE rc = MV_ListGet(mItemDataCache, &id, &data);
  if (rc == MV_OK)
    return rc;
  if (rc == MV_LIST_ENOT_FOUND) {
    OVIAPI_Item item;
    try {
      mDb.GetItemById(id, item);
    } catch (int thrown) {
      if (thrown != 1003)
        throw;
      return Fail(3020, (ERRCODE)VRX_Except::sLastServiceError);
    }
    VRX_ItemData d;
    memset(&d, 0, sizeof d);
    d.xItemId = item.ItemKey;
    d.Class = item.Type;
    d.NotificationMechanism = item.NotificationMechanism;
    d.OperatingPrefs = item.OperatingPrefs;
    rc = AddBounded(mItemDataCache, &id, &d, kItemDataCacheMax);
    if (rc == MV_OK)
      data = d;
  }
  return rc == MV_OK ? rc : Fail(3020, rc);
}

ERRCODE VRX_SharedData::GetItemClassById(const OVIAPI_xItemId &id, unsigned short &itemClass)
{
  VRX_ItemData d;
  ERRCODE rc = GetItemData(id, d);
  if (rc == MV_OK)
    itemClass = d.Class;
  return rc;
}

ERRCODE VRX_SharedData::GetItemNotifMechById(const OVIAPI_xItemId &id, unsigned long &mechanism)
{
  VRX_ItemData d;
  ERRCODE rc = GetItemData(id, d);
  if (rc == MV_OK)
    mechanism = d.NotificationMechanism;
  return rc;
}

ERRCODE VRX_SharedData::GetItemOperPrefById(const OVIAPI_xItemId &id, OVIAPI_OperPref &prefs)
{
  VRX_ItemData d;
  ERRCODE rc = GetItemData(id, d);
  if (rc == MV_OK)
    prefs = d.OperatingPrefs;
  return rc;
}

ERRCODE VRX_SharedData::LookupSecurity(const OVIAPI_SecurityKey &key, OVIAPI_ItemSecurity &record)
{
  ERRCODE rc = MV_ListGet(mSecurityCache, &key, &record);
  if (rc != MV_LIST_ENOT_FOUND)
    return rc;
  rc = SecurityGet(mSession, 0, &key.xGrantor, &key.xGrantee, key.Type, &record);
  if (rc == kNoRecord) {
    const OVIAPI_xItemId everybody = {0, 0};
    rc = SecurityGet(mSession, 0, &key.xGrantor, &everybody, key.Type, &record);
  }
  if (rc != MV_OK)
    return rc;
  record.Key = key;
  return AddBounded(mSecurityCache, &key, &record, kSecurityCacheMax);
}

ERRCODE VRX_SharedData::GetSecurity(OVIAPI_SecurityKey *key, OVIAPI_ItemSecurity *record)
{
  ERRCODE rc = LookupSecurity(*key, *record);
  return rc == MV_OK ? rc : Fail(3020, rc);
}

ERRCODE VRX_SharedData::GetSecurity(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type,
                                    OVIAPI_ItemSecurity &record)
{
  OVIAPI_SecurityKey key;
  memset(&key, 0, sizeof key);
  key.xGrantor = grantor;
  key.xGrantee = grantee;
  key.Type = type;
  return LookupSecurity(key, record);
}

ERRCODE VRX_SharedData::GetInstanceEvent(const OVIAPI_xInstanceId &instance, OVIAPI_Event &event)
{
  VRX_Event *ev = nullptr;
  OVIAPI_xInstanceId id = instance;
  if (Get(&ev, &id) == MV_OK && ev) {
    ev->Get(&event, nullptr, nullptr);
    return MV_OK;
  }
  OVIAPI_EventInstance record;
  HLIST attendances = nullptr;
  ERRCODE rc = LorR_EvInstGetById(mSession, &instance, &event, &record, &attendances);
  if (attendances)
    MV_ListDestroy(&attendances);
  return rc;
}

ERRCODE VRX_SharedData::GetAttendance(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item)
{
  OVIAPI_xEvInstAttId id;
  memset(&id, 0, sizeof id);
  id.xEvInstId = instance;
  id.xItemId = item;
  VRX_Event *ev = nullptr;
  if (Get(&ev, &id) == MV_OK && ev)
    return MV_OK;
  OVIAPI_EventAttendance attendance;
  return LorR_EvInstAttGetById(mSession, &id, nullptr, nullptr, &attendance);
}

int VRX_SharedData::ServerAtLeast253()
{
  // The local store applies every selection mask itself.
  if (!mDb.IsOnline())
    return 1;
  return mDb.ServerVersionIsAtLeast253();
}

int VRX_SharedData::ServerAtLeast254()
{
  if (!mDb.IsOnline())
    return 1;
  return mDb.ServerVersionIsAtLeast254();
}
