/* Decoding vCalendar property lines into a vcal_param record. */
#include "vcaldecode.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "morvane/charset.h"
#include "vcalchar.h"
#include "vcalcheck.h"
#include "vcalgen.h"
#include "vcallog.h"
#include "vcalmem.h"
#include "vcalptin.h"
#include "vcalrcur.h"
#include "vcalvalarm.h"
#include "vcalzone.h"

#define WORD_SIZE 64

static ERRCODE noValue(const char *decoder)
{
    char text[80];
    snprintf(text, sizeof(text), "%s (property str)", decoder);
    return vCal_Fail(VCAL_ERR_NO_VALUE, text);
}

/* The offset for a local date-time word of the line: its zone's at that
** time where the line names a zone (TZID) the zone database knows, else the
** file's: on a clock with DAYLIGHT periods the one of the word's own time,
** else *pOffset. */
static const S16 *offsetFor(const char *line, const char *word, const S16 *pOffset, S16 *pZone,
                            const VCAL_FILE_CLOCK *clock = NULL)
{
    char zone[128];
    OVIAPI_TIME local = 0;
    size_t n = strlen(word);
    bool timed = n == 15 && vcUpper(word[8]) == 'T';
    if (!timed || vCal_ConvertDateStrToMinute(word, &local, NULL, NULL) != MV_OK)
        return pOffset;
    if (vCal_LineZoneName(line, zone, sizeof(zone)))
        return vCal_ZoneOffsetAtLocal(zone, local, pZone) ? pZone : pOffset;
    if (clock == NULL || clock->Seasons == 0)
        return pOffset;
    *pZone = vCal_ClockAheadAt(clock, (OVIAPI_TIME)((long long)local - clock->Standard));
    return pZone;
}

/* The local date-time of the line (minutes from 1991 on its clock) and the
** zone it names, where the zone database knows that zone. */
static bool zonedLocal(const char *line, char *zone, size_t size, OVIAPI_TIME *pLocal)
{
    U32 pos = 0;
    char word[VCAL_DATEWORD_SIZE];
    if (line == NULL || !vCal_VerifyPropertyName(line, &pos))
        return false;
    vCal_GetOneDateFromLine(word, line, &pos);
    S16 offset = 0, zoned = 0;
    return offsetFor(line, word, &offset, &zoned) == &zoned && vCal_LineZoneName(line, zone, size) &&
           vCal_ConvertDateStrToMinute(word, pLocal, NULL, NULL) == MV_OK;
}

/* A start in the hour a change of its zone's clock skips takes the offset
** before the change (StartSkipped: the minutes skipped), an end after that
** hour the offset after it. The two instants stand where the end is after
** the start; where it would not be (an entry wholly inside that hour) and
** both name the same zone, the end keeps the length written instead, and
** EndMoved tells by how much it moved. */
static void keepSkippedStartsLength(VCAL_PROPERTY_HANDLE rec, const char *start, const char *end)
{
    char startZone[128], endZone[128];
    OVIAPI_TIME from = 0, to = 0;
    S32 skipped = 0;
    if (!rec->Pflag.vFlag_Dtstart || !zonedLocal(start, startZone, sizeof(startZone), &from) ||
        !vCal_ZoneSkippedAtLocal(startZone, from, &skipped))
        return;
    rec->StartSkipped = skipped;
    if (!rec->Pflag.vFlag_Dtend || !zonedLocal(end, endZone, sizeof(endZone), &to) ||
        strcmp(startZone, endZone) != 0 || to <= from || rec->Dtend > rec->Dtstart)
        return;
    const OVIAPI_TIME kept = rec->Dtstart + (to - from);
    rec->EndMoved = (S32)((long long)kept - (long long)rec->Dtend);
    rec->Dtend = kept;
}

static ERRCODE GetOviapiTimeFromStr(const char *line, OVIAPI_TIME *pTime, const S16 *pOffset,
                                    const VCAL_FILE_CLOCK *clock = NULL)
{
    U32 pos;
    if (!vCal_VerifyPropertyName(line, &pos))
        return noValue("GetOviapiTimeFromStr");
    char word[VCAL_DATEWORD_SIZE];
    vCal_GetOneDateFromLine(word, line, &pos);
    S16 zone = 0;
    return vCal_ConvertDateStrToMinute(word, pTime, NULL, offsetFor(line, word, pOffset, &zone, clock));
}

