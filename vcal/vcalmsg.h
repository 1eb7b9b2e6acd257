/* Messages about vCalendar text: the numbered message table and the growing
** error and warning texts of the reader.
**
** A message is " <line>: <text>" or " <line>: <text> <position>" (the
** position counted from 0 in the line text, or for message 3 the 1-based
** number of the missing date); message 12 is its text alone. An entry of a
** message text is "Error, line" or "Warning, line", the message and LF. */
#ifndef VCALMSG_H
#define VCALMSG_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Room for the longest message with a ten-digit line number and a position. */
#define VCAL_MSG_SIZE 128

enum {
    VCAL_MSG_CANNOT_RECOVER = 1,   /* "cannot recover from previous errors" */
    VCAL_MSG_DATE_TIME,            /* "Date or Time value is not valid" */
    VCAL_MSG_MISSING_DATE,         /* "missing Date and Time value, number" N */
    VCAL_MSG_DUPLICATE,            /* "duplicate property" */
    VCAL_MSG_NO_COMPONENT,         /* "no VEVENT or VTODO in VCALENDAR" */
    VCAL_MSG_ILLEGAL_CHAR,         /* "illegal character at position" N */
    VCAL_MSG_ILLEGAL_SPACE,        /* "illegal white space at position" N */
    VCAL_MSG_VALUES_MISSING,       /* "some property values are missing or in wrong order" */
    VCAL_MSG_NO_END_TIME,          /* "end date and time is missing; can't create VEVENT" */
    VCAL_MSG_NO_START_TIME,        /* "start date and time is missing; can't create VEVENT" */
    VCAL_MSG_MISSING_VALUE,        /* "missing property value at position" N */
    VCAL_MSG_NO_VERSION,           /* "Warning: \"VERSION\" property is missing" */
    VCAL_MSG_COMPONENT_IN_VCAL,    /* "VEVENT or VTODO properties inside VCALENDAR properties" */
    VCAL_MSG_VCAL_IN_VEVENT,       /* "VCALENDAR properties inside VEVENT properties" */
    VCAL_MSG_VCAL_IN_VTODO,        /* "VCALENDAR properties inside VTODO properties" */
    VCAL_MSG_BAD_VALUE,            /* "property value is not valid" */
    VCAL_MSG_COLON,                /* "missing or misplaced ':'" */
    VCAL_MSG_BAD_RULE,             /* "recurrence rule is not valid" */
    VCAL_MSG_BAD_RUNTIME,          /* "Run Time is not valid" */
    VCAL_MSG_BAD_TZ,               /* "TimeZone is not valid" */
    VCAL_MSG_UNKNOWN_BEGIN,        /* "unknown BEGIN" */
    VCAL_MSG_UNKNOWN_PROPERTY,     /* "unknown property" */
    VCAL_MSG_BAD_VERSION,          /* "VERSION not valid" */
    VCAL_MSG_END_VEVENT,           /* "\"END:VEVENT\" expected" */
    VCAL_MSG_END_VTODO,            /* "\"END:VTODO\" expected" */
    VCAL_MSG_YEAR_RANGE,           /* "year is outside of system range (1991-2037)" */
    VCAL_MSG_COUNT = VCAL_MSG_YEAR_RANGE
};

/* The start of the warning for a repeat rule (RRULE or EXRULE) that fails
** the rule grammar: the entry keeps its first date; the rule follows. */
extern const char vCal_RuleLeftOutText[];

/* The start of the warning for an AALARM or DALARM line whose time cannot
** be read (an empty one, AALARM:;;;): the entry comes in without the
** alarm; the line's value follows. */
extern const char vCal_AlarmLeftOutText[];

/* The start of the warning for a block inside an event or to-do (an
** iCalendar VALARM the entry's reminder does not take, ...): its name follows. */
extern const char vCal_NestedPassedText[];

/* The start of the warning for an event or to-do that the end of the file
** cuts off before its END line: its kind and title follow, then the line the
** file ends at. */
extern const char vCal_CutOffText[];

/* The words of the message for an event or to-do without its END line
** that the next BEGIN:VEVENT, BEGIN:VTODO, BEGIN:VCALENDAR or
** END:VCALENDAR ends: " <line>: VEVENT "title" has no END:VEVENT <these
** words> <last line>, where the BEGIN:VEVENT of line <n> ends it, and comes
** in with the lines it has" (a warning) or ", and is left out" (an error). */
extern const char vCal_UnendedText[];

/* The start of the warning for a block of no entry between the entries of a
** calendar (an iCalendar VTIMEZONE, a VJOURNAL), read to its END line, or a
** line there outside any block: "the block" and its name, or the line, follow. */
extern const char vCal_OutsideEntryText[];

/* The start of the warning that gives the title of an event or to-do the
** reader refused (at its BEGIN line), quoted after it. */
extern const char vCal_RefusedTitleText[];

/* Writes message number msgNo into buf (VCAL_MSG_SIZE bytes); a number
** outside 1-26 leaves buf untouched. pos is used by the forms with a position. */
void vCal_GetErrMessage(U32 msgNo, U32 lineNo, S32 pos, char *buf);

/* A growing message text: a malloc'ed NUL-terminated text and its size. */
typedef struct VCAL_MSGTEXT {
    char *Text;                 /* null while empty */
    U32 Length;                 /* characters, without the NUL */
    U32 Capacity;               /* bytes allocated */
} VCAL_MSGTEXT;

/* Appends the message in buf as one entry: to pWarnings (when given) for the
** warning classes 8, 9, 15, 16, 17, 19, 20, 22, 26, 28, 33, 34, 35, 37, 50,
** 51, 52, 55, 56, else to pErrors. Class 35 entries carry no prefix.
** An empty buf appends nothing. 0 or VCAL_ERR_NO_MEMORY. */
ERRCODE vCal_AppendErrMesg(VCAL_MSGTEXT *pErrors, VCAL_MSGTEXT *pWarnings,
                           U32 msgClass, const char *buf);

#ifdef __cplusplus
}
#endif

#endif
