/* Zone names on vCalendar times, read through the date library from the
** system's zone database. */
#include "vcalzone.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include <chrono>

#include <date/tz.h>

#include "vcalchar.h"
#include "vcalcheck.h"

namespace {

/* A name of the database's form: no path out of its folder ("..", a
** leading '/' or '.'), none of the characters a file name of it lacks. */
bool SafeName(const char *name)
{
  const size_t n = strlen(name);
  if (n == 0 || n > 120 || name[0] == '/' || name[0] == '.' || strstr(name, "..") != nullptr) return false;
  for (const char *c = name; *c; c++)
    if (!vcIsAlnum(*c) && *c != '/' && *c != '_' && *c != '+' && *c != '-' && *c != '.') return false;
  return true;
}

/* How the zone reads the local time (minutes from 1991 on its clock);
** false for a name the database does not know. The name is checked before
** the library sees it. */
bool ReadLocal(const char *name, OVIAPI_TIME local, date::local_info &info)
{
  if (name == nullptr || !SafeName(name)) return false;
  try {
    const date::time_zone *zone = date::locate_zone(name);
    const date::local_seconds base{date::local_days{date::year{1991} / 1 / 1}};
    info = zone->get_info(base + std::chrono::minutes(local));
    return true;
  } catch (...) {   // not in the database, or its file unreadable
    return false;
  }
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
  date::local_info info;
  return ReadLocal(name, 0, info) ? MV_TRUE : MV_FALSE;
}

MVBOOL vCal_ZoneOffsetAtLocal(const char *name, OVIAPI_TIME local, S16 *pOffset)
{
  date::local_info info;
  if (pOffset == NULL || !ReadLocal(name, local, info)) return MV_FALSE;
  // first: the only reading, or the one before the change that skips or repeats the time
  *pOffset = static_cast<S16>(info.first.offset.count() / 60);
  return MV_TRUE;
}

MVBOOL vCal_ZoneSkipsLocal(const char *name, OVIAPI_TIME local)
{
  date::local_info info;
  return ReadLocal(name, local, info) && info.result == date::local_info::nonexistent ? MV_TRUE : MV_FALSE;
}

MVBOOL vCal_ZoneSkippedAtLocal(const char *name, OVIAPI_TIME local, S32 *pMinutes)
{
  date::local_info info;
  if (pMinutes == NULL || !ReadLocal(name, local, info) || info.result != date::local_info::nonexistent)
    return MV_FALSE;
  *pMinutes = static_cast<S32>((info.second.offset - info.first.offset).count() / 60);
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
