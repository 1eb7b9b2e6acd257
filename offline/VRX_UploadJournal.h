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
** RECORD, 24 bytes, integers most significant byte first
**   OFFSET SIZE
**      0     4  kind (EKind)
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
#ifndef VRX_UPLOADJOURNAL_H
#define VRX_UPLOADJOURNAL_H

#include <vector>

#include "VRX_String.h"
#include "morvane/defs.h"

class VRX_UploadJournal {
public:
  enum EKind {
    kEventMark = 1,      // an event about to be created
    kEventMade = 2,      // an event created: its host id
    kTaskMark = 3,
    kTaskMade = 4,
    kInstanceMark = 5,   // an instance about to be added to a host event
    kInstanceMade = 6
  };
  enum { kRecordSize = 24 };
  struct Record {
    U32 kind = 0;
    U32 offline = 0;
    U16 offlineNode = 0, offlineInstance = 0;
    U32 host = 0;
    U16 hostNode = 0, hostInstance = 0;
    U32 mark = 0;
  };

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

  static void Pack(const Record &record, unsigned char out[kRecordSize]);
  static Record Unpack(const unsigned char in[kRecordSize]);

private:
  VRX_String mPath;
};

#endif
