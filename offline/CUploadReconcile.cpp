#include "CUploadReconcile.h"

#include <Xm/Form.h>
#include <Xm/Label.h>

#include <memory>

#include "CApplication.h"
#include "CIconTable.h"
#include "CScrolledText.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_Except.h"

namespace {
Widget NewLabel(Widget form, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, form, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, nullptr);
  XmStringFree(s);
  return w;
}

void AttachRow(Widget label, Widget content, Widget above, int top)
{
  XtVaSetValues(label, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment, XmATTACH_WIDGET,
                XmNtopWidget, above, XmNtopOffset, top, XmNwidth, 70, nullptr);
  XtVaSetValues(content, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 90, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, top,
                nullptr);
}
}  // namespace

int CUploadReconcile::Display(Widget parent, VRX_String &caption, VRX_String &offlineText, VRX_String &hostText,
                              VRX_String &question, unsigned short iconId)
{
  int yes = 0;
  try {
    std::unique_ptr<CUploadReconcile> dialog(new CUploadReconcile("CUploadReconcile", parent));
    dialog->SetInput(caption, offlineText, hostText, question, iconId);
    yes = dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
  } catch (int thrown) {
    VRX_Except::UnexpectedException("CUploadReconcile", 1, thrown);
  }
  return yes;
}

CUploadReconcile::CUploadReconcile(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1)
{
  create(mShell);
}

CUploadReconcile::~CUploadReconcile()
{
  delete mOffline;
  delete mHost;
}

void CUploadReconcile::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 480, 420);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Upload Reconciliation");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mIcon = NewLabel(mForm, "data_icon", "");
  XtVaSetValues(mIcon, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment, XmATTACH_FORM,
                XmNtopOffset, 10, nullptr);
  mCaptionLabel = NewLabel(mForm, "data_caption", "Off-line:");
  XtVaSetValues(mCaptionLabel, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, mIcon, XmNleftOffset, 10,
                XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNtopAttachment, XmATTACH_FORM,
                XmNtopOffset, 16, nullptr);
  Widget yes = DialogParts::NewButton(mForm, "btn_yes", "Yes", 25, 45, 10,
                                      DialogParts::Forward<CUploadReconcile, &CUploadReconcile::DoYes>, this);
  DialogParts::NewButton(mForm, "btn_No", "No", 55, 75, 10,
                         DialogParts::Forward<CUploadReconcile, &CUploadReconcile::DoNo>, this);
  Widget sOffline = NewLabel(mForm, "s_offline", "Off-line:");
  mOffline = new CScrolledText("data_offline");
  mOffline->create(mForm);
  mOffline->SetModifiable(0);
  mOffline->manage();
  XtVaSetValues(mOffline->baseWidget(), XmNheight, 110, nullptr);
  AttachRow(sOffline, mOffline->baseWidget(), mIcon, 12);
  Widget sHost = NewLabel(mForm, "s_host", "Host:");
  mHost = new CScrolledText("data_host");
  mHost->create(mForm);
  mHost->SetModifiable(0);
  mHost->manage();
  XtVaSetValues(mHost->baseWidget(), XmNheight, 110, nullptr);
  AttachRow(sHost, mHost->baseWidget(), mOffline->baseWidget(), 8);
  Widget sAction = NewLabel(mForm, "s_action", "Action");
  mAction = DialogParts::NewMessage(mForm, "data_action", 2, 10, 8, VRX_String(""));
  AttachRow(sAction, mAction, mHost->baseWidget(), 8);
  Pixel background = 0;
  XtVaGetValues(mForm, XmNbackground, &background, nullptr);
  XtVaSetValues(mAction, XmNbackground, background, nullptr);
  XtVaSetValues(mForm, XmNdefaultButton, yes, nullptr);
}

void CUploadReconcile::SetPageData()
{
  mOffline->SetString(mOfflineText);
  mHost->SetString(mHostText);
  DialogParts::SetMessage(mAction, mQuestion);
  XmString s = XmStringCreateLocalized(const_cast<char *>(mCaption.GetText() ? mCaption.GetText() : ""));
  XtVaSetValues(mCaptionLabel, XmNlabelString, s, nullptr);
  XmStringFree(s);
  CApplication *app = CApplication::GetApp();
  if (app && app->GetIconTable()) {
    Pixel background = 0;
    XtVaGetValues(mForm, XmNbackground, &background, nullptr);
    Pixmap pixmap = app->GetIconTable()->IconNameToOpaquePixmap(mIconId, background);
    if (pixmap) XtVaSetValues(mIcon, XmNlabelType, XmPIXMAP, XmNlabelPixmap, pixmap, nullptr);
  }
}

void CUploadReconcile::DoYes(Widget, XtPointer, XtPointer) { SetResult(kDialogOK); }
void CUploadReconcile::DoNo(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }
void CUploadReconcile::DoAbnormalClose() { SetResult(kDialogClosed); }
