/* Release texts such as "A.01.02": a letter, '.', two-digit major, '.',
** two-digit minor, optionally followed by free text ("A.01.02 System V").
** Their value for comparison is letter index (A = 0) x 10000 + major x 100
** + minor. */
#ifndef MORVANE_VERSION_H
#define MORVANE_VERSION_H

#include "defs.h"
#include "errdef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Result codes (range 0x154xx) */
#define MV_VERSION_ERR_MINOR     0x15401u  /* minor number not two digits */
#define MV_VERSION_ERR_MAJOR     0x15402u  /* major number not two digits */
#define MV_VERSION_ERR_LETTER    0x15403u  /* first character not a letter */
#define MV_VERSION_ERR_SEPARATOR 0x15404u  /* '.' missing at character 1 or 4 */
#define MV_VERSION_ERR_TOO_LONG  0x15405u  /* text of 138 characters or more */
#define MV_VERSION_ERR_MISSING   0x15406u  /* no version text */

#define MV_VERSION_TEXT_SIZE 128   /* size of the buffer of the free text */

/* Checks and splits a version text. Outputs are written only on success and
** only when given: letter index, major, minor, and into text (a buffer of
** MV_VERSION_TEXT_SIZE bytes) the rest after the minor number, leading blanks
** and tabs skipped, cut before CR or LF, at most 127 characters, zero-filled.
** reserved is unused (pass 0). */
ERRCODE MV_VersionSplit(U32 reserved, const char *version, U32 *pLetter,
                        U32 *pMajor, U32 *pMinor, char *text);

/* *pResult (may be null) = value of version1 - value of version2. */
ERRCODE MV_VersionCompare(U32 reserved, const char *version1,
                          const char *version2, S32 *pResult);

/* Process id of the running program. */
S32 VRX_Getpid(void);

#ifdef __cplusplus
}
#endif

#endif
