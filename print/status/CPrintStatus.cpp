// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CPrintStatus.h"

#include <Xm/Form.h>
#include <Xm/TextF.h>

#include <memory>

#include "CAlert.h"
#include "CApplication.h"
#include "CFile.h"
#include "CScrolledText.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "VRX_PrintHooks.h"
#include "VRX_SharedData.h"
#include "VRX_TicTac.h"

namespace {

Widget NewField(Widget form, const char *name, Widget above)
{
  Widget w = XtVaCreateManagedWidget(name, xmTextFieldWidgetClass, form, XmNeditable, False,
                                     XmNcursorPositionVisible, False, XmNtraversalOn, False, XmNleftAttachment,
                                     XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM,
                                     XmNrightOffset, 10, nullptr);
  if (above)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 6, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  return w;
}

void SetField(Widget w, const VRX_String &text)
{
  XmTextFieldSetString(w, const_cast<char *>(text.GetText() ? text.GetText() : ""));
  XmTextFieldSetInsertionPosition(w, 0);
}

/* The application's side of the engine: the busy cursor stays as it is
** while sheets are printed, and shows over the long preparations. */
struct AppPrintHooks : VRX_PrintHooks {
  void BusyCursorVisible(int visible) override { VRX_TicTac::Visible(visible); }
  void BusyCursorPulse() override
  {
    VRX_TicTac guard;
    guard.Start();
    guard.Stop();
  }
  int RunBusy(const std::function<int()> &work) override
  {
    VRX_TicTac guard;   // stops itself when the work throws
    guard.Start();
    const int rc = work();
    guard.Stop();
    return rc;
  }
  void BusyTick() override
  {
    if (VRX_TicTac *busy = VRX_TicTac::Top()) busy->Next();
  }
};
AppPrintHooks sAppPrintHooks;

}  // namespace

void InstallPrintHooks()
{
  VRX_PrintHooks::Install(&sAppPrintHooks);
  InstallPrintEngine();
}

int CPrintStatus::Display(Widget parent, const VRX_PrintLayout *layout, const VRX_PrintRequest *request,
                          const VRX_PrinterSetup *setup, CFile *file)
{
  std::unique_ptr<CPrintStatus> dialog;
  int result = 0;
  if (!VRX_Database::sDB || !layout || !request || !setup || !file)
    return 0;   // nothing to print with
  try {
    dialog.reset(new CPrintStatus("CPrintStatus", parent, layout, request, setup, file));
    result = dialog->Show(dialog.get());
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CPrintStatus", 300, thrown);
  }
  return result;
}

CPrintStatus::CPrintStatus(const char *name, Widget parent, const VRX_PrintLayout *layout,
                           const VRX_PrintRequest *request, const VRX_PrinterSetup *setup, CFile *file)
    : BxUIComponent(name), CDialog(name, parent, 1),
      VRX_PrintStatus(*VRX_Database::sDB, *VRX_Database::sDB->GetSharedData(), layout, request, setup, file)
{
  create(mShell);
}

CPrintStatus::~CPrintStatus()
{
  if (mWorkProcId)
    XtRemoveWorkProc(mWorkProcId);
  mWorkProcId = 0;
  delete mStatus;
}

void CPrintStatus::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 460, 300);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Print Status");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mPageNumber = NewField(mForm, "txtPageNumber", nullptr);
  mFileName = NewField(mForm, "txtFileName", mPageNumber);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 21, 47, 10,
                                   DialogParts::Forward<CPrintStatus, &CPrintStatus::doCancel>, this);
  mOk = DialogParts::NewButton(mForm, "btn_ok", "OK", 53, 79, 10,
                               DialogParts::Forward<CPrintStatus, &CPrintStatus::doOK>, this);
  mStatus = new CScrolledText("swinStatus");
  mStatus->create(mForm);
  mStatus->SetModifiable(0);
  mStatus->manage();
  DialogParts::PlaceBetween(mStatus->baseWidget(), mFileName, 8, mOk, 10, 10);
  XtVaSetValues(mForm, XmNdefaultButton, mOk, nullptr);
  XtAddCallback(mForm, XmNmapCallback, DialogParts::Forward<CPrintStatus, &CPrintStatus::doMapDialog>, this);
}

void CPrintStatus::doMapDialog(Widget, XtPointer, XtPointer)
{
  if (mStarted)
    return;   // mapped again after an iconify: the run goes on
  mStarted = true;
  Start();
}

Boolean CPrintStatus::DoContinuePrintingCallback(XtPointer client)
{
  CPrintStatus *self = static_cast<CPrintStatus *>(client);
  bool done = true;
  try {
    done = self->Step();
  } catch (int thrown) {
    // the logic removed the work procedure and stopped the run before this
    self->mWorkProcId = 0;
    CApplication::ReportCallbackException("CPrintStatus", thrown);
    return True;
  }
  if (done)
    self->mWorkProcId = 0;   // Xt drops it on True
  return done ? True : False;
}

void CPrintStatus::doCancel(Widget, XtPointer, XtPointer) { Cancel(); }
void CPrintStatus::doOK(Widget, XtPointer, XtPointer) { Ok(); }

void CPrintStatus::DoAbnormalClose()
{
  Abandon();
  CDialog::DoAbnormalClose();
}

void CPrintStatus::ShowPageNumber(const VRX_String &text) { SetField(mPageNumber, text); }
void CPrintStatus::ShowFileName(const VRX_String &text) { SetField(mFileName, text); }

void CPrintStatus::ShowStatus(const VRX_String &text)
{
  VRX_String copy(text);
  mStatus->SetString(copy);
}

void CPrintStatus::SetOkSensitive(int sensitive) { XtSetSensitive(mOk, sensitive ? True : False); }
void CPrintStatus::SetCancelSensitive(int sensitive) { XtSetSensitive(mCancel, sensitive ? True : False); }
void CPrintStatus::FocusOk() { XmProcessTraversal(mOk, XmTRAVERSE_CURRENT); }

void CPrintStatus::RegisterWorkProcedure()
{
  if (!mWorkProcId)
    mWorkProcId = XtAppAddWorkProc(XtWidgetToApplicationContext(mForm), DoContinuePrintingCallback, this);
}

void CPrintStatus::RemoveWorkProcedure()
{
  if (mWorkProcId)
    XtRemoveWorkProc(mWorkProcId);
  mWorkProcId = 0;
}

void CPrintStatus::EndDialog(int result) { SetResult(result); }

void CPrintStatus::ShowRemoveFailure() { CAlert::DisplayError(mShell, 4203, 4192, 0); }
