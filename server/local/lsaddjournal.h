/* The upload's journal as the store reads it: the file beside the data
** file, named after it with ".upload" ("OfflineData.upload"). The upload
** writes it (offline/VRX_UploadJournal); its record is laid out here, for
** both. While the journal holds an off-line event or task number, in a mark
** or a creation, that number is not free for a new record: an upload would
** take the new record for the one it already sent.
**
** RECORD, 24 bytes, integers most significant byte first
**   OFFSET SIZE
**      0     4  kind (LST_JOURNAL_*)
**      4     4  off-line event or task number
**      8     2  off-line node
**     10     2  off-line instance number (instance kinds), else 0
**     12     4  host event or task number (0 in a mark)
**     16     2  host node
**     18     2  host instance number (instance kinds), else 0
**     20     4  mark: the host's clock read before sending, seconds since
**               1 January 1991 (0 in a creation)
** A record cut short ends the journal: the process stopped while writing
** it, before the creation it announces was sent. */
#ifndef LSADDJOURNAL_H
#define LSADDJOURNAL_H

#include <string>

#include "ovirecs.h"

struct BaseAccess;

enum { LST_JOURNAL_RECORD_SIZE = 24 };
enum {
  LST_JOURNAL_EVENT_MARK = 1,      /* an event about to be created */
  LST_JOURNAL_EVENT_MADE = 2,      /* an event created: its host id */
  LST_JOURNAL_TASK_MARK = 3,
  LST_JOURNAL_TASK_MADE = 4,
  LST_JOURNAL_INSTANCE_MARK = 5,   /* an instance about to be added to a host event */
  LST_JOURNAL_INSTANCE_MADE = 6
};

struct LST_JournalRecord {
  U32 kind = 0;
  U32 offline = 0;
  U16 offlineNode = 0, offlineInstance = 0;
  U32 host = 0;
  U16 hostNode = 0, hostInstance = 0;
  U32 mark = 0;
};

void LST_JournalPack(const LST_JournalRecord &record, unsigned char out[LST_JOURNAL_RECORD_SIZE]);
LST_JournalRecord LST_JournalUnpack(const unsigned char in[LST_JOURNAL_RECORD_SIZE]);

/* The journal's path beside this data file. */
std::string LST_AddJournalName(const char *dataFile);
/* The journal's path for the store's data file; empty without one. */
std::string ls_AddJournalPath(const struct BaseAccess *s);
/* 1 when the store's journal holds the off-line event identifier. */
int ls_AddJournalHolds(const struct BaseAccess *s, const OVIAPI_xEvendId *offline);
/* 1 when the store's journal holds the off-line task identifier. */
int ls_AddJournalHoldsTask(const struct BaseAccess *s, const OVIAPI_xTaskId *offline);
/* The upload wrote or removed a journal (offline/VRX_UploadJournal): what
** the store remembers of any journal is forgotten. Outside a bulk the
** store remembers only a journal found missing, while the session holds
** its rollback journal's lock since then (lsjournal.h: no other process
** writes the store meanwhile), so that a creation does not look for the
** file at every number drawn. */
void LST_AddJournalChanged(void);
/* Forgets the journal read in a bulk (LsBulkBegin): inside a bulk it is
** read once, as nothing uploads from a store being loaded. */
void ls_AddJournalForget(void);

#endif
