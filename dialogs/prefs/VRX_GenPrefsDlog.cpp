/* The general preferences dialog's logic and its name, date and mail pages. */
#include "VRX_GenPrefsDlog.h"

#include <string.h>

#include "VRX_DataFrame.h"
#include "VRX_Database.h"
#include "VRX_Except.h"
#include "VRX_SharedData.h"
#include "VRX_Strftime.h"
#include "VRX_TicTac.h"
#include "VRX_TimeZones.h"

namespace {

bool SameText(const VRX_String &a, const VRX_String &b)
{
  return VRX_String::Cmp(a.GetText(), a.GetSize(), b.GetText(), b.GetSize()) == 0;
}

}  // namespace

// ---- the page base ----

VRX_GPPageBase::VRX_GPPageBase(VRX_Database &db) : mDatabase(db), mProfile(db.GetProfile()) {}
VRX_GPPageBase::~VRX_GPPageBase() {}

// ---- the dialog ----

VRX_GenPrefsDlog::VRX_GenPrefsDlog(VRX_Database &db)
    : mDatabase(db), mTimeZones(db.GetTZ()), mProfile(db.GetProfile()), mPrefs(*VRX_GenPrefs::Get()), mPermanent(0)
{
  if (mTimeZones) mZoneName = mTimeZones->GetSessionTimeZone();
}

VRX_GenPrefsDlog::~VRX_GenPrefsDlog() {}

void VRX_GenPrefsDlog::SetPageData(VRX_GPPageBase *page)
{
  if (page) page->PrepareToDisplay(mPrefs, mZoneName, mPermanent);
}

int VRX_GenPrefsDlog::GetPageData(VRX_GPPageBase *page)
{
  return page ? page->PrepareToHide(mPrefs, mZoneName, mPermanent) : 1;
}

void VRX_GenPrefsDlog::Update()
{
  VRX_TicTac busy(0);
  busy.Start();
  VRX_GenPrefs::Update(mDatabase, mPrefs);
  if (mTimeZones == nullptr) return;
  const char *zone = mZoneName.GetText();
  if (!SameText(mZoneName, mTimeZones->GetSessionTimeZone())) {
    if (mPermanent)
      mTimeZones->SetPermTimeZone(zone);
    else
      mTimeZones->SetSessionTimeZone(zone);
    busy.Next();
    VRX_DataFrame::NotifyTimeZoneChanged(mZoneName);
    busy.Next();
    if (VRX_SharedData *shared = mDatabase.GetSharedData()) {
      const ERRCODE rc = shared->GlobalRefresh();
      if (rc != MV_OK) VRX_Except::ThrowServiceError("VRX_GenPrefsDlog", 10, rc);
    }
  } else if (mPermanent && !SameText(mZoneName, mTimeZones->GetUserTimeZone())) {
    // The session already shows this zone: it only becomes the saved one.
    mTimeZones->SetPermTimeZone(zone);
  }
}

// ---- the name page ----

VRX_GPPageName::VRX_GPPageName(VRX_Database &db) : VRX_GPPageBase(db) {}

void VRX_GPPageName::PrepareToDisplay(const VRX_GEN_PREFS &p, const VRX_String &, int)
{
  mNameFormat = (U32)p.NameFormat;
  mOrgUnits = p.OrgUnits;
  mOrgFormat = (U32)p.OrgFormat;
  mResFormat = (U32)p.ResFormat;
  SetPageData();
  FormatNameExample();
  FormatRsrcExample();
}

int VRX_GPPageName::PrepareToHide(VRX_GEN_PREFS &p, VRX_String &, int &)
{
  GetPageData();
  p.NameFormat = (S32)mNameFormat;
  p.OrgUnits = mOrgUnits;
  p.OrgFormat = (S32)mOrgFormat;
  p.ResFormat = (S32)mResFormat;
  return 1;
}

