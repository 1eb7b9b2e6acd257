// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "CGenPrefsPages.h"

#include <Xm/Form.h>
#include <initializer_list>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include "CFileSelectionField.h"
#include "CGenPrefsWidgets.h"
#include "CTextField.h"
#include "CUtils.h"
#include "DialogParts.h"

using DialogParts::Forward;
using namespace GenPrefsParts;

namespace {

enum { kTextChanged = 27 };

Widget PageForm(Widget parent, const char *name)
{
  return XtVaCreateWidget(name, xmFormWidgetClass, parent, XmNwidth, 560, XmNheight, 360, XmNfractionBase, 100,
                          nullptr);
}

/* A frame placed by positions of the page, 5 pixels inside. */
Widget PlacedFrame(Widget page, const char *frameName, const char *titleName, const char *title,
                   const char *formName, int top, int bottom, int left, int right)
{
  Widget frame = nullptr;
  Widget form = TitledFrame(page, frameName, titleName, title, formName, frame);
  Place(frame, top, bottom, left, right);
  XtVaSetValues(frame, XmNtopOffset, 5, XmNbottomOffset, 5, XmNleftOffset, 5, XmNrightOffset, 5, nullptr);
  return form;
}

void PutBelow(Widget w, Widget above, int offset)
{
  if (above)
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, above, XmNtopOffset, offset, nullptr);
  else
    XtVaSetValues(w, XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, offset, nullptr);
}

void PutRightOf(Widget w, Widget left, int offset)
{
  XtVaSetValues(w, XmNleftAttachment, XmATTACH_WIDGET, XmNleftWidget, left, XmNleftOffset, offset, nullptr);
}

void AtLeft(Widget w, int offset) { XtVaSetValues(w, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, offset, nullptr); }

int Selected(const CU32ComboBox *combo, unsigned long fallback)
{
  unsigned short row = 0;
  return combo && combo->GetCurrentSelection(row) ? row : (int)fallback;
}

void *SourceOf(CU32ComboBox *combo) { return static_cast<TComboBox<unsigned long> *>(combo); }

CU32ComboBox *NewCombo(const char *name, Widget parent, int visible, int columns)
{
  CU32ComboBox *combo = new CU32ComboBox(name);
  combo->create(parent);
  combo->set_tcombobox_visibleItemCount(reinterpret_cast<void *>((long)visible));
  combo->set_text_columns(reinterpret_cast<void *>((long)columns));
  combo->set_tcombobox_editable(nullptr);
  combo->manage();
  return combo;
}

}  // namespace

// ---- the name page ----

CGenPrefsName::CGenPrefsName(const char *name) : BxUIComponent(name), VRX_GPPageName(*VRX_Database::sDB) {}

CGenPrefsName::~CGenPrefsName() { delete mCombo; }

