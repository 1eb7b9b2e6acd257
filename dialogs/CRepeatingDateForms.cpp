// The records before the X headers, which define Status.
#include "VRX_String.h"

#include "CRepeatingDateForms.h"

#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>

#include "DialogParts.h"
#include "VRX_StringMotif.h"

namespace RepeatParts {

Widget Label(Widget parent, const char *name, const char *text)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmLabelWidgetClass, parent, XmNlabelString, s, nullptr);
  XmStringFree(s);
  return w;
}

Widget Toggle(Widget parent, const char *name, const char *text, int radio)
{
  XmString s = XmStringCreateLocalized(const_cast<char *>(text));
  Widget w = XtVaCreateManagedWidget(name, xmToggleButtonWidgetClass, parent, XmNlabelString, s, XmNindicatorType,
                                     radio ? XmONE_OF_MANY : XmN_OF_MANY, nullptr);
  XmStringFree(s);
  return w;
}

/* A form of a fixed size for a list: the list scrolls its rows instead of
** growing the row column to all of them. */
static Widget ListHolder(Widget parent, const char *name, int width, int height)
{
  return XtVaCreateManagedWidget(name, xmFormWidgetClass, parent, XmNwidth, width, XmNheight, height,
                                 XmNresizePolicy, XmRESIZE_NONE, XmNmarginWidth, 0, XmNmarginHeight, 0, nullptr);
}

static void FillHolder(Widget list)
{
  XtVaSetValues(list, XmNtopAttachment, XmATTACH_FORM, XmNbottomAttachment, XmATTACH_FORM, XmNleftAttachment,
                XmATTACH_FORM, XmNrightAttachment, XmATTACH_FORM, nullptr);
}

Widget Row(Widget parent, const char *name)
{
  return XtVaCreateManagedWidget(name, xmRowColumnWidgetClass, parent, XmNorientation, XmHORIZONTAL, XmNpacking,
                                 XmPACK_TIGHT, XmNisAligned, False, XmNentryVerticalAlignment, XmALIGNMENT_CENTER,
                                 nullptr);
}

CNumberField *Number(Widget parent, const char *name)
{
  CNumberField *f = new CNumberField(name);
  f->create(parent);
  set_ctextfield_maxLength(f, 2);
  set_ctextfield_columns(f, 2);
  f->manage();
  return f;
}

void FocusAndSelect(CNumberField *field)
{
  XmProcessTraversal(field->GetTextWidget(), XmTRAVERSE_CURRENT);
  field->SelectAll();
}

bool AtLeastOne(CNumberField *field)
{
  if (field->GetValue() >= 1) return false;
  field->SetValue(1);
  return true;
}

}  // namespace RepeatParts

using namespace RepeatParts;

namespace {

bool IsSet(Widget toggle) { return XmToggleButtonGetState(toggle) != 0; }

}  // namespace

// ---- the forms of two choices ----

CFreqEveryForm::CFreqEveryForm(const char *name, const char *everyName, const char *everyLabel, const char *rowName,
                               const char *everyNName, const char *fieldName, const char *unitName,
                               const char *unitLabel, mID everyNMessage)
    : BxUIComponent(name), mEveryName(everyName), mEveryLabel(everyLabel), mRowName(rowName),
      mEveryNName(everyNName), mFieldName(fieldName), mUnitName(unitName), mUnitLabel(unitLabel),
      mEveryNMessage(everyNMessage), mEvery(nullptr), mEveryN(nullptr), mField(nullptr), mSetting(0)
{
}

CFreqEveryForm::~CFreqEveryForm() { delete mField; }

void CFreqEveryForm::create(Widget parent)
{
  _w = XtVaCreateWidget(name(), xmRowColumnWidgetClass, parent, XmNorientation, XmVERTICAL, nullptr);
  installDestroyHandler();
  mEvery = Toggle(_w, mEveryName, mEveryLabel, 1);
  Widget row = Row(_w, mRowName);
  mEveryN = Toggle(row, mEveryNName, "Every", 1);
  mField = Number(row, mFieldName);
  Label(row, mUnitName, mUnitLabel);
  CreateExtra(_w);
  XtAddCallback(mEvery, XmNvalueChangedCallback, ToggleCallback, this);
  XtAddCallback(mEveryN, XmNvalueChangedCallback, ToggleCallback, this);
  mField->AddListener(this);
}

