/* Expansion of vCalendar recurrence rules into dates, and the instance list
** of a repeating event or to-do. */
#include "vcalrcur.h"

#include <string.h>

#include "morvane/mvdate.h"
#include "morvane/mvrecur.h"
#include "ovirecs.h"
#include "vcalchar.h"
#include "vcaldecode.h"
#include "vcalcheck.h"
#include "vcallog.h"
#include "vcalrcurp.h"
#include "vcalzone.h"

/* The parameters of one rule. */
typedef struct RuleParams {
    U16 Interval;
    U32 Count;                    /* dates, months or years */
    MV_DATE Start;
    MV_DATE End;
    const char *Selection;        /* just after the interval */
    U32 Raise;                    /* each maximum raised by this (0: the import's own) */
} RuleParams;

static int cmpDate(const MV_DATE *a, const MV_DATE *b)
{
    S16 d = 0;
    MV_DateCompare(a, b, &d);
    return d;
}

/* The date of the first eight characters of p (YYYYMMDD); false when they
** are no date. */
static bool convertStrToMvdate(const char *p, MV_DATE *pDate)
{
    for (int i = 0; i < 8; i++)
        if (!vcIsDigit(p[i]))
            return false;
    U16 year = (U16)((p[0] - '0') * 1000 + (p[1] - '0') * 100 + (p[2] - '0') * 10 + (p[3] - '0'));
    U16 month = (U16)((p[4] - '0') * 10 + (p[5] - '0'));
    U16 day = (U16)((p[6] - '0') * 10 + (p[7] - '0'));
    if (month < 1 || month > 12)
        return false;
    memset(pDate, 0, sizeof(*pDate));
    return MV_DateSet(pDate, day, (U16)(month - 1), year) == MV_OK;
}

/* The end when the rule gives none: the first of the start's month ten years
** later, at most in 2036; raise years more, without that bound, when raised. */
static void copyStartIntoEndPlus10Years(const MV_DATE *start, MV_DATE *end, U32 raise)
{
    U16 year = (U16)(start->dmy.Year + 10 + raise);
    if (year > 2036 && raise == 0)
        year = 2036;
    memset(end, 0, sizeof(*end));
    MV_DateSet(end, 1, start->dmy.Month, year);
}

/* The first word of 15 or 16 letters and digits after the interval. */
static bool getEndDateStrFromRrule(const char *p, const char **pWord)
{
    for (;;) {
        while (vcIsBlank(*p) || *p == '+' || *p == '-')
            p++;
        if (!vcIsAlnum(*p))
            return false;                     /* '#', the line end, anything else */
        const char *w = p;
        while (vcIsAlnum(*p))
            p++;
        if (p - w == 15 || p - w == 16) {
            *pWord = w;
            return true;
        }
    }
}

/* Interval, count and end of the rule whose interval starts at p. */
static bool vCal_PopulateRecurparam(const char *p, U32 maxCount, RuleParams *rp)
{
    U32 n = 0, interval = 0;
    while (vcIsDigit(p[n])) {
        if (n == 4)
            return false;                     /* a fifth digit */
        interval = interval * 10 + (U32)(p[n] - '0');
        n++;
    }
    if (n == 0 || interval == 0)
        return false;                         /* no interval, or one that never moves */
    rp->Interval = (U16)interval;
    rp->Selection = p + n;

    bool hasCount = false;
    rp->Count = maxCount;
    for (const char *q = rp->Selection; !vcIsLineEnd(*q); q++) {
        if (*q != '#' || !vcIsDigit(q[1]))
            continue;
        hasCount = true;
        U32 digits = 0, value = 0;
        while (vcIsDigit(q[1 + digits])) {
            if (digits < 3)
                value = value * 10 + (U32)(q[1 + digits] - '0');
            digits++;
        }
        if (digits <= 2 && value != 0 && value <= maxCount)
            rp->Count = value;
        break;
    }

    bool hasEnd = false;
    const char *word = NULL;
    MV_DATE end;
    if (getEndDateStrFromRrule(rp->Selection, &word) && convertStrToMvdate(word, &end) &&
        cmpDate(&end, &rp->Start) >= 0) {
        hasEnd = true;
        if (end.dmy.Year - rp->Start.dmy.Year > 10)
            copyStartIntoEndPlus10Years(&rp->Start, &rp->End, rp->Raise);
        else
            rp->End = end;
    } else {
        copyStartIntoEndPlus10Years(&rp->Start, &rp->End, rp->Raise);
    }
    if (!hasCount && !hasEnd)
        rp->Count = 2;                        /* the vCalendar 1.0 default */
    return true;
}