void CGenPrefsName::create(Widget parent)
{
  Widget page = PageForm(parent, _name);
  _w = page;
  installDestroyHandler();
  Widget form = PlacedFrame(page, "frame", "s_name_fmt", "Name Format:", "bb_nameFormat", 0, 60, 0, 100);
  mCombo = NewCombo("combo_name", form, 5, 16);
  PutBelow(mCombo->baseWidget(), nullptr, 5);
  AtLeft(mCombo->baseWidget(), 5);
  for (unsigned short id = 4001; id <= 4005; id++) {
    VRX_String text;
    text.Load(id);
    mCombo->Add(text, 0ul);
  }
  mName = ReadOnlyText(form, "data_name", true, page);
  PutBelow(mName, nullptr, 5);
  PutRightOf(mName, mCombo->baseWidget(), 10);
  XtVaSetValues(mName, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5, nullptr);

  Widget rows = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, form, XmNorientation, XmHORIZONTAL,
                                        XmNnumColumns, 2, XmNpacking, XmPACK_COLUMN, nullptr);
  PutBelow(rows, mName, 5);
  AtLeft(rows, 5);
  struct Unit {
    int index;
    const char *name, *label;
  };
  static const Unit kUnits[] = {{0, "btn_ou1", "OU1"},           {1, "btn_ou2", "OU2"},
                                {2, "btn_ou3", "OU3"},           {3, "btn_ou4", "OU4"},
                                {5, "btn_organization", "Organization"}, {6, "btn_country", "Country"},
                                {7, "btn_adminDomain", "AdminDomain"},   {8, "btn_privDomain", "PrivDomain"}};
  XtCallbackProc unitChanged = Forward<CGenPrefsName, &CGenPrefsName::DoNameFormat>;
  for (const Unit &u : kUnits) mUnits[u.index] = Toggle(rows, u.name, u.label, false, unitChanged, this);
  mUnits[4] = Toggle(form, "btn_generation", "Generation", false, unitChanged, this);
  PutBelow(mUnits[4], rows, 5);
  AtLeft(mUnits[4], 8);
  Widget radio = RadioBox(form, "radioBox", XmHORIZONTAL);
  // On a row of its own: beside Generation the second choice left the frame.
  PutBelow(radio, mUnits[4], 2);
  AtLeft(radio, 5);
  XtCallbackProc separatorChanged = Forward<CGenPrefsName, &CGenPrefsName::DoUseSeparator>;
  mSeparator = Toggle(radio, "btn_separator", "Use Separator (OU1/OU2/OU3...)", true, separatorChanged, this);
  mOrgField = Toggle(radio, "btn_orgField", "Print Org. Field (OU1=,OU2=,OU3=...)", true, separatorChanged, this);

  Widget form2 = PlacedFrame(page, "frame1", "s_resourceFormat", "Resource Format", "form2", 60, 100, 0, 100);
  Widget radio1 = RadioBox(form2, "radioBox1", XmVERTICAL);
  PutBelow(radio1, nullptr, 2);
  AtLeft(radio1, 5);
  XtCallbackProc resChanged = Forward<CGenPrefsName, &CGenPrefsName::DoResourceFormat>;
  mResFormats[0] = Toggle(radio1, "btn_nameOnly", "Name Only (Conference Room)", true, resChanged, this);
  mResFormats[1] = Toggle(radio1, "btn_nameNumber", "Name, Number (Conference Room, R30)", true, resChanged, this);
  mResFormats[2] = Toggle(radio1, "btn_numberName", "Number, Name (R30, Conference Room)", true, resChanged, this);
  mResource = ReadOnlyText(form2, "data_resource", false, page);
  PutBelow(mResource, nullptr, 10);
  PutRightOf(mResource, radio1, 20);
  XtVaSetValues(mResource, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5, nullptr);
  mCombo->AddListener(this);
}

void CGenPrefsName::ListenToMessage(mID message, void *param)
{
  if (message == kTextChanged && param == SourceOf(mCombo)) OnNameFormat();
}

void CGenPrefsName::DoNameFormat(Widget, XtPointer, XtPointer) { OnOrgUnit(); }
void CGenPrefsName::DoUseSeparator(Widget, XtPointer, XtPointer) { OnUseSeparators(); }
void CGenPrefsName::DoResourceFormat(Widget, XtPointer, XtPointer) { OnRsrcFormat(); }

void CGenPrefsName::SetPageData()
{
  StopListening();
  if (mCombo) mCombo->SetCurrentSelection((unsigned short)(mNameFormat & 0xFFFF));
  for (int i = 0; i < 9; i++) SetToggle(mUnits[i], mOrgUnits & (1u << i));
  SetToggle(mSeparator, mOrgFormat == 0);
  SetToggle(mOrgField, mOrgFormat != 0);
  for (U32 i = 0; i < 3; i++) SetToggle(mResFormats[i], mResFormat == i);
  StartListening();
}

void CGenPrefsName::GetPageData()
{
  mNameFormat = (U32)Selected(mCombo, 1);
  mOrgUnits = 0;
  for (int i = 0; i < 9; i++)
    if (GetToggle(mUnits[i])) mOrgUnits |= (U16)(1u << i);
  mOrgFormat = GetToggle(mSeparator) ? 0 : 1;
  mResFormat = GetToggle(mResFormats[0]) ? 0 : GetToggle(mResFormats[1]) ? 1 : 2;
}

void CGenPrefsName::SetNameExample(const VRX_String &text) { SetDisplay(mName, text); }
void CGenPrefsName::SetRsrcExample(const VRX_String &text) { SetDisplay(mResource, text); }

// ---- the date and time page ----

CGenPrefsDate::CGenPrefsDate(const char *name) : BxUIComponent(name), VRX_GPPageDate(*VRX_Database::sDB) {}

CGenPrefsDate::~CGenPrefsDate()
{
  delete mWeekDay;
  delete mDay;
  delete mMonth;
  delete mYear;
  delete mSeparatorField;
}

