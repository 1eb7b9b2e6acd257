/* CTaskDialog: the task dialog's form, tabs and buttons. */
#include "CTaskDialog.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <cstring>
#include <memory>

#include "CAlert.h"
#include "CPlaceholderText.h"
#include "CRemoteUtils.h"
#include "CTaskPageDetails.h"
#include "CTaskPageGeneral.h"
#include "CTaskPageReminders.h"
#include "CTextField.h"
#include "CUtils.h"
#include "TaskDialogParts.h"
#include "VRX_Database.h"
#include "Xi.h"

using namespace TaskDialogParts;

const char CTaskDialog::kModule[] = "CTaskDialog";
void (*CTaskDialog::sOnBuilt)(CTaskDialog *) = nullptr;

namespace {

const U16 kBlankTitle = 1131;

void TabLabel(Widget page, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  XtVaSetValues(page, "tabLabelString", s, nullptr);
  XmStringFree(s);
}

/* Help topics by page (General, Details, Reminders) and mode. */
U16 HelpTopic(int page, ETaskDialogMode mode)
{
  static const U16 kTopics[3][3] = {{10222, 10225, 10233}, {10221, 10224, 10232}, {10223, 10230, 10234}};
  return kTopics[page][mode <= eTaskView ? mode : 0];
}

}  // namespace

bool CTaskDialog::Display(Widget parent, ETaskDialogMode mode, OVIAPI_xTaskId &id, U32 start, U32 due)
{
  if (VRX_Database::sDB == nullptr) return false;
  std::unique_ptr<CTaskDialog> dialog(new CTaskDialog("CTaskDialog", parent));
  OVIAPI_Task task;
  memset(&task, 0, sizeof task);
  task.xTaskId = id;
  if (!dialog->SetInput(mode, &task, 1, start, due)) return false;
  if (sOnBuilt) sOnBuilt(dialog.get());
  const int result = dialog->Show(dialog.get());
  id = task.xTaskId;
  return result == kDialogOK;
}

CTaskDialog::CTaskDialog(const char *name, Widget parent)
    : BxUIComponent(name), CTabDialog(name, parent), VRX_TaskDialog(*VRX_Database::sDB)
{
  create(mShell);
}

CTaskDialog::~CTaskDialog()
{
  // Pages going must not be entered by the tab stack.
  if (mTabs) XtRemoveCallback(mTabs, "tabSelectedCallback", CTabDialog::ChangeTabCallback,
                              static_cast<CTabDialog *>(this));
  CTaskPageGeneral *general = mGeneral;
  CTaskPageDetails *details = mDetails;
  CTaskPageReminders *reminders = mReminders;
  mGeneral = nullptr;
  mDetails = nullptr;
  mReminders = nullptr;
  mDetailsPage = nullptr;
  delete general;
  delete details;
  delete reminders;
  delete mDescription;
  mDescription = nullptr;
}

void CTaskDialog::create(Widget parent)
{
  mForm = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNwidth, 640, XmNheight, 470, XmNresizePolicy,
                           XmRESIZE_NONE, XmNautoUnmanage, False, nullptr);
  _w = mForm;
  installDestroyHandler();
  Widget label = Label(mForm, "s_description", "Description:");
  At(label, 12, 16);
  mDescription = new CTextField("edit_description");
  mDescription->create(mForm);
  XtVaSetValues(mDescription->baseWidget(), XmNmaxLength, (int)kDescriptionMax, XmNcolumns, 60, nullptr);
  At(mDescription->baseWidget(), 110, 10);
  XtVaSetValues(mDescription->baseWidget(), XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 12, nullptr);
  mDescription->manage();
  mCreated = Label(mForm, "data_creationDate", "Created on:");
  At(mCreated, 110, 48);

  Widget ok = Button(mForm, "btn_ok", "OK", Forward<CTaskDialog, &CTaskDialog::DoOK>, this);
  Widget cancel = Button(mForm, "btn_cancel", "Cancel", Forward<CTaskDialog, &CTaskDialog::DoCancel>, this);
  Widget help = Button(mForm, "btn_help", "Help", Forward<CTaskDialog, &CTaskDialog::DoHelp>, this);
  int x = 300;
  for (Widget b : {ok, cancel, help}) {
    XtVaSetValues(b, XmNwidth, 100, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 10, XmNleftAttachment,
                  XmATTACH_FORM, XmNleftOffset, x, XmNrecomputeSize, False, nullptr);
    x += 110;
  }
  XtVaSetValues(mForm, XmNdefaultButton, ok, XmNcancelButton, cancel, nullptr);

  mTabs = XiCreateTabStack(mForm, const_cast<char *>("tabStack"), nullptr, 0);
  XtVaSetValues(mTabs, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mCreated, XmNtopOffset, 10,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, ok, XmNbottomOffset, 10,
                nullptr);
  XtAddCallback(mTabs, "tabSelectedCallback", CTabDialog::ChangeTabCallback, static_cast<CTabDialog *>(this));
  mGeneral = new CTaskPageGeneral("tab_general");
  mGeneral->create(mTabs);
  TabLabel(mGeneral->baseWidget(), "General");
  mDetails = new CTaskPageDetails("tab_details");
  mDetails->create(mTabs);
  TabLabel(mDetails->baseWidget(), "Details");
  mReminders = new CTaskPageReminders("tab_reminders");
  mReminders->create(mTabs);
  TabLabel(mReminders->baseWidget(), "Reminders");
  for (BxUIComponent *page : {static_cast<BxUIComponent *>(mGeneral), static_cast<BxUIComponent *>(mDetails),
                              static_cast<BxUIComponent *>(mReminders)})
    page->manage();
  XtManageChild(mTabs);
  XtAddCallback(mForm, XmNhelpCallback, Forward<CTaskDialog, &CTaskDialog::DoHelp>, this);
  CUtils::SetWindowTitle(parent, VRX_String("New Task"));
}

