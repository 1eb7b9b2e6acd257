/* The current UTC time as a DATE-TIME record. */
#include <string.h>
#include <time.h>

#include "vcint.h"

ERRCODE VCARD_createTimestamp(VCARD_CONTEXT *context, VLIB_DATETIME *dateTime)
{
    VCARD_CHECK_CONTEXT(context);
    if (!dateTime) return VCARD_ERR_NULL_ARG;
    time_t now = time(nullptr);
    struct tm tm;
    memset(dateTime, 0, sizeof *dateTime);
    if (!gmtime_r(&now, &tm)) return VCARD_ERR_NOT_FOUND;
    dateTime->date.year = tm.tm_year + 1900;
    dateTime->date.month = tm.tm_mon + 1;
    dateTime->date.day = tm.tm_mday;
    dateTime->time.hour = tm.tm_hour;
    dateTime->time.minute = tm.tm_min;
    dateTime->time.second = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    dateTime->time.utc = 1;
    return 0;
}
