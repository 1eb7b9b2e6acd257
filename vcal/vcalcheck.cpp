/* vCalendar property checks: one check per value type, and the dispatch by
** token that marks the property present and refuses duplicates. */
#include "vcalcheck.h"

#include <string.h>

#include "vcalchar.h"
#include "vcalmsg.h"
#include "vcalrcur.h"

const char *const vCal_CategoryTable[13] = {
    "APPOINTMENT", "BUSINESS", "EDUCATION", "HOLIDAY", "MEETING", "MISCELLANEOUS",
    "PERSONAL", "PHONE CALL", "SICK DAY", "SPECIAL OCCASION", "TRAVEL", "VACATION", NULL
};
const char *const vCal_ClassTable[5] = { "PUBLIC", "PRIVATE", "CONFIDENTIAL", "X-", NULL };
const char *const vCal_StatusTable[10] = {
    "ACCEPTED", "NEEDS ACTION", "SENT", "TENTATIVE", "CONFIRMED", "DECLINED",
    "COMPLETED", "DELEGATED", "X-", NULL
};

#define WORD_SIZE 64

static MVBOOL fail(char *msg, U32 msgNo, U32 lineNo, U32 pos)
{
    vCal_GetErrMessage(msgNo, lineNo, (S32)pos, msg);
    return MV_FALSE;
}

static MVBOOL note(char *msg, U32 msgNo, U32 lineNo, U32 pos)
{
    vCal_GetErrMessage(msgNo, lineNo, (S32)pos, msg);
    return MV_TRUE;
}

/* The value position, or message 17. */
static bool valueAt(const char *line, char *msg, U32 lineNo, U32 *pPos)
{
    if (vCal_VerifyPropertyName(line, pPos))
        return true;
    fail(msg, VCAL_MSG_COLON, lineNo, 0);
    return false;
}

MVBOOL vCal_VerifyString(const char *line, char *msg, U32 lineNo)
{
    U32 pos;
    return valueAt(line, msg, lineNo, &pos) ? MV_TRUE : MV_FALSE;
}

MVBOOL vCal_VerifySingleDate(const char *line, char *msg, U32 lineNo)
{
    U32 pos;
    if (!valueAt(line, msg, lineNo, &pos))
        return MV_FALSE;
    U32 start = pos;
    char word[VCAL_DATEWORD_SIZE];
    vCal_GetOneDateFromLine(word, line, &pos);
    if (word[0] == '\0')
        return fail(msg, VCAL_MSG_MISSING_VALUE, lineNo, start);
    if (!vCal_VerifyDateAndTime(word, msg, lineNo))
        return MV_FALSE;
    if (!vcIsLineEnd(line[pos]))
        return note(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
    return MV_TRUE;
}

MVBOOL vCal_VerifyMultiDate(const char *line, char *msg, U32 lineNo)
{
    U32 pos;
    if (!valueAt(line, msg, lineNo, &pos))
        return MV_FALSE;
    for (U32 number = 1;; number++) {
        char word[VCAL_DATEWORD_SIZE];
        MVBOOL atEnd = vCal_GetOneDateFromLine(word, line, &pos);
        if (word[0] == '\0')
            return fail(msg, VCAL_MSG_MISSING_DATE, lineNo, number);
        if (!vCal_VerifyDateAndTime(word, msg, lineNo))
            return MV_FALSE;
        U32 slash = pos;
        if (vCal_GetPeriodEnd(word, line, &pos)) {   /* a period: start/end or start/duration */
            if (word[0] == '\0')
                return fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, slash);
            if (!vCal_VerifyTimeDuration(word) && !vCal_VerifyDateAndTime(word, msg, lineNo))
                return MV_FALSE;
            atEnd = vcIsLineEnd(line[pos]) ? MV_TRUE : MV_FALSE;
        }
        if (atEnd)
            return MV_TRUE;
        if (line[pos] != ';' && line[pos] != ',')   /* iCalendar parts its dates by ',' */
            return fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
        pos++;
    }
}

