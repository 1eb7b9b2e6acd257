// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CMailMessage.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/Text.h>

#include <memory>

#include "CAlert.h"
#include "CNameCtrl.h"
#include "CRemoteUtils.h"
#include "CSearchMany.h"
#include "CUtils.h"
#include "CWindowCore.h"
#include "DialogParts.h"
#include "VRX_GenPrefs.h"

namespace {

Widget Label(Widget parent, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, XmNalignment,
                                     XmALIGNMENT_BEGINNING, nullptr);
  XmStringFree(s);
  return w;
}

Widget Button(Widget parent, const char *name, const char *text, int width, XtCallbackProc callback, XtPointer client)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, parent, XmNlabelString, s, XmNwidth, width,
                                     XmNheight, 30, nullptr);
  XmStringFree(s);
  XtAddCallback(w, XmNactivateCallback, callback, client);
  return w;
}

void At(Widget w, int left, int top)
{
  XtVaSetValues(w, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, left, XmNtopAttachment, XmATTACH_FORM,
                XmNtopOffset, top, nullptr);
}

}  // namespace

void CMailMessage::Display(Widget parent, const OVIAPI_xEvendId *event, const OVIAPI_xInstanceId *instance,
                           VRX_String &caption, U32 flags)
{
  std::unique_ptr<CMailMessage> dialog(new CMailMessage("CMailMessage", parent));
  dialog->SetInput(instance, event, nullptr, caption, flags);
  dialog->PrepareDialog();
  dialog->Show(dialog.get());
}

void CMailMessage::Display(Widget parent, EAction action, U16 kind, const OVIAPI_xEvendId *event,
                           const OVIAPI_xInstanceId *instance)
{
  if (!event || !VRX_Database::sDB) return;
  VRX_String caption;
  U32 flags = FormatCaptionAndFlags(action, kind, instance != nullptr, caption);
  if (QueryUser(kind, action))
    Display(parent, event, instance, caption, flags);
  else
    MailToForeign(*VRX_Database::sDB, *event, caption);
}

void CMailMessage::Display(Widget parent, EAction action, U16 kind, int single, const VRX_XEvInstSet &instances)
{
  if (!VRX_Database::sDB) return;
  VRX_String caption;
  U32 flags = FormatCaptionAndFlags(action, kind, single, caption);
  if (QueryUser(kind, action)) {
    std::unique_ptr<CMailMessage> dialog(new CMailMessage("CMailMessage", parent));
    dialog->SetInput(nullptr, nullptr, &instances, caption, flags);
    dialog->PrepareDialog();
    dialog->Show(dialog.get());
    return;
  }
  OVIAPI_xInstanceId first;
  if (const_cast<VRX_XEvInstSet &>(instances).GetFirst(first))
    MailToForeign(*VRX_Database::sDB, first.xEventId, caption);
}

