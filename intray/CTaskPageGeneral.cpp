/* CTaskPageGeneral: the dates, completion, priority and access level. */
// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CTaskPageGeneral.h"

#include <Xm/Form.h>
#include <Xm/Scale.h>

#include "CComboBoxes.h"
#include "CDateControl.h"
#include "CTimeControl.h"
#include "ReminderRows.h"
#include "TaskDialogParts.h"
#include "VRX_TaskDialog.h"

using namespace TaskDialogParts;

const char CTaskPageGeneral::kModule[] = "CTaskPageGeneral";

namespace {

const char *const kAccessRows[] = {"Personal", "Confidential", "Normal", "Public"};

void Sensitive(BxUIComponent *c, int on)
{
  if (c && c->baseWidget()) XtSetSensitive(c->baseWidget(), on ? True : False);
}

void Shown(BxUIComponent *c, int on)
{
  if (c == nullptr) return;
  if (on)
    c->manage();
  else
    c->unmanage();
}

}  // namespace

CTaskPageGeneral::CTaskPageGeneral(const char *name) : BxUIComponent(name) {}

CTaskPageGeneral::~CTaskPageGeneral()
{
  delete mDueDateCtl;
  delete mStartDateCtl;
  delete mCompletionDateCtl;
  delete mDueTimeCtl;
  delete mStartTimeCtl;
  delete mAccess;
  delete mPriorityCombo;
}

void CTaskPageGeneral::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNmarginWidth, 10, XmNmarginHeight, 10, nullptr);
  installDestroyHandler();
  struct Row {
    const char *toggle, *dateLabel, *dateText, *date, *timeLabel, *timeText, *time;
    Widget *toggleWidget;
    CDateControl **dateControl;
    CTimeControl **timeControl;
    int y;
  } rows[] = {{"btn_startDate", "s_startDate", "Start Date:", "date_start", "s_startTime", "Start Time:", "time_start",
               &mStartToggle, &mStartDateCtl, &mStartTimeCtl, 10},
              {"btn_dueDate", "s_dueDate", "Due Date:", "date_due", "s_dueTime", "Due Time:", "time_due", &mDueToggle,
               &mDueDateCtl, &mDueTimeCtl, 55},
              {"btn_completionDate", "s_completionDate", "Completion Date:", "date_completed", nullptr, nullptr,
               nullptr, &mCompletionToggle, &mCompletionDateCtl, nullptr, 100}};
  for (const Row &r : rows) {
    *r.toggleWidget = Toggle(_w, r.toggle,
                             r.dateControl == &mCompletionDateCtl
                                 ? Forward<CTaskPageGeneral, &CTaskPageGeneral::DoCompletionToggle>
                                 : Forward<CTaskPageGeneral, &CTaskPageGeneral::DoDateToggle>,
                             this);
    At(*r.toggleWidget, 0, r.y + 4);
    At(Label(_w, r.dateLabel, r.dateText), 30, r.y + 8);
    *r.dateControl = new CDateControl(r.date);
    (*r.dateControl)->create(_w);
    At((*r.dateControl)->baseWidget(), 150, r.y);
    (*r.dateControl)->manage();
    if (r.timeControl) {
      At(Label(_w, r.timeLabel, r.timeText), 330, r.y + 8);
      *r.timeControl = new CTimeControl(r.time);
      (*r.timeControl)->create(_w);
      At((*r.timeControl)->baseWidget(), 420, r.y);
      (*r.timeControl)->manage();
    }
  }
  mNotCompleted = Label(_w, "s_isCompleted", "Not completed");
  At(mNotCompleted, 150, 108);
  XtUnmanageChild(mNotCompleted);

  At(Label(_w, "s_completed", "Percent Completed:"), 30, 150);
  mScale = XtVaCreateManagedWidget("scale_completed", xmScaleWidgetClass, _w, XmNorientation, XmHORIZONTAL,
                                   XmNminimum, 0, XmNmaximum, 100, XmNshowValue, True, XmNscaleWidth, 250, nullptr);
  At(mScale, 150, 140);
  XtAddCallback(mScale, XmNvalueChangedCallback, Forward<CTaskPageGeneral, &CTaskPageGeneral::DoScale>, this);

  At(Label(_w, "s_priority", "Priority:"), 30, 200);
  mPriorityCombo = new CU32ComboBox("combo_priority");
  mPriorityCombo->create(_w);
  mPriorityCombo->set_text_columns(reinterpret_cast<void *>(2));
  mPriorityCombo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>(10));
  At(mPriorityCombo->baseWidget(), 150, 192);
  XtVaSetValues(mPriorityCombo->baseWidget(), XmNwidth, 80, nullptr);
  for (unsigned short priority = 1; priority <= 35; priority++) {
    char text[2] = {PriorityText(priority), 0};
    mPriorityCombo->Add(VRX_String(text), priority);
  }
  mPriorityCombo->manage();

  At(Label(_w, "s_accessLevel", "Access Level:"), 330, 200);
  mAccess = new CU32ComboBox("combo_accessLevel");
  mAccess->create(_w);
  mAccess->set_text_columns(reinterpret_cast<void *>(12));
  At(mAccess->baseWidget(), 420, 192);   // under the time controls: its arrow inside the page
  for (unsigned long i = 0; i < 4; i++) mAccess->Add(VRX_String(kAccessRows[i]), i);
  mAccess->manage();
}

