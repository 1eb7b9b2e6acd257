/* The date classes CX_Date1991 and CX_Date1901. */
#include "morvane/cxdate.h"

const char *CX_Except::sLastServiceModule = "";
long CX_Except::sLastServiceLabel = 0;
unsigned long CX_Except::sLastServiceError = 0;

/* What differs between the two classes. */
struct CX_DateFamily {
  const char *module;
  U16 baseYear;
  ERRCODE (*dayId)(MV_DATE *, U16 *);
  ERRCODE (*dayOfWeek)(MV_DATE *, U16 *);
  ERRCODE (*weekOfMonth)(MV_DATE *, U16 *);
  ERRCODE (*set)(MV_DATE *, U16, U16, U16);
  ERRCODE (*offset)(MV_DATE *, S16);
  ERRCODE (*tomorrow)(MV_DATE *);
  ERRCODE (*yesterday)(MV_DATE *);
  ERRCODE (*first)(MV_DATE *);
  ERRCODE (*last)(MV_DATE *);
  ERRCODE (*monthLength)(U16, U16, U16 *);
  ERRCODE (*yearLength)(U16, U16 *);
};

namespace {

const CX_DateFamily k1991 = {
  "cxDate91", 1991, MV_DateGetDayId, MV_DateGetDayOfWeek, MV_DateGetWeekOfMonth, MV_DateSet,
  MV_DateOffset, MV_DateTomorrow, MV_DateYesterday, MV_DateSetToFirstDayOfMonth,
  MV_DateSetToLastDayOfMonth, MV_DateGetNumDaysInMonth, MV_DateGetNumDaysInYear,
};

const CX_DateFamily k1901 = {
  "cxDate01", 1901, MV_DateExtGetDayId, MV_DateExtGetDayOfWeek, MV_DateExtGetWeekOfMonth,
  MV_DateExtSet, MV_DateExtOffset, MV_DateExtTomorrow, MV_DateExtYesterday,
  MV_DateExtSetToFirstDayOfMonth, MV_DateExtSetToLastDayOfMonth, MV_DateExtGetNumDaysInMonth,
  MV_DateExtGetNumDaysInYear,
};

const U16 kCountMax = 32767;
const U16 kLastYear = 2037;
const unsigned long kRangeCode = 1;

/* Labels of the call sites. */
enum {
  kLabelDefault = 10, kLabelCount = 20, kLabelYear = 30, kLabelDmy = 35, kLabelAssign = 40,
  kLabelEq = 50, kLabelGt = 60, kLabelLt = 70, kLabelGe = 80, kLabelLe = 90, kLabelNe = 100,
  kLabelGet = 110, kLabelSetCheck = 120, kLabelSet = 125, kLabelDayOfWeek = 130,
  kLabelWeekOfMonth = 140, kLabelMonthLength = 150, kLabelYearLength = 160,
  kLabelTomorrow = 170, kLabelYesterday = 180, kLabelOffset = 190, kLabelOffsetMonth = 195,
  kLabelFirst = 200, kLabelLast = 210, kLabelGetCount = 220, kLabelSetCount = 230,
  kLabelGet1991Range = 240, kLabelGet1991 = 245, kLabelSet1991 = 250,
};

/* a / b rounded toward minus infinity */
int floorDiv(int a, int b)
{
  int q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

void CX_Date1991::Fail(const CX_DateFamily &f, long label, unsigned long code)
{
  CX_Except::sLastServiceModule = f.module;
  CX_Except::sLastServiceLabel = label;
  CX_Except::sLastServiceError = code;
  throw 1003;
}

void CX_Date1991::DoSetCount(const CX_DateFamily &f, U16 count, U16 baseYear, long label)
{
  if (count < 1 || count > kCountMax) Fail(f, label, kRangeCode);
  MV_DATE d = {};
  ERRCODE rc = f.set(&d, 1, 0, baseYear);
  if (rc == MV_OK) rc = f.offset(&d, static_cast<S16>(count - 1));
  if (rc != MV_OK) Fail(f, label, rc);
  mDate = d;
}

void CX_Date1991::DoSet(const CX_DateFamily &f, U16 day, U16 month, U16 year)
{
  if (!IsDateValid(day, month, year)) Fail(f, kLabelSetCheck, kRangeCode);
  ERRCODE rc = f.set(&mDate, day, month, year);
  if (rc != MV_OK) Fail(f, kLabelSet, rc);
}

void CX_Date1991::DoMove(const CX_DateFamily &f, ERRCODE (*move)(MV_DATE *), long label)
{
  ERRCODE rc = move(&mDate);
  if (rc != MV_OK) Fail(f, label, rc);
}

void CX_Date1991::DoOffset(const CX_DateFamily &f, S16 days)
{
  ERRCODE rc = f.offset(&mDate, days);
  if (rc != MV_OK) Fail(f, kLabelOffset, rc);
}

void CX_Date1991::DoGetDate(const CX_DateFamily &f, MV_DATE *date) const
{
  if (!date) Fail(f, kLabelGet, MV_DATE_ERR_NO_RECORD);
  ERRCODE rc = f.set(date, mDate.dmy.Day, mDate.dmy.Month, mDate.dmy.Year);
  if (rc != MV_OK) Fail(f, kLabelGet, rc);
}

U16 CX_Date1991::DoQuery(const CX_DateFamily &f, ERRCODE (*query)(MV_DATE *, U16 *), long label) const
{
  MV_DATE copy = mDate;
  U16 v = 0;
  ERRCODE rc = query(&copy, &v);
  if (rc != MV_OK) Fail(f, label, rc);
  return v;
}

U16 CX_Date1991::DoMonthLength(const CX_DateFamily &f, long label) const
{
  U16 n = 0;
  ERRCODE rc = f.monthLength(mDate.dmy.Month, mDate.dmy.Year, &n);
  if (rc != MV_OK) Fail(f, label, rc);
  return n;
}

U16 CX_Date1991::DoYearLength(const CX_DateFamily &f, long label) const
{
  U16 n = 0;
  ERRCODE rc = f.yearLength(mDate.dmy.Year, &n);
  if (rc != MV_OK) Fail(f, label, rc);
  return n;
}

bool CX_Date1991::DoIsDateValid(const CX_DateFamily &f, U16 day, U16 month, U16 year) const
{
  if (year < f.baseYear || year > kLastYear || month >= 12) return false;
  if (year == f.baseYear && month == 0) return false;
  if (year == kLastYear && month == 11) return false;
  U16 len = 0;
  if (f.monthLength(month, year, &len) != MV_OK) return false;
  return day >= 1 && day <= len;
}

S16 CX_Date1991::Compare(const CX_Date1991 &o, long label) const
{
  S16 r = 0;
  ERRCODE rc = MV_DateCompare(&mDate, &o.mDate, &r);
  if (rc != MV_OK) Fail(k1991, label, rc);
  return r;
}

/* ---- CX_Date1991 ---- */

CX_Date1991::CX_Date1991() : mDate()
{
  ERRCODE rc = MV_DateSet(&mDate, 1, 1, k1991.baseYear);
  if (rc != MV_OK) Fail(k1991, kLabelDefault, rc);
}

CX_Date1991::CX_Date1991(CX_DaysSince1991 count) : mDate()
{
  DoSetCount(k1991, count, k1991.baseYear, kLabelCount);
}

CX_Date1991::CX_Date1991(U16 day, U16 month, U16 year) : mDate()
{
  if (year < k1991.baseYear) Fail(k1991, kLabelYear, kRangeCode);
  ERRCODE rc = MV_DateSet(&mDate, day, month, year);
  if (rc != MV_OK) Fail(k1991, kLabelDmy, rc);
}

CX_Date1991 &CX_Date1991::operator=(const CX_Date1991 &other)
{
  if (this != &other) {
    ERRCODE rc = MV_DateCopy(&mDate, &other.mDate);
    if (rc != MV_OK) Fail(k1991, kLabelAssign, rc);
  }
  return *this;
}

CX_Date1991::~CX_Date1991() = default;

void CX_Date1991::Set(CX_DaysSince1991 count) { DoSetCount(k1991, count, k1991.baseYear, kLabelSetCount); }
void CX_Date1991::Set(U16 day, U16 month, U16 year) { DoSet(k1991, day, month, year); }
void CX_Date1991::SetToFirstDayOfMonth() { DoMove(k1991, k1991.first, kLabelFirst); }
void CX_Date1991::SetToLastDayOfMonth() { DoMove(k1991, k1991.last, kLabelLast); }
void CX_Date1991::Tomorrow() { DoMove(k1991, k1991.tomorrow, kLabelTomorrow); }
void CX_Date1991::Yesterday() { DoMove(k1991, k1991.yesterday, kLabelYesterday); }
void CX_Date1991::Offset(S16 days) { DoOffset(k1991, days); }

void CX_Date1991::OffsetMonth(S16 months)
{
  const int t = mDate.dmy.Month + months;
  const int year = mDate.dmy.Year + floorDiv(t, 12);
  const U16 month = static_cast<U16>(t - floorDiv(t, 12) * 12);
  if (year < 0 || year > 0xFFFF) Fail(k1991, kLabelOffsetMonth, kRangeCode);
  U16 len = 0;
  ERRCODE rc = MV_DateGetNumDaysInMonth(month, static_cast<U16>(year), &len);
  if (rc != MV_OK) Fail(k1991, kLabelOffsetMonth, rc);
  Set(mDate.dmy.Day < len ? mDate.dmy.Day : len, month, static_cast<U16>(year));
}

void CX_Date1991::OffsetYear(S16 years)
{
  const int year = mDate.dmy.Year + years;
  if (year < 0 || year > 0xFFFF) Fail(k1991, kLabelOffsetMonth, kRangeCode);
  U16 len = 0;
  ERRCODE rc = MV_DateGetNumDaysInMonth(mDate.dmy.Month, static_cast<U16>(year), &len);
  if (rc != MV_OK) Fail(k1991, kLabelOffsetMonth, rc);
  Set(mDate.dmy.Day < len ? mDate.dmy.Day : len, mDate.dmy.Month, static_cast<U16>(year));
}

void CX_Date1991::Get(CX_DaysSince1991 *count) const
{
  U16 id = DoQuery(k1991, k1991.dayId, kLabelGetCount);
  if (count) *count = static_cast<CX_DaysSince1991>(id);
}

void CX_Date1991::Get(U16 *day, U16 *month, U16 *year) const
{
  ERRCODE rc = MV_DateGet(&mDate, day, month, year);
  if (rc != MV_OK) Fail(k1991, kLabelGet, rc);
}

void CX_Date1991::Get(MV_DATE *date) const { DoGetDate(k1991, date); }
U16 CX_Date1991::GetDayOfWeek() const { return DoQuery(k1991, k1991.dayOfWeek, kLabelDayOfWeek); }
U16 CX_Date1991::GetWeekOfMonth() const { return DoQuery(k1991, k1991.weekOfMonth, kLabelWeekOfMonth); }
U16 CX_Date1991::GetNumDaysInMonth() const { return DoMonthLength(k1991, kLabelMonthLength); }
U16 CX_Date1991::GetNumDaysInYear() const { return DoYearLength(k1991, kLabelYearLength); }

bool CX_Date1991::IsDateValid(U16 day, U16 month, U16 year) const
{
  return DoIsDateValid(k1991, day, month, year);
}

bool CX_Date1991::operator==(const CX_Date1991 &o) const { return Compare(o, kLabelEq) == 0; }
bool CX_Date1991::operator>(const CX_Date1991 &o) const { return Compare(o, kLabelGt) > 0; }
bool CX_Date1991::operator<(const CX_Date1991 &o) const { return Compare(o, kLabelLt) < 0; }
bool CX_Date1991::operator>=(const CX_Date1991 &o) const { return Compare(o, kLabelGe) >= 0; }
bool CX_Date1991::operator<=(const CX_Date1991 &o) const { return Compare(o, kLabelLe) <= 0; }
bool CX_Date1991::operator!=(const CX_Date1991 &o) const { return Compare(o, kLabelNe) != 0; }

/* ---- CX_Date1901 ---- */

CX_Date1901::CX_Date1901() : CX_Date1991()
{
  ERRCODE rc = MV_DateExtSet(&mDate, 1, 1, k1901.baseYear);
  if (rc != MV_OK) Fail(k1901, kLabelDefault, rc);
}

CX_Date1901::CX_Date1901(CX_DaysSince1901 count) : CX_Date1991()
{
  DoSetCount(k1901, count, k1901.baseYear, kLabelCount);
}

CX_Date1901::CX_Date1901(U16 day, U16 month, U16 year) : CX_Date1991()
{
  if (year < k1901.baseYear) Fail(k1901, kLabelYear, kRangeCode);
  ERRCODE rc = MV_DateExtSet(&mDate, day, month, year);
  if (rc != MV_OK) Fail(k1901, kLabelDmy, rc);
}

CX_Date1901::~CX_Date1901() = default;

void CX_Date1901::Set(CX_DaysSince1991 count) { DoSetCount(k1901, count, k1991.baseYear, kLabelSet1991); }
void CX_Date1901::Set(CX_DaysSince1901 count) { DoSetCount(k1901, count, k1901.baseYear, kLabelSetCount); }
void CX_Date1901::Set(U16 day, U16 month, U16 year) { DoSet(k1901, day, month, year); }
void CX_Date1901::SetToFirstDayOfMonth() { DoMove(k1901, k1901.first, kLabelFirst); }
void CX_Date1901::SetToLastDayOfMonth() { DoMove(k1901, k1901.last, kLabelLast); }
void CX_Date1901::Tomorrow() { DoMove(k1901, k1901.tomorrow, kLabelTomorrow); }
void CX_Date1901::Yesterday() { DoMove(k1901, k1901.yesterday, kLabelYesterday); }
void CX_Date1901::Offset(S16 days) { DoOffset(k1901, days); }

void CX_Date1901::Get(CX_DaysSince1991 *count) const
{
  if (mDate.dmy.Year < k1991.baseYear) Fail(k1901, kLabelGet1991Range, kRangeCode);
  U16 id = DoQuery(k1901, k1901.dayId, kLabelGet1991);
  if (count) *count = static_cast<CX_DaysSince1991>(id - (MV_DATEEXT_1991 - 1u));
}

void CX_Date1901::Get(CX_DaysSince1901 *count) const
{
  U16 id = DoQuery(k1901, k1901.dayId, kLabelGetCount);
  if (count) *count = static_cast<CX_DaysSince1901>(id);
}

void CX_Date1901::Get(U16 *day, U16 *month, U16 *year) const
{
  ERRCODE rc = MV_DateExtGet(&mDate, day, month, year);
  if (rc != MV_OK) Fail(k1901, kLabelGet, rc);
}

void CX_Date1901::Get(MV_DATE *date) const { DoGetDate(k1901, date); }
U16 CX_Date1901::GetDayOfWeek() const { return DoQuery(k1901, k1901.dayOfWeek, kLabelDayOfWeek); }
U16 CX_Date1901::GetWeekOfMonth() const { return DoQuery(k1901, k1901.weekOfMonth, kLabelWeekOfMonth); }
U16 CX_Date1901::GetNumDaysInMonth() const { return DoMonthLength(k1901, kLabelMonthLength); }
U16 CX_Date1901::GetNumDaysInYear() const { return DoYearLength(k1901, kLabelYearLength); }

bool CX_Date1901::IsDateValid(U16 day, U16 month, U16 year) const
{
  return DoIsDateValid(k1901, day, month, year);
}
