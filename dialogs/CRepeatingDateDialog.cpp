// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CRepeatingDateDialog.h"

#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include <memory>

#include "CAlert.h"
#include "CRemoteUtils.h"
#include "CUtils.h"
#include "DialogParts.h"

using namespace RepeatParts;

namespace {

const unsigned short kAlertTitle = 1131;
const unsigned short kErrorText[] = {4407, 4408, 4406, 4536, 4530, 4409, 22494};

/* A frame with a title label and a form as its work area. */
Widget FramedForm(Widget parent, const char *frameName, const char *titleName, const char *title,
                  const char *formName)
{
  Widget frame = XtVaCreateManagedWidget(frameName, xmFrameWidgetClass, parent, nullptr);
  Widget label = Label(frame, titleName, title);
  XtVaSetValues(label, XmNchildType, XmFRAME_TITLE_CHILD, nullptr);
  return XtVaCreateManagedWidget(formName, xmFormWidgetClass, frame, XmNmarginWidth, 6, XmNmarginHeight, 6,
                                 nullptr);
}

void AttachTopLeft(Widget w, Widget above, int left)
{
  XtVaSetValues(w, XmNtopAttachment, above ? XmATTACH_WIDGET : XmATTACH_FORM, XmNtopWidget, above, XmNtopOffset, 4,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, left, nullptr);
}

}  // namespace

int CRepeatingDateDialog::Display(Widget parent, unsigned long start, HLIST *list, unsigned short count)
{
  std::unique_ptr<CRepeatingDateDialog> dialog(new CRepeatingDateDialog("CRepeatingDateDialog", parent));
  dialog->SetInput(start, list, count);
  dialog->OnInitDialog();
  if (dialog->Show(dialog.get()) != kDialogOK) return 0;
  dialog->GetOutput(list);
  return 1;
}

CRepeatingDateDialog::CRepeatingDateDialog(const char *name, Widget parent)
    : BxUIComponent(name), CDialog(name, parent, 1), VRX_RepeatingDateDialog(*VRX_Database::sDB),
      mEndControl(nullptr), mStartControl(nullptr), mPeriod(nullptr), mDaily(nullptr), mYearly(nullptr),
      mWeekly(nullptr), mMonthly(nullptr), mMonthOnDate(nullptr), mFrequencyCombo(nullptr), mForm(nullptr),
      mToShow(nullptr), mLaidOut(false), mOK(nullptr), mCancel(nullptr), mHelp(nullptr), mHoliday(nullptr),
      mSunday(nullptr), mSaturday(nullptr), mForToggle(nullptr), mUntilToggle(nullptr)
{
  create(mShell);
}

CRepeatingDateDialog::~CRepeatingDateDialog()
{
  delete mEndControl;
  delete mStartControl;
  delete mPeriod;
  delete mDaily;
  delete mYearly;
  delete mWeekly;
  delete mMonthly;
  delete mMonthOnDate;
  delete mFrequencyCombo;
}

