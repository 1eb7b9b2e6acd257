/* vCalendar reader: lines from the get-byte callback, the calendar,
** event and to-do blocks, the structure checks and progress.
**
** Reading states (one call, nothing kept between calls):
**   SEEK  -> lines dropped until BEGIN:VCALENDAR          [readStream]
**   CAL   -> the calendar's own lines until BEGIN or END  [readCalendarLines]
**   BODY  -> VEVENT / VTODO blocks until END:VCALENDAR    [readCalendarBody]
**            (or a BEGIN:VCALENDAR: warned, it begins the next calendar);
**            another block is read to its END line, a stray line passed
**            over, both warned; an entry's block without its END line ends
**            at the line that begins the next or ends the calendar
**   back to SEEK; the end of the stream in CAL or BODY gives 95785, and an
**   event or to-do it cuts off is warned with its line and title.
** (1) An event or to-do is kept only when the error text did not grow while
**     it was read; the calendar's own lines that are no calendar's (X-,
**     DCREATED, ...) only warn.
** (2) Every line buffer is owned by exactly one of: the reader's local
**     variable, a property node. */
#include "vcalptin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "vcalchar.h"
#include "vcalcheck.h"
#include "vcaldecode.h"
#include "vcalgen.h"
#include "vcalintext.h"
#include "vcallog.h"
#include "vcalmem.h"
#include "vcalmsg.h"
#include "vcalvalarm.h"
#include "vcalzone.h"

#define LINE_FIRST_SIZE 77u
#define LINE_GROW_SIZE  76u    /* the step of short lines; a long one grows by half */

typedef struct Reader {
    void *Stream;
    VCAL_FUNC_GET Get;
    bool HasLook;                 /* a look-ahead byte (or the end) is kept */
    bool LookEnd;                 /* ...and it is the end of the stream */
    U8 Look;
    bool Ended;                   /* the last line came with the end of the stream */
    U32 LineNo;                   /* line ends read so far */
    VCAL_MSGTEXT Errors;
    VCAL_MSGTEXT Warnings;
    PROGRESSPROCPTR Progress;
    float Step;                   /* 30 / expected lines */
    float Value;                  /* current percentage */
    MVBOOL *HasVersion;
    char *Version;
    char Msg[VCAL_MSG_SIZE];
} Reader;

typedef struct LineBuf {
    char *Text;
    U32 Length;
    U32 Capacity;
} LineBuf;

/* ---- bytes and lines ---- */

/* The next byte, or *pEnd at the end. NUL bytes are dropped. */
static ERRCODE fetch(Reader *r, U8 *pByte, bool *pEnd)
{
    for (;;) {
        ERRCODE rc = r->Get(r->Stream, pByte);
        if (rc == VCAL_END_OF_STREAM) {
            *pEnd = true;
            return MV_OK;
        }
        if (rc != MV_OK)
            return vCal_Fail(rc, "vCal_ReadLineWithAnyEOL (vCalStreamNextByteGet)");
        if (*pByte != 0) {
            *pEnd = false;
            return MV_OK;
        }
    }
}

static ERRCODE push(LineBuf *b, char c)
{
    if (b->Length + 2 > b->Capacity) {             /* room for c and the NUL */
        U32 grow = b->Capacity / 2 > LINE_GROW_SIZE ? b->Capacity / 2 : LINE_GROW_SIZE;
        U32 cap = b->Capacity == 0 ? LINE_FIRST_SIZE : b->Capacity + grow;
        if (cap < b->Capacity)
            return vCal_Fail(VCAL_ERR_LINE, "vCal_ReadLineWithAnyEOL (line too long)");
        char *p = (char *)vCal_Realloc(b->Text, cap);
        if (p == NULL)
            return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_ReadLineWithAnyEOL (malloc)");
        b->Text = p;
        b->Capacity = cap;
    }
    b->Text[b->Length++] = c;
    b->Text[b->Length] = '\0';
    return MV_OK;
}

/* Every white-space character at the end becomes a CR. */
static void markLineEnd(LineBuf *b)
{
    for (U32 i = b->Length; i > 0; i--) {
        char c = b->Text[i - 1];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            break;
        b->Text[i - 1] = '\r';
    }
}

/* A soft line break: the text before the line end (of 2 bytes) ends in '='
** and the line is quoted-printable. */
static bool softBreak(LineBuf *b)
{
    if (b->Length < 3 || b->Text[b->Length - 3] != '=')
        return false;
    U16 type;
    vCal_CheckEncoding(&type, b->Text);
    return type == VCAL_ENC_QUOTED_PRINTABLE;
}

/* One logical line into *pLine (malloc'ed). VCAL_END_OF_STREAM with a line
** when the stream ended inside it, without one when it had ended before. */
static ERRCODE getLine(Reader *r, char **pLine)
{
    *pLine = NULL;
    if (r->Ended)
        return VCAL_END_OF_STREAM;
    U8 c = 0;
    bool end = false;
    ERRCODE rc = MV_OK;
    if (r->HasLook) {
        c = r->Look;
        end = r->LookEnd;
        r->HasLook = false;
    } else if ((rc = fetch(r, &c, &end)) != MV_OK) {
        return rc;
    }
    if (end) {
        r->Ended = true;
        return VCAL_END_OF_STREAM;
    }
    LineBuf b = { NULL, 0, 0 };
    bool partial = false;                          /* bytes read since the last line end */
    for (;;) {
        if (end) {                                 /* the stream ended inside the line */
            r->Ended = true;
            if (partial)
                r->LineNo++;                       /* the last line, without its line end */
            markLineEnd(&b);
            *pLine = b.Text;
            return VCAL_END_OF_STREAM;
        }
        if (c != '\r' && c != '\n') {
            partial = true;
            if ((rc = push(&b, (char)c)) != MV_OK || (rc = fetch(r, &c, &end)) != MV_OK)
                break;
            continue;
        }
        partial = false;
        if ((rc = push(&b, '\r')) != MV_OK || (rc = push(&b, '\n')) != MV_OK)
            break;
        r->LineNo++;
        bool wasCR = c == '\r';
        if ((rc = fetch(r, &c, &end)) != MV_OK)
            break;
        if (wasCR && !end && c == '\n' && (rc = fetch(r, &c, &end)) != MV_OK)
            break;
        /* the look-ahead byte c decides how the line goes on */
        bool more = false;
        for (;;) {
            if (softBreak(&b)) {
                b.Length -= 3;
                b.Text[b.Length] = '\0';
                more = true;
            } else if (!end && c == '\n') {       /* an empty line of LF text */
                r->LineNo++;
                if ((rc = fetch(r, &c, &end)) != MV_OK)
                    break;
                continue;
            } else if (!end && (c == ' ' || c == '\t')) {
                b.Length -= 2;                     /* folding: the blank stays */
                b.Text[b.Length] = '\0';
                more = true;
            }
            break;
        }
        if (rc != MV_OK)
            break;
        if (more)
            continue;
        r->HasLook = true;
        r->Look = c;
        r->LookEnd = end;
        markLineEnd(&b);
        *pLine = b.Text;
        return MV_OK;
    }
    free(b.Text);
    return rc;
}