void CGenPrefsDate::create(Widget parent)
{
  Widget page = PageForm(parent, _name);
  _w = page;
  installDestroyHandler();

  Widget form1 = PlacedFrame(page, "frame3", "s_short_date_fmt", "Short Date Format", "form1", 0, 50, 0, 60);
  Widget orderLabel = Label(form1, "s_short_order", "Order :");
  PutBelow(orderLabel, nullptr, 8);
  AtLeft(orderLabel, 5);
  Widget radio = RadioBox(form1, "radioBox", XmHORIZONTAL);
  PutBelow(radio, nullptr, 2);
  PutRightOf(radio, orderLabel, 5);
  XtCallbackProc shortChanged = Forward<CGenPrefsDate, &CGenPrefsDate::DoShortDateOrder>;
  static const char *const kShort[] = {"sl_short_mdy", "sl_short_dmy", "sl_short_ymd"};
  static const char *const kLong[] = {"sl_long_mdy", "sl_long_dmy", "sl_long_ymd"};
  static const char *const kOrders[] = {"MDY", "DMY", "YMD"};
  for (int i = 0; i < 3; i++) mShort[i] = Toggle(radio, kShort[i], kOrders[i], true, shortChanged, this);
  Widget sepLabel = Label(form1, "s_short_separator", "Separator:");
  PutBelow(sepLabel, radio, 8);
  AtLeft(sepLabel, 5);
  mSeparatorField = new CTextField("edit_separator");
  mSeparatorField->create(form1);
  set_ctextfield_columns(mSeparatorField, 2);
  set_ctextfield_maxLength(mSeparatorField, 1);
  PutBelow(mSeparatorField->baseWidget(), radio, 4);
  PutRightOf(mSeparatorField->baseWidget(), sepLabel, 5);
  mSeparatorField->manage();
  mCenturyToggle = Toggle(form1, "ck_short_date_century", "Century (1996 vs. 96)", false,
                    Forward<CGenPrefsDate, &CGenPrefsDate::DoShortCentury>, this);
  PutBelow(mCenturyToggle, mSeparatorField->baseWidget(), 4);
  AtLeft(mCenturyToggle, 5);
  mShortExample = Label(form1, "data_shortDate", " ");
  PutBelow(mShortExample, mCenturyToggle, 6);
  AtLeft(mShortExample, 10);

  Widget form3 = PlacedFrame(page, "frame4", "s_time_fmt", "Time Format", "form3", 0, 50, 60, 100);
  Widget radio2 = RadioBox(form3, "radioBox2", XmVERTICAL);
  PutBelow(radio2, nullptr, 2);
  AtLeft(radio2, 5);
  XtCallbackProc timeChanged = Forward<CGenPrefsDate, &CGenPrefsDate::DoTimeFormat>;
  m12 = Toggle(radio2, "btn_12Hour", "12H", true, timeChanged, this);
  m24 = Toggle(radio2, "btn_24Hour", "24H", true, timeChanged, this);
  mTimeExample = Label(form3, "data_timeFormat", " ");
  PutBelow(mTimeExample, radio2, 8);
  AtLeft(mTimeExample, 10);

  Widget form2 = PlacedFrame(page, "frame2", "s_long_date_fmt", "Long Date Format", "form2", 50, 100, 0, 100);
  Widget rows = XtVaCreateManagedWidget("rowColumn", xmRowColumnWidgetClass, form2, XmNorientation, XmHORIZONTAL,
                                        nullptr);
  PutBelow(rows, nullptr, 2);
  AtLeft(rows, 5);
  mWeekDay = NewCombo("combo_weekday", rows, 3, 10);
  mDay = NewCombo("combo_day", rows, 2, 2);
  mMonth = NewCombo("combo_month", rows, 2, 10);
  mYear = NewCombo("combo_year", rows, 2, 4);
  mWeekDay->Add(VRX_String("(none)"), 0ul);
  Widget longLabel = Label(form2, "s_long_order", "Order :");
  PutBelow(longLabel, rows, 10);
  AtLeft(longLabel, 5);
  Widget radio1 = RadioBox(form2, "radioBox1", XmHORIZONTAL);
  PutBelow(radio1, rows, 4);
  PutRightOf(radio1, longLabel, 5);
  XtCallbackProc longChanged = Forward<CGenPrefsDate, &CGenPrefsDate::DoLongDateOrder>;
  for (int i = 0; i < 3; i++) mLong[i] = Toggle(radio1, kLong[i], kOrders[i], true, longChanged, this);
  mLongExample = Label(form2, "data_longDate", " ");
  PutBelow(mLongExample, radio1, 6);
  AtLeft(mLongExample, 10);

  for (CU32ComboBox *combo : {mWeekDay, mDay, mMonth, mYear}) combo->AddListener(this);
  mSeparatorField->AddListener(this);
  PreparePage();
}

void CGenPrefsDate::ListenToMessage(mID message, void *param)
{
  if (message != kTextChanged) return;
  if (param == static_cast<void *>(mSeparatorField))
    OnShortSeparator();
  else if (param == SourceOf(mWeekDay))
    OnLongWeekDay();
  else if (param == SourceOf(mDay))
    OnLongDay();
  else if (param == SourceOf(mMonth))
    OnLongMonth();
  else if (param == SourceOf(mYear))
    OnLongYear();
}