void CTaskPageGeneral::PreparePage(VRX_TaskDialog *dialog)
{
  VRX_TaskPageGeneral::PreparePage(dialog);
  const int edit = dialog->GetMode() != eTaskView;
  for (CDateControl *d : {mDueDateCtl, mStartDateCtl, mCompletionDateCtl}) {
    d->SetModifiable(edit);
    Sensitive(d, edit);
  }
  for (CTimeControl *t : {mDueTimeCtl, mStartTimeCtl}) {
    t->SetModifiable(edit);
    Sensitive(t, edit);
  }
  mAccess->SetSensitive(edit, 0);
  mPriorityCombo->SetSensitive(edit, 0);
  for (Widget w : {mDueToggle, mStartToggle, mCompletionToggle, mScale}) XtSetSensitive(w, edit ? True : False);
  SetPageData();
}

int CTaskPageGeneral::GetPageData()
{
  unsigned long value = 0;
  mHasDue = GetToggle(mDueToggle);
  mDueDateCtl->GetDate(value);
  mDueDate = (U32)value;
  mDueTimeCtl->GetTime(value);
  mDueTime = (U32)value;
  mHasStart = GetToggle(mStartToggle);
  mStartDateCtl->GetDate(value);
  mStartDate = (U32)value;
  mStartTimeCtl->GetTime(value);
  mStartTime = (U32)value;
  int percent = 0;
  XmScaleGetValue(mScale, &percent);
  mPercent = (U16)percent;
  mHasCompletion = GetToggle(mCompletionToggle);
  mCompletionDateCtl->GetDate(value);
  mCompletionDate = (U32)value;
  unsigned short row = 0;
  mPriority = mPriorityCombo->GetCurrentSelection(row) ? PriorityOfRow(row) : 1;
  VRX_DefaultEntryPrefs::ESecurity level = VRX_DEFAULT_ENTRY_PREFS::eSecNormal;
  SecurityGetLevel(*mAccess, level);
  mAccessLevel = level;
  return 1;
}

void CTaskPageGeneral::SetPageData()
{
  SetToggle(mDueToggle, mHasDue);
  mDueDateCtl->SetDate((unsigned long)mDueDate);
  mDueTimeCtl->SetTime((unsigned long)mDueTime);
  SetToggle(mStartToggle, mHasStart);
  mStartDateCtl->SetDate((unsigned long)mStartDate);
  mStartTimeCtl->SetTime((unsigned long)mStartTime);
  XmScaleSetValue(mScale, mPercent > 100 ? 100 : mPercent);
  SetToggle(mCompletionToggle, mHasCompletion);
  mCompletionDateCtl->SetDate((unsigned long)mCompletionDate);
  mPriorityCombo->SetCurrentSelection(PriorityRow(mPriority));
  SecuritySetLevel(*mAccess, (VRX_DefaultEntryPrefs::ESecurity)mAccessLevel);
  if (mDialog && mDialog->GetMode() == eTaskView) {
    Shown(mDueDateCtl, mHasDue);
    Shown(mDueTimeCtl, mHasDue);
    Shown(mStartDateCtl, mHasStart);
    Shown(mStartTimeCtl, mHasStart);
    Shown(mCompletionDateCtl, mHasCompletion);
    if (mHasCompletion)
      XtUnmanageChild(mNotCompleted);
    else
      XtManageChild(mNotCompleted);
    return;
  }
  Sensitive(mDueDateCtl, mHasDue);
  Sensitive(mDueTimeCtl, mHasDue);
  Sensitive(mStartDateCtl, mHasStart);
  Sensitive(mStartTimeCtl, mHasStart);
  Sensitive(mCompletionDateCtl, mHasCompletion);
  XtUnmanageChild(mNotCompleted);
}

void CTaskPageGeneral::DoScale()
{
  int value = 0;
  XmScaleGetValue(mScale, &value);
  OnScaleMoved((U16)value);
}

void CTaskPageGeneral::DoCompletionToggle() { OnCompletionCheck(); }
void CTaskPageGeneral::DoDateToggle() { OnDataUpdate(); }