/* ---- messages and progress ---- */

static ERRCODE report(Reader *r, U32 msgClass)
{
    ERRCODE rc = vCal_AppendErrMesg(&r->Errors, &r->Warnings, msgClass, r->Msg);
    r->Msg[0] = '\0';
    return rc;
}

static ERRCODE reportError(Reader *r, U32 msgClass)
{
    ERRCODE rc = vCal_AppendErrMesg(&r->Errors, NULL, msgClass, r->Msg);
    r->Msg[0] = '\0';
    return rc;
}

static ERRCODE message(Reader *r, U32 msgNo, U32 msgClass, bool errorOnly)
{
    vCal_GetErrMessage(msgNo, r->LineNo, 0, r->Msg);
    return errorOnly ? reportError(r, msgClass) : report(r, msgClass);
}

static ERRCODE progress(Reader *r)
{
    if (r->Progress == NULL)
        return MV_OK;
    U32 rc = r->Progress(NULL, VCAL_PROGRESS_KIND, VCAL_STAGE_READ, (U32)r->Value);
    if (rc != 0)
        return vCal_Fail(rc, "vCal_ParseTreeFromStreamGet (ProgressProc)");
    return MV_OK;
}

static U16 inc16(U16 n)
{
    return n == 0xFFFF ? n : (U16)(n + 1);
}

/* The tree's counts of calendars, events and to-dos. */
static U32 inc32(U32 n)
{
    return n == 0xFFFFFFFFu ? n : n + 1;
}

/* ---- group checks ---- */

static ERRCODE checkCalendarGroup(Reader *r, const VCAL_PROPERTY_FLAGS *f)
{
    ERRCODE rc = MV_OK;
    if (!f->vFlag_Version && (rc = message(r, VCAL_MSG_NO_VERSION, VCAL_TOK_VERSION, false)) != MV_OK)
        return rc;
    bool component =
        f->vFlag_Attach || f->vFlag_Attendee || f->vFlag_Aalarm || f->vFlag_Categories ||
        f->vFlag_Class || f->vFlag_Dalarm || f->vFlag_Dcreated || f->vFlag_Description ||
        f->vFlag_Dtstart || f->vFlag_Last_Modified || f->vFlag_Location || f->vFlag_Malarm ||
        f->vFlag_Priority || f->vFlag_Palarm || f->vFlag_Related_To || f->vFlag_Resource ||
        f->vFlag_Sequence || f->vFlag_Status || f->vFlag_Summary || f->vFlag_Transp ||
        f->vFlag_Url || f->vFlag_Uid || f->vFlag_X_ || f->vFlag_Exdate || f->vFlag_Xrule ||
        f->vFlag_Rnum || f->vFlag_Rdate || f->vFlag_Rrule || f->vFlag_Dtend ||
        f->vFlag_Completed || f->vFlag_Due;
    if (component)
        rc = message(r, VCAL_MSG_COMPONENT_IN_VCAL, VCAL_CLASS_GROUP, false);
    return rc;
}

/* A DTSTART line whose value is a date without a time: a day event, whose
** end may be left out. */
static bool startsOnADate(const vCalPropertyNode *p)
{
    for (; p != NULL; p = p->NextPropertyPtr)
        if (p->TokenId == VCAL_TOK_DTSTART)
            return vCal_IsDateOnlyValue(p->PropertyStr);
    return false;
}

static ERRCODE checkComponentGroup(Reader *r, const VCAL_PROPERTY_FLAGS *f, bool event,
                                   const vCalPropertyNode *props)
{
    ERRCODE rc = MV_OK;
    if (f->vFlag_DayLight || f->vFlag_Geo || f->vFlag_ProdId || f->vFlag_Version || f->vFlag_TZ)
        rc = message(r, event ? VCAL_MSG_VCAL_IN_VEVENT : VCAL_MSG_VCAL_IN_VTODO,
                     VCAL_CLASS_GROUP, true);
    if (rc == MV_OK && event && !f->vFlag_Dtstart)
        rc = message(r, VCAL_MSG_NO_START_TIME, VCAL_CLASS_TIMES, true);
    if (rc == MV_OK && event && !f->vFlag_Dtend && !startsOnADate(props))
        rc = message(r, VCAL_MSG_NO_END_TIME, VCAL_CLASS_TIMES, true);
    return rc;
}

/* ---- blocks ---- */

static bool beginsBlockLine(const char *line)
{
    return vCal_IsWordInTheString(line, "BEGIN", NULL) || vCal_IsWordInTheString(line, "END", NULL);
}

/* A property node that takes over *pLine, or null for a line without token. */
static ERRCODE takeProperty(char **pLine, vCalPropertyNode **ppNode)
{
    *ppNode = NULL;
    U16 token = vCal_GetToken(vCal_PropertyNames, *pLine);
    if (token == 0)
        return MV_OK;
    ERRCODE rc = vCal_CreatePropertyNode(ppNode);
    if (rc != MV_OK)
        return rc;
    (*ppNode)->TokenId = token;
    (*ppNode)->PropertyStr = *pLine;
    *pLine = NULL;
    return MV_OK;
}

/* An RRULE or EXRULE line that failed the rule grammar (message 18). */
static bool isUnreadRule(const Reader *r, const vCalPropertyNode *node)
{
    if (node->TokenId != VCAL_TOK_RRULE && node->TokenId != VCAL_TOK_EXRULE)
        return false;
    char bad[VCAL_MSG_SIZE];
    vCal_GetErrMessage(VCAL_MSG_BAD_RULE, r->LineNo, 0, bad);
    return strcmp(bad, r->Msg) == 0;
}