void CRepeatingDateDialog::create(Widget parent)
{
  StopListening();
  // sized by its first layout, with every form managed (see
  // AfterManageInitialise)
  XtVaSetValues(parent, XmNallowShellResize, True, nullptr);
  mForm = XtVaCreateWidget(name(), xmFormWidgetClass, parent, XmNresizePolicy, XmRESIZE_ANY, XmNdialogStyle,
                           XmDIALOG_FULL_APPLICATION_MODAL, XmNautoUnmanage, False, nullptr);
  _w = mForm;
  installDestroyHandler();
  CUtils::SetWindowTitle(mShell, VRX_String("Repeating Event"));
  DialogParts::SetTitle(mForm, VRX_String("Repeating Event"));

  mOK = DialogParts::NewButton(mForm, "btn_ok", "OK", 10, 30, 10,
                               DialogParts::Forward<CRepeatingDateDialog, &CRepeatingDateDialog::DoOK>, this);
  mCancel = DialogParts::NewButton(mForm, "btn_cancel", "Cancel", 40, 60, 10,
                                   DialogParts::Forward<CRepeatingDateDialog, &CRepeatingDateDialog::DoCancel>, this);
  mHelp = DialogParts::NewButton(mForm, "btn_help", "Help", 70, 90, 10,
                                 DialogParts::Forward<CRepeatingDateDialog, &CRepeatingDateDialog::DoHelp>, this);

  // The frequency at the top left, as large as the form shown in it, the
  // include options below it, the dates on the right taking the room the
  // form shown leaves.
  Widget frame = XtVaCreateManagedWidget("frame", xmFrameWidgetClass, mForm, XmNtopAttachment, XmATTACH_FORM,
                                         XmNtopOffset, 10, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10,
                                         nullptr);
  Widget freqLabel = XtVaCreateManagedWidget("freqlblForm", xmRowColumnWidgetClass, frame, XmNorientation,
                                             XmHORIZONTAL, XmNchildType, XmFRAME_TITLE_CHILD,
                                             XmNentryVerticalAlignment, XmALIGNMENT_CENTER, nullptr);
  Label(freqLabel, "lblFrequency", "Frequency");
  mFrequencyCombo = new CU32ComboBox("combo_frequency");
  mFrequencyCombo->create(freqLabel);
  mFrequencyCombo->manage();
  Widget form1 = XtVaCreateManagedWidget("form1", xmFormWidgetClass, frame, XmNmarginWidth, 6, XmNmarginHeight, 6,
                                         nullptr);
  mDaily = new CFreqDaily("cFreqDaily");
  mYearly = new CFreqYearly("cFreqYearly");
  mWeekly = new CFreqWeekly("cFreqWeekly");
  mMonthly = new CFreqMonthly("cFreqMonthly");
  mMonthOnDate = new CFreqMonthOnDate("cFreqMonthOnDate");
  BxUIComponent *forms[] = {mDaily, mYearly, mWeekly, mMonthly, mMonthOnDate};
  mDaily->create(form1);
  mYearly->create(form1);
  mWeekly->create(form1);
  mMonthly->create(form1);
  mMonthOnDate->create(form1);
  for (BxUIComponent *f : forms) {
    AttachTopLeft(f->baseWidget(), nullptr, 0);
    f->manage();
  }

  // The date range, on the right.
  Widget dates = FramedForm(mForm, "frame1", "lblDates", "Start and end dates", "dates");
  Widget frame1 = XtParent(dates);
  XtVaSetValues(frame1, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 10, XmNleftAttachment, XmATTACH_WIDGET,
                XmNleftWidget, frame, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 10,
                XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK, XmNbottomOffset, 10, nullptr);
  Widget lblStart = Label(dates, "lblStart", "Start:");
  AttachTopLeft(lblStart, nullptr, 0);
  mStartControl = new CDateControl("start_date");
  mStartControl->create(dates);
  mStartControl->manage();
  AttachTopLeft(mStartControl->baseWidget(), nullptr, 70);
  mUntilToggle = Toggle(dates, "btn_until", "Until", 1);
  AttachTopLeft(mUntilToggle, mStartControl->baseWidget(), 0);
  mEndControl = new CDateControl("end_date");
  mEndControl->create(dates);
  mEndControl->manage();
  AttachTopLeft(mEndControl->baseWidget(), mStartControl->baseWidget(), 70);
  mForToggle = Toggle(dates, "btn_for", "For", 1);
  AttachTopLeft(mForToggle, mEndControl->baseWidget(), 0);
  mPeriod = new CDatePeriod("for_dateperiod");
  mPeriod->create(dates);
  mPeriod->manage();
  AttachTopLeft(mPeriod->baseWidget(), mEndControl->baseWidget(), 64);

  // What may carry a date.
  Widget form2 = FramedForm(mForm, "frame2", "lblInclude", "Include", "form2");
  XtVaSetValues(XtParent(form2), XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, frame, XmNtopOffset, 10,
                XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 10, XmNrightAttachment, XmATTACH_OPPOSITE_WIDGET,
                XmNrightWidget, frame, XmNbottomAttachment, XmATTACH_WIDGET, XmNbottomWidget, mOK,
                XmNbottomOffset, 10, nullptr);
  mHoliday = Toggle(form2, "btn_holiday", "Holidays", 0);
  AttachTopLeft(mHoliday, nullptr, 0);
  mSunday = Toggle(form2, "btn_sunday", "Sundays", 0);
  AttachTopLeft(mSunday, mHoliday, 0);
  mSaturday = Toggle(form2, "btn_Saturday", "Saturdays", 0);
  AttachTopLeft(mSaturday, mSunday, 0);

  XtAddCallback(mHoliday, XmNvalueChangedCallback,
                DialogParts::Forward<CRepeatingDateDialog, &CRepeatingDateDialog::DoHoliday>, this);
  XtAddCallback(mSunday, XmNvalueChangedCallback,
                DialogParts::Forward<CRepeatingDateDialog, &CRepeatingDateDialog::DoSunday>, this);
  XtAddCallback(mSaturday, XmNvalueChangedCallback,
                DialogParts::Forward<CRepeatingDateDialog, &CRepeatingDateDialog::DoSaturday>, this);
  XtAddCallback(mForToggle, XmNvalueChangedCallback,
                DialogParts::Forward<CRepeatingDateDialog, &CRepeatingDateDialog::DoFor>, this);
  XtAddCallback(mUntilToggle, XmNvalueChangedCallback,
                DialogParts::Forward<CRepeatingDateDialog, &CRepeatingDateDialog::DoUntil>, this);
  XtVaSetValues(mForm, XmNdefaultButton, mOK, XmNcancelButton, mCancel, nullptr);

  mFrequencyCombo->Initialize(kFirstFrequencyText, kLastFrequencyText);
  mFrequencyCombo->SetCurrentSelection(0);
  mPeriod->HideLabel();
  mPeriod->SetColumns(8);

  mEndControl->AddListener(this);
  mStartControl->AddListener(this);
  mPeriod->AddListener(this);
  mFrequencyCombo->AddListener(this);
  mDaily->AddListener(this);
  mWeekly->AddListener(this);
  mYearly->AddListener(this);
  StartListening();
}

