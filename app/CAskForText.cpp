/* The one-line prompt. */
#include "CAskForText.h"

#include <Xm/BulletinB.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include "CTextField.h"
#include "CUtils.h"

namespace {
const unsigned short kOK = 4140;
const unsigned short kCancel = 4141;
}  // namespace

CAskForText *CAskForText::sShown = nullptr;

CAskForText::CAskForText(Widget parent, VRX_String *result)
    : BxUIComponent("CAskForText"), CDialog("CAskForText", parent, 0), mResult(result)
{
  create(mShell);
}

CAskForText::~CAskForText()
{
  if (_w) {
    XtRemoveCallback(_w, XtNdestroyCallback, widgetDestroyedCallback, static_cast<BxUIComponent *>(this));
    _w = nullptr;   // the shell, destroyed by the dialog base, takes the board with it
  }
  delete mText;
}

const char *CAskForText::className() { return "CAskForText"; }

void CAskForText::create(Widget parent)
{
  mBoard = XtVaCreateWidget(name(), xmBulletinBoardWidgetClass, parent, XmNwidth, 415, XmNheight, 125,
                            XmNdialogStyle, XmDIALOG_FULL_APPLICATION_MODAL, XmNautoUnmanage, False,
                            XmNresizePolicy, XmRESIZE_NONE, nullptr);
  _w = mBoard;
  installDestroyHandler();
  s_prompt = XtVaCreateManagedWidget("s_prompt", xmLabelWidgetClass, mBoard, XmNx, 20, XmNy, 20, XmNwidth, 160,
                                     XmNheight, 30, XmNalignment, XmALIGNMENT_BEGINNING, XmNrecomputeSize, False,
                                     nullptr);
  mText = new CTextField("text");
  mText->create(mBoard);
  XtVaSetValues(mText->GetTextWidget(), XmNx, 20, XmNy, 50, XmNwidth, 240, XmNmaxLength, 32, nullptr);
  mText->manage();
  btn_ok = XtVaCreateManagedWidget("btn_ok", xmPushButtonWidgetClass, mBoard, XmNx, 280, XmNy, 20, XmNwidth, 100,
                                   XmNheight, 30, XmNrecomputeSize, False, nullptr);
  btn_cancel = XtVaCreateManagedWidget("btn_cancel", xmPushButtonWidgetClass, mBoard, XmNx, 280, XmNy, 70,
                                       XmNwidth, 100, XmNheight, 30, XmNrecomputeSize, False, nullptr);
  VRX_String ok, cancel;
  CUtils::SetLabelString(btn_ok, ok.Load(kOK));
  CUtils::SetLabelString(btn_cancel, cancel.Load(kCancel));
  XtAddCallback(btn_ok, XmNactivateCallback, OKCallback, this);
  XtAddCallback(btn_cancel, XmNactivateCallback, CancelCallback, this);
  XtVaSetValues(mBoard, XmNdefaultButton, btn_ok, XmNcancelButton, btn_cancel, nullptr);
  mText->AddListener(this);
}

void CAskForText::InitializeDialog(VRX_String &label, VRX_String &title, VRX_String &initial)
{
  CUtils::SetLabelString(s_prompt, label);
  CUtils::SetDialogTitle(mBoard, title);
  mText->SetString(initial);
}

void CAskForText::ListenToMessage(mID message, void *param)
{
  if (message == CTextField::kMsgChanged && param == mText) {
    VRX_String text, trimmed;
    mText->GetString(text);
    trimmed = text;
    trimmed.TrimLeft();
    if (trimmed.Compare(text.GetText()) != 0) mText->SetString(trimmed);
    XtSetSensitive(btn_ok, trimmed.GetSize() > 0 ? True : False);
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CAskForText::doOK()
{
  mText->GetString(*mResult);
  SetResult(kDialogOK);
}

void CAskForText::doCancel() { SetResult(kDialogCancel); }

void CAskForText::AfterManageInitialise() { mText->SetFocusSelf(); }

void CAskForText::OKCallback(Widget, XtPointer client, XtPointer) { static_cast<CAskForText *>(client)->doOK(); }

void CAskForText::CancelCallback(Widget, XtPointer client, XtPointer)
{
  static_cast<CAskForText *>(client)->doCancel();
}

int CAskForText::Display(Widget parent, VRX_String &label, VRX_String &title, VRX_String &result,
                         VRX_String &initial)
{
  VRX_String entered = result;
  CAskForText *prompt = new CAskForText(parent, &entered);
  CAskForText *outer = sShown;
  sShown = prompt;
  int shown = kDialogClosed;
  try {
    prompt->InitializeDialog(label, title, initial);
    shown = prompt->Show(prompt);
  } catch (...) {
    sShown = outer;
    delete prompt;
    throw;
  }
  sShown = outer;
  delete prompt;
  if (shown != kDialogOK) return 0;
  result = entered;
  return 1;
}
