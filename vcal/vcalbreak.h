/* Quoted-printable line breaks ("=0D=0A", D and A in either case) of decoded
** texts and of property lines turned back into line breaks. */
#ifndef VCALBREAK_H
#define VCALBREAK_H

#include "vcaldef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Converts, in this order, Attach, Attendee, Description, Location,
** Related_to, Resource and Summary when they hold "=0D=0A"; stops at the
** first failure. */
ERRCODE vCal_ConvertAllFormattedLineBreak(VCAL_PROPERTY_HANDLE pParam);

/* Replaces *pText by a new text in which each "=0D=0A" is one LF and frees
** the old one. 95768 out of memory: the old text then stays. */
ERRCODE vCal_ConvertFormattedLineBreak(char **pText);

/* Rewrites a whole property line in place when its ENCODING parameter is
** QUOTED-PRINTABLE: each "=0D=0A=" after the parameter becomes five blanks,
** CR and LF, so that the line keeps its length. Always 0. */
ERRCODE vCal_ConvertFormatToASCII(char *line);

/* The same for the value of an ENCODING parameter starting at line[pos]. */
ERRCODE ConvertEnCodingToASCII(char *line, U32 pos);

#ifdef __cplusplus
}
#endif

#endif