CMailMessage::CMailMessage(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_MailMsgDlog(*VRX_Database::sDB), mList(nullptr), mOther(nullptr),
      mForm(nullptr), mForm1(nullptr), mOwnerButton(nullptr), mOwnerName(nullptr), mCreatorButton(nullptr),
      mCreatorName(nullptr), mAllAttendees(nullptr), mDesignates(nullptr), mDelete(nullptr), mText(nullptr),
      mOK(nullptr), mCancel(nullptr), mHelp(nullptr)
{
  create(mShell);
}

CMailMessage::~CMailMessage()
{
  delete mOther;
  delete mList;
}

void CMailMessage::create(Widget parent)
{
  mForm = DialogParts::NewForm(parent, name(), 568, 570);
  _w = mForm;
  installDestroyHandler();
  DialogParts::SetTitle(mForm, VRX_String("Mail Message"));
  CUtils::SetWindowTitle(parent, VRX_String("Mail Message"));

  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 10,
                                 DialogParts::Forward<CMailMessage, &CMailMessage::DoHelp>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 10,
                                   DialogParts::Forward<CMailMessage, &CMailMessage::doCancel>, this);
  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 10,
                               DialogParts::Forward<CMailMessage, &CMailMessage::doOK>, this);

  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNleftAttachment, XmATTACH_FORM,
                                         XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                                         XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, nullptr);
  XmString title = XmStringCreateLocalized((char *)"Add To List");
  XtVaCreateManagedWidget("s_addTo", xmLabelWidgetClass, frame, XmNchildType, XmFRAME_TITLE_CHILD, XmNlabelString,
                          title, nullptr);
  XmStringFree(title);
  mForm1 = XtVaCreateManagedWidget("form1", xmFormWidgetClass, frame, XmNheight, 140, nullptr);
  mOwnerButton = Button(mForm1, "btn_addOwner", "Add Owner", 100,
                        DialogParts::Forward<CMailMessage, &CMailMessage::doAddOwner>, this);
  At(mOwnerButton, 8, 8);
  mOwnerName = Label(mForm1, "data_owner", "");
  At(mOwnerName, 116, 14);
  mCreatorButton = Button(mForm1, "btn_addCreator", "Add Creator", 120,
                          DialogParts::Forward<CMailMessage, &CMailMessage::doAddCreator>, this);
  At(mCreatorButton, 270, 8);
  mCreatorName = Label(mForm1, "data_creator", "");
  At(mCreatorName, 398, 14);
  mAllAttendees = Button(mForm1, "btn_addAllAttendees", "Add All Attendees", 150,
                         DialogParts::Forward<CMailMessage, &CMailMessage::doAddAllAttendees>, this);
  At(mAllAttendees, 8, 48);
  mDesignates = Button(mForm1, "btn_addDesignates", "Add Resource Designates", 190,
                       DialogParts::Forward<CMailMessage, &CMailMessage::doAddDesignates>, this);
  At(mDesignates, 270, 48);
  At(Label(mForm1, "s_other", "Other:"), 8, 100);
  mOther = new CNameSearch("nc_other");
  mOther->create(mForm1);
  XtVaSetValues(mOther->baseWidget(), XmNwidth, 460, XmNheight, 44, nullptr);
  At(mOther->baseWidget(), 70, 88);
  mOther->manage();
  mOther->AddListener(this);

  Widget listLabel = Label(mForm, "s_distributionList", "Distribution List:");
  XtVaSetValues(listLabel, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment, XmATTACH_WIDGET,
                XmNtopWidget, frame, XmNtopOffset, 10, nullptr);
  mDelete = Button(mForm, "btn_delete", "Delete", 100, DialogParts::Forward<CMailMessage, &CMailMessage::doDelete>,
                   this);
  XtVaSetValues(mDelete, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, XmNtopAttachment, XmATTACH_WIDGET,
                XmNtopWidget, listLabel, XmNtopOffset, 4, nullptr);
  mList = new TListBox<OVIAPI_xItemId>("list_distribution");
  mList->create(mForm);
  mList->manage();
  XtVaSetValues(mList->baseWidget(), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                XmATTACH_WIDGET, XmNrightWidget, mDelete, XmNrightOffset, 10, XmNtopAttachment, XmATTACH_WIDGET,
                XmNtopWidget, listLabel, XmNtopOffset, 4, XmNheight, 73, nullptr);
  mList->Initialize();
  mList->SetSorting(1, nullptr);
  mList->SetSelectionPolicy(LB::kMultipleRows);

  Widget textLabel = Label(mForm, "s_message", "Message to Send:");
  XtVaSetValues(textLabel, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNtopAttachment, XmATTACH_WIDGET,
                XmNtopWidget, mList->baseWidget(), XmNtopOffset, 10, nullptr);
  Arg args[5];
  int n = 0;
  XtSetArg(args[n], XmNscrollHorizontal, False), n++;
  XtSetArg(args[n], XmNeditMode, XmMULTI_LINE_EDIT), n++;
  XtSetArg(args[n], XmNeditable, True), n++;
  XtSetArg(args[n], XmNwordWrap, True), n++;
  mText = XmCreateScrolledText(mForm, (char *)"edit_message", args, n);
  XtManageChild(mText);
  XtVaSetValues(XtParent(mText), XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment,
                XmATTACH_FORM, XmNrightOffset, 10, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, textLabel,
                XmNtopOffset, 4, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10,
                nullptr);

  XtSetSensitive(mDelete, False);
  XtSetSensitive(mOK, False);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CMailMessage, &CMailMessage::DoHelp>, this);
  mList->AddListener(this);
}

