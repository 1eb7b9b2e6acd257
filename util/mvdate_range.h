/* The date routines over a range of dates. The 1991 routines (mvdate.h)
** keep their results within the dates that have a day number; the
** extended-range routines (cxdate.h) take any year through the same code. */
#ifndef MORVANE_MVDATE_RANGE_H
#define MORVANE_MVDATE_RANGE_H

#include "morvane/mvdate.h"

/* The first and the last date a routine may store. */
struct MV_DateRange {
    U16 firstYear;
    U16 lastYear, lastMonth, lastDay;
};

extern const MV_DateRange kMvDateNumbered;   /* 1 January 1991 to 4 June 2170 */
extern const MV_DateRange kMvDateAnyYear;    /* years 0 to 65535 */

/* The routines of mvdate.h of the same names, within the range; a result
** outside it fails with MV_DATE_ERR_OUT_OF_RANGE. */
ERRCODE MV_DateSetIn(const MV_DateRange &range, MV_DATE *pDate, U16 day, U16 month, U16 year);
ERRCODE MV_DateOffsetIn(const MV_DateRange &range, MV_DATE *pDate, S32 days);
ERRCODE MV_DateYesterdayIn(const MV_DateRange &range, MV_DATE *pDate);
ERRCODE MV_DateStepMonthIn(const MV_DateRange &range, MV_DATE *pDate, bool forward);
ERRCODE MV_DateFirstDayIn(const MV_DateRange &range, MV_DATE *pDate);
ERRCODE MV_DateLastDayIn(const MV_DateRange &range, MV_DATE *pDate);
ERRCODE MV_DateComputeIn(const MV_DateRange &range, const MV_DATE *pSrc, U16 count, U16 unit, MV_DATE *pDest);

#endif
