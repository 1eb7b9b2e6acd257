/* The item cache: re-reading tasks, entries and address books after a
** change, the whole refreshes and the check for new invitations. */
#include "VRX_SharedData.h"

#include <string.h>

#include "VRX_ABSubRec.h"
#include "VRX_AddressBook.h"
#include "VRX_DataNotifier.h"
#include "VRX_Database.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedDataPages.h"
#include "VRX_Task.h"
#include "apiabentry.h"
#include "apiabook.h"
#include "apiselect.h"
#include "apitask.h"

using namespace vrx_pages;

namespace {
const char kModule[] = "VRX_SharedData";

/* Busy cursor for a scope. */
struct Busy {
  VRX_Database &db;
  explicit Busy(VRX_Database &d) : db(d) { db.BeginBusy(); }
  ~Busy() { db.EndBusy(); }
  Busy(const Busy &) = delete;
  Busy &operator=(const Busy &) = delete;
};

template <size_t N>
void CopyText(char (&to)[N], const char *from, size_t width)
{
  const size_t n = width < N ? width : N;
  memcpy(to, from, n);
  to[N - 1] = '\0';
}
#define COPY_TEXT(to, from) CopyText(to, from, sizeof(from))
}

// ---- refreshes of single objects ----

ERRCODE VRX_SharedData::Refresh(OVIAPI_xTaskId *id, U32 code)
{
  OVIAPI_Task task;
  ERRCODE rc = TaskGetById(mSession, 0, id, &task);
  if (rc != MV_OK)
    return Fail(3050, rc);
  VRX_Task *cached = nullptr;
  rc = AddOrUpdate(&task, &cached, code);
  if (rc == MV_OK && code == 2 && cached)
    rc = TaskOpCodeUpdate(cached, 1, 0x2);
  return rc;
}

ERRCODE VRX_SharedData::Refresh(const OVIAPI_xFHId &id, U32 code)
{
  // The read fills the fields; the identifier is the caller's.
  OVIAPI_AddressBookEntry entry;
  memset(&entry, 0, sizeof entry);
  entry.xFHId = id;
  const ERRCODE rc = ABEntryGetById(mABSession, 0, 0, &id, &entry);
  if (rc != MV_OK)
    return Fail(3052, rc);
  return Refresh(entry, code);
}

ERRCODE VRX_SharedData::Refresh(const OVIAPI_AddressBookEntry &entry, U32 code)
{
  OVIAPI_AddressBookSubEntry sub;
  ABRecToSubRec(sub, entry);
  VRX_ABSubRec *cached = nullptr;
  ERRCODE rc = AddOrUpdate(sub, &cached, code);
  if (rc == MV_OK && code == 2 && cached)
    rc = ABSubRecOpCodeUpdate(cached, 1, 0x2);
  return rc;
}

ERRCODE VRX_SharedData::Refresh(const OVIAPI_xAddressBookId &id, U32 code)
{
  OVIAPI_AddressBook book;
  ERRCODE rc = AddressBookGetById(mABSession, 0, &id, &book);
  if (rc != MV_OK)
    return Fail(3052, rc);
  VRX_AddressBook *cached = nullptr;
  rc = AddOrUpdate(book, &cached, code);
  if (rc == MV_OK && code == 2 && cached)
    rc = AddrBookOpCodeUpdate(cached, 1, 0x2);
  return rc;
}

void VRX_SharedData::ABRecToSubRec(OVIAPI_AddressBookSubEntry &s, const OVIAPI_AddressBookEntry &e)
{
  memset(&s, 0, sizeof s);
  s.xFHId = e.xFHId;
  s.xOwnerId = e.xOwnerId;
  s.xABId = e.xABId;
  s.Security = e.Security;
  COPY_TEXT(s.LastName, e.LastName);
  COPY_TEXT(s.FirstName, e.FirstName);
  s.RelationshipType = e.RelationshipType;
  s.BookMark = e.BookMark;
  s.BirthDay = e.PersonalInfo.BirthDay;
  COPY_TEXT(s.EMAddress1, e.EMAddress1);
  COPY_TEXT(s.EMAddress2, e.EMAddress2);
  COPY_TEXT(s.Company, e.BusinessInfo.Company);
  COPY_TEXT(s.ReferenceNo, e.BusinessInfo.ReferenceNo);
  COPY_TEXT(s.AccountNo, e.BusinessInfo.AccountNo);
  COPY_TEXT(s.BuyerNo, e.BusinessInfo.BuyerNo);
  s.Business = e.PhoneNumbers.Business;
  s.Home = e.PhoneNumbers.Home;
  s.Mobile = e.PhoneNumbers.Mobile;
  COPY_TEXT(s.Extension, e.PhoneNumbers.Extension);
  COPY_TEXT(s.BAddress, e.BusinessAddress.Address);
  COPY_TEXT(s.BCity, e.BusinessAddress.City);
  COPY_TEXT(s.BCountry, e.BusinessAddress.Country);
  COPY_TEXT(s.BState, e.BusinessAddress.State);
  COPY_TEXT(s.BZip, e.BusinessAddress.Zip);
  COPY_TEXT(s.HAddress, e.HomeAddress.Address);
  COPY_TEXT(s.HCity, e.HomeAddress.City);
  COPY_TEXT(s.HCountry, e.HomeAddress.Country);
  COPY_TEXT(s.HState, e.HomeAddress.State);
  COPY_TEXT(s.HZip, e.HomeAddress.Zip);
  COPY_TEXT(s.User1, e.User1);
  COPY_TEXT(s.User2, e.User2);
}

