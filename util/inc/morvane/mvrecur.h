/* Recurrence expansion: a repeat rule into the ordered list of its dates.
**
** The result list has 2-byte ids (sequence numbers from 1) and 24-byte data
** (the MV_DATE of each date), flag MV_LIST_PLAIN, in ascending date order.
** A period that is skipped (29 February of a common year, yearly rules)
** still takes its sequence number and counts toward the maximum.
*/
#ifndef MORVANE_MVRECUR_H
#define MORVANE_MVRECUR_H

#include "defs.h"
#include "errdef.h"
#include "list.h"
#include "mvdate.h"

/* StepUnit */
#define MV_RECUR_DAILY        1u
#define MV_RECUR_WEEKLY       2u   /* StepSelList: weekdays 0 = Sunday .. 6 */
#define MV_RECUR_MONTHLY_DAY  3u   /* StepSelList: day of the month - 1 */
#define MV_RECUR_MONTHLY_POS  4u   /* StepSelList: (n - 1) * 7 + weekday, 28 + weekday = last */
#define MV_RECUR_YEARLY       5u

/* Flags of MV_DateGenRecur */
#define MV_RECUR_CREATE       1u   /* create the result list */
#define MV_RECUR_REUSE        2u   /* empty and reuse the list held (data size 24) */
#define MV_RECUR_EXCLDATES    4u   /* honour hExclDateList */

/* Result codes (after the date codes of mvdate.h) */
#define MV_RECUR_ERR_NOLIST   0x15607u  /* flags give neither create nor reuse */
#define MV_RECUR_ERR_QUERY    0x15608u  /* size query of a list failed */
#define MV_RECUR_ERR_SIZE     0x15609u  /* result data size not 24 / selection id size not 2 */
#define MV_RECUR_ERR_UNIT     0x1560au  /* StepUnit not 1-5 */
#define MV_RECUR_ERR_NOSEL    0x1560bu  /* no StepSelList for units 2-4 */
#define MV_RECUR_ERR_STEP     0x1560cu  /* StepSize 0: the rule would never end */

typedef struct MV_RECURPARMS {
  U32 Flags;                /* not read by the expansion */
  U16 StepSize;             /* periods are StepSize units apart (1 or more) */
  U16 StepUnit;             /* MV_RECUR_* unit */
  HLIST StepSelList;        /* 2-byte ids selected in a period (units 2-4) */
  MV_DATE DateStart;        /* first period's start */
  MV_DATE DateEnd;          /* last day a period may begin on; clips periods */
  HLIST hExclDaysOfWeek;    /* 2-byte weekdays never produced, or null */
  HLIST hExclDateList;      /* MV_DATE ids never produced (flag 4), or null */
} MV_RECURPARMS;
static_assert(sizeof(MV_RECURPARMS) == 8 + 3 * sizeof(HLIST) + 2 * sizeof(MV_DATE),
              "rule record layout");

/* Expands pRule into *phList; maxCount 0 is no limit (tested between
** periods, so one period may pass it). On failure a list created here is
** destroyed and *phList is null; a reused list keeps what was appended. */
ERRCODE MV_DateGenRecur(U32 flags, const MV_RECURPARMS *pRule, HLIST *phList, U32 maxCount);
/* The same with the weekdays of the extended-range routines (dates from 1901). */
ERRCODE MV_DateExtGenRecur(U32 flags, const MV_RECURPARMS *pRule, HLIST *phList, U32 maxCount);

#endif
