#include "CExportCalendar.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include "CDateControl.h"
#include "CDatePeriod.h"
#include "CNameCtrl.h"
#include "CSearchMany.h"
#include "CSelectGroup.h"
#include "CTransferParts.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Database.h"

using namespace TransferParts;

namespace {

template <void (CExportCalendar::*Handler)()>
void Call(Widget w, XtPointer client, XtPointer call)
{
  TransferParts::Call<CExportCalendar, Handler>(w, client, call);
}

}  // namespace

CExportCalendar::CExportCalendar(const char *name, VRX_Database &db) : BxUIComponent(name), VRX_ExportCalendarPage(db)
{
}

CExportCalendar::~CExportCalendar()
{
  // The name control's widget goes before its siblings: nothing stays attached to it.
  if (_w && mDelete) XtVaSetValues(mDelete, XmNtopAttachment, XmATTACH_FORM, nullptr);
  delete mName;
  delete mList;
  delete mFrom;
  delete mTo;
  delete mPrevious;
  delete mNext;
}

void CExportCalendar::create(Widget parent)
{
  Widget form = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNmarginWidth, 8, XmNmarginHeight, 8, nullptr);
  _w = form;
  installDestroyHandler();

  // participants, on the left
  Widget participants = Frame(form, "participantForm1", "s_Participants", "Participants");
  XtVaSetValues(participants, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNbottomAttachment,
                XmATTACH_FORM, XmNwidth, 220, nullptr);
  Widget inner = XtVaCreateManagedWidget("participantForm", xmFormWidgetClass, participants, XmNmarginWidth, 6,
                                         XmNmarginHeight, 6, nullptr);
  mName = new CNameCtrl("searchParticipants", CNameCtrl::kResolve, 31);
  mName->create(inner);
  mName->InitNameCtrl(VRX_NameCtrl::kUsers | VRX_NameCtrl::kResources | VRX_NameCtrl::kGroups, 0, 0);
  XtVaSetValues(mName->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM,
                XmNrightAttachment, XmATTACH_FORM, nullptr);
  mName->manage();
  mDelete = XtVaCreateManagedWidget("btn_Delete", xmPushButtonWidgetClass, inner, XmNwidth, 90, XmNrecomputeSize,
                                    False, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mName->baseWidget(),
                                    XmNtopOffset, 4, XmNrightAttachment, XmATTACH_FORM, nullptr);
  CUtils::SetLabelString(mDelete, VRX_String("Delete"));
  XtAddCallback(mDelete, XmNactivateCallback, Call<&CExportCalendar::DoDelete>, this);
  mList = new TListBox<OVIAPI_xItemId>("participantsListBox");
  mList->create(inner);
  mList->manage();
  XtVaSetValues(mList->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mDelete, XmNtopOffset, 4,
                XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment,
                XmATTACH_FORM, XmNheight, 160, nullptr);
  mList->Initialize();
  mList->SetSorting(1, nullptr);
  mList->SetSelectionPolicy(LB::kMultipleRows);

  // what to export, top right
  Widget kinds = Frame(form, "frame1", "s_Export", "Export");
  XtVaSetValues(kinds, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget,
                participants, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, nullptr);
  Widget kindRow = Row(kinds, "eventTaskFrame");
  mEvents = Toggle(kindRow, "btn_Events", "Events", false);
  mTasks = Toggle(kindRow, "btn_Tasks", "Tasks", false);
  XtAddCallback(mEvents, XmNvalueChangedCallback, Call<&CExportCalendar::DoEventsSelected>, this);
  XtAddCallback(mTasks, XmNvalueChangedCallback, Call<&CExportCalendar::DoTasksSelected>, this);

  // the period, below it
  Widget period = Frame(form, "frame", "s_Period", "Period");
  XtVaSetValues(period, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, kinds, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_OPPOSITE_WIDGET, XmNleftWidget, kinds, XmNrightAttachment, XmATTACH_FORM, nullptr);
  Widget rows = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, period, XmNorientation, XmVERTICAL,
                                        nullptr);
  Widget all = Row(rows, "rowColumn3");
  mAll = Toggle(all, "btn_AllEntries", "", true);
  Label(all, "s_AllEntries", "All Entries");
  Widget range = Row(rows, "rowColumn1");
  mRange = Toggle(range, "btn_DateRange", "", true);
  Label(range, "s_From", "From");
  mFrom = new CDateControl("fromDateCtrl");
  mFrom->create(range);
  mFrom->manage();
  Label(range, "s_To", "To");
  mTo = new CDateControl("toDateCtrl");
  mTo->create(range);
  mTo->manage();
  Widget relative = Row(rows, "rowColumn2");
  mRelative = Toggle(relative, "btn_Relative", "", true);
  mPrevious = new CDatePeriod("prevPeriodCtrl");
  mPrevious->create(relative);
  CUtils::SetLabelString(mPrevious->GetLabel(), VRX_String("Previous"));
  mPrevious->manage();
  // the end of the period on a line of its own, below the start: the dialog
  // fits a small screen
  Widget next = Row(rows, "rowColumn4");
  XtVaSetValues(next, XmNmarginWidth, 30, nullptr);
  mNext = new CDatePeriod("endPeriodCtrl");
  mNext->create(next);
  CUtils::SetLabelString(mNext->GetLabel(), VRX_String("To The Next"));
  mNext->manage();
  for (Widget t : {mAll, mRange, mRelative}) XtAddCallback(t, XmNvalueChangedCallback, ToggleChanged, this);

  mName->AddListener(this);
  mList->AddListener(this);
  mFrom->AddListener(this);
  mTo->AddListener(this);
  XtSetSensitive(mDelete, False);
  mName->SetFormattedUserName(mDatabase.GetCurrentItem());
}