void CRepeatingDateDialog::ShowOnly(BxUIComponent *form)
{
  mToShow = form;
  if (!mLaidOut) return;
  BxUIComponent *forms[] = {mDaily, mYearly, mWeekly, mMonthly, mMonthOnDate};
  for (BxUIComponent *f : forms)
    if (f != form) f->unmanage();
  form->manage();
}

void CRepeatingDateDialog::AfterManageInitialise()
{
  // the size that holds the largest form: another form shown changes the
  // frequency frame, not the dialog
  XtVaSetValues(mForm, XmNresizePolicy, XmRESIZE_NONE, nullptr);
  mLaidOut = true;
  ShowOnly(mToShow ? mToShow : mDaily);
}

void CRepeatingDateDialog::SensitiseEnd(int useUntil)
{
  XtSetSensitive(mEndControl->GetTextWidget(), useUntil ? True : False);
  XtSetSensitive(mEndControl->GetSpinWidget(), useUntil ? True : False);
  XtSetSensitive(mEndControl->GetCalendarButton(), useUntil ? True : False);
  mPeriod->SetSensitive((char)(useUntil ? 0 : 1));
}

void CRepeatingDateDialog::ListenToMessage(mID message, void *param)
{
  switch (message) {
  case 27:
    if (param == static_cast<void *>(static_cast<TComboBox<unsigned long> *>(mFrequencyCombo))) {
      OnFrequency();
      return;
    }
    break;
  case CDateControl::kMsgDateChanged:
    if (param == mStartControl) OnDateStart();
    else if (param == mEndControl) OnDateUntil();
    return;
  case CDatePeriod::kMsgPeriodChanged:
    OnForUnit();
    OnForValue();
    return;
  case CWeekControl::kClicked:
    OnWeeklyDay1();
    return;
  case kMsgFormChanged:
    return;
  default:
    break;
  }
  CDialog::ListenToMessage(message, param);
}

int CRepeatingDateDialog::HandleError(EError error)
{
  unsigned short text = kErrorText[error <= eFewerDates ? error : eNoDates];
  if (error == eFewerDates) return CAlert::AskQuestion(mShell, text, kAlertTitle, CAlert::kNo, 0) == 0;
  CAlert::DisplayError(mShell, text, kAlertTitle, 0);
  return 0;
}

void CRepeatingDateDialog::SetFocusInDateUntil()
{
  mEndControl->SetHighlight(CDateControl::kDay, 1, 0);
  XmProcessTraversal(mEndControl->GetTextWidget(), XmTRAVERSE_CURRENT);
}

