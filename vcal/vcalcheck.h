/* vCalendar property checks, the words of a line and the date-time value.
**
** Each check takes a line text, a message buffer (VCAL_MSG_SIZE bytes,
** vcalmsg.h) and the line number, returns TRUE (accepted) or FALSE (rejected)
** and writes at most one message. Messages written with TRUE are notes.
** A line without ':' fails every check with message 17. Positions in
** messages count from 0 in the line text. */
#ifndef VCALCHECK_H
#define VCALCHECK_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The value tables, null-ended: 12 categories, 4 classes, 9 statuses. */
extern const char *const vCal_CategoryTable[13];
extern const char *const vCal_ClassTable[5];
extern const char *const vCal_StatusTable[10];

/* Size of a date word buffer: at most 16 letters and digits and a NUL. */
#define VCAL_DATEWORD_SIZE 17

/* Finds the value of a line: the name up to ';' or ':', the parameters up to
** ':'. TRUE with *pPos just after the ':' when there is one. */
MVBOOL vCal_VerifyPropertyName(const char *text, U32 *pPos);

/* Clears msg, then checks the node by its token: marks the property in
** pFlags, refuses a duplicate (message 4), runs the value check, and sets
** vFlag_SomeErr when the result is FALSE. Tokens outside 1-37 pass. */
MVBOOL vCal_VerifyProperty(const vCalPropertyNode *pNode, VCAL_PROPERTY_FLAGS *pFlags,
                           char *msg, U32 lineNo);

MVBOOL vCal_VerifyString(const char *line, char *msg, U32 lineNo);
MVBOOL vCal_VerifySingleDate(const char *line, char *msg, U32 lineNo);
/* Dates parted by ';' (or iCalendar's ','), each a date-time or date, or a
** period: a start, '/', and its end or its duration. */
MVBOOL vCal_VerifyMultiDate(const char *line, char *msg, U32 lineNo);
MVBOOL vCal_VerifyAlarm(const char *line, char *msg, U32 lineNo);
MVBOOL vCal_VerifyCategories(const char *line, char *msg, U32 lineNo);
MVBOOL vCal_VerifyClass(const char *line, char *msg, U32 lineNo);
MVBOOL vCal_VerifyStatus(const char *line, char *msg, U32 lineNo);
MVBOOL vCal_VerifyPriority(const char *line, char *msg, U32 lineNo);
MVBOOL vCal_VerifySingleNum(const char *line, char *msg, U32 lineNo);
MVBOOL vCal_VerifyTimeZone(const char *line, char *msg, U32 lineNo);
MVBOOL vCal_VerifyDayLight(const char *line, char *msg, U32 lineNo);

/* The first word of the value (at most 8 characters) goes NUL-terminated into
** version (at least 9 bytes). 95794 with message 11 for an empty value or
** message 23 for a value other than "1.0"; a line without ':' writes
** message 17 and returns 0. */
ERRCODE vCal_VerifyVersion(const char *line, char *msg, U32 lineNo, char *version);

/* BEGIN or END, ':', then VCALENDAR, VEVENT or VTODO (message 17 / 16). */
MVBOOL vCal_VerifyBeginOrEnd(const char *line, char *msg, U32 lineNo);

/* Skips blanks and tabs, copies at most 16 letters and digits into word
** (VCAL_DATEWORD_SIZE bytes), leaves *pPos after them; TRUE when the line
** ends there. */
MVBOOL vCal_GetOneDateFromLine(char *word, const char *line, U32 *pPos);

/* At a '/' after a date of a list (a period: its end or its duration), the
** word after it as vCal_GetOneDateFromLine reads one, *pPos after it: TRUE;
** FALSE, with nothing read, elsewhere. */
MVBOOL vCal_GetPeriodEnd(char *word, const char *line, U32 *pPos);

/* Skips blanks and tabs, copies in upper case up to ';', CR, LF or the end,
** keeping only the first blank of a run; *pPos stops at the delimiter (a ';'
** is not passed). A longer word is cut to size - 1 characters. TRUE when it
** stopped at the line end, FALSE at a ';'. */
MVBOOL vCal_GetOneWordFromLine(char *word, U32 size, const char *line, U32 *pPos);

/* TRUE when word equals one of the first count entries of table. */
MVBOOL vCal_SearchStrInTable(const char *const *table, const char *word, U32 count);

/* 15 or 16 characters forming a valid date-time, or 8 forming a date: message
** 26 for a year outside 1991-2037, message 2 for anything else. */
MVBOOL vCal_VerifyDateAndTime(const char *word, char *msg, U32 lineNo);

/* ISO 8601 duration: P[nY][nM][nW][nD][T[nH][nM][nS]], either case. */
MVBOOL vCal_VerifyTimeDuration(const char *word);

/* YYYYMMDDTHHMMSS[Z], or a date YYYYMMDD (its midnight, local time), into
** minutes since 1991-01-01 00:00 UTC. Characters before the first digit are
** skipped. Without Z, *pOffset (minutes by which
** local time is ahead of UTC), when given, is subtracted. daylight is not
** used. 95749 format, 95796 year (also a time before 1991 in UTC), 95763
** month, 95750 day, 95760 hour, 95762 minute, 95767 null text. */
ERRCODE vCal_ConvertDateStrToMinute(const char *text, OVIAPI_TIME *pTime,
                                    const char *daylight, const S16 *pOffset);

/* TRUE when the value of a property line (after its ':') is a date without
** a time, as other programs write the start of a day event. */
MVBOOL vCal_IsDateOnlyValue(const char *line);

/* TRUE when text (after blanks and tabs) begins with first, ignoring case,
** and, when second is given, the text after it, past every non-letter,
** begins with second. A null or empty first never matches. */
MVBOOL vCal_IsWordInTheString(const char *text, const char *first, const char *second);

/* The token of a line: the first of the 37 names that it begins with, or 0. */
U16 vCal_GetToken(const char *const *table, const char *line);

#ifdef __cplusplus
}
#endif

#endif