/* The warning that names the rule left out; the entry keeps its first date. */
static ERRCODE ruleLeftOut(Reader *r, const vCalPropertyNode *node, bool *pRulesOut)
{
    *pRulesOut = true;
    const char *value = strchr(node->PropertyStr, ':');
    value = value != NULL ? value + 1 : node->PropertyStr;
    int n = 0;
    while (value[n] != '\0' && value[n] != '\r' && value[n] != '\n' && n < 40)
        n++;
    snprintf(r->Msg, VCAL_MSG_SIZE, " %lu: %s \"%.*s\"", (unsigned long)r->LineNo, vCal_RuleLeftOutText, n,
             value);
    return report(r, VCAL_CLASS_PROPERTY);
}

static const char *lastLineOf(const vCalPropertyNode *props, U16 token);

/* An AALARM or DALARM line whose check failed on its value (not a second
** such line). */
static bool isUnreadAlarm(const Reader *r, const vCalPropertyNode *node)
{
    if (node->TokenId != VCAL_TOK_AALARM && node->TokenId != VCAL_TOK_DALARM)
        return false;
    char twice[VCAL_MSG_SIZE];
    vCal_GetErrMessage(VCAL_MSG_DUPLICATE, r->LineNo, 0, twice);
    return strcmp(twice, r->Msg) != 0;
}

/* The first ';' field of an alarm line's value, without blanks. */
static std::string alarmRunTime(const char *line)
{
    const char *v = strchr(line, ':');
    std::string out;
    for (v = v != NULL ? v + 1 : line; *v != '\0' && *v != ';' && *v != '\r' && *v != '\n'; v++)
        if (*v != ' ' && *v != '\t')
            out += *v;
    return out;
}

/* An alarm line the check refused: one whose run time reads is kept (what
** follows the run time is not decoded); one whose run time is a duration (the
** relative trigger, AALARM:-PT15M, that iCalendar writers put into 1.0
** files) waits in *pRelative for the entry's start; any other is left
** out, named in a warning. */
static ERRCODE alarmLeftOut(Reader *r, const vCalPropertyNode *node);

static ERRCODE alarmNotRead(Reader *r, vCalPropertyNode *node, std::vector<vCalPropertyNode *> *pRelative,
                            std::vector<vCalPropertyNode *> *pOut)
{
    S32 minutes = 0;
    const std::string runTime = alarmRunTime(node->PropertyStr);
    char scratch[VCAL_MSG_SIZE];
    if (runTime.size() < VCAL_DATEWORD_SIZE && vCal_VerifyDateAndTime(runTime.c_str(), scratch, r->LineNo))
        return MV_OK;                               /* its time reads: what follows it is not decoded */
    if (vCal_DurationToMinutes(runTime.c_str(), &minutes)) {
        pRelative->push_back(node);
        return MV_OK;
    }
    pOut->push_back(node);
    return alarmLeftOut(r, node);
}

/* The warning that names an alarm left out (its line at r's line). */
static ERRCODE alarmLeftOut(Reader *r, const vCalPropertyNode *node)
{
    const char *value = strchr(node->PropertyStr, ':');
    value = value != NULL ? value + 1 : node->PropertyStr;
    int n = 0;
    while (value[n] != '\0' && value[n] != '\r' && value[n] != '\n' && n < 40)
        n++;
    snprintf(r->Msg, VCAL_MSG_SIZE, " %lu: %s \"%.*s\"", (unsigned long)r->LineNo, vCal_AlarmLeftOutText, n,
             value);
    return report(r, VCAL_CLASS_PROPERTY);
}

/* The line out of the list, its flag cleared. */
static void dropLine(vCalPropertyNode **ppProps, vCalPropertyNode *line, VCAL_PROPERTY_FLAGS *pFlags)
{
    for (vCalPropertyNode **at = ppProps; *at != NULL; at = &(*at)->NextPropertyPtr) {
        if (*at != line)
            continue;
        if (line->TokenId == VCAL_TOK_AALARM)
            pFlags->vFlag_Aalarm = MV_FALSE;
        if (line->TokenId == VCAL_TOK_DALARM)
            pFlags->vFlag_Dalarm = MV_FALSE;
        *at = line->NextPropertyPtr;
        line->NextPropertyPtr = NULL;
        vCal_DestroyPropertyList(&line);
        return;
    }
}

/* Each relative alarm line becomes the alarm at its time: its duration from
** the entry's start (a to-do without one: from its due time), on the clock
** that time is written in; an alarm without either is left out, named in a
** warning. */
static ERRCODE placeRelativeAlarms(Reader *r, vCalPropertyNode **ppProps, VCAL_PROPERTY_FLAGS *pFlags,
                                   const std::vector<vCalPropertyNode *> &relative, const std::vector<U32> &lineNos)
{
    for (size_t i = 0; i < relative.size(); i++) {
        vCalPropertyNode *node = relative[i];
        const char *base = lastLineOf(*ppProps, VCAL_TOK_DTSTART);
        if (base == NULL)
            base = lastLineOf(*ppProps, VCAL_TOK_DUE);
        VCAL_BLOCK_ALARM alarm;
        memset(&alarm, 0, sizeof(alarm));
        alarm.Trigger = MV_TRUE;
        vCal_DurationToMinutes(alarmRunTime(node->PropertyStr).c_str(), &alarm.Minutes);
        char *text = vCal_AlarmLineOf(&alarm, base);
        char zone[64];
        if (text != NULL && vCal_LineZoneName(base, zone, sizeof(zone))) {
            std::string zoned = std::string("AALARM;TZID=") + zone + (text + strlen("AALARM"));
            free(text);
            text = (char *)malloc(zoned.size() + 1);
            if (text != NULL)
                memcpy(text, zoned.c_str(), zoned.size() + 1);
        }
        if (text == NULL) {
            U32 at = r->LineNo;
            r->LineNo = lineNos[i];
            ERRCODE rc = alarmLeftOut(r, node);
            r->LineNo = at;
            dropLine(ppProps, node, pFlags);
            if (rc != MV_OK)
                return rc;
            continue;
        }
        if (node->TokenId == VCAL_TOK_DALARM)
            text[0] = 'D';                          /* DALARM: as AALARM: but its first letter */
        free(node->PropertyStr);
        node->PropertyStr = text;
    }
    return MV_OK;
}

