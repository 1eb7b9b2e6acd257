/* Versit text reader and typed values.
**
** The reader turns versit text into a tree of vobject.h records. It works
** on logical lines: a line break (CR LF, lone CR or lone LF) followed by a
** space, TAB, CR or LF continues the line, and so does a break right after
** "=" in a line whose parameters name QUOTED-PRINTABLE (a soft line break
** of the value, followed by anything); the joined line loses every
** "=" before a break (quoted-printable soft breaks), every CR and LF, and
** the one blank that directly follows a break (folding).
**
**   NAME[;PARM[;PARM...]]:VALUE[,VALUE...]
**   PARM = NAME=VALUE[,VALUE...] | bare value
**
** Properties and nested components are put in front of their lists, so a
** component read from text holds them in the reverse of their text order;
** parameters likewise. Values stay in text order. Reading goes on after
** errors: the result is the last error met, the tree is delivered anyway.
**
** The typed conversions turn one value text into a record of its data type
** and back. Parsers and generators return 0, 1 for malformed text, a value
** out of range or a buffer too small, VLIB_ERR_NULL_ARG, or
** VLIB_ERR_NO_MEMORY. */
#ifndef VPARSE_H
#define VPARSE_H

#include "vobject.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Reader options */
#define VLIB_RO_RAW        1u    /* keep encoded values as written */
#define VLIB_RO_SPLIT      4u    /* one property per value */
#define VLIB_RO_NOCOMMA    8u    /* a comma does not separate values */
#define VLIB_RO_RRULE      16u   /* rrule/exrule whole, read as with 8 */

/* Value-scan modes */
#define VLIB_SM_TRIM       1u    /* trim blanks at both ends (parameter values) */
#define VLIB_SM_PROPERTY   2u    /* ':' and ';' do not end a value */
#define VLIB_SM_QP         16u   /* decode quoted-printable */
#define VLIB_SM_BASE64     32u   /* decode Base64 */

/* Only source kind: a character buffer. */
#define VLIB_SOURCE_BUFFER 3u

/* Builds one top-level component from text; *remaining characters may be
** read and is counted down. *rest (when rest is given) points behind the
** component, or is NULL when the text is used up. */
ERRCODE VLIB_buildComponentFromBuffer(vComponent **component, const char *text, U32 options,
                                      S32 *remaining, const char **rest);
/* The next logical line as a new string (caller frees), NULL at the end. */
char *VLIB_getLineFromBuffer(const char **position, S32 *remaining);
char *VLIB_getLineFromSource(const char **position, U32 sourceKind, S32 *remaining);
/* The same, a line end before a blank unfolded by 2.1's rule (the blank
** stays) when keepFoldBlank, by 3.0's (it goes) otherwise. */
char *VLIB_getUnfoldedLine(const char **position, U32 sourceKind, S32 *remaining, bool keepFoldBlank);
/* Parses one logical line (modified while scanned) into a new property;
** returns *status (1 when status is NULL). */
ERRCODE VLIB_getPropertyFromLine(vProperty **property, ERRCODE *status, char *line, U32 options);
ERRCODE VLIB_getParameterList(vParameter **parameters, ERRCODE *status, char *text, S32 *consumed,
                              U32 options);
ERRCODE VLIB_getValueList(vValue **values, ERRCODE *status, char *text, S32 *consumed,
                          U32 scanMode, U32 options);
/* The property's encoding (looked up once; 1 without ENCODING parameter). */
U32 VLIB_getPropertyEncoding(vProperty *property);
/* The property's data type (257 without VALUE parameter, 0 unknown name). */
U32 VLIB_getPropertyDatatype(vProperty *property);
const char *VLIB__deleteLeadingSpaces(const char *text);
char *VLIB__deleteTrailingSpaces(char *text);

/* ---- Typed values ---- */
typedef struct VLIB_DATE {
    S32 year;
    S32 month;                  /* 1-12 */
    S32 day;                    /* 1-31 */
} VLIB_DATE;