/* Selected numbers (1..maxValue, at most maxDigits digits) after the
** interval; stops at a longer number (the end date) or another character.
** false for a number out of range. */
static bool getNumbers(const char *p, U32 maxDigits, U32 maxValue, bool *selected, bool *pAny)
{
    *pAny = false;
    for (;;) {
        while (vcIsBlank(*p))
            p++;
        if (!vcIsDigit(*p))
            return true;
        U32 n = 0, value = 0;
        while (vcIsDigit(p[n])) {
            if (n < 9)
                value = value * 10 + (U32)(p[n] - '0');
            n++;
        }
        if (n > maxDigits)
            return true;
        if (value < 1 || value > maxValue)
            return false;
        selected[value] = true;
        *pAny = true;
        p += n;
    }
}

static ERRCODE createDateList(HLIST *pList)
{
    return MV_ListCreate(pList, sizeof(U16), sizeof(MV_DATE), MV_LIST_PLAIN, NULL, NULL);
}

static ERRCODE addDate(HLIST list, U16 *pSeq, MV_DATE date)
{
    date.InfoFlags = 0;
    ERRCODE rc = MV_ListAddLast(list, pSeq, &date);
    (*pSeq)++;
    return rc;
}

/* Adds the date when it lies from the start to the end. */
static ERRCODE addInRange(HLIST list, U16 *pSeq, const RuleParams *rp, const MV_DATE *d)
{
    if (cmpDate(d, &rp->Start) < 0 || cmpDate(d, &rp->End) > 0)
        return MV_OK;
    return addDate(list, pSeq, *d);
}

static ERRCODE weekday(MV_DATE d, U16 *pWd)
{
    return MV_DateGetDayOfWeek(&d, pWd);
}

static ERRCODE genSelected(HLIST *pList, MV_RECURPARMS *parms, U32 count, U16 selection)
{
    ERRCODE rc = MV_ListCreate(&parms->StepSelList, sizeof(U16), 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc == MV_OK)
        rc = MV_ListAddLast(parms->StepSelList, &selection, NULL);
    if (rc == MV_OK)
        rc = MV_DateGenRecur(MV_RECUR_CREATE, parms, pList, count);
    if (parms->StepSelList != NULL)
        MV_ListDestroy(&parms->StepSelList);
    return rc;
}

static void initParms(MV_RECURPARMS *parms, const RuleParams *rp, U16 unit)
{
    memset(parms, 0, sizeof(*parms));
    parms->StepSize = rp->Interval;
    parms->StepUnit = unit;
    parms->DateStart = rp->Start;
    parms->DateEnd = rp->End;
}

static ERRCODE generateDaily(HLIST *pList, const RuleParams *rp)
{
    MV_RECURPARMS parms;
    initParms(&parms, rp, MV_RECUR_DAILY);
    return MV_DateGenRecur(MV_RECUR_CREATE, &parms, pList, rp->Count);
}

