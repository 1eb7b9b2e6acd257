// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "COperateOnNote.h"

#include <Xm/Form.h>

#include <memory>

#include "COperateOnEntry.h"
#include "CRemoteUtils.h"
#include "CRepeatingDateForms.h"
#include "CShowUsers.h"
#include "CUtils.h"
#include "DialogParts.h"

namespace {

unsigned short NoteIcon(unsigned short eventClass)
{
  switch (eventClass) {
  case 0: return 1080;
  case 1:
  case 2: return 1082;
  case 3: return 1083;
  case 4: return 1081;
  default: return 0;
  }
}

}  // namespace

int COperateOnNote::Display(Widget parent, CBroadcaster *caller, const OVIAPI_xInstanceId &instance,
                            EEventOperationMode mode)
{
  std::unique_ptr<COperateOnNote> dialog(new COperateOnNote("COperateOnNote", parent, caller));
  dialog->SetInput(instance, mode);
  dialog->InitDialog();
  return dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
}

COperateOnNote::COperateOnNote(const char *name, Widget parent, CBroadcaster *caller)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_OperateOnNoteDialog(*VRX_Database::sDB), mDateCtl(nullptr),
      mCaller(caller), mForm(nullptr), mTitle(nullptr), mPixmap(nullptr), mOK(nullptr), mCancel(nullptr),
      mHelp(nullptr)
{
  create(mShell);
}

COperateOnNote::~COperateOnNote() { delete mDateCtl; }

void COperateOnNote::create(Widget parent)
{
  StopListening();
  const OperateParts::MoveForm parts = OperateParts::NewMoveForm(
      parent, mShell, name(), 400, 180, DialogParts::Forward<COperateOnNote, &COperateOnNote::DoOk>,
      DialogParts::Forward<COperateOnNote, &COperateOnNote::DoCancel>,
      DialogParts::Forward<COperateOnNote, &COperateOnNote::DoHelp>, this);
  mForm = parts.form, mOK = parts.ok, mCancel = parts.cancel, mHelp = parts.help;
  mPixmap = parts.pixmap, mTitle = parts.title;
  _w = mForm;
  installDestroyHandler();
  Widget form1 = parts.change;
  Widget label = RepeatParts::Label(form1, "label1", "Date:");
  XtVaSetValues(label, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 6, XmNleftAttachment, XmATTACH_FORM, nullptr);
  mDateCtl = new CDateControl("date");
  mDateCtl->create(form1);
  mDateCtl->manage();
  XtVaSetValues(mDateCtl->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_WIDGET,
                XmNleftWidget, label, XmNleftOffset, 10, nullptr);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<COperateOnNote, &COperateOnNote::DoContextHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);
  StartListening();
}

void COperateOnNote::InitDialog()
{
  CUtils::SetLabelString(mTitle, OperateParts::EntryTitle(mInstance, mEvent));
  CUtils::SetWindowTitle(mShell, mCaption);
  DialogParts::SetTitle(mForm, mCaption);
  OperateParts::ShowIcon(mPixmap, NoteIcon(mEvent.ClassId));
}

void COperateOnNote::SetPageData()
{
  int listening = IsListening();
  StopListening();
  mDateCtl->SetDate((unsigned long)(mDate - mDate % 1440));
  if (listening) StartListening();
}

void COperateOnNote::MailToAttendees(unsigned short eventClass)
{
  OperateParts::OfferMail(eventClass, mMode == eMove ? 2 : 0, mEvent.xEventId);
}

void COperateOnNote::ShowCantBookList(VRX_XItemMap &refused) { CShowUsers::Display(mShell, refused, 4435, 4436); }

void COperateOnNote::PrefaceMove()
{
  if (mCaller) mCaller->BroadcastMessage(22, nullptr);
}

void COperateOnNote::DoHelp(Widget, XtPointer, XtPointer)
{
  unsigned short topic = 0;
  if (mEvent.ClassId == 4) topic = mMode == eCopy ? 10034 : 10200;
  else if (mEvent.ClassId == 3) topic = mMode == eCopy ? 10299 : 10300;
  if (topic) CRemoteUtils::ShowHelp(mShell, topic);
}

void COperateOnNote::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

void COperateOnNote::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void COperateOnNote::DoOk(Widget, XtPointer, XtPointer) { SetResult(OperateParts::RunOk([this] { OnOK(); })); }
