/* The time-grid widget's in-place editing (a title typed over a new or an
** existing entry) and the entry commands: delete, duplicate, open, print,
** reschedule. */
#include "CAgendaView.h"

#include <Xm/Text.h>

#include <algorithm>
#include <cstring>

#include "CAgendaWindow.h"
#include "CAlert.h"
#include "CWindow.h"
#include "VRX_AgendaFrame.h"
#include "VRX_AgendaServices.h"
#include "VRX_AutoContext.h"
#include "VRX_Database.h"
#include "VRX_Event.h"
#include "VRX_Except.h"
#include "VRX_ScheduleColumn.h"

namespace {
/* The field's text, owned here. */
VRX_String FieldText(Widget field)
{
  char *t = XmTextGetString(field);
  VRX_String s(t ? t : "");
  XtFree(t);
  return s;
}
}  // namespace

void CAgendaView::OpenEditField(VRX_EventRect *rect)
{
  VRX_AgendaView *v = GetCCLView();
  if (!v || !mEditField)
    return;
  const U16 cells[4] = {mSelectedCells[0], mSelectedCells[1], mSelectedCells[2], mSelectedCells[3]};
  if (mEditFieldOpen)
    CloseEditField(1, 0, 0, 0);
  VRX_String text;
  if (rect) {
    VRX_EventRect *current = mSelectedRect;
    const S32 canDelete = mCanDelete;
    DeselectAllEvents(rect, 1);
    mSelectedRect = current;
    mCanDelete = canDelete;
    text = rect->GetTitle();
  } else {
    if (cells[3] == 0)
      return;
    DeselectCells(1);
    rect = v->CreateEventRect(cells[0], cells[1], (U16)(cells[1] + cells[3]), VRX_String());
    if (!rect)
      return;
  }
  mEditFieldOpen = 1;
  mEditFieldInTitleArea = 0;
  mEditRect = rect;
  ScrollToEvent(rect);
  XRectangle box;
  CalcEventRect(rect, box);
  box.y = (short)(box.y - GetYOffset());
  if (cells[2] >= 2) {
    box.x = (short)GetRowTitleWidth();
    box.width = (unsigned short)std::max<S32>(1, GetXIndent() - GetRowTitleWidth());
    mEditFieldInTitleArea = 1;
  }
  XtVaSetValues(mEditField, XmNx, box.x, XmNy, box.y, XmNwidth, std::max<int>(box.width, 10), XmNheight,
                std::max<int>(box.height, 10), nullptr);
  XmTextSetString(mEditField, const_cast<char *>(text.GetText()));
  XtManageChild(mEditField);
  XmProcessTraversal(mEditField, XmTRAVERSE_CURRENT);
  XtSetKeyboardFocus(mDrawingArea, mEditField);
  if (mWindow)
    mWindow->RedirectClipboardToWidget(mEditField);
}

void CAgendaView::RelocateEditField()
{
  if (!mEditFieldOpen || !mEditRect || !mEditField)
    return;
  XRectangle box;
  CalcEventRect(mEditRect, box);
  box.y = (short)(box.y - GetYOffset());
  if (mEditFieldInTitleArea) {
    box.x = (short)GetRowTitleWidth();
    box.width = (unsigned short)std::max<S32>(1, GetXIndent() - GetRowTitleWidth());
  }
  XtVaSetValues(mEditField, XmNx, box.x, XmNy, box.y, XmNwidth, std::max<int>(box.width, 10), XmNheight,
                std::max<int>(box.height, 10), nullptr);
}

