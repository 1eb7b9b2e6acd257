/* Profile files: ini-style text files read and written by section and key.
**
** Every routine takes the file's path, reads it, does its work and is done:
** nothing stays open or cached between calls.
**
** FORMAT
**   [section]            header: "[" in the first column, blanks allowed
**                        around the name, anything after "]" ignored
**   key = value          entry; the writer puts one blank on each side of "="
**   other lines          blank lines, comments ("#", "/"), text without "="
** Names and keys match exactly and case-sensitively; the first occurrence of
** a section or key wins. Lines are read in chunks of at most 214 characters.
**
** VALUES (after "=", cut at CR or LF, leading blanks skipped)
**   plain    text up to an unquoted "#" not after a backslash, trailing
**            blanks removed; a double quote in it is MV_PROF_E_QUOTE
**   "quoted" text up to the closing quote; \n line feed, \t tab, \x x
**   {a, b}   a brace list, possibly over several lines up to its "}"
** The writers store a value that would not read back as given (a "#", a
** double quote, a line feed or tab, blanks at either end, a leading "{")
** in the quoted form, so every written value reads back exactly; any other
** value is written as it is. A value holding a carriage return, a key that
** is empty or holds "=", CR or LF, or an entry line longer than 213
** characters is refused with MV_PROF_E_SYNTAX.
**
** WRITING never changes the file in place: the new contents go to a new file
** in the same directory (mkstemp, given the old file's mode, 0600 for a new
** file) that is renamed over the old one, so a failed write leaves the old
** file whole.
*/
#ifndef MORVANE_PROFIL_H
#define MORVANE_PROFIL_H

#include "defs.h"
#include "errdef.h"
#include "list.h"

/* Result codes (0x152xx); list codes pass through. */
#define MV_PROF_E_OPEN        0x15201u /* the file cannot be opened */
#define MV_PROF_E_NOSECTION   0x15202u /* the section is not in the file */
#define MV_PROF_E_NOKEY       0x15203u /* the key is not in the section */
#define MV_PROF_E_NEGATIVE    0x15204u /* a negative number read unsigned */
#define MV_PROF_E_NOTNUMBER   0x15205u /* the value is not a number */
#define MV_PROF_E_RANGE16     0x15206u /* the number does not fit in 16 bits */
#define MV_PROF_E_NOTBOOL     0x15207u /* the value is not a boolean */
#define MV_PROF_E_ENDSECTION  0x15208u /* end of the section (internal) */
#define MV_PROF_E_QUOTE       0x15209u /* a stray or unclosed double quote */
#define MV_PROF_E_WRITE       0x1520Au /* writing failed */
#define MV_PROF_E_SYNTAX      0x1520Bu /* bad syntax or a value that cannot be written */
#define MV_PROF_E_ENUMMODE    0x1520Cu /* enumeration mode neither 1 nor 2 */
#define MV_PROF_E_NOFILE      0x1520Du /* no file name given */
#define MV_PROF_E_NOSECTNAME  0x1520Eu /* no section name given */
#define MV_PROF_E_DUPSECTION  0x1520Fu /* the section exists / occurs twice */
#define MV_PROF_E_DUPKEY      0x15210u /* a key occurs twice in a section */
#define MV_PROF_E_SEEK        0x15211u /* positioning in the file failed */

#define MV_PROF_ENUM_FIRST 1u      /* MV_EnumProfileStr: cursor at "{" */
#define MV_PROF_ENUM_NEXT  2u      /* MV_EnumProfileStr: after the last element */

#define MV_PROF_ELEM_SIZE     151u /* element buffer: 150 characters and NUL */
#define MV_PROF_SECTNAME_SIZE  32u /* ids of a section listing */
#define MV_PROF_KEY_SIZE       33u /* ids of a section's entries */
#define MV_PROF_VALUE_SIZE    800u /* data of a section's entries */

/* Reading single values. On any failure the default is stored and the code
** returned. With file and section both null the default is stored, result 0. */
ERRCODE MV_GetProfileStr(const char *file, const char *section, const char *key,
                         char *buffer, U32 size, const char *def);
ERRCODE MV_GetProfileU16(const char *file, const char *section, const char *key, U16 *out, U16 def);
ERRCODE MV_GetProfileU32(const char *file, const char *section, const char *key, U32 *out, U32 def);
ERRCODE MV_GetProfileS16(const char *file, const char *section, const char *key, S16 *out, S16 def);
ERRCODE MV_GetProfileS32(const char *file, const char *section, const char *key, S32 *out, S32 def);
ERRCODE MV_GetProfileInt(const char *file, const char *section, const char *key, int *out, int def);
ERRCODE MV_GetProfileUInt(const char *file, const char *section, const char *key, unsigned *out, unsigned def);
/* "TRUE"/"true" 1, "FALSE"/"false" 0, else the default (as 0 or 1). */
ERRCODE MV_GetProfileBool(const char *file, const char *section, const char *key, MVBOOL *out, MVBOOL def);

/* Reading brace lists into new lists (ids are the elements, no data); the
** list goes to *out (destroyed when out is null). Sorted lists (flag 1) are
** filled with MV_ListAddTo, others with MV_ListAddLast. */
ERRCODE MV_GetProfileStrList(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags);
ERRCODE MV_GetProfileU32List(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags);
ERRCODE MV_GetProfileU16List(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags);
ERRCODE MV_GetProfileS16List(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags);
ERRCODE MV_GetProfileS32List(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags);
ERRCODE MV_GetProfileBoolList(const char *file, const char *section, const char *key, HLIST *out, MV_LISTFLAG flags);

/* One element of a brace list into element (MV_PROF_ELEM_SIZE bytes); mode 1
** starts at the list text, 2 continues. *end = 1 when nothing is left. */
ERRCODE MV_EnumProfileStr(char *element, const char **cursor, U32 mode, MVBOOL *end);

/* Sections. */
ERRCODE MV_IsAProfileSection(const char *file, const char *section, MVBOOL *out);
ERRCODE MV_GetProfileSections(const char *file, HLIST *out);          /* 32-byte text ids */
ERRCODE MV_GetProfileNumericSections(const char *file, HLIST *out);   /* digits only */
/* Entries of a section: 33-byte text ids (keys), 800-byte text data (values). */
ERRCODE MV_GetProfileSection(const char *file, const char *section, HLIST *out);
/* Copies "A.01.02" (8 bytes) into buffer when it is not null. */
ERRCODE MV_GetProfileVersion(char *buffer);

/* Writing. */
/* Appends "\n[section]\n"; a missing file is created. */
ERRCODE MV_AddSection(const char *file, const char *section);
/* Replaces the key's value, or inserts "key = value" right after the header;
** a missing section is MV_PROF_E_NOSECTION and nothing is written. */
ERRCODE MV_AddOrUpdateProfileStr(const char *file, const char *section, const char *key, const char *value);
/* Replaces an existing key's value only (else MV_PROF_E_NOKEY). */
ERRCODE MV_UpdateProfileStr(const char *file, const char *section, const char *key, const char *value);
/* Removes a section with its header and entries, up to the next header; the
** last section also takes the line feed before its header. A missing section
** is MV_PROF_E_NOSECTION and the file stays as it was. */
ERRCODE MV_DeleteProfileSection(const char *file, const char *section);
/* Removes the first entry of key in section with all lines of its value. */
ERRCODE MV_DeleteProfileKey(const char *file, const char *section, const char *key);

#endif