static ERRCODE GetAlarmFromStr(const char *line, VCAL_ALARM *pAlarm, const S16 *pOffset, const VCAL_FILE_CLOCK *clock)
{
    U32 pos;
    if (!vCal_VerifyPropertyName(line, &pos))
        return noValue("GetAlarmFromStr");
    char word[WORD_SIZE];
    vCal_GetOneWordFromLine(word, sizeof(word), line, &pos);
    S16 zone = 0;
    return vCal_ConvertDateStrToMinute(word, &pAlarm->RunTime, NULL, offsetFor(line, word, pOffset, &zone, clock));
}

static ERRCODE GetMultiOviapiTimeFromStr(const char *line, VCAL_MULTI_DATE *pHead, const S16 *pOffset,
                                         const VCAL_FILE_CLOCK *clock)
{
    U32 pos;
    if (!vCal_VerifyPropertyName(line, &pos))
        return noValue("GetMultiOviapiTimeFromStr");
    VCAL_MULTI_DATE **tail = &pHead->NextDate;
    while (*tail != NULL)
        tail = &(*tail)->NextDate;
    for (;;) {
        char word[VCAL_DATEWORD_SIZE];
        MVBOOL atEnd = vCal_GetOneDateFromLine(word, line, &pos);
        if (word[0] != '\0') {
            OVIAPI_TIME t = 0;
            S16 zone = 0;
            ERRCODE rc = vCal_ConvertDateStrToMinute(word, &t, NULL, offsetFor(line, word, pOffset, &zone, clock));
            if (rc != MV_OK)
                return rc;
            /* a period: its end or its duration after the '/' */
            U32 length = 0;
            char end[VCAL_DATEWORD_SIZE];
            if (vCal_GetPeriodEnd(end, line, &pos)) {
                S32 minutes = 0;
                OVIAPI_TIME until = 0;
                if (vCal_DurationToMinutes(end, &minutes))
                    length = minutes > 0 ? (U32)minutes : 0;
                else if (vCal_ConvertDateStrToMinute(end, &until, NULL, offsetFor(line, end, pOffset, &zone, clock)) ==
                             MV_OK && until > t)
                    length = until - t;
                atEnd = vcIsLineEnd(line[pos]) ? MV_TRUE : MV_FALSE;
            }
            VCAL_MULTI_DATE *node = (VCAL_MULTI_DATE *)vCal_Calloc(1, sizeof(VCAL_MULTI_DATE));
            if (node == NULL)
                return vCal_Fail(VCAL_ERR_NO_MEMORY, "GetMultiOviapiTimeFromStr (malloc)");
            node->ThisDate = t;
            node->DateOnly = strlen(word) == 8 ? MV_TRUE : MV_FALSE;
            node->Length = length;
            *tail = node;
            tail = &node->NextDate;
        }
        if (atEnd || (line[pos] != ';' && line[pos] != ','))   /* iCalendar parts its dates by ',' */
            return MV_OK;
        pos++;
    }
}

static char hexValue(char c)
{
    if (vcIsDigit(c))
        return (char)(c - '0');
    c = vcUpper(c);
    return c >= 'A' && c <= 'F' ? (char)(c - 'A' + 10) : (char)-1;
}

/* Quoted-printable decoding in place: "=XY" becomes the byte XY; CR LF
** becomes LF; an '=' among the last two characters is dropped, another that
** starts no pair is kept. */
static void vcal_ConvertQPrintableChar(char *text)
{
    size_t len = strlen(text), out = 0;
    for (size_t i = 0; i < len; i++) {
        char c = text[i];
        if (c == '=') {
            if (i + 2 >= len)
                continue;                            /* among the last two */
            char hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                i += 2;
                c = (char)(hi * 16 + lo);
            }                                        /* no pair: the '=' stays */
        }
        if (c == '\n' && out > 0 && text[out - 1] == '\r')
            out--;                                   /* CR LF becomes LF */
        text[out++] = c;
    }
    text[out] = '\0';
}

/* The value of the line (after ':' and blanks, up to CR, LF or the end),
** quoted-printable decoded when the line says so, appended to *pField after
** a LF when the field holds text already. */
static ERRCODE vCal_mallocCopy2ndStrValueInFirst_QP(char **pField, const char *line)
{
    U32 pos;
    if (!vCal_VerifyPropertyName(line, &pos))
        return noValue("vCal_mallocCopy2ndStrValueInFirst");
    while (vcIsBlank(line[pos]))
        pos++;
    size_t n = 0;
    while (!vcIsLineEnd(line[pos + n]))
        n++;
    char *value = (char *)vCal_Malloc(n + 1);
    if (value == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_mallocCopy2ndStrValueInFirst (malloc)");
    memcpy(value, line + pos, n);
    value[n] = '\0';
    U16 enc;
    vCal_CheckEncoding(&enc, line);
    if (enc == VCAL_ENC_QUOTED_PRINTABLE)
        vcal_ConvertQPrintableChar(value);          /* the new value only */
    MV_ValueToLatin1(&value, line);                 /* in the set the line names */
    if (*pField == NULL) {
        *pField = value;
        return MV_OK;
    }
    size_t old = strlen(*pField), add = strlen(value);
    char *joined = (char *)vCal_Malloc(old + 1 + add + 1);
    if (joined == NULL) {
        free(value);
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "vCal_mallocCopy2ndStrValueInFirst (malloc)");
    }
    memcpy(joined, *pField, old);
    joined[old] = '\n';
    memcpy(joined + old + 1, value, add + 1);
    free(value);
    free(*pField);
    *pField = joined;
    return MV_OK;
}

