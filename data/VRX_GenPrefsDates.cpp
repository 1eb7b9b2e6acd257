/* General preferences: dates, times, durations and the time-zone suffix. */
#include <stdio.h>
#include <string.h>

#include "VRX_DateAndTime.h"
#include "VRX_Database.h"
#include "VRX_GenPrefs.h"
#include "VRX_OviapiDate.h"
#include "VRX_Strftime.h"
#include "VRX_TimeZones.h"

namespace {
/* Replaces the first occurrence only. */
void ReplaceFirst(VRX_String &text, const char *find, const char *repl) { text.FindAndReplace(find, 0, repl); }

/* A loaded duration text is used only when it holds exactly two "%ld"
** conversions and no other; anything else falls back to the built-in one. */
bool IsTwoLongFormat(const char *f)
{
  int count = 0;
  for (const char *p = strchr(f, '%'); p; p = strchr(p + 1, '%')) {
    if (strncmp(p, "%ld", 3) != 0)
      return false;
    count++;
  }
  return count == 2;
}
}  // namespace

void VRX_GenPrefs::FormatShortDate(const MV_DATE &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  MVDateToString(date, p.ShortDateFormat, out);
}

void VRX_GenPrefs::FormatLongDate(const MV_DATE &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  MVDateToString(date, p.LongDateFormat, out);
}

void VRX_GenPrefs::FormatShortDate(const struct tm &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  MV_strftime(out, p.ShortDateFormat, &date);
}

void VRX_GenPrefs::FormatLongDate(const struct tm &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  MV_strftime(out, p.LongDateFormat, &date);
}

void VRX_GenPrefs::FormatShortOviapiDate(const OVIAPI_Date &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  struct tm t;
  memset(&t, 0, sizeof t);
  OviapiDateToANSITime(date, &t);
  FormatShortDate(t, out, p);
}

void VRX_GenPrefs::FormatLongOviapiDate(const OVIAPI_Date &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  struct tm t;
  memset(&t, 0, sizeof t);
  OviapiDateToANSITime(date, &t);
  FormatLongDate(t, out, p);
}

void VRX_GenPrefs::FormatLongWeekToDate(const MV_DATE &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  VRX_String f;
  f.Load(p.LongDateOrder == 1 ? 20116 : 20117);
  if (p.LongDateWeekDay == 0)
    ReplaceFirst(f, "%A, ", "");
  else if (p.LongDateWeekDay == 1)
    ReplaceFirst(f, "%A", "%a");
  if (p.LongDateMonth == 1)
    ReplaceFirst(f, "%h", "%F");
  if (p.LongDateDay == 1)
    ReplaceFirst(f, "%1d", "%d");
  VRX_String to;
  to.Load(20118);
  f += to;
  MVDateToString(date, f.GetText(), out);
}

void VRX_GenPrefs::FormatMonthYearDate(const MV_DATE &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  VRX_String f;
  f.Load(p.LongDateOrder == 2 ? 20097 : 20096);
  if (p.LongDateMonth == 0)
    ReplaceFirst(f, "%F", "%h");
  if (p.LongDateYear == 0)
    ReplaceFirst(f, "%Y", "%y");
  MVDateToString(date, f.GetText(), out);
}

void VRX_GenPrefs::FormatLocalTime(U32 local, VRX_String &out, const VRX_GEN_PREFS &p)
{
  LocalTimeFormat(local, p.TimeFormat, out);
}

void VRX_GenPrefs::FormatTime(U32 utc, VRX_String &out, const VRX_GEN_PREFS &p)
{
  FormatLocalTime(UTCToLocal(utc), out, p);
}

void VRX_GenPrefs::FormatDateAtTime(U32 utc, VRX_String &out, const VRX_GEN_PREFS &p)
{
  LocalTimeFormat(UTCToLocal(utc), (U16)(p.Use24Hour ? 20180 : 20107), out);
}

void VRX_GenPrefs::FormatTimeRange(U32 utcStart, U32 utcEnd, VRX_String &out, const VRX_GEN_PREFS &p)
{
  VRX_String a, b;
  FormatTime(utcStart, a, p);
  FormatTime(utcEnd, b, p);
  char buffer[50];
  snprintf(buffer, sizeof buffer, "%s-%s", a.GetText(), b.GetText());
  out = buffer;
}

void VRX_GenPrefs::FormatDuration(unsigned long minutes, VRX_String &out)
{
  char buffer[128];
  VRX_String text;
  if (minutes % 60 == 0) {
    text.Load(21218);
    snprintf(buffer, sizeof buffer, "%ld %s", (long)(minutes / 60), text.GetText());
  } else if (minutes < 60) {
    text.Load(21217);
    snprintf(buffer, sizeof buffer, "%ld %s", (long)minutes, text.GetText());
  } else {
    text.Load(21230);
    const char *f = IsTwoLongFormat(text.GetText()) ? text.GetText() : "%ld h: %ld";
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(buffer, sizeof buffer, f, (long)(minutes / 60), (long)(minutes % 60));
#pragma GCC diagnostic pop
  }
  out = buffer;
}

void VRX_GenPrefs::FormatTimeZoneSuffix(VRX_Database &db, VRX_String &out)
{
  out = "";
  VRX_TimeZones *zones = db.GetTZ();
  if (zones && zones->GetSessionTimeZone().GetSize()) {
    out = " - ";
    out += zones->GetSessionTimeZone();
  }
}
