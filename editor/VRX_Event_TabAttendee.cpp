/* VRX_Event_TabAttendee: the attendee table of the selected dates. */
#include "VRX_Event_TabAttendee.h"
#include "VRX_ReplyIcons.h"

#include <cstring>

#include "VRX_Database.h"
#include "VRX_EditorSearch.h"
#include "VRX_EditorUi.h"
#include "VRX_Event_Window.h"
#include "VRX_Event_WindowScope.h"
#include "VRX_Except.h"
#include "VRX_InviteeFilter.h"
#include "morvane/list.h"
#include "ovicmp.h"

using vrx_window::AttendanceKey;

namespace {

const char kTabModule[] = "VRX_Event_TabAttendee";

template <class F>
void Guard(long label, F f)
{
  vrx_window::Wrap(label, f, kTabModule);
}

}  // namespace

VRX_Event_TabAttendee::VRX_Event_TabAttendee(VRX_Event_Window &window)
    : mWindow(window), mDatabase(VRX_Database::sDB), mAttendeeCount(0)
{
}

VRX_Event_TabAttendee::~VRX_Event_TabAttendee() = default;

void VRX_Event_TabAttendee::LoadData()
{
  VRX_Event_Editor *ed = mWindow.GetEditor();
  U16 eventClass = ed->GetEventClass();
  if (eventClass == 1 || eventClass == 2) return;
  Guard(1030, [&] {
    DeleteAllRows();
    mAttendeeCount = 0;
    for (const OVIAPI_xInstanceId &id : mWindow.SelectedDates()) {
      HLIST list = nullptr;
      ed->GetListEventAttendFromEventInstance(id, &list);
      if (!list) continue;
      OVIAPI_xEvInstAttId key;
      OVIAPI_EventAttendance att;
      for (ERRCODE rc = MV_ListGetFirst(list, &key, &att); rc == MV_OK; rc = MV_ListGetNext(list, &key, &att)) {
        if (FindRow(key.xItemId) >= 0) continue;
        VRX_String name;
        FormatName(key.xItemId, name);
        int row = AddRow(name, &key.xItemId, kIconDisc);
        mAttendeeCount++;
        SetIconReplyEventAttend(row, att);
      }
    }
  });
  // A table that showed "(None)" becomes usable again when attendees return.
  if (mAttendeeCount > 0) EnableTable(1);
  AddNone();
}

void VRX_Event_TabAttendee::SetIconReplyEventAttend(int row, const OVIAPI_EventAttendance &a)
{
  if (mWindow.GetEditor()->GetCountOfCurSelectEventInstance() != 1) return;
  if (!PeopleTableExist()) return;
  if (row == -1) row = FindRow(a.xEvInstAttId.xItemId);
  if (row < 0) return;
  unsigned short reply = 0, otherTime = 0;
  VRX_ReplyIcons(a, reply, otherTime);
  SetRowIcons(row, reply, otherTime);
}

void VRX_Event_TabAttendee::AddxItem(const OVIAPI_xItemId &item)
{
  std::vector<OVIAPI_xInstanceId> dates = mWindow.SelectedDates();
  if (dates.empty()) return;
  VRX_Event_Editor *ed = mWindow.GetEditor();
  Guard(1060, [&] {
    RemoveNone();
    OVIAPI_EventAttendance att;
    for (auto it = dates.rbegin(); it != dates.rend(); ++it) {
      OVIAPI_xEvInstAttId key = AttendanceKey(*it, item);
      ed->GetDefaultEventAttend(key, att);
      ed->AddAttendee(key, att);
      ed->SetLocationWithResource(VRX_Event_Editor::eResourceAdded, item, *it);
      if (ItemIdxCmp(&item, &ed->GetWorkingId()) == 0) {
        ed->ModifyAttendee(key, att);
        int row = mWindow.DateRowOf(*it);
        mWindow.SetIconReminderEventInstance(row, att);
        mWindow.SetIconReplyEventInstance(row, att);
      }
    }
    if (FindRow(item) < 0) {
      VRX_String name;
      FormatName(item, name);
      int row = AddRow(name, &item, kIconDisc);
      mAttendeeCount++;
      SetIconReplyEventAttend(row, att);
      SelectOnly(row);
    }
  });
}

void VRX_Event_TabAttendee::DelxItem(const OVIAPI_xItemId &item)
{
  std::vector<OVIAPI_xInstanceId> dates = mWindow.SelectedDates();
  VRX_Event_Editor *ed = mWindow.GetEditor();
  Guard(1050, [&] {
    if (!dates.empty()) {
      RemoveNone();
      bool me = ItemIdxCmp(&item, &ed->GetWorkingId()) == 0;
      for (auto it = dates.rbegin(); it != dates.rend(); ++it) {
        if (me) mWindow.ClearIconEventInstance(mWindow.DateRowOf(*it));
        OVIAPI_EventAttendance gone;
        ed->DeleteAttendee(AttendanceKey(*it, item), gone);
        ed->SetLocationWithResource(VRX_Event_Editor::eResourceRemoved, item, *it);
      }
    }
    int row = FindRow(item);
    if (row >= 0) {
      DeleteRow(row);
      mAttendeeCount--;
    }
  });
  AddNone();
}

