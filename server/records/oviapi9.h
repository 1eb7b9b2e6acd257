/* Text forms of items, events, instances and attendances.
**
** A format is text in which "\n" is a newline, "\t" a tab, a backslash
** before another character that character, and "%" starts a field:
**   %[+|-][digits|*]cc[{arg}[{arg}]]
** A positive width right-aligns the field, a negative one left-aligns it; a
** longer field is written whole; "*" is the field's natural width. The two
** code letters are recognised by the product of their character codes, so
** either order works. A brace argument is cut to 79 characters.
**
**   "%gn %sn"  -> "Ann Lee"      "%-6gn|" -> "Ann   |"
**
** Every formatter returns 0 or a code below and leaves a NUL-terminated text
** in any buffer of at least one byte; on error the text is empty. The
** session is used by the codes that read other records or decide whether
** an item is local, remote or foreign (through the session services). */
#ifndef OVIAPI9_H
#define OVIAPI9_H

#include "ovirecs.h"

struct BaseAccess;

#define OVIFMT_E_ALLOC   0x13601u  /* a work buffer could not be allocated */
#define OVIFMT_E_CODE    0x13645u  /* unknown code, or a backslash at the end */
#define OVIFMT_E_ROOM    0x13646u  /* buffer of size 0, no room left, buffer too small */
#define OVIFMT_E_ARG     0x1367Au  /* no format or no buffer (conversion) */

ERRCODE ItemFormat(struct BaseAccess *session, char *buffer, U32 size, const char *format,
                   const OVIAPI_Item *item);
ERRCODE EventFormat(struct BaseAccess *session, char *buffer, U32 size, const char *format,
                    const OVIAPI_Event *event);
ERRCODE EventInstanceFormat(struct BaseAccess *session, char *buffer, U32 size,
                            const char *format, const OVIAPI_EventInstance *inst);
ERRCODE EventAttendFormat(struct BaseAccess *session, char *buffer, U32 size,
                          const char *format, const OVIAPI_EventAttendance *att);

/* Append forms: the format is written behind the text already in buffer. */
ERRCODE ItemFormatCat(struct BaseAccess *session, char *buffer, U32 size, const char *format,
                      const OVIAPI_Item *item);
ERRCODE EventFormatCat(struct BaseAccess *session, char *buffer, U32 size, const char *format,
                       const OVIAPI_Event *event);
ERRCODE EventInstanceFormatCat(struct BaseAccess *session, char *buffer, U32 size,
                               const char *format, const OVIAPI_EventInstance *inst);
ERRCODE EventAttendFormatCat(struct BaseAccess *session, char *buffer, U32 size,
                             const char *format, const OVIAPI_EventAttendance *att);

/* Rewrite of a format written with X.400 keywords into item codes:
** %S %G %I %Q %O %C %A %P %R %N (either case) -> sn gn in ge or co d1 d2 re rn,
** %PHONE ph, %OU1..%OU4 u1..u4, %EXT ex, %FAX fa, %ID id, %CA ca; item codes
** are kept; anything else after "%" is copied. *size receives the bytes
** the converted text needs, its NUL included. */
ERRCODE X400toOviapiFormatSizeGet(struct BaseAccess *session, const char *x400Format, U32 *size);
ERRCODE X400toOviapiFormatConvert(struct BaseAccess *session, const char *x400Format,
                                  char *buffer, U32 size);

#endif
