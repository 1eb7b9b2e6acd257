#include "VRX_UploadConflictDlg.h"

#include "oviapi2.h"

#include <string.h>

namespace {
enum { kUnavailable = 21223 };
}  // namespace

VRX_UploadConflictDlg::~VRX_UploadConflictDlg() = default;

void VRX_UploadConflictDlg::SetInput(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance,
                                     const std::vector<Row> &rows, const std::vector<OVIAPI_xItemId> &people,
                                     bool resourceConflictsAllowed)
{
  mEvent = event;
  mInstance = instance;
  mRows = rows;
  mPeople = people;
  mResourceConflictsAllowed = resourceConflictsAllowed;
}

void VRX_UploadConflictDlg::PrepareDialog()
{
  VRX_String title(mInstance.Title[0] ? mInstance.Title : mEvent.EventTitle);
  SetTitle(title);
  VRX_String date;
  if (!FormatStart(mInstance.StartTime, date)) return;   // nothing to list without a date
  SetDate(date);
  VRX_String unavailable;
  unavailable.Load(kUnavailable);
  VRX_TListBox<OVIAPI_xInstanceId> &entries = GetEventListBox();
  for (const Row &row : mRows) {
    int listed = -1;
    for (unsigned short r = 0; r < entries.CountItems(); r++) {
      OVIAPI_xInstanceId id;
      entries.GetData(r, id);
      if (EvInstIdxEqual(&id, &row.id)) listed = r;
    }
    if (listed >= 0) {
      VRX_String text;
      OVIAPI_xInstanceId id;
      entries.Get((unsigned short)listed, text, id);
      // A later unavailable occurrence moves an unavailable row to the end.
      if (strcmp(row.text.GetText(), unavailable.GetText()) != 0 || strcmp(text.GetText(), unavailable.GetText()) != 0)
        continue;
      entries.Delete((unsigned short)listed);
    }
    entries.Add(row.text, row.id);
  }
  if (entries.CountItems() > 0) entries.SetCurrentSelection(0);
  LoadAttendees();
}

void VRX_UploadConflictDlg::LoadAttendees()
{
  mResourceInConflict = false;
  VRX_TListBox<OVIAPI_xItemId> &people = GetItemListBox();
  people.DeleteAll();
  VRX_TListBox<OVIAPI_xInstanceId> &entries = GetEventListBox();
  unsigned short row = 0;
  if (!entries.GetCurrentSelection(row)) return;
  OVIAPI_xInstanceId id;
  entries.GetData(row, id);
  std::vector<Person> attendees;
  ReadAttendees(id, attendees);
  for (const Person &p : attendees) {
    bool inConflict = false;
    for (const OVIAPI_xItemId &c : mPeople) inConflict |= c.ItemId == p.id.ItemId && c.NodeId == p.id.NodeId;
    if (!inConflict) continue;
    mResourceInConflict |= p.resource;
    people.Add(p.name, p.id);
  }
}

void VRX_UploadConflictDlg::OnIgnore()
{
  if (mResourceInConflict && !mResourceConflictsAllowed) {
    // The conflict cannot be left: only a confirmed reschedule closes.
    if (DisplayOperateOnEntryDlg()) CloseDlg();
    return;
  }
  GetEventListBox().DeleteAll();
  GetItemListBox().DeleteAll();
  CloseDlg();
}

void VRX_UploadConflictDlg::OnReschedule()
{
  if (DisplayOperateOnEntryDlg()) CloseDlg();
}

void VRX_UploadConflictDlg::OnRemove()
{
  if (!VerifyDelete(mInstance.xEvInstId)) return;
  DeleteOnHost(mEvent, mInstance);
  GetEventListBox().DeleteAll();
  GetItemListBox().DeleteAll();
  CloseDlg();
}
