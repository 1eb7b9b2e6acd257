// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CAvailableRoomsDialog.h"

#include <Xm/Form.h>

#include <cstdio>
#include <memory>

#include "CAlert.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "SearchWidgets.h"

int CAvailableRoomsDialog::Display(Widget parent, HLIST occurrences, HLIST &result)
{
  if (!VRX_Database::sDB) return 0;
  std::unique_ptr<CAvailableRoomsDialog> dialog(
      new CAvailableRoomsDialog("CAvailableRoomsDialog", parent, *VRX_Database::sDB));
  dialog->SetInput(occurrences);
  int done = 0;
  if (dialog->OnInitDialog()) {
    if (dialog->Show(dialog.get()) == kDialogOK) {
      dialog->GetOutput(result);
      done = 1;
    }
  } else {
    CAlert::DisplayError(parent, 22718, 1131, 0);
  }
  return done;
}

CAvailableRoomsDialog::CAvailableRoomsDialog(const char *name, Widget parent, VRX_Database &database)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_AvailableRoomsDialog(database), mResources(nullptr),
      mForm(nullptr), mHelp(nullptr), mCancel(nullptr), mOK(nullptr)
{
  create(mShell);
}

CAvailableRoomsDialog::~CAvailableRoomsDialog() { delete mResources; }

void CAvailableRoomsDialog::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 450, 300);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Available Resources"));
  CUtils::SetWindowTitle(parent, VRX_String("Available Resources"));
  // The caption's text as the system has always had it.
  Widget caption = SearchWidgets::Label(
      mForm, "s_caption", "Select among the following rooms and resources that are\navailble at this time:");
  XtVaSetValues(caption, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM,
                XmNleftOffset, 5, nullptr);
  using D = CAvailableRoomsDialog;
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 6, 28, 10, DialogParts::Forward<D, &D::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 39, 61, 10, DialogParts::Forward<D, &D::DoCancel>,
                                   this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 72, 94, 10, DialogParts::Forward<D, &D::DoHelp>, this);
  XtSetSensitive(mHelp, False);   // no help topic of its own
  mResources = DialogParts::NewList<OVIAPI_xItemId>("list_resources", mForm, caption, 8, mOK, 10, 5, 1,
                                                    LB::kMultipleRows);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<D, &D::DoContextHelp>, this);
  mResources->AddListener(this);
}

void CAvailableRoomsDialog::AfterManageInitialise() { mResources->AdjustAfterResize(); }

void CAvailableRoomsDialog::ListenToMessage(mID message, void *param)
{
  if (param != mResources) return;
  try {
    if (message == 25) DialogParts::Press(mOK);
    else if (message == 21 || message == 22) UpdateTheOKButton();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CAvailableRoomsDialog::UpdateTheOKButton() { XtSetSensitive(mOK, mResources->HasSelection() ? True : False); }

int CAvailableRoomsDialog::HandleError(EError error)
{
  VRX_String message;
  if (error == kNoMatch) {
    message.Load(1201);
  } else if (error == kTooManyMatches) {
    U32 limit = VRX_AvailableRoomsDialog::mDatabase.mMaxSearchResult;
    unsigned long most = limit ? limit : 100;
    message.Format(4834, most);
  } else {
    std::fputs("error_BadResourceName (CDialogAvailableRooms)\n", stderr);
  }
  return CAlert::DisplayError(mShell, message, 1131, 0);
}

void CAvailableRoomsDialog::DoHelp(Widget, XtPointer, XtPointer) {}
void CAvailableRoomsDialog::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CAvailableRoomsDialog::DoOK(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CAvailableRoomsDialog::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }
