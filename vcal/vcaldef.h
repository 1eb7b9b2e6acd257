/* vCalendar 1.0 library: records, property tokens, result codes.
**
** A stream is kept in memory as a parse tree:
**
**   rootPTree --vCalPtr--> vCalPTree --NextVCalPtr--> vCalPTree ...
**                            |-- PropertyNodePtr: the calendar's own lines
**                            |-- vEventPtr --NextvEventNode--> ...
**                            '-- vTodoPtr  --NextvTodoNode-->  ...
**   each vEventPTree / vTodoPTree --PropertyNodePtr--> vCalPropertyNode ...
**
** Ownership: the root owns its calendars, a calendar its property lines,
** events and to-dos, an event or to-do its property lines, a property node
** its text. Everything is allocated with malloc and freed with free, but
** for the records the encoder adds to a tree (vCal_AddxItemInfoToPTree):
** their nodes and lines lie in the tree's pool and are freed with the tree
** (DestroyParseTree), never on their own. The lines the encoder makes for
** one record share one block (their nodes one after the other, then their
** texts; see vCal_CreatePropertyBlock), which the list's destroy frees
** once: such lines are not freed, unlinked or given other texts one by one.
**
** A property text read from a stream is the whole logical line (name,
** parameters, ':' and value) with folded lines joined and its trailing white
** space turned into CR characters; a text built in memory carries no line
** end. Every consumer takes a value as ending at the first CR, LF or NUL.
**
** Every failure of the library is written to error-log channel 2 with a text
** naming the function and the failed step. */
#ifndef VCALDEF_H
#define VCALDEF_H

#include "morvane/defs.h"
#include "morvane/errdef.h"
#include "morvane/list.h"
#include "ovitypes.h"

/* ---- Result codes (95745-95797) ---- */
#define VCAL_ERR_CANNOT_RECOVER   95747u  /* reading stopped: cannot recover */
#define VCAL_ERR_CLASS            95748u  /* CLASS value not decodable */
#define VCAL_ERR_DATE_FORMAT      95749u  /* date-time not YYYYMMDDTHHMMSS */
#define VCAL_ERR_DAY              95750u  /* day not in the month */
#define VCAL_ERR_NULL_ERRTEXT     95751u  /* null error-text pointer */
#define VCAL_ERR_LINE             95752u  /* a line could not be delivered */
#define VCAL_ERR_NO_CALENDAR      95753u  /* no tree / tree without calendar */
#define VCAL_END_OF_STREAM        95755u  /* get-byte callback: no more bytes */
#define VCAL_ERR_HOUR             95760u  /* hour 24 or more */
#define VCAL_ERR_MINUTE           95762u  /* minute 60 or more */
#define VCAL_ERR_MONTH            95763u  /* month not 1-12, or December 2037 */
#define VCAL_ERR_NO_TYPE          95764u  /* kind neither event nor to-do */
#define VCAL_ERR_NO_GOOD_CALENDAR 95765u  /* no calendar closed / nothing marked correct */
#define VCAL_ERR_NO_BEGIN         95766u  /* no BEGIN:VCALENDAR in the stream */
#define VCAL_ERR_NULL_POINTER     95767u  /* null argument */
#define VCAL_ERR_NO_MEMORY        95768u  /* out of memory */
#define VCAL_ERR_NULL_HANDLE      95771u  /* null tree handle (pointer) */
#define VCAL_ERR_TEXT_ERRORS      95772u  /* read, but the error text is not empty */
#define VCAL_ERR_NO_LINECOUNT     95774u  /* progress callback without line count */
#define VCAL_ERR_NO_VALUE         95776u  /* missing ':' or value */
#define VCAL_ERR_NULL_STRING      95778u  /* null text to write */
#define VCAL_ERR_NULL_STREAM      95781u  /* null stream */
#define VCAL_ERR_NULL_GETFUNC     95782u  /* null get-byte callback */
#define VCAL_ERR_NULL_PUTFUNC     95783u  /* null put-byte function */
#define VCAL_ERR_UNEXPECTED_END   95785u  /* the stream ended inside a calendar */
#define VCAL_ERR_VERSION_ARGS     95790u  /* null hasVersion/version, or no version */
#define VCAL_ERR_NULL_WARNTEXT    95793u  /* null warning-text pointer */
#define VCAL_ERR_VERSION          95794u  /* VERSION other than 1.0 or empty */
#define VCAL_ERR_YEAR             95796u  /* year outside 1991-2037 */

