/* The upload's add journal as the store reads it: the file beside the data
** file, named after it with ".upload" ("OfflineData.upload"), in which an
** upload writes down each event it created on the host, as 16-byte records
** of two event identifiers as the program holds them in memory: the
** off-line identifier, then the host's. While the journal holds an
** off-line identifier, that number is not free for a new event: an upload
** would take the new event for the one it already created. */
#ifndef LSADDJOURNAL_H
#define LSADDJOURNAL_H

#include <string>

#include "ovirecs.h"

struct BaseAccess;

/* The journal's path beside this data file. */
std::string LST_AddJournalName(const char *dataFile);
/* The journal's path for the store's data file; empty without one. */
std::string ls_AddJournalPath(const struct BaseAccess *s);
/* 1 when the store's add journal holds the off-line event identifier. */
int ls_AddJournalHolds(const struct BaseAccess *s, const OVIAPI_xEvendId *offline);

#endif