static ERRCODE generateWeekly(HLIST *pList, const RuleParams *rp, bool *pValid)
{
    MV_RECURPARMS parms;
    initParms(&parms, rp, MV_RECUR_WEEKLY);
    ERRCODE rc = MV_ListCreate(&parms.StepSelList, sizeof(U16), 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc != MV_OK)
        return rc;
    const char *p = rp->Selection;
    U32 days = 0;
    for (;;) {                                  /* PutWeeklyDayInList */
        while (vcIsBlank(*p))
            p++;
        if (!vcIsLetter(*p))
            break;
        int wd = vCal_WeekdayOf(p);
        if (wd < 0 || vcIsLetter(p[2])) {
            *pValid = false;
            break;
        }
        U16 id = (U16)wd;
        if ((rc = MV_ListAddLast(parms.StepSelList, &id, NULL)) != MV_OK)
            break;
        days++;
        p += 2;
    }
    U32 count = rp->Count;
    if (rc == MV_OK && *pValid && days == 0) {
        U16 wd = 0;
        rc = weekday(rp->Start, &wd);
        if (rc == MV_OK)
            rc = MV_ListAddLast(parms.StepSelList, &wd, NULL);
    }
    if (days >= 2) {
        count *= days;
        if (count > VCAL_MAX_WEEKLY + rp->Raise * days)
            count = VCAL_MAX_WEEKLY + rp->Raise * days;   /* raised by a week */
    }
    if (rc == MV_OK && *pValid)
        rc = MV_DateGenRecur(MV_RECUR_CREATE, &parms, pList, count);
    MV_ListDestroy(&parms.StepSelList);
    return rc;
}

/* The first of each month of the rule: from the start's month, every
** interval months, at most count, none after the end. */
static ERRCODE generateMonths(HLIST *pMonths, const RuleParams *rp)
{
    MV_RECURPARMS parms;
    initParms(&parms, rp, MV_RECUR_MONTHLY_DAY);
    MV_DateSetToFirstDayOfMonth(&parms.DateStart);
    return genSelected(pMonths, &parms, rp->Count, 0);
}

static ERRCODE daysInMonth(const MV_DATE *m, U16 *pDays)
{
    return MV_DateGetNumDaysInMonth(m->dmy.Month, m->dmy.Year, pDays);
}

static ERRCODE generateMonthlyByDay(HLIST *pList, const RuleParams *rp, bool *pValid)
{
    bool selected[32] = {};
    bool any = false;
    if (!getNumbers(rp->Selection, 2, 31, selected, &any)) {   /* GetMonthlyDay */
        *pValid = false;
        return MV_OK;
    }
    if (!any)
        selected[rp->Start.dmy.Day] = true;
    HLIST months = NULL;
    ERRCODE rc = generateMonths(&months, rp);
    if (rc == MV_OK)
        rc = createDateList(pList);
    U16 seq = 1;
    MV_DATE m;
    U16 id;
    for (ERRCODE e = rc == MV_OK ? MV_ListGetFirst(months, &id, &m) : MV_LIST_EEND;
         e == MV_OK && rc == MV_OK; e = MV_ListGetNext(months, &id, &m)) {
        U16 len = 0;
        rc = daysInMonth(&m, &len);
        for (U16 d = 1; d <= len && rc == MV_OK; d++) {          /* GenvCalMonthlyDate */
            if (!selected[d])
                continue;
            MV_DATE date = m;
            if ((rc = MV_DateSet(&date, d, m.dmy.Month, m.dmy.Year)) == MV_OK)
                rc = addInRange(*pList, &seq, rp, &date);
        }
    }
    if (months != NULL)
        MV_ListDestroy(&months);
    return rc;
}

