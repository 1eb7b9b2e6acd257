/* Encoding a decoded event or to-do (vcal_param) into the property lines of
** a parse tree: the export half of the conversion with the server's values.
**
** Only the properties whose presence flag is set are encoded, always in this
** order, one line each unless noted:
**   ATTACH (one line a value), ATTENDEE (one line a value), AALARM,
**   CATEGORIES, CLASS, DALARM, DCREATED, DTSTART, DTEND, DUE, COMPLETED,
**   SUMMARY, LOCATION, RESOURCES, DESCRIPTION, PRIORITY, STATUS, EXDATE, UID.
** Times are minutes since 1991-01-01 00:00 UTC, written YYYYMMDDTHHMM00Z.
** Plain texts lose their line breaks and are folded before a blank once a
** line reaches 76 columns; DESCRIPTION is quoted-printable ("=" as "=3D",
** bytes above 127 as "=XX", line breaks as "=0D=0A", soft breaks at column
** 67). Multi-value texts (Attach, Attendee) hold values each followed by
** the marker "*^?". */
#ifndef VCALENC_H
#define VCALENC_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VCAL_ERR_NULL_TEXT     95781u   /* a value or line prefix to encode is null */
#define VCAL_ERR_NULL_RECORD   95767u   /* null record */

#define VCAL_TYPE_CALENDAR 1u

/* The separator of the values of a multi-value text. */
#define VCAL_MULTI_MARK "*^?"

/* The caller's parameter codes; handed down, not looked at. */
typedef struct VCAL_CODING_INFO {
    U16 Encoding;
    U16 CharSet;
    U16 Language;
    U16 FileValue;
    U16 Other;
} VCAL_CODING_INFO;

#ifdef __cplusplus
static_assert(sizeof(VCAL_CODING_INFO) == 5 * sizeof(U16), "five codes");
#endif

/* Encodes the record and appends it as the last event (type 2) or to-do
** (type 3) of the first calendar of *ptHandlePtr. A null handle gets a new
** tree first (TotalvCalgood 1, one calendar without own lines); the handle
** receives it only when the whole call succeeds. The record's node and lines
** lie in the tree's pool: they are freed with the tree. Counts are not changed by
** adding items. 95771 null handle pointer, 95767 null record, 95764 other
** type, 95768, or an encoder's code (the node then stays without lines). */
ERRCODE vCal_AddxItemInfoToPTree(VCAL_PARSETREE_HANDLE *ptHandlePtr, const vcal_param *propertyptr,
                                 U16 type, const VCAL_CODING_INFO *codeinfo);

/* Builds the property chain of one node (type 1 calendar: no lines, the
** record holds no calendar values; 2 event; 3 to-do) and stores its first
** node through propertyPtrPtr (what was there is the caller's); on failure
** nothing is stored and the partial chain is freed. */
ERRCODE vCal_ChangeFormatOlvekToPTree(vCalPropertyNode **propertyPtrPtr, U16 type,
                                      const vcal_param *PropertyParamPtr, const VCAL_CODING_INFO *codeinfo);

/* The plain text form: a new line text (malloc'ed) of Pname followed by the
** value without its line breaks, folded. 95781 null value or prefix, 95768. */
ERRCODE ConvertPutStrInExportForm(char **ExportString, const char *string, const char *Pname);

/* The quoted-printable form of DESCRIPTION: Pname, ";ENCODING=QUOTED-PRINTABLE:"
** and the encoded value. 95781, 95768. */
ERRCODE ConvertDescriptionInExportForm(char **ExportString, const char *string, const char *Pname);

/* The UTC date-time form of a time into datestr (at least 17 bytes). Times
** of 32768 days or more after 1991-01-01 fail with 95796. */
ERRCODE LocalTimeToUTCDateStr(OVIAPI_TIME LocalTime, char *datestr);

#ifdef __cplusplus
}
#endif

#endif