/* Every RRULE and EXRULE line out of the list: the entry comes in on its
** first date only. */
static void dropRules(vCalPropertyNode **ppProps, VCAL_PROPERTY_FLAGS *pFlags)
{
    for (vCalPropertyNode **at = ppProps; *at != NULL;) {
        vCalPropertyNode *p = *at;
        if (p->TokenId != VCAL_TOK_RRULE && p->TokenId != VCAL_TOK_EXRULE) {
            at = &p->NextPropertyPtr;
            continue;
        }
        *at = p->NextPropertyPtr;
        p->NextPropertyPtr = NULL;
        vCal_DestroyPropertyList(&p);
    }
    pFlags->vFlag_Rrule = pFlags->vFlag_Xrule = MV_FALSE;
}

/* The name of a block that a BEGIN line inside an event or to-do opens
** (VALARM, ...) into name; false for a line that opens none, or opens an
** event, to-do or calendar. */
static bool nestedBegin(const char *line, char *name, size_t size)
{
    if (!vCal_IsWordInTheString(line, "BEGIN", NULL) || vCal_IsWordInTheString(line, "BEGIN", "VEVENT") ||
        vCal_IsWordInTheString(line, "BEGIN", "VTODO") || vCal_IsWordInTheString(line, "BEGIN", "VCALENDAR"))
        return false;
    const char *v = strchr(line, ':');
    if (v == NULL)
        return false;
    for (v++; *v == ' ' || *v == '\t'; v++) {
    }
    size_t n = 0;
    for (; v[n] != '\0' && v[n] != '\r' && v[n] != '\n' && v[n] != ' ' && n + 1 < size; n++)
        name[n] = (char)(v[n] >= 'a' && v[n] <= 'z' ? v[n] - 'a' + 'A' : v[n]);
    name[n] = '\0';
    return n > 0;
}

/* The warning that names a block inside an entry that is passed over. */
static ERRCODE nestedPassedOver(Reader *r, U32 lineNo, const char *name)
{
    snprintf(r->Msg, VCAL_MSG_SIZE, " %lu: %s %.40s", (unsigned long)lineNo, vCal_NestedPassedText, name);
    return report(r, VCAL_CLASS_PROPERTY);
}

/* The lines of a block named name inside an entry, after its BEGIN line, up
** to its END line; an alarm block's lines read into *pAlarm. *pEnd receives
** a line that ends the entry when it comes first (its END line, or a BEGIN
** or END of an entry or calendar, which the entry's reader then tells): the
** block ends there. */
static ERRCODE skipNested(Reader *r, const char *name, VCAL_BLOCK_ALARM *pAlarm, char **pEnd)
{
    *pEnd = NULL;
    for (;;) {
        char *line = NULL;
        ERRCODE rc = getLine(r, &line);
        if (line == NULL)
            return rc;
        bool last = rc == VCAL_END_OF_STREAM;
        if (vCal_IsWordInTheString(line, "END", name)) {
            free(line);
            return last ? VCAL_END_OF_STREAM : MV_OK;
        }
        static const char *const kWords[] = { "BEGIN", "END" }, *const kBlocks[] = { "VEVENT", "VTODO", "VCALENDAR" };
        bool entryLine = false;
        for (const char *word : kWords)
            for (const char *what : kBlocks)
                entryLine = entryLine || vCal_IsWordInTheString(line, word, what);
        if (entryLine) {
            *pEnd = line;
            return MV_OK;
        }
        if (pAlarm != NULL)
            vCal_ReadAlarmLine(line, pAlarm);
        free(line);
        if (last)
            return VCAL_END_OF_STREAM;
    }
}

/* The last line of the token among props, or null. */
static const char *lastLineOf(const vCalPropertyNode *props, U16 token)
{
    const char *found = NULL;
    for (; props != NULL; props = props->NextPropertyPtr)
        if (props->TokenId == token)
            found = props->PropertyStr;
    return found;
}

/* The entry's first alarm block made its AALARM line, when it has neither
** an AALARM nor a DALARM; false when it is passed over. */
static ERRCODE alarmFromBlock(const VCAL_BLOCK_ALARM *alarm, bool event, VCAL_PROPERTY_FLAGS *pFlags,
                              vCalPropertyNode ***pTail, vCalPropertyNode *props, bool *pMade)
{
    *pMade = false;
    if (!alarm->Trigger || alarm->Silent || pFlags->vFlag_Aalarm || pFlags->vFlag_Dalarm)
        return MV_OK;
    const char *base = lastLineOf(props, alarm->FromEnd ? (event ? VCAL_TOK_DTEND : VCAL_TOK_DUE) : VCAL_TOK_DTSTART);
    char *text = vCal_AlarmLineOf(alarm, base);
    if (text == NULL)
        return MV_OK;
    vCalPropertyNode *node = NULL;
    ERRCODE rc = vCal_CreatePropertyNode(&node);
    if (rc != MV_OK) {
        free(text);
        return rc;
    }
    node->TokenId = VCAL_TOK_AALARM;
    node->PropertyStr = text;
    **pTail = node;
    *pTail = &node->NextPropertyPtr;
    pFlags->vFlag_Aalarm = MV_TRUE;
    *pMade = true;
    return MV_OK;
}

/* A line that begins an event, to-do or calendar, or ends a calendar: an
** entry still open there has lost its END line and ends before it. */
static bool endsOpenEntry(const char *line)
{
    return vCal_IsWordInTheString(line, "BEGIN", "VEVENT") || vCal_IsWordInTheString(line, "BEGIN", "VTODO") ||
           vCal_IsWordInTheString(line, "BEGIN", "VCALENDAR") || vCal_IsWordInTheString(line, "END", "VCALENDAR");
}

