/* Text from other programs in the client's character set, ISO 8859-1.
**
** Every reader of outside files (vCalendar, vCard, delimited) passes its text
** values through MV_TextToLatin1. Text declared as UTF-8, or holding bytes
** above 127 that all form valid UTF-8 sequences, is converted; a character
** that ISO 8859-1 lacks becomes '?'. Other text holding bytes 0x80 to 0x9F
** is Windows-1252 (what spreadsheets on Windows write): those bytes become
** their nearest ISO 8859-1 character (' " - for the quotes and dashes, '?'
** where there is no one-character form). Other text is left as it is.
*/
#ifndef MORVANE_CHARSET_H
#define MORVANE_CHARSET_H

#include "defs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* MV_TRUE when the len bytes hold at least one multi-byte sequence and every
** byte above 127 is part of a valid UTF-8 sequence. */
MVBOOL MV_IsUtf8Text(const char *text, U32 len);

/* Converts the NUL-terminated text in place to ISO 8859-1 when isUtf8 is
** MV_TRUE or the text is UTF-8 by MV_IsUtf8Text; a byte that starts no
** valid sequence is kept as it is (a Windows-1252 byte as its nearest
** character). Returns the new length, never more than the old. */
U32 MV_TextToLatin1(char *text, MVBOOL isUtf8);

/* MV_TRUE when the parameters of a property line (the part before its ':')
** name CHARSET=ISO-8859-1, in any case: the text is taken as it is. */
MVBOOL MV_ParamsNameLatin1(const char *line);

/* MV_TRUE when the parameters of a property line (the part before its ':')
** name CHARSET=UTF-8, in any case. */
MVBOOL MV_ParamsNameUtf8(const char *line);

#ifdef __cplusplus
}
#endif

#endif
