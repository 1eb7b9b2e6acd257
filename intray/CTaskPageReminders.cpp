/* CTaskPageReminders: the two reminder controls of a task. */
#include "CTaskPageReminders.h"

#include <Xm/Form.h>

#include "CUtils.h"
#include "VRX_Database.h"
#include "VRX_ReminderCtrl.h"
#include "VRX_TaskDialog.h"

namespace {

const U16 kBeforeStart = 4827, kBeforeDue = 4828;

CReminder *NewControl(Widget form, const char *name, const char *toggle, U16 before, Widget above)
{
  CReminder *c = new CReminder(name);
  c->create(form);
  c->SetToggleButtonString(VRX_String(toggle));
  c->SetBeforeString(before);
  XtVaSetValues(c->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
  if (above)
    XtVaSetValues(c->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 16,
                  nullptr);
  else
    XtVaSetValues(c->baseWidget(), XmNtopAttachment, XmATTACH_FORM, nullptr);
  c->manage();
  return c;
}

void Show(CReminder *c, int usable, int on, VRX_DEFAULT_ENTRY_PREFS::ERemType type, U32 length,
          VRX_DEFAULT_ENTRY_PREFS::ERemIndex index)
{
  c->Enable(usable ? 1 : 0);
  c->SetData(on, type, length, index);
}

}  // namespace

CTaskPageReminders::CTaskPageReminders(const char *name) : BxUIComponent(name) {}

CTaskPageReminders::~CTaskPageReminders()
{
  delete mStart;
  delete mDue;
}

void CTaskPageReminders::create(Widget parent)
{
  _w = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNmarginWidth, 10, XmNmarginHeight, 10, nullptr);
  installDestroyHandler();
  mStart = NewControl(_w, "rem_start", "Reminder for Start Time", kBeforeStart, nullptr);
  mDue = NewControl(_w, "rem_due", "Reminder for Due Time", kBeforeDue, mStart->baseWidget());
}

int CTaskPageReminders::GetPageData()
{
  unsigned long length = 0;
  mStart->GetData(mStartOn, mStartType, length, mStartIndex);
  mStartLen = (U32)length;
  mDue->GetData(mDueOn, mDueType, length, mDueIndex);
  mDueLen = (U32)length;
  return 1;
}

void CTaskPageReminders::SetPageData()
{
  const OVIAPI_Task &task = *mDialog->GetTask();
  if (task.TimeMustStart == 0) mStartOn = 0;
  if (task.TimeDue == 0) mDueOn = 0;
  Show(mStart, task.TimeMustStart != 0, mStartOn, mStartType, mStartLen, mStartIndex);
  Show(mDue, task.TimeDue != 0, mDueOn, mDueType, mDueLen, mDueIndex);
}

void CTaskPageReminders::FocusDueReminderField() { mDue->SetFocusInReminderLength(); }
void CTaskPageReminders::FocusStartReminderField() { mStart->SetFocusInReminderLength(); }

int CTaskPageReminders::VerifyLimit(U32 &length, ERemIndex &index)
{
  return VRX_ReminderCtrl::VerifyReminderLimits(mDialog->Database(), length, index);
}
