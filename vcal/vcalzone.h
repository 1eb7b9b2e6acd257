/* Zone names on vCalendar times (TZID=America/New_York, as calendars write
** iCalendar's parameter into 1.0 files): the zone's offset from the
** system's zone database (TZif files under TZDIR, else /usr/share/zoneinfo,
** with the POSIX rule of their last line for the years after their table). */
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
** skips takes the offset after the change; one it gives twice, either. */
MVBOOL vCal_ZoneOffsetAtLocal(const char *name, OVIAPI_TIME local, S16 *pOffset);

/* The first zone name of an entry's date and time lines that the database
** does not know into name (size bytes), and how many of its times name an
** unknown zone into *pTimes; MV_FALSE when every one is known (or none is
** named). */
MVBOOL vCal_UnknownZoneOf(const vCalPropertyNode *props, char *name, size_t size, U32 *pTimes);

#ifdef __cplusplus
}
#endif

#endif
