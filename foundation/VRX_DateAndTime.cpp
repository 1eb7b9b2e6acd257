/* Conversions between minutes, dates and broken-down times. */
#include "VRX_DateAndTime.h"

#include <cstring>

#include "VRX_CDate.h"
#include "VRX_DatabaseLink.h"
#include "VRX_Except.h"
#include "VRX_TimeZones.h"
#include "morvane/cxdate.h"

namespace {

const char kModule[] = "VRX_DateAndTime";

VRX_TimeZones &SessionZones(long label) {
  VRX_DatabaseLink *database = VRX_GetDatabaseLink();
  VRX_TimeZones *zones = database ? database->GetTZ() : nullptr;
  if (!zones) VRX_Except::ThrowServiceError(kModule, label, TZ_ERR_NOZONE);
  return *zones;
}

S16 Compare(const MV_DATE &a, const MV_DATE &b) {
  MV_DATE ca = a;
  MV_DATE cb = b;
  S16 result = 0;
  ERRCODE rc = MV_DateCompare(&ca, &cb, &result);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 1500, rc);
  return result;
}

}  // namespace

time_t LocalTimeToANSICalendarTime(U32 minutes) {
  return static_cast<time_t>(static_cast<long long>(minutes) * 60 + kSecondsFrom1970To1991);
}

void MV_HostLocalTimeToAnsiStruct(U32 minutes, struct tm *out) {
  if (!out) return;
  std::memset(out, 0, sizeof *out);
  time_t seconds = LocalTimeToANSICalendarTime(minutes);
  gmtime_r(&seconds, out);
}

U32 UTCToLocal(U32 utc, TZ_TYPE *type) { return SessionZones(700).UTCToLocalTime(utc, type); }

U32 LocalToUTC(U32 local, TZ_TYPE type) {
  VRX_TimeZones &zones = SessionZones(701);
  if (type == 0) type = zones.GetLocalType(local, 0);
  return zones.LocalTimeToUTC(local, type);
}

U32 LocalDayIdToLocalTime(U16 n) { return static_cast<U32>(n) * kMinutesPerDay; }

ERRCODE DateToLocalTime(const MV_DATE &date, U32 &out) {
  MV_DATE copy = date;
  U16 dayId = 0;
  ERRCODE rc = MV_DateGetDayId(&copy, &dayId);
  if (rc != MV_OK) return rc;
  out = (static_cast<U32>(dayId) - 1u) * kMinutesPerDay;
  return MV_OK;
}

ERRCODE DateToUTCTime(const MV_DATE &date, U32 &out) {
  U32 local = 0;
  ERRCODE rc = DateToLocalTime(date, local);
  if (rc != MV_OK) return rc;
  out = LocalToUTC(local, 0);
  return MV_OK;
}

U16 VRX_DateToLocalTime(const VRX_CDate &date, U32 &out) {
  U16 dayId = date.GetDayId();
  out = (static_cast<U32>(dayId) - 1u) * kMinutesPerDay;
  return dayId;
}

U16 VRX_DateToUTCTime(const VRX_CDate &date, U32 &out) {
  U32 local = 0;
  U16 dayId = VRX_DateToLocalTime(date, local);
  out = LocalToUTC(local, 0);
  return dayId;
}

ERRCODE LocalTimeToDate(U32 local, MV_DATE &date) {
  struct tm t;
  MV_HostLocalTimeToAnsiStruct(local, &t);
  return MV_DateSet(&date, static_cast<U16>(t.tm_mday), static_cast<U16>(t.tm_mon),
                    static_cast<U16>(t.tm_year + 1900));
}

ERRCODE UTCTimeToDate(U32 utc, MV_DATE &date) { return LocalTimeToDate(UTCToLocal(utc), date); }

ERRCODE GetTodayDate(MV_DATE &date) { return UTCTimeToDate(MV_GetCurrentHostUTCTime(), date); }

U32 GetTodayStartTime() {
  MV_DATE today;
  std::memset(&today, 0, sizeof today);
  ERRCODE rc = GetTodayDate(today);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 718, rc);
  U32 start = 0;
  rc = DateToUTCTime(today, start);
  if (rc != MV_OK) VRX_Except::ThrowServiceError(kModule, 719, rc);
  return start;
}

int LeapYear(U16 year) { return (year & 3u) == 0 ? 1 : 0; }

bool SameDate(const MV_DATE &a, const MV_DATE &b) {
  return a.dmy.Day == b.dmy.Day && a.dmy.Month == b.dmy.Month && a.dmy.Year == b.dmy.Year;
}

bool MV_DateValid(U16 day, U16 month, U16 year) {
  MV_DATE date;
  std::memset(&date, 0, sizeof date);
  if (MV_DateSet(&date, day, month, year) != MV_OK) return false;
  return MV_DateValid(date);
}

bool MV_DateValid(const MV_DATE &date) {
  U16 year = date.dmy.Year;
  if (year < 1991 || year > 2037) return false;
  if (year == 1991 && date.dmy.Month == 0) return false;
  if (year == 2037 && date.dmy.Month == 11) return false;
  return true;
}

void ValidateFirstDayOfWeek(U16 &first, bool showSaturday, bool showSunday) {
  if (first > 6) first = 6;
  if (first == 6 && !showSaturday) first = 0;
  if (first == 0 && !showSunday) first = 1;
}

ERRCODE DayMonthYearToANSITime(U16 day, U16 month, U16 year, struct tm *out) {
  if (!out) return MV_DATE_ERR_NO_RECORD;
  std::memset(out, 0, sizeof *out);
  out->tm_mday = day;
  out->tm_mon = month;
  out->tm_year = static_cast<int>(year) - 1900;
  MV_DATE date;
  std::memset(&date, 0, sizeof date);
  ERRCODE rc = MV_DateExtSet(&date, day, month, year);
  U16 weekday = 0;
  if (rc == MV_OK) rc = MV_DateExtGetDayOfWeek(&date, &weekday);
  if (rc == MV_OK) out->tm_wday = weekday;
  return rc;
}

bool operator==(const MV_DATE &a, const MV_DATE &b) { return Compare(a, b) == 0; }
bool operator>(const MV_DATE &a, const MV_DATE &b) { return Compare(a, b) > 0; }
bool operator<(const MV_DATE &a, const MV_DATE &b) { return Compare(a, b) < 0; }