U32 vCal_FileTextLength(const vCalPropertyNode *props, U16 token, MVBOOL breaks)
{
    const char *line = NULL;
    for (const vCalPropertyNode *p = props; p != NULL; p = p->NextPropertyPtr)
        if (p->TokenId == token)
            line = p->PropertyStr;
    U32 pos = 0;
    if (line == NULL || !vCal_VerifyPropertyName(line, &pos))
        return 0;
    while (vcIsBlank(line[pos]))
        pos++;
    size_t n = 0;
    while (!vcIsLineEnd(line[pos + n]))
        n++;
    std::string value(line + pos, n);
    U16 enc;
    vCal_CheckEncoding(&enc, line);
    if (enc == VCAL_ENC_QUOTED_PRINTABLE)
        vcal_ConvertQPrintableChar(&value[0]);
    value.resize(strlen(value.c_str()));
    /* UTF-8 as the decoding takes it: a sequence is one character */
    bool utf8 = (!MV_ParamsNameLatin1(line) || MV_ParamsNameUtf8(line)) &&
                (MV_ParamsNameUtf8(line) || MV_IsUtf8Text(value.data(), (U32)value.size()));
    U32 count = 0;
    for (unsigned char c : value)
        if (c != '\r' && (breaks || c != '\n') && !(utf8 && (c & 0xC0) == 0x80))
            count++;
    return count;
}

static ERRCODE GetCategories(const char *line, OVIAPI_EVCLASSID *pClass)
{
    U32 pos;
    if (!vCal_VerifyPropertyName(line, &pos))
        return noValue("GetCategories");
    bool holiday = false, special = false, misc = false;
    for (;;) {
        char word[WORD_SIZE];
        MVBOOL atEnd = vCal_GetOneWordFromLine(word, sizeof(word), line, &pos);
        if (strcmp(word, "HOLIDAY") == 0) {
            holiday = true;
            break;
        }
        if (strcmp(word, "MISCELLANEOUS") == 0) {
            misc = true;
            break;
        }
        if (strcmp(word, "SICK DAY") == 0 || strcmp(word, "SPECIAL OCCASION") == 0 ||
            strcmp(word, "TRAVEL") == 0 || strcmp(word, "VACATION") == 0)
            special = true;
        if (atEnd)
            break;
        pos++;
    }
    *pClass = holiday ? 1 : special ? 4 : misc ? 3 : 0;
    return MV_OK;
}

static ERRCODE GetClass(const char *line, U16 kind, OVIAPI_FLAGS *pClass)
{
    bool event = kind == VCAL_TYPE_EVENT;
    if (vCal_IsWordInTheString(line, "CLASS", "PUBLIC"))
        *pClass = event ? 3 : 1;
    else if (vCal_IsWordInTheString(line, "CLASS", "PRIVATE"))
        *pClass = 2;
    else if (vCal_IsWordInTheString(line, "CLASS", "CONFIDENTIAL"))
        *pClass = event ? 1 : 3;
    else
        return vCal_Fail(VCAL_ERR_CLASS, "GetClass");
    return MV_OK;
}

static ERRCODE GetPriorityFromStr(const char *line, U16 kind, U32 *pPriority)
{
    U32 pos;
    if (!vCal_VerifyPropertyName(line, &pos))
        return noValue("GetPriorityFromStr");
    while (line[pos] != '\0' && !vcIsAlnum(line[pos]))
        pos++;
    if (!vcIsAlnum(line[pos]))
        return vCal_Fail(VCAL_ERR_NO_VALUE, "GetPriorityFromStr (value)");
    U32 value = 0;
    if (vcIsDigit(line[pos])) {
        for (int i = 0; i < 3 && vcIsDigit(line[pos + i]); i++)
            value = value * 10 + (U32)(line[pos + i] - '0');
    } else {
        value = (U32)(vcUpper(line[pos]) - 'A') + 10;
    }
    if (kind == VCAL_TYPE_EVENT && value != 0)
        value--;
    *pPriority = value;
    return MV_OK;
}

