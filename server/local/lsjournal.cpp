/* Rollback journal of a local store (lsjournal.h). */
#include "lsjournal.h"
#include "baseaccess.h"
#include "lsdata.h"
#include "lspage.h"
#include "ndxint.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <unordered_set>
#include <vector>

#include "morvane/errlog.h"
#include "morvane/profil.h"

struct LsJournal {
  std::string path;                  /* the journal file */
  LsFileHandle *data = nullptr;      /* null once closed */
  NdxFile *index = nullptr;          /* null once closed */
  int fd = -1;                       /* journal, open from the first call that writes */
  U32 depth = 0;                     /* calls open */
  int begun = 0;                     /* header written in this call, journal locked */
  int failed = 0;                    /* a journal write of this call failed */
  int broken = 0;                    /* a rollback failed: calls refused */
  int sync = 0;                      /* durability */
  int configured = 0;                /* sync taken from the profile or set */
  int enabled = 1;
  int bulk = 0;                      /* the files are in bulk writing */
  int unsynced = 0;                  /* records written since the last sync */
  U32 nonce = 0;
  U32 end = 0;                       /* bytes of the journal */
  U32 size[2] = {0, 0};              /* sizes of the files before the call */
  std::unordered_set<unsigned long long> saved;   /* (file << 32) | unit number */
  std::vector<U8> pending;           /* header and records not yet written */
  U32 seed = 0;                      /* of the nonces, taken at opening */
  U32 calls = 0;                     /* calls that wrote */
  std::string indexName;             /* the index file as the header names it */
  int named = 0;                     /* indexName made for this index file */
  U32 serial = 0;                    /* of the lock's hold, 0 while not held */
};

namespace {

std::atomic<int> gSyncDefault{0};
std::atomic<U32> gSerials{0};
std::atomic<U32> gCommits{0}, gRollbacks{0}, gRecoveries{0}, gRecords{0}, gUnjournaled{0};

ERRCODE logged(ERRCODE rc, const char *text)
{
  WriteErrLog(LST_LOG, rc, text);
  return rc;
}

/* The records' checksum: the bytes as 64-bit words, most significant byte
** first, the last one padded with zeros; h = seed, then h = (h ^ word) *
** 0x100000001B3 for each (modulo 2 to the 64); the high half of h xor the
** low half. */
U32 sum_of(U32 seed, const U8 *p, size_t n)
{
  unsigned long long h = seed;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    unsigned long long w;
    memcpy(&w, p + i, 8);
    h = (h ^ __builtin_bswap64(w)) * 0x100000001B3ull;
  }
  if (i < n) {
    unsigned long long w = 0;
    for (size_t k = 0; i + k < n; k++) w |= (unsigned long long)p[i + k] << (56 - 8 * k);
    h = (h ^ w) * 0x100000001B3ull;
  }
  return (U32)(h >> 32) ^ (U32)h;
}

/* Seeds of the nonces: FNV-1a of a few bytes. */
U32 fnv(U32 seed, const U8 *p, size_t n)
{
  U32 h = 2166136261u ^ seed;
  for (size_t i = 0; i < n; i++) {
    h ^= p[i];
    h *= 16777619u;
  }
  return h;
}

int fd_of(const LsJournal *j, int file)
{
  if (file == LS_JFILE_DATA) return j->data ? j->data->fd : -1;
  return j->index ? j->index->fd : -1;
}

int write_all(int fd, const void *p, size_t n, off_t at)
{
  const U8 *b = (const U8 *)p;
  while (n) {
    ssize_t put = pwrite(fd, b, n, at);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return -1;
    }
    b += put;
    n -= (size_t)put;
    at += put;
  }
  return 0;
}