void CAgendaView::CloseEditField(int accept, int, int reselect, int hideOnly)
{
  mNewRectRemoved = 0;
  if (!mEditFieldOpen)
    return;
  VRX_AgendaView *v = GetCCLView();
  XtSetKeyboardFocus(mDrawingArea, None);
  XmProcessTraversal(mDrawingArea, XmTRAVERSE_CURRENT);
  XtUnmanageChild(mEditField);
  VRX_EventRect *rect = mEditRect;
  if (!hideOnly && rect && v) {
    const bool existing = rect->GetEvent() != nullptr;
    if (accept) {
      VRX_String text = FieldText(mEditField);
      if (existing) {
        const VRX_String &old = rect->GetTitle();
        if (VRX_String::Cmp(old.GetText(), old.GetSize(), text.GetText(), text.GetSize()) != 0) {
          mEditRect = nullptr;
          mEditFieldOpen = 0;
          v->UploadEventTitleChanged(rect->GetEvent(), text);
        }
      } else {
        mEditRect = nullptr;
        mEditFieldOpen = 0;
        if (!UploadNewEvent(rect, text)) {
          mNewRectRemoved = 1;
          v->DeleteEventRect(rect);
        }
      }
      mEditRect = nullptr;
    } else if (!existing) {
      mNewRectRemoved = 1;
      VRX_ScheduleColumn *c = nullptr;
      mEditRect = nullptr;
      mEditFieldOpen = 0;
      if (v->FindEventColumn(rect, c))
        v->DeleteEventRect(rect);
    } else if (reselect) {
      mEditRect = nullptr;
      mEditFieldOpen = 0;
      SelectEvent(rect, 0);
    }
  }
  mEditRect = nullptr;
  mEditFieldOpen = 0;
  if (mWindow)
    mWindow->RedirectClipboardToWidget(nullptr);
}

bool CAgendaView::UploadNewEvent(VRX_EventRect *rect, const VRX_String &title)
{
  VRX_AgendaView *v = GetCCLView();
  VRX_ScheduleColumn *column = nullptr;
  if (!v || !v->FindEventColumn(rect, column))
    return false;
  VRX_Database &db = mFrame.GetDatabase();
  const OVIAPI_xItemId me = db.GetCurrentItemId();
  const OVIAPI_xItemId item = column->GetItemId();
  const bool designate = mFrame.GetWorkMode() == VRD_WORK_AS_DESIGNATE;
  VRX_XItemMap attendees;
  auto add = [&](const OVIAPI_xItemId &id) {
    if (attendees.Contains(id))
      return;
    OVIAPI_Item record;
    std::memset(&record, 0, sizeof record);
    db.GetItemById(id, record);
    attendees.Add(id, record);
  };
  if (!ItemIdxEqual(&item, &me) && !designate)
    add(me);
  add(item);
  if (designate && !ItemIdxEqual(&item, &mFrame.GetItemId()))
    add(mFrame.GetItemId());
  const U32 start = rect->GetStart(), duration = rect->GetDuration();
  if (v->CheckResourceConflicts(attendees, start, duration, nullptr)) {
    CAlert::DisplayError(mEditField, 4401, 4322, 0);
    return false;
  }
  v->DeleteEventRect(rect);
  OVIAPI_xEvendId id = {};
  v->UploadEventAdded(start, duration, title, attendees, id);
  return true;
}

bool CAgendaView::IsOpenInWindow(VRX_EventRect *rect)
{
  VRX_Event *event = rect ? rect->GetEvent() : nullptr;
  if (!event)
    return false;
  OVIAPI_xEvendId id;
  event->Get(&id);
  const OVIAPI_Event *e = nullptr;
  event->GetPtr(e);
  return VRX_GetAgendaServices().IsEventEditorOpen(id, e->xOwner, mFrame.GetWorkingItemId(), mFrame.GetItemId());
}

void CAgendaView::DoAcceptEditChanges(Widget, XEvent *, String *, Cardinal *)
{
  if (!mEditFieldOpen)
    return;
  CloseEditField(1, 0, 0, 0);
  BroadcastMessage(kMsgSelectionGone, nullptr);
}

void CAgendaView::DoCancelEditChanges(Widget, XEvent *, String *, Cardinal *)
{
  if (!mEditFieldOpen)
    return;
  CloseEditField(0, 0, 0, 0);
  BroadcastMessage(kMsgSelectionGone, nullptr);
  mCanDelete = mCanDuplicate = mCanOpen = mCanPrint = mCanReschedule = 0;
}

