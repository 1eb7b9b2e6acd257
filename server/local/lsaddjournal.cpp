/* The upload's add journal as the store reads it (lsaddjournal.h). */
#include "lsaddjournal.h"

#include <fcntl.h>
#include <unistd.h>

#include "baseaccess.h"
#include "lsdata.h"

std::string LST_AddJournalName(const char *dataFile) { return std::string(dataFile ? dataFile : "") + ".upload"; }

std::string ls_AddJournalPath(const BaseAccess *s)
{
  if (s == nullptr || s->lsfh == nullptr || s->lsfh->Path == nullptr) return std::string();
  return LST_AddJournalName(s->lsfh->Path);
}

int ls_AddJournalHolds(const BaseAccess *s, const OVIAPI_xEvendId *offline)
{
  const std::string path = ls_AddJournalPath(s);
  if (path.empty()) return 0;
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return 0;
  OVIAPI_xEvendId pair[2];
  int held = 0;
  while (!held && read(fd, pair, sizeof pair) == (ssize_t)sizeof pair)
    held = pair[0].EventId == offline->EventId && pair[0].NodeId == offline->NodeId;
  close(fd);
  return held;
}