/* Selected positions: fromStart/fromEnd[(n - 1) * 7 + weekday], indexes of
** 31 and more dropped. Every position before a weekday applies to it and
** to the weekdays after it, up to the next position after a weekday:
** "1+ 1- FR" is the first and the last Friday. */
static bool putMonthlyWeekDay(const char *p, bool fromStart[31], bool fromEnd[31], bool *pAny)
{
    bool group[2][5] = {};                      /* the group's positions: [back][n - 1] */
    bool positions = false, named = false;      /* named: a weekday followed them */
    *pAny = false;
    for (;;) {
        while (vcIsBlank(*p))
            p++;
        if (vcIsDigit(*p)) {
            if (vcIsDigit(p[1]))
                return true;                    /* the end date */
            if (*p < '1' || *p > '5' || (p[1] != '+' && p[1] != '-'))
                return false;
            if (named) {                        /* a new group */
                memset(group, 0, sizeof(group));
                named = false;
            }
            group[p[1] == '-'][*p - '1'] = true;
            positions = true;
            p += 2;
            continue;
        }
        if (!vcIsLetter(*p))
            return true;
        int wd = vCal_WeekdayOf(p);
        if (!positions || wd < 0 || vcIsLetter(p[2]))
            return false;
        for (int back = 0; back < 2; back++)
            for (int n = 0; n < 5; n++) {
                int idx = n * 7 + wd;
                if (group[back][n] && idx < 31) {
                    (back ? fromEnd : fromStart)[idx] = true;
                    *pAny = true;
                }
            }
        named = true;
        p += 2;
    }
}

static ERRCODE generateMonthlyByPos(HLIST *pList, const RuleParams *rp, bool *pValid)
{
    bool fromStart[31] = {}, fromEnd[31] = {};
    bool any = false;
    if (!putMonthlyWeekDay(rp->Selection, fromStart, fromEnd, &any)) {
        *pValid = false;
        return MV_OK;
    }
    U16 startWd = 0;
    ERRCODE rc = weekday(rp->Start, &startWd);
    if (rc != MV_OK)
        return rc;
    if (!any) {
        int idx = ((rp->Start.dmy.Day - 1) / 7) * 7 + startWd;
        if (idx < 31)
            fromStart[idx] = true;
    }
    HLIST months = NULL;
    rc = generateMonths(&months, rp);
    if (rc == MV_OK)
        rc = createDateList(pList);
    U16 seq = 1;
    MV_DATE m;
    U16 id;
    for (ERRCODE e = rc == MV_OK ? MV_ListGetFirst(months, &id, &m) : MV_LIST_EEND;
         e == MV_OK && rc == MV_OK; e = MV_ListGetNext(months, &id, &m)) {
        U16 len = 0, firstWd = 0, lastWd = 0;       /* GenvCalMonthlyWeekDay */
        MV_DATE last = m;
        rc = daysInMonth(&m, &len);
        if (rc == MV_OK)
            rc = weekday(m, &firstWd);
        if (rc == MV_OK && (rc = MV_DateSet(&last, len, m.dmy.Month, m.dmy.Year)) == MV_OK)
            rc = weekday(last, &lastWd);
        for (int idx = 0; idx < 31 && rc == MV_OK; idx++) {
            int wd = idx % 7, k = idx / 7;
            if (fromStart[idx]) {
                int day = 1 + (wd - firstWd + 7) % 7 + 7 * k;
                MV_DATE date = m;
                if (day <= len && (rc = MV_DateSet(&date, (U16)day, m.dmy.Month, m.dmy.Year)) == MV_OK)
                    rc = addInRange(*pList, &seq, rp, &date);
            }
            if (fromEnd[idx] && rc == MV_OK) {
                int day = len - (lastWd - wd + 7) % 7 - 7 * k;
                MV_DATE date = m;
                if (day >= 1 && (rc = MV_DateSet(&date, (U16)day, m.dmy.Month, m.dmy.Year)) == MV_OK)
                    rc = addInRange(*pList, &seq, rp, &date);
            }
        }
    }
    if (months != NULL)
        MV_ListDestroy(&months);
    return rc;
}

