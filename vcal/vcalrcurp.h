/* Shared pieces of the rule grammar and the rule expansion. */
#ifndef VCALRCURP_H
#define VCALRCURP_H

#include "vcaldef.h"

enum {
    VCAL_FREQ_DAILY, VCAL_FREQ_WEEKLY, VCAL_FREQ_MONTHLY_POS, VCAL_FREQ_MONTHLY_DAY,
    VCAL_FREQ_YEARLY_MONTH, VCAL_FREQ_YEARLY_DAY
};

/* The weekday (0 Sunday) named by the two letters at p, or -1. */
int vCal_WeekdayOf(const char *p);

/* The frequency at p (-1 for none) and the number of its letters. */
int vCal_RuleFrequency(const char *p, U32 *pLength);

/* The rule value: after the first ':' of the line and its blanks; null
** without ':'. */
const char *vCal_RuleValue(const char *line);

#endif
