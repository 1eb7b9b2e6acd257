// The data layer's records first: Xlib defines Status as a macro.
#include "VRX_Database.h"

#include "VRX_CalPrefsDlog.h"

#include "VRX_Except.h"
#include "VRX_TicTac.h"

namespace {

const unsigned short kStartNotBeforeEnd = 20177;
const unsigned short kShortestInterval = 22416;
const S32 kIncrements[] = {5, 10, 15, 20, 30, 60};
const unsigned long kLongestInterval = 65535;   // the record's 16 bits

typedef VRX_CPPageDisplay D;
typedef VRX_CPPageNotification N;

/* The Display page's toggles and their fields. */
struct DisplayToggle {
  D::EToggle toggle;
  S32 VRX_CAL_PREFS::*field;
};
const DisplayToggle kDisplayToggles[] = {
    {D::eShowSaturday, &VRX_CAL_PREFS::ShowSaturday}, {D::eShowSunday, &VRX_CAL_PREFS::ShowSunday},
    {D::eDeclined, &VRX_CAL_PREFS::ShowDeclined},     {D::eUnconfirmed, &VRX_CAL_PREFS::ShowUnconfirmed},
    {D::eTitle, &VRX_CAL_PREFS::ShowTitle},           {D::eLocation, &VRX_CAL_PREFS::ShowLocation},
    {D::eTimes, &VRX_CAL_PREFS::ShowTime},            {D::eDetails, &VRX_CAL_PREFS::ShowDetails},
    {D::eIcons, &VRX_CAL_PREFS::ShowIcons},
};

void CopyDisplay(VRX_CAL_PREFS &to, const VRX_CAL_PREFS &from)
{
  to.StartDay = from.StartDay;
  to.EndDay = from.EndDay;
  to.TimeIncrement = from.TimeIncrement;
  to.WeekStart = from.WeekStart;
  to.ShowSaturday = from.ShowSaturday;
  to.ShowSunday = from.ShowSunday;
  to.ColorCode = from.ColorCode;
  to.ShowDeclined = from.ShowDeclined;
  to.ShowUnconfirmed = from.ShowUnconfirmed;
  to.ShowLocation = from.ShowLocation;
  to.ShowTime = from.ShowTime;
  to.ShowIcons = from.ShowIcons;
  to.ShowMultipleIcons = from.ShowMultipleIcons;
  to.ShowDetails = from.ShowDetails;
  to.ShowTitle = from.ShowTitle;
  to.ShowEntryTips = from.ShowEntryTips;
  to.ShowToolTips = from.ShowToolTips;
}

void CopyNotification(VRX_CAL_PREFS &to, const VRX_CAL_PREFS &from)
{
  to.ReceiveEntryMail = from.ReceiveEntryMail;
  to.CheckEntries = from.CheckEntries;
  to.CheckInterval = from.CheckInterval;
  to.MailOnCreate = from.MailOnCreate;
  to.MailOnModify = from.MailOnModify;
  to.MailOnDelete = from.MailOnDelete;
  to.PopupWarn = from.PopupWarn;
}

}  // namespace

// ---- page base and dialog ----

VRX_CPPageBase::VRX_CPPageBase(VRX_Database &db) : mDatabase(db), mProfile(db.GetProfile()) {}
VRX_CPPageBase::~VRX_CPPageBase() {}

VRX_CalPrefsDlog::VRX_CalPrefsDlog(VRX_Database &db)
    : mDatabase(db), mProfile(db.GetProfile()), mPrefs(*VRX_CalPrefs::Get())
{
}

VRX_CalPrefsDlog::~VRX_CalPrefsDlog() {}

int VRX_CalPrefsDlog::Update()
{
  VRX_TicTac busy;
  busy.Start();
  try {
    VRX_CalPrefs::Update(mDatabase, mPrefs);
  } catch (int thrown) {
    busy.Stop();
    ReportUpdateFailure(thrown);
    return 0;
  }
  return 1;
}

void VRX_CalPrefsDlog::ReportUpdateFailure(int thrown)
{
  try {
    VRX_Except::UnexpectedException("CAgendaPrefs", 100, thrown);
  } catch (int) {
    // a fatal code has had its alert
  }
}

void VRX_CalPrefsDlog::PutDataIntoPage(VRX_CPPageBase *page)
{
  if (page) page->PrepareToDisplay(mPrefs);
}

int VRX_CalPrefsDlog::GetDataFromPage(VRX_CPPageBase *page) { return page ? page->PrepareToHide(mPrefs) : 1; }

// ---- Display ----

unsigned short VRX_CPPageDisplay::IncrementRow(S32 increment)
{
  for (unsigned short row = 0; row < 6; row++)
    if (kIncrements[row] == increment) return row;
  return 4;
}

S32 VRX_CPPageDisplay::IncrementOfRow(unsigned short row) { return row < 6 ? kIncrements[row] : 30; }

S32 VRX_CPPageDisplay::CorrectWeekStart(S32 weekStart, S32 showSaturday, S32 showSunday)
{
  if (weekStart < 0 || weekStart > 6) weekStart = 6;
  if (weekStart == 6 && !showSaturday) weekStart = 0;
  if (weekStart == 0 && !showSunday) weekStart = 1;
  return weekStart;
}

void VRX_CPPageDisplay::PrepareToDisplay(const VRX_CAL_PREFS &prefs)
{
  CopyDisplay(mFields, prefs);
  mFields.WeekStart = CorrectWeekStart(mFields.WeekStart, mFields.ShowSaturday, mFields.ShowSunday);
  SetPageData();
}

