/* Error-log helper of the vCalendar library (channel 2). */
#ifndef VCALLOG_H
#define VCALLOG_H

#include "vcaldef.h"

/* Logs code with text (a null text is logged as the log's placeholder) and
** returns code, so that failures read "return vCal_Fail(code, text);". */
ERRCODE vCal_Fail(ERRCODE code, const char *text);

#endif
