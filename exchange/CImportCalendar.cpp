#include "CImportCalendar.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include "CDateControl.h"
#include "CDatePeriod.h"
#include "CTransferParts.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Database.h"

using namespace TransferParts;

namespace {

template <void (CImportCalendar::*Handler)()>
void Call(Widget w, XtPointer client, XtPointer call)
{
  TransferParts::Call<CImportCalendar, Handler>(w, client, call);
}

}  // namespace

CImportCalendar::CImportCalendar(const char *name, VRX_Database &db) : BxUIComponent(name), VRX_ImportCalendarPage(db)
{
}

CImportCalendar::~CImportCalendar()
{
  delete mFrom;
  delete mTo;
  delete mPrevious;
  delete mNext;
}

void CImportCalendar::create(Widget parent)
{
  Widget form = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNmarginWidth, 8, XmNmarginHeight, 8, nullptr);
  _w = form;
  installDestroyHandler();

  Widget kinds = Frame(form, "frame1", "s_Import", "Import");
  XtVaSetValues(kinds, XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment,
                XmATTACH_FORM, nullptr);
  Widget kindRow = Row(kinds, "eventTaskFrame");
  mEvents = Toggle(kindRow, "btn_Events", "Events", false);
  mTasks = Toggle(kindRow, "btn_Tasks", "Tasks", false);
  XtAddCallback(mEvents, XmNvalueChangedCallback, Call<&CImportCalendar::DoEventsSelected>, this);
  XtAddCallback(mTasks, XmNvalueChangedCallback, Call<&CImportCalendar::DoTasksSelected>, this);

  Widget period = Frame(form, "frame", "s_Period", "Period");
  XtVaSetValues(period, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, kinds, XmNtopOffset, 10, XmNleftAttachment,
                XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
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
  // the end of the period on a line of its own, below the start
  Widget next = Row(rows, "rowColumn4");
  XtVaSetValues(next, XmNmarginWidth, 30, nullptr);
  mNext = new CDatePeriod("endPeriodCtrl");
  mNext->create(next);
  CUtils::SetLabelString(mNext->GetLabel(), VRX_String("To The Next"));
  mNext->manage();
  for (Widget t : {mAll, mRange, mRelative}) XtAddCallback(t, XmNvalueChangedCallback, ToggleChanged, this);
  mFrom->AddListener(this);
  mTo->AddListener(this);
  mPrevious->AddListener(this);
  mNext->AddListener(this);
}

void CImportCalendar::ToggleChanged(Widget w, XtPointer client, XtPointer call)
{
  try {
    auto *data = static_cast<XmToggleButtonCallbackStruct *>(call);
    static_cast<CImportCalendar *>(client)->UpdateRadio(w, data ? data->set : XmToggleButtonGetState(w));
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CImportCalendar::ListenToMessage(mID message, void *)
{
  // a date set or changed, or a period's count or unit changed; not while
  // the settings are being shown, which would read half-set controls back
  if (!mShowing && (message == 28 || message == 31)) UpdateButtons();
}

void CImportCalendar::InitPage()
{
  mInitialised = 1;
  SetPageData();
}

int CImportCalendar::CheckInputs()
{
  if (!mSettings->absoluteRange) return 1;
  MV_DATE from, to;
  mFrom->GetDate(from);
  mTo->GetDate(to);
  S16 order = 0;
  MV_DateCompare(&from, &to, &order);
  return order > 0 ? 0 : 1;
}

void CImportCalendar::FocusPreviousEdit() { mPrevious->SelectAll(); }

void CImportCalendar::FocusFromDateCtrl() { mFrom->SetHighlight(static_cast<CDateControl::Field>(0), 1, 0); }

void CImportCalendar::UpdateRadio(Widget toggle, int set)
{
  if (!set) {
    XmToggleButtonSetState(toggle, True, False);   // one of the three is always set
    return;
  }
  if (toggle == mAll) {
    XmToggleButtonSetState(mRange, False, False);
    XmToggleButtonSetState(mRelative, False, False);
    mSettings->absoluteRange = 0;
    mSettings->relativeRange = 0;
    OnAllEntriesRadio();
  } else if (toggle == mRange) {
    XmToggleButtonSetState(mAll, False, False);
    XmToggleButtonSetState(mRelative, False, False);
    mSettings->absoluteRange = 1;
    mSettings->relativeRange = 0;
    OnFromRadio();
  } else if (toggle == mRelative) {
    XmToggleButtonSetState(mAll, False, False);
    XmToggleButtonSetState(mRange, False, False);
    mSettings->absoluteRange = 0;
    mSettings->relativeRange = 1;
    OnPreviousRadio();
  }
}

void CImportCalendar::SetPageData()
{
  const VRX_TransferCalSettings s = *mSettings;
  mShowing = 1;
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
  mShowing = 0;
  if (s.absoluteRange) {
    EnableFromDateCtrl();
    EnableToDateCtrl();
  } else if (s.relativeRange) {
    EnablePreviousEdit();
    EnableNextEdit();
  }
  UpdateButtons();
}

void CImportCalendar::GetPageData()
{
  VRX_TransferCalSettings &s = *mSettings;
  s.events = IsSet(mEvents) ? 1 : 0;
  s.tasks = IsSet(mTasks) ? 1 : 0;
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

void CImportCalendar::DateSensitive(CDateControl *control, int on)
{
  if (control == nullptr) return;
  Sensitive(control->GetTextWidget(), on);
  Sensitive(control->GetSpinWidget(), on);
  Sensitive(control->GetCalendarButton(), on);
}

void CImportCalendar::EnablePreviousEdit() { mPrevious->SetSensitiveWithoutLabel(1); }
void CImportCalendar::DisablePreviousEdit() { mPrevious->SetSensitiveWithoutLabel(0); }
void CImportCalendar::EnableNextEdit() { mNext->SetSensitiveWithoutLabel(1); }
void CImportCalendar::DisableNextEdit() { mNext->SetSensitiveWithoutLabel(0); }
