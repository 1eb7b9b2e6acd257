/* Bulk loading of a local store: for files that nothing reads until the
** load ends and that are thrown away when it fails, as the temporary copies
** a download or an import fills.
**
** Between LsBulkBegin and LsBulkEnd every call of the store works as
** always and sees every record written before it, but no call writes the
** journal, and the cells and index nodes the calls change stay in the
** store's page cache and node cache. They reach the files in large writes
** in the files' order when a cache must make room, when the bulk ends and
** when the store is closed; the files are then byte for byte those that
** the same calls made outside a bulk would have left. A process stopped
** in the middle leaves the files incomplete (with no journal to undo
** them): they are to be deleted, as a failed download deletes its copies.
** Every other session and store keeps writing each record when its call
** returns. Validation, conversion and the other walks that read the files
** past the store's caches are made outside a bulk. */
#ifndef LSBULK_H
#define LSBULK_H

#include "morvane/defs.h"
#include "morvane/errdef.h"

struct BaseAccess;

/* Starts bulk writing of the session's local store, between calls:
** LST_E_NOTLOCAL without one, LST_E_BADARG inside a call. */
ERRCODE LsBulkBegin(struct BaseAccess *s);
/* Writes what is held and ends bulk writing; the first failure of the
** writes (the mode then stays on, so that what is held is not lost). */
ERRCODE LsBulkEnd(struct BaseAccess *s);
/* 1 while the session's store is in bulk writing. */
int LsBulkActive(struct BaseAccess *s);

#endif