typedef struct VLIB_TIME {
    S32 hour;
    S32 minute;
    S32 second;
    S32 offsetHours;            /* negative for "-" */
    S32 offsetMinutes;          /* negative for "-" */
    S32 utc;                    /* written with Z */
    S32 local;                  /* written without offset */
} VLIB_TIME;

typedef struct VLIB_DATETIME {
    VLIB_DATE date;
    VLIB_TIME time;
} VLIB_DATETIME;

typedef struct VLIB_DURATION {
    S32 seconds;
    S32 minutes;
    S32 hours;
    S32 weeks;
    S32 days;
    S32 months;
    S32 years;
} VLIB_DURATION;

typedef struct VLIB_PERIOD {
    VLIB_DATETIME start;
    VLIB_DATETIME end;
    VLIB_DURATION duration;
    S32 kind;                   /* 1 end is a date-time, 0 a duration */
} VLIB_PERIOD;

typedef struct VLIB_UTCOFFSET {
    S32 hours;                  /* both negative for "-" */
    S32 minutes;
} VLIB_UTCOFFSET;

typedef struct VLIB_URL {
    char text[128];             /* at most 127 characters */
} VLIB_URL;

typedef struct VLIB_CALADDRESS {
    char address[64];           /* at most 63 characters */
    char name[128];             /* at most 127 characters */
} VLIB_CALADDRESS;

/* Allocates the record of the data type (caller frees) and parses text
** into it; VLIB_ERR_NO_PARSER (record NULL) for a type without a parser. */
ERRCODE VLIB_parseValue(U32 dataType, const char *text, void **record);

ERRCODE VLIB_parseAsBoolean(const char *text, S32 *value);
ERRCODE VLIB_parseAsCalAddress(const char *text, VLIB_CALADDRESS *value);
ERRCODE VLIB_parseAsDate(const char *text, VLIB_DATE *value);
ERRCODE VLIB_parseAsDateTime(const char *text, VLIB_DATETIME *value);
ERRCODE VLIB_parseAsDuration(const char *text, VLIB_DURATION *value);
ERRCODE VLIB_parseAsFloat(const char *text, double *value);
ERRCODE VLIB_parseAsInteger(const char *text, S32 *value);
ERRCODE VLIB_parseAsPeriod(const char *text, VLIB_PERIOD *value);
ERRCODE VLIB_parseAsText(const char *text, void *value);
ERRCODE VLIB_parseAsTime(const char *text, VLIB_TIME *value);
ERRCODE VLIB_parseAsUrl(const char *text, VLIB_URL *value);
ERRCODE VLIB_parseAsUtcOffset(const char *text, VLIB_UTCOFFSET *value);

ERRCODE VLIB_generateAsBoolean(char *buffer, S32 size, const S32 *value);
ERRCODE VLIB_generateAsCalAddress(char *buffer, S32 size, const VLIB_CALADDRESS *value);
ERRCODE VLIB_generateAsDate(char *buffer, S32 size, const VLIB_DATE *value);
ERRCODE VLIB_generateAsDateTime(char *buffer, S32 size, const VLIB_DATETIME *value);
ERRCODE VLIB_generateAsDuration(char *buffer, S32 size, const VLIB_DURATION *value);
ERRCODE VLIB_generateAsFloat(char *buffer, S32 size, const double *value);
ERRCODE VLIB_generateAsInteger(char *buffer, S32 size, const S32 *value);
ERRCODE VLIB_generateAsPeriod(char *buffer, S32 size, const VLIB_PERIOD *value);
ERRCODE VLIB_generateAsText(char *buffer, S32 size, const void *value);
ERRCODE VLIB_generateAsTime(char *buffer, S32 size, const VLIB_TIME *value);
ERRCODE VLIB_generateAsUrl(char *buffer, S32 size, const VLIB_URL *value);
ERRCODE VLIB_generateAsUtcOffset(char *buffer, S32 size, const VLIB_UTCOFFSET *value);

#ifdef __cplusplus
}
#endif

#endif
