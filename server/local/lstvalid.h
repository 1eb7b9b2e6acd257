/* Validation, format versions, conversion of older data files and the
** rebuild of the index file from the data file.
**
** flags is the index-file option word: bit 24 skips writing the node cache
** back at close; bits 29 and 30 ask for caching, which is refused. */
#ifndef LSTVALID_H
#define LSTVALID_H

#include "lstcreate.h"

struct BaseAccess;

#define LST_FLAGS_CACHE  0x60000000u
#define LST_VERSION_A256 "A.02.56"

/* Progress of a rebuild or conversion: (0, phase, kind, percent); phase 1
** before the scan, 3 per cell (non-zero cancels), 2 after the last cell. */
typedef U32 (*LSTPROGRESSFCT)(U32 reserved, U32 phase, U32 kind, U32 percent);

/* Walks the cells from the header size, checking magic, DiskAdd and a
** capacity of at least a cell header; visit sets *stop to end the walk.
** A cell that would reach past the end of the file is a truncated file
** (LS_E_WALKREAD); a capacity below 32, or data larger than the cell, a
** damaged cell (LS_E_CELLMAGIC).
** offset is the cell's position in the file. */
typedef ERRCODE (*LSCELLVISITFCT)(LsFileHandle *h, const CellHeader *cell, U32 offset,
                                  void *context, int *stop);
#define LS_WALK_ANY_DISKADD 1u   /* cells copied from elsewhere: DiskAdd not checked */
ERRCODE ls_WalkCells(LsFileHandle *h, U32 headerSize, LSCELLVISITFCT visit, void *context,
                     const char *who, U32 options = 0);

ERRCODE LST_FileVersionGet(const char *dataPath, U32 ignored, char *buffer, U32 size);
ERRCODE ScanAndLoadElements(LsFileHandle *h);
/* Checks the data file (its header and the chain of cells) and the index
** file (every index tree and every reference in it), repairing what can be
** repaired: a last cell that never reached the file whole is cut off (it
** belongs to a call that never returned), and a damaged index file is built
** again from the data file. 0 for a sound or repaired store. A journal
** left by a crash is played back first (opening the data file). */
ERRCODE LST_Validate(const char *dataPath, const char *indexPath, U32 flags);

/* Repairs made by LST_Validate in this process. */
typedef struct LsRepairStats {
  U32 tailsCut;        /* torn last cells cut off */
  U32 indexRebuilds;   /* damaged index files built again */
} LsRepairStats;
void LsRepairStatsGet(LsRepairStats *out);
ERRCODE LST_FileStampValid(struct BaseAccess *s);
ERRCODE LsVersionEqual(const char *version, MVBOOL *equal);
ERRCODE LsVersionAtleastCurrent(const char *version);

ERRCODE LST_ConvertToCurrent(const char *dataPath, const char *indexPath, U32 flags,
                             LSTPROGRESSFCT progress);
ERRCODE LST_ConvertToA256(const char *dataPath, const char *indexPath, U32 flags,
                          LSTPROGRESSFCT progress);
ERRCODE LST_ConvertToA351(const char *dataPath, const char *indexPath, U32 flags,
                          LSTPROGRESSFCT progress);
ERRCODE LST_ConvertToA350(const char *dataPath, const char *indexPath, U32 flags,
                          LSTPROGRESSFCT progress);

/* Builds a new index file from a walk of the data file and renames it over
** indexPath; a cancelled or failed rebuild leaves the old index file. Cells
** whose record cannot be read are skipped (the first such code is returned
** and the new file still replaces the old one). */
ERRCODE IndexFileRebuild(const char *dataPath, const char *indexPath, U32 flags,
                         LSTPROGRESSFCT progress);
ERRCODE LST_IndexFileRebuild(struct BaseAccess *s, U32 flags, const char *dataPath,
                             const char *indexPath, LSTPROGRESSFCT progress);

#ifdef __cplusplus
#include <string>
/* Makes an empty file (mode 0600, mkstemp) named after stem in the folder of
** path, for a file that will be renamed over path. */
ERRCODE ls_TempBeside(const char *path, const char *stem, std::string *out);
#endif

/* Size of a file in bytes; LST_E_FILE when it cannot be had. */
ERRCODE ls_FileSizeGet(const char *path, U32 *size);

#endif