#define VCAL_LOG_ID 2u                    /* error-log channel of the library */

/* ---- Property tokens: position in vCal_PropertyNames, from 1 ---- */
enum {
    VCAL_TOK_AALARM = 1, VCAL_TOK_ATTACH, VCAL_TOK_ATTENDEE, VCAL_TOK_CATEGORIES,
    VCAL_TOK_CLASS, VCAL_TOK_COMPLETED, VCAL_TOK_DALARM, VCAL_TOK_DAYLIGHT,
    VCAL_TOK_DCREATED, VCAL_TOK_DESCRIPTION, VCAL_TOK_DUE, VCAL_TOK_DTEND,
    VCAL_TOK_DTSTART, VCAL_TOK_EXDATE, VCAL_TOK_EXNUM, VCAL_TOK_GEO,
    VCAL_TOK_LAST_MODIFIED, VCAL_TOK_LOCATION, VCAL_TOK_MALARM, VCAL_TOK_PALARM,
    VCAL_TOK_PRIORITY, VCAL_TOK_PRODID, VCAL_TOK_RDATE, VCAL_TOK_RELATED_TO,
    VCAL_TOK_RESOURCES, VCAL_TOK_RNUM, VCAL_TOK_RRULE, VCAL_TOK_SEQUENCE,
    VCAL_TOK_STATUS, VCAL_TOK_SUMMARY, VCAL_TOK_TRANSP, VCAL_TOK_TZ,
    VCAL_TOK_UID, VCAL_TOK_URL, VCAL_TOK_VERSION, VCAL_TOK_EXRULE, VCAL_TOK_X_,
    VCAL_TOK_COUNT = VCAL_TOK_X_
};

/* Message classes of the reader beyond the property tokens. */
enum {
    VCAL_CLASS_TIMES    = 0,   /* missing start or end time */
    VCAL_CLASS_VCAL     = 50,  /* BEGIN/END:VCALENDAR line, message 5 */
    VCAL_CLASS_VEVENT   = 51,  /* BEGIN/END:VEVENT line */
    VCAL_CLASS_VTODO    = 52,  /* BEGIN/END:VTODO line */
    VCAL_CLASS_NOEND    = 53,  /* missing END line, message 1 */
    VCAL_CLASS_BEGIN    = 54,  /* unknown BEGIN */
    VCAL_CLASS_PROPERTY = 55,  /* unknown property */
    VCAL_CLASS_GROUP    = 56   /* grouping checks */
};

/* The 37 property names, null-ended. */
extern const char *const vCal_PropertyNames[VCAL_TOK_COUNT + 1];

/* ---- Presence flags ----
** Positions 2-6 (vFlag_DayLight..vFlag_Version) are the calendar group,
** 7-37 (vFlag_Attach..vFlag_Due) the event and to-do group. */
typedef struct VCAL_PROPERTY_FLAGS {
    MVBOOL vFlag_SomeErr;        /* a property check failed */
    MVBOOL vFlag_OLproperty;     /* extension block present (not set by reading) */
    MVBOOL vFlag_DayLight;
    MVBOOL vFlag_Geo;
    MVBOOL vFlag_ProdId;
    MVBOOL vFlag_TZ;
    MVBOOL vFlag_Version;
    MVBOOL vFlag_Attach;
    MVBOOL vFlag_Attendee;
    MVBOOL vFlag_Aalarm;
    MVBOOL vFlag_Categories;
    MVBOOL vFlag_Class;
    MVBOOL vFlag_Dalarm;
    MVBOOL vFlag_Dcreated;
    MVBOOL vFlag_Description;
    MVBOOL vFlag_Dtstart;
    MVBOOL vFlag_Last_Modified;
    MVBOOL vFlag_Location;
    MVBOOL vFlag_Malarm;
    MVBOOL vFlag_Priority;
    MVBOOL vFlag_Palarm;
    MVBOOL vFlag_Related_To;
    MVBOOL vFlag_Resource;
    MVBOOL vFlag_Sequence;
    MVBOOL vFlag_Status;
    MVBOOL vFlag_Summary;
    MVBOOL vFlag_Transp;
    MVBOOL vFlag_Url;
    MVBOOL vFlag_Uid;
    MVBOOL vFlag_X_;
    MVBOOL vFlag_Exdate;
    MVBOOL vFlag_Xrule;
    MVBOOL vFlag_Rnum;
    MVBOOL vFlag_Rdate;
    MVBOOL vFlag_Rrule;
    MVBOOL vFlag_Dtend;
    MVBOOL vFlag_Completed;
    MVBOOL vFlag_Due;
} VCAL_PROPERTY_FLAGS;