void VRX_Event_TabAttendee::AddxGroup(const OVIAPI_xGroupId &group)
{
  VRX_EditorBusy busy;
  std::vector<OVIAPI_xItemId> members;
  Guard(1070, [&] { GroupMembers(group, members); });
  if (members.empty()) {
    mWindow.HandleError(VRX_Event_Window::eErrEmptyGroup);
    SetFocusNameCtrl();
    return;
  }
  FilterRefused(members);
  SetFocusNameCtrl();
  for (const OVIAPI_xItemId &m : members) AddxItem(m);
}

void VRX_Event_TabAttendee::FilterRefused(std::vector<OVIAPI_xItemId> &items)
{
  if (!mDatabase) return;
  VRX_XItemMap refused;
  OVIAPI_Item none;
  memset(&none, 0, sizeof none);
  std::vector<OVIAPI_xItemId> kept;
  for (const OVIAPI_xItemId &item : items) {
    if (VRX_UnableToInviteDialog::CannotBeInvited(*mDatabase, item)) refused.Add(item, none);
    else kept.push_back(item);
  }
  items.swap(kept);
  if (refused.GetSize() > 0) DisplayDisallowedMembers(*mDatabase, refused);
}

int VRX_Event_TabAttendee::DisplaySearchDialog(VRX_XItemMap &chosen)
{
  return VRX_GetEditorSearch().SearchMany(chosen);
}

void VRX_Event_TabAttendee::OnNameAdd()
{
  OVIAPI_xItemId item;
  OVIAPI_xGroupId group;
  memset(&item, 0, sizeof item);
  memset(&group, 0, sizeof group);
  int isGroup = 0;
  if (!GetNameCtrlXId(item, group, isGroup)) return;
  {
    VRX_EditorBusy busy;
    if (isGroup) {
      AddxGroup(group);
      mWindow.ResetIconConflictEventInstance();
    } else if (mDatabase && VRX_UnableToInviteDialog::CannotBeInvited(*mDatabase, item)) {
      mWindow.HandleError(VRX_Event_Window::eErrNoInviteRight);
    } else {
      AddxItem(item);
      mWindow.ResetIconConflictEventInstance();
    }
  }
  mWindow.OnListDateSelectionChange();
  mWindow.CheckConflict();
  ClearNameCtrl();
  SetFocusNameCtrl();
}

void VRX_Event_TabAttendee::OnSearch()
{
  VRX_XItemMap chosen;
  if (DisplaySearchDialog(chosen)) {
    VRX_EditorBusy busy;
    VRX_XItemMap refused;
    if (mDatabase && VRX_UnableToInviteDialog::FilterDisallowedInvitees(*mDatabase, chosen, refused))
      DisplayDisallowedMembers(*mDatabase, refused);
    std::vector<OVIAPI_xItemId> items;
    OVIAPI_xItemId id;
    OVIAPI_Item record;
    for (bool more = chosen.GetFirst(id, record); more; more = chosen.GetNext(id, record)) items.push_back(id);
    for (const OVIAPI_xItemId &item : items) AddxItem(item);
  }
  mWindow.OnListDateSelectionChange();
  SetFocusNameCtrl();
}

void VRX_Event_TabAttendee::OnConflict()
{
  mWindow.OnViewConflict(1);
}

void VRX_Event_TabAttendee::OnGroup()
{
  OVIAPI_xGroupId group;
  memset(&group, 0, sizeof group);
  if (DisplaySelectGroupDialog(group)) {
    AddxGroup(group);
    mWindow.ResetIconConflictEventInstance();
  }
  SetFocusNameCtrl();
}

void VRX_Event_TabAttendee::OnDelete()
{
  VRX_EditorBusy busy;
  mWindow.StopUpdateDateTable();
  Guard(1000, [&] {
    std::vector<OVIAPI_xItemId> items = GetSelectedItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) DelxItem(*it);
  });
  mWindow.OnListDateSelectionChange();
  mWindow.StartUpdateDateTable();
}

void VRX_Event_TabAttendee::AddNone()
{
  if (mAttendeeCount != 0) return;
  VRX_String none("(None)");
  AddRow(none, nullptr, kIconNone);
  EnableTable(0);
}

void VRX_Event_TabAttendee::RemoveNone()
{
  if (mAttendeeCount != 0 || GetRowCount() != 1) return;
  VRX_String text;
  GetRowText(0, text);
  if (text.Compare("(None)") != 0) return;
  DeleteAllRows();
  EnableTable(1);
}
