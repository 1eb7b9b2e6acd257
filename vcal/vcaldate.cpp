/* The vCalendar date-time value and durations. */
#include "vcalcheck.h"

#include <string.h>

#include "morvane/mvdate.h"
#include "vcalchar.h"
#include "vcallog.h"
#include "vcalmsg.h"

static U32 digitsValue(const char *p, int n)
{
    U32 v = 0;
    for (int i = 0; i < n; i++)
        v = v * 10 + (U32)(p[i] - '0');
    return v;
}

static bool allDigits(const char *p, int n)
{
    for (int i = 0; i < n; i++)
        if (!vcIsDigit(p[i]))
            return false;
    return true;
}

ERRCODE vCal_ConvertDateStrToMinute(const char *text, OVIAPI_TIME *pTime,
                                    const char *daylight, const S16 *pOffset)
{
    (void)daylight;
    if (text == NULL || pTime == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "vCal_ConvertDateStrToMinute (null)");
    const char *p = text;
    while (*p != '\0' && !vcIsDigit(*p))
        p++;
    if (*p == '\0')
        return vCal_Fail(VCAL_ERR_DATE_FORMAT, "vCal_ConvertDateStrToMinute (no digit)");
    /* strnlen-like checks: allDigits stops at the NUL, which is no digit */
    bool dateOnly = allDigits(p, 8) && !vcIsAlnum(p[8]) && !vcIsBlank(p[8]);
    if (!dateOnly && (!allDigits(p, 8) || (p[8] != 'T' && p[8] != 't') || !allDigits(p + 9, 6)))
        return vCal_Fail(VCAL_ERR_DATE_FORMAT, "vCal_ConvertDateStrToMinute (format)");
    bool utc = !dateOnly && (p[15] == 'Z' || p[15] == 'z');
    U32 year = digitsValue(p, 4), month = digitsValue(p + 4, 2), day = digitsValue(p + 6, 2);
    U32 hour = dateOnly ? 0 : digitsValue(p + 9, 2), minute = dateOnly ? 0 : digitsValue(p + 11, 2);

    if (year < 1991 || year > 2037)
        return vCal_Fail(VCAL_ERR_YEAR, "vCal_ConvertDateStrToMinute (year)");
    if (month < 1 || month > 12 || (year == 2037 && month == 12))
        return vCal_Fail(VCAL_ERR_MONTH, "vCal_ConvertDateStrToMinute (month)");
    MV_DATE date;
    memset(&date, 0, sizeof(date));
    if (MV_DateSet(&date, (U16)day, (U16)(month - 1), (U16)year) != MV_OK)
        return vCal_Fail(VCAL_ERR_DAY, "vCal_ConvertDateStrToMinute (day)");
    if (hour >= 24)
        return vCal_Fail(VCAL_ERR_HOUR, "vCal_ConvertDateStrToMinute (hour)");
    if (minute >= 60)
        return vCal_Fail(VCAL_ERR_MINUTE, "vCal_ConvertDateStrToMinute (minute)");
    U16 dayId = 0;
    ERRCODE rc = MV_DateGetDayId(&date, &dayId);
    if (rc != MV_OK)
        return vCal_Fail(rc, "vCal_ConvertDateStrToMinute (MV_DateGetDayId)");

    long long minutes = (long long)(dayId - 1) * 1440 + hour * 60 + minute;
    if (!utc && pOffset != NULL)
        minutes -= *pOffset;
    if (minutes < 0)   /* local time ahead of UTC on 1 January 1991 */
        return vCal_Fail(VCAL_ERR_YEAR, "vCal_ConvertDateStrToMinute (before 1991)");
    *pTime = (OVIAPI_TIME)minutes;
    return MV_OK;
}

MVBOOL vCal_VerifyDateAndTime(const char *word, char *msg, U32 lineNo)
{
    size_t len = word != NULL ? strlen(word) : 0;
    OVIAPI_TIME t;
    ERRCODE rc = len == 8 || len == 15 || len == 16 ? vCal_ConvertDateStrToMinute(word, &t, NULL, NULL)
                                        : VCAL_ERR_DATE_FORMAT;
    if (rc == MV_OK)
        return MV_TRUE;
    vCal_GetErrMessage(rc == VCAL_ERR_YEAR ? VCAL_MSG_YEAR_RANGE : VCAL_MSG_DATE_TIME,
                       lineNo, 0, msg);
    return MV_FALSE;
}

/* Reads designators of order from *pp: each a digit run then a letter found
** in order after the previous one. Stops at the end or at 'T'. */
static bool durationPart(const char **pp, const char *order)
{
    const char *p = *pp;
    size_t next = 0;
    while (*p != '\0' && vcUpper(*p) != 'T') {
        if (!vcIsDigit(*p))
            return false;
        while (vcIsDigit(*p))
            p++;
        const char *at = *p != '\0' ? strchr(order + next, vcUpper(*p)) : NULL;
        if (at == NULL)
            return false;            /* ends in digits, or a letter out of order */
        next = (size_t)(at - order) + 1;
        p++;
    }
    *pp = p;
    return true;
}

MVBOOL vCal_VerifyTimeDuration(const char *word)
{
    if (word == NULL || vcUpper(word[0]) != 'P')
        return MV_FALSE;
    const char *p = word + 1;
    if (!durationPart(&p, "YMWD"))
        return MV_FALSE;
    if (*p == '\0')
        return MV_TRUE;
    p++;                              /* the T */
    if (!durationPart(&p, "HMS"))
        return MV_FALSE;
    return *p == '\0' ? MV_TRUE : MV_FALSE;
}

MVBOOL vCal_IsDateOnlyValue(const char *line)
{
    const char *p = line != NULL ? strchr(line, ':') : NULL;
    if (p == NULL)
        return MV_FALSE;
    p++;
    while (vcIsBlank(*p))
        p++;
    return allDigits(p, 8) && !vcIsAlnum(p[8]) && !vcIsBlank(p[8]) ? MV_TRUE : MV_FALSE;
}