void VRX_GPPageName::NameExample(U32 nameFormat, U16 orgUnits, U32 orgFormat, VRX_String &out)
{
  struct Sample {
    U16 bit, plain, labelled;
  };
  // in the order they follow the name
  static const Sample kSamples[] = {
      {VRX_ORG_GENERATION, 22443, 22448},     {VRX_ORG_UNIT1, 20015, 20019},
      {VRX_ORG_UNIT2, 20016, 20020},          {VRX_ORG_UNIT3, 20017, 20021},
      {VRX_ORG_UNIT4, 20018, 20022},          {VRX_ORG_ORGANISATION, 22444, 22449},
      {VRX_ORG_COUNTRY, 22445, 22450},        {VRX_ORG_ADMIN_DOMAIN, 22446, 22451},
      {VRX_ORG_PRIVATE_DOMAIN, 22447, 22452}};
  out.Load((unsigned short)(20026 + (nameFormat <= 4 ? nameFormat : 4)));
  for (const Sample &s : kSamples) {
    if (!(orgUnits & s.bit)) continue;
    VRX_String part;
    part.Load(orgFormat == 0 ? s.plain : s.labelled);
    out += part;
    if (s.bit == VRX_ORG_ORGANISATION) {
      VRX_String organisation;
      organisation.Load(24644);
      out += organisation;
    }
  }
}

void VRX_GPPageName::RsrcExample(U32 resFormat, VRX_String &out)
{
  out.Load((unsigned short)(20023 + (resFormat <= 2 ? resFormat : 0)));
}

void VRX_GPPageName::FormatNameExample()
{
  VRX_String text;
  NameExample(mNameFormat, mOrgUnits, mOrgFormat, text);
  SetNameExample(text);
}

void VRX_GPPageName::FormatRsrcExample()
{
  VRX_String text;
  RsrcExample(mResFormat, text);
  SetRsrcExample(text);
}

void VRX_GPPageName::OnNameFormat() { GetPageData(); FormatNameExample(); }
void VRX_GPPageName::OnOrgUnit() { GetPageData(); FormatNameExample(); }
void VRX_GPPageName::OnUseSeparators() { GetPageData(); FormatNameExample(); }
void VRX_GPPageName::OnRsrcFormat() { GetPageData(); FormatRsrcExample(); }

// ---- the date and time page ----

VRX_GPPageDate::VRX_GPPageDate(VRX_Database &db) : VRX_GPPageBase(db) {}

void VRX_GPPageDate::PrepareToDisplay(const VRX_GEN_PREFS &p, const VRX_String &, int)
{
  mShortOrder = (U32)p.ShortDateOrder;
  mSeparator = VRX_String(p.DateSeperator, strnlen(p.DateSeperator, sizeof p.DateSeperator));
  mCentury = p.Century;
  mLongOrder = (U32)p.LongDateOrder;
  mLongWeekDay = (U32)p.LongDateWeekDay;
  mLongDay = (U32)p.LongDateDay;
  mLongMonth = (U32)p.LongDateMonth;
  mLongYear = (U32)p.LongDateYear;
  mHour24 = p.Use24Hour;
  SetPageData();
  FormatShortDateExample();
  FormatLongDateExample();
  FormatTimeExample();
}

int VRX_GPPageDate::PrepareToHide(VRX_GEN_PREFS &p, VRX_String &, int &)
{
  GetPageData();
  p.ShortDateOrder = (S32)mShortOrder;
  p.DateSeperator[0] = mSeparator.GetSize() ? mSeparator[0] : '\0';
  p.DateSeperator[1] = '\0';
  p.Century = mCentury;
  p.LongDateOrder = (S32)mLongOrder;
  p.LongDateWeekDay = (S32)mLongWeekDay;
  p.LongDateDay = (S32)mLongDay;
  p.LongDateMonth = (S32)mLongMonth;
  p.LongDateYear = (S32)mLongYear;
  p.Use24Hour = mHour24;
  return 1;
}

void VRX_GPPageDate::FormatExampleDate(const char *format, VRX_String &out)
{
  MV_DATE date;
  memset(&date, 0, sizeof date);
  MV_DateSet(&date, 1, 9, 1997);
  char buffer[128] = {0};
  MVDateToString(date, format, buffer, sizeof buffer);
  out = buffer;
}

void VRX_GPPageDate::ShortExample(U32 order, const VRX_String &separator, int century, VRX_String &out)
{
  VRX_GEN_PREFS scratch;
  VRX_GenPrefs::SetDefaults(scratch);
  scratch.ShortDateOrder = (S32)order;
  scratch.Century = century;
  scratch.DateSeperator[0] = separator.GetSize() ? separator[0] : '\0';
  scratch.DateSeperator[1] = '\0';
  VRX_GenPrefs::CalcShortDateFormat(scratch);
  FormatExampleDate(scratch.ShortDateFormat, out);
}

