/* Zone names on vCalendar times, read from the system's zone database. */
#include "vcalzone.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <string>
#include <vector>

#include "vcalchar.h"
#include "vcalcheck.h"

namespace {

const long long k1991 = 662688000;   /* 1 January 1991 in seconds since 1970 */

/* A zone's table: its changes of offset, the offset before the first,
** and the rule of the years after the last. */
struct Rule {
  bool ok = false, dst = false;
  long stdOff = 0, dstOff = 0;         /* seconds ahead of UTC */
  struct When {
    char kind = 'M';                   /* 'M' month.week.day, 'J' day 1-365 without 29 February, 'N' day 0-365 */
    int month = 0, week = 0, day = 0;
    long time = 7200;                  /* seconds after the local midnight */
  } start, end;
};

struct Zone {
  std::string name;
  bool known = false;
  std::vector<long long> times;        /* UTC seconds of each change */
  std::vector<long> offsets;           /* the offset from each change on */
  long first = 0;                      /* the offset before the first change */
  Rule rule;
};

long long Big(const unsigned char *p, int n)
{
  unsigned long long v = 0;
  for (int i = 0; i < n; i++) v = v << 8 | p[i];
  if (n == 4) return static_cast<long long>(static_cast<int32_t>(static_cast<uint32_t>(v)));
  return static_cast<long long>(v);
}

bool SafeName(const char *name)
{
  const size_t n = strlen(name);
  if (n == 0 || n > 120 || name[0] == '/' || name[0] == '.' || strstr(name, "..") != nullptr) return false;
  for (const char *c = name; *c; c++)
    if (!vcIsAlnum(*c) && *c != '/' && *c != '_' && *c != '+' && *c != '-' && *c != '.') return false;
  return true;
}

/* [+-]hh[:mm[:ss]] in seconds; false without digits. */
bool ReadClock(const char *&p, long &seconds)
{
  bool negative = *p == '-';
  if (*p == '+' || *p == '-') p++;
  if (!vcIsDigit(*p)) return false;
  long parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; i++) {
    if (i > 0) {
      if (*p != ':' || !vcIsDigit(p[1])) break;
      p++;
    }
    while (vcIsDigit(*p)) parts[i] = parts[i] * 10 + (*p++ - '0');
  }
  seconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
  if (negative) seconds = -seconds;
  return true;
}

bool ReadZoneAbbreviation(const char *&p)
{
  if (*p == '<') {
    const char *close = strchr(p, '>');
    if (close == nullptr) return false;
    p = close + 1;
    return true;
  }
  const char *from = p;
  while (vcIsLetter(*p)) p++;
  return p - from >= 3;
}

bool ReadWhen(const char *&p, Rule::When &w)
{
  if (*p == 'M') {
    p++;
    w.kind = 'M';
    w.month = static_cast<int>(strtol(p, const_cast<char **>(&p), 10));
    if (*p++ != '.') return false;
    w.week = static_cast<int>(strtol(p, const_cast<char **>(&p), 10));
    if (*p++ != '.') return false;
    w.day = static_cast<int>(strtol(p, const_cast<char **>(&p), 10));
    if (w.month < 1 || w.month > 12 || w.week < 1 || w.week > 5 || w.day < 0 || w.day > 6) return false;
  } else {
    w.kind = *p == 'J' ? 'J' : 'N';
    if (*p == 'J') p++;
    if (!vcIsDigit(*p)) return false;
    w.day = static_cast<int>(strtol(p, const_cast<char **>(&p), 10));
  }
  w.time = 7200;
  if (*p == '/') {
    p++;
    if (!ReadClock(p, w.time)) return false;
  }
  return true;
}

/* A POSIX TZ rule as the last line of a TZif file holds it. */
Rule ReadRule(const char *text)
{
  Rule r;
  const char *p = text;
  long west = 0;
  if (!ReadZoneAbbreviation(p) || !ReadClock(p, west)) return r;
  r.stdOff = -west;
  r.ok = true;
  if (*p == '\0') return r;
  if (!ReadZoneAbbreviation(p)) return Rule();
  r.dstOff = r.stdOff + 3600;
  if (*p != ',' && *p != '\0') {
    if (!ReadClock(p, west)) return Rule();
    r.dstOff = -west;
  }
  if (*p != ',') return Rule();   /* a summer time without its rule */
  p++;
  if (!ReadWhen(p, r.start) || *p++ != ',' || !ReadWhen(p, r.end)) return Rule();
  r.dst = true;
  return r;
}

