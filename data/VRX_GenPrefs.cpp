/* General preferences: derived formats and the formatting of names, dates,
** times and durations. */
#include "VRX_GenPrefs.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "VRX_DateAndTime.h"
#include "VRX_Strftime.h"

VRX_GEN_PREFS VRX_GenPrefs::sPrefs = {};
int VRX_GenPrefs::sInitialised = 0;

namespace {
void Store(char *field, size_t size, const VRX_String &text)
{
  snprintf(field, size, "%s", text.GetText() ? text.GetText() : "");
}

/* Person formats by name format, then given (4), surname (2), initials (1)
** present. */
const char *const kPersonFormats[5][8] = {
    {"", "", "%sn", "%sn", "%gn", "%gn", "%gn %sn", "%gn %sn"},
    {"", "%in.", "%sn", "%in. %sn", "%gn", "%gn %in.", "%gn %sn", "%gn %in. %sn"},
    {"", "%in.", "%sn", "%sn, %in.", "%gn", "%gn %in.", "%gn %sn", "%gn %sn, %in."},
    {"", "", "%sn", "%sn", "%gn", "%gn", "%sn, %gn", "%sn, %gn"},
    {"", "%in.", "%sn", "%sn, %in.", "%gn", "%gn %in.", "%sn, %gn", "%sn, %gn %in."},
};

/* Resource formats by resource format, then name (2), number (1) present. */
const char *const kResourceFormats[3][4] = {
    {"", "", "%re", "%re"},
    {"", "%rn", "%re", "%re, %rn"},
    {"", "%rn", "%re", "%rn, %re"},
};

int Clip(S32 value, int count)
{
  return value < 0 || value >= count ? 0 : value;
}
}

void VRX_GenPrefs::SetDefaults(VRX_GEN_PREFS &p)
{
  memset(&p, 0, sizeof p);
  p.NameFormat = 4;
  p.AddResourceAddress = 1;
  strcpy(p.DateSeperator, "-");
  p.LongDateWeekDay = 2;
  p.LongDateYear = 1;
  CalcFormats(p);
}

void VRX_GenPrefs::CalcShortDateFormat(VRX_GEN_PREFS &p)
{
  VRX_String f;
  f.Load(p.ShortDateOrder == 1 ? 20001 : p.ShortDateOrder == 2 ? 20002 : 20000);
  if (p.Century)
    f.FindAndReplaceAll("%y", "%Y");
  const char *sep = p.DateSeperator[0] == '\0' ? "-" : p.DateSeperator[0] == '%' ? "%%" : nullptr;
  char own[2] = {p.DateSeperator[0], '\0'};
  if (!sep)
    sep = own;
  f.FindAndReplaceAll("%1", sep);
  f.FindAndReplaceAll("%2", sep);
  Store(p.ShortDateFormat, sizeof p.ShortDateFormat, f);
}

void VRX_GenPrefs::CalcLongDateFormat(VRX_GEN_PREFS &p)
{
  VRX_String f;
  f.Load(p.LongDateOrder == 1 ? 20033 : p.LongDateOrder == 2 ? 20034 : 20032);
  if (p.LongDateWeekDay == 0)
    f.FindAndReplaceAll("%A, ", "");
  else if (p.LongDateWeekDay == 1)
    f.FindAndReplaceAll("%A", "%a");
  if (p.LongDateDay == 1)
    f.FindAndReplaceAll("%1d", "%d");
  if (p.LongDateMonth == 0)
    f.FindAndReplaceAll("%F", "%h");
  if (p.LongDateYear == 0)
    f.FindAndReplaceAll("%Y", "%y");
  Store(p.LongDateFormat, sizeof p.LongDateFormat, f);
}

void VRX_GenPrefs::CalcTimeFormat(VRX_GEN_PREFS &p)
{
  VRX_String f;
  f.Load(p.Use24Hour ? 20099 : 20098);
  Store(p.TimeFormat, sizeof p.TimeFormat, f);
}

void VRX_GenPrefs::CalcFormats(VRX_GEN_PREFS &p)
{
  CalcShortDateFormat(p);
  CalcLongDateFormat(p);
  CalcTimeFormat(p);
}

const char *VRX_GenPrefs::GetAttendeeNameFormat(const OVIAPI_Item &item, const VRX_GEN_PREFS &p)
{
  const int index = (item.X400_Name.GivenName[0] ? 4 : 0) + (item.X400_Name.SurName[0] ? 2 : 0) +
                    (item.X400_Name.Initials[0] ? 1 : 0);
  return kPersonFormats[Clip(p.NameFormat, 5)][index];
}