/* The lines of one VEVENT (event) or VTODO block after its BEGIN line, up to
** and with its END line. A block inside it (an iCalendar VALARM, ...) is
** read to its END line: its first alarm that shows or sounds is the entry's
** reminder when it has none, the others are warned as passed over. A line
** that ends an open entry (endsOpenEntry) ends it instead of its END line:
** *pNext receives it, for the calendar's reader. */
static ERRCODE readComponent(Reader *r, bool event, U16 *pLines, VCAL_PROPERTY_FLAGS *pFlags,
                             vCalPropertyNode **ppProps, char **pNext)
{
    *pNext = NULL;
    vCalPropertyNode **tail = ppProps;
    char *line = NULL;
    bool rulesOut = false;                         /* a repeat rule could not be read */
    std::vector<vCalPropertyNode *> relative, alarmsOut;   /* alarms at a duration; alarms not read */
    std::vector<U32> relativeLines;                /* their line numbers */
    VCAL_BLOCK_ALARM alarm;                        /* the first alarm block */
    memset(&alarm, 0, sizeof(alarm));
    U32 alarmLine = 0;
    ERRCODE rc;
    for (;;) {
        rc = getLine(r, &line);
        if (line == NULL)
            return rc;                              /* the end, or a failure */
        char name[48];
        if (nestedBegin(line, name, sizeof(name))) {
            U32 at = r->LineNo;
            bool first = strcmp(name, "VALARM") == 0 && alarmLine == 0;
            VCAL_BLOCK_ALARM other;
            memset(&other, 0, sizeof(other));
            free(line);
            line = NULL;
            rc = skipNested(r, name, first ? &alarm : &other, &line);
            if (first)
                alarmLine = at;
            else if (rc == MV_OK || rc == VCAL_END_OF_STREAM) {
                ERRCODE told = nestedPassedOver(r, at, name);
                if (told != MV_OK)
                    rc = told;
            }
            if (rc != MV_OK) {
                free(line);
                return rc;
            }
            if (line != NULL)
                break;                              /* the entry ended inside the block */
            continue;
        }
        if (beginsBlockLine(line))
            break;
        *pLines = inc16(*pLines);
        vCalPropertyNode *node = NULL;
        ERRCODE rc2 = MV_OK;
        if (vCal_IsAEmptyLine(line)) {
            /* skipped without a message */
        } else if ((rc2 = takeProperty(&line, &node)) == MV_OK && node != NULL) {
            *tail = node;
            tail = &node->NextPropertyPtr;
            if (vCal_VerifyProperty(node, pFlags, r->Msg, r->LineNo)) {
            } else if (isUnreadRule(r, node)) {
                rc2 = ruleLeftOut(r, node, &rulesOut);
            } else if (isUnreadAlarm(r, node)) {
                rc2 = alarmNotRead(r, node, &relative, &alarmsOut);
                relativeLines.resize(relative.size(), r->LineNo);
            } else {
                rc2 = report(r, node->TokenId);
            }
            r->Msg[0] = '\0';
        } else if (rc2 == MV_OK) {
            rc2 = message(r, VCAL_MSG_UNKNOWN_PROPERTY, VCAL_CLASS_PROPERTY, false);
        }
        free(line);
        line = NULL;
        if (rc2 != MV_OK)
            return rc2;
        if (rc == VCAL_END_OF_STREAM)
            return rc;
    }
    rc = MV_OK;
    if (rulesOut)
        dropRules(ppProps, pFlags);
    for (vCalPropertyNode *out : alarmsOut)
        dropLine(ppProps, out, pFlags);
    if ((rc = placeRelativeAlarms(r, ppProps, pFlags, relative, relativeLines)) != MV_OK) {
        free(line);
        return rc;
    }
    if (alarmLine != 0) {
        bool made = false;
        for (vCalPropertyNode *p = *ppProps; p != NULL; p = p->NextPropertyPtr)
            tail = &p->NextPropertyPtr;
        rc = alarmFromBlock(&alarm, event, pFlags, &tail, *ppProps, &made);
        if (rc == MV_OK && !made)
            rc = nestedPassedOver(r, alarmLine, "VALARM");
        if (rc != MV_OK) {
            free(line);
            return rc;
        }
    }
    const char *name = event ? "VEVENT" : "VTODO";
    if (vCal_IsWordInTheString(line, "END", name)) {
        if (!vCal_VerifyBeginOrEnd(line, r->Msg, r->LineNo))
            rc = report(r, event ? VCAL_CLASS_VEVENT : VCAL_CLASS_VTODO);
    } else if (endsOpenEntry(line)) {
        *pNext = line;                              /* the entry ends before it */
        return MV_OK;
    } else {
        rc = message(r, event ? VCAL_MSG_END_VEVENT : VCAL_MSG_END_VTODO, VCAL_CLASS_NOEND, false);
        if (rc == MV_OK)
            rc = message(r, VCAL_MSG_CANNOT_RECOVER, VCAL_CLASS_NOEND, false);
        if (rc == MV_OK)
            rc = VCAL_ERR_CANNOT_RECOVER;
    }
    free(line);
    return rc;
}

typedef struct CalendarTails {
    vEventPTree **Event;
    vTodoPTree **Todo;
} CalendarTails;

/* The message text back to the length it had. */
static void dropMessagesFrom(VCAL_MSGTEXT *text, U32 length)
{
    if (text->Text != NULL && length < text->Length) {
        text->Length = length;
        text->Text[length] = '\0';
    }
}

/* The block's title as the import makes it of its SUMMARY, "" without one
** (title: VCAL_TASK_TITLE_SIZE + 1 bytes). */
static void blockTitle(vCalPropertyNode *props, bool event, char *title)
{
    title[0] = '\0';
    vCalPropertyNode *summary = NULL;               /* the last SUMMARY line, decoded alone */
    for (vCalPropertyNode *q = props; q != NULL; q = q->NextPropertyPtr)
        if (q->TokenId == VCAL_TOK_SUMMARY)
            summary = q;
    if (summary != NULL) {
        vCalPropertyNode *after = summary->NextPropertyPtr;
        summary->NextPropertyPtr = NULL;
        vTodoPTree alone;                           /* the decoder reads the lines of either kind alike */
        memset(&alone, 0, sizeof(alone));
        alone.PropertyNodePtr = summary;
        vcal_param p;
        memset(&p, 0, sizeof(p));
        if (ChangeFormatPTreeToOlvek(&alone, VCAL_TYPE_TODO, &p, NULL, 0) == MV_OK && p.Summary != NULL)
            GetVcalTitle(title, p.Summary, (event ? VCAL_EVENT_TITLE_SIZE : VCAL_TASK_TITLE_SIZE) + 1);
        vCal_FreePropertyParam(&p);
        summary->NextPropertyPtr = after;
    }
}