static ERRCODE GetNumberFromStr(const char *line, U32 *pNumber)
{
    U32 pos;
    if (!vCal_VerifyPropertyName(line, &pos))
        return noValue("GetNumberFromStr");
    while (line[pos] != '\0' && !vcIsDigit(line[pos]))
        pos++;
    if (!vcIsDigit(line[pos]))
        return vCal_Fail(VCAL_ERR_NO_VALUE, "GetNumberFromStr (value)");
    U32 value = 0;
    for (; vcIsDigit(line[pos]); pos++) {
        U32 d = (U32)(line[pos] - '0');
        value = value > (0xFFFFFFFFu - d) / 10 ? 0xFFFFFFFFu : value * 10 + d;
    }
    *pNumber = value;
    return MV_OK;
}

static ERRCODE GetStatus(const char *line, char *status)
{
    U32 pos;
    if (!vCal_VerifyPropertyName(line, &pos))
        return noValue("GetStatus");
    vCal_GetOneWordFromLine(status, 16, line, &pos);
    return MV_OK;
}

/* Resource text with each ';' turned into a LF. */
static ERRCODE FormatMultiValueProperty(char **pField, const char *line)
{
    char *before = *pField;
    size_t keep = before != NULL ? strlen(before) : 0;
    ERRCODE rc = vCal_mallocCopy2ndStrValueInFirst_QP(pField, line);
    if (rc == MV_OK)
        for (char *p = *pField + keep; *p != '\0'; p++)
            if (*p == ';')
                *p = '\n';
    return rc;
}

static VCAL_LOCAL_ZONE sZone = { NULL, NULL };

void vCal_SetLocalZone(const VCAL_LOCAL_ZONE *zone)
{
    sZone.ToUtc = zone != NULL ? zone->ToUtc : NULL;
    sZone.ToLocal = zone != NULL ? zone->ToLocal : NULL;
}

MVBOOL vCal_NextLocalMidnight(OVIAPI_TIME utc, OVIAPI_TIME *pNext)
{
    OVIAPI_TIME local = 0;
    if (sZone.ToUtc == NULL || sZone.ToLocal == NULL || !sZone.ToLocal(utc, &local) || local % 1440 != 0 ||
        local > 0xFFFFFFFFu - 1440)
        return MV_FALSE;
    return sZone.ToUtc(local + 1440, pNext);
}

/* The days from the file's local midnight start to its local midnight end
** (at the file's offset) as the user's local days, when the zone is known:
** a date names the same day in every zone, and a day of a clock change is
** 23 or 25 hours long. */
static void onLocalDays(VCAL_PROPERTY_HANDLE rec, S16 offset)
{
    long long first = (long long)rec->Dtstart + offset, end = (long long)rec->Dtend + offset;
    OVIAPI_TIME start = 0, stop = 0;
    if (sZone.ToUtc == NULL || first < 0 || first % 1440 != 0 || end % 1440 != 0 || end <= first ||
        end > 0xFFFFFFFFll || !sZone.ToUtc((OVIAPI_TIME)first, &start) || !sZone.ToUtc((OVIAPI_TIME)end, &stop) ||
        stop <= start)
        return;
    rec->Dtstart = start;
    rec->Dtend = stop;
}

/* A day event as other programs write it: a start that is a date without a
** time (its end, when missing or not after it, the next midnight), or a span
** from midnight to midnight, local time, of an event that names no class. */
static void takeDayEvent(VCAL_PROPERTY_HANDLE rec, const char *start, const char *categories,
                         S16 offset)
{
    if (!rec->Pflag.vFlag_Dtstart)
        return;
    bool onADate = start != NULL && vCal_IsDateOnlyValue(start);
    if (onADate && rec->Pflag.vFlag_Dtend && rec->Dtend < rec->Dtstart)
        rec->EndDaysBefore = (rec->Dtstart - rec->Dtend + 1439) / 1440;
    if (onADate && (!rec->Pflag.vFlag_Dtend || rec->Dtend <= rec->Dtstart)) {
        rec->Dtend = rec->Dtstart + 1440;
        rec->Pflag.vFlag_Dtend = MV_TRUE;
    }
    bool unclassed = !rec->Pflag.vFlag_Categories ||
                     (rec->Categories == 0 && !vCal_IsWordInTheString(categories, "CATEGORIES", "APPOINTMENT"));
    long long local = (long long)rec->Dtstart + offset;
    bool midnights = unclassed && local % 1440 == 0 && rec->Pflag.vFlag_Dtend && rec->Dtend > rec->Dtstart &&
                     (rec->Dtend - rec->Dtstart) % 1440 == 0;
    if (onADate || midnights)
        onLocalDays(rec, offset);
    if (unclassed && (onADate || midnights)) {
        rec->Categories = 4;
        rec->Pflag.vFlag_Categories = MV_TRUE;
    }
}

