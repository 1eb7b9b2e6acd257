// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include "COfflineFileAlert.h"

#include <sys/stat.h>

#include <memory>

#include <Xm/Form.h>
#include <Xm/Separator.h>
#include <Xm/Text.h>

#include "CFileSelectDlog.h"
#include "CFileSelectionField.h"
#include "CUtils.h"
#include "DialogParts.h"

namespace {
bool IsDirectory(const char *path)
{
  struct stat st;
  return path && *path && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

void (*COfflineFileAlert::sCreated)(COfflineFileAlert *) = nullptr;

COfflineFileAlert::COfflineFileAlert(const char *name, Widget parent, const VRX_String &path)
    : BxUIComponent(name), CDialog(name, parent, 0), mPath(path)
{
  create(mShell);
}

COfflineFileAlert::~COfflineFileAlert()
{
  if (mField) mField->RemoveListener(this);
  delete mField;
}

void COfflineFileAlert::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 460, 190);
  _w = mForm;
  installDestroyHandler();
  const VRX_String title("Offline File Location");
  DialogParts::SetTitle(mForm, title);
  CUtils::SetWindowTitle(parent, title);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 4, 24, 10,
                               DialogParts::Forward<COfflineFileAlert, &COfflineFileAlert::Do_Ok>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 28, 48, 10,
                                   DialogParts::Forward<COfflineFileAlert, &COfflineFileAlert::Do_Cancel>, this);
  mBrowse = DialogParts::NewButton(mForm, "btn_browse", "Browse", 52, 72, 10,
                                   DialogParts::Forward<COfflineFileAlert, &COfflineFileAlert::Do_Browse>, this);
  mOverwrite = DialogParts::NewButton(mForm, "btn_overwrite", "Overwrite", 76, 96, 10,
                                      DialogParts::Forward<COfflineFileAlert, &COfflineFileAlert::DoOverwrite>, this);
  mSeparator = XtVaCreateManagedWidget("separator", xmSeparatorWidgetClass, mForm, XmNleftAttachment, XmATTACH_FORM,
                                       XmNrightAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_WIDGET,
                                       XmNbottomWidget, mCancel, XmNbottomOffset, 8, nullptr);
  mBox = XtVaCreateManagedWidget("buttonBox", xmFormWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                 XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                                 XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mSeparator, nullptr);
  mInner = XtVaCreateManagedWidget("form1", xmFormWidgetClass, mBox, XmNtopAttachment, XmATTACH_FORM,
                                   XmNleftAttachment, XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM,
                                   XmNbottomAttachment, XmATTACH_FORM, nullptr);
  Pixel background = 0;
  XtVaGetValues(mInner, XmNbackground, &background, nullptr);
  mMessage = XtVaCreateManagedWidget("data_message", xmTextWidgetClass, mInner, XmNeditMode, XmMULTI_LINE_EDIT,
                                     XmNeditable, False, XmNcursorPositionVisible, False, XmNwordWrap, True,
                                     XmNrows, 3, XmNshadowThickness, 0, XmNbackground, background, XmNtopAttachment,
                                     XmATTACH_FORM, XmNtopOffset, 8, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset,
                                     10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  mField = new CFileSelectionField("cFileSelectionField");
  mField->create(mInner);
  mField->SetFileSelectMode(FSD_SELECT_DIRECTORY);
  mField->SetFileSelection(mPath);
  XtVaSetValues(mField->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, mMessage, XmNtopOffset, 6,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM,
                XmNrightOffset, 10, nullptr);
  mField->manage();
  mField->AddListener(this);
}

void COfflineFileAlert::PutViewMode(int viewMode)
{
  if (viewMode == 0) {
    XtSetMappedWhenManaged(mField->baseWidget(), False);
    XtUnmanageChild(mOK);
  } else {
    XtUnmanageChild(mOverwrite);
    XtUnmanageChild(mBrowse);
    XtSetSensitive(mOK, False);
  }
  XtVaSetValues(mForm, XmNdefaultButton, mCancel, nullptr);
}

void COfflineFileAlert::SetMessage(const VRX_String &message)
{
  XmTextSetString(mMessage, const_cast<char *>(message.GetText() ? message.GetText() : ""));
  XmTextSetInsertionPosition(mMessage, 0);
}

void COfflineFileAlert::ListenToMessage(mID message, void *param)
{
  if (message != CFileSelectionField::kMsgChanged) {
    CDialog::ListenToMessage(message, param);
    return;
  }
  VRX_String typed;
  mField->GetFileSelection(typed, 0);
  if (IsDirectory(typed.GetText())) {
    mPath = typed;
    XtSetSensitive(mOK, True);
  } else {
    XtSetSensitive(mOK, False);
  }
}

void COfflineFileAlert::Do_Browse(Widget, XtPointer, XtPointer)
{
  VRX_String chosen;
  if (!CFileSelectDlog::Display(mShell, FSD_SELECT_DIRECTORY, chosen, &mPath)) return;
  mPath = chosen;
  SetResult(kDialogOK);
}

int COfflineFileAlert::Display(Widget parent, VRX_String &path, const VRX_String &message, int viewMode)
{
  std::unique_ptr<COfflineFileAlert> alert(new COfflineFileAlert("COfflineFileAlert", parent, path));
  alert->PutViewMode(viewMode);
  alert->SetMessage(message);
  if (sCreated) sCreated(alert.get());
  const int result = alert->Show(alert.get());
  if (result == kDialogOK) {
    path = alert->mPath;
    return 2;
  }
  return result == kOverwrite ? 1 : 0;
}
