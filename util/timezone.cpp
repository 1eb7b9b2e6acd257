/* Time-zone rules: reading zones and converting times. */
#include <stdlib.h>
#include <string.h>

#include <string>

#include "morvane/mem.h"
#include "morvane/profil.h"
#include "morvane/timezone.h"

namespace {

const U32 kDay = 1440;          /* minutes */
const U32 kLineSize = 80;       /* lines, names: at most 79 characters */
const int kMaxLines = 9;        /* begin1..begin9, end1..end9 */

/* ---- days counted from 1 January 1991 = 0, in 32 bits ---- */

U32 yearLength(U32 y) { return y % 4 == 0 ? 366 : 365; }

U32 monthLength(U32 m, U32 y)
{
  static const U32 kLen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 1 && y % 4 == 0 ? 29 : kLen[m];
}

U32 dayIndex(const MV_DATE &d)
{
  U32 n = 0;
  for (U32 y = 1991; y < d.dmy.Year; y++) n += yearLength(y);
  for (U32 m = 0; m < d.dmy.Month && m < 12; m++) n += monthLength(m, d.dmy.Year);
  return n + d.dmy.Day - 1;
}

U32 yearOfIndex(U32 n)
{
  U32 y = 1991;
  while (n >= yearLength(y)) n -= yearLength(y++);
  return y;
}

U32 weekdayOfIndex(U32 n) { return (n + 2) % 7; }   /* 1 January 1991: Tuesday */

/* ---- reading ---- */

void setId(char id[TZ_SECTION_SIZE], const char *section)
{
  memset(id, 0, TZ_SECTION_SIZE);
  MV_MemStrnCopy(id, section, TZ_SECTION_SIZE);
}

const char *skipBlanks(const char *p)
{
  while (*p == ' ' || *p == '\t') p++;
  return p;
}

U32 number(const char *&p)
{
  U32 v = 0;
  while (*p >= '0' && *p <= '9') v = v * 10 + static_cast<U32>(*p++ - '0');
  return v;
}

void range(const char *&p, U32 *a, U32 *b)
{
  p = skipBlanks(p);
  *a = number(p);
  *b = *a;
  if (*p == '-') {
    p++;
    *b = number(p);
  }
}

/* [-]hours[:minutes] in minutes */
S32 offset(const char *&p)
{
  bool negative = false;
  if (*p == '-') { negative = true; p++; }
  S32 v = static_cast<S32>(number(p)) * 60;
  if (*p == ':') {
    p++;
    v += static_cast<S32>(number(p));
  }
  return negative ? -v : v;
}

ERRCODE parseLine(const char *line, TZ_ENTRY *e)
{
  const char *p = line;
  U32 minute[2], hour[2], day[2], month[2], year[2], wday[2];
  range(p, &minute[0], &minute[1]);
  range(p, &hour[0], &hour[1]);
  range(p, &day[0], &day[1]);
  range(p, &month[0], &month[1]);
  range(p, &year[0], &year[1]);
  range(p, &wday[0], &wday[1]);
  p = skipBlanks(p);
  while (*p >= 'A' && *p <= 'Z') p++;
  p = skipBlanks(p);
  const S32 adjust = offset(p);

  memset(e, 0, sizeof *e);
  ERRCODE rc = MV_DateSet(&e->from, static_cast<U16>(day[0]), static_cast<U16>(month[0] - 1), static_cast<U16>(year[0]));
  if (rc == MV_OK)
    rc = MV_DateSet(&e->to, static_cast<U16>(day[0]), static_cast<U16>(month[1] - 1), static_cast<U16>(year[1]));
  if (rc != MV_OK) return rc;
  e->min = static_cast<U16>(hour[0] * 60 + minute[0]);
  e->dayOfWeek = static_cast<U16>(wday[0] == wday[1] ? wday[0] : TZ_ANY_DAY);
  e->adjust = static_cast<TZ_ADJUST>(adjust);
  return MV_OK;
}

void destroyZone(TZ_RULE *z)
{
  if (z->beginList) MV_ListDestroy(&z->beginList);
  if (z->endList) MV_ListDestroy(&z->endList);
}

ERRCODE readLines(const char *file, const char *section, const char *kind, HLIST list)
{
  for (int n = 1; n <= kMaxLines; n++) {
    std::string key = std::string(kind) + static_cast<char>('0' + n);
    char line[kLineSize];
    ERRCODE rc = MV_GetProfileStr(file, section, key.c_str(), line, sizeof line, "");
    if (rc == MV_PROF_E_NOKEY) return MV_OK;
    if (rc != MV_OK) return rc;
    TZ_ENTRY e;
    rc = parseLine(line, &e);
    if (rc == MV_OK) rc = MV_ListAddLast(list, &e, nullptr);
    if (rc != MV_OK) return rc;
  }
  return MV_OK;
}

ERRCODE readOneSection(mv_tzrules *rules, const char *file, const char *section)
{
  TZ_RULE z;
  memset(&z, 0, sizeof z);
  ERRCODE rc = MV_ListCreate(&z.beginList, sizeof(TZ_ENTRY), 0, MV_LIST_PLAIN, nullptr, nullptr);
  if (rc == MV_OK) rc = MV_ListCreate(&z.endList, sizeof(TZ_ENTRY), 0, MV_LIST_PLAIN, nullptr, nullptr);
  if (rc == MV_OK) {
    MV_GetProfileStr(file, section, "name", z.name, kLineSize, "");
    MV_GetProfileStr(file, section, "country", z.country, kLineSize, "");
    rc = readLines(file, section, "begin", z.beginList);
  }
  if (rc == MV_OK) rc = readLines(file, section, "end", z.endList);
  if (rc == MV_OK) {
    char id[TZ_SECTION_SIZE];
    setId(id, section);
    rc = MV_ListAddLast(rules->list, id, &z);
  }
  if (rc != MV_OK) destroyZone(&z);
  return rc;
}

ERRCODE destroyZoneList(HLIST *pList)
{
  if (!pList || !*pList) return MV_OK;
  char id[TZ_SECTION_SIZE];
  TZ_RULE z;
  for (ERRCODE rc = MV_ListGetFirst(*pList, id, &z); rc == MV_OK; rc = MV_ListGetNext(*pList, id, &z))
    destroyZone(&z);
  return MV_ListDestroy(pList);
}

/* ---- the year's transitions ---- */

struct Interval {
  U32 beginDay, beginMin;       /* day index and minute of the begin */
  U32 endDay, endMin;
  int flag;                     /* 0: begin to end is daylight time */
  S32 daylight, standard;       /* the smaller and the larger adjustment */
};

ERRCODE entryForYear(HLIST list, U32 year, TZ_ENTRY *out)
{
  TZ_ENTRY e;
  for (ERRCODE rc = MV_ListGetFirst(list, &e, nullptr); rc == MV_OK; rc = MV_ListGetNext(list, &e, nullptr)) {
    if (e.from.dmy.Year <= year && year <= e.to.dmy.Year) {
      *out = e;
      return MV_OK;
    }
  }
  return TZ_ERR_NOYEAR;
}

ERRCODE transitionDay(const TZ_ENTRY &e, U32 year, U32 *day)
{
  MV_DATE d;
  ERRCODE rc = MV_DateSet(&d, e.from.dmy.Day, e.from.dmy.Month, static_cast<U16>(year));
  if (rc != MV_OK) return rc;
  U32 n = dayIndex(d);
  if (e.dayOfWeek < 7)
    while (weekdayOfIndex(n) != e.dayOfWeek) n++;
  *day = n;
  return MV_OK;
}

ERRCODE findInterval(mv_tzrules *rules, const char *zone, U32 year, Interval *iv)
{
  if (!rules || !zone) return TZ_ERR_NOZONE;
  char id[TZ_SECTION_SIZE];
  setId(id, zone);
  TZ_RULE z;
  ERRCODE rc = MV_ListGet(rules->list, id, &z);
  if (rc != MV_OK) return rc;
  TZ_ENTRY b, e;
  rc = entryForYear(z.beginList, year, &b);
  if (rc == MV_OK) rc = entryForYear(z.endList, year, &e);
  if (rc == MV_OK) rc = transitionDay(b, year, &iv->beginDay);
  if (rc == MV_OK) rc = transitionDay(e, year, &iv->endDay);
  if (rc != MV_OK) return rc;
  iv->beginMin = b.min;
  iv->endMin = e.min;
  iv->flag = b.adjust < e.adjust ? 0 : 1;
  iv->daylight = b.adjust < e.adjust ? b.adjust : e.adjust;
  iv->standard = b.adjust < e.adjust ? e.adjust : b.adjust;
  return MV_OK;
}

/* Parts of a zone text: STD [-]h[:mm] [DST] */
struct ZoneText {
  std::string standardName, daylightName;
  S32 offset = 0;               /* minutes west of Greenwich */
};

ZoneText parseZone(const char *zone)
{
  ZoneText z;
  const char *p = zone ? zone : "";
  while (*p >= 'A' && *p <= 'Z') z.standardName += *p++;
  z.offset = offset(p);
  if (!*p) {
    z.daylightName = z.standardName;
  } else {
    while (*p >= 'A' && *p <= 'Z') z.daylightName += *p++;
  }
  return z;
}

/* The offset of a zone text alone (its standard name skipped). */
S32 zoneOffset(const char *zone)
{
  const char *p = zone ? zone : "";
  while (*p >= 'A' && *p <= 'Z') p++;
  return offset(p);
}

/* Whether the zone has no begin and no end line at all: such a zone keeps
** its standard time, the offset of its zone text, the whole year. */
bool withoutTransitions(mv_tzrules *rules, const char *zone)
{
  if (!rules || !zone) return false;
  char id[TZ_SECTION_SIZE];
  setId(id, zone);
  TZ_RULE z;
  if (MV_ListGet(rules->list, id, &z) != MV_OK) return false;
  U32 begins = 0, ends = 0;
  MV_ListGetElemNum(z.beginList, &begins);
  MV_ListGetElemNum(z.endList, &ends);
  return begins == 0 && ends == 0;
}

/* The type of local (or estimated local) time t. */
ERRCODE typeOf(mv_tzrules *rules, const char *zone, U32 t, TZ_TYPE *type, Interval *ivOut)
{
  const U32 day = t / kDay;
  const S32 m = static_cast<S32>(t % kDay);
  Interval iv;
  if (withoutTransitions(rules, zone)) {
    memset(&iv, 0, sizeof iv);
    iv.flag = 1;
    iv.daylight = iv.standard = zoneOffset(zone);
    if (ivOut) *ivOut = iv;
    *type = TZ_TYPE_STANDARD;
    return MV_OK;
  }
  ERRCODE rc = findInterval(rules, zone, yearOfIndex(day), &iv);
  if (rc != MV_OK) return rc;
  if (ivOut) *ivOut = iv;
  const S32 b = static_cast<S32>(iv.beginMin), e = static_cast<S32>(iv.endMin);
  const bool onBegin = day == iv.beginDay, onEnd = day == iv.endDay;
  if (iv.flag == 0) {
    if (onBegin && b - 60 <= m && m < b) return TZ_ERR_SKIPPED;
    if (onEnd && e <= m && m < e + 60) { *type = TZ_TYPE_REPEATED; return MV_OK; }
  } else {
    if (onEnd && e - 60 <= m && m < e) return TZ_ERR_SKIPPED;
    if (onBegin && b <= m && m < b + 60) { *type = TZ_TYPE_REPEATED; return MV_OK; }
  }
  const bool afterBegin = day > iv.beginDay || (onBegin && m >= b);
  const bool beforeEnd = day < iv.endDay || (onEnd && m < e);
  const bool inside = afterBegin && beforeEnd;
  *type = (inside != (iv.flag != 0)) ? TZ_TYPE_DAYLIGHT : TZ_TYPE_STANDARD;
  return MV_OK;
}

void typeName(const char *zone, TZ_TYPE type, char *out, U32 size)
{
  if (!out || size == 0) return;
  ZoneText z = parseZone(zone);
  MV_MemStrnCopy(out, type == TZ_TYPE_DAYLIGHT ? z.daylightName.c_str() : z.standardName.c_str(), size);
}

ERRCODE timeAdjust(mv_tzrules *rules, const char *zone, U32 t, TZ_TYPE expected, S32 *adjust, TZ_TYPE *typeOut)
{
  TZ_TYPE type = 0;
  Interval iv;
  ERRCODE rc = typeOf(rules, zone, t, &type, &iv);
  if (rc != MV_OK) return rc;
  if (expected != 0) {
    if (type == TZ_TYPE_REPEATED) type = expected;
    else if (type != expected) return TZ_ERR_TYPE;
  }
  if (type == TZ_TYPE_DAYLIGHT) *adjust = iv.daylight;
  else if (type == TZ_TYPE_STANDARD) *adjust = iv.standard;
  else if (type == TZ_TYPE_REPEATED) return TZ_ERR_AMBIGUOUS;
  else return TZ_ERR_TYPE;
  if (typeOut) *typeOut = type;
  return MV_OK;
}

void copyText(char *out, U32 size, const char *text)
{
  if (out && size) MV_MemStrnCopy(out, text, size);
}

} // namespace

