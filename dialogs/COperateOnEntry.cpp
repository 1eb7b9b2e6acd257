// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "COperateOnEntry.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>

#include <memory>

#include "CAlert.h"
#include "CApplication.h"
#include "CIconTable.h"
#include "CRemoteUtils.h"
#include "CRepeatingDateForms.h"
#include "CShowUsers.h"
#include "CSuggestTime.h"
#include "CUtils.h"
#include "DialogParts.h"
#include "VRX_EventWindowDialogs.h"

namespace OperateParts {

MoveForm NewMoveForm(Widget parent, Widget shell, const char *name, int width, int height, XtCallbackProc ok,
                     XtCallbackProc cancel, XtCallbackProc help, XtPointer client)
{
  MoveForm parts;
  parts.form = DialogParts::NewForm(parent, name, width, height);
  CUtils::SetWindowTitle(shell, VRX_String("Move Entry"));
  parts.ok = DialogParts::NewButton(parts.form, "btn_ok", "OK", 6, 30, 10, ok, client);
  parts.cancel = DialogParts::NewButton(parts.form, "btn_cancel", "Cancel", 38, 62, 10, cancel, client);
  parts.help = DialogParts::NewButton(parts.form, "btn_help", "Help", 70, 94, 10, help, client);
  NewHeading(parts.form, parts.pixmap, parts.title);
  parts.change = NewChangeFrame(parts.form, parts.pixmap, parts.ok);
  return parts;
}

int RunOk(const std::function<void()> &ok)
{
  try {
    ok();
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
    return kDialogCancel;
  }
  return kDialogOK;
}

void NewHeading(Widget form, Widget &pixmap, Widget &title)
{
  pixmap = XtVaCreateManagedWidget("pixmap", xmLabelWidgetClass, form, XmNlabelType, XmPIXMAP, XmNwidth, 24,
                                   XmNheight, 24, XmNrecomputeSize, False, XmNtopAttachment, XmATTACH_FORM,
                                   XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  title = RepeatParts::Label(form, "data_title", "");
  XtVaSetValues(title, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 14, XmNleftAttachment, XmATTACH_WIDGET,
                XmNleftWidget, pixmap, XmNleftOffset, 8, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                XmNalignment, XmALIGNMENT_BEGINNING, nullptr);
}

VRX_String EntryTitle(const OVIAPI_EventInstance &instance, const OVIAPI_Event &event)
{
  return VRX_String(instance.Title[0] ? instance.Title : event.EventTitle);
}

void ShowIcon(Widget label, unsigned short icon)
{
  CApplication *app = CApplication::GetApp();
  if (!icon || !app || !app->GetIconTable()) return;
  Pixel background = 0;
  XtVaGetValues(label, XmNbackground, &background, nullptr);
  Pixmap p = app->GetIconTable()->IconNameToOpaquePixmap(icon, background);
  if (p) XtVaSetValues(label, XmNlabelPixmap, p, nullptr);
}

Widget NewChangeFrame(Widget form, Widget above, Widget buttons)
{
  Widget frame = XtVaCreateManagedWidget(
      "frame", xmFrameWidgetClass, form, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, 10,
      XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
      XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, buttons, XmNbottomOffset, 10, nullptr);
  XtVaSetValues(RepeatParts::Label(frame, "s_change", "Change Date"), XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  return XtVaCreateManagedWidget("form1", xmFormWidgetClass, frame, XmNmarginWidth, 8, XmNmarginHeight, 8, nullptr);
}

void OfferMail(unsigned short eventClass, int action, const OVIAPI_xEvendId &event)
{
  VRX_GetEventWindowDialogs().AskMailToAttendees(eventClass, action, event);
}

}  // namespace OperateParts

namespace {

const unsigned short kTitleText = 1131;

/* Places w in the form's grid: row from the top, column 0 or 1 (each a
** label and its field). */
void Cell(Widget w, int row, int column, bool field)
{
  int left = column * 50 + (field ? (column ? 16 : 20) : 0);
  XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 4 + row * 40, XmNleftAttachment,
                XmATTACH_POSITION, XmNleftPosition, left, nullptr);
}

template <class Control>
Control *NewControl(const char *name, Widget parent)
{
  Control *c = new Control(name);
  c->create(parent);
  c->manage();
  return c;
}

unsigned short EntryIcon(unsigned short eventClass)
{
  switch (eventClass) {
  case 0: return 196;
  case 1:
  case 2: return 198;
  case 3: return 199;
  case 4: return 197;
  default: return 0;
  }
}

}  // namespace

int COperateOnEntry::Display(Widget parent, CBroadcaster *caller, const OVIAPI_xInstanceId &instance,
                             EEventOperationMode mode)
{
  try {
    std::unique_ptr<COperateOnEntry> dialog(new COperateOnEntry("COperateOnEntry", parent, caller));
    dialog->SetInput(instance, mode);
    dialog->InitDialog();
    return dialog->Show(dialog.get()) == kDialogOK ? 1 : 0;
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
    return 0;
  }
}

COperateOnEntry::COperateOnEntry(const char *name, Widget parent, CBroadcaster *caller)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_OperateOnEntryDialog(*VRX_Database::sDB),
      mDurationCtl(nullptr), mTimeEnd(nullptr), mDate(nullptr), mTimeStart(nullptr), mCaller(caller),
      mForm(nullptr), mTitle(nullptr), mPixmap(nullptr), mOK(nullptr), mCancel(nullptr), mHelp(nullptr),
      mSuggest(nullptr)
{
  create(mShell);
}

COperateOnEntry::~COperateOnEntry()
{
  delete mDurationCtl;
  delete mTimeEnd;
  delete mDate;
  delete mTimeStart;
}

void COperateOnEntry::create(Widget parent)
{
  StopListening();
  const OperateParts::MoveForm parts = OperateParts::NewMoveForm(
      parent, mShell, name(), 540, 260, DialogParts::Forward<COperateOnEntry, &COperateOnEntry::DoOk>,
      DialogParts::Forward<COperateOnEntry, &COperateOnEntry::DoCancel>,
      DialogParts::Forward<COperateOnEntry, &COperateOnEntry::DoHelp>, this);
  mForm = parts.form, mOK = parts.ok, mCancel = parts.cancel, mHelp = parts.help;
  mPixmap = parts.pixmap, mTitle = parts.title;
  _w = mForm;
  installDestroyHandler();
  Widget form1 = parts.change;

  Cell(RepeatParts::Label(form1, "label1", "Start Date:"), 0, 0, false);
  mDate = NewControl<CDateControl>("date", form1);
  Cell(mDate->baseWidget(), 0, 0, true);
  Cell(RepeatParts::Label(form1, "label", "Start Time:"), 1, 0, false);
  mTimeStart = NewControl<CTimeControl>("time_start", form1);
  Cell(mTimeStart->baseWidget(), 1, 0, true);
  Cell(RepeatParts::Label(form1, "label2", "End Time:"), 1, 1, false);
  mTimeEnd = NewControl<CTimeControl>("time_end", form1);
  Cell(mTimeEnd->baseWidget(), 1, 1, true);
  Cell(RepeatParts::Label(form1, "label3", "Duration:"), 2, 0, false);
  mDurationCtl = NewControl<CDuration>("duration", form1);
  Cell(mDurationCtl->baseWidget(), 2, 0, true);
  XmString s = XmStringCreateLocalized(const_cast<char *>("Suggest Another Date..."));
  mSuggest = XtVaCreateManagedWidget("btn_suggest", xmPushButtonWidgetClass, form1, XmNlabelString, s, nullptr);
  XmStringFree(s);
  Cell(mSuggest, 2, 1, false);
  XtAddCallback(mSuggest, XmNactivateCallback, DialogParts::Forward<COperateOnEntry, &COperateOnEntry::DoSuggest>,
                this);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<COperateOnEntry, &COperateOnEntry::DoContextHelp>,
                this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);

