#include "VRX_AvailableRoomsDialog.h"

#include <cstring>
#include <vector>

#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_IdMaps.h"
#include "VRX_InviteeFilter.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"
#include "ovicmp.h"

VRX_AvailableRoomsDialog::VRX_AvailableRoomsDialog(VRX_Database &database) : mDatabase(database) {}

VRX_AvailableRoomsDialog::~VRX_AvailableRoomsDialog() {}

void VRX_AvailableRoomsDialog::SetInput(HLIST occurrences)
{
  mOccurrences = occurrences;
  SetPageData();
}

bool VRX_AvailableRoomsDialog::IsBooked(const OVIAPI_xItemId &resource)
{
  VRX_SharedData *cache = mDatabase.GetSharedData();
  if (!cache || !mOccurrences)
    return false;
  HLIST items = nullptr;
  if (ItemListCreate(&items) != MV_OK)
    return false;
  OVIAPI_Item none;
  memset(&none, 0, sizeof none);
  MV_ListAddLast(items, &resource, &none);
  // The dates first: the list has one cursor.
  struct Date {
    OVIAPI_xInstanceId id;
    U32 span[2];
  };
  std::vector<Date> dates;
  Date d;
  for (ERRCODE rc = MV_ListGetFirst(mOccurrences, &d.id, d.span); rc == MV_OK;
       rc = MV_ListGetNext(mOccurrences, &d.id, d.span))
    dates.push_back(d);
  bool booked = false;
  for (const Date &date : dates) {
    if (booked || date.span[1] == 0)
      continue;
    // One minute in from each end: touching bookings are no conflict.
    HLIST found = nullptr;
    if (cache->DownloadConflictingEvents(items, date.span[0] + 1, date.span[0] + date.span[1] - 1, &found) == MV_OK &&
        found) {
      OVIAPI_xEvInstAttId id;
      VRX_Event *event = nullptr;
      for (ERRCODE e = MV_ListGetFirst(found, &id, &event); e == MV_OK && !booked;
           e = MV_ListGetNext(found, &id, &event)) {
        // The meeting's own occurrences do not make the room busy.
        bool own = false;
        for (const Date &mine : dates)
          own = own || (mine.id.xEventId.EventId != 0 && EvInstIdxCmp(&id.xEvInstId, &mine.id) == 0);
        booked = !own;
      }
    }
    if (found)
      MV_ListDestroy(&found);
  }
  MV_ListDestroy(&items);
  return booked;
}

int VRX_AvailableRoomsDialog::OnInitDialog()
{
  VRX_TicTac busy;
  busy.StartNow();
  VRX_TListBox<OVIAPI_xItemId> &table = *GetFoundTable();
  int added = 0;
  {
    VRX_AutoSet set(mDatabase.GetSession());
    U32 count = 0;
    int more = 0;
    U32 most = mDatabase.mMaxSearchResult ? mDatabase.mMaxSearchResult : 100;
    mDatabase.SelectResources(set, 0, "*", "*", 0, most, count, more);
    if (count == 0) {
      HandleError(kNoMatch);
    } else {
      if (more)
        HandleError(kTooManyMatches);
      VRX_XItemMap found;
      int end = 0;
      mDatabase.EnumerateItems(set, 1, found, end, count);
      OVIAPI_xItemId id;
      OVIAPI_Item item;
      for (bool ok = found.GetFirst(id, item); ok; ok = found.GetNext(id, item)) {
        if (VRX_UnableToInviteDialog::CannotBeInvited(mDatabase, id) || IsBooked(id))
          continue;
        VRX_String name;
        VRX_GenPrefs::FormatItemName(item, mDatabase, name);
        table.Add(name, id);
        added++;
      }
      if (table.CountItems() > 0)
        table.SetSelected(1, 0);
    }
  }
  busy.Stop();
  if (added)
    SetPageData();
  return added ? 1 : 0;
}

void VRX_AvailableRoomsDialog::GetOutput(HLIST &result)
{
  ERRCODE rc = result ? MV_ListDeleteAll(result) : MV_ListCreate(&result, sizeof(OVIAPI_xItemId), 0, 8, ItemIdxCmp,
                                                                    nullptr);
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError("VRX_AvailableRoomsDialog", result ? 1 : 2, rc);
  VRX_TListBox<OVIAPI_xItemId> &table = *GetFoundTable();
  unsigned short count = 0;
  unsigned short *rows = table.GetSelection(count);
  OVIAPI_xItemId id;
  for (unsigned short i = 0; i < count && rc == MV_OK; i++) {
    table.GetData(rows[i], id);
    rc = MV_ListAddTo(result, &id, nullptr);
  }
  delete[] rows;
  if (rc != MV_OK)
    VRX_Except::ThrowServiceError("VRX_AvailableRoomsDialog", 2001, rc);
}

int VRX_AvailableRoomsDialog::OnOK()
{
  return 1;
}

void VRX_AvailableRoomsDialog::OnCancel() {}
void VRX_AvailableRoomsDialog::OnDestroy() {}