void CFreqEveryForm::ToggleCallback(Widget w, XtPointer client, XtPointer)
{
  try {
    CFreqEveryForm *f = static_cast<CFreqEveryForm *>(client);
    if (!f->mSetting) f->DoEvery(w == f->mEveryN ? 1 : 0);
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CFreqEveryForm::DoEvery(int which)
{
  mSetting = 1;
  // The clicked choice stays set whatever its state; the other clears.
  XmToggleButtonSetState(which ? mEveryN : mEvery, True, False);
  XmToggleButtonSetState(which ? mEvery : mEveryN, False, False);
  mField->SetSensitive(which);
  mSetting = 0;
  if (which) BroadcastMessage(mEveryNMessage, this);
  BroadcastMessage(kMsgFormChanged, this);
}

void CFreqEveryForm::ListenToMessage(mID message, void *param)
{
  if (message == CTextField::kMsgChanged && param == mField) {
    AtLeastOne(mField);
    BroadcastMessage(kMsgFormChanged, this);
  }
}

void CFreqEveryForm::SetValues(int every, int everyN, unsigned long step)
{
  mSetting = 1;
  XmToggleButtonSetState(mEvery, every ? True : False, False);
  XmToggleButtonSetState(mEveryN, everyN ? True : False, False);
  mField->SetValue((unsigned short)(step ? step : 1));
  mField->SetSensitive(everyN);
  mSetting = 0;
}

void CFreqEveryForm::GetValues(int &every, int &everyN, unsigned long &step)
{
  every = IsSet(mEvery);
  everyN = IsSet(mEveryN);
  step = every ? 1 : mField->GetValue();
}

void CFreqEveryForm::SetFocusInValue() { FocusAndSelect(mField); }

CFreqDaily::CFreqDaily(const char *name)
    : CFreqEveryForm(name, "btn_dailyEvery", "Every day", "rowColumn7", "btn_dailyEveryValue", "daily_value",
                     "lblDays", "days", kMsgDailyEveryN)
{
}

CFreqWeekly::CFreqWeekly(const char *name)
    : CFreqEveryForm(name, "btn_weeklyEvery", "Every week", "rowColumn8", "btn_weeklyEveryValue", "weekly_value",
                     "lblweek", "week", kMsgWeeklyEveryN),
      mWeek(nullptr)
{
}

CFreqWeekly::~CFreqWeekly() { delete mWeek; }

void CFreqWeekly::CreateExtra(Widget parent)
{
  mWeek = new CWeekControl("week");
  mWeek->create(parent);
  mWeek->manage();
  mWeek->AddListener(this);
}

void CFreqWeekly::ListenToMessage(mID message, void *param)
{
  if (message == CWeekControl::kClicked) {
    BroadcastMessage(message, param);
    return;
  }
  CFreqEveryForm::ListenToMessage(message, param);
}

CFreqYearly::CFreqYearly(const char *name)
    : CFreqEveryForm(name, "btn_yearlyEvery", "Every year", "rowColumn2", "btn_yearlyEveryValue", "num_years",
                     "lblYears", "years", kMsgYearlyEveryN)
{
}

// ---- monthly on date(s) ----

CFreqMonthOnDate::CFreqMonthOnDate(const char *name)
    : BxUIComponent(name), mOnDate(nullptr), mOnList(nullptr), mDay(nullptr), mMonths(nullptr), mList(nullptr),
      mSetting(0)
{
}

CFreqMonthOnDate::~CFreqMonthOnDate()
{
  delete mDay;
  delete mMonths;
  delete mList;
}

void CFreqMonthOnDate::create(Widget parent)
{
  _w = XtVaCreateWidget(name(), xmRowColumnWidgetClass, parent, XmNorientation, XmVERTICAL, XmNradioBehavior, False,
                        nullptr);
  installDestroyHandler();
  Widget row5 = Row(_w, "rowColumn5");
  mOnDate = Toggle(row5, "btn_onDate", "On the", 1);
  mDay = Number(row5, "onDate_value");
  Label(row5, "s_OfEveryMonth", "of every month");
  Widget row6 = Row(_w, "rowColumn6");
  XtVaSetValues(row6, XmNentryVerticalAlignment, XmALIGNMENT_BEGINNING, nullptr);
  mOnList = Toggle(row6, "btn_onList", "On the", 1);
  mList = new TListBox<unsigned long>("list_monthDates");
  mList->create(ListHolder(row6, "form_monthDates", 110, 150));
  mList->manage();
  FillHolder(mList->baseWidget());
  mList->Initialize();
  mList->SetSelectionPolicy(LB::kMultipleRows);
  Label(row6, "s_OfEvery", "of every");
  // a form, not a row column: the row makes form4 as high as the list,
  // while the field and its label keep one line at its top
  Widget form4 = XtVaCreateManagedWidget("form4", xmFormWidgetClass, row6, XmNmarginWidth, 0, XmNmarginHeight, 0,
                                         nullptr);
  mMonths = Number(form4, "num_months");
  Widget months = Label(form4, "s_Months", "months");
  XtVaSetValues(mMonths->baseWidget(), XmNtopAttachment, XmATTACH_FORM, XmNleftAttachment, XmATTACH_FORM, nullptr);
  XtVaSetValues(months, XmNtopAttachment, XmATTACH_OPPOSITE_WIDGET, XmNtopWidget, mMonths->baseWidget(),
                XmNbottomAttachment, XmATTACH_OPPOSITE_WIDGET, XmNbottomWidget, mMonths->baseWidget(),
                XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, mMonths->baseWidget(), XmNleftOffset, 3,
                XmNrightAttachment, XmATTACH_FORM, nullptr);
  XtAddCallback(mOnDate, XmNvalueChangedCallback, ToggleCallback, this);
  XtAddCallback(mOnList, XmNvalueChangedCallback, ToggleCallback, this);
  mDay->AddListener(this);
  mMonths->AddListener(this);
  mList->AddListener(this);
}

void CFreqMonthOnDate::ToggleCallback(Widget w, XtPointer client, XtPointer)
{
  try {
    CFreqMonthOnDate *f = static_cast<CFreqMonthOnDate *>(client);
    if (!f->mSetting) f->DoMonthDateEvery(w == f->mOnList ? 1 : 0);
  } catch (int thrown) {
    DialogParts::ReportFailure(thrown);
  }
}

void CFreqMonthOnDate::Sensitise(int onDay)
{
  mDay->SetSensitive(onDay);
  mMonths->SetSensitive(!onDay);
  mList->SetSensitive(!onDay);
}

void CFreqMonthOnDate::DoMonthDateEvery(int which)
{
  mSetting = 1;
  XmToggleButtonSetState(which ? mOnList : mOnDate, True, False);
  XmToggleButtonSetState(which ? mOnDate : mOnList, False, False);
  Sensitise(!which);
  mSetting = 0;
  BroadcastMessage(which ? kMsgMonthOnList : kMsgMonthOnDate, this);
  BroadcastMessage(kMsgFormChanged, this);
}

void CFreqMonthOnDate::ListenToMessage(mID message, void *param)
{
  bool field = message == CTextField::kMsgChanged && (param == mDay || param == mMonths);
  bool row = (message == 21 || message == 22) && param == mList;
  if (!field && !row) return;
  AtLeastOne(mDay);
  AtLeastOne(mMonths);
  BroadcastMessage(kMsgFormChanged, this);
}

void CFreqMonthOnDate::SetValues(int onDay, int onList, unsigned long day, unsigned long months)
{
  mSetting = 1;
  XmToggleButtonSetState(mOnDate, onDay ? True : False, False);
  XmToggleButtonSetState(mOnList, onList ? True : False, False);
  mDay->SetValue((unsigned short)day);
  mMonths->SetValue((unsigned short)(months ? months : 1));
  Sensitise(onDay);
  mSetting = 0;
}

void CFreqMonthOnDate::GetValues(int &onDay, int &onList, unsigned long &day, unsigned long &months)
{
  onDay = IsSet(mOnDate);
  onList = IsSet(mOnList);
  day = mDay->GetValue();
  months = onDay ? 1 : mMonths->GetValue();
}

void CFreqMonthOnDate::SetFocusInMonthlyDateOnDateValue() { FocusAndSelect(mDay); }
void CFreqMonthOnDate::SetFocusInMonthlyDateOnEveryValue() { FocusAndSelect(mMonths); }

// ---- monthly on day(s) ----

CFreqMonthly::CFreqMonthly(const char *name) : BxUIComponent(name), mStep(nullptr), mList(nullptr) {}

CFreqMonthly::~CFreqMonthly()
{
  delete mStep;
  delete mList;
}

void CFreqMonthly::create(Widget parent)
{
  // the step under the list: beside it the row would stretch its field
  // to the list's height
  _w = XtVaCreateWidget(name(), xmRowColumnWidgetClass, parent, XmNorientation, XmVERTICAL, nullptr);
  installDestroyHandler();
  Widget row4 = Row(_w, "rowColumn4");
  XtVaSetValues(row4, XmNentryVerticalAlignment, XmALIGNMENT_BEGINNING, nullptr);
  Label(row4, "lblOnThe", "On the");
  mList = new TListBox<unsigned long>("list_monthDays");
  mList->create(ListHolder(row4, "form_monthDays", 150, 150));
  mList->manage();
  FillHolder(mList->baseWidget());
  mList->Initialize();
  mList->SetSelectionPolicy(LB::kMultipleRows);
  Widget row3 = Row(_w, "rowColumn3");
  Label(row3, "lblOfEvery1", "of every");
  mStep = Number(row3, "num_monthDays");
  Label(row3, "lblMonths1", "months");
  mStep->AddListener(this);
  mList->AddListener(this);
}

void CFreqMonthly::ListenToMessage(mID message, void *param)
{
  bool field = message == CTextField::kMsgChanged && param == mStep;
  bool row = (message == 21 || message == 22) && param == mList;
  if (!field && !row) return;
  AtLeastOne(mStep);
  BroadcastMessage(kMsgFormChanged, this);
}

void CFreqMonthly::SetValues(unsigned long step) { mStep->SetValue((unsigned short)(step ? step : 1)); }

void CFreqMonthly::GetValues(unsigned long &step) { step = mStep->GetValue(); }

void CFreqMonthly::SetFocusInMonthlyDateOnDayValue() { FocusAndSelect(mStep); }
