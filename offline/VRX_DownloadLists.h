/* Reading server and store selections whole into the download's maps, and
** the list helpers the steps share. A failure throws 1003 with the module
** "VRX_Download" and the label given. */
#ifndef VRX_DOWNLOADLISTS_H
#define VRX_DOWNLOADLISTS_H

#include <functional>

#include "morvane/list.h"
#include "ovirecs.h"

struct BaseAccess;

namespace VRX_DownloadLists {
/* Visits every element of a list (key, data); a null list visits none. */
void ForEach(HLIST list, const std::function<void(const void *key, const void *data)> &visit, long label);
/* Destroys the list when there is one. */
void Destroy(HLIST &list);
/* The attendance selection of the items over [from, to] read whole; the
** lists go to the caller (null when the selection was empty). */
ERRCODE SelectAgendas(BaseAccess *ba, HLIST items, U32 from, U32 to, HLIST *events, HLIST *instances,
                      HLIST *attendances);
/* The attendances of the instances (a list of instance ids) read whole. */
ERRCODE SelectAttendances(BaseAccess *ba, HLIST instances, HLIST *attendances);
/* The tasks of the owner read whole into a task list (null when none). */
ERRCODE SelectTasks(BaseAccess *ba, const OVIAPI_xItemId &owner, HLIST *tasks);
/* A selection read a page per call: Open* makes the set, each Next reads
** one page of about batch records and appends it to the lists asked for
** (created when null), Close frees the set (done by Next at the end). */
struct Pager {
  BaseAccess *ba = nullptr;
  U32 setId = 0, count = 0, step = 1;
  bool open = false, end = false;
};
/* The attendances of the items over [from, to]. */
ERRCODE OpenAgendas(Pager &pager, BaseAccess *ba, HLIST items, U32 from, U32 to);
/* The attendances of the instances (a list of instance ids). */
ERRCODE OpenAttendances(Pager &pager, BaseAccess *ba, HLIST instances);
ERRCODE Next(Pager &pager, U32 batch, HLIST *events, HLIST *instances, HLIST *attendances);
void Close(Pager &pager);
/* A list of item ids for a selection. */
HLIST ItemIdList(const OVIAPI_xItemId *ids, size_t count);
}  // namespace VRX_DownloadLists

#endif