void CRepeatingDateDialog::GetPageData()
{
  unsigned short row = 0;
  if (mFrequencyCombo->GetCurrentSelection(row)) mFrequency = row;
  unsigned long step = 0, day = 0, months = 0;
  mDaily->GetValues(mDailyEveryDay, mDailyEveryN, step);
  mDailyStep = (U32)step;
  mWeekly->GetValues(mWeeklyEveryWeek, mWeeklyEveryN, step);
  mWeeklyStep = (U32)step;
  mYearly->GetValues(mYearlyEveryYear, mYearlyEveryN, step);
  mYearlyStep = (U32)step;
  mMonthOnDate->GetValues(mMonthOnDay, mMonthOnList, day, months);
  mMonthDay = (U32)day;
  mMonthDateStep = (U32)months;
  mMonthly->GetValues(step);
  mMonthWeekdayStep = (U32)step;
  unsigned long minutes = 0;
  mStartControl->GetDate(minutes);
  mStart = (U32)minutes;
  mUseUntil = XmToggleButtonGetState(mUntilToggle) ? 1 : 0;
  mUseFor = XmToggleButtonGetState(mForToggle) ? 1 : 0;
  mEndControl->GetDate(minutes);
  mUntil = (U32)minutes;
  mForValue = mPeriod->GetValue();
  unsigned short unit = 0;
  mPeriod->GetPeriod(unit, CDatePeriod::kAnyRow);
  mForUnit = unit;
  mIncludeSaturdays = XmToggleButtonGetState(mSaturday) ? 1 : 0;
  mIncludeSundays = XmToggleButtonGetState(mSunday) ? 1 : 0;
  mIncludeHolidays = XmToggleButtonGetState(mHoliday) ? 1 : 0;
}

void CRepeatingDateDialog::SetPageData()
{
  StopListening();
  mFrequencyCombo->SetCurrentSelection(mFrequency);
  mDaily->SetValues(mDailyEveryDay, mDailyEveryN, mDailyStep);
  mWeekly->SetValues(mWeeklyEveryWeek, mWeeklyEveryN, mWeeklyStep);
  mYearly->SetValues(mYearlyEveryYear, mYearlyEveryN, mYearlyStep);
  mMonthOnDate->SetValues(mMonthOnDay, mMonthOnList, mMonthDay, mMonthDateStep);
  mMonthly->SetValues(mMonthWeekdayStep);
  mStartControl->SetDate((unsigned long)mStart);
  XmToggleButtonSetState(mUntilToggle, mUseUntil ? True : False, False);
  XmToggleButtonSetState(mForToggle, mUseFor ? True : False, False);
  mEndControl->SetDate((unsigned long)mUntil);
  if (mForValue == 0) mForValue = 1;
  mPeriod->SetValue((unsigned short)mForValue);
  mPeriod->SetPeriod(mForUnit, CDatePeriod::kAnyRow);
  XmToggleButtonSetState(mSaturday, mIncludeSaturdays ? True : False, False);
  XmToggleButtonSetState(mSunday, mIncludeSundays ? True : False, False);
  XmToggleButtonSetState(mHoliday, mIncludeHolidays ? True : False, False);
  SensitiseEnd(mUseUntil);
  StartListening();
}

void CRepeatingDateDialog::DoOK(Widget, XtPointer, XtPointer)
{
  try {
    if (OnOK()) SetResult(kDialogOK);
  } catch (int) {
    // OnOK has shown the failure already; the dialog stays open.
  }
}

void CRepeatingDateDialog::DoCancel(Widget, XtPointer, XtPointer)
{
  OnCancel();
  SetResult(kDialogCancel);
}

void CRepeatingDateDialog::DoHelp(Widget, XtPointer, XtPointer) { OnHelp(); }

void CRepeatingDateDialog::OnHelp() { CRemoteUtils::ShowHelp(mShell, kHelpTopic); }

void CRepeatingDateDialog::DoHoliday(Widget, XtPointer, XtPointer) { OnHoliday(); }
void CRepeatingDateDialog::DoSunday(Widget, XtPointer, XtPointer) { OnSunday(); }
void CRepeatingDateDialog::DoSaturday(Widget, XtPointer, XtPointer) { OnSaturday(); }

void CRepeatingDateDialog::DoFor(Widget w, XtPointer, XtPointer)
{
  int set = XmToggleButtonGetState(w) ? 1 : 0;
  SensitiseEnd(!set);
  XmToggleButtonSetState(mUntilToggle, set ? False : True, False);
  OnForRadio();
}

void CRepeatingDateDialog::DoUntil(Widget w, XtPointer, XtPointer)
{
  int set = XmToggleButtonGetState(w) ? 1 : 0;
  SensitiseEnd(set);
  XmToggleButtonSetState(mForToggle, set ? False : True, False);
  OnUntilRadio();
}
