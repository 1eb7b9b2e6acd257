#include "CDualProgressWindow.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include "CApplication.h"
#include "CAlert.h"
#include "CModalShells.h"
#include "CUtils.h"
#include "CWindow.h"
#include "DialogParts.h"
#include "VRX_Except.h"
#include "VRX_Upload.h"
#include "XmL.h"

namespace {
enum { kBlankTitle = 1131 };

Widget NewLabel(Widget form, const char *name, Widget above)
{
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNalignment, XmALIGNMENT_BEGINNING,
                                     XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                                     XmATTACH_FORM, XmNrightOffset, 10, XmNtopAttachment,
                                     above ? XmATTACH_WIDGET : XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  if (above) XtVaSetValues(w, XmNtopWidget, above, nullptr);
  return w;
}

Widget NewBar(Widget form, const char *name, Widget above)
{
  return XtVaCreateManagedWidget(name, xmlProgressWidgetClass, form, XmNshowPercentage, True, XmNheight, 22,
                                 XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                                 XmATTACH_FORM, XmNrightOffset, 10, XmNtopAttachment, XmATTACH_WIDGET,
                                 XmNtopWidget, above, XmNtopOffset, 4, nullptr);
}
}  // namespace

CDualProgressWindow::CDualProgressWindow(const char *name, Widget parent, U16 questionId, const VRX_String *title,
                                         VRX_Upload *upload)
    : BxUIComponent(name), CDialog(name, parent, 0), mUpload(upload)
{
  create(mShell);
  InitDialog(title, questionId);
}

CDualProgressWindow::~CDualProgressWindow()
{
  if (mShown) Stop();
}

void CDualProgressWindow::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 420, 190);
  _w = mForm;
  installDestroyHandler();
  mCurrentLabel = NewLabel(mForm, "data_current", nullptr);
  mTotalBar = NewBar(mForm, "TotalProgress", mCurrentLabel);
  mTotalLabel = NewLabel(mForm, "data_total", mTotalBar);
  mCurrentBar = NewBar(mForm, "CurrentProgress", mTotalLabel);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 38, 62, 10,
                                   DialogParts::Forward<CDualProgressWindow, &CDualProgressWindow::DoCancel>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNmapCallback,
                DialogParts::Forward<CDualProgressWindow, &CDualProgressWindow::DoMapDialog>, this);
}

void CDualProgressWindow::InitDialog(const VRX_String *title, U16 questionId)
{
  if (title) {
    DialogParts::SetTitle(mForm, *title);
    CUtils::SetWindowTitle(mShell, *title);
  }
  mQuestionId = questionId;
}

void CDualProgressWindow::Start()
{
  manage();
  XtPopup(mShell, XtGrabNone);
  CModalShells::Add(mShell);
  CWindow::DisableContextSwitch();
  mShown = true;
}

void CDualProgressWindow::Stop()
{
  if (!mShown) return;
  mShown = false;
  CWindow::EnableContextSwitch();
  CModalShells::Remove(mShell);
  XtPopdown(mShell);
  unmanage();
}

void CDualProgressWindow::SetBar(Widget bar, unsigned long total, unsigned long value)
{
  XtVaSetValues(bar, XmNcompleteValue, (int)(total ? total : 1), XmNvalue, (int)value, nullptr);
}

void CDualProgressWindow::SetLabel(Widget label, const VRX_String *text)
{
  if (text == nullptr) return;
  XmString s = XmStringCreateLocalized(const_cast<char *>(text->GetText() ? text->GetText() : ""));
  XtVaSetValues(label, XmNlabelString, s, nullptr);
  XmStringFree(s);
}

void CDualProgressWindow::InitCurrentValues(unsigned long, unsigned long total, unsigned long value,
                                            const VRX_String *text)
{
  SetBar(mTotalBar, total, value);
  SetLabel(mCurrentLabel, text);
}

void CDualProgressWindow::InitTotalValues(unsigned long, unsigned long total, unsigned long value,
                                          const VRX_String *text)
{
  SetBar(mCurrentBar, total, value);
  SetLabel(mTotalLabel, text);
}

void CDualProgressWindow::Update(unsigned long value1, unsigned long total1, const VRX_String *text1,
                                 unsigned long value2, unsigned long total2, const VRX_String *text2)
{
  SetBar(mTotalBar, total1, value1);
  SetLabel(mCurrentLabel, text1);
  SetBar(mCurrentBar, total2, value2);
  SetLabel(mTotalLabel, text2);
  XSync(XtDisplay(mShell), False);
  XtAppContext app = XtWidgetToApplicationContext(mShell);
  while (XtAppPending(app)) XtAppProcessEvent(app, XtIMAll);
}

void CDualProgressWindow::DoCancel(Widget, XtPointer, XtPointer)
{
  try {
    if (CAlert::AskQuestion(mShell, mQuestionId, kBlankTitle, CAlert::kNo, 0) == 0 && mUpload) mUpload->SetCancel(1);
  } catch (int thrown) {
    CApplication::ReportCallbackException("CDualProgressWindow", thrown);
  }
}

void CDualProgressWindow::DoMapDialog(Widget, XtPointer, XtPointer) {}

void CDualProgressWindow::DoAbnormalClose() { DoCancel(nullptr, nullptr, nullptr); }
