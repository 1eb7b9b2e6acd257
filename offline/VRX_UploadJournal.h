/* VRX_UploadJournal: what the upload created on the host, kept in a file
** beside the store ("OfflineData.upload") so that a process ended at any
** moment neither loses nor repeats a creation.
**
** Before a creation is sent, a mark "in flight" carrying the host's clock
** is appended and synced; once the host answered, the record of the
** creation (off-line id -> host id) follows. A replay that finds a mark
** without its creation looks on the host for the record the mark announced
** (see VRX_HostApply) and adopts it instead of sending it again. The file
** is removed once every queue is empty.
**
** The record's bytes are laid out in server/local/lsaddjournal.h, where
** the store reads them too: it draws no new number the journal holds. */
#ifndef VRX_UPLOADJOURNAL_H
#define VRX_UPLOADJOURNAL_H

#include <vector>

#include "VRX_String.h"
#include "lsaddjournal.h"
#include "morvane/defs.h"

class VRX_UploadJournal {
public:
  enum EKind {
    kEventMark = LST_JOURNAL_EVENT_MARK,   // an event about to be created
    kEventMade = LST_JOURNAL_EVENT_MADE,   // an event created: its host id
    kTaskMark = LST_JOURNAL_TASK_MARK,
    kTaskMade = LST_JOURNAL_TASK_MADE,
    kInstanceMark = LST_JOURNAL_INSTANCE_MARK,   // an instance about to be added to a host event
    kInstanceMade = LST_JOURNAL_INSTANCE_MADE
  };
  enum { kRecordSize = LST_JOURNAL_RECORD_SIZE };
  using Record = LST_JournalRecord;

  /* path: the journal's file; empty for none (nothing is kept). */
  void SetPath(const VRX_String &path) { mPath = path; }
  bool Enabled() const { return mPath.GetSize() != 0; }

  /* Appends the record and syncs it; false when it could not be written. */
  bool Add(const Record &record);
  /* Every whole record, in file order. */
  std::vector<Record> Read() const;
  /* The last record of the kind for the off-line record; false when none. */
  bool Find(U32 kind, U32 offline, U16 offlineNode, U16 offlineInstance, Record &out) const;
  /* Whether a creation of the kind names that host record. */
  bool HostTaken(U32 kind, U32 host, U16 hostNode, U16 hostInstance) const;
  void Clear();

  static void Pack(const Record &record, unsigned char out[kRecordSize]) { LST_JournalPack(record, out); }
  static Record Unpack(const unsigned char in[kRecordSize]) { return LST_JournalUnpack(in); }

private:
  VRX_String mPath;
};

#endif