static_assert(sizeof(VCAL_PROPERTY_FLAGS) == 38 * sizeof(MVBOOL), "38 flags");

/* ---- Parse tree ---- */

typedef struct vCalPropertyNode {
    U16 TokenId;                                /* 1-37 */
    char *PropertyStr;                          /* owned: the whole logical line */
    struct vCalPropertyNode *NextPropertyPtr;   /* next line, stream order */
} vCalPropertyNode, VCAL_PROPERTY;

typedef struct vEventPTree {
    U16 TotalNoProperty;                        /* lines read inside the block */
    MVBOOL IsEventCorrect;                      /* TRUE: import and write it */
    U32 LineNo;                                 /* not filled by the reader */
    VCAL_PROPERTY_FLAGS Pflag;                  /* properties the block held */
    vCalPropertyNode *PropertyNodePtr;          /* first line */
    struct vEventPTree *NextvEventNode;
} vEventPTree, VCAL_EVENT;

typedef struct vTodoPTree {
    U16 TotalNoProperty;
    MVBOOL IsTodoCorrect;
    U32 LineNo;
    VCAL_PROPERTY_FLAGS Pflag;
    vCalPropertyNode *PropertyNodePtr;
    struct vTodoPTree *NextvTodoNode;
} vTodoPTree, VCAL_TODO;

typedef struct vCalPTree {
    U32 TotalvEvent;                            /* events kept */
    U32 TotalvTodo;                             /* to-dos kept */
    VCAL_PROPERTY_FLAGS Pflag;                  /* the calendar's own properties */
    vCalPropertyNode *PropertyNodePtr;          /* the calendar's own lines */
    vEventPTree *vEventPtr;                     /* first event */
    vEventPTree *NextEventPtr;                  /* event cursor, null when new */
    vEventPTree *PrevEventPtr;                  /* the event vCal_AppendEvent added last */
    vTodoPTree *vTodoPtr;                       /* first to-do */
    vTodoPTree *NextTodoPtr;                    /* to-do cursor, null when new */
    vTodoPTree *PrevTodoPtr;                    /* the to-do vCal_AppendTodo added last */
    struct vCalPTree *NextVCalPtr;              /* next calendar of the tree */
} vCalPTree, VCAL_CALENDAR;

/* The memory of a tree's encoded records (vcalpool.h). */
typedef struct vCalPool vCalPool;

typedef struct rootPTree {
    /* 32-bit, so that every entry of a large file is counted */
    U32 TotalvCalRead;                          /* calendars begun */
    U32 TotalvCalgood;                          /* calendars closed by END:VCALENDAR */
    U32 TotalvEventRead;                        /* events read */
    U32 TotalvEventgood;                        /* events kept */
    U32 TotalvTodoRead;
    U32 TotalvTodogood;
    vCalPTree *vCalPtr;                         /* first calendar */
    vCalPTree *NextCalPtr;                      /* calendar cursor, null when new */
    vCalPTree *PrevCalPtr;                      /* the calendar vCal_AppendCalendar added last */
    vCalPool *Pool;                             /* memory of the records the encoder added, or null */
} rootPTree, VCAL_PARSETREE;

typedef rootPTree *VCAL_PARSETREE_HANDLE;

/* ---- Decoded event or to-do ---- */

typedef struct vcalmultydate {
    OVIAPI_TIME ThisDate;
    struct vcalmultydate *NextDate;
    MVBOOL DateOnly;                            /* a date without a time: the file's local day from ThisDate */
    U32 Length;                                 /* a period's minutes (start/end or start/duration), else 0 */
} vcalmultydate, VCAL_MULTI_DATE;

typedef struct VCAL_ALARM {
    OVIAPI_TIME RunTime;                        /* the only field decoding fills */
    U16 SnoozeTime;
    U16 RepeatCount;
    char *AudioContent;                         /* owned or null */
} VCAL_ALARM;

typedef struct VCAL_OLVEK_PROPERTY {
    MVBOOL OL_Flag_CompletionLevel;             /* each: the value is present */
    MVBOOL OL_Flag_RecurListOnStart;
    MVBOOL OL_Flag_RecurListOnEnd;
    MVBOOL OL_Flag_ReminderBeforeEnd;
    U8 CompletionLevel;
    HLIST RecurListOnStart;
    HLIST RecurListOnEnd;
    OVIAPI_TIME ReminderBeforeEnd;
} VCAL_OLVEK_PROPERTY;