long long DaysFromCivil(long long y, int m, int d)
{
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

long long YearOf(long long days)
{
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long m = mp + (mp < 10 ? 3 : -9);
  return yoe + era * 400 + (m <= 2);
}

bool Leap(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

/* The local seconds (since 1970 on the zone's clock) at which w falls in year y. */
long long LocalOf(const Rule::When &w, long long y)
{
  long long day = 0;
  if (w.kind == 'M') {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int inMonth = kDays[w.month - 1] + (w.month == 2 && Leap(y) ? 1 : 0);
    const long long first = DaysFromCivil(y, w.month, 1);
    const int weekday = static_cast<int>(((first + 4) % 7 + 7) % 7);   /* 1 January 1970 was a Thursday */
    int date = 1 + (w.day - weekday + 7) % 7 + (w.week - 1) * 7;
    while (date > inMonth) date -= 7;
    day = first + date - 1;
  } else if (w.kind == 'J') {
    day = DaysFromCivil(y, 1, 1) + w.day - 1 + (Leap(y) && w.day >= 60 ? 1 : 0);
  } else {
    day = DaysFromCivil(y, 1, 1) + w.day;
  }
  return day * 86400 + w.time;
}

long RuleOffsetAt(const Rule &r, long long utc)
{
  if (!r.dst) return r.stdOff;
  const long long y = YearOf((utc + r.stdOff) / 86400 - ((utc + r.stdOff) % 86400 < 0 ? 1 : 0));
  const long long begins = LocalOf(r.start, y) - r.stdOff, ends = LocalOf(r.end, y) - r.dstOff;
  const bool summer = begins < ends ? begins <= utc && utc < ends : !(ends <= utc && utc < begins);
  return summer ? r.dstOff : r.stdOff;
}

long OffsetAt(const Zone &z, long long utc)
{
  if (z.times.empty() || utc < z.times.front()) return z.times.empty() && z.rule.ok ? RuleOffsetAt(z.rule, utc) : z.first;
  size_t lo = 0, hi = z.times.size();
  while (hi - lo > 1) {
    const size_t mid = (lo + hi) / 2;
    if (z.times[mid] <= utc)
      lo = mid;
    else
      hi = mid;
  }
  if (lo + 1 == z.times.size() && z.rule.ok) return RuleOffsetAt(z.rule, utc);
  return z.offsets[lo];
}

/* The zone's TZif file into z; false when it cannot be read. */
bool Load(const char *name, Zone &z)
{
  if (!SafeName(name)) return false;
  const char *dir = getenv("TZDIR");
  const std::string path = std::string(dir != nullptr && dir[0] != '\0' ? dir : "/usr/share/zoneinfo") + "/" + name;
  FILE *f = fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  std::string bytes;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof(buf), f)) > 0 && bytes.size() < (1u << 20);) bytes.append(buf, n);
  fclose(f);
  const unsigned char *b = reinterpret_cast<const unsigned char *>(bytes.data());
  size_t at = 0;
  bool wide = false;
  for (int block = 0; block < 2; block++) {
    if (bytes.size() < at + 44 || memcmp(b + at, "TZif", 4) != 0) return false;
    const char version = static_cast<char>(b[at + 4]);
    const long long isut = Big(b + at + 20, 4), isstd = Big(b + at + 24, 4), leap = Big(b + at + 28, 4),
                    timecnt = Big(b + at + 32, 4), typecnt = Big(b + at + 36, 4), charcnt = Big(b + at + 40, 4);
    if (isut < 0 || isstd < 0 || leap < 0 || timecnt < 0 || typecnt <= 0 || typecnt > 256 || charcnt < 0 ||
        timecnt > 100000)
      return false;
    const int width = wide ? 8 : 4;
    const size_t size = static_cast<size_t>(timecnt * width + timecnt + typecnt * 6 + charcnt +
                                            leap * (width + 4) + isstd + isut);
    const size_t data = at + 44;
    if (bytes.size() < data + size) return false;
    if (version >= '2' && !wide) {   /* the 64-bit block follows */
      at = data + size;
      wide = true;
      continue;
    }
    const unsigned char *types = b + data + timecnt * width + timecnt;
    z.times.clear();
    z.offsets.clear();
    for (long long i = 0; i < timecnt; i++) {
      const unsigned idx = b[data + timecnt * width + i];
      if (idx >= typecnt) return false;
      z.times.push_back(Big(b + data + i * width, width));
      z.offsets.push_back(static_cast<long>(Big(types + idx * 6, 4)));
    }
    z.first = static_cast<long>(Big(types, 4));
    for (long long t = 0; t < typecnt; t++)   /* the first standard time stands before the first change */
      if (types[t * 6 + 4] == 0) {
        z.first = static_cast<long>(Big(types + t * 6, 4));
        break;
      }
    if (wide) {
      const size_t footer = data + size;
      if (footer < bytes.size() && bytes[footer] == '\n') {
        const size_t close = bytes.find('\n', footer + 1);
        if (close != std::string::npos) z.rule = ReadRule(bytes.substr(footer + 1, close - footer - 1).c_str());
      }
    }
    return true;
  }
  return false;
}