/* The warning for a block that the end of the file cuts off (its BEGIN line
** at begin): it names the block's title as the import would make it. */
static ERRCODE blockCutOff(Reader *r, vCalPropertyNode *props, bool event, U32 begin)
{
    char title[VCAL_TASK_TITLE_SIZE + 1];
    blockTitle(props, event, title);
    const char *kind = event ? "VEVENT" : "VTODO";
    char text[sizeof(title) + 200];                 /* longer than a message of the table */
    if (title[0] != '\0')
        snprintf(text, sizeof(text), " %lu: %s %s \"%s\" (the file ends at line %lu)", (unsigned long)begin,
                 vCal_CutOffText, kind, title, (unsigned long)r->LineNo);
    else
        snprintf(text, sizeof(text), " %lu: %s %s without a title (the file ends at line %lu)",
                 (unsigned long)begin, vCal_CutOffText, kind, (unsigned long)r->LineNo);
    return vCal_AppendErrMesg(&r->Errors, &r->Warnings, VCAL_CLASS_VCAL, text);
}

/* What is said of a block without its END line that the line *next ends
** (its BEGIN line at begin): kept, a warning; refused, an error beside the
** block's own. */
static ERRCODE blockUnended(Reader *r, vCalPropertyNode *props, bool event, U32 begin, bool kept,
                            const char *next)
{
    char title[VCAL_TASK_TITLE_SIZE + 1];
    blockTitle(props, event, title);
    const char *kind = event ? "VEVENT" : "VTODO";
    const char *ends = vCal_IsWordInTheString(next, "BEGIN", "VEVENT") ? "BEGIN:VEVENT"
                       : vCal_IsWordInTheString(next, "BEGIN", "VTODO") ? "BEGIN:VTODO"
                       : vCal_IsWordInTheString(next, "BEGIN", "VCALENDAR") ? "BEGIN:VCALENDAR"
                                                                            : "END:VCALENDAR";
    char named[VCAL_TASK_TITLE_SIZE + 8] = "";
    if (title[0] != '\0')
        snprintf(named, sizeof(named), " \"%s\"", title);
    char text[sizeof(named) + 240];
    snprintf(text, sizeof(text), " %lu: %s%s has no END:%s %s %lu, where the %s of line %lu ends it, %s",
             (unsigned long)begin, kind, named, kind, vCal_UnendedText, (unsigned long)(r->LineNo - 1), ends,
             (unsigned long)r->LineNo, kept ? "and comes in with the lines it has" : "and is left out");
    return vCal_AppendErrMesg(&r->Errors, kept ? &r->Warnings : NULL, VCAL_CLASS_VCAL, text);
}

/* The warning that gives the title of a block refused (its BEGIN line at
** begin), for the messages that name it; none without a SUMMARY. */
static ERRCODE blockRefusedTitle(Reader *r, vCalPropertyNode *props, bool event, U32 begin)
{
    char title[VCAL_TASK_TITLE_SIZE + 1];
    blockTitle(props, event, title);
    if (title[0] == '\0')
        return MV_OK;
    char text[sizeof(title) + 100];
    snprintf(text, sizeof(text), " %lu: %s \"%s\"", (unsigned long)begin, vCal_RefusedTitleText, title);
    return vCal_AppendErrMesg(&r->Errors, &r->Warnings, VCAL_CLASS_VCAL, text);
}

/* An event or to-do block whose BEGIN line was read; kept or dropped by (1).
** *pNext receives the line that ended it when it had no END line. */
static ERRCODE readBlock(Reader *r, rootPTree *root, vCalPTree *cal, CalendarTails *tails,
                         bool event, char **pNext)
{
    U32 begin = r->LineNo;
    vEventPTree *ev = NULL;
    vTodoPTree *td = NULL;
    ERRCODE rc = event ? vCal_CreateVEventNode(&ev) : vCal_CreateVTodoNode(&td);
    if (rc != MV_OK)
        return rc;
    U16 *pLines = event ? &ev->TotalNoProperty : &td->TotalNoProperty;
    VCAL_PROPERTY_FLAGS *pFlags = event ? &ev->Pflag : &td->Pflag;
    vCalPropertyNode **ppProps = event ? &ev->PropertyNodePtr : &td->PropertyNodePtr;
    U32 errorsBefore = r->Errors.Length, warningsBefore = r->Warnings.Length;
    rc = readComponent(r, event, pLines, pFlags, ppProps, pNext);
    if (event)
        root->TotalvEventRead = inc32(root->TotalvEventRead);
    else
        root->TotalvTodoRead = inc32(root->TotalvTodoRead);
    if (rc == MV_OK && *pNext != NULL) {
        r->LineNo--;                                /* its checks name its own last line */
        rc = checkComponentGroup(r, pFlags, event, *ppProps);
        r->LineNo++;
    } else if (rc == MV_OK) {
        rc = checkComponentGroup(r, pFlags, event, *ppProps);
    }
    if (rc == MV_OK) {
        r->Value += r->Step * (float)(*pLines + 2);
        rc = progress(r);
    }
    bool keep = rc == MV_OK && r->Errors.Length == errorsBefore;
    if (rc == VCAL_END_OF_STREAM) {
        /* its own messages (a value the end cut short) give way to the one that tells it cut off */
        dropMessagesFrom(&r->Errors, errorsBefore);
        dropMessagesFrom(&r->Warnings, warningsBefore);
        ERRCODE told = blockCutOff(r, *ppProps, event, begin);
        if (told != MV_OK)
            rc = told;
    }
    if (rc == MV_OK && *pNext != NULL) {
        ERRCODE told = blockUnended(r, *ppProps, event, begin, keep, *pNext);
        if (told != MV_OK)
            rc = told;
    }
    if (!keep && (rc == MV_OK || rc == VCAL_ERR_CANNOT_RECOVER) && r->Errors.Length != errorsBefore) {
        ERRCODE told = blockRefusedTitle(r, *ppProps, event, begin);
        if (told != MV_OK)
            rc = told;
    }
    if (!keep) {
        vCal_DestroyPropertyList(ppProps);
        free(ev);
        free(td);
        return rc;
    }
    if (event) {
        *tails->Event = ev;
        tails->Event = &ev->NextvEventNode;
        cal->TotalvEvent = inc32(cal->TotalvEvent);
        root->TotalvEventgood = inc32(root->TotalvEventgood);
    } else {
        *tails->Todo = td;
        tails->Todo = &td->NextvTodoNode;
        cal->TotalvTodo = inc32(cal->TotalvTodo);
        root->TotalvTodogood = inc32(root->TotalvTodogood);
    }
    return MV_OK;
}