ERRCODE MV_TZRulesCreate(mv_tzrules **pRules, const char *file, const char *section)
{
  if (!pRules) return TZ_ERR_NOMEM;
  *pRules = nullptr;
  mv_tzrules *rules = static_cast<mv_tzrules *>(calloc(1, sizeof(mv_tzrules)));
  if (!rules) return TZ_ERR_NOMEM;
  ERRCODE rc = MV_ListCreate(&rules->list, TZ_SECTION_SIZE, sizeof(TZ_RULE), MV_LIST_PLAIN, MV_MemStrnCmp, nullptr);
  if (rc == MV_OK && section) {
    MVBOOL present = MV_FALSE;
    rc = MV_IsAProfileSection(file, section, &present);
    if (rc == MV_OK && !present) rc = TZ_ERR_NOZONE;
    if (rc == MV_OK) rc = readOneSection(rules, file, section);
  } else if (rc == MV_OK) {
    HLIST names = nullptr;
    rc = MV_GetProfileSections(file, &names);
    char name[MV_PROF_SECTNAME_SIZE];
    ERRCODE e = rc == MV_OK ? MV_ListGetFirst(names, name, nullptr) : MV_LIST_EEND;
    for (; rc == MV_OK && e == MV_OK; e = MV_ListGetNext(names, name, nullptr))
      rc = readOneSection(rules, file, name);
    if (names) MV_ListDestroy(&names);
  }
  if (rc != MV_OK) {
    MV_TZRulesDestroy(&rules);
    return rc;
  }
  *pRules = rules;
  return MV_OK;
}