/* The zone of that name, read once a thread. */
const Zone &ZoneNamed(const char *name)
{
  thread_local std::vector<Zone> zones;
  for (const Zone &z : zones)
    if (z.name == name) return z;
  if (zones.size() >= 16) zones.erase(zones.begin());
  Zone z;
  z.name = name;
  z.known = Load(name, z);
  zones.push_back(z);
  return zones.back();
}

}  // namespace

MVBOOL vCal_LineZoneName(const char *line, char *name, size_t size)
{
  if (line == NULL || name == NULL || size == 0) return MV_FALSE;
  name[0] = '\0';
  const char *colon = strchr(line, ':');
  const char *quote = strchr(line, '"');
  if (quote != NULL && colon != NULL && quote < colon) {   /* a quoted value may hold ':' */
    const char *close = strchr(quote + 1, '"');
    if (close != NULL) colon = strchr(close, ':');
  }
  for (const char *p = strchr(line, ';'); p != NULL && (colon == NULL || p < colon); p = strchr(p + 1, ';')) {
    const char *at = p + 1;
    while (vcIsBlank(*at)) at++;
    if (strncasecmp(at, "TZID", 4) != 0) continue;
    at += 4;
    while (vcIsBlank(*at)) at++;
    if (*at != '=') continue;
    at++;
    while (vcIsBlank(*at)) at++;
    const bool quoted = *at == '"';
    if (quoted) at++;
    size_t n = 0;
    for (; at[n] != '\0' && !vcIsLineEnd(at[n]) && (quoted ? at[n] != '"' : at[n] != ';' && at[n] != ':'); n++) {
    }
    while (n > 0 && vcIsBlank(at[n - 1])) n--;
    if (n >= size) n = size - 1;
    memcpy(name, at, n);
    name[n] = '\0';
    return n > 0 ? MV_TRUE : MV_FALSE;
  }
  return MV_FALSE;
}

MVBOOL vCal_ZoneKnown(const char *name)
{
  return name != NULL && ZoneNamed(name).known ? MV_TRUE : MV_FALSE;
}

MVBOOL vCal_ZoneOffsetAtLocal(const char *name, OVIAPI_TIME local, S16 *pOffset)
{
  if (name == NULL || pOffset == NULL) return MV_FALSE;
  const Zone &z = ZoneNamed(name);
  if (!z.known) return MV_FALSE;
  const long long clock = k1991 + static_cast<long long>(local) * 60;
  long offset = OffsetAt(z, clock - OffsetAt(z, clock));
  const long again = OffsetAt(z, clock - offset);
  if (again != offset) offset = again;   /* a time the change skips */
  *pOffset = static_cast<S16>(offset / 60);
  return MV_TRUE;
}

MVBOOL vCal_UnknownZoneOf(const vCalPropertyNode *props, char *name, size_t size, U32 *pTimes)
{
  static const U16 kTimes[] = {VCAL_TOK_DTSTART, VCAL_TOK_DTEND,  VCAL_TOK_DUE,   VCAL_TOK_COMPLETED,
                               VCAL_TOK_AALARM,  VCAL_TOK_DALARM, VCAL_TOK_EXDATE, VCAL_TOK_RDATE};
  U32 times = 0;
  if (name != NULL && size > 0) name[0] = '\0';
  for (const vCalPropertyNode *p = props; p != NULL; p = p->NextPropertyPtr) {
    bool timed = false;
    for (U16 t : kTimes) timed = timed || p->TokenId == t;
    char zone[128];
    if (!timed || p->PropertyStr == NULL || !vCal_LineZoneName(p->PropertyStr, zone, sizeof(zone)) ||
        vCal_ZoneKnown(zone))
      continue;
    if (times++ == 0 && name != NULL && size > 0) snprintf(name, size, "%s", zone);
  }
  if (pTimes != NULL) *pTimes = times;
  return times > 0 ? MV_TRUE : MV_FALSE;
}