int VRX_CPPageDisplay::PrepareToHide(VRX_CAL_PREFS &prefs)
{
  if (!GetPageData()) return 0;
  CopyDisplay(prefs, mFields);
  return 1;
}

void VRX_CPPageDisplay::SetPageData()
{
  for (const DisplayToggle &t : kDisplayToggles)
    SetToggle(t.toggle, mFields.*t.field ? 1 : 0);
  SetIconChoiceSensitive(mFields.ShowIcons ? 1 : 0);
  SetToggle(eMultipleIcons, mFields.ShowMultipleIcons ? 1 : 0);
  SetToggle(eOneIcon, mFields.ShowMultipleIcons ? 0 : 1);
  SetRow(eInterval, IncrementRow(mFields.TimeIncrement));
  SetRow(eWeekStart, (unsigned short)(mFields.WeekStart >= 0 && mFields.WeekStart <= 6 ? mFields.WeekStart : 6));
  SetRow(eColorCode, (unsigned short)(mFields.ColorCode >= 0 && mFields.ColorCode <= 2 ? mFields.ColorCode : 0));
  SetTimes(mFields.StartDay, mFields.EndDay);
}

int VRX_CPPageDisplay::GetPageData()
{
  U16 start = 0, end = 0;
  GetTimes(start, end);
  if (start >= end) {
    ShowError(VRX_String().Load(kStartNotBeforeEnd));
    return 0;
  }
  mFields.StartDay = start;
  mFields.EndDay = end;
  unsigned short row = 0;
  mFields.TimeIncrement = GetRow(eInterval, row) ? IncrementOfRow(row) : 30;
  if (GetRow(eWeekStart, row) && row <= 6) mFields.WeekStart = row;
  mFields.ShowSaturday = GetToggle(eShowSaturday) ? 1 : 0;
  if (!mFields.ShowSaturday && mFields.WeekStart == 6) mFields.WeekStart = 0;
  mFields.ShowSunday = GetToggle(eShowSunday) ? 1 : 0;
  if (!mFields.ShowSunday && mFields.WeekStart == 0) mFields.WeekStart = 1;
  if (GetRow(eColorCode, row) && row <= 2) mFields.ColorCode = row;
  for (const DisplayToggle &t : kDisplayToggles)
    if (t.toggle != eShowSaturday && t.toggle != eShowSunday) mFields.*t.field = GetToggle(t.toggle) ? 1 : 0;
  if (mFields.ShowIcons) mFields.ShowMultipleIcons = GetToggle(eMultipleIcons) ? 1 : 0;
  return 1;
}

void VRX_CPPageDisplay::MeetingIconsChanged(int on)
{
  SetIconChoiceSensitive(on ? 1 : 0);
  SetToggle(eMultipleIcons, mFields.ShowMultipleIcons ? 1 : 0);
  SetToggle(eOneIcon, mFields.ShowMultipleIcons ? 0 : 1);
}

// ---- Notification ----

U16 VRX_CPPageNotification::MinimumInterval() const { return mDatabase.mMinRefresh; }
int VRX_CPPageNotification::MailAvailable() const { return mDatabase.mMailEnabled ? 1 : 0; }

void VRX_CPPageNotification::PrepareToDisplay(const VRX_CAL_PREFS &prefs)
{
  CopyNotification(mFields, prefs);
  SetPageData();
  if (mFields.CheckEntries) FocusCheckNewField();
}

int VRX_CPPageNotification::PrepareToHide(VRX_CAL_PREFS &prefs)
{
  if (!GetPageData()) return 0;
  CopyNotification(prefs, mFields);
  return 1;
}

void VRX_CPPageNotification::SetPageData()
{
  SetToggle(eReceiveEntry, mFields.ReceiveEntryMail ? 1 : 0);
  SetToggle(eCheckEntry, mFields.CheckEntries ? 1 : 0);
  SetInterval(mFields.CheckInterval);
  SetIntervalSensitive(mFields.CheckEntries ? 1 : 0);
  SetToggle(eMailOnCreate, mFields.MailOnCreate ? 1 : 0);
  SetToggle(eMailOnDelete, mFields.MailOnDelete ? 1 : 0);
  SetToggle(eMailOnModify, mFields.MailOnModify ? 1 : 0);
  SetToggle(eNewEntries, mFields.PopupWarn ? 1 : 0);
}

int VRX_CPPageNotification::GetPageData()
{
  const int checking = GetToggle(eCheckEntry) ? 1 : 0;
  unsigned long interval = GetInterval();
  const U16 minimum = MinimumInterval();
  if (checking && interval < minimum) {
    VRX_String message;
    message.Format(kShortestInterval, (int)minimum);
    ShowError(message);
    return 0;
  }
  if (interval > kLongestInterval) {
    // The record holds 16 bits: a longer interval is refused, never cut.
    ShowError(VRX_String("The longest permitted interval between refreshes is 65535 minutes."));
    return 0;
  }
  mFields.CheckInterval = (U16)interval;
  mFields.CheckEntries = checking;
  mFields.ReceiveEntryMail = GetToggle(eReceiveEntry) ? 1 : 0;
  mFields.MailOnCreate = GetToggle(eMailOnCreate) ? 1 : 0;
  mFields.MailOnDelete = GetToggle(eMailOnDelete) ? 1 : 0;
  mFields.MailOnModify = GetToggle(eMailOnModify) ? 1 : 0;
  mFields.PopupWarn = GetToggle(eNewEntries) ? 1 : 0;
  return 1;
}