void VRX_GPPageDate::LongExample(U32 order, U32 weekDay, U32 day, U32 month, U32 year, VRX_String &out)
{
  VRX_GEN_PREFS scratch;
  VRX_GenPrefs::SetDefaults(scratch);
  scratch.LongDateOrder = (S32)order;
  scratch.LongDateWeekDay = (S32)weekDay;
  scratch.LongDateDay = (S32)day;
  scratch.LongDateMonth = (S32)month;
  scratch.LongDateYear = (S32)year;
  VRX_GenPrefs::CalcLongDateFormat(scratch);
  FormatExampleDate(scratch.LongDateFormat, out);
}

void VRX_GPPageDate::TimeExample(int hour24, VRX_String &out) { out.Load(hour24 ? 20036 : 20035); }

void VRX_GPPageDate::PreparePage()
{
  VRX_TPopupMenu<unsigned long> *menus[] = {GetWeekDayMenu(), GetDayMenu(), GetMonthMenu(), GetYearMenu()};
  static const char *const kRows[4][2] = {{"%a", "%A"}, {"%1d", "%d"}, {"%h", "%F"}, {"%y", "%Y"}};
  VRX_String century;
  century.Load(20031);
  VRX_String label;
  FormatExampleDate(century.GetText(), label);
  SetCenturyText(label);
  for (int m = 0; m < 4; m++) {
    if (menus[m] == nullptr) continue;
    for (const char *format : kRows[m]) {
      VRX_String row;
      FormatExampleDate(format, row);
      menus[m]->Add(row, 0ul);
    }
  }
}

void VRX_GPPageDate::FormatShortDateExample()
{
  VRX_String text;
  ShortExample(mShortOrder, mSeparator, mCentury, text);
  SetShortDateExample(text);
}

void VRX_GPPageDate::FormatLongDateExample()
{
  VRX_String text;
  LongExample(mLongOrder, mLongWeekDay, mLongDay, mLongMonth, mLongYear, text);
  SetLongDateExample(text);
}

void VRX_GPPageDate::FormatTimeExample()
{
  VRX_String text;
  TimeExample(mHour24, text);
  SetTimeExample(text);
}

void VRX_GPPageDate::OnShortDateOrder() { GetPageData(); FormatShortDateExample(); }
void VRX_GPPageDate::OnShortSeparator() { GetPageData(); FormatShortDateExample(); }
void VRX_GPPageDate::OnShortCentury() { GetPageData(); FormatShortDateExample(); }
void VRX_GPPageDate::OnLongDateOrder() { GetPageData(); FormatLongDateExample(); }
void VRX_GPPageDate::OnLongWeekDay() { GetPageData(); FormatLongDateExample(); }
void VRX_GPPageDate::OnLongDay() { GetPageData(); FormatLongDateExample(); }
void VRX_GPPageDate::OnLongMonth() { GetPageData(); FormatLongDateExample(); }
void VRX_GPPageDate::OnLongYear() { GetPageData(); FormatLongDateExample(); }
void VRX_GPPageDate::OnTimeFormat() { GetPageData(); FormatTimeExample(); }

// ---- the mail program page ----

VRX_GPPageMail::VRX_GPPageMail(VRX_Database &db) : VRX_GPPageBase(db) {}

void VRX_GPPageMail::PrepareToDisplay(const VRX_GEN_PREFS &p, const VRX_String &, int)
{
  mStartIconified = p.StartMail;
  mPath = VRX_String(p.MailAppPath, strnlen(p.MailAppPath, sizeof p.MailAppPath));
  SetPageData();
}

int VRX_GPPageMail::PrepareToHide(VRX_GEN_PREFS &p, VRX_String &, int &)
{
  GetPageData();
  mPath.Trim();
  if (mPath.Compare("./") == 0) mPath = "";
  p.StartMail = mStartIconified;
  mPath.CopyToBuffer(p.MailAppPath, sizeof p.MailAppPath);
  p.MailAppPath[sizeof p.MailAppPath - 1] = '\0';
  return 1;
}
