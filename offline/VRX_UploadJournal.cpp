#include "VRX_UploadJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool VRX_UploadJournal::Add(const Record &record)
{
  if (!Enabled()) return true;
  int fd = open(mPath.GetText(), O_WRONLY | O_CREAT, 0600);
  LST_AddJournalChanged();
  if (fd < 0) return false;
  // A record cut short by a stopped process is dropped before the next.
  struct stat st;
  bool ok = fstat(fd, &st) == 0;
  const off_t whole = ok ? st.st_size - st.st_size % kRecordSize : 0;
  if (ok && whole != st.st_size) ok = ftruncate(fd, whole) == 0;
  unsigned char bytes[kRecordSize];
  Pack(record, bytes);
  ok = ok && pwrite(fd, bytes, sizeof bytes, whole) == (ssize_t)sizeof bytes && fsync(fd) == 0;
  close(fd);
  return ok;
}

std::vector<VRX_UploadJournal::Record> VRX_UploadJournal::Read() const
{
  std::vector<Record> out;
  if (!Enabled()) return out;
  int fd = open(mPath.GetText(), O_RDONLY);
  if (fd < 0) return out;
  unsigned char bytes[kRecordSize];
  while (read(fd, bytes, sizeof bytes) == (ssize_t)sizeof bytes) out.push_back(Unpack(bytes));
  close(fd);
  return out;
}

bool VRX_UploadJournal::Find(U32 kind, U32 offline, U16 offlineNode, U16 offlineInstance, Record &out) const
{
  bool found = false;
  for (const Record &r : Read())
    if (r.kind == kind && r.offline == offline && r.offlineNode == offlineNode &&
        r.offlineInstance == offlineInstance) {
      out = r;
      found = true;
    }
  return found;
}

bool VRX_UploadJournal::HostTaken(U32 kind, U32 host, U16 hostNode, U16 hostInstance) const
{
  for (const Record &r : Read())
    if (r.kind == kind && r.host == host && r.hostNode == hostNode && r.hostInstance == hostInstance) return true;
  return false;
}

void VRX_UploadJournal::Clear()
{
  if (!Enabled()) return;
  unlink(mPath.GetText());
  LST_AddJournalChanged();
}
