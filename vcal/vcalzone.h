/* Zone names on vCalendar times (TZID=America/New_York, as calendars write
** iCalendar's parameter into 1.0 files): the zone's offset from the
** system's zone database (/usr/share/zoneinfo), read through the date
** library. A name that could reach a file outside the database (one with
** "..", a leading '/') is unknown, and no file of it is opened. */
#ifndef VCALZONE_H
#define VCALZONE_H

#include <stddef.h>

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The value of the line's TZID parameter (before its ':'), without quotes,
** into name (size bytes, cut to fit); MV_FALSE without one. */
MVBOOL vCal_LineZoneName(const char *line, char *name, size_t size);

/* TRUE when the system's zone database knows the zone name. */
MVBOOL vCal_ZoneKnown(const char *name);

/* The minutes by which the zone's clock is ahead of UTC at the time local
** (minutes from 1991 on that zone's clock) into *pOffset; MV_FALSE for a
** name the database does not know. A local time that a change of the clock
** skips, or gives twice, takes the offset before the change: 02:30 of the
** day New York's clock goes from 02:00 to 03:00 is 02:30 at UTC-5, which
** its clock shows as 03:30; 01:30 of the day it goes back is the first
** 01:30, at UTC-4. */
MVBOOL vCal_ZoneOffsetAtLocal(const char *name, OVIAPI_TIME local, S16 *pOffset);

/* TRUE when a change of the zone's clock skips the local time (minutes
** from 1991 on that zone's clock); MV_FALSE too for an unknown name. */
MVBOOL vCal_ZoneSkipsLocal(const char *name, OVIAPI_TIME local);

/* The minutes a change of the zone's clock skips into *pMinutes where it
** skips the local time (minutes from 1991 on that zone's clock); MV_FALSE
** where it does not, or for an unknown name. */
MVBOOL vCal_ZoneSkippedAtLocal(const char *name, OVIAPI_TIME local, S32 *pMinutes);

/* The first zone name of an entry's date and time lines that the database
** does not know into name (size bytes), and how many of its times name an
** unknown zone into *pTimes; MV_FALSE when every one is known (or none is
** named). */
MVBOOL vCal_UnknownZoneOf(const vCalPropertyNode *props, char *name, size_t size, U32 *pTimes);

#ifdef __cplusplus
}
#endif

#endif
