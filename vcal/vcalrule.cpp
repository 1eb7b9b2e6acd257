/* The grammar of vCalendar recurrence rules (RRULE and EXRULE lines). */
#include "vcalrcur.h"

#include <string.h>

#include "vcalchar.h"
#include "vcalcheck.h"
#include "vcalmsg.h"
#include "vcalrcurp.h"

int vCal_WeekdayOf(const char *p)
{
    static const char *const kDays[7] = { "SU", "MO", "TU", "WE", "TH", "FR", "SA" };
    if (!vcIsLetter(p[0]) || !vcIsLetter(p[1]))
        return -1;
    for (int d = 0; d < 7; d++)
        if (vcUpper(p[0]) == kDays[d][0] && vcUpper(p[1]) == kDays[d][1])
            return d;
    return -1;
}

int vCal_RuleFrequency(const char *p, U32 *pLength)
{
    switch (vcUpper(p[0])) {
    case 'D': *pLength = 1; return VCAL_FREQ_DAILY;
    case 'W': *pLength = 1; return VCAL_FREQ_WEEKLY;
    case 'M':
        *pLength = 2;
        if (vcUpper(p[1]) == 'P') return VCAL_FREQ_MONTHLY_POS;
        if (vcUpper(p[1]) == 'D') return VCAL_FREQ_MONTHLY_DAY;
        return -1;
    case 'Y':
        *pLength = 2;
        if (vcUpper(p[1]) == 'M') return VCAL_FREQ_YEARLY_MONTH;
        if (vcUpper(p[1]) == 'D') return VCAL_FREQ_YEARLY_DAY;
        return -1;
    default:
        return -1;
    }
}

const char *vCal_RuleValue(const char *line)
{
    const char *p = line;
    while (!vcIsLineEnd(*p) && *p != ':')
        p++;
    if (*p != ':')
        return NULL;
    p++;
    while (vcIsBlank(*p))
        p++;
    return p;
}

/* Digits allowed in one selected number, and its range. */
static bool numberLimits(int freq, U32 *pDigits, U32 *pMax)
{
    switch (freq) {
    case VCAL_FREQ_MONTHLY_DAY:  *pDigits = 2; *pMax = 31;  return true;
    case VCAL_FREQ_YEARLY_MONTH: *pDigits = 2; *pMax = 12;  return true;
    case VCAL_FREQ_YEARLY_DAY:   *pDigits = 3; *pMax = 366; return true;
    default: return false;
    }
}

/* Passes the selection items; false when one is malformed. */
static bool passSelection(const char **pp, int freq)
{
    const char *p = *pp;
    bool occurrence = false;            /* MP: a group has begun */
    for (;;) {
        while (vcIsBlank(*p))
            p++;
        if (vcIsLetter(*p) && (freq == VCAL_FREQ_WEEKLY ||
                               (freq == VCAL_FREQ_MONTHLY_POS && occurrence))) {
            if (vCal_WeekdayOf(p) < 0 || vcIsLetter(p[2]))
                return false;
            p += 2;
            continue;
        }
        if (!vcIsDigit(*p))
            break;
        if (freq == VCAL_FREQ_MONTHLY_POS) {
            if (vcIsDigit(p[1]))
                break;                  /* the end date */
            if (*p < '1' || *p > '5' || (p[1] != '+' && p[1] != '-'))
                return false;
            occurrence = true;
            p += 2;
            continue;
        }
        U32 maxDigits, maxValue;
        if (!numberLimits(freq, &maxDigits, &maxValue))
            break;                      /* D and W select no numbers */
        U32 n = 0, value = 0;
        while (vcIsDigit(p[n])) {
            if (n < 9)
                value = value * 10 + (U32)(p[n] - '0');
            n++;
        }
        if (n > maxDigits)
            break;                      /* the end date */
        if (value < 1 || value > maxValue)
            return false;
        p += n;
    }
    *pp = p;
    return true;
}

MVBOOL vCal_VerifyRecurRule(const char *line, char *msg, U32 lineNo)
{
    const char *p = line != NULL ? vCal_RuleValue(line) : NULL;
    if (p == NULL) {
        vCal_GetErrMessage(VCAL_MSG_COLON, lineNo, 0, msg);
        return MV_FALSE;
    }
    U32 len = 0;
    int freq = vCal_RuleFrequency(p, &len);
    bool ok = freq >= 0;
    char endDate[VCAL_DATEWORD_SIZE] = "";
    if (ok) {
        p += len;
        ok = vcIsDigit(*p);
        while (vcIsDigit(*p))
            p++;
    }
    if (ok)
        ok = passSelection(&p, freq);
    if (ok && *p == '#') {
        p++;
        ok = vcIsDigit(*p);
        while (vcIsDigit(*p))
            p++;
        while (vcIsBlank(*p))
            p++;
    }
    if (ok && vcIsDigit(*p)) {
        const char *d = p;
        for (int i = 0; i < 8 && ok; i++)
            ok = vcIsDigit(d[i]);
        ok = ok && vcUpper(d[8]) == 'T';
        for (int i = 9; i < 15 && ok; i++)
            ok = vcIsDigit(d[i]);
        if (ok) {
            size_t n = vcUpper(d[15]) == 'Z' ? 16 : 15;
            memcpy(endDate, d, n);
            endDate[n] = '\0';
            p = d + n;
            while (vcIsBlank(*p))
                p++;
        }
    }
    if (!ok || !vcIsLineEnd(*p)) {
        vCal_GetErrMessage(VCAL_MSG_BAD_RULE, lineNo, 0, msg);
        return MV_FALSE;
    }
    if (endDate[0] != '\0')
        return vCal_VerifyDateAndTime(endDate, msg, lineNo);
    return MV_TRUE;
}
