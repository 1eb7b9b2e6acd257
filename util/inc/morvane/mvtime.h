/* Times of day: a date with the seconds since its midnight, and time ids,
** the seconds since 1 January 1991 00:00:
**   time id = (day number - 1) * 86400 + seconds since midnight
*/
#ifndef MORVANE_MVTIME_H
#define MORVANE_MVTIME_H

#include "defs.h"
#include "errdef.h"
#include "mvdate.h"

typedef struct MV_TIME {
  MV_DATE Date;               /* the day; first, so &time is &time.Date */
  U32 Seconds;                /* seconds since midnight, 0-86399 */
} MV_TIME;
static_assert(sizeof(MV_TIME) == 28, "MV_TIME is a date and one word");

typedef U32 MV_TIMEID;        /* seconds since 1 January 1991 00:00 */

/* Result codes (0x15cxx) */
#define MV_TIME_ERR_HOUR   0x15c01u   /* hour 24 or more */
#define MV_TIME_ERR_MINUTE 0x15c02u   /* minute 60 or more */
#define MV_TIME_ERR_SECOND 0x15c03u   /* second 60 or more */

/* Checks hour, minute, second in that order; on success copies the date and
** sets Seconds. On failure *pTime becomes 1 January 1991 00:00:00. */
ERRCODE MV_TimeSet(MV_TIME *pTime, const MV_DATE *pDate, U16 hour, U16 minute, U16 second);
/* Every output may be null. */
ERRCODE MV_TimeGet(const MV_TIME *pTime, MV_DATE *pDate, U16 *pHour, U16 *pMinute, U16 *pSecond);
/* *pId = 0 and the date's code when the day number cannot be obtained. */
ERRCODE MV_TimeGetTimeId(MV_TIME *pTime, MV_TIMEID *pId);
/* Sets the time of a time id; every id of the 32-bit range gives its date. */
ERRCODE MV_TimeSetFromTimeId(MV_TIME *pTime, MV_TIMEID id);
/* Moves by seconds modulo 2^32 (a two's complement count moves back). */
ERRCODE MV_TimeOffset(MV_TIME *pTime, U32 seconds);
MV_DATE *MV_TimeGetDatePtr(MV_TIME *pTime);

#endif
