#include "CProgressDialog.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/MwmUtil.h>
#include <Xm/PushB.h>

#include <new>

#include "CApplication.h"
#include "CColorTable.h"
#include "CUtils.h"
#include "XmL.h"

namespace {

// The class's own defaults, below whatever the resource database holds.
String kDefaultResources[] = {
    (String) "*btn_cancel.labelString: Cancel",
    nullptr,
};

const U16 kBarBackground = 23;
const U16 kBarForeground = 24;

Pixel Colour(U16 id)
{
  CApplication *app = CApplication::GetApp();
  return app && app->GetColorTable() ? app->GetColorTable()->CColorToPixel(id) : 0;
}

}  // namespace

void HvProtectFromClose(Widget shell)
{
  XtVaSetValues(shell, XmNdeleteResponse, XmDO_NOTHING, NULL);
  int functions = -1;
  XtVaGetValues(shell, XmNmwmFunctions, &functions, NULL);
  // With MWM_FUNC_ALL set the bits listed are the ones taken away.
  if (functions == -1)
    functions = MWM_FUNC_ALL | MWM_FUNC_CLOSE;
  else if (functions & MWM_FUNC_ALL)
    functions |= MWM_FUNC_CLOSE;
  else
    functions &= ~MWM_FUNC_CLOSE;
  XtVaSetValues(shell, XmNmwmFunctions, functions, NULL);
}

VRX_ProgressDlog *VRX_ProgressDlog::CreateProgressDlog()
{
  return CProgressDialog::Display(CWindowCore::GetCurrentShell());
}

CProgressDialog *CProgressDialog::Display(Widget parent)
{
  CProgressDialog *dialog = new (std::nothrow) CProgressDialog("CProgressDialog", parent);
  if (!dialog) throw 1000;
  return dialog;
}

CProgressDialog::CProgressDialog(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 0), form(nullptr), btn_cancel(nullptr), data_caption(nullptr),
      frame(nullptr), mProgress(nullptr), mWorkProc(0), mCancelling(0)
{
  create(mShell);
}

CProgressDialog::~CProgressDialog()
{
  StopWork();
  if (_w) {
    XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, static_cast<BxUIComponent *>(this));
    _w = nullptr;  // the shell, destroyed by the dialog base, takes the form with it
  }
}

void CProgressDialog::create(Widget parent)
{
  form = XtVaCreateWidget(_name, xmFormWidgetClass, parent, XmNheight, 115, XmNresizePolicy, XmRESIZE_GROW,
                          XmNautoUnmanage, False, NULL);
  _w = form;
  installDestroyHandler();
  setDefaultResources(form, kDefaultResources);
  XtAddCallback(form, XmNmapCallback, MapCallback, this);
  data_caption = XtVaCreateManagedWidget("data_caption", xmLabelWidgetClass, form, XmNalignment,
                                         XmALIGNMENT_BEGINNING, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset,
                                         8, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                         XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, NULL);
  frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, form, XmNtopAttachment, XmATTACH_WIDGET,
                                  XmNtopWidget, data_caption, XmNtopOffset, 4, XmNleftAttachment, XmATTACH_FORM,
                                  XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                  NULL);
  mProgress = XtVaCreateManagedWidget("Progress", xmlProgressWidgetClass, frame, XmNbackground,
                                      Colour(kBarBackground), XmNforeground, Colour(kBarForeground), XmNheight,
                                      20, XmNshowPercentage, True, NULL);
  btn_cancel = XtVaCreateManagedWidget("btn_cancel", xmPushButtonWidgetClass, form, XmNwidth, 100, XmNheight,
                                       30, XmNrecomputeSize, False, XmNtopAttachment, XmATTACH_WIDGET,
                                       XmNtopWidget, frame, XmNtopOffset, 8, XmNleftAttachment,
                                       XmATTACH_POSITION, XmNleftPosition, 50, XmNleftOffset, -50, NULL);
  XtAddCallback(btn_cancel, XmNactivateCallback, CancelCallback, this);
  XtVaSetValues(form, XmNcancelButton, btn_cancel, NULL);
  HvProtectFromClose(mShell);
}

bool CProgressDialog::Run()
{
  int result = Show(this);
  delete this;
  return result != kDialogCancel;
}

void CProgressDialog::MapCallback(Widget, XtPointer client, XtPointer)
{
  static_cast<CProgressDialog *>(client)->DoMapDialog();
}

void CProgressDialog::CancelCallback(Widget, XtPointer client, XtPointer)
{
  static_cast<CProgressDialog *>(client)->DoCancel();
}

Boolean CProgressDialog::WorkProc(XtPointer client)
{
  CProgressDialog *self = static_cast<CProgressDialog *>(client);
  Boolean done = self->DoContinueProgress();
  if (done) self->mWorkProc = 0;
  return done;
}

void CProgressDialog::StopWork()
{
  if (mWorkProc) XtRemoveWorkProc(mWorkProc);
  mWorkProc = 0;
}

void CProgressDialog::DoMapDialog()
{
  if (mWorkProc) return;  // mapped again: the job runs already
  mWorkProc = XtAppAddWorkProc(XtWidgetToApplicationContext(form), WorkProc, this);
}

Boolean CProgressDialog::DoContinueProgress()
{
  if (mCancelling) return False;
  VRX_DlgProgressResult r = CallProgressProc();
  if (r == kDone || r == kFinished) {
    unmanage();
    SetResult(kDialogOK);
    return True;
  }
  return False;
}

void CProgressDialog::DoCancel()
{
  if (mCancelling) return;
  mCancelling = 1;
  if (OnCancel()) {
    SetResult(kDialogCancel);
    StopWork();
  } else {
    mCancelling = 0;
  }
}

void CProgressDialog::InitValues(unsigned long, unsigned long maximum, unsigned long value)
{
  if (!mProgress) return;
  XtVaSetValues(mProgress, XmNcompleteValue, (int)(maximum ? maximum : 1), NULL);
  if (value) XtVaSetValues(mProgress, XmNvalue, (int)value, NULL);
}

void CProgressDialog::SetProgressMaximum(unsigned long maximum)
{
  VRX_ProgressDlog::SetProgressMaximum(maximum);
  InitValues(0, mMaximum, mValue);
}

void CProgressDialog::SetProgressValue(unsigned long value)
{
  VRX_ProgressDlog::SetProgressValue(value);
  InitValues(0, mMaximum, mValue);
}

void CProgressDialog::SetTitle(VRX_String &title)
{
  VRX_ProgressDlog::SetTitle(title);
  CUtils::SetWindowTitle(mShell, mTitle);
}

void CProgressDialog::SetCaption(VRX_String &caption)
{
  VRX_ProgressDlog::SetCaption(caption);
  CUtils::SetLabelString(data_caption, mCaption);
}

void CProgressDialog::SetCancelButtonTitle(VRX_String &text)
{
  VRX_ProgressDlog::SetCancelButtonTitle(text);
  CUtils::SetLabelString(btn_cancel, mCancelTitle);
}
