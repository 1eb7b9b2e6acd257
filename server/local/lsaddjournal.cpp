/* The upload's journal as the store reads it (lsaddjournal.h). */
#include "lsaddjournal.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <vector>

#include "baseaccess.h"
#include "lsbulk.h"
#include "lsdata.h"
#include "lsjournal.h"

namespace {
void put32(unsigned char *p, U32 v)
{
  p[0] = (unsigned char)(v >> 24), p[1] = (unsigned char)(v >> 16), p[2] = (unsigned char)(v >> 8);
  p[3] = (unsigned char)v;
}
void put16(unsigned char *p, U16 v) { p[0] = (unsigned char)(v >> 8), p[1] = (unsigned char)v; }
U32 get32(const unsigned char *p) { return (U32)p[0] << 24 | (U32)p[1] << 16 | (U32)p[2] << 8 | p[3]; }
U16 get16(const unsigned char *p) { return (U16)(p[0] << 8 | p[1]); }

/* The journal's records as read in the current bulk (lsbulk.h): nothing
** uploads from a store while it is loaded in bulk, so its journal is read
** once a bulk instead of at every number drawn. */
struct BulkRead {
  bool valid = false;
  std::string path;   /* the data file's */
  std::vector<LST_JournalRecord> records;
};
BulkRead &bulkRead()
{
  static BulkRead read;
  return read;
}

/* Changes of any journal made by the upload of this process. */
std::atomic<U32> gChanges{0};

/* A journal found missing, by its data file's path, with the session's
** lock hold and the changes at the time. */
struct Missing {
  std::string path;
  U32 serial = 0;
  U32 changes = 0;
};
Missing &missing()
{
  static Missing m;
  return m;
}

/* *absent 1 when the file is not there. */
std::vector<LST_JournalRecord> readJournal(const std::string &path, int *absent = nullptr)
{
  std::vector<LST_JournalRecord> out;
  const int fd = open(path.c_str(), O_RDONLY);
  if (absent) *absent = fd < 0 && errno == ENOENT;
  if (fd < 0) return out;
  unsigned char bytes[LST_JOURNAL_RECORD_SIZE];
  while (read(fd, bytes, sizeof bytes) == (ssize_t)sizeof bytes) out.push_back(LST_JournalUnpack(bytes));
  close(fd);
  return out;
}

/* 1 when a record of one of the two kinds names the off-line number. */
int holds(const BaseAccess *s, U32 mark, U32 made, U32 number, U16 node)
{
  if (s == nullptr || s->lsfh == nullptr || s->lsfh->Path == nullptr) return 0;
  BulkRead &cached = bulkRead();
  std::vector<LST_JournalRecord> fresh;
  const std::vector<LST_JournalRecord> *records = &fresh;
  if (LsBulkActive(const_cast<BaseAccess *>(s))) {
    /* the cache is known by the data file's path: no name is made per draw */
    if (!cached.valid || cached.path != s->lsfh->Path) {
      cached.records = readJournal(LST_AddJournalName(s->lsfh->Path));
      cached.path = s->lsfh->Path;
      cached.valid = true;
    }
    records = &cached.records;
  } else {
    cached.valid = false;
    Missing &gone = missing();
    const U32 serial = LsJournalLockSerial(s->lsfh->Journal);
    if (serial && gone.serial == serial && gone.changes == gChanges && gone.path == s->lsfh->Path) return 0;
    const U32 changes = gChanges;
    int absent = 0;
    fresh = readJournal(LST_AddJournalName(s->lsfh->Path), &absent);
    if (absent && serial) gone = Missing{s->lsfh->Path, serial, changes};
  }
  for (const LST_JournalRecord &r : *records)
    if ((r.kind == mark || r.kind == made) && r.offline == number && r.offlineNode == node) return 1;
  return 0;
}
}  // namespace

void LST_JournalPack(const LST_JournalRecord &r, unsigned char out[LST_JOURNAL_RECORD_SIZE])
{
  put32(out, r.kind);
  put32(out + 4, r.offline);
  put16(out + 8, r.offlineNode);
  put16(out + 10, r.offlineInstance);
  put32(out + 12, r.host);
  put16(out + 16, r.hostNode);
  put16(out + 18, r.hostInstance);
  put32(out + 20, r.mark);
}

LST_JournalRecord LST_JournalUnpack(const unsigned char in[LST_JOURNAL_RECORD_SIZE])
{
  LST_JournalRecord r;
  r.kind = get32(in);
  r.offline = get32(in + 4);
  r.offlineNode = get16(in + 8);
  r.offlineInstance = get16(in + 10);
  r.host = get32(in + 12);
  r.hostNode = get16(in + 16);
  r.hostInstance = get16(in + 18);
  r.mark = get32(in + 20);
  return r;
}

std::string LST_AddJournalName(const char *dataFile) { return std::string(dataFile ? dataFile : "") + ".upload"; }

std::string ls_AddJournalPath(const BaseAccess *s)
{
  if (s == nullptr || s->lsfh == nullptr || s->lsfh->Path == nullptr) return std::string();
  return LST_AddJournalName(s->lsfh->Path);
}

int ls_AddJournalHolds(const BaseAccess *s, const OVIAPI_xEvendId *offline)
{
  return holds(s, LST_JOURNAL_EVENT_MARK, LST_JOURNAL_EVENT_MADE, offline->EventId, offline->NodeId);
}

int ls_AddJournalHoldsTask(const BaseAccess *s, const OVIAPI_xTaskId *offline)
{
  return holds(s, LST_JOURNAL_TASK_MARK, LST_JOURNAL_TASK_MADE, offline->TaskId, offline->NodeId);
}

void ls_AddJournalForget(void) { bulkRead().valid = false; }

void LST_AddJournalChanged(void)
{
  gChanges++;
  bulkRead().valid = false;
}
