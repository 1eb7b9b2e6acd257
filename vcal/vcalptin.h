/* vCalendar reader: a byte stream into a parse tree, with numbered error
** and warning lines.
**
** Lines end in CR LF, LF or a lone CR; each adds one to the line number.
** A line whose next line begins with a blank or tab continues there
** (folding); a quoted-printable line ending in "=" continues on the next
** line (soft line break). A line of any length is read whole (95752 only
** past 4 GB). NUL bytes in the stream are dropped; only
** the callback's VCAL_END_OF_STREAM ends the stream. A block inside an
** event or to-do (an iCalendar VALARM, ...) is read to its END line: the
** first VALARM that shows or sounds becomes the entry's AALARM when it has
** none, the others are warned with vCal_NestedPassedText. An entry without
** its END line ends at the next BEGIN:VEVENT, BEGIN:VTODO, BEGIN:VCALENDAR
** or END:VCALENDAR (vCal_UnendedText: a warning when it is kept, an error
** beside its own when it is refused); the reader names each entry it refuses
** by its title (vCal_RefusedTitleText). A block between the entries that is
** none (an iCalendar VTIMEZONE, a VJOURNAL) is read to its END line, and it
** and a line there outside any block are warned with vCal_OutsideEntryText. */
#ifndef VCALPTIN_H
#define VCALPTIN_H

#include <stddef.h>

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ENCODING parameter kinds of vCal_CheckEncoding */
#define VCAL_ENC_NONE             0u
#define VCAL_ENC_QUOTED_PRINTABLE 1u
#define VCAL_ENC_BASE64           2u
#define VCAL_ENC_8BIT             3u

/* Reads a stream into a new tree.
**   pHandle      receives the tree (results 0, 95772, 95747, 95785) or null
**   stream, get  the caller's stream and its get-byte callback
**   pErrors      receives the malloc'ed error text when there is one
**   pWarnings    receives the malloc'ed warning text when there is one
**   progress     called with (null, 3, 1, 0..30) as lines are read, or null
**   pLineCount   the lines the caller expects (0 counts as 1); required with
**                a progress callback
**   pHasVersion  FALSE at the start; TRUE after a valid VERSION line
**   version      at least 9 bytes: the first word of the last VERSION line
**   Xparam       not used
** Results: 0; 95772 (error text not empty); 95747 (stopped, cannot recover);
** 95785 (the stream ended inside a calendar; its whole entries are in the
** tree, one it cut off is warned with vCal_CutOffText); 95766 (no BEGIN:VCALENDAR);
** 95765 (no calendar closed); 95794 (VERSION not 1.0, no tree); 95781,
** 95782, 95751, 95793, 95774, 95790, 95771 (arguments); 95768; 95752; or the
** code of a failing callback. The caller frees the tree (DestroyParseTree)
** and the texts (free). */
ERRCODE vCal_ParseTreeFromStreamGet(VCAL_PARSETREE_HANDLE *pHandle, void *stream,
                                    VCAL_FUNC_GET get, char **pErrors, char **pWarnings,
                                    PROGRESSPROCPTR progress, U32 *pLineCount,
                                    MVBOOL *pHasVersion, char *version, void *Xparam);

/* The kind of the first ENCODING parameter of the line (text up to ':'). */
void vCal_CheckEncoding(U16 *pType, const char *line);
/* MV_TRUE when the line's ENCODING parameter is BASE64: its value is bytes, not text. */
MVBOOL vCal_IsBase64Line(const char *line);

/* TRUE for a line of blanks, tabs and its line end only. */
MVBOOL vCal_IsAEmptyLine(const char *line);

/* A memory buffer as a stream for vCal_ParseTreeFromStreamGet. */
typedef struct VCAL_MEMSTREAM {
    const char *Data;
    size_t Length;
    size_t Position;
} VCAL_MEMSTREAM;

/* Get-byte callback over a VCAL_MEMSTREAM: VCAL_END_OF_STREAM at its end. */
U32 vCal_MemStreamGet(void *stream, U8 *byte);

#ifdef __cplusplus
}
#endif

#endif
