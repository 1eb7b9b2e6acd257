/* Error-log helper of the vCalendar library. */
#include "vcallog.h"

#include "morvane/errlog.h"

ERRCODE vCal_Fail(ERRCODE code, const char *text)
{
    WriteErrLog(VCAL_LOG_ID, code, text);
    return code;
}