/* A to-do without a start, due at a time: each RDATE date without a time
** is due at that time of day, on the clock the DUE is written in. */
static void timeDatesAtDue(VCAL_PROPERTY_HANDLE rec, const vCalPropertyNode *props, S16 offset)
{
    const char *due = NULL;
    for (const vCalPropertyNode *p = props; p != NULL; p = p->NextPropertyPtr)
        if (p->TokenId == VCAL_TOK_DUE)
            due = p->PropertyStr;
    U32 at = 0;
    char word[VCAL_DATEWORD_SIZE];
    OVIAPI_TIME written = 0;
    if (due == NULL || !rec->Pflag.vFlag_Due || vCal_IsDateOnlyValue(due) || !vCal_VerifyPropertyName(due, &at))
        return;
    vCal_GetOneDateFromLine(word, due, &at);
    if (vCal_ConvertDateStrToMinute(word, &written, NULL, NULL) != MV_OK)
        return;
    const S32 ahead = (S32)((long long)written - (long long)rec->Due);
    char zone[64] = "";
    S16 zoned = 0;
    if (offsetFor(due, word, &offset, &zoned) == &zoned)
        vCal_LineZoneName(due, zone, sizeof(zone));
    vCal_TimeTheDates(rec->Rdate.NextDate, offset, vCal_ClockTimeOfDay(rec->Due, ahead), zone, ahead, &rec->Clock);
}

static ERRCODE decodeLine(const vCalPropertyNode *p, U16 kind, VCAL_PROPERTY_HANDLE rec,
                          const S16 *pOffset, const char **pStart, const char **pEnd, const char **pRrule,
                          const char **pExrule, const char **pCategories)
{
    const char *line = p->PropertyStr != NULL ? p->PropertyStr : "";
    const VCAL_FILE_CLOCK *clock = &rec->Clock;
    switch (p->TokenId) {
    case VCAL_TOK_AALARM:      return GetAlarmFromStr(line, &rec->Aalarm, pOffset, clock);
    case VCAL_TOK_ATTACH:      /* a file's bytes in Base64 are no text: left out, and told */
        return vCal_IsBase64Line(line) ? MV_OK : vCal_mallocCopy2ndStrValueInFirst_QP(&rec->Attach, line);
    case VCAL_TOK_ATTENDEE:    return vCal_mallocCopy2ndStrValueInFirst_QP(&rec->Attendee, line);
    case VCAL_TOK_CATEGORIES:
        *pCategories = line;
        return GetCategories(line, &rec->Categories);
    case VCAL_TOK_CLASS:       return GetClass(line, kind, &rec->Class);
    case VCAL_TOK_COMPLETED:   return GetOviapiTimeFromStr(line, &rec->Completed, pOffset, clock);
    case VCAL_TOK_DALARM:      return GetAlarmFromStr(line, &rec->Dalarm, pOffset, clock);
    case VCAL_TOK_DCREATED:    return GetOviapiTimeFromStr(line, &rec->Dcreated, pOffset, clock);
    case VCAL_TOK_DESCRIPTION: return vCal_mallocCopy2ndStrValueInFirst_QP(&rec->Description, line);
    case VCAL_TOK_DUE:         return GetOviapiTimeFromStr(line, &rec->Due, pOffset, clock);
    case VCAL_TOK_DTEND:
        *pEnd = line;
        return GetOviapiTimeFromStr(line, &rec->Dtend, pOffset, clock);
    case VCAL_TOK_DTSTART:
        *pStart = line;
        return GetOviapiTimeFromStr(line, &rec->Dtstart, pOffset, clock);
    case VCAL_TOK_EXDATE:      return GetMultiOviapiTimeFromStr(line, &rec->Exdate, pOffset, clock);
    case VCAL_TOK_LOCATION:    return vCal_mallocCopy2ndStrValueInFirst_QP(&rec->Location, line);
    case VCAL_TOK_PRIORITY:    return GetPriorityFromStr(line, kind, &rec->Priority);
    case VCAL_TOK_RDATE:       return GetMultiOviapiTimeFromStr(line, &rec->Rdate, pOffset, clock);
    case VCAL_TOK_RELATED_TO:  return vCal_mallocCopy2ndStrValueInFirst_QP(&rec->Related_to, line);
    case VCAL_TOK_RESOURCES:   return FormatMultiValueProperty(&rec->Resource, line);
    case VCAL_TOK_RNUM:        return GetNumberFromStr(line, &rec->Rnum);
    case VCAL_TOK_RRULE:       *pRrule = line; return MV_OK;
    case VCAL_TOK_STATUS:      return GetStatus(line, rec->vStatus);
    case VCAL_TOK_SUMMARY:     return vCal_mallocCopy2ndStrValueInFirst_QP(&rec->Summary, line);
    case VCAL_TOK_EXRULE:      *pExrule = line; return MV_OK;
    default:                   return MV_OK;          /* passed over */
    }
}