void CMailMessage::UpdateButtons()
{
  XtSetSensitive(mOK, mList->CountItems() > 0 ? True : False);
  XtSetSensitive(mDelete, mList->CountSelected() > 0 ? True : False);
}

void CMailMessage::ListenToMessage(mID message, void *param)
{
  if (param == mList && (message == 21 || message == 22 || message == 26)) {
    UpdateButtons();
    return;
  }
  if (param == mOther && (message == 36 || message == 33)) {
    try {
      if (message == 36) {
        OnNameCtrl();
        mOther->SetEditField(VRX_String());
      } else {
        OnSearch();
      }
    } catch (int thrown) {
      DialogParts::ReportFailure(thrown);
    }
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CMailMessage::DoHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, 10151); }
void CMailMessage::doCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CMailMessage::doOK(Widget, XtPointer, XtPointer)
{
  if (OnSend())
    SetResult(kDialogOK);
}

void CMailMessage::doDelete(Widget, XtPointer, XtPointer)
{
  unsigned short count = 0;
  unsigned short *rows = mList->GetSelection(count);
  int above = count > 0 ? (int)rows[0] - 1 : 0;
  delete[] rows;
  if (above < 0)
    above = 0;
  OnDelete();
  if (mList->CountItems() > 0)
    mList->SetCurrentSelection((unsigned short)(above < mList->CountItems() ? above : mList->CountItems() - 1));
  UpdateButtons();
}

void CMailMessage::doAddDesignates(Widget, XtPointer, XtPointer) { OnAllResources(); }
void CMailMessage::doAddAllAttendees(Widget, XtPointer, XtPointer) { OnAllAttendees(); UpdateButtons(); }
void CMailMessage::doAddCreator(Widget, XtPointer, XtPointer) { OnCreator(); }
void CMailMessage::doAddOwner(Widget, XtPointer, XtPointer) { OnOwner(); }

void CMailMessage::AddItemToList(const OVIAPI_xItemId &item, int designatesToo)
{
  VRX_MailMsgDlog::AddItemToList(item, designatesToo);
  UpdateButtons();
}

void CMailMessage::SetOwnerName(const VRX_String &name) { CUtils::SetLabelString(mOwnerName, name); }
void CMailMessage::SetCreatorName(const VRX_String &name) { CUtils::SetLabelString(mCreatorName, name); }

void CMailMessage::HideCreatorArea()
{
  XtVaSetValues(mDesignates, XmNtopOffset, 45, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, mAllAttendees,
                XmNleftOffset, 58, nullptr);
  XtUnmanageChild(mCreatorButton);
  XtUnmanageChild(mCreatorName);
}

void CMailMessage::SetEditBoxText() { XmTextSetString(mText, const_cast<char *>(mMessage.GetText())); }

void CMailMessage::FillMessageString()
{
  char *text = XmTextGetString(mText);
  mMessage = text ? text : "";
  XtFree(text);
}

void CMailMessage::DisplayUserList(VRX_XItemSet &items, const char *title, const char *text)
{
  VRX_String message(text), heading(title), name;
  OVIAPI_xItemId id;
  for (bool ok = items.GetFirst(id); ok; ok = items.GetNext(id)) {
    VRX_GenPrefs::FormatItemName(id, *VRX_Database::sDB, name);
    message += "\n";
    message += name;
  }
  CAlert::DisplayInformation(mShell, message, heading);
}

void CMailMessage::DisplaySuccessMail()
{
  VRX_String message("The message has been mailed."), title(" ");
  CAlert::DisplayInformation(mShell, message, title);
}

void CMailMessage::ShowAlert(const char *text)
{
  VRX_String message(text), title(" ");
  CAlert::DisplayError(CWindowCore::GetCurrentShell(), message, title, 0);
}

int CMailMessage::DisplaySearchDialog(VRX_XItemMap &chosen)
{
  // The people and groups pages.
  return CSearchMany::Display(mShell, chosen, 0, 5, 1);
}

VRX_NameCtrl *CMailMessage::GetNameCtrl() { return mOther; }
