// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CUploadConflict.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CMultiDelete.h"
#include "COperateOnEntry.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_DateAndTime.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"

namespace {
Widget NewLabel(Widget form, const char *name, const char *text, Widget above, int left)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, left,
                                     XmNtopAttachment, above ? XmATTACH_WIDGET : XmATTACH_FORM, XmNtopOffset, 8,
                                     nullptr);
  if (above) XtVaSetValues(w, XmNtopWidget, above, nullptr);
  XmStringFree(s);
  return w;
}

void SetLabel(Widget w, const VRX_String &text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text.GetText() ? text.GetText() : ""));
  XtVaSetValues(w, XmNlabelString, s, nullptr);
  XmStringFree(s);
}
}  // namespace

void CUploadConflict::Display(Widget parent, OVIAPI_Event &event, OVIAPI_EventInstance &instance,
                              const std::vector<Row> &rows, const std::vector<OVIAPI_xItemId> &people,
                              bool resourceConflictsAllowed)
{
  std::unique_ptr<CUploadConflict> dialog(new CUploadConflict("CUploadConflict", parent));
  dialog->SetInput(event, instance, rows, people, resourceConflictsAllowed);
  dialog->PrepareDialog();
  dialog->Show(dialog.get());
}

CUploadConflict::CUploadConflict(const char *name, Widget parent) : BxUIComponent(name), CDialog(name, parent, 1)
{
  create(mShell);
}

CUploadConflict::~CUploadConflict()
{
  delete mEvents;
  delete mPeopleList;
}

void CUploadConflict::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 460, 440);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Upload Conflict(s) Found...");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  Widget sTime = NewLabel(mForm, "s_time", "Conflict Time/Date:", nullptr, 10);
  mTime = NewLabel(mForm, "data_time", "", nullptr, 160);
  Widget sEntry = NewLabel(mForm, "s_entry", "Off-line Agenda Entry:", sTime, 10);
  mEntry = NewLabel(mForm, "data_entry", "", sTime, 160);
  Widget sEntries = NewLabel(mForm, "s_conflictEntries", "Host Agenda Entries in Conflict", sEntry, 10);
  using D = CUploadConflict;
  Widget ignore = DialogParts::NewButton(mForm, "btn_ignoreConflicts", "Ignore Conflicts", 3, 33, 10,
                                         DialogParts::Forward<D, &D::DoIgnoreConflicts>, this);
  DialogParts::NewButton(mForm, "btn_reshedule", "Reschedule...", 35, 65, 10,
                         DialogParts::Forward<D, &D::DoReschedule>, this);
  DialogParts::NewButton(mForm, "btn_removeEntry", "Remove Off-line Entry", 67, 97, 10,
                         DialogParts::Forward<D, &D::DoRemoveEntry>, this);
  Widget sPeople = NewLabel(mForm, "s_people", "People and/or Resources in Conflict", nullptr, 10);
  mPeopleList = DialogParts::NewList<OVIAPI_xItemId>("list_people", mForm, sPeople, 4, ignore, 12, 10, 0,
                                                     LB::kSingleRow);
  XtVaSetValues(mPeopleList->baseWidget(), XmNtopAttachment, XmATTACH_NONE, XmNheight, 110, nullptr);
  XtVaSetValues(sPeople, XmNtopAttachment, XmATTACH_NONE, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget,
                mPeopleList->baseWidget(), XmNbottomOffset, 4, nullptr);
  mEvents = DialogParts::NewList<OVIAPI_xInstanceId>("list_events", mForm, sEntries, 4, sPeople, 8, 10, 0,
                                                     LB::kSingleRow);
  mEvents->AddListener(this);
  mPeopleList->AddListener(this);
  XtVaSetValues(mForm, XmNdefaultButton, ignore, nullptr);
}

void CUploadConflict::ListenToMessage(mID message, void *param)
{
  try {
    if (param == mEvents && message == 21) {
      OnSelectEvent();
      return;
    }
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CUploadConflict::SetTitle(VRX_String &title) { SetLabel(mEntry, title); }
void CUploadConflict::SetDate(VRX_String &date) { SetLabel(mTime, date); }

bool CUploadConflict::FormatStart(U32 start, VRX_String &text)
{
  MV_DATE date;
  if (UTCTimeToDate(start, date) != 0) return false;
  VRX_String day, time, at;
  VRX_GenPrefs::FormatLongDate(date, day);
  VRX_GenPrefs::FormatTime(start, time);
  at.Load(21214);
  text = day + at + time;
  return true;
}

void CUploadConflict::ReadAttendees(const OVIAPI_xInstanceId &instance, std::vector<Person> &out)
{
  out.clear();
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return;
  HLIST attendances = nullptr;
  OVIAPI_xInstanceId id = instance;
  db->EvInstGetById(&id, nullptr, nullptr, &attendances);
  OVIAPI_xEvInstAttId aid;
  OVIAPI_EventAttendance att;
  for (ERRCODE rc = MV_ListGetFirst(attendances, &aid, &att); rc == 0; rc = MV_ListGetNext(attendances, &aid, &att)) {
    Person p;
    p.id = aid.xItemId;
    U16 itemClass = 0;
    db->GetItemClassById(p.id, itemClass);
    p.resource = itemClass == 1;
    VRX_GenPrefs::FormatItemName(p.id, *db, p.name);
    out.push_back(p);
  }
  if (attendances) MV_ListDestroy(&attendances);
}

void CUploadConflict::DeleteOnHost(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance)
{
  VRX_Database *db = VRX_Database::sDB;
  if (db == nullptr) return;
  OVIAPI_xInstanceId id = instance.xEvInstId;
  db->GetSharedData()->Refresh(&id, 2);
  db->EvInstDelete(event.xEventId, instance.xEvInstId.InstId);
}

int CUploadConflict::DisplayOperateOnEntryDlg()
{
  return COperateOnEntry::Display(mShell, nullptr, mInstance.xEvInstId, VRX_OperateOnEntryDialog::eMove) == 1;
}

int CUploadConflict::VerifyDelete(const OVIAPI_xInstanceId &instance)
{
  VRX_XEvInstSet chosen;
  return CMultiDelete::Display(mShell, instance, &chosen, 1);
}

void CUploadConflict::DoIgnoreConflicts(Widget, XtPointer, XtPointer)
{
  try {
    OnIgnore();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CUploadConflict::DoReschedule(Widget, XtPointer, XtPointer)
{
  try {
    OnReschedule();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CUploadConflict::DoRemoveEntry(Widget, XtPointer, XtPointer)
{
  try {
    OnRemove();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}