int read_all(int fd, void *p, size_t n, off_t at)
{
  U8 *b = (U8 *)p;
  size_t want = n;
  while (n) {
    ssize_t got = pread(fd, b, n, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    b += got;
    n -= (size_t)got;
    at += got;
  }
  return (int)(want - n);
}

U32 file_size(int fd)
{
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return 0;
  return (U32)st.st_size;
}

/* 1 when the file already holds the bytes at off: a write that failed
** (a file-size limit) left them as they were. */
int holds(int fd, const U8 *bytes, U32 len, U32 off)
{
  std::vector<U8> now(len);
  return read_all(fd, now.data(), len, (off_t)off) == (int)len && memcmp(now.data(), bytes, len) == 0;
}

/* Plays the journal open on jfd back into the files fds (-1: that file's
** records are passed over) and cuts them to their sizes before the call.
** *hot is 0 when the journal has no whole header (nothing to do). */
ERRCODE play_back(int jfd, const int fds[2], int *hot)
{
  *hot = 0;
  U8 head[LS_JOURNAL_HEADER];
  if (read_all(jfd, head, sizeof head, 0) != (int)sizeof head) return 0;
  if (memcmp(head, LS_JOURNAL_MAGIC, 8) != 0) return 0;
  *hot = 1;
  U32 nonce = LsGet32(head + 8);
  U32 sizes[2] = {LsGet32(head + 12), LsGet32(head + 16)};
  off_t at = LS_JOURNAL_HEADER + LsGet16(head + 20);
  std::vector<U8> rec;
  ERRCODE rc = 0;
  for (;;) {
    U8 rh[12];
    if (read_all(jfd, rh, sizeof rh, at) != (int)sizeof rh) break;
    U32 file = rh[0], off = LsGet32(rh + 4), len = LsGet32(rh + 8);
    if (file > LS_JFILE_INDEX || len == 0 || len > LS_PAGE_SIZE) break;
    rec.resize(12 + len + 4);
    memcpy(rec.data(), rh, 12);
    if (read_all(jfd, rec.data() + 12, len + 4, at + 12) != (int)(len + 4)) break;
    if (sum_of(nonce, rec.data(), 12 + len) != LsGet32(rec.data() + 12 + len)) break;
    if (fds[file] >= 0 && write_all(fds[file], rec.data() + 12, len, (off_t)off) != 0 &&
        !holds(fds[file], rec.data() + 12, len, off) && !rc)
      rc = logged(LS_E_JOURNAL, "journal: play back");
    at += (off_t)(12 + len + 4);
  }
  for (int f = 0; f < 2; f++)
    if (fds[f] >= 0 && file_size(fds[f]) != sizes[f] && ftruncate(fds[f], (off_t)sizes[f]) != 0 && !rc)
      rc = logged(LS_E_JOURNAL, "journal: cut back");
  return rc;
}

/* The folder of a path, with its slash ("" for none). */
std::string folder_of(const std::string &path)
{
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

/* The index file as the journal names it: its name alone when it lies
** beside the data file (the pair may be moved together), else its
** absolute path. */
std::string index_name(const LsJournal *j)
{
  if (!j->index || !j->index->path) return "";
  std::string index = j->index->path;
  char *data = j->data && j->data->Path ? realpath(j->data->Path, nullptr) : nullptr;
  std::string dataFolder = data ? folder_of(data) : "";
  free(data);
  if (!dataFolder.empty() && folder_of(index) == dataFolder) index = index.substr(dataFolder.size());
  return index.size() > 0xFFFF ? "" : index;
}

/* Opens the journal file and locks it for as long as the session has
** it: a journal locked by a store that is open is never hot. */
ERRCODE journal_open(LsJournal *j)
{
  j->fd = open(j->path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (j->fd < 0) return logged(LS_E_JOURNAL, "journal: open");
  int rc;
  while ((rc = flock(j->fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc != 0) {
    close(j->fd);
    j->fd = -1;
    return logged(LS_E_JOURNAL, "journal: the store is written by another session");
  }
  j->serial = ++gSerials;
  j->seed = fnv((U32)getpid(), (const U8 *)&j, sizeof j) ^ (U32)time(nullptr);
  if (j->sync) {
    /* the journal's name must last a power cut as well as its bytes */
    std::string folder = folder_of(j->path);
    int dfd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      fsync(dfd);
      close(dfd);
    }
  }
  return 0;
}

/* The call's first change is coming: the files' sizes are taken and the
** header is made, written with the first records (before that change). */
ERRCODE begin(LsJournal *j)
{
  if (j->fd < 0) {
    ERRCODE rc = journal_open(j);
    if (rc) return rc;
  }
  j->nonce = j->seed ^ (++j->calls * 2654435761u);
  U32 end = 0;
  j->size[0] = j->data && LsFileEnd(j->data, &end) == 0 ? end : file_size(fd_of(j, LS_JFILE_DATA));
  j->size[1] = j->index ? j->index->nodes * NDX_NODE_SIZE : 0;
  if (!j->named) {
    j->indexName = index_name(j);
    j->named = 1;
  }
  const std::string &ipath = j->indexName;
  std::vector<U8> &head = j->pending;
  head.assign(LS_JOURNAL_HEADER + ipath.size(), 0);
  memcpy(head.data(), LS_JOURNAL_MAGIC, 8);
  LsPut32(head.data() + 8, j->nonce);
  LsPut32(head.data() + 12, j->size[0]);
  LsPut32(head.data() + 16, j->size[1]);
  LsPut16(head.data() + 20, (U16)ipath.size());
  memcpy(head.data() + LS_JOURNAL_HEADER, ipath.data(), ipath.size());
  j->end = 0;
  j->begun = 1;
  j->saved.clear();
  return 0;
}

/* Empties the journal: its magic is cleared, which undoes nothing more;
** the file keeps its pages for the next call. */
int empty(LsJournal *j)
{
  static const U8 zeros[8] = {0};
  return write_all(j->fd, zeros, sizeof zeros, 0);
}

/* Writes what is pending (the header, records) at the journal's end. */
ERRCODE put_pending(LsJournal *j)
{
  if (j->pending.empty()) return 0;
  if (write_all(j->fd, j->pending.data(), j->pending.size(), (off_t)j->end) != 0) {
    int e = errno;
    /* a header cut short must not be taken for one: nothing changed yet */
    if (j->end == 0) empty(j);
    errno = e;
    return logged(LS_E_JOURNAL, "journal: write");
  }
  j->end += (U32)j->pending.size();
  j->pending.clear();
  j->unsynced = 1;
  return 0;
}

/* Saves the old bytes of one page or node (written with the pending
** bytes before the hook returns). */
ERRCODE save(LsJournal *j, int file, U32 at, U32 len)
{
  std::vector<U8> &p = j->pending;
  const size_t base = p.size();
  p.resize(base + 12 + len + 4);
  U8 *r = p.data() + base;
  memset(r, 0, 12);
  r[0] = (U8)file;
  LsPut32(r + 4, at);
  LsPut32(r + 8, len);
  int got = file == LS_JFILE_DATA ? (int)LsFileRead(j->data, r + 12, len, at)
                                  : read_all(fd_of(j, file), r + 12, len, (off_t)at);
  if (got != (int)len) {
    p.resize(base);
    if (got >= 0) errno = EIO;
    return logged(LS_E_JOURNAL, "journal: read old bytes");
  }
  LsPut32(r + 12 + len, sum_of(j->nonce, r, 12 + len));
  gRecords++;
  return 0;
}

void caches_reset(LsJournal *j)
{
  if (j->data && j->data->fd >= 0) LsPageCacheFileWritten(j->data->fd, 0, 0xFFFFFFFFu);
  if (j->index) ndx_reload(j->index);
}

void finish(LsJournal *j)
{
  j->pending.clear();
  j->begun = 0;
  j->failed = 0;
  j->end = 0;
  j->saved.clear();
}

ERRCODE rollback(LsJournal *j)
{
  if (j->end == 0) {
    /* the header never reached the journal: no file was changed */
    gRollbacks++;
    finish(j);
    return 0;
  }
  int fds[2] = {fd_of(j, LS_JFILE_DATA), fd_of(j, LS_JFILE_INDEX)};
  int hot = 0;
  ERRCODE rc = play_back(j->fd, fds, &hot);
  if (!rc && !hot) rc = logged(LS_E_JOURNAL, "journal: header lost");
  if (!rc && j->sync && ((fds[0] >= 0 && fsync(fds[0]) != 0) || (fds[1] >= 0 && fsync(fds[1]) != 0)))
    rc = logged(LS_E_JOURNAL, "journal: sync of the files");
  /* played back, the journal may stay: playing it again changes nothing */
  if (!rc && empty(j) != 0) logged(LS_E_JOURNAL, "journal: empty");
  caches_reset(j);
  if (rc) j->broken = 1;
  gRollbacks++;
  finish(j);
  return rc;
}

ERRCODE commit(LsJournal *j)
{
  if (j->index && j->index->delayed && ndx_flush(j->index)) return logged(LS_E_JOURNAL, "journal: node flush");
  if (j->failed) return LS_E_JOURNAL;
  if (j->sync) {
    int fds[2] = {fd_of(j, LS_JFILE_DATA), fd_of(j, LS_JFILE_INDEX)};
    for (int f = 0; f < 2; f++)
      if (fds[f] >= 0 && fsync(fds[f]) != 0) return logged(LS_E_JOURNAL, "journal: sync of the files");
  }
  if (empty(j) != 0) return logged(LS_E_JOURNAL, "journal: empty");
  if (j->sync && fsync(j->fd) != 0) {
    /* the emptying may not last: the call counts as not made */
    return logged(LS_E_JOURNAL, "journal: sync of the journal");
  }
  gCommits++;
  finish(j);
  return 0;
}

LsJournal *journal_of(BaseAccess *s) { return s && s->UseLst && s->lsfh ? s->lsfh->Journal : nullptr; }

void release(LsJournal *j)
{
  if (j->data || j->index) return;
  if (j->fd >= 0) close(j->fd);
  delete j;
}

}  // namespace

ERRCODE LsJournalAttach(LsFileHandle *data, NdxFile *index)
{
  if (!data || !index || !data->Path) return 0;
  LsJournal *j = data->Journal;
  if (!j) {
    j = new (std::nothrow) LsJournal;
    if (!j) return LST_E_NOMEM;
    j->path = std::string(data->Path) + LS_JOURNAL_SUFFIX;
    j->sync = gSyncDefault;
    j->data = data;
    data->Journal = j;
  }
  if (j->index && j->index != index) j->index->journal = nullptr;
  j->index = index;
  j->named = 0;
  index->journal = j;
  return 0;
}

void LsJournalDetachData(LsFileHandle *data)
{
  if (!data || !data->Journal) return;
  LsJournal *j = data->Journal;
  data->Journal = nullptr;
  j->data = nullptr;
  release(j);
}

void LsJournalDetachIndex(NdxFile *index)
{
  if (!index || !index->journal) return;
  LsJournal *j = index->journal;
  index->journal = nullptr;
  j->index = nullptr;
  release(j);
}

ERRCODE LsJournalBefore(LsJournal *j, int file, U32 offset, U32 size)
{
  if (!j) return 0;
  if (!j->depth || !j->enabled || j->bulk) {
    gUnjournaled++;
    return 0;
  }
  ERRCODE rc = j->broken ? LS_E_JOURNAL : 0;
  if (!rc && !j->begun) rc = begin(j);
  const U32 unit = file == LS_JFILE_DATA ? LS_PAGE_SIZE : NDX_NODE_SIZE;
  /* bytes at or past the size before the call are cut off again: an
  ** append saves nothing */
  const unsigned long long last = (unsigned long long)offset + size;
  for (unsigned long long at = offset / unit * unit; !rc && offset < j->size[file] && at < last && at < j->size[file];
       at += unit) {
    unsigned long long key = ((unsigned long long)file << 32) | (at / unit);
    if (!j->saved.insert(key).second) continue;
    U32 len = (U32)(j->size[file] - at < unit ? j->size[file] - at : unit);
    if ((rc = save(j, file, (U32)at, len))) j->saved.erase(key);
  }
  if (!rc) rc = put_pending(j);
  if (!rc && j->sync && j->unsynced) {
    if (fdatasync(j->fd) != 0) rc = logged(LS_E_JOURNAL, "journal: sync");
    else j->unsynced = 0;
  }
  if (rc) {
    int e = errno;
    j->failed = 1;
    errno = e ? e : EIO;
  }
  return rc;
}

void LsJournalWriteFailed(LsJournal *j)
{
  if (j && j->depth && j->enabled && !j->bulk) j->failed = 1;
}

namespace {

/* The session's profile decides durability, once. */
void configure(LsJournal *j, BaseAccess *s)
{
  if (j->configured) return;
  j->configured = 1;
  MVBOOL on = j->sync ? MV_TRUE : MV_FALSE;
  if (s->ini[0] && MV_GetProfileBool(s->ini, s->sec[0] ? s->sec : nullptr, LS_JOURNAL_SYNC_KEY, &on, on) == 0)
    j->sync = on ? 1 : 0;
}

}  // namespace

ERRCODE LsCallBegin(BaseAccess *s)
{
  LsJournal *j = journal_of(s);
  if (!j) return 0;
  if (j->broken) return logged(LS_E_JOURNAL, "LsCallBegin: the store must be opened again");
  configure(j, s);
  j->depth++;
  return 0;
}

ERRCODE LsCallEnd(BaseAccess *s, ERRCODE rc)
{
  LsJournal *j = journal_of(s);
  if (!j || !j->depth) return rc;
  if (--j->depth) return rc;
  if (!j->begun) {
    j->failed = 0;
    return rc;
  }
  if (!j->failed && rc != LS_E_SHORTREAD && rc != LS_E_VERIFYREAD && rc != NDX_E_READ) {
    ERRCODE cr = commit(j);
    if (!cr) return rc;
    if (!rc) rc = cr;
  }
  rollback(j);
  return rc ? rc : LS_E_JOURNAL;
}

void LsJournalSyncDefaultSet(int on) { gSyncDefault = on ? 1 : 0; }
int LsJournalSyncDefaultGet(void) { return gSyncDefault; }

int LsJournalSyncGet(BaseAccess *s)
{
  LsJournal *j = journal_of(s);
  if (!j) return 0;
  configure(j, s);
  return j->sync;
}

ERRCODE LsJournalSyncSet(BaseAccess *s, int on)
{
  LsJournal *j = journal_of(s);
  if (!j) return LS_E_NOHANDLE;
  j->sync = on ? 1 : 0;
  j->configured = 1;
  return 0;
}

ERRCODE LsJournalEnable(BaseAccess *s, int on)
{
  LsJournal *j = journal_of(s);
  if (!j) return LS_E_NOHANDLE;
  if (j->depth) return LST_E_BADARG;
  j->enabled = on ? 1 : 0;
  return 0;
}

ERRCODE LsJournalBulkSet(BaseAccess *s, int on)
{
  LsJournal *j = journal_of(s);
  if (!j) return LS_E_NOHANDLE;
  if (j->depth) return LST_E_BADARG;
  j->bulk = on ? 1 : 0;
  return 0;
}

U32 LsJournalLockSerial(const LsJournal *j) { return j && j->fd >= 0 ? j->serial : 0; }

ERRCODE LsJournalRecover(const char *dataPath, int *played)
{
  if (played) *played = 0;
  if (!dataPath) return 0;
  std::string jpath = std::string(dataPath) + LS_JOURNAL_SUFFIX;
  struct stat st;
  if (stat(jpath.c_str(), &st) != 0 || st.st_size == 0) return 0;
  int jfd = open(jpath.c_str(), O_RDWR | O_CLOEXEC);
  if (jfd < 0) return logged(LS_E_JOURNAL, "LsJournalRecover: open");
  /* a journal locked by an open store is that store's call under way */
  if (flock(jfd, LOCK_EX | LOCK_NB) != 0) {
    close(jfd);
    return 0;
  }
  U8 head[LS_JOURNAL_HEADER];
  std::string ipath;
  if (read_all(jfd, head, sizeof head, 0) == (int)sizeof head && memcmp(head, LS_JOURNAL_MAGIC, 8) == 0) {
    ipath.resize(LsGet16(head + 20));
    if (read_all(jfd, &ipath[0], ipath.size(), LS_JOURNAL_HEADER) != (int)ipath.size()) ipath.clear();
  }
  if (!ipath.empty() && ipath[0] != '/') ipath = folder_of(dataPath) + ipath;
  int fds[2] = {open(dataPath, O_RDWR | O_CLOEXEC), ipath.empty() ? -1 : open(ipath.c_str(), O_RDWR | O_CLOEXEC)};
  ERRCODE rc = 0;
  int hot = 0;
  if (fds[0] < 0) rc = logged(LS_E_JOURNAL, "LsJournalRecover: data file");
  else if (!ipath.empty() && fds[1] < 0) rc = logged(LS_E_JOURNAL, "LsJournalRecover: index file");
  else rc = play_back(jfd, fds, &hot);
  for (int f = 0; f < 2; f++)
    if (!rc && fds[f] >= 0 && fsync(fds[f]) != 0) rc = logged(LS_E_JOURNAL, "LsJournalRecover: sync");
  if (!rc && (ftruncate(jfd, 0) != 0 || fsync(jfd) != 0)) rc = logged(LS_E_JOURNAL, "LsJournalRecover: empty");
  for (int f = 0; f < 2; f++)
    if (fds[f] >= 0) {
      LsPageCacheFileWritten(fds[f], 0, 0xFFFFFFFFu);
      close(fds[f]);
    }
  flock(jfd, LOCK_UN);
  close(jfd);
  if (!rc && hot) {
    gRecoveries++;
    if (played) *played = 1;
  }
  return rc;
}

void LsJournalStatsGet(LsJournalStats *out)
{
  if (!out) return;
  out->commits = gCommits;
  out->rollbacks = gRollbacks;
  out->recoveries = gRecoveries;
  out->records = gRecords;
  out->unjournaled = gUnjournaled;
}