  mDurationCtl->AddListener(this);
  mTimeEnd->AddListener(this);
  mTimeStart->AddListener(this);
  StartListening();
}

void COperateOnEntry::InitDialog()
{
  CUtils::SetLabelString(mTitle, OperateParts::EntryTitle(mInstance, mEvent));
  CUtils::SetWindowTitle(mShell, mCaption);
  DialogParts::SetTitle(mForm, mCaption);
  OperateParts::ShowIcon(mPixmap, EntryIcon(mEvent.ClassId));
}

void COperateOnEntry::ListenToMessage(mID message, void *param)
{
  if (message == CDuration::kMsgDurationChanged) {
    OnDuration();
    return;
  }
  if (message == CTimeControl::kMsgTimeChanged) {
    if (param == static_cast<void *>(mTimeStart)) OnStartTime();
    else OnEndTime();
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void COperateOnEntry::SetPageData()
{
  int listening = IsListening();
  StopListening();
  mDate->SetDate(mStart - mStart % 1440);
  mTimeStart->SetTime(mStart);
  mTimeEnd->SetTime(mEnd);
  mTimeEnd->SetMinTime(mStart + kMinDuration);
  mDurationCtl->SetTime(mDuration);
  if (listening) StartListening();
}

unsigned long COperateOnEntry::ReturnDuration()
{
  unsigned long minutes = 0;
  mDurationCtl->GetTime(minutes);
  return minutes;
}

int COperateOnEntry::DisplaySuggestTimeDialog(HLIST &items, unsigned long &date, unsigned long closingDay,
                                              unsigned long &duration, unsigned long &time)
{
  return CSuggestTime::Display(mShell, &(this->VRX_OperateOnEntryDialog::mDatabase), &items, date, closingDay, duration, time);
}

void COperateOnEntry::ShowAlert(EError) { CAlert::DisplayError(mShell, (U16)4403, kTitleText, 0); }

void COperateOnEntry::MailToAttendees(unsigned short eventClass)
{
  OperateParts::OfferMail(eventClass, mMode == eMove ? 2 : 0, mEvent.xEventId);
}

void COperateOnEntry::ShowCantBookList(VRX_XItemMap &refused) { CShowUsers::Display(mShell, refused, 4435, 4436); }

void COperateOnEntry::PrefaceMove()
{
  if (mCaller) mCaller->BroadcastMessage(22, nullptr);
}

void COperateOnEntry::DoHelp(Widget, XtPointer, XtPointer)
{
  CRemoteUtils::ShowHelp(mShell, (unsigned short)(mMode == eDuplicate ? 10033 : 10195));
}

void COperateOnEntry::DoContextHelp(Widget w, XtPointer client, XtPointer call) { DoHelp(w, client, call); }

void COperateOnEntry::DoCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void COperateOnEntry::DoOk(Widget, XtPointer, XtPointer) { SetResult(OperateParts::RunOk([this] { OnOK(); })); }

void COperateOnEntry::DoSuggest(Widget, XtPointer, XtPointer) { OnSuggestTime(); }
