/* VRX_Event_Editor_Mgr: the registry of open event windows. */
#include "VRX_Event_Editor_Mgr.h"

#include <string.h>

#include "VRX_Database.h"
#include "VRX_EditorUi.h"
#include "VRX_Except.h"
#include "oviapi2.h"

namespace {

const char kModule[] = "VRX_Event_Editor_Mgr";

void Check(long label, ERRCODE rc)
{
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, label, rc);
}

VRX_Event_Editor_Mgr_Key MakeKey(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner,
                                 const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar)
{
  VRX_Event_Editor_Mgr_Key key;
  memset(&key, 0, sizeof key);
  key.event.EventId = event.EventId;
  key.event.NodeId = event.NodeId;
  key.owner = owner;
  key.viewWorking = viewWorking;
  key.viewCalendar = viewCalendar;
  return key;
}

}  // namespace

int VRX_Event_Editor_Mgr_Key_Cmp(const void *registered, const void *wanted, U32)
{
  const VRX_Event_Editor_Mgr_Key &a = *(const VRX_Event_Editor_Mgr_Key *)registered;
  const VRX_Event_Editor_Mgr_Key &b = *(const VRX_Event_Editor_Mgr_Key *)wanted;
  S32 r = EventIdxCmp(&a.event, &b.event);
  if (r != 0) return r;
  r = ItemIdxCmp(&a.viewWorking, &b.viewWorking);
  if (r != 0) return r;
  if (ItemIdxCmp(&a.owner, &a.viewWorking) == 0) return 0;
  if (ItemIdxCmp(&b.viewWorking, &b.viewCalendar) == 0) return ItemIdxCmp(&a.viewCalendar, &b.viewCalendar);
  if (ItemIdxCmp(&a.viewWorking, &a.viewCalendar) == 0) return ItemIdxCmp(&a.viewCalendar, &b.viewCalendar);
  return 0;
}

VRX_Event_Editor_Mgr *VRX_Event_Editor_Mgr::s_Event_Editor_Mgr = nullptr;

VRX_Event_Editor_Mgr::VRX_Event_Editor_Mgr()
    : mDatabase(VRX_Database::sDB), mSharedData(mDatabase ? mDatabase->GetSharedData() : nullptr), mEditors(nullptr)
{
  s_Event_Editor_Mgr = this;
  ERRCODE rc = MV_ListCreate(&mEditors, sizeof(VRX_Event_Editor_Mgr_Key), sizeof(VRX_Event_Window *),
                             MV_LIST_PLAIN, &VRX_Event_Editor_Mgr_Key_Cmp, nullptr);
  if (rc != MV_OK) {
    mEditors = nullptr;
    VRX_Except::UnexpectedServiceError(kModule, 100, rc);
  }
}

VRX_Event_Editor_Mgr::~VRX_Event_Editor_Mgr()
{
  if (s_Event_Editor_Mgr == this) s_Event_Editor_Mgr = nullptr;
}

int VRX_Event_Editor_Mgr::ModeOfPermission(VRD_EVENTPERMS perms)
{
  switch (perms) {
  case VRD_PERM_NEW: return 0;
  case VRD_PERM_MODIFY: return 1;
  case VRD_PERM_REPLY: return 2;
  case VRD_PERM_VIEW: return 3;
  }
  return -1;
}

int VRX_Event_Editor_Mgr::IsOpen(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner,
                                 const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar,
                                 VRX_Event_Window **window)
{
  if (window) *window = nullptr;
  if (!mEditors) return 0;
  U32 count = 0;
  Check(100, MV_ListGetElemNum(mEditors, &count));
  if (count == 0) return 0;
  VRX_Event_Editor_Mgr_Key key = MakeKey(event, owner, viewWorking, viewCalendar);
  VRX_Event_Window *found = nullptr;
  ERRCODE rc = MV_ListGet(mEditors, &key, &found);
  if (rc == MV_LIST_ENOT_FOUND) return 0;
  Check(110, rc);
  if (window) *window = found;
  return 1;
}

int VRX_Event_Editor_Mgr::AddToList(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner,
                                    const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar,
                                    VRX_Event_Window *window)
{
  if (!mEditors || IsOpen(event, owner, viewWorking, viewCalendar, nullptr)) return 0;
  VRX_Event_Editor_Mgr_Key key = MakeKey(event, owner, viewWorking, viewCalendar);
  Check(110, MV_ListAddLast(mEditors, &key, &window));
  if (!EventIdxIsNull(&event)) VRX_GetEditorUi().NotifyEditingEvent(event, viewWorking, viewCalendar, 1);
  return 1;
}

int VRX_Event_Editor_Mgr::DeleteFromList(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &owner,
                                         const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar)
{
  if (!mEditors || !IsOpen(event, owner, viewWorking, viewCalendar, nullptr)) return 0;
  VRX_Event_Editor_Mgr_Key key = MakeKey(event, owner, viewWorking, viewCalendar);
  Check(110, MV_ListDeleteFrom(mEditors, &key, nullptr));
  if (!EventIdxIsNull(&event)) VRX_GetEditorUi().NotifyEditingEvent(event, viewWorking, viewCalendar, 0);
  return 1;
}