void CGenPrefsDate::DoTimeFormat(Widget, XtPointer, XtPointer) { OnTimeFormat(); }
void CGenPrefsDate::DoLongDateOrder(Widget, XtPointer, XtPointer) { OnLongDateOrder(); }
void CGenPrefsDate::DoShortCentury(Widget, XtPointer, XtPointer) { OnShortCentury(); }
void CGenPrefsDate::DoShortDateOrder(Widget, XtPointer, XtPointer) { OnShortDateOrder(); }

void CGenPrefsDate::SetPageData()
{
  StopListening();
  SetToggle(mCenturyToggle, mCentury);
  for (U32 i = 0; i < 3; i++) SetToggle(mShort[i], (mShortOrder > 1 ? 2 : mShortOrder) == i);
  if (mSeparatorField) mSeparatorField->SetString(mSeparator);
  for (U32 i = 0; i < 3; i++) SetToggle(mLong[i], (mLongOrder > 1 ? 2 : mLongOrder) == i);
  if (mWeekDay) mWeekDay->SetCurrentSelection((unsigned short)(mLongWeekDay & 0xFFFF));
  if (mDay) mDay->SetCurrentSelection((unsigned short)(mLongDay & 0xFFFF));
  if (mMonth) mMonth->SetCurrentSelection((unsigned short)(mLongMonth & 0xFFFF));
  if (mYear) mYear->SetCurrentSelection((unsigned short)(mLongYear & 0xFFFF));
  SetToggle(m24, mHour24);
  SetToggle(m12, !mHour24);
  StartListening();
}

void CGenPrefsDate::GetPageData()
{
  mShortOrder = GetToggle(mShort[0]) ? 0 : GetToggle(mShort[1]) ? 1 : 2;
  if (mSeparatorField) mSeparatorField->GetString(mSeparator);
  mCentury = GetToggle(mCenturyToggle);
  mLongOrder = GetToggle(mLong[0]) ? 0 : GetToggle(mLong[1]) ? 1 : 2;
  mLongWeekDay = (U32)Selected(mWeekDay, mLongWeekDay);
  mLongDay = (U32)Selected(mDay, mLongDay);
  mLongMonth = (U32)Selected(mMonth, mLongMonth);
  mLongYear = (U32)Selected(mYear, mLongYear);
  mHour24 = GetToggle(m24);
}

void CGenPrefsDate::SetCenturyText(const VRX_String &text) { CUtils::SetLabelString(mCenturyToggle, text); }
void CGenPrefsDate::SetShortDateExample(const VRX_String &text) { CUtils::SetLabelString(mShortExample, text); }
void CGenPrefsDate::SetLongDateExample(const VRX_String &text) { CUtils::SetLabelString(mLongExample, text); }
void CGenPrefsDate::SetTimeExample(const VRX_String &text) { CUtils::SetLabelString(mTimeExample, text); }

// ---- the mail program page ----

CGenPrefsMail::CGenPrefsMail(const char *name) : BxUIComponent(name), VRX_GPPageMail(*VRX_Database::sDB) {}

CGenPrefsMail::~CGenPrefsMail() { delete mField; }

void CGenPrefsMail::create(Widget parent)
{
  Widget page = PageForm(parent, _name);
  _w = page;
  installDestroyHandler();
  Widget form = PlacedFrame(page, "frame", "s_mailApp", "Mail Application:", "mailApplicationForm", 0, 60, 0, 100);
  Widget label = Label(form, "label", "Command Line:");
  PutBelow(label, nullptr, 5);
  AtLeft(label, 5);
  mField = new CFileSelectionField("fs_application");
  mField->create(form);
  mField->SetFileSelectMode(FSD_SELECT_FILE);
  mField->SetFileNameMaxLength(128);
  PutBelow(mField->baseWidget(), label, 5);
  AtLeft(mField->baseWidget(), 5);
  XtVaSetValues(mField->baseWidget(), XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5, nullptr);
  mField->manage();
  mIconify = Toggle(form, "btn_iconify", "Start iconified", false, nullptr, nullptr);
  PutBelow(mIconify, mField->baseWidget(), 5);
  AtLeft(mIconify, 5);
}

void CGenPrefsMail::SetPageData()
{
  SetToggle(mIconify, mStartIconified);
  if (mField) mField->SetFileSelection(mPath);
}

void CGenPrefsMail::GetPageData()
{
  mStartIconified = GetToggle(mIconify);
  if (mField) mField->GetFileSelection(mPath, 0);
}