static bool allDigits(const char *word)
{
    for (; *word != '\0'; word++)
        if (!vcIsDigit(*word))
            return false;
    return true;
}

MVBOOL vCal_VerifyAlarm(const char *line, char *msg, U32 lineNo)
{
    U32 pos;
    if (!valueAt(line, msg, lineNo, &pos))
        return MV_FALSE;
    U32 start = pos;
    char date[VCAL_DATEWORD_SIZE];
    MVBOOL atEnd = vCal_GetOneDateFromLine(date, line, &pos);
    if (date[0] == '\0')
        return fail(msg, VCAL_MSG_MISSING_VALUE, lineNo, start);
    if (!vCal_VerifyDateAndTime(date, msg, lineNo))
        return MV_FALSE;
    if (atEnd)
        return MV_TRUE;

    char word[WORD_SIZE];
    pos++;                                      /* the ';' after the run time */
    atEnd = vCal_GetOneWordFromLine(word, sizeof(word), line, &pos);
    if (word[0] != '\0') {
        if (!vCal_VerifyTimeDuration(word))
            return fail(msg, VCAL_MSG_BAD_VALUE, lineNo, pos);
    } else if (atEnd) {
        return fail(msg, VCAL_MSG_MISSING_VALUE, lineNo, pos);
    }
    if (atEnd)
        return MV_TRUE;

    pos++;                                      /* the ';' after the snooze time */
    atEnd = vCal_GetOneWordFromLine(word, sizeof(word), line, &pos);
    if (word[0] != '\0') {
        if (!allDigits(word))
            return note(msg, VCAL_MSG_BAD_VALUE, lineNo, pos);
    } else if (atEnd) {
        return fail(msg, VCAL_MSG_MISSING_VALUE, lineNo, pos);
    }
    return MV_TRUE;                             /* the further value is not examined */
}

MVBOOL vCal_VerifyCategories(const char *line, char *msg, U32 lineNo)
{
    U32 pos;
    if (!valueAt(line, msg, lineNo, &pos))
        return MV_FALSE;
    for (;;) {
        char word[WORD_SIZE];
        U32 at = pos;
        MVBOOL atEnd = vCal_GetOneWordFromLine(word, sizeof(word), line, &pos);
        if (word[0] == '\0')
            return fail(msg, VCAL_MSG_MISSING_VALUE, lineNo, at);
        if (!vCal_SearchStrInTable(vCal_CategoryTable, word, 12))
            return fail(msg, VCAL_MSG_BAD_VALUE, lineNo, at);
        if (atEnd)
            return MV_TRUE;
        pos++;
    }
}

static MVBOOL verifyOneWord(const char *line, char *msg, U32 lineNo,
                            const char *const *table, U32 count)
{
    U32 pos;
    if (!valueAt(line, msg, lineNo, &pos))
        return MV_FALSE;
    char word[WORD_SIZE];
    U32 at = pos;
    MVBOOL atEnd = vCal_GetOneWordFromLine(word, sizeof(word), line, &pos);
    if (word[0] == '\0')
        return fail(msg, VCAL_MSG_MISSING_VALUE, lineNo, at);
    if (!vCal_SearchStrInTable(table, word, count))
        return fail(msg, VCAL_MSG_BAD_VALUE, lineNo, at);
    if (!atEnd)
        return fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
    return MV_TRUE;
}

MVBOOL vCal_VerifyClass(const char *line, char *msg, U32 lineNo)
{
    return verifyOneWord(line, msg, lineNo, vCal_ClassTable, 4);
}

MVBOOL vCal_VerifyStatus(const char *line, char *msg, U32 lineNo)
{
    return verifyOneWord(line, msg, lineNo, vCal_StatusTable, 9);
}

