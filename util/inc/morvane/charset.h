/* Text from other programs in the client's character set, ISO 8859-1.
**
** Every reader of outside files (vCalendar, vCard, delimited) passes its text
** values through MV_Latin1Of (or its C forms below). Text declared as UTF-8,
** or holding bytes above 127 that all form valid UTF-8 sequences, is
** converted; text declared in another character set that iconv knows is
** read in that set (MV_ValueToLatin1). Other text holding bytes 0x80 to 0x9F is Windows-1252 (what
** spreadsheets on Windows write): those bytes are its characters. A
** character that ISO 8859-1 lacks becomes its common stand-in (' " - for
** the quotes and dashes, "EUR" for the euro sign, "(TM)" for the trade mark,
** "OE" for the ligature, S for S-caron), or '?' where there is none: those
** are counted (MV_Latin1LostCount), so that an import can say how many
** characters it could not keep. Other text is left as it is.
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

/* Replaces the NUL-terminated text *text (from malloc) by its ISO 8859-1
** form: UTF-8 when isUtf8 is MV_TRUE or the text is UTF-8 by
** MV_IsUtf8Text (a byte that starts no valid sequence kept, a Windows-1252
** byte as its character), Windows-1252 otherwise. The text may grow (a
** stand-in is longer than its character): *text is then a new buffer and
** the old one freed. Returns the new length. */
U32 MV_TextToLatin1(char **text, MVBOOL isUtf8);

/* As MV_TextToLatin1 for text known not to be UTF-8: its bytes 0x80 to
** 0x9F are Windows-1252's characters; every other byte stays. */
U32 MV_Cp1252ToLatin1(char **text);

/* The characters that the conversions of this thread could not keep (each
** became '?'), counted from the thread's start: a reader takes the count
** before and after an entry, and the difference is that entry's. */
U32 MV_Latin1LostCount(void);

/* While mark is set (not '\0'), this thread's conversions write it instead
** of '?' for a character ISO 8859-1 lacks (still counted): a reader that
** keeps only part of what it converts counts the marks in what it keeps,
** then makes them '?'. '\0' sets '?' again. */
void MV_SetLostMark(char mark);

/* Replaces the NUL-terminated value *value (from malloc) of a property line
** by its ISO 8859-1 form, read in the character set that the line's CHARSET
** parameter names: ISO-8859-1 as it is, UTF-8 as MV_TextToLatin1 reads it,
** any other set that iconv knows converted by iconv (a byte that does not
** read becoming '?'), then with the stand-ins and the count of
** MV_Latin1Of; a line without the parameter, or naming a set iconv does not
** know, as MV_TextToLatin1 guesses. Returns the new length. */
U32 MV_ValueToLatin1(char **value, const char *line);

/* The values holding bytes above 127 whose CHARSET named a set iconv does
** not know, counted from this thread's start; MV_UnknownCharset gives the
** name of the last. */
U32 MV_UnknownCharsetCount(void);
const char *MV_UnknownCharset(void);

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

/* How a text's bytes above 127 are read. */
enum MV_TEXTFORM {
    MV_FORM_GUESS,      /* UTF-8 when they all form valid sequences, else Windows-1252 */
    MV_FORM_UTF8,       /* UTF-8; a byte that starts no sequence as Windows-1252 */
    MV_FORM_UTF8_BYTES, /* as MV_FORM_UTF8, U+0080 to U+009F being ISO 8859-1's
                        ** bytes of those numbers (as our delimited export writes them) */
    MV_FORM_CP1252      /* Windows-1252 */
};

/* The len bytes of text in ISO 8859-1, read in that form: the one
** conversion that every reader's text goes through. */
std::string MV_Latin1Of(const char *text, size_t len, MV_TEXTFORM form);

/* The len bytes of ISO 8859-1 text in UTF-8, every byte its own code point
** (MV_FORM_UTF8_BYTES reads them back as the same bytes). */
std::string MV_Utf8OfLatin1(const char *text, size_t len);

/* The value of the CHARSET parameter among the parameters of a property
** line (before its ':'), quotes and blanks dropped; empty for none. */
std::string MV_CharsetOfParams(const char *line);

/* The len bytes of text in ISO 8859-1, read in the character set named
** (MV_ValueToLatin1's reading; empty: none named). */
std::string MV_Latin1OfCharset(const char *text, size_t len, const std::string &charset);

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