// ---- whole refreshes ----

ERRCODE VRX_SharedData::GlobalRefresh()
{
  Busy busy(mDb);
  FlushSecurityCache();
  VRX_GenPrefs::FlushItemNameCache();
  mCollectionSuspended = 1;
  mNotifying = 1;
  if (VRX_DataNotifier *n = VRX_GetDataNotifier()) {
    n->NotifyPreGlobalRefresh();
    n->NotifyGlobalRefresh();
  }
  mCollectionSuspended = 0;
  mNotifying = 0;
  ERRCODE rc = FlushModificationLists();
  if (rc == MV_OK)
    rc = EventGarbageCollect();
  if (rc == MV_OK)
    rc = TaskGarbageCollect();
  if (rc == MV_OK)
    rc = AddrBookGarbageCollect();
  if (rc == MV_OK)
    rc = ABSubRecGarbageCollect();
  if (rc != MV_OK)
    VRX_Except::UnexpectedError(kModule, 4015);
  return rc;
}

ERRCODE VRX_SharedData::RefreshItems()
{
  ERRCODE rc = MV_ListDeleteAll(mItemCache);
  const ERRCODE rc2 = MV_ListDeleteAll(mItemDataCache);
  return rc != MV_OK ? rc : rc2;
}

ERRCODE VRX_SharedData::RefreshAddressBooks()
{
  Busy busy(mDb);
  mCollectionSuspended = 1;
  mNotifying = 1;
  if (VRX_DataNotifier *n = VRX_GetDataNotifier())
    n->NotifyAddressBookRefresh();
  mCollectionSuspended = 0;
  mNotifying = 0;
  ERRCODE rc = DropBookModifications();
  if (rc == MV_OK)
    rc = AddrBookGarbageCollect();
  if (rc != MV_OK)
    VRX_Except::UnexpectedError(kModule, 4015);
  return rc;
}

// ---- new invitations ----

namespace {
const U32 kSelectEnd = 24676139;

/* The start of the local day seven dates before today, as the in-tray's
** new folder counts them (a week with a change of clock is not 10080
** minutes long). */
U32 NewEntriesFrom()
{
  const U32 today = GetTodayStartTime();
  U32 from = 0;
  return DayStartDaysOn(today, -7, from) ? from : 0;
}
}  // namespace

ERRCODE VRX_SharedData::CheckForNewEntries(int *hasNew, HLIST items)
{
  *hasNew = 0;
  const U32 from = NewEntriesFrom();
  U32 set = 0, count = 0;
  const ERRCODE rc = AttendSelect(mSession, 1, 1, 2, 4, from, kSelectEnd, items, &set, &count);
  if (rc != MV_OK)
    return Fail(5120, rc);
  *hasNew = count > 0 ? 1 : 0;
  return MV_OK;
}

ERRCODE VRX_SharedData::CheckForNewEntries(int *hasNew, HLIST items, unsigned long since)
{
  *hasNew = 0;
  const U32 from = NewEntriesFrom();
  SetHolder set(mSession);
  U32 count = 0;
  ERRCODE rc = AttendSelect(mSession, 0, 1, 2, 4, from, kSelectEnd, items, &set.id, &count);
  if (rc != MV_OK)
    return Fail(5120, rc);
  if (count == 0)
    return MV_OK;
  for (U32 step = 1; !*hasNew; step = 2) {
    PageList events, instances, attendances;
    U8 last = 0;
    rc = AttendEnum(mSession, step, 0, set.id, count, &events.list, &instances.list, &attendances.list, &last);
    if (rc != MV_OK)
      return Fail(5120, rc);
    OVIAPI_xEvendId id;
    OVIAPI_Event ev;
    if (events.list) {
      for (rc = MV_ListGetFirst(events.list, &id, &ev); rc == MV_OK; rc = MV_ListGetNext(events.list, &id, &ev))
        if (ev.CreationTime >= since) {
          *hasNew = 1;
          break;
        }
    }
    if (last)
      break;
  }
  return MV_OK;
}
