// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "COpenAgendaOrTask.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CAlert.h"
#include "CHelpUtils.h"
#include "CNameCtrl.h"
#include "CSearchOneLink.h"
#include "CUtils.h"
#include "DialogParts.h"

namespace {
const unsigned short kBlankTitle = 1131;
const unsigned short kTasksTitle = 4744, kTasksLabel = 4743;
const unsigned short kAgendaHelp = 10171, kTasksHelp = 10174;
const unsigned short kErrorTexts[] = {3012, 3018, 22442};
}

bool COpenAgendaOrTask::Display(Widget parent, OVIAPI_xItemId &item, int agenda)
{
  std::unique_ptr<COpenAgendaOrTask> dialog(
      new COpenAgendaOrTask("COpenAgenda", parent, agenda ? kSelectAgenda : kSelectTasks));
  if (dialog->Show(dialog.get()) != kDialogOK) return false;
  dialog->GetOutput(item);
  return true;
}

COpenAgendaOrTask::COpenAgendaOrTask(const char *name, Widget parent, VRX_SELAGENDADLOG_MODE mode)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_SelectAgendaDialog(*VRX_Database::sDB, mode),
      mNameField(nullptr), mForm(nullptr), mLabel(nullptr), mOK(nullptr), mCancel(nullptr), mHelp(nullptr),
      mBuiltMode(mode)
{
  create(mShell);
  InitDialog(mNameField);
}

COpenAgendaOrTask::~COpenAgendaOrTask() { delete mNameField; }

void COpenAgendaOrTask::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, "form", 400, 140);
  _w = mForm;
  installDestroyHandler();
  VRX_String title("Open Agenda"), label("Open agenda for:");
  if (mBuiltMode == kSelectTasks) {
    title.Load(kTasksTitle);
    label.Load(kTasksLabel);
  }
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  XmString s = XmStringCreateLocalized(const_cast<char *>(label.GetText()));
  mLabel = XtVaCreateManagedWidget("s_OpenAgenda", xmLabelWidgetClass, mForm, XmNlabelString, s, XmNtopAttachment,
                                   XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset,
                                   12, nullptr);
  XmStringFree(s);
  mNameField = new CNameSignIn("nameField");
  mNameField->create(mForm);
  mNameField->SetMaxLength(255);
  XtVaSetValues(mNameField->baseWidget(), XmNwidth, 373, XmNheight, 44, XmNtopAttachment, XmATTACH_WIDGET,
                XmNtopWidget, mLabel, XmNtopOffset, 4, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 12,
                XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 12, nullptr);
  mNameField->manage();
  mNameField->SetSensitiveSearch(CSearchOneLink::IsInstalled());
  mNameField->AddListener(this);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 4, 30, 10,
                               DialogParts::Forward<COpenAgendaOrTask, &COpenAgendaOrTask::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 37, 63, 10,
                                   DialogParts::Forward<COpenAgendaOrTask, &COpenAgendaOrTask::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 96, 10,
                                 DialogParts::Forward<COpenAgendaOrTask, &COpenAgendaOrTask::DoHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback,
                DialogParts::Forward<COpenAgendaOrTask, &COpenAgendaOrTask::DoContextHelp>, this);
}

void COpenAgendaOrTask::InitDialog(VRX_NameCtrl *nameCtrl)
{
  VRX_SelectAgendaDialog::InitDialog(nameCtrl);
  // The name shown, chosen once the dialog is up, so that a name typed at
  // once replaces it (the form's initial focus does not reach the field
  // inside the name control, and OK would open the shown name's window).
  FocusWhenShown(mNameField->GetTextWidget(), true);
}

void COpenAgendaOrTask::ListenToMessage(mID message, void *param)
{
  if (message == 33 && param == mNameField) {
    OnSearch();
    return;
  }
  CDialog::ListenToMessage(message, param);
}

int COpenAgendaOrTask::DisplaySearchDialog(OVIAPI_xItemId &item)
{
  return CSearchOneLink::Display(mForm, item, 0, 1, GetMode() == kSelectTasks ? 1 : 7);
}

void COpenAgendaOrTask::DoOK(Widget, XtPointer, XtPointer)
{
  if (OnOK()) SetResult(kDialogOK);
}

void COpenAgendaOrTask::DoOKButton() { DoOK(nullptr, nullptr, nullptr); }
void COpenAgendaOrTask::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void COpenAgendaOrTask::DoHelp(Widget, XtPointer, XtPointer)
{
  CHelpUtils::ShowHelp(GetMode() == kSelectTasks ? kTasksHelp : kAgendaHelp);
}

void COpenAgendaOrTask::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

void COpenAgendaOrTask::HandleError(EError error)
{
  const unsigned index = static_cast<unsigned>(error);
  if (index >= sizeof kErrorTexts / sizeof kErrorTexts[0]) return;
  VRX_String message;
  message.Load(kErrorTexts[index]);
  CAlert::DisplayError(mForm, message, kBlankTitle, 0);
}

void COpenAgendaOrTask::WarnUser(unsigned short stringId) { CAlert::DisplayWarning(mForm, stringId, kBlankTitle); }
