/* Rollback journal of a local store: every call of the store all or nothing.
**
** The journal lives beside the data file, named after it with "-journal"
** ("OfflineData-journal"). Before the first change of a call to a page of
** the data file (LS_PAGE_SIZE bytes) or a node of the index file
** (NDX_NODE_SIZE bytes), the old bytes of the part that lay in the file
** before the call go into the journal; the files' sizes before the call
** are in its header, so cells and nodes appended by the call are cut off
** again (an append saves nothing). When the call ends the journal is
** emptied: its magic is cleared (the file keeps its length for the next
** call); a call that fails plays it back instead. Opening a data file
** first plays back a journal left by a crash (a hot journal: one with a
** whole header that no open store holds locked; a session locks its
** journal from its first write to its close), so the two files are exactly
** as before the interrupted call, and the journal is cut to 0 bytes. The
** files' formats do not change; a journal that is missing, empty or
** without its magic means nothing to do.
**
** JOURNAL HEADER, integers most significant byte first
**   OFFSET SIZE
**      0     8  magic "HVJOURN1"
**      8     4  nonce of the call: seeds every record's checksum
**     12     4  data file size before the call
**     16     4  index file size before the call
**     20     2  length n of the index file's path
**     22     2  zero
**     24     n  the index file: its name when it lies in the data file's
**               folder, else its absolute path; no NUL
** RECORD, one per page or node, in the order they were saved
**      0     1  file: 0 data file, 1 index file
**      1     3  zero
**      4     4  offset in that file
**      8     4  length L of the old bytes (at most one page or node)
**     12     L  the old bytes
**   12+L     4  checksum of bytes 0 .. 12+L-1: taken as 64-bit words, most
**               significant byte first, the last padded with zero bytes;
**               h = nonce, then h = (h ^ word) * 0x100000001B3 (modulo
**               2^64) for each word; the high half of h xor the low half
** A record cut short or with a wrong checksum ends the journal: it was being
** written when the process stopped, before the change it guards was made.
**
** ORDER OF WRITES IN A CALL
**   (1) header, then each record, before the change it guards;
**   (2) with durability on, the journal is synced before the first change
**       after a new record, the files are synced before the journal is
**       emptied, and the emptied journal is synced before the call returns;
**   (3) a process stopped at any point leaves the files as before the call
**       (a hot journal) or as after it (an empty journal).
** Durability is off by default: a process crash is covered either way, a
** power cut only with it on.
**
** Calls nest: the outermost call of a session commits or rolls back.
** Writes outside any call (creation, conversion, the index rebuild) go
** straight to the files. */
#ifndef LSJOURNAL_H
#define LSJOURNAL_H

#include "morvane/defs.h"
#include "morvane/errdef.h"

struct BaseAccess;
struct LsFileHandle;
struct NdxFile;
struct LsJournal;

#define LS_JOURNAL_SUFFIX  "-journal"
#define LS_JOURNAL_MAGIC   "HVJOURN1"
#define LS_JOURNAL_HEADER  24u
#define LS_JFILE_DATA      0
#define LS_JFILE_INDEX     1

/* Gives the pair of open files one journal (made when missing, named after
** the data file); called when the data file is linked to its index file. */
ERRCODE LsJournalAttach(struct LsFileHandle *data, struct NdxFile *index);
/* The handle is closing: the journal forgets it, and is freed with the
** last of its two handles. */
void LsJournalDetachData(struct LsFileHandle *data);
void LsJournalDetachIndex(struct NdxFile *index);

/* The one hook of the page cache and the node cache: called before
** [offset, offset + size) of the file (LS_JFILE_*) is written. Inside a
** call it saves the old bytes of every page or node not saved yet in this
** call; 0, or the journal's error, after which the write must not be made
** (errno is then set). Outside a call, or switched off, it does nothing. */
ERRCODE LsJournalBefore(struct LsJournal *j, int file, U32 offset, U32 size);

/* The write that LsJournalBefore let through failed or came up short: the
** call will be rolled back. */
void LsJournalWriteFailed(struct LsJournal *j);

/* A call of the session's store: begin, then end with the call's result.
** The end of the outermost call rolls back when a write of the call
** failed (journal, data file or index file) or a read failed (the result
** LS_E_SHORTREAD, LS_E_VERIFYREAD or NDX_E_READ); otherwise it commits, so
** a call that refuses midway keeps the changes it made before, as each
** call describes. It returns the call's result,
** or the journal's error when the commit failed (rolled back then). A
** failed rollback leaves the journal hot and refuses every later call of
** the session with LS_E_JOURNAL; opening the store again plays it back.
** Sessions without a local store run the call as it is. */
ERRCODE LsCallBegin(struct BaseAccess *s);
ERRCODE LsCallEnd(struct BaseAccess *s, ERRCODE rc);

#ifdef __cplusplus
/* Runs body() as one call of the store of s. */
template <typename F>
static inline ERRCODE ls_Call(struct BaseAccess *s, F &&body)
{
  ERRCODE rc = LsCallBegin(s);
  if (rc) return rc;
  return LsCallEnd(s, body());
}
#endif

/* Durability: files and journal synced at the end of each call. The
** default for journals attached from now on (0 at start), and the switch
** of one session's journal. A session's first call takes the profile key
** LS_JOURNAL_SYNC_KEY of its profile file and section ("true" or "false")
** over the default, unless the switch was set before. */
#define LS_JOURNAL_SYNC_KEY "local_store_sync"
void LsJournalSyncDefaultSet(int on);
int  LsJournalSyncDefaultGet(void);
ERRCODE LsJournalSyncSet(struct BaseAccess *s, int on);
/* 1 when the session's journal syncs, as its next call will (the profile
** read if not yet); 0 else or without a journal. */
int LsJournalSyncGet(struct BaseAccess *s);

/* Switches the journal of a session off (0) or on again (1), between
** calls: a mode that writes without it (a bulk load) shares the caches. */
ERRCODE LsJournalEnable(struct BaseAccess *s, int on);

/* Bulk writing of the store's files (lsbulk.h), between calls: no journal
** is written meanwhile, whatever LsJournalEnable says; the setting of
** LsJournalEnable holds again after it. */
ERRCODE LsJournalBulkSet(struct BaseAccess *s, int on);

/* The number of the session's present hold of its journal's lock (taken
** at its first write, kept until the store closes), never the same twice
** in this process; 0 while the journal is not held. While one number
** lasts, no other process writes the store. */
U32 LsJournalLockSerial(const struct LsJournal *j);

/* Plays back the hot journal of the data file at dataPath, if it has
** one: 0 when there was none or it was played back (*played 1 then). */
ERRCODE LsJournalRecover(const char *dataPath, int *played);

/* Counts of this process since it started. */
typedef struct LsJournalStats {
  U32 commits;       /* calls that wrote and committed */
  U32 rollbacks;     /* calls rolled back by their session */
  U32 recoveries;    /* hot journals played back at opening */
  U32 records;       /* pages and nodes saved */
  U32 unjournaled;   /* writes of attached files made outside any call */
} LsJournalStats;
void LsJournalStatsGet(LsJournalStats *out);

#endif