/* The date of a yearly rule's selection v in a year: by month, the start's
** day in month v; by day, day v of the year. *pExists is false when the
** year has no such date (29 February of a common year, the 31st of a short
** month, day 366), which is then skipped, as other calendars skip it. */
static ERRCODE yearlyDate(const RuleParams *rp, bool byMonth, U16 v, U16 year, MV_DATE *pDate, bool *pExists)
{
    *pExists = false;
    *pDate = rp->Start;
    U16 len = 0;
    int leap = 0;
    ERRCODE rc = byMonth ? MV_DateGetNumDaysInMonth((U16)(v - 1), year, &len) : MV_DateLeapYear(year, &leap);
    if (rc != MV_OK || (byMonth ? rp->Start.dmy.Day > len : v > (leap ? 366 : 365)))
        return rc;
    if (byMonth)
        rc = MV_DateSet(pDate, rp->Start.dmy.Day, (U16)(v - 1), year);
    else if ((rc = MV_DateSet(pDate, 1, 0, year)) == MV_OK)
        rc = MV_DateOffset(pDate, (S16)(v - 1));
    *pExists = rc == MV_OK;
    return rc;
}

/* Yearly rules: for each year from the start's, every interval years, at
** most count years that have a selected date, until a year that reached
** past the end. A rule by day without days takes the start's month and
** day, so a date keeps its day of the month in every year. */
static ERRCODE generateYearly(HLIST *pList, const RuleParams *rp, bool byMonth, bool *pValid)
{
    bool selected[367] = {};
    bool any = false;
    if (!getNumbers(rp->Selection, byMonth ? 2 : 3, byMonth ? 12 : 366, selected, &any)) {
        *pValid = false;
        return MV_OK;
    }
    if (!any) {
        byMonth = true;
        selected[rp->Start.dmy.Month + 1] = true;
    }
    ERRCODE rc = createDateList(pList);
    U16 seq = 1;
    U32 year = rp->Start.dmy.Year;
    for (U32 i = 0; i < rp->Count && rc == MV_OK && year <= rp->End.dmy.Year; year += rp->Interval) {
        bool pastEnd = false, dated = false;
        for (U16 v = 1; v <= (byMonth ? 12 : 366) && rc == MV_OK; v++) {
            if (!selected[v])
                continue;
            MV_DATE date;
            bool exists = false;
            rc = yearlyDate(rp, byMonth, v, (U16)year, &date, &exists);
            if (rc != MV_OK || !exists)
                continue;
            dated = true;
            if (cmpDate(&date, &rp->End) > 0)
                pastEnd = true;
            else
                rc = addInRange(*pList, &seq, rp, &date);
        }
        if (pastEnd)
            break;
        if (dated)
            i++;
    }
    return rc;
}