ERRCODE MV_TZRulesDestroy(mv_tzrules **pRules)
{
  if (!pRules || !*pRules) return MV_OK;
  ERRCODE rc = destroyZoneList(&(*pRules)->list);
  free(*pRules);
  *pRules = nullptr;
  return rc;
}

ERRCODE MV_TZRulesListDestroy(HLIST *pList)
{
  return destroyZoneList(pList);
}

ERRCODE MV_TZFind(mv_tzrules *rules, const char *section, char *name, U32 nameSize,
                  char *country, U32 countrySize)
{
  copyText(name, nameSize, "");
  copyText(country, countrySize, "");
  if (!rules || !section) return TZ_ERR_NOZONE;
  char id[TZ_SECTION_SIZE];
  setId(id, section);
  TZ_RULE z;
  if (MV_ListGet(rules->list, id, &z) != MV_OK) return TZ_ERR_NOZONE;
  copyText(name, nameSize, z.name);
  copyText(country, countrySize, z.country);
  return MV_OK;
}

ERRCODE MV_TZEnum(mv_tzrules *rules, U32 mode, char *section, U32 sectionSize,
                  char *name, U32 nameSize, char *country, U32 countrySize, MVBOOL *end)
{
  if (mode != TZ_ENUM_FIRST && mode != TZ_ENUM_NEXT) return TZ_ERR_ENUMMODE;
  copyText(section, sectionSize, "");
  copyText(name, nameSize, "");
  copyText(country, countrySize, "");
  if (end) *end = MV_TRUE;
  if (!rules) return MV_OK;
  char id[TZ_SECTION_SIZE + 1] = {0};
  TZ_RULE z;
  ERRCODE rc = mode == TZ_ENUM_FIRST ? MV_ListGetFirst(rules->list, id, &z) : MV_ListGetNext(rules->list, id, &z);
  if (rc == MV_LIST_EEND) return MV_OK;
  if (rc != MV_OK) return rc;
  copyText(section, sectionSize, id);
  copyText(name, nameSize, z.name);
  copyText(country, countrySize, z.country);
  if (end) *end = MV_FALSE;
  return MV_OK;
}

