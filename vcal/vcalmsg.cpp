/* Messages about vCalendar text. */
#include "vcalmsg.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "vcallog.h"
#include "vcalmem.h"

static const char *const sMessages[VCAL_MSG_COUNT] = {
    "cannot recover from previous errors",
    "Date or Time value is not valid",
    "missing Date and Time value, number",
    "duplicate property",
    "no VEVENT or VTODO in VCALENDAR",
    "illegal character at position",
    "illegal white space at position",
    "some property values are missing or in wrong order",
    "end date and time is missing; can't create VEVENT",
    "start date and time is missing; can't create VEVENT",
    "missing property value at position",
    "Warning: \"VERSION\" property is missing",
    "VEVENT or VTODO properties inside VCALENDAR properties",
    "VCALENDAR properties inside VEVENT properties",
    "VCALENDAR properties inside VTODO properties",
    "property value is not valid",
    "missing or misplaced ':'",
    "recurrence rule is not valid",
    "Run Time is not valid",
    "TimeZone is not valid",
    "unknown BEGIN",
    "unknown property",
    "VERSION not valid",
    "\"END:VEVENT\" expected",
    "\"END:VTODO\" expected",
    "year is outside of system range (1991-2037)",
};

const char vCal_RuleLeftOutText[] =
    "this repeat rule cannot be read, the entry comes in on its first date only:";

const char vCal_AlarmLeftOutText[] = "this alarm cannot be read, the entry comes in without it:";

const char vCal_NestedPassedText[] = "this block inside the entry is passed over, the entry comes in without it:";

const char vCal_CutOffText[] = "the file ends before the END line of this entry, which is left out:";

const char vCal_UnendedText[] = "line: it was read up to line";

const char vCal_OutsideEntryText[] = "this is outside any entry and passed over:";

const char vCal_RefusedTitleText[] = "the entry refused here has the title";

static bool hasPosition(U32 msgNo)
{
    return msgNo == VCAL_MSG_MISSING_DATE || msgNo == VCAL_MSG_ILLEGAL_CHAR ||
           msgNo == VCAL_MSG_ILLEGAL_SPACE || msgNo == VCAL_MSG_MISSING_VALUE;
}

void vCal_GetErrMessage(U32 msgNo, U32 lineNo, S32 pos, char *buf)
{
    if (buf == NULL || msgNo < 1 || msgNo > VCAL_MSG_COUNT)
        return;
    const char *text = sMessages[msgNo - 1];
    if (msgNo == VCAL_MSG_NO_VERSION)
        snprintf(buf, VCAL_MSG_SIZE, "%s", text);
    else if (hasPosition(msgNo))
        snprintf(buf, VCAL_MSG_SIZE, " %lu: %s %d", (unsigned long)lineNo, text, (int)pos);
    else
        snprintf(buf, VCAL_MSG_SIZE, " %lu: %s", (unsigned long)lineNo, text);
}

static bool isWarningClass(U32 msgClass)
{
    static const U32 kWarning[] = { 8, 9, 15, 16, 17, 19, 20, 22, 26, 28, 33, 34,
                                    35, 37, 50, 51, 52, 55, 56 };
    for (U32 c : kWarning)
        if (c == msgClass)
            return true;
    return false;
}

static ERRCODE appendText(VCAL_MSGTEXT *pText, const char *prefix, const char *msg)
{
    size_t add = strlen(prefix) + strlen(msg) + 1;
    size_t need = (size_t)pText->Length + add + 1;
    if (need > pText->Capacity) {
        size_t cap = pText->Capacity ? pText->Capacity : 256;
        while (cap < need)
            cap *= 2;
        char *p = (char *)vCal_Realloc(pText->Text, cap);
        if (p == NULL)
            return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_AppendErrMesg (malloc)");
        pText->Text = p;
        pText->Capacity = (U32)cap;
    }
    char *end = pText->Text + pText->Length;
    end += sprintf(end, "%s%s\n", prefix, msg);
    pText->Length = (U32)(end - pText->Text);
    return MV_OK;
}

ERRCODE vCal_AppendErrMesg(VCAL_MSGTEXT *pErrors, VCAL_MSGTEXT *pWarnings,
                           U32 msgClass, const char *buf)
{
    if (buf == NULL || buf[0] == '\0')
        return MV_OK;
    if (pWarnings != NULL && isWarningClass(msgClass)) {
        const char *prefix = msgClass == VCAL_TOK_VERSION ? "" : "Warning, line";
        return appendText(pWarnings, prefix, buf);
    }
    if (pErrors == NULL)
        return MV_OK;
    return appendText(pErrors, "Error, line", buf);
}