ERRCODE ChangeFormatPTreeToOlvek(void *node, U16 kind, VCAL_PROPERTY_HANDLE rec,
                                 char *daylight, S16 offset)
{
    return vCal_DecodeOnClock(node, kind, rec, daylight, offset, NULL);
}

ERRCODE vCal_DecodeOnClock(void *node, U16 kind, VCAL_PROPERTY_HANDLE rec, char *daylight, S16 offset,
                           const VCAL_FILE_CLOCK *clock)
{
    (void)daylight;
    if (node == NULL || rec == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "ChangeFormatPTreeToOlvek (null)");
    const vCalPropertyNode *first;
    if (kind == VCAL_TYPE_EVENT) {
        rec->Pflag = ((vEventPTree *)node)->Pflag;
        first = ((vEventPTree *)node)->PropertyNodePtr;
    } else if (kind == VCAL_TYPE_TODO) {
        rec->Pflag = ((vTodoPTree *)node)->Pflag;
        first = ((vTodoPTree *)node)->PropertyNodePtr;
    } else {
        return vCal_Fail(VCAL_ERR_NO_TYPE, "ChangeFormatPTreeToOlvek (no type)");
    }
    vCal_InitializePropertyParam(rec);
    rec->vCalType = kind;
    if (clock != NULL)
        rec->Clock = *clock;
    else
        rec->Clock.Standard = offset;

    const char *start = NULL, *end = NULL, *rrule = NULL, *exrule = NULL, *categories = NULL;
    for (const vCalPropertyNode *p = first; p != NULL; p = p->NextPropertyPtr) {
        ERRCODE rc = decodeLine(p, kind, rec, &offset, &start, &end, &rrule, &exrule, &categories);
        if (rc != MV_OK) {
            char text[80];
            snprintf(text, sizeof(text), "ChangeFormatPTreeToOlvek: %s %u",
                     p->TokenId >= 1 && p->TokenId <= VCAL_TOK_COUNT
                         ? vCal_PropertyNames[p->TokenId - 1] : "?", (unsigned)p->TokenId);
            return vCal_Fail(rc, text);
        }
    }
    if (kind == VCAL_TYPE_EVENT) {
        keepSkippedStartsLength(rec, start, end);
        takeDayEvent(rec, start, categories, offset);
    }
    /* the clock the start is written in: the repeat rule's dates are its dates */
    U32 at = 0;
    OVIAPI_TIME written = 0;
    char word[VCAL_DATEWORD_SIZE];
    if (start != NULL && rec->Pflag.vFlag_Dtstart && vCal_VerifyPropertyName(start, &at)) {
        vCal_GetOneDateFromLine(word, start, &at);
        if (vCal_ConvertDateStrToMinute(word, &written, NULL, NULL) == MV_OK) {
            rec->StartAhead = (S32)((long long)written - (long long)rec->Dtstart);
            rec->StartAheadSet = MV_TRUE;
        }
        S16 zoned = 0;
        if (offsetFor(start, word, &offset, &zoned) == &zoned)   /* a zone of the database: each date its offset */
            vCal_LineZoneName(start, rec->StartZone, sizeof(rec->StartZone));
        /* the file's clock is the series' only for a start written on it */
        char named[4];
        if (strlen(word) != 15 || vCal_LineZoneName(start, named, sizeof(named)))
            rec->Clock.Seasons = 0;
        /* an RDATE date of a timed start: the start's time of day on that date */
        if (rec->StartAheadSet && !vCal_IsDateOnlyValue(start))
            vCal_TimeTheDates(rec->Rdate.NextDate, offset, vCal_ClockTimeOfDay(rec->Dtstart, rec->StartAhead),
                              rec->StartZone, rec->StartAhead, &rec->Clock);
    }
    if (kind == VCAL_TYPE_TODO && start == NULL)
        timeDatesAtDue(rec, first, offset);
    if (rrule != NULL && start != NULL) {
        MVBOOL valid = MV_FALSE;
        ERRCODE rc = vCal_GenerateDateFromRrule(&rec->Rrule, rrule, start, &valid);
        if (rc != MV_OK)
            return vCal_Fail(rc, "ChangeFormatPTreeToOlvek: vCal_GenerateDateFromRrule 1");
        if (!valid)
            rec->Pflag.vFlag_Rrule = rec->Pflag.vFlag_Xrule = MV_FALSE;
    }
    if (rec->Pflag.vFlag_Xrule && exrule != NULL && start != NULL) {
        MVBOOL valid = MV_FALSE;
        ERRCODE rc = vCal_GenerateDateFromRrule(&rec->Xrule, exrule, start, &valid);
        if (rc != MV_OK)
            return vCal_Fail(rc, "ChangeFormatPTreeToOlvek: vCal_GenerateDateFromRrule 2");
        if (!valid)
            rec->Pflag.vFlag_Xrule = MV_FALSE;
    }
    return MV_OK;
}