void CExportCalendar::ToggleChanged(Widget w, XtPointer client, XtPointer call)
{
  try {
    auto *data = static_cast<XmToggleButtonCallbackStruct *>(call);
    static_cast<CExportCalendar *>(client)->UpdateRadio(w, data ? data->set : XmToggleButtonGetState(w));
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CExportCalendar::ListenToMessage(mID message, void *)
{
  switch (message) {
    case 36: OnNameCtrl(); break;
    case 33: if (mSearchActs) OnSearch(); break;
    case 34: if (mGroupActs) OnGroup(); break;
    case 21: EnableDeleteButton(); break;
    case 22: case 26:
      if (mList->CountItems() != 0)
        EnableDeleteButton();
      else
        DisableDeleteButton();
      break;
    case 28: UpdateButtons(); break;
    default: break;
  }
}

void CExportCalendar::InitPage(VRX_TransferType &type)
{
  VRX_EPageBase::InitPage();
  mList->AdjustAfterResize();   // the column over the width the list has now
  const U32 kind = type.kind;
  const bool eventsOnly = kind == kTransferCommaAgenda || kind == kTransferTabAgenda ||
                          kind == kTransferActivityByDate || kind == kTransferActivityByPerson;
  if (eventsOnly) {
    mSettings->tasks = 0;
    mSettings->events = 1;
  }
  SetPageData();
  if (eventsOnly) {
    XtSetSensitive(mEvents, False);
    XtSetSensitive(mTasks, False);
  }
  OnNameCtrl();
}

int CExportCalendar::CheckInputs()
{
  if (!mSettings->absoluteRange) return 1;
  MV_DATE from, to;
  mFrom->GetDate(from);
  mTo->GetDate(to);
  S16 order = 0;
  MV_DateCompare(&from, &to, &order);
  return order > 0 ? 0 : 1;
}

void CExportCalendar::FocusPreviousEdit() { mPrevious->SelectAll(); }

void CExportCalendar::FocusFromDateCtrl() { mFrom->SetHighlight(static_cast<CDateControl::Field>(0), 1, 0); }

void CExportCalendar::DoDelete() { OnDelete(); }
void CExportCalendar::DoEventsSelected() { UpdateButtons(); }
void CExportCalendar::DoTasksSelected() { UpdateButtons(); }

void CExportCalendar::UpdateRadio(Widget toggle, int set)
{
  if (!set) {
    XmToggleButtonSetState(toggle, True, False);   // one of the three is always set
  } else if (toggle == mAll) {
    XmToggleButtonSetState(mRange, False, False);
    XmToggleButtonSetState(mRelative, False, False);
    OnAllEntriesRadio();
    mSettings->absoluteRange = 0;
    mSettings->relativeRange = 0;
  } else if (toggle == mRange) {
    XmToggleButtonSetState(mAll, False, False);
    XmToggleButtonSetState(mRelative, False, False);
    OnFromRadio();
    mSettings->absoluteRange = 1;
    mSettings->relativeRange = 0;
  } else if (toggle == mRelative) {
    XmToggleButtonSetState(mAll, False, False);
    XmToggleButtonSetState(mRange, False, False);
    OnPreviousRadio();
    mSettings->absoluteRange = 0;
    mSettings->relativeRange = 1;
  }
  UpdateButtons();
}

VRX_NameCtrl *CExportCalendar::GetNameCtrl() { return mName; }

int CExportCalendar::IsAllChecked() { return IsSet(mAll) ? 1 : 0; }
int CExportCalendar::TasksSelected() { return IsSet(mTasks) ? 1 : 0; }
int CExportCalendar::EventsSelected() { return IsSet(mEvents) ? 1 : 0; }

void CExportCalendar::SetPageData()
{
  const VRX_TransferCalSettings &s = *mSettings;
  XmToggleButtonSetState(mEvents, s.events ? True : False, False);
  XmToggleButtonSetState(mTasks, s.tasks ? True : False, False);
  XmToggleButtonSetState(mAll, !s.absoluteRange && !s.relativeRange ? True : False, False);
  XmToggleButtonSetState(mRange, s.absoluteRange ? True : False, False);
  XmToggleButtonSetState(mRelative, s.relativeRange ? True : False, False);
  mFrom->SetDate(static_cast<unsigned long>(s.from));
  mTo->SetDate(static_cast<unsigned long>(s.to));
  mPrevious->SetValue(static_cast<unsigned short>(s.previousCount));
  mPrevious->SetPeriod(static_cast<unsigned short>(s.previousUnits), CDatePeriod::kFourUnitsRead);
  mNext->SetValue(static_cast<unsigned short>(s.nextCount));
  mNext->SetPeriod(static_cast<unsigned short>(s.nextUnits), CDatePeriod::kFourUnitsRead);
  if (s.absoluteRange) {
    EnableFromDateCtrl();
    EnableToDateCtrl();
  } else if (s.relativeRange) {
    EnablePreviousEdit();
    EnableNextEdit();
  }
  UpdateButtons();
}

void CExportCalendar::GetPageData()
{
  VRX_TransferCalSettings &s = *mSettings;
  s.events = EventsSelected();
  s.tasks = TasksSelected();
  unsigned long minutes = 0;
  mFrom->GetDate(minutes);
  s.from = static_cast<U32>(minutes);
  mTo->GetDate(minutes);
  s.to = static_cast<U32>(minutes);
  unsigned short unit = 0;
  s.previousCount = mPrevious->GetValue();
  mPrevious->GetPeriod(unit, CDatePeriod::kFourUnitsRead);
  s.previousUnits = unit;
  s.nextCount = mNext->GetValue();
  mNext->GetPeriod(unit, CDatePeriod::kFourUnitsRead);
  s.nextUnits = unit;
}

void CExportCalendar::DateSensitive(CDateControl *control, int on)
{
  if (control == nullptr) return;
  Sensitive(control->GetTextWidget(), on);
  Sensitive(control->GetSpinWidget(), on);
  Sensitive(control->GetCalendarButton(), on);
}

void CExportCalendar::EnablePreviousEdit() { mPrevious->SetSensitiveWithoutLabel(1); }
void CExportCalendar::DisablePreviousEdit() { mPrevious->SetSensitiveWithoutLabel(0); }
void CExportCalendar::EnableNextEdit() { mNext->SetSensitiveWithoutLabel(1); }
void CExportCalendar::DisableNextEdit() { mNext->SetSensitiveWithoutLabel(0); }
void CExportCalendar::EnableDeleteButton() { Sensitive(mDelete, 1); }
void CExportCalendar::DisableDeleteButton() { Sensitive(mDelete, 0); }

int CExportCalendar::DisplayGroupDialog(OVIAPI_xGroupId &group) { return CSelectGroup::Display(_w, group) ? 1 : 0; }

int CExportCalendar::DisplaySearchDialog(VRX_XItemMap &items) { return CSearchMany::Display(_w, items, 0, 7, 1) ? 1 : 0; }