static MVBOOL verifyRun(const char *line, char *msg, U32 lineNo, bool letters)
{
    U32 pos;
    if (!valueAt(line, msg, lineNo, &pos))
        return MV_FALSE;
    while (vcIsBlank(line[pos]))
        pos++;
    U32 start = pos;
    while (letters ? vcIsAlnum(line[pos]) : vcIsDigit(line[pos]))
        pos++;
    if (pos == start)
        return fail(msg, VCAL_MSG_MISSING_VALUE, lineNo, pos);
    if (!vcIsLineEnd(line[pos]))
        return fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
    return MV_TRUE;
}

MVBOOL vCal_VerifyPriority(const char *line, char *msg, U32 lineNo)
{
    return verifyRun(line, msg, lineNo, true);
}

MVBOOL vCal_VerifySingleNum(const char *line, char *msg, U32 lineNo)
{
    return verifyRun(line, msg, lineNo, false);
}

MVBOOL vCal_VerifyTimeZone(const char *line, char *msg, U32 lineNo)
{
    U32 pos;
    if (!valueAt(line, msg, lineNo, &pos))
        return MV_FALSE;
    if (line[pos] == '+' || line[pos] == '-')
        pos++;
    if (!vcIsDigit(line[pos]) || !vcIsDigit(line[pos + 1]))
        return fail(msg, VCAL_MSG_BAD_TZ, lineNo, pos);
    pos += 2;
    if (vcIsLineEnd(line[pos]))
        return MV_TRUE;
    if (line[pos] != ':')
        return fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
    pos++;
    if (!vcIsDigit(line[pos]) || !vcIsDigit(line[pos + 1]))
        return fail(msg, VCAL_MSG_BAD_TZ, lineNo, pos);
    pos += 2;
    if (!vcIsLineEnd(line[pos]))
        return fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
    return MV_TRUE;
}

/* One date field of a DAYLIGHT value, then its ';'. A year outside the
** system range is accepted here. */
static bool daylightDate(const char *line, char *msg, U32 lineNo, U32 *pPos)
{
    char word[VCAL_DATEWORD_SIZE];
    if (vCal_GetOneDateFromLine(word, line, pPos)) {
        fail(msg, VCAL_MSG_VALUES_MISSING, lineNo, *pPos);
        return false;
    }
    if (!vCal_VerifyDateAndTime(word, msg, lineNo)) {
        char yearMsg[VCAL_MSG_SIZE];
        vCal_GetErrMessage(VCAL_MSG_YEAR_RANGE, lineNo, 0, yearMsg);
        if (strcmp(msg, yearMsg) != 0)
            return false;
        msg[0] = '\0';
    }
    if (line[*pPos] != ';') {
        fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, *pPos);
        return false;
    }
    (*pPos)++;
    return true;
}