void CAgendaView::CmdDelete()
{
  VRX_AgendaView *v = GetCCLView();
  if (!v || !mSelectedRect || !mSelectedRect->GetEvent())
    return;
  try {
    VRX_EventRect *rect = mSelectedRect;
    OVIAPI_xInstanceId instance;
    rect->GetEvent()->Get(&instance);
    VRX_XEvInstSet chosen;
    int answer = VRX_GetAgendaServices().ConfirmDelete(instance, chosen);
    if (answer < 0) {
      // No entry-operations dialog: a yes-or-no question for the instance.
      VRX_String question;
      question.Format(4335, rect->GetTitle().GetText());
      answer = CAlert::AskQuestion(mDrawingArea, question, 1131, CAlert::kYes, 0) == 0 ? 1 : 0;
      if (answer)
        chosen.Add(instance);
    }
    if (answer != 1)
      return;
    CloseEditField(0, 0, 0, 0);
    DeselectAllEvents(nullptr, 1);
    v->UploadEventDeleted(rect, chosen);
    BroadcastMessage(kMsgSelectionGone, nullptr);
  } catch (int thrown) {
    if (VRX_Except::IsServiceException(thrown)) {
      if (VRX_Except::GetServiceError(thrown) != 104964)
        VRX_Except::UnexpectedServiceError("CAgendaView", 10, VRX_Except::GetServiceError(thrown));
    } else {
      VRX_Except::UnexpectedException("CAgendaView", (int)thrown, thrown);
      RefreshViews(0, 0);
    }
  }
}

void CAgendaView::QuickReplySelection(int replied, int attending)
{
  VRX_AutoContext context(mFrame);
  CAgendaObject::QuickReplySelection(replied, attending);
}

void CAgendaView::TellReplyRefused(const VRX_String &text)
{
  VRX_String message = text;
  CAlert::DisplayError(mDrawingArea, message, 1131, 0);   // a blank title: the alert is titled by its kind
}

void CAgendaView::CmdDuplicate()
{
  if (!mSelectedRect || !mSelectedRect->GetEvent() || !mSelectedRect->IsFullyViewable())
    return;
  OVIAPI_xInstanceId instance;
  mSelectedRect->GetEvent()->Get(&instance);
  VRX_GetAgendaServices().OperateOnEntry(instance, 0);
}

void CAgendaView::CmdReschedule()
{
  if (!mSelectedRect || !mSelectedRect->GetEvent() || !mSelectedRect->IsDirectlyEditable())
    return;
  OVIAPI_xInstanceId instance;
  mSelectedRect->GetEvent()->Get(&instance);
  VRX_GetAgendaServices().OperateOnEntry(instance, 1);
}

void CAgendaView::CmdOpen()
{
  VRX_AgendaView *v = GetCCLView();
  VRX_EventRect *rect = mSelectedRect;
  if (!v || !rect || !rect->GetEvent())
    return;
  OVIAPI_xInstanceId instance;
  rect->GetEvent()->Get(&instance);
  VRX_ScheduleColumn *column = nullptr;
  const OVIAPI_xItemId owner = v->FindEventColumn(rect, column) && column ? column->GetItemId() : mFrame.GetItemId();
  VRX_String title;
  const bool typed = mEditFieldOpen && (title = FieldText(mEditField)).GetSize() > 0;
  if (!rect->IsFullyViewable())
    return;
  const OVIAPI_Event *e = nullptr;
  rect->GetEvent()->GetPtr(e);
  VRX_GetAgendaServices().OpenEventEditor(mFrame.GetDatabase(), &instance, e->xOwner, mFrame.GetWorkingItemId(),
                                          owner, rect->GetPermissions(), typed ? &title : nullptr, 0, 0, 0, nullptr);
  if (mEditFieldOpen)
    CloseEditField(0, 0, 1, 0);
}

void CAgendaView::CmdPrint()
{
  if (!mSelectedRect || !mSelectedRect->GetEvent())
    return;
  OVIAPI_xInstanceId instance;
  mSelectedRect->GetEvent()->Get(&instance);
  VRX_GetAgendaServices().PrintEntry(instance);
}