#define VCAL_TYPE_EVENT 2u
#define VCAL_TYPE_TODO  3u

/* The clock a file's times without Z or zone are written on: its TZ offset
** and the periods of its DAYLIGHT:TRUE lines, in which their offset holds. */
#define VCAL_CLOCK_SEASONS 8

typedef struct VCAL_CLOCK_SEASON {
    OVIAPI_TIME From;                           /* the period, From included, To not: UTC minutes of its */
    OVIAPI_TIME To;                             /* times as written, read at the standard offset */
    S16 Ahead;                                  /* minutes the clock is ahead of UTC in it */
} VCAL_CLOCK_SEASON;

typedef struct VCAL_FILE_CLOCK {
    S16 Standard;                               /* minutes the clock is ahead of UTC outside the periods */
    U16 Seasons;                                /* periods in Season */
    VCAL_CLOCK_SEASON Season[VCAL_CLOCK_SEASONS];
} VCAL_FILE_CLOCK;

typedef struct vcal_param {
    VCAL_PROPERTY_FLAGS Pflag;                  /* copied from the node */
    U16 vCalType;                               /* 2 event, 3 to-do */
    VCAL_ALARM Aalarm;
    char *Attach;                               /* owned or null */
    char *Attendee;                             /* all ATTENDEE values, LF-joined */
    OVIAPI_EVCLASSID Categories;                /* event class 0, 1, 3 or 4 */
    OVIAPI_FLAGS Class;                         /* access level */
    OVIAPI_TIME Completed;
    VCAL_ALARM Dalarm;
    OVIAPI_TIME Dcreated;
    char *Description;
    OVIAPI_TIME Due;
    OVIAPI_TIME Dtend;
    OVIAPI_TIME Dtstart;
    VCAL_MULTI_DATE Exdate;                     /* head: dates hang from NextDate */
    char *Location;
    U32 Priority;
    VCAL_MULTI_DATE Rdate;                      /* head, as Exdate */
    char *Related_to;
    char *Resource;                             /* RESOURCES, ';' turned into LF */
    U32 Rnum;
    HLIST Rrule;                                /* dates of the RRULE, or null */
    char vStatus[16];                           /* first word of STATUS, upper case */
    char *Summary;
    U8 Trans;                                   /* not used */
    char *Uid;                                  /* not filled by decoding */
    HLIST Xrule;                                /* dates of the EXRULE, or null */
    VCAL_OLVEK_PROPERTY *OLpropertyPtr;         /* extension block or null */
    struct vcal_param *NextPropertyParam;       /* link for chains of records */
    S32 StartAhead;                             /* minutes DTSTART's clock as written is ahead of Dtstart */
    MVBOOL StartAheadSet;                       /* ...when it was read: the repeat rule's dates are its dates */
    char StartZone[64];                         /* the zone (TZID) of a DTSTART the zone database knows, or "" */
    S32 EndMoved;                               /* minutes the end was moved: a start in the hour its zone's clock
                                                   skips, whose end would not be after it, keeps the length
                                                   written (the end's zone is the start's) */
    S32 StartSkipped;                           /* minutes that change skips where the start falls in them, else 0 */
    U32 EndDaysBefore;                          /* days a day event's end lies before its date start, which it
                                                   came in without (a day on its start date) */
    VCAL_FILE_CLOCK Clock;                      /* the clock of the entry's floating times; no periods: its offset */
} vcal_param, VCAL_PROPERTY_PARAM;

typedef vcal_param *VCAL_PROPERTY_HANDLE;

/* ---- Callbacks ---- */

/* Stores the next byte of the stream and returns 0; returns VCAL_END_OF_STREAM
** when there is none. Any other result is a read failure. */
typedef U32 (*VCAL_FUNC_GET)(void *stream, U8 *byte);

/* Takes one byte; 0 when taken, anything else stops the writer. */
typedef U32 (*VCAL_FUNC_PUT)(void *stream, char byte);

/* Progress: (null session, kind 3, stage, whole percentage); the reader stops
** when it returns non-zero, the writer ignores the result. */
struct BaseAccess;
typedef U32 (*PROGRESSPROCPTR)(struct BaseAccess *session, U32 kind, U32 stage, U32 percent);

#define VCAL_PROGRESS_KIND   3u
#define VCAL_STAGE_READ      1u
#define VCAL_STAGE_WRITE     4u

#endif