MVBOOL vCal_VerifyDayLight(const char *line, char *msg, U32 lineNo)
{
    U32 pos;
    if (!valueAt(line, msg, lineNo, &pos))
        return MV_FALSE;
    if (!vcIsLetter(line[pos]))
        return fail(msg, vcIsBlank(line[pos]) ? VCAL_MSG_ILLEGAL_SPACE : VCAL_MSG_ILLEGAL_CHAR,
                    lineNo, pos);
    if (vCal_IsWordInTheString(line + pos, "FALSE", NULL)) {
        pos += 5;
        if (!vcIsLineEnd(line[pos]))
            return note(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
        return MV_TRUE;
    }
    if (!vCal_IsWordInTheString(line + pos, "TRUE", NULL))
        return fail(msg, VCAL_MSG_VALUES_MISSING, lineNo, pos);
    pos += 4;
    if (line[pos] != ';')
        return fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
    pos++;
    /* the offset: an optional sign and anything up to the next ';' */
    while (!vcIsLineEnd(line[pos]) && line[pos] != ';')
        pos++;
    if (line[pos] != ';')
        return fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
    pos++;
    if (!daylightDate(line, msg, lineNo, &pos) || !daylightDate(line, msg, lineNo, &pos))
        return MV_FALSE;
    while (vcIsLetter(line[pos]))           /* the standard name */
        pos++;
    if (line[pos] == '\0')
        return fail(msg, VCAL_MSG_VALUES_MISSING, lineNo, pos);
    if (line[pos] != ';')
        return fail(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
    pos++;
    while (vcIsLetter(line[pos]))           /* the daylight name */
        pos++;
    if (!vcIsLineEnd(line[pos]))
        return note(msg, VCAL_MSG_ILLEGAL_CHAR, lineNo, pos);
    return MV_TRUE;
}

ERRCODE vCal_VerifyVersion(const char *line, char *msg, U32 lineNo, char *version)
{
    U32 pos;
    if (!valueAt(line, msg, lineNo, &pos))
        return MV_OK;
    while (vcIsBlank(line[pos]))
        pos++;
    U32 n = 0;
    while (n < 8 && !vcIsBlank(line[pos + n]) && !vcIsLineEnd(line[pos + n])) {
        version[n] = line[pos + n];
        n++;
    }
    version[n] = '\0';
    if (n == 0) {
        fail(msg, VCAL_MSG_MISSING_VALUE, lineNo, pos);
        return VCAL_ERR_VERSION;
    }
    if (strcmp(version, "1.0") != 0 ||
        (!vcIsBlank(line[pos + n]) && !vcIsLineEnd(line[pos + n]))) {
        fail(msg, VCAL_MSG_BAD_VERSION, lineNo, pos);
        return VCAL_ERR_VERSION;
    }
    return MV_OK;
}

MVBOOL vCal_VerifyBeginOrEnd(const char *line, char *msg, U32 lineNo)
{
    U32 pos = 0;
    while (vcIsBlank(line[pos]))
        pos++;
    while (vcIsLetter(line[pos]))
        pos++;
    while (vcIsBlank(line[pos]))
        pos++;
    if (line[pos] != ':')
        return fail(msg, VCAL_MSG_COLON, lineNo, pos);
    pos++;
    while (vcIsBlank(line[pos]))
        pos++;
    char name[15];
    U32 n = 0;
    while (n < 14 && vcIsLetter(line[pos]))
        name[n++] = vcUpper(line[pos++]);
    name[n] = '\0';
    if (strcmp(name, "VCALENDAR") != 0 && strcmp(name, "VEVENT") != 0 &&
        strcmp(name, "VTODO") != 0)
        return fail(msg, VCAL_MSG_BAD_VALUE, lineNo, pos);
    return MV_TRUE;
}

/* ---- Dispatch by token ---- */

typedef MVBOOL (*CheckFct)(const char *line, char *msg, U32 lineNo);

typedef struct TokenCheck {
    MVBOOL VCAL_PROPERTY_FLAGS::*Flag;   /* flag set, or null */
    MVBOOL VCAL_PROPERTY_FLAGS::*Dup;    /* flag that makes a duplicate, or null */
    CheckFct Check;                      /* value check, or null */
} TokenCheck;

#define F(name) &VCAL_PROPERTY_FLAGS::name
static const TokenCheck sChecks[VCAL_TOK_COUNT] = {
    { F(vFlag_Aalarm),        F(vFlag_Aalarm),        vCal_VerifyAlarm },
    { F(vFlag_Attach),        NULL,                   vCal_VerifyString },
    { F(vFlag_Attendee),      NULL,                   vCal_VerifyString },
    { F(vFlag_Categories),    F(vFlag_Categories),    vCal_VerifyCategories },
    { F(vFlag_Class),         F(vFlag_Class),         vCal_VerifyClass },
    { F(vFlag_Completed),     F(vFlag_Completed),     vCal_VerifySingleDate },
    { F(vFlag_Dalarm),        F(vFlag_Dalarm),        vCal_VerifyAlarm },
    { F(vFlag_DayLight),      F(vFlag_DayLight),      vCal_VerifyDayLight },
    { F(vFlag_Dcreated),      F(vFlag_Dcreated),      vCal_VerifySingleDate },
    { F(vFlag_Description),   F(vFlag_Description),   vCal_VerifyString },
    { F(vFlag_Due),           F(vFlag_Due),           vCal_VerifySingleDate },
    { F(vFlag_Dtend),         F(vFlag_Dtend),         vCal_VerifySingleDate },
    { F(vFlag_Dtstart),       F(vFlag_Dtstart),       vCal_VerifySingleDate },
    { F(vFlag_Exdate),        NULL,                   vCal_VerifyMultiDate },   /* lines add dates */
    { NULL,                   NULL,                   NULL },                 /* EXNUM */
    { F(vFlag_Geo),           F(vFlag_Geo),           NULL },
    { F(vFlag_Last_Modified), F(vFlag_Last_Modified), NULL },
    { F(vFlag_Location),      F(vFlag_Location),      vCal_VerifyString },
    { F(vFlag_Malarm),        F(vFlag_Malarm),        NULL },
    { F(vFlag_Palarm),        F(vFlag_Palarm),        NULL },
    { F(vFlag_Priority),      F(vFlag_Priority),      vCal_VerifyPriority },
    { F(vFlag_ProdId),        F(vFlag_ProdId),        vCal_VerifyString },
    { F(vFlag_Rdate),         NULL,                   vCal_VerifyMultiDate },
    { F(vFlag_Related_To),    F(vFlag_Related_To),    NULL },
    { F(vFlag_Resource),      F(vFlag_Resource),      vCal_VerifyString },
    { F(vFlag_Rnum),          F(vFlag_Rnum),          vCal_VerifySingleNum },
    { F(vFlag_Rrule),         F(vFlag_Rrule),         vCal_VerifyRecurRule },
    { F(vFlag_Sequence),      F(vFlag_Sequence),      NULL },
    { F(vFlag_Status),        F(vFlag_Status),        vCal_VerifyStatus },
    { F(vFlag_Summary),       F(vFlag_Summary),       vCal_VerifyString },
    { F(vFlag_Transp),        F(vFlag_Transp),        NULL },
    { F(vFlag_TZ),            F(vFlag_TZ),            vCal_VerifyTimeZone },
    { F(vFlag_Uid),           F(vFlag_Uid),           vCal_VerifyString },
    { F(vFlag_Url),           F(vFlag_Url),           NULL },
    { NULL,                   F(vFlag_Version),       NULL },                 /* VERSION */
    { F(vFlag_Xrule),         F(vFlag_Xrule),         vCal_VerifyRecurRule },
    { F(vFlag_X_),            F(vFlag_X_),            NULL },
};
#undef F

MVBOOL vCal_VerifyProperty(const vCalPropertyNode *pNode, VCAL_PROPERTY_FLAGS *pFlags,
                           char *msg, U32 lineNo)
{
    msg[0] = '\0';
    if (pNode == NULL || pNode->TokenId < 1 || pNode->TokenId > VCAL_TOK_COUNT)
        return MV_TRUE;
    const TokenCheck &c = sChecks[pNode->TokenId - 1];
    const char *line = pNode->PropertyStr != NULL ? pNode->PropertyStr : "";
    MVBOOL ok;
    if (c.Dup != NULL && pFlags->*c.Dup) {
        vCal_GetErrMessage(VCAL_MSG_DUPLICATE, lineNo, 0, msg);
        ok = MV_FALSE;
    } else {
        if (c.Flag != NULL)
            pFlags->*c.Flag = MV_TRUE;
        ok = c.Check != NULL ? c.Check(line, msg, lineNo) : MV_TRUE;
    }
    if (!ok)
        pFlags->vFlag_SomeErr = MV_TRUE;
    return ok;
}