/* The offset of a TZ line: [+|-]hours[[:]minutes]. */
static ERRCODE tzOffset(const char *line, S16 *pOffset)
{
    U32 pos = 0;
    if (!vCal_VerifyPropertyName(line, &pos))
        pos = 0;                                  /* the name holds no digit */
    const char *p = line + pos;
    while (*p != '\0' && *p != '+' && *p != '-' && !vcIsDigit(*p))
        p++;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        p++;
    if (!vcIsDigit(*p))
        return vCal_Fail(VCAL_ERR_NO_VALUE, "GetDayLightTZ (hours)");
    int hours = 0, minutes = 0;
    for (int i = 0; i < 2 && vcIsDigit(*p); i++)
        hours = hours * 10 + (*p++ - '0');
    bool colon = *p == ':';
    if (colon)
        p++;
    if (colon && !vcIsDigit(*p))
        return vCal_Fail(VCAL_ERR_NO_VALUE, "GetDayLightTZ (minutes)");
    for (int i = 0; i < 2 && vcIsDigit(*p); i++)
        minutes = minutes * 10 + (*p++ - '0');
    int total = hours * 60 + minutes;
    *pOffset = (S16)(negative ? -total : total);
    return MV_OK;
}

/* The daylight text "standard;offset;daylight" of a DAYLIGHT:TRUE line. */
static ERRCODE daylightText(const char *line, char **pText)
{
    U32 pos = 0;
    vCal_VerifyPropertyName(line, &pos);
    const char *fields[6] = {};
    size_t lens[6] = {};
    const char *p = line + pos;
    for (int f = 0; f < 6; f++) {
        fields[f] = p;
        while (!vcIsLineEnd(*p) && *p != ';')
            p++;
        lens[f] = (size_t)(p - fields[f]);
        if (*p == ';')
            p++;
    }
    /* fields: TRUE, offset, start, end, standard name, daylight name */
    if (lens[4] + lens[1] + lens[5] < 3)
        return vCal_Fail(VCAL_ERR_NO_VALUE, "GetDayLightTZ (daylight)");
    char *text = (char *)vCal_Malloc(lens[4] + lens[1] + lens[5] + 3);
    if (text == NULL)
        return vCal_Fail(VCAL_ERR_NO_MEMORY, "GetDayLightTZ (malloc)");
    snprintf(text, lens[4] + lens[1] + lens[5] + 3, "%.*s;%.*s;%.*s", (int)lens[4], fields[4],
             (int)lens[1], fields[1], (int)lens[5], fields[5]);
    free(*pText);
    *pText = text;
    return MV_OK;
}

ERRCODE GetDayLightTZ(const vCalPropertyNode *pFirst, char **pDaylight, S16 *pOffset)
{
    if (pDaylight == NULL || pOffset == NULL)
        return vCal_Fail(VCAL_ERR_NULL_POINTER, "GetDayLightTZ (null)");
    *pOffset = 0;
    for (const vCalPropertyNode *p = pFirst; p != NULL; p = p->NextPropertyPtr) {
        const char *line = p->PropertyStr != NULL ? p->PropertyStr : "";
        ERRCODE rc = MV_OK;
        if (p->TokenId == VCAL_TOK_TZ) {
            rc = tzOffset(line, pOffset);
        } else if (p->TokenId == VCAL_TOK_DAYLIGHT && vCal_IsWordInTheString(line, "DAYLIGHT", "TRUE")) {
            char msg[128] = "";
            if (vCal_VerifyDayLight(line, msg, 0))
                rc = daylightText(line, pDaylight);
        }
        if (rc != MV_OK)
            return rc;
    }
    return MV_OK;
}