ERRCODE MV_TZGetLocalType(mv_tzrules *rules, const char *zone, TZ_TYPE *type, U32 local)
{
  TZ_TYPE t = 0;
  ERRCODE rc = typeOf(rules, zone, local, &t, nullptr);
  if (rc == MV_OK && type) *type = t;
  return rc;
}

ERRCODE MV_TZFromLocalTimeToUTC(mv_tzrules *rules, const char *zone, U32 *utc, U32 local, TZ_TYPE type)
{
  S32 adjust = 0;
  ERRCODE rc = timeAdjust(rules, zone, local, type, &adjust, nullptr);
  if (rc == MV_OK && utc) *utc = local + static_cast<U32>(adjust);
  return rc;
}

ERRCODE MV_TZFromUTCToLocalTime(mv_tzrules *rules, const char *zone, U32 *local, TZ_TYPE *type,
                                U32 utc, char *typeNameOut, U32 typeNameSize)
{
  copyText(typeNameOut, typeNameSize, "");
  S32 s = zoneOffset(zone);
  TZ_TYPE t = 0;
  ERRCODE rc = typeOf(rules, zone, utc - static_cast<U32>(s), &t, nullptr);
  if (rc == TZ_ERR_SKIPPED) {
    s -= 60;
    rc = typeOf(rules, zone, utc - static_cast<U32>(s), &t, nullptr);
  }
  if (rc != MV_OK) return rc;
  if (t == TZ_TYPE_REPEATED) {
    s -= 120;
    t = TZ_TYPE_STANDARD;
  }
  S32 adjust = 0;
  TZ_TYPE got = 0;
  rc = timeAdjust(rules, zone, utc - static_cast<U32>(s), t, &adjust, &got);
  if (rc != MV_OK) return rc;
  if (local) *local = utc - static_cast<U32>(adjust);
  if (type) *type = got;
  typeName(zone, got, typeNameOut, typeNameSize);
  return MV_OK;
}

ERRCODE MV_TZSteadyUTCSpan(mv_tzrules *rules, const char *zone, U32 utc, U32 *first, U32 *last)
{
  /* The conversion reads the local day of utc less the zone text's offset;
  ** on a day no transition falls on, every minute has that day's type. */
  *first = *last = utc;
  const U32 s = static_cast<U32>(zoneOffset(zone));
  const U32 day = (utc - s) / kDay;
  if (!withoutTransitions(rules, zone)) {
    Interval iv;
    ERRCODE rc = findInterval(rules, zone, yearOfIndex(day), &iv);
    if (rc != MV_OK) return rc;
    if (day == iv.beginDay || day == iv.endDay) return MV_OK;
  }
  const U32 lo = day * kDay + s, hi = lo + (kDay - 1);
  if (lo <= utc && utc <= hi) {   // no wrap around the ends of the minutes
    *first = lo;
    *last = hi;
  }
  return MV_OK;
}
