// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CSuggestTime.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include <memory>

#include "CAlert.h"
#include "CRemoteUtils.h"
#include "CRepeatingDateForms.h"
#include "CUtils.h"
#include "DialogParts.h"

using namespace RepeatParts;

namespace {

const unsigned short kHelpTopic = 10220;

template <class Control>
Control *NewControl(const char *name, Widget parent)
{
  Control *c = new Control(name);
  c->create(parent);
  c->manage();
  return c;
}

void PlaceBelow(Widget w, Widget above, int offset)
{
  XtVaSetValues(w, XmNtopAttachment, above ? XmATTACH_WIDGET : XmATTACH_FORM, XmNtopWidget, above, XmNtopOffset,
                offset, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, nullptr);
}

}  // namespace

int CSuggestTime::Display(Widget parent, VRX_Database *database, HLIST *attendees, unsigned long &start,
                          unsigned long &end, unsigned long &duration, unsigned long &time)
{
  std::unique_ptr<CSuggestTime> dialog(new CSuggestTime("CSuggestTime", parent, database));
  dialog->SetInput(attendees, start, end, duration);
  int chosen = 0;
  if (dialog->OnInitDialog() && dialog->Show(dialog.get()) == kDialogOK) {
    dialog->GetOutput(start, time, duration);
    chosen = 1;
  }
  dialog->OnDestroy();
  return chosen;
}

CSuggestTime::CSuggestTime(const char *name, Widget parent, VRX_Database *database)
    : BxUIComponent(name), CDialog(name, parent, 1),
      VRX_SuggestTimeDlog(database ? *database : *VRX_Database::sDB), mSelectedDateCtl(nullptr),
      mSelectedTimeCtl(nullptr), mList(nullptr), mNumber(nullptr), mTimeStart(nullptr), mTimeEnd(nullptr),
      mDateBegin(nullptr), mDateEnd(nullptr), mDurationCtl(nullptr), mForm(nullptr), mBetweenToggle(nullptr),
      mNormalToggle(nullptr), mExtendedToggle(nullptr), mOK(nullptr), mCancel(nullptr), mHelp(nullptr),
      mListButton(nullptr)
{
  create(mShell);
}

CSuggestTime::~CSuggestTime()
{
  delete mSelectedDateCtl;
  delete mSelectedTimeCtl;
  delete mList;
  delete mNumber;
  delete mTimeStart;
  delete mTimeEnd;
  delete mDateBegin;
  delete mDateEnd;
  delete mDurationCtl;
}

