/* Log calls of the versit library: everything goes to error-log channel 2. */
#include <stdio.h>

#include "morvane/errlog.h"
#include "vobject.h"

ERRCODE VLIB_logError(const char *function, ERRCODE code, const char *message)
{
    char text[1024];
    if (!message) message = "VLIB error";
    if (function)
        snprintf(text, sizeof text, "%s:  %s", function, message);
    else
        snprintf(text, sizeof text, "%s", message);
    WriteErrLog(ERRLOG_ID_DEFAULT, code, text);
    return 0;
}

ERRCODE VLIB_trace(const char *function)
{
    /* The name is a format for the log; keep it from being read as one. */
    DumpErrLog(ERRLOG_ID_DEFAULT, "%s", function ? function : "");
    return 0;
}