/* The expansion with each maximum raised by raise (0 for the import's). */
static ERRCODE generateRule(HLIST *pList, const char *ruleLine, const char *startLine, MVBOOL *pValid,
                            U32 raise)
{
    if (pList == NULL || pValid == NULL || ruleLine == NULL || startLine == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_GenerateDateFromRrule (null)");
    *pList = NULL;
    *pValid = MV_FALSE;

    RuleParams rp;
    memset(&rp, 0, sizeof(rp));
    U32 pos = 0;
    char word[VCAL_DATEWORD_SIZE];
    if (!vCal_VerifyPropertyName(startLine, &pos))
        return MV_OK;
    vCal_GetOneDateFromLine(word, startLine, &pos);
    if (!convertStrToMvdate(word, &rp.Start))
        return MV_OK;

    const char *value = vCal_RuleValue(ruleLine);
    U32 len = 0;
    int freq = value != NULL ? vCal_RuleFrequency(value, &len) : -1;
    if (freq < 0)
        return MV_OK;
    static const U32 kMax[] = { VCAL_MAX_DAILY, VCAL_MAX_WEEKLY, VCAL_MAX_MONTHLY,
                                VCAL_MAX_MONTHLY, VCAL_MAX_YEARLY, VCAL_MAX_YEARLY };
    rp.Raise = raise;
    if (!vCal_PopulateRecurparam(value + len, kMax[freq] + raise, &rp))
        return MV_OK;

    bool valid = true;
    ERRCODE rc = MV_OK;
    const char *step = "";
    switch (freq) {
    case VCAL_FREQ_DAILY:
        step = "GenerateDateFromDailyRule";
        rc = generateDaily(pList, &rp);
        break;
    case VCAL_FREQ_WEEKLY:
        step = "GenerateDateFromWeeklyRule";
        rc = generateWeekly(pList, &rp, &valid);
        break;
    case VCAL_FREQ_MONTHLY_DAY:
        step = "GenerateDateFromMonthlybydayRule";
        rc = generateMonthlyByDay(pList, &rp, &valid);
        break;
    case VCAL_FREQ_MONTHLY_POS:
        step = "GenerateDateFromMonthlybyposRule";
        rc = generateMonthlyByPos(pList, &rp, &valid);
        break;
    case VCAL_FREQ_YEARLY_MONTH:
        step = "GenerateDateFromYearlybymonthRule";
        rc = generateYearly(pList, &rp, true, &valid);
        break;
    default:
        step = "GenerateDateFromYearlybydayRule";
        rc = generateYearly(pList, &rp, false, &valid);
        break;
    }
    if (rc != MV_OK || !valid) {
        if (*pList != NULL)
            MV_ListDestroy(pList);
        *pList = NULL;
        if (rc != MV_OK) {
            char text[96];
            strcpy(text, "vCal_GenerateDateFromRrule: ");
            strcat(text, step);
            return vCal_Fail(rc, text);
        }
        return MV_OK;
    }
    *pValid = MV_TRUE;
    return MV_OK;
}

ERRCODE vCal_GenerateDateFromRrule(HLIST *pList, const char *ruleLine, const char *startLine,
                                   MVBOOL *pValid)
{
    return generateRule(pList, ruleLine, startLine, pValid, 0);
}

static U32 countDates(HLIST list)
{
    U32 n = 0;
    U16 id = 0;
    MV_DATE d;
    for (ERRCODE e = list != NULL ? MV_ListGetFirst(list, &id, &d) : MV_LIST_EEND; e == MV_OK;
         e = MV_ListGetNext(list, &id, &d))
        n++;
    return n;
}

MVBOOL vCal_RuleCutToMost(const char *ruleLine, const char *startLine)
{
    HLIST kept = NULL, more = NULL;
    MVBOOL valid = MV_FALSE, validMore = MV_FALSE;
    bool cut = generateRule(&kept, ruleLine, startLine, &valid, 0) == MV_OK && valid &&
               generateRule(&more, ruleLine, startLine, &validMore, 1) == MV_OK && validMore &&
               countDates(more) > countDates(kept);
    if (kept != NULL)
        MV_ListDestroy(&kept);
    if (more != NULL)
        MV_ListDestroy(&more);
    return cut ? MV_TRUE : MV_FALSE;
}

/* ---- the instance list ---- */

static ERRCODE addTimePlace(HLIST list, OVIAPI_TIME start, U32 duration, const char *label)
{
    OVIAPI_TimePlace tp;
    memset(&tp, 0, sizeof(tp));
    tp.StartTime = start;
    tp.Duration = duration;
    ERRCODE rc = MV_ListAddLast(list, &tp, NULL);
    return rc == MV_OK ? rc : vCal_Fail(rc, label);
}

/* The UTC start of a rule's date (its minutes from 1991 at timeOfDay): in
** a zone, the same time of that zone's clock (ahead of the first date's UTC
** start by ahead) at the zone's offset of that date; on a file's clock with
** DAYLIGHT periods, at the file's offset of that date. */
static OVIAPI_TIME inZone(OVIAPI_TIME start, const char *zone, S32 ahead, const VCAL_FILE_CLOCK *file)
{
    S16 offset = 0;
    long long local = (long long)start + ahead;
    if (local < 0)
        return start;
    if (zone != NULL && zone[0] != '\0')
        return vCal_ZoneOffsetAtLocal(zone, (OVIAPI_TIME)local, &offset) ? (OVIAPI_TIME)(local - offset) : start;
    if (file == NULL || file->Seasons == 0 || local < file->Standard)
        return start;
    offset = vCal_ClockAheadAt(file, (OVIAPI_TIME)(local - file->Standard));
    return local >= offset ? (OVIAPI_TIME)(local - offset) : start;
}

U32 vCal_ClockTimeOfDay(OVIAPI_TIME dtstart, S32 ahead)
{
    long long local = (long long)dtstart + ahead;
    long long ofDay = (local % 1440 + 1440) % 1440;
    return (U32)(ofDay - ahead);
}

OVIAPI_TIME vCal_StartOnDay(U16 dayId, U32 timeOfDay, const char *zone, S32 ahead, const VCAL_FILE_CLOCK *file)
{
    return inZone((OVIAPI_TIME)(dayId - 1) * 1440u + timeOfDay, zone, ahead, file);
}

void vCal_TimeTheDates(VCAL_MULTI_DATE *p, S16 fileOffset, U32 timeOfDay, const char *zone, S32 ahead,
                       const VCAL_FILE_CLOCK *file)
{
    for (; p != NULL; p = p->NextDate) {
        long long midnight = (long long)p->ThisDate + fileOffset;
        if (!p->DateOnly || midnight < 0 || midnight % 1440 != 0)
            continue;
        p->ThisDate = vCal_StartOnDay((U16)(midnight / 1440 + 1), timeOfDay, zone, ahead, file);
        p->DateOnly = MV_FALSE;
    }
}

static ERRCODE addDates(HLIST target, HLIST dates, U32 timeOfDay, U32 duration, const char *label,
                        const char *zone, S32 ahead, const VCAL_FILE_CLOCK *file)
{
    U16 id;
    MV_DATE date;
    ERRCODE rc = MV_ListGetFirst(dates, &id, &date);
    for (; rc == MV_OK; rc = MV_ListGetNext(dates, &id, &date)) {
        U16 dayId = 0;
        date.InfoFlags = 0;
        if ((rc = MV_DateGetDayId(&date, &dayId)) != MV_OK)
            return vCal_Fail(rc, label);
        rc = addTimePlace(target, vCal_StartOnDay(dayId, timeOfDay, zone, ahead, file), duration, label);
        if (rc != MV_OK)
            return rc;
    }
    return rc == MV_LIST_EEND ? MV_OK : vCal_Fail(rc, label);
}

static ERRCODE addChain(HLIST target, const VCAL_MULTI_DATE *p, U32 duration, const char *label, bool times)
{
    for (; p != NULL; p = p->NextDate) {
        if (times && p->DateOnly)
            continue;
        ERRCODE rc = addTimePlace(target, p->ThisDate, duration, label);
        if (rc != MV_OK)
            return rc;
    }
    return MV_OK;
}

/* Each EXDATE date without a time removes every instance that starts on
** its day (of the file's zone); those with a time are exclusions. */
static ERRCODE removeExcludedDays(HLIST list, const VCAL_MULTI_DATE *p)
{
    for (; p != NULL; p = p->NextDate) {
        if (!p->DateOnly)
            continue;
        OVIAPI_TimePlace tp;
        ERRCODE e = MV_ListGetFirst(list, &tp, NULL);
        for (; e == MV_OK; e = MV_ListGetNext(list, &tp, NULL))
            if (tp.StartTime >= p->ThisDate && tp.StartTime - p->ThisDate < 1440u &&
                (e = MV_ListDeleteCurrent(list)) != MV_OK)
                return vCal_Fail(e, "GetRecurTimeList: removeExcludedDays");
        if (e != MV_LIST_EEND)
            return vCal_Fail(e, "GetRecurTimeList: removeExcludedDays");
    }
    return MV_OK;
}

/* Each exclusion removes one equal instance. */
static ERRCODE removeInvalidDataFromList(HLIST list, HLIST exclusions)
{
    OVIAPI_TimePlace ex, tp;
    ERRCODE rc = MV_ListGetFirst(exclusions, &ex, NULL);
    for (; rc == MV_OK; rc = MV_ListGetNext(exclusions, &ex, NULL)) {
        ERRCODE e = MV_ListGetFirst(list, &tp, NULL);
        for (; e == MV_OK; e = MV_ListGetNext(list, &tp, NULL))
            if (memcmp(&tp, &ex, sizeof(tp)) == 0)
                break;
        if (e == MV_OK)
            e = MV_ListDeleteCurrent(list);
        if (e != MV_OK && e != MV_LIST_EEND)
            return vCal_Fail(e, "GetRecurTimeList: RemoveInvalidDataFromList");
    }
    return rc == MV_LIST_EEND ? MV_OK : vCal_Fail(rc, "GetRecurTimeList: MV_ListGetNext");
}

ERRCODE GetRecurTimeList(HLIST *pList, const VCAL_PROPERTY_FLAGS *pFlags,
                         HLIST rruleDates, HLIST xruleDates,
                         const VCAL_MULTI_DATE *pFirstRdate, const VCAL_MULTI_DATE *pFirstExdate,
                         U32 timeOfDay, U32 duration, OVIAPI_NODEID nodeId)
{
    return vCal_RecurTimeListInZone(pList, pFlags, rruleDates, xruleDates, pFirstRdate, pFirstExdate, timeOfDay,
                                    duration, nodeId, NULL, 0, NULL);
}

ERRCODE vCal_RecurTimeListInZone(HLIST *pList, const VCAL_PROPERTY_FLAGS *pFlags,
                                 HLIST rruleDates, HLIST xruleDates,
                                 const VCAL_MULTI_DATE *pFirstRdate, const VCAL_MULTI_DATE *pFirstExdate,
                                 U32 timeOfDay, U32 duration, OVIAPI_NODEID nodeId, const char *zone, S32 ahead,
                                 const VCAL_FILE_CLOCK *file)
{
    (void)nodeId;
    if (pList == NULL || pFlags == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "GetRecurTimeList (null)");
    *pList = NULL;
    HLIST list = NULL, excl = NULL;
    ERRCODE rc = MV_ListCreate(&list, sizeof(OVIAPI_TimePlace), 0, MV_LIST_PLAIN, NULL, NULL);
    if (rc != MV_OK)
        return vCal_Fail(rc, "GetRecurTimeList: MV_ListCreate 1");
    if (pFlags->vFlag_Xrule || pFlags->vFlag_Exdate) {
        rc = MV_ListCreate(&excl, sizeof(OVIAPI_TimePlace), 0, MV_LIST_PLAIN, NULL, NULL);
        if (rc != MV_OK)
            vCal_Fail(rc, "GetRecurTimeList: MV_ListCreate 2");
    }
    if (rc == MV_OK && pFlags->vFlag_Rrule && rruleDates != NULL)
        rc = addDates(list, rruleDates, timeOfDay, duration, "GetRecurTimeList: MV_ListAddTo 1", zone, ahead, file);
    if (rc == MV_OK && pFlags->vFlag_Xrule && xruleDates != NULL)
        rc = addDates(excl, xruleDates, timeOfDay, duration, "GetRecurTimeList: MV_ListAddTo 2", zone, ahead, file);
    if (rc == MV_OK && pFlags->vFlag_Rdate)
        rc = addChain(list, pFirstRdate, duration, "GetRecurTimeList: MV_ListAddTo 3", false);
    if (rc == MV_OK && pFlags->vFlag_Exdate)
        rc = addChain(excl, pFirstExdate, duration, "GetRecurTimeList: MV_ListAddTo 4", true);
    if (rc == MV_OK && excl != NULL)
        rc = removeInvalidDataFromList(list, excl);
    if (rc == MV_OK && pFlags->vFlag_Exdate)
        rc = removeExcludedDays(list, pFirstExdate);
    if (excl != NULL)
        MV_ListDestroy(&excl);
    if (rc != MV_OK) {
        MV_ListDestroy(&list);
        return rc;
    }
    *pList = list;
    return MV_OK;
}