void CSuggestTime::create(Widget parent)
{
  StopListening();
  mForm = DialogParts::NewForm(parent, name(), 560, 520);
  _w = mForm;
  installDestroyHandler();
  CUtils::SetWindowTitle(mShell, VRX_String("Suggest Time/Date"));
  DialogParts::SetTitle(mForm, VRX_String("Suggest Time/Date"));

  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, nullptr);
  PlaceBelow(frame, nullptr, 10);
  XtVaSetValues(frame, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  XtVaSetValues(Label(frame, "label", "Date and duration:"), XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  Widget rc = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, frame, XmNorientation, XmVERTICAL,
                                      nullptr);
  Widget rc1 = Row(rc, "rowColumn1");
  Label(rc1, "label1", "Between:");
  mDateBegin = NewControl<CDateControl>("date_begin", rc1);
  Label(rc1, "label2", "And:");
  mDateEnd = NewControl<CDateControl>("date_end", rc1);
  Widget rc2 = Row(rc, "rowColumn2");
  Label(rc2, "label3", "Duration:");
  mDurationCtl = NewControl<CDuration>("sug_duration", rc2);

  Widget frame1 = XtVaCreateManagedWidget("frame1", xmFrameWidgetClass, mForm, nullptr);
  PlaceBelow(frame1, frame, 10);
  XtVaSetValues(frame1, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  XtVaSetValues(Label(frame1, "label4", "Search for time:"), XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  Widget radio = XtVaCreateManagedWidget("radio_time", xmRowColumnWidgetClass, frame1, XmNorientation, XmVERTICAL,
                                         nullptr);
  Widget rc3 = Row(radio, "rowColumn3");
  mBetweenToggle = Toggle(rc3, "btn_Between", "Between:", 1);
  mTimeStart = NewControl<CTimeControl>("time_start", rc3);
  Label(rc3, "label5", "And:");
  mTimeEnd = NewControl<CTimeControl>("time_end", rc3);
  mNormalToggle = Toggle(radio, "btn_NormalHours", "Within normal hours", 1);
  mExtendedToggle = Toggle(radio, "btn_ExtendedHours", "Within extended hours", 1);

  Widget label7 = Label(mForm, "label7", "Maximum number of suggestions:");
  PlaceBelow(label7, frame1, 14);
  mNumber = new CNumberField("num_suggestions");
  mNumber->create(mForm);
  set_ctextfield_maxLength(mNumber, 2);
  set_ctextfield_columns(mNumber, 2);
  mNumber->manage();
  XtVaSetValues(mNumber->baseWidget(), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, frame1, XmNtopOffset, 8,
                XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, label7, XmNleftOffset, 6, nullptr);
  XmString s = XmStringCreateLocalized(const_cast<char *>("List suggestions"));
  mListButton = XtVaCreateManagedWidget("btn_list", xmPushButtonWidgetClass, mForm, XmNlabelString, s,
                                        XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, frame1, XmNtopOffset, 8,
                                        XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10, nullptr);
  XmStringFree(s);

  Widget label6 = Label(mForm, "label6", "Suggestions:");
  PlaceBelow(label6, mListButton, 8);

  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 10,
                               DialogParts::Forward<CSuggestTime, &CSuggestTime::doOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 10,
                                   DialogParts::Forward<CSuggestTime, &CSuggestTime::doCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 10,
                                 DialogParts::Forward<CSuggestTime, &CSuggestTime::doHelp>, this);
  Widget rc4 = Row(mForm, "rowColumn4");
  XtVaSetValues(rc4, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, nullptr);
  Label(rc4, "label13", "Selected Time:");
  mSelectedDateCtl = NewControl<CDateControl>("date_selected", rc4);
  Label(rc4, "label14", "at");
  mSelectedTimeCtl = NewControl<CTimeControl>("time_selected", rc4);

  mList = DialogParts::NewList<unsigned long>("list_dates", mForm, label6, 4, rc4, 10, 10, 0, LB::kBrowse);

  XtAddCallback(mListButton, XmNactivateCallback, DialogParts::Forward<CSuggestTime, &CSuggestTime::doList>, this);
  XtAddCallback(mBetweenToggle, XmNvalueChangedCallback,
                DialogParts::Forward<CSuggestTime, &CSuggestTime::doBetween>, this);
  XtAddCallback(mNormalToggle, XmNvalueChangedCallback,
                DialogParts::Forward<CSuggestTime, &CSuggestTime::doNormalHours>, this);
  XtAddCallback(mExtendedToggle, XmNvalueChangedCallback,
                DialogParts::Forward<CSuggestTime, &CSuggestTime::doExtendedHours>, this);
  XtAddCallback(mForm, XmNhelpCallback, DialogParts::Forward<CSuggestTime, &CSuggestTime::DoContextHelp>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);

  mList->AddListener(this);
  mNumber->AddListener(this);
  StartListening();
}

void CSuggestTime::ListenToMessage(mID message, void *param)
{
  if (param == static_cast<void *>(mList)) {
    if (message == 21) {
      OnSelchange();
      return;
    }
    if (message == 25) {
      OnDblclkSuggestList();
      SetResult(kDialogOK);
      return;
    }
  }
  if (message == CTextField::kMsgChanged && param == static_cast<void *>(mNumber)) {
    OnNbSuggestion();
    return;
  }
  CDialog::ListenToMessage(message, param);
}

void CSuggestTime::FocusTimeCtrlBetween()
{
  mTimeStart->SetHighlight(CTimeControl::kHours, 1);
}

void CSuggestTime::HandleError(EError error)
{
  CAlert::DisplayInformation(mShell, (U16)(error == DurationTooShort ? 4403 : 4425), (U16)1131);
}

void CSuggestTime::SetMode(int between, int normal, int extended)
{
  XmToggleButtonSetState(mBetweenToggle, between ? True : False, False);
  XmToggleButtonSetState(mNormalToggle, normal ? True : False, False);
  XmToggleButtonSetState(mExtendedToggle, extended ? True : False, False);
  mTimeStart->SetSensitive(between);
  mTimeEnd->SetSensitive(between);
}

void CSuggestTime::GetPageData()
{
  mDateBegin->GetDate(mStartDate);
  mDateEnd->GetDate(mEndDate);
  mTimeStart->GetTime(mBetweenStart);
  mTimeEnd->GetTime(mBetweenEnd);
  mDurationCtl->GetTime(mDuration);
  mBetween = XmToggleButtonGetState(mBetweenToggle) ? 1 : 0;
  mNormalHours = XmToggleButtonGetState(mNormalToggle) ? 1 : 0;
  mExtendedHours = XmToggleButtonGetState(mExtendedToggle) ? 1 : 0;
  mSelectedDateCtl->GetDate(mSelectedDate);
  mSelectedTimeCtl->GetTime(mSelectedTime);
  mMaxSuggestions = mNumber->GetValue();
}

void CSuggestTime::SetPageData()
{
  int listening = IsListening();
  StopListening();
  mDateBegin->SetDate(mStartDate);
  mDateEnd->SetDate(mEndDate);
  mTimeStart->SetTime(mBetweenStart);
  mTimeEnd->SetTime(mBetweenEnd);
  mDurationCtl->SetTime(mDuration);
  mSelectedDateCtl->SetDate(mSelectedDate);
  mSelectedTimeCtl->SetTime(mSelectedTime);
  mNumber->SetValue((unsigned short)mMaxSuggestions);
  if (mBetween) SetMode(1, 0, 0);
  else if (mNormalHours) SetMode(0, 1, 0);
  else if (mExtendedHours) SetMode(0, 0, 1);
  XtSetSensitive(mOK, mList->CountItems() > 0 ? True : False);
  if (listening) StartListening();
}

void CSuggestTime::doHelp(Widget, XtPointer, XtPointer) { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }
void CSuggestTime::DoContextHelp(Widget w, XtPointer client, XtPointer call) { doHelp(w, client, call); }

void CSuggestTime::doList(Widget, XtPointer, XtPointer)
{
  StopListening();
  OnGenerateList();
  StartListening();
}

void CSuggestTime::doCancel(Widget, XtPointer, XtPointer) { SetResult(kDialogCancel); }

void CSuggestTime::doOK(Widget, XtPointer, XtPointer)
{
  OnOK();
  SetResult(kDialogOK);
}

void CSuggestTime::doBetween(Widget, XtPointer, XtPointer)
{
  SetMode(1, 0, 0);
  OnRadioBetween();
}

void CSuggestTime::doNormalHours(Widget, XtPointer, XtPointer)
{
  SetMode(0, 1, 0);
  OnRadioNormal();
}

void CSuggestTime::doExtendedHours(Widget, XtPointer, XtPointer)
{
  SetMode(0, 0, 1);
  OnRadioExtend();
}
