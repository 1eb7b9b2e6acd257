#include "EntryWarning.h"

#include "CAlert.h"
#include "CApplication.h"
#include "Xmt.h"

void EntryWarning::Tell(Widget control, const std::string &why)
{
  mControl = control;
  mText = why.c_str();
  if (!mTimer && control) mTimer = XtAppAddTimeOut(XtWidgetToApplicationContext(control), 0, Show, this);
}

void EntryWarning::Stop()
{
  if (mTimer) XtRemoveTimeOut(mTimer);
  mTimer = 0;
}

void EntryWarning::Show(XtPointer client, XtIntervalId *)
{
  EntryWarning *warning = static_cast<EntryWarning *>(client);
  warning->mTimer = 0;
  if (!warning->mControl) return;
  try {
    // over the control's window: Motif centres an alert over its parent
    VRX_String message(warning->mText);
    CAlert::DisplayWarning(XmtGetShell(warning->mControl), message, 1131);
  } catch (int thrown) {
    CApplication::ReportCallbackException(warning->mModule, thrown);
  }
}