/* The n-th ';' field of a line's value (from 0), up to the next ';' or the end. */
static std::string valueField(const char *line, int n)
{
    U32 pos = 0;
    if (!vCal_VerifyPropertyName(line, &pos))
        return std::string();
    const char *p = line + pos;
    for (int f = 0; f < n && *p != '\0'; f++) {
        while (!vcIsLineEnd(*p) && *p != ';')
            p++;
        if (*p != ';')
            return std::string();
        p++;
    }
    const char *e = p;
    while (!vcIsLineEnd(*e) && *e != ';')
        e++;
    return std::string(p, (size_t)(e - p));
}

void vCal_FileClockOf(const vCalPropertyNode *calendar, S16 standard, VCAL_FILE_CLOCK *pClock)
{
    if (pClock == NULL)
        return;
    memset(pClock, 0, sizeof(*pClock));
    pClock->Standard = standard;
    for (const vCalPropertyNode *p = calendar; p != NULL && pClock->Seasons < VCAL_CLOCK_SEASONS;
         p = p->NextPropertyPtr) {
        const char *line = p->PropertyStr != NULL ? p->PropertyStr : "";
        if (p->TokenId != VCAL_TOK_DAYLIGHT || !vCal_IsWordInTheString(line, "DAYLIGHT", "TRUE"))
            continue;
        std::string offsetText = "TZ:" + valueField(line, 1);
        std::string from = valueField(line, 2), to = valueField(line, 3);
        VCAL_CLOCK_SEASON season;
        memset(&season, 0, sizeof(season));
        if (tzOffset(offsetText.c_str(), &season.Ahead) != MV_OK ||
            vCal_ConvertDateStrToMinute(from.c_str(), &season.From, NULL, &standard) != MV_OK ||
            vCal_ConvertDateStrToMinute(to.c_str(), &season.To, NULL, &standard) != MV_OK)
            continue;
        pClock->Season[pClock->Seasons++] = season;
    }
}

S16 vCal_ClockAheadAt(const VCAL_FILE_CLOCK *clock, OVIAPI_TIME at)
{
    if (clock == NULL)
        return 0;
    for (U16 i = 0; i < clock->Seasons && i < VCAL_CLOCK_SEASONS; i++)
        if (clock->Season[i].From <= at && at < clock->Season[i].To)
            return clock->Season[i].Ahead;
    return clock->Standard;
}

S16 vCal_OffsetOfEntry(const vCalPropertyNode *calendar, const vCalPropertyNode *entry, S16 standard)
{
    const char *startLine = NULL;
    for (const vCalPropertyNode *p = entry; p != NULL; p = p->NextPropertyPtr) {
        if (p->TokenId == VCAL_TOK_DTSTART)
            startLine = p->PropertyStr;
        else if (p->TokenId == VCAL_TOK_DUE && startLine == NULL)
            startLine = p->PropertyStr;
    }
    OVIAPI_TIME start = 0;
    if (startLine == NULL || GetOviapiTimeFromStr(startLine, &start, &standard) != MV_OK)
        return standard;
    VCAL_FILE_CLOCK clock;
    vCal_FileClockOf(calendar, standard, &clock);
    return vCal_ClockAheadAt(&clock, start);
}

MVBOOL VerifyPropertyForOlvekCompatibility(VCAL_PROPERTY_HANDLE rec, U32 *pCounter, U16 kind)
{
    if (rec == NULL || !rec->Pflag.vFlag_Dtstart)
        return MV_TRUE;
    OVIAPI_TIME start = rec->Dtstart;
    if (rec->Pflag.vFlag_Aalarm && rec->Aalarm.RunTime >= start)
        rec->Pflag.vFlag_Aalarm = MV_FALSE;
    if (rec->Pflag.vFlag_Dalarm && rec->Dalarm.RunTime >= start)
        rec->Pflag.vFlag_Dalarm = MV_FALSE;
    if (kind != VCAL_TYPE_EVENT) {
        if (rec->Dtend < start)
            rec->Pflag.vFlag_Dtend = MV_FALSE;
        if (rec->Completed < start)
            rec->Pflag.vFlag_Completed = MV_FALSE;
        if (rec->Due < start)
            rec->Pflag.vFlag_Due = MV_FALSE;
        return MV_TRUE;
    }
    if (start >= rec->Dtend) {
        if (pCounter != NULL && *pCounter > 0)
            (*pCounter)--;
        return MV_FALSE;
    }
    return MV_TRUE;
}
