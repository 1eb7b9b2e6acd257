/* Text from other programs in the client's character set, ISO 8859-1.
**
** Every reader of outside files (vCalendar, vCard, delimited) passes its text
** values through MV_TextToLatin1. Text declared as UTF-8, or holding bytes
** above 127 that all form valid UTF-8 sequences, is converted; a character
** that ISO 8859-1 lacks becomes '?'. Other text holding bytes 0x80 to 0x9F
** is Windows-1252 (what spreadsheets on Windows write): those bytes become
** their nearest ISO 8859-1 character (' " - for the quotes and dashes, '?'
** where there is no one-character form). Other text is left as it is.
**
** A file's bytes reach the readers through MV_TextOfFile (or MV_OpenTextFile):
** a UTF-8 byte-order mark at the start is dropped, and text that starts with
** a UTF-16 byte-order mark (either byte order) becomes UTF-8, which
** MV_TextToLatin1 then converts as any other UTF-8.
*/
#ifndef MORVANE_CHARSET_H
#define MORVANE_CHARSET_H

#include <stdio.h>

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

/* Converts the NUL-terminated text in place as text known not to be UTF-8:
** its bytes 0x80 to 0x9F, Windows-1252's, become their nearest ISO 8859-1
** character; every other byte stays. */
void MV_Cp1252ToLatin1(char *text);

/* MV_TRUE when the parameters of a property line (the part before its ':')
** name CHARSET=ISO-8859-1, in any case: the text is taken as it is. */
MVBOOL MV_ParamsNameLatin1(const char *line);

/* MV_TRUE when the parameters of a property line (the part before its ':')
** name CHARSET=UTF-8, in any case. */
MVBOOL MV_ParamsNameUtf8(const char *line);

/* The byte-order marks a text may start with. */
typedef enum MV_TEXTMARK {
    MV_MARK_NONE = 0,
    MV_MARK_UTF8,       /* EF BB BF */
    MV_MARK_UTF16LE,    /* FF FE */
    MV_MARK_UTF16BE     /* FE FF */
} MV_TEXTMARK;

/* The mark the len bytes start with; *pMarkLen (may be null) gets its
** length, 0 for none. */
MV_TEXTMARK MV_TextMarkOf(const char *bytes, U32 len, U32 *pMarkLen);

/* The text of the len bytes as every reader takes it: a UTF-8 mark dropped;
** after a UTF-16 mark the 16-bit units in its order converted to UTF-8 (an
** unpaired surrogate, or an odd last byte, becoming '?'); other bytes as they
** are. Returns a NUL-terminated copy to free(), or null when memory fails;
** *pLen (may be null) gets its length, *pMarked (may be null) MV_TRUE when
** there was a mark, and so the text is UTF-8. */
char *MV_TextOfFile(const char *bytes, U32 len, U32 *pLen, MVBOOL *pMarked);

/* Opens the file for reading its text as MV_TextOfFile gives it: a file
** without a mark is opened as it is, one with a mark read whole and its
** text given as a stream in memory (seekable, freed by fclose). Null when
** the file cannot be read; *pMarked (may be null) as for MV_TextOfFile. */
FILE *MV_OpenTextFile(const char *path, MVBOOL *pMarked);

#ifdef __cplusplus
}

#include <stdlib.h>

#include <string>

/* MV_TextOfFile's text of a buffer, as a string (empty when memory fails). */
struct MV_FileText {
    std::string text;
    bool marked = false;
    MV_FileText(const char *bytes, size_t len)
    {
        U32 n = 0;
        MVBOOL mark = MV_FALSE;
        if (char *t = MV_TextOfFile(bytes, (U32)len, &n, &mark)) {
            text.assign(t, n);
            marked = mark == MV_TRUE;
            free(t);
        }
    }
};
#endif

#endif