int CTaskDialog::SetInput(ETaskDialogMode mode, OVIAPI_Task *task, int load, U32 start, U32 due)
{
  if (!VRX_TaskDialog::SetInput(mode, task, load, start, due)) return 0;
  static const char *const kTitles[] = {"New Task", "Edit Task", "View Task"};
  CUtils::SetWindowTitle(mShell, VRX_String(kTitles[mode <= eTaskView ? mode : 0]));
  mDescription->SetModifiable(mode != eTaskView);
  InitBook();
  mGeneral->PreparePage(this);
  mDetails->PreparePage(this);
  if (mode != eTaskView) {
    mReminders->PreparePage(this);
    mReminders->manage();
  } else {
    mReminders->unmanage();
  }
  SetVisiblePage(mGeneral->baseWidget());
  return 1;
}

VRX_TaskPageBase *CTaskDialog::GetTabClass(Widget page)
{
  if (page == nullptr || mGeneral == nullptr) return nullptr;
  if (mGeneral && page == mGeneral->baseWidget()) return mGeneral;
  if (mDetails && page == mDetails->baseWidget()) return mDetails;
  if (mReminders && page == mReminders->baseWidget()) return mReminders;
  return nullptr;
}

int CTaskDialog::ValidateTab(Widget page) { return GetDataFromPage(GetTabClass(page)); }

int CTaskDialog::InitializeTab(Widget page)
{
  PutDataIntoPage(GetTabClass(page));
  return 1;
}

int CTaskDialog::HandleError(EError error)
{
  static const char *const kTexts[] = {
      "The due time of the Task is earlier than the start time. Do you wish to continue?",
      "The completion date of the Task is earlier than the start date. Do you wish to continue?",
      "You cannot set a reminder with a value of 0.",
      "You have not been granted the right to use the selected Access level.",
      "You have set reminders for entries in the past. They have been disabled."};
  if (error < eDueBeforeStart || error > ePastReminders) return 0;
  VRX_String text(kTexts[error]);
  if (error <= eCompletionBeforeStart) return CAlert::AskQuestion(mShell, text, kBlankTitle, CAlert::kYes, 0) == 0;
  return CAlert::DisplayError(mShell, text, kBlankTitle, 0);
}

void CTaskDialog::GetTaskDescription(VRX_String &out) { mDescription->GetString(out); }
void CTaskDialog::SetTaskDescription(const VRX_String &text)
{
  mDescription->SetString(text);
  // A new task's "Untitled" stands until the user types his own.
  if (mMode == eTaskNew) CPlaceholderText::Mark(mDescription->GetTextWidget());
}
void CTaskDialog::SetTaskCreateDate(const VRX_String &text) { CUtils::SetLabelString(mCreated, text); }

void CTaskDialog::FocusDescriptionField()
{
  Widget text = mDescription ? mDescription->baseWidget() : nullptr;
  if (text && XtIsRealized(text)) XmProcessTraversal(text, XmTRAVERSE_CURRENT);
  if (mDescription) mDescription->SelectAll();
}

void CTaskDialog::DoOK()
{
  Widget page = GetCurrentPage() ? GetCurrentPage() : mGeneral->baseWidget();
  if (!ValidateTab(page)) return;
  // Closed only once the task is saved; a failure was shown by Confirm.
  if (Confirm()) SetResult(kDialogOK);
}

void CTaskDialog::DoCancel()
{
  OnCancel();
  SetResult(kDialogCancel);
}

void CTaskDialog::DoHelp()
{
  Widget page = GetCurrentPage() ? GetCurrentPage() : mGeneral->baseWidget();
  const int index = page == mDetails->baseWidget() ? 1 : page == mReminders->baseWidget() ? 2 : 0;
  CRemoteUtils::ShowHelp(mShell, HelpTopic(index, mMode));
}
