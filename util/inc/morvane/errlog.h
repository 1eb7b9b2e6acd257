/* Error log of the procedural code.
**
** A report names a log id (its channel), a 32-bit code and a message. Each
** entry opens the files of the channels concerned in append mode, writes one
** self-describing entry with a single write per file and closes them again:
**
**   -------------------------------------------------------------------------------
**   DATE = Mon Dec 14 22:31:33 2026
**   PID = 4711
**   SYSTEM errno = 2 -> No such file or directory        (only when errno != 0)
**   MORVANE ERRCODE Ox15090 -> MV_ListGet: not found
**
** The log is off until EnableLogging builds the channel table; while it is off
** every write is dropped. Built-in channels: 0 "/dev/console" (on),
** 1 "/dev/tty" (on), 2, 3, 4 without file (off). Callers add channels with
** log ids of 256 and more. Log id 256 carries the log's own messages. When no
** channel takes an entry it goes to "console.log" in the current directory.
**
** Log level bits: 2 copies entries of log ids >= 256 to channel 3 (ids below
** 0x1000000) or 4 (from 0x1000000); 4 copies entries of log ids 3, 4 and
** >= 256 to channel 2. The level starts at 4.
**
** Single-threaded: module-wide state, no locking.
*/
#ifndef MORVANE_ERRLOG_H
#define MORVANE_ERRLOG_H

#include "defs.h"
#include "errdef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes (range 0x101xx) */
#define ERRLOG_ERR_NOT_ENABLED     0x10101u  /* logging system not enabled */
#define ERRLOG_ERR_ALREADY_ENABLED 0x10102u  /* logging system already enabled */
#define ERRLOG_ERR_BAD_ID          0x10103u  /* log id below 256, or unknown in SetLog */
#define ERRLOG_ERR_DUPLICATE_ID    0x10104u  /* log id given twice */
#define ERRLOG_ERR_NO_MEMORY       0x10105u  /* out of memory for a file name */
#define ERRLOG_ERR_NO_FILE         0x10106u  /* missing file name */
#define ERRLOG_ERR_NOT_BOOLEAN     0x10107u  /* on value neither 0 nor 1 */

/* Log ids */
#define ERRLOG_ID_CONSOLE    0u
#define ERRLOG_ID_TTY        1u
#define ERRLOG_ID_DEFAULT    2u          /* most procedural reports */
#define ERRLOG_ID_SELF       256u        /* the log's own messages */
#define ERRLOG_ID_FAMILY2    0x1000000u  /* first id of the second family */

/* Log level bits */
#define ERRLOG_LEVEL_COPY_3_4 2u   /* ids >= 256 also to channel 3 or 4 */
#define ERRLOG_LEVEL_COPY_2   4u   /* ids 3, 4, >= 256 also to channel 2 */

#define ERRLOG_FALLBACK_FILE "console.log"

/* Supplies extra channels to EnableLogging: sets *pIds, *pOns and *pFiles to
** arrays of *pCount log ids (>= 256), on values (0 or 1) and file names. The
** arrays stay the callback's; the log copies the names. */
typedef void (*ERRLOG_CHANNELS_FCT)(const U32 **pIds, const U32 **pOns,
                                    const char *const **pFiles, U32 *pCount);

/* Function of the %f conversion: returns a malloc'ed text, freed by the log. */
typedef char *(*ERRLOG_TEXT_FCT)(void *arg);

/* Builds the channel table (built-in five, then the callback's; null adds
** none) and switches the log on. On failure nothing is kept. */
ERRCODE EnableLogging(ERRLOG_CHANNELS_FCT callback);

/* Switches the log off, drops the channels; the level returns to 4. */
ERRCODE DisableLogging(void);

/* Level = level AND 7. */
ERRCODE SetLogLevel(U32 level);

/* On a known channel: sets on (only when 0 or 1) and, when file is not null,
** replaces the file name by a copy. */
ERRCODE SetLog(U32 errlogid, U32 on, const char *file);

/* Writes one entry; a null message becomes "WriteErrLog: errmesg is NULL". */
void WriteErrLog(U32 errlogid, ERRCODE errcode, const char *errmesg);

/* Writes one entry whose text is formatted from format. Conversions:
**   %b byte (unsigned decimal)  %c character  %d %ld S32  %u %lu U32
**   %o %lo U32 octal  %x %lx U32 upper-case hex  %p pointer, upper-case hex
**   %s text  %m (const void *address, U32 length) memory dump
**   %f (ERRLOG_TEXT_FCT, void *arg)  %% and any other: the character.
** %ld/%lu/%lo/%lx take 32-bit values, not longs. */
void DumpErrLog(U32 errlogid, const char *format, ...);

/* The same entries on the standard error stream; no enable check, no filter. */
void WriteStderr(ERRCODE errcode, const char *errmesg);
void DumpStderr(const char *format, ...);

/* Mode 0 stores *value as the filter (non-zero drops the transport's reports
** of ended connections), mode 1 reads it into *value. */
ERRCODE FilterWriteErrLog(U32 mode, U32 *value);

/* errno, and the system's text for an error number (module buffer, at most
** 128 characters; empty below 1 or beyond the system's table). */
int mv_errnoget(void);
void mv_errnoset(int n);
const char *mv_errnogetstr(int n);

/* Copies the 8 bytes "A.01.02" when text is not null. */
ERRCODE errlog_MvVersionGet(char *text);

/* Test support: the files of the built-in channels 0 and 1 taken by the next
** EnableLogging (null restores "/dev/console" / "/dev/tty"). Lets tests keep
** entries away from the console and the terminal. */
void ErrLogSetDeviceFiles(const char *consoleFile, const char *ttyFile);

/* Number formatting: digits without a NUL, returning their count. */
U32 U32toasci(U32 value, char *buf, char format);   /* 'D', 'O', 'X' */
U32 S32toasci(S32 value, char *buf);
U32 U32toX(U32 value, char *buf);                   /* 8 digits */
U32 U8toX(U8 value, char *buf);                     /* 2 digits */
/* Fills size bytes with NULs, then "Ox" and hex digits (at most size - 1
** characters); returns the characters written. */
U32 U32toxstrn(char *buf, U32 value, U32 size);
/* The same with decimal digits and no prefix. */
U32 U32todstrn(char *buf, U32 value, U32 size);
/* Copies src without its NUL; returns its length. */
U32 copystring(const char *src, char *dest);
void reverstring(char *buf, U32 count);

#ifdef __cplusplus
}
#endif

#endif