static ERRCODE unexpectedEnd(void)
{
    return vCal_Fail(VCAL_ERR_UNEXPECTED_END,
                     "vCal_ParseTreeFromStreamGet (unexpected end of stream)");
}

/* The calendar's own lines; *pLine receives the BEGIN or END line that ends them. */
static ERRCODE readCalendarLines(Reader *r, vCalPTree *cal, char **pLine)
{
    vCalPropertyNode **tail = &cal->PropertyNodePtr;
    for (;;) {
        char *line = NULL;
        ERRCODE rc = getLine(r, &line);
        if (rc == VCAL_END_OF_STREAM && line == NULL)
            return unexpectedEnd();
        if (rc != MV_OK && rc != VCAL_END_OF_STREAM)
            return rc;
        bool last = rc == VCAL_END_OF_STREAM;
        if (beginsBlockLine(line)) {
            *pLine = line;
            return MV_OK;
        }
        vCalPropertyNode *node = NULL;
        rc = MV_OK;
        if (vCal_IsAEmptyLine(line)) {
            /* skipped */
        } else if ((rc = takeProperty(&line, &node)) == MV_OK && node != NULL) {
            *tail = node;
            tail = &node->NextPropertyPtr;
            if (node->TokenId == VCAL_TOK_VERSION) {
                cal->Pflag.vFlag_Version = MV_TRUE;
                r->Msg[0] = '\0';
                rc = vCal_VerifyVersion(node->PropertyStr, r->Msg, r->LineNo, r->Version);
                if (rc == MV_OK && r->Msg[0] != '\0') {
                    cal->Pflag.vFlag_Version = MV_FALSE;
                    *r->HasVersion = MV_FALSE;
                    rc = report(r, VCAL_TOK_VERSION);
                } else if (rc == MV_OK) {
                    *r->HasVersion = MV_TRUE;
                } else {
                    *r->HasVersion = MV_FALSE;
                    r->Msg[0] = '\0';
                }
            } else {
                vCal_VerifyProperty(node, &cal->Pflag, r->Msg, r->LineNo);
                rc = report(r, node->TokenId);
            }
        } else if (rc == MV_OK) {
            rc = message(r, VCAL_MSG_UNKNOWN_PROPERTY, VCAL_CLASS_PROPERTY, false);
        }
        free(line);
        if (rc != MV_OK)
            return rc;
        if (last)
            return unexpectedEnd();
    }
}

/* A calendar whose END:VCALENDAR is missing before the next BEGIN:VCALENDAR
** (one file pasted into another): it ends there, with a warning. */
static ERRCODE calendarUnclosed(Reader *r, rootPTree *root)
{
    snprintf(r->Msg, VCAL_MSG_SIZE, " %lu: \"END:VCALENDAR\" expected before this BEGIN:VCALENDAR",
             (unsigned long)r->LineNo);
    root->TotalvCalgood = inc32(root->TotalvCalgood);
    return report(r, VCAL_CLASS_VCAL);
}

/* The warning that names a block (what "the block", name its name) or a line
** (what "", name the line) between the entries of a calendar, passed over. */
static ERRCODE outsideEntry(Reader *r, U32 lineNo, const char *what, const char *name)
{
    int n = 0;
    while (name[n] != '\0' && name[n] != '\r' && name[n] != '\n' && n < 40)
        n++;
    snprintf(r->Msg, VCAL_MSG_SIZE, " %lu: %s %s%s%.*s", (unsigned long)lineNo, vCal_OutsideEntryText, what,
             what[0] != '\0' ? " " : "", n, name);
    return report(r, VCAL_CLASS_PROPERTY);
}

/* From the line that ended the calendar's own lines up to END:VCALENDAR;
** *pNext receives a BEGIN:VCALENDAR line that ends it instead. */
static ERRCODE readCalendarBody(Reader *r, rootPTree *root, vCalPTree *cal, char *line, char **pNext)
{
    CalendarTails tails = { &cal->vEventPtr, &cal->vTodoPtr };
    ERRCODE rc = MV_OK;
    for (;;) {
        if (vCal_IsWordInTheString(line, "BEGIN", "VCALENDAR")) {
            *pNext = line;
            return calendarUnclosed(r, root);
        }
        if (vCal_IsWordInTheString(line, "END", "VCALENDAR")) {
            if (!vCal_VerifyBeginOrEnd(line, r->Msg, r->LineNo))
                rc = report(r, VCAL_CLASS_VCAL);
            free(line);
            root->TotalvCalgood = inc32(root->TotalvCalgood);
            return rc;
        }
        bool event = vCal_IsWordInTheString(line, "BEGIN", "VEVENT");
        if (event || vCal_IsWordInTheString(line, "BEGIN", "VTODO")) {
            if (!vCal_VerifyBeginOrEnd(line, r->Msg, r->LineNo))
                rc = report(r, event ? VCAL_CLASS_VEVENT : VCAL_CLASS_VTODO);
            free(line);
            char *next = NULL;
            if (rc == MV_OK)   /* at the end of the file too: the block is told as cut off */
                rc = readBlock(r, root, cal, &tails, event, &next);
            if (rc == VCAL_END_OF_STREAM)
                return unexpectedEnd();
            if (rc == MV_OK && next != NULL) {   /* the block had no END line: its next line goes on */
                line = next;
                continue;
            }
            free(next);
        } else if (vCal_IsAEmptyLine(line)) {
            free(line);
        } else {
            /* a block of no entry (an iCalendar VTIMEZONE, a VJOURNAL) is read
               to its END line, a line outside any entry passed over: both told */
            char name[48];
            U32 at = r->LineNo;
            if (nestedBegin(line, name, sizeof(name))) {
                free(line);
                char *end = NULL;
                rc = skipNested(r, name, NULL, &end);
                if (rc == MV_OK || rc == VCAL_END_OF_STREAM) {
                    ERRCODE told = outsideEntry(r, at, "the block", name);
                    if (told != MV_OK)
                        rc = told;
                }
                if (rc != MV_OK) {
                    free(end);
                    return rc == VCAL_END_OF_STREAM ? unexpectedEnd() : rc;
                }
                if (end != NULL) {   /* the block ended at a line of an entry or calendar */
                    line = end;
                    continue;
                }
            } else {
                rc = outsideEntry(r, at, "", line);
                free(line);
            }
        }
        if (rc != MV_OK)
            return rc;
        line = NULL;
        rc = getLine(r, &line);
        if (rc == VCAL_END_OF_STREAM && line == NULL)
            return unexpectedEnd();
        if (rc != MV_OK && rc != VCAL_END_OF_STREAM)
            return rc;
        rc = MV_OK;
    }
}