const char *VRX_GenPrefs::GetResourceNameFormat(const OVIAPI_Item &item, const VRX_GEN_PREFS &p)
{
  const int index = (item.ResourceName[0] ? 2 : 0) + (item.ResourceNo[0] ? 1 : 0);
  return kResourceFormats[Clip(p.ResFormat, 3)][index];
}

void VRX_GenPrefs::FormatFullNameByPrefs(const VRX_String &given, const VRX_String &surname, VRX_String &out,
                                         const VRX_GEN_PREFS &p)
{
  const std::string g = given.GetText() ? given.GetText() : "";
  const std::string s = surname.GetText() ? surname.GetText() : "";
  std::string r;
  if (p.NameFormat >= 3)
    r = s + (s.empty() ? "" : ", ") + g;
  else
    r = g + (g.empty() ? "" : " ") + s;
  out = r.c_str();
}

void VRX_GenPrefs::FormatItemShortName(const OVIAPI_Item &item, VRX_String &out)
{
  const U16 id = item.ItemKey.ItemId;
  if (item.Type == 0 && (id == 1 || id == 2 || id == 3 || id == 6)) {
    out = item.X400_Name.GivenName;
    return;
  }
  std::string r;
  if (item.Type == OVIAPI_ITEMTYPE_PERSON) {
    // Parts that are empty are left out.
    for (const char *part : {item.X400_Name.GivenName, item.X400_Name.Initials, item.X400_Name.SurName}) {
      if (!part[0])
        continue;
      if (!r.empty())
        r += '.';
      r += part[0];
    }
  } else if (item.Type == OVIAPI_ITEMTYPE_RESOURCE && item.ResourceName[0]) {
    const std::string name(item.ResourceName, strnlen(item.ResourceName, sizeof item.ResourceName));
    const std::string number(item.ResourceNo, strnlen(item.ResourceNo, sizeof item.ResourceNo));
    if (number.empty()) {
      r = name.substr(0, 7);
    } else {
      const std::string num = number.substr(0, 3);
      size_t i = name.find_first_not_of(' ');
      if (i == std::string::npos)
        i = name.size();
      const size_t end1 = name.find(' ', i);
      const size_t second = end1 == std::string::npos ? std::string::npos : name.find_first_not_of(' ', end1);
      if (second != std::string::npos) {
        r = std::string(1, name[i]) + "." + name[second] + " " + num;
      } else {
        r = name.substr(i) + " " + num;
      }
    }
  }
  out = r.c_str();
}

void VRX_GenPrefs::FormatShortDate(const struct tm &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  MV_strftime(out, p.ShortDateFormat, &date);
}

void VRX_GenPrefs::FormatLongDate(const struct tm &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  MV_strftime(out, p.LongDateFormat, &date);
}

namespace {
struct tm FromOviapi(const OVIAPI_Date &d)
{
  struct tm t;
  memset(&t, 0, sizeof t);
  t.tm_mday = d.Day;
  t.tm_mon = d.Month;
  t.tm_year = d.Year - 1900;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  mktime(&t);   // the weekday
  return t;
}
}

void VRX_GenPrefs::FormatShortOviapiDate(const OVIAPI_Date &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  const struct tm t = FromOviapi(date);
  FormatShortDate(t, out, p);
}

void VRX_GenPrefs::FormatLongOviapiDate(const OVIAPI_Date &date, VRX_String &out, const VRX_GEN_PREFS &p)
{
  const struct tm t = FromOviapi(date);
  FormatLongDate(t, out, p);
}

void VRX_GenPrefs::FormatLocalTime(U32 local, VRX_String &out, const VRX_GEN_PREFS &p)
{
  LocalTimeFormat(local, p.TimeFormat, out);
}

void VRX_GenPrefs::FormatTime(U32 utc, VRX_String &out, const VRX_GEN_PREFS &p)
{
  FormatLocalTime(UTCToLocal(utc), out, p);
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
  char buffer[64];
  VRX_String unit;
  if (minutes % 60 == 0) {
    unit.Load(21218);
    snprintf(buffer, sizeof buffer, "%ld %s", (long)(minutes / 60), unit.GetText());
  } else if (minutes < 60) {
    unit.Load(21217);
    snprintf(buffer, sizeof buffer, "%ld %s", (long)minutes, unit.GetText());
  } else {
    VRX_String f;
    f.Load(21230);
    snprintf(buffer, sizeof buffer, "%ld h: %ld", (long)(minutes / 60), (long)(minutes % 60));
  }
  out = buffer;
}
