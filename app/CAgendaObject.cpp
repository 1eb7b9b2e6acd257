/* The base agenda object: nothing selected, nothing possible. */
#include "CAgendaObject.h"

#include "CAlert.h"
#include "CApplication.h"
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"

namespace {
CAgendaClipboard *sClipboard = nullptr;

/* Event classes of the event record. */
enum { kClassMeeting = 0, kClassHoliday = 1, kClassHolidayToo = 2 };

const unsigned long kNotAllowed = 0x13209;   // the server refused the write

/* Gives the events' copy references back, then deletes the array. */
void ReleaseEvents(VRX_TArray<VRX_Event *> *events)
{
  for (U32 i = 0; i < events->GetSize(); i++)
    (*events)[i]->DeleteReferences(kRefCopySet);
  events->RemoveAll();
  delete events;
}
}

CAgendaClipboard::~CAgendaClipboard() = default;
int CAgendaClipboard::CanPasteEntries() { return 0; }
void CAgendaClipboard::PasteEntries(struct _WidgetRec *, VRX_XItemMap &) {}
void CAgendaClipboard::PasteABEntries(OVIAPI_xAddressBookId *) {}

CAgendaObject::CAgendaObject()
    : mCanDelete(0), mCanDuplicate(0), mCanOpen(0), mCanPrint(0), mCanReschedule(0), mSlotSelected(0),
      mCutFlag(0), mCanFind(0)
{
}

void CAgendaObject::SetClipboard(CAgendaClipboard *clipboard)
{
  sClipboard = clipboard;
}

CAgendaClipboard *CAgendaObject::GetClipboard()
{
  return sClipboard;
}

void CAgendaObject::CmdCut()
{
  CmdCopy();
  mCutFlag = 0;
  CmdDelete();
}

void CAgendaObject::CmdCopy()
{
  VRX_Event *event = GetSelectedEvent();
  VRX_TArray<VRX_Event *> *events = GetSelectedEvents();
  VRX_TArray<VRX_Task *> *tasks = GetSelectedTasks();
  VRX_TArray<OVIAPI_xFHId> *entries = GetSelectedABEntries();
  if (events) {
    if (sClipboard)
      sClipboard->CopyEvents(*events);
    ReleaseEvents(events);
  } else if (event) {
    if (sClipboard)
      sClipboard->CopyEvent(event);
  } else if (tasks) {
    if (sClipboard)
      sClipboard->CopyTasks(*tasks);
  } else if (entries) {
    if (sClipboard)
      sClipboard->CopyABEntries(*entries);
  }
  // Arrays that were not copied are the caller's all the same.
  delete tasks;
  delete entries;
}

void CAgendaObject::CmdDelete() {}
void CAgendaObject::CmdBookmark() {}
void CAgendaObject::CmdUnbookmark() {}
void CAgendaObject::CmdDuplicate() {}
void CAgendaObject::CmdOpen() {}
void CAgendaObject::CmdPrint() {}
void CAgendaObject::CmdReschedule() {}
void CAgendaObject::LoseFocus() {}
void CAgendaObject::GetEventParameters(unsigned long &, unsigned long &, VRX_String &, VRX_XItemMap &) {}
VRX_Task *CAgendaObject::GetSelectedTask() { return nullptr; }
VRX_TArray<VRX_Task *> *CAgendaObject::GetSelectedTasks() { return nullptr; }
VRX_Event *CAgendaObject::GetSelectedEvent() { return nullptr; }
VRX_TArray<VRX_Event *> *CAgendaObject::GetSelectedEvents() { return nullptr; }
VRX_EventRect *CAgendaObject::GetSelectedEventRect() { return nullptr; }
VRX_TArray<OVIAPI_xFHId> *CAgendaObject::GetSelectedABEntries() { return nullptr; }
int CAgendaObject::IsAddressBookObject() { return 0; }
int CAgendaObject::IsGroupObject() { return 0; }
int CAgendaObject::IsIntrayObject() { return 0; }
int CAgendaObject::IsTaskObject() { return 0; }
int CAgendaObject::IsMultipleSelection() { return 0; }
int CAgendaObject::CanCompleted() { return 0; }
int CAgendaObject::CanBookmark() { return 0; }
int CAgendaObject::CanRemoveBookmark() { return 0; }
int CAgendaObject::CanGoToNextBookmark() { return 0; }
int CAgendaObject::IsCompleted() { return 0; }
int CAgendaObject::IsUncompleted() { return 0; }
int CAgendaObject::IsRepetitiveEvent() { return 0; }

int CAgendaObject::IsEventHoliday()
{
  VRX_Event *event = GetSelectedEvent();
  if (!event)
    return 0;
  unsigned short eventClass = 0;
  event->Get(&eventClass);
  return eventClass == kClassHoliday || eventClass == kClassHolidayToo;
}

int CAgendaObject::IsNormalEvent()
{
  VRX_Event *event = GetSelectedEvent();
  if (!event)
    return 0;
  unsigned short eventClass = 0;
  event->Get(&eventClass);
  return eventClass == kClassMeeting;
}

void CAgendaObject::QuickReplySelection(int replied, int attending)
{
  VRX_Event *event = GetSelectedEvent();
  VRX_SharedData *cache = VRX_Database::sDB ? VRX_Database::sDB->GetSharedData() : nullptr;
  if (!event || !cache)
    return;
  try {
    event->SetReplyTo(*cache, replied, attending, 1, nullptr);
  } catch (int thrown) {
    if (VRX_Except::GetServiceError(thrown) == kNotAllowed)
      TellReplyRefused(ReplyRefusal(*event, cache->GetDatabase()));
    else if (VRX_Except::IsServiceException(thrown))
      VRX_Except::UnexpectedException("CAgendaObject", 0, thrown);
    else
      VRX_Except::UnexpectedError("CAgendaObject", 0);
  }
}

VRX_String CAgendaObject::ReplyRefusal(VRX_Event &event, VRX_Database &db)
{
  OVIAPI_xEvInstAttId id;
  event.Get(&id);
  const OVIAPI_xItemId &me = db.GetCurrentItemId();
  if (ItemIdxEqual(&id.xItemId, &me))
    return VRX_String("You do not have the right to answer this entry. The server did not record the answer.");
  VRX_String name, text;
  VRX_GenPrefs::FormatItemNameForCaption(id.xItemId, db, name);
  VRX_String format("You do not have the right to answer for %1!s!. The server did not record the answer.");
  text.Format(&format, name.GetText());
  return text;
}

void CAgendaObject::TellReplyRefused(const VRX_String &text)
{
  if (Widget shell = CApplication::GetAppShell()) {
    VRX_String message = text;
    CAlert::DisplayError(shell, message, 1131, 0);   // a blank title: the alert is titled by its kind
  }
}

void CAgendaObject::QuickCompletedTask(int) {}
int CAgendaObject::CanCopy() { return CanOpen(); }
int CAgendaObject::CanCut() { return CanDelete(); }
int CAgendaObject::CanDelete() { return mCanDelete; }
int CAgendaObject::CanDuplicate() { return mCanDuplicate; }
int CAgendaObject::CanOpen() { return mCanOpen; }
int CAgendaObject::CanPrint() { return mCanPrint; }
int CAgendaObject::CanReschedule() { return mCanReschedule; }
int CAgendaObject::CanFind() { return mCanFind; }