static ERRCODE readStream(Reader *r, rootPTree *root)
{
    vCalPTree **calTail = &root->vCalPtr;
    char *next = NULL;                              /* a BEGIN:VCALENDAR that ended the last one */
    for (;;) {
        char *line = next;
        ERRCODE rc;
        next = NULL;
        for (; line == NULL;) {                     /* SEEK */
            rc = getLine(r, &line);
            if (rc == VCAL_END_OF_STREAM && line == NULL)
                break;
            if (rc != MV_OK && rc != VCAL_END_OF_STREAM)
                return rc;
            if (vCal_IsWordInTheString(line, "BEGIN", "VCALENDAR"))
                break;
            free(line);
            line = NULL;
            if ((rc = progress(r)) != MV_OK)
                return rc;
            r->Value += r->Step;
        }
        if (line == NULL)
            break;
        vCalPTree *cal = NULL;
        if ((rc = vCal_CreateVCalendarNode(&cal)) != MV_OK) {
            free(line);
            return rc;
        }
        *calTail = cal;
        calTail = &cal->NextVCalPtr;
        root->TotalvCalRead = inc32(root->TotalvCalRead);
        if (!vCal_VerifyBeginOrEnd(line, r->Msg, r->LineNo))
            rc = report(r, VCAL_CLASS_VCAL);
        bool last = r->Ended;
        free(line);
        line = NULL;
        if (rc != MV_OK)
            return rc;
        if (last)
            return unexpectedEnd();
        if ((rc = readCalendarLines(r, cal, &line)) != MV_OK)   /* CAL */
            return rc;
        rc = checkCalendarGroup(r, &cal->Pflag);
        if (rc == MV_OK && vCal_IsWordInTheString(line, "END", NULL))
            rc = message(r, VCAL_MSG_NO_COMPONENT, VCAL_CLASS_VCAL, false);
        if (rc != MV_OK) {
            free(line);
            return rc;
        }
        if ((rc = readCalendarBody(r, root, cal, line, &next)) != MV_OK) {   /* BODY */
            free(next);
            return rc;
        }
    }
    if (root->TotalvCalRead == 0)
        return VCAL_ERR_NO_BEGIN;
    if (root->TotalvCalgood == 0)
        return VCAL_ERR_NO_GOOD_CALENDAR;
    return MV_OK;
}

ERRCODE vCal_ParseTreeFromStreamGet(VCAL_PARSETREE_HANDLE *pHandle, void *stream,
                                    VCAL_FUNC_GET get, char **pErrors, char **pWarnings,
                                    PROGRESSPROCPTR progressProc, U32 *pLineCount,
                                    MVBOOL *pHasVersion, char *version, void *Xparam)
{
    (void)Xparam;
    if (pHandle != NULL)
        *pHandle = NULL;
    if (stream == NULL)
        return vCal_Fail(VCAL_ERR_NULL_STREAM, "vCal_ParseTreeFromStreamGet (streamptr)");
    if (get == NULL)
        return vCal_Fail(VCAL_ERR_NULL_GETFUNC, "vCal_ParseTreeFromStreamGet (getfunc)");
    if (pErrors == NULL)
        return vCal_Fail(VCAL_ERR_NULL_ERRTEXT, "vCal_ParseTreeFromStreamGet (errmesg)");
    if (pWarnings == NULL)
        return vCal_Fail(VCAL_ERR_NULL_WARNTEXT, "vCal_ParseTreeFromStreamGet (warning)");
    if (progressProc != NULL && pLineCount == NULL)
        return vCal_Fail(VCAL_ERR_NO_LINECOUNT, "vCal_ParseTreeFromStreamGet (linecount)");
    if (pHasVersion == NULL || version == NULL)
        return vCal_Fail(VCAL_ERR_VERSION_ARGS, "vCal_ParseTreeFromStreamGet (version)");
    if (pHandle == NULL)
        return vCal_Fail(VCAL_ERR_NULL_HANDLE, "vCal_ParseTreeFromStreamGet (phandle)");

    *pHasVersion = MV_FALSE;
    memset(version, 0, 9);
    rootPTree *root = NULL;
    ERRCODE rc = vCal_CreateParseTree(&root);
    if (rc != MV_OK)
        return rc;

    Reader r;
    memset(&r, 0, sizeof(r));
    r.Stream = stream;
    r.Get = get;
    r.Progress = progressProc;
    r.HasVersion = pHasVersion;
    r.Version = version;
    if (progressProc != NULL) {
        U32 lines = *pLineCount == 0 ? 1 : *pLineCount;
        r.Step = 30.0f / (float)lines;
        r.Value = r.Step;
    }

    rc = readStream(&r, root);

    if (rc == MV_OK || rc == VCAL_ERR_CANNOT_RECOVER || rc == VCAL_ERR_UNEXPECTED_END)
        *pHandle = root;
    else
        DestroyParseTree(&root);
    if (r.Errors.Length > 0) {
        *pErrors = r.Errors.Text;
        if (rc == MV_OK)
            rc = VCAL_ERR_TEXT_ERRORS;
    } else {
        free(r.Errors.Text);
    }
    if (r.Warnings.Length > 0)
        *pWarnings = r.Warnings.Text;
    else
        free(r.Warnings.Text);
    if (rc != MV_OK && rc != VCAL_ERR_UNEXPECTED_END)
        vCal_Fail(rc, "vCal_ParseTreeFromStreamGet");
    return rc;
}
