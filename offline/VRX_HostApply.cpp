// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include "VRX_HostApply.h"

#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <vector>

#include "VRX_AppHooks.h"
#include "VRX_Except.h"
#include "VRX_GenPrefs.h"
#include "VRX_UploadRefusal.h"
#include "ovicmp.h"
#include "oviapi33.h"
#include "apievent.h"
#include "apiinst.h"
#include "apirights.h"
#include "apitask.h"
#include "serverapi.h"

namespace {
const char kModule[] = "VRX_DatabaseLST";
enum {
  kAskDelete = 22369,
  kAskUpdate = 22370,
  kOfflineModified = 22371,
  kOfflineDeleted = 22372,
  kHostModified = 22374,
  kHostUnmodified = 22376
};
const ERRCODE kNoEvent = 0x1321a, kNoInstance = 0x1321b, kNoTask = 0x1325d;
const U16 kBlankTitle = 1131;

void Destroy(HLIST &list)
{
  if (list) MV_ListDestroy(&list);
  list = nullptr;
}

const U32 kTextBuffer = 32768;
const ERRCODE kNoStream = 0x13236;

/* The comment text of an off-line instance or task; false when it cannot be read. */
bool ReadComment(BaseAccess *store, const OVIAPI_xInstanceId *instance, const OVIAPI_xTaskId *task,
                 std::vector<char> &text, ERRCODE &rc)
{
  text.assign(kTextBuffer + 1, '\0');
  U32 length = 0;
  rc = instance ? EvInstCommentGet(store, 0, instance, text.data(), kTextBuffer, &length, nullptr)
                : TaskCommentGet(store, 0, task, text.data(), kTextBuffer, &length, nullptr);
  if (rc) return false;
  text[length < kTextBuffer ? length : kTextBuffer] = '\0';
  return true;
}

/* The data of every element, in list order. */
template <class Id, class R>
ERRCODE Elements(HLIST list, std::vector<R> &out)
{
  out.clear();
  if (list == nullptr) return 0;
  Id id;
  R record;
  for (ERRCODE rc = MV_ListGetFirst(list, &id, &record);; rc = MV_ListGetNext(list, &id, &record)) {
    if (rc == MV_LIST_EEND) return 0;
    if (rc) return rc;
    out.push_back(record);
  }
}
}  // namespace

bool VRX_HostApply::JournalFind(const OVIAPI_xEvendId &offline, OVIAPI_xEvendId &host)
{
  if (mJournal.GetSize() == 0) return false;
  int fd = open(mJournal.GetText(), O_RDONLY);
  if (fd < 0) return false;
  OVIAPI_xEvendId pair[2];
  bool found = false;
  while (!found && read(fd, pair, sizeof pair) == (ssize_t)sizeof pair)
    if (pair[0].EventId == offline.EventId && pair[0].NodeId == offline.NodeId) {
      host = pair[1];
      found = true;
    }
  close(fd);
  return found;
}

bool VRX_HostApply::JournalAdd(const OVIAPI_xEvendId &offline, const OVIAPI_xEvendId &host)
{
  if (mJournal.GetSize() == 0) return true;
  int fd = open(mJournal.GetText(), O_WRONLY | O_APPEND | O_CREAT, 0600);
  if (fd < 0) return false;
  OVIAPI_xEvendId pair[2] = {offline, host};
  const bool ok = write(fd, pair, sizeof pair) == (ssize_t)sizeof pair && fsync(fd) == 0;
  close(fd);
  return ok;
}

void VRX_HostApply::ClearJournal()
{
  if (mJournal.GetSize()) unlink(mJournal.GetText());
}

void VRX_HostApply::ShowFailure(long label, ERRCODE code) { VRX_Except::UnexpectedServiceError(kModule, label, code); }

void VRX_HostApply::ShowRefusal(const VRX_String &text)
{
  VRX_GetAppHooks().DisplayError(VRX_AppHooks::kCurrentShell, text, kBlankTitle, 0);
}

VRX_UploadApply::EOutcome VRX_HostApply::Failed(long label, ERRCODE code)
{
  if (VRX_UploadRefusal::IsForGood(label, code)) {
    ShowRefusal(VRX_UploadRefusal::Text(DescribeEntry(), label, code));
    return kRefused;
  }
  ShowFailure(label, code);
  return kKept;
}

void VRX_HostApply::NoteEntry(int kind, const void *id, size_t size)
{
  mEntryKind = kind;
  memset(&mEntryInstance, 0, sizeof mEntryInstance);
  memset(&mEntryTask, 0, sizeof mEntryTask);
  memcpy(kind == 3 ? (void *)&mEntryTask : (void *)&mEntryInstance, id, size);
}

namespace {
/* ", <prefix><date at time>"; nothing when the time cannot be told. */
VRX_String When(U32 utc, const char *prefix)
{
  VRX_String when;
  try {
    VRX_GenPrefs::FormatDateAtTime(utc, when);
  } catch (int) {
    return VRX_String();
  }
  VRX_String out(", ");
  out += prefix;
  out += when;
  return out;
}
}  // namespace

/* "<title>, <date at time>" of the off-line entry; empty when it is gone. */
VRX_String VRX_HostApply::DescribeEntry()
{
  VRX_String out;
  if (mEntryKind == 3) {
    OVIAPI_Task task;
    if (TaskGetById(mStore, 0, &mEntryTask, &task)) return out;
    out = task.Description;
    if (task.TimeDue) out += When(task.TimeDue, "due ");
    return out;
  }
  OVIAPI_Event event;
  OVIAPI_EventInstance instance;
  HLIST instances = nullptr;
  ERRCODE rc = 0;
  if (mEntryKind == 1) {
    std::vector<OVIAPI_EventInstance> list;
    rc = EventGetById(mStore, &mEntryInstance.xEventId, &event, &instances, nullptr);
    if (rc == 0) rc = Elements<OVIAPI_xInstanceId>(instances, list);
    Destroy(instances);
    if (rc || list.empty()) return rc ? out : VRX_String(event.EventTitle);
    instance = list[0];
  } else if ((rc = EvInstGetById(mStore, &mEntryInstance, &event, &instance, nullptr))) {
    return out;
  }
  out = instance.Title[0] ? instance.Title : event.EventTitle;
  out += When(instance.StartTime, "");
  return out;
}

VRX_HostApply::EState VRX_HostApply::HostEventState(const LST_QAPI_EVENT &entry)
{
  OVIAPI_Event host;
  ERRCODE rc = EventGetById(mHost, &entry.xEventId, &host, nullptr, nullptr);
  if (rc == kNoEvent) return kGone;
  if (rc) {
    ShowFailure(10, rc);
    return kUnknown;
  }
  U32 sum = 0;
  Eventcksum32(&host, &sum);
  return sum != entry.CheckSum ? kModified : kUnchanged;
}

VRX_HostApply::EState VRX_HostApply::HostEvInstState(const LST_QAPI_EVINST &entry)
{
  OVIAPI_EventInstance host;
  ERRCODE rc = EvInstGetById(mHost, &entry.xEvInstId, nullptr, &host, nullptr);
  if (rc == kNoEvent || rc == kNoInstance) return kGone;
  if (rc) {
    ShowFailure(40, rc);
    return kUnknown;
  }
  U32 sum = 0;
  EvInstcksum32(&host, &sum);
  return sum != entry.CheckSum ? kModified : kUnchanged;
}

VRX_HostApply::EState VRX_HostApply::HostTaskState(const LST_QAPI_TASK &entry)
{
  OVIAPI_Task host;
  ERRCODE rc = TaskGetById(mHost, 0, &entry.xTaskId, &host);
  if (rc == kNoTask) return kGone;
  if (rc) {
    ShowFailure(95, rc);
    return kUnknown;
  }
  U32 sum = 0;
  Taskcksum32(&host, &sum);
  return sum != entry.CheckSum ? kModified : kUnchanged;
}

VRX_UploadApply::EOutcome VRX_HostApply::AddEvent(const OVIAPI_xEvendId &id)
{
  OVIAPI_Event event;
  HLIST instances = nullptr, times = nullptr, items = nullptr;
  ERRCODE rc = EventGetById(mStore, &id, &event, &instances, nullptr);
  if (rc) return Destroy(instances), Failed(230, rc);
  struct Lists {
    HLIST *a, *b, *c;
    ~Lists() { Destroy(*a), Destroy(*b), Destroy(*c); }
  } lists{&instances, &times, &items};
  if ((rc = TimePlaceListCreate(&times))) return Failed(240, rc);
  if ((rc = ItemListCreate(&items))) return Failed(280, rc);
  OVIAPI_Item none;
  memset(&none, 0, sizeof none);
  if ((rc = MV_ListAddLast(items, &mUser, &none))) return Failed(290, rc);
  std::vector<OVIAPI_EventInstance> offline;
  if ((rc = Elements<OVIAPI_xInstanceId>(instances, offline))) return Failed(260, rc);
  const U32 count = (U32)offline.size();
  for (const OVIAPI_EventInstance &instance : offline) {
    OVIAPI_TimePlace place;
    memset(&place, 0, sizeof place);
    place.StartTime = instance.StartTime;
    place.Duration = instance.Duration;
    if ((rc = MV_ListAddLast(times, &place, nullptr))) return Failed(270, rc);
  }
  if (count == 0) return kApplied;   // nothing dated to create
  OVIAPI_xEvendId newId;
  const bool resumed = JournalFind(id, newId);
  std::vector<char> comment;
  bool withComment = false;
  if (event.hCmtAccess && !offline.empty()) {
    ERRCODE textRc = 0;
    withComment = ReadComment(mStore, &offline[0].xEvInstId, nullptr, comment, textRc);
    if (!withComment) ShowFailure(400, textRc);   // created without its text
  }
  if (!resumed) {
    rc = EventCreate(mHost, 0x80000000u, 0, &event, items, times, withComment ? comment.data() : nullptr, nullptr,
                     &newId, nullptr);
    if (rc) return Failed(401, rc);
    if (!JournalAdd(id, newId)) return Failed(-3, 1003);
  }
  mLastCreated = newId;
  HLIST hostInstances = nullptr;
  rc = EventGetById(mHost, &newId, nullptr, &hostInstances, nullptr);
  struct One {
    HLIST *l;
    ~One() { Destroy(*l); }
  } one{&hostInstances};
  if (rc) return Failed(402, rc);
  std::vector<OVIAPI_EventInstance> created;
  if ((rc = Elements<OVIAPI_xInstanceId>(hostInstances, created))) return Failed(408, rc);
  for (U32 i = 0; i < count && i < created.size(); i++) {
    OVIAPI_EventInstance &host = created[i];
    HLIST atts = nullptr;
    rc = EvInstGetById(mStore, &offline[i].xEvInstId, nullptr, nullptr, &atts);
    One att{&atts};
    if (rc) return Failed(403, rc);
    std::vector<OVIAPI_EventAttendance> records;
    if ((rc = Elements<OVIAPI_xEvInstAttId>(atts, records))) return Failed(403, rc);
    bool userThere = false;
    for (OVIAPI_EventAttendance &record : records) {
      record.xEvInstAttId.xEvInstId = host.xEvInstId;
      const OVIAPI_xItemId &who = record.xEvInstAttId.xItemId;
      if (who.ItemId == mUser.ItemId && who.NodeId == mUser.NodeId) {
        userThere = true;
        if ((rc = EvInstAttWrite(mHost, 0, &record))) return Failed(405, rc);
        continue;
      }
      // A resumed add finds the attendees it already added.
      OVIAPI_EventAttendance present;
      if (resumed && EvInstAttGetById(mHost, &record.xEvInstAttId, nullptr, nullptr, &present) == 0) continue;
      if ((rc = EvInstAttAdd(mHost, 0x80000000u, &host.xEvInstId, &who))) return Failed(406, rc);
    }
    if (!userThere) {
      rc = EventDeleteById(mHost, 0, &newId, &host.xEvInstId.InstId, &mUser);
      if (rc && !(resumed && (rc == 0x1321c || rc == kNoInstance))) return Failed(407, rc);
    }
    // Read again: the attendees added above changed the host's record.
    OVIAPI_EventInstance fresh;
    if ((rc = EvInstGetById(mHost, &host.xEvInstId, nullptr, &fresh, nullptr))) return Failed(408, rc);
    memcpy(fresh.Location, offline[i].Location, sizeof fresh.Location);
    if (offline[i].Title[0]) memcpy(fresh.Title, offline[i].Title, sizeof fresh.Title);
    if ((rc = EvInstWrite(mHost, 0, &fresh))) return Failed(409, rc);
    if (event.ClassId == 0) CheckConflicts(fresh.xEvInstId);
  }
  return kApplied;
}

VRX_UploadApply::EOutcome VRX_HostApply::ApplyEvent(const LST_QAPI_EVENT &entry)
{
  NoteEntry(1, &entry.xEventId, sizeof entry.xEventId);
  const U32 op = entry.OpCode;
  if (op == 0) return kApplied;
  if (op & LST_QOP_EVENT_ADD) return AddEvent(entry.xEventId);
  const EState state = HostEventState(entry);
  if (state == kUnknown) return kKept;
  OVIAPI_Event offline;
  memset(&offline, 0, sizeof offline);
  if (op & LST_QOP_EVENT_DEL) {
    if (state == kGone) return kApplied;
    VRX_String title;
    OVIAPI_Event host;
    if (EventGetById(mHost, &entry.xEventId, &host, nullptr, nullptr) == 0) title = host.EventTitle;
    const U16 hostState = state == kModified ? kHostModified : kHostUnmodified;
    if ((mAskDeletions || state == kModified) && !Reconcile(kOfflineDeleted, hostState, kAskDelete, title))
      return kRefused;
    ERRCODE rc = EventDeleteById(mHost, 0, &entry.xEventId, nullptr, nullptr);
    return rc == 0 || rc == kNoEvent ? kApplied : Failed(12, rc);
  }
  if (!(op & (LST_QOP_EVENT_WRITE | LST_QOP_EVENT_COMMENT))) return Failed(25, op), kRefused;
  if (state == kGone) return AddEvent(entry.xEventId);
  ERRCODE rc = EventGetById(mStore, &entry.xEventId, &offline, nullptr, nullptr);
  if (rc) return Failed(26, rc);
  OVIAPI_Event host;
  if ((rc = EventGetById(mHost, &entry.xEventId, &host, nullptr, nullptr))) return Failed(27, rc);
  if (state == kModified) {
    if (memcmp(&host, &offline, sizeof host) == 0) return kApplied;
    if (mAskModifications && !Reconcile(kOfflineModified, kHostModified, kAskUpdate, VRX_String(offline.EventTitle)))
      return kRefused;
  }
  const U32 offlineText = offline.hCmtAccess;
  offline.hCmtAccess = host.hCmtAccess;
  offline.AttachedFile = host.AttachedFile;
  if ((rc = EventWrite(mHost, 0, &offline))) return Failed(28, rc);
  if (op & LST_QOP_EVENT_COMMENT) {
    // The text of an event is the comment of its first instance.
    HLIST instances = nullptr;
    std::vector<OVIAPI_EventInstance> list;
    rc = EventGetById(mStore, &entry.xEventId, nullptr, &instances, nullptr);
    if (rc == 0) rc = Elements<OVIAPI_xInstanceId>(instances, list);
    Destroy(instances);
    if (rc || list.empty()) return Failed(30, rc ? rc : kNoInstance);
    std::vector<char> text;
    if (offlineText) {
      if (!ReadComment(mStore, &list[0].xEvInstId, nullptr, text, rc)) return Failed(32, rc);
      U32 stream = 0;
      if ((rc = EvInstCommentReplace(mHost, 0, &list[0].xEvInstId, text.data(), &stream))) return Failed(33, rc);
    } else if ((rc = EvInstCommentRemove(mHost, 0, &list[0].xEvInstId)) && rc != kNoStream) {
      return Failed(31, rc);
    }
  }
  return kApplied;
}

VRX_UploadApply::EOutcome VRX_HostApply::ApplyAttendances(HLIST attendances)
{
  std::vector<LST_QAPI_EVINSTATT> entries;
  ERRCODE rc = Elements<OVIAPI_xEvInstAttId>(attendances, entries);
  if (rc) return Failed(80, rc);
  const ERRCODE kNoAttendance = 0x1321c;
  for (const LST_QAPI_EVINSTATT &a : entries) {
    const OVIAPI_xEvInstAttId &id = a.xEvInstAttId;
    OVIAPI_EventAttendance host;
    const ERRCODE found = EvInstAttGetById(mHost, &id, nullptr, nullptr, &host);
    if (found && found != kNoAttendance) return Failed(84, found);
    if (a.OpCode & LST_QOP_ATT_DEL) {
      if (found == kNoAttendance) continue;
      if ((rc = EventDeleteById(mHost, 0, &id.xEvInstId.xEventId, &id.xEvInstId.InstId, &id.xItemId)))
        return Failed(86, rc);
      continue;
    }
    if (!(a.OpCode & (LST_QOP_ATT_ADD | LST_QOP_ATT_WRITE))) continue;
    if (found == kNoAttendance && (rc = EvInstAttAdd(mHost, 0x80000000u, &id.xEvInstId, &id.xItemId)))
      return Failed(82, rc);
    OVIAPI_EventAttendance offline;
    if ((rc = EvInstAttGetById(mStore, &id, nullptr, nullptr, &offline))) return Failed(87, rc);
    if (found == 0 && a.OpCode & LST_QOP_ATT_WRITE) {
      U32 sum = 0;
      EvInstAttcksum32(&host, &sum);
      if (sum != a.CheckSum && memcmp(&host, &offline, sizeof host) != 0 && mAskModifications &&
          !Reconcile(kOfflineModified, kHostModified, kAskUpdate, VRX_String("")))
        continue;
    }
    if ((rc = EvInstAttWrite(mHost, 0, &offline))) return Failed(88, rc);
  }
  return kApplied;
}

VRX_UploadApply::EOutcome VRX_HostApply::ApplyEvInst(const LST_QAPI_EVINST &entry, HLIST attendances)
{
  NoteEntry(2, &entry.xEvInstId, sizeof entry.xEvInstId);
  const U32 op = entry.OpCode;
  const EState state = HostEvInstState(entry);
  if (state == kUnknown) return kKept;
  if (op == 0) return state == kGone ? AddEvent(entry.xEvInstId.xEventId) : ApplyAttendances(attendances);
  OVIAPI_EventInstance offline, host;
  ERRCODE rc;
  if (op & LST_QOP_EVINST_DEL) {
    if (state == kGone) return kApplied;
    VRX_String title;
    if (EvInstGetById(mHost, &entry.xEvInstId, nullptr, &host, nullptr) == 0) title = host.Title;
    const U16 hostState = state == kModified ? kHostModified : kHostUnmodified;
    if ((mAskDeletions || state == kModified) && !Reconcile(kOfflineDeleted, hostState, kAskDelete, title))
      return kRefused;
    rc = EventDeleteById(mHost, 0, &entry.xEvInstId.xEventId, &entry.xEvInstId.InstId, nullptr);
    return rc == 0 || rc == kNoEvent || rc == kNoInstance ? kApplied : Failed(42, rc);
  }
  if (op & LST_QOP_EVINST_ADD || !(op & (LST_QOP_EVINST_WRITE | LST_QOP_EVINST_TIME)))
    return op & LST_QOP_EVINST_ADD ? AddEvent(entry.xEvInstId.xEventId) : (Failed(48, op), kRefused);
  if (state == kGone) return AddEvent(entry.xEvInstId.xEventId);
  if ((rc = EvInstGetById(mStore, &entry.xEvInstId, nullptr, &offline, nullptr))) return Failed(45, rc);
  if ((rc = EvInstGetById(mHost, &entry.xEvInstId, nullptr, &host, nullptr))) return Failed(46, rc);
  if (state == kModified) {
    if (memcmp(&host, &offline, sizeof host) == 0) return kApplied;
    if (mAskModifications && !Reconcile(kOfflineModified, kHostModified, kAskUpdate, VRX_String(offline.Title)))
      return kRefused;
  }
  if (ApplyAttendances(attendances) == kKept) return kKept;
  // Read again: the attendance changes moved the host's counts.
  if ((rc = EvInstGetById(mHost, &entry.xEvInstId, nullptr, &host, nullptr))) return Failed(46, rc);
  offline.AttendeesCount = host.AttendeesCount;
  if (op & LST_QOP_EVINST_WRITE) {
    const U32 start = host.StartTime, duration = host.Duration;
    offline.hCmtAccess = host.hCmtAccess;
    offline.StartTime = start;
    offline.Duration = duration;
    if ((rc = EvInstWrite(mHost, 0, &offline))) return Failed(47, rc);
    EvInstGetById(mStore, &entry.xEvInstId, nullptr, &offline, nullptr);
    if (offline.StartTime != start || offline.Duration != duration)
      if ((rc = EvInstSimpleTimeChg(mHost, 0, &entry.xEvInstId, offline.StartTime, offline.Duration)))
        return Failed(48, rc);
  } else if ((rc = EvInstSimpleTimeChg(mHost, 0, &entry.xEvInstId, offline.StartTime, offline.Duration))) {
    return Failed(50, rc);
  } else {
    CheckConflicts(entry.xEvInstId);
  }
  return kApplied;
}

VRX_UploadApply::EOutcome VRX_HostApply::AddTask(const OVIAPI_xTaskId &id)
{
  OVIAPI_Task task;
  ERRCODE rc = TaskGetById(mStore, 0, &id, &task);
  if (rc) return Failed(90, rc);
  memset(&task.xEvInstAttId, 0, sizeof task.xEvInstAttId);
  OVIAPI_xTaskId newId;
  if ((rc = TaskCreate(mHost, 0, &task, &newId))) return Failed(92, rc);
  if (task.Comment) {
    std::vector<char> text;
    U32 stream = 0;
    if (!ReadComment(mStore, nullptr, &id, text, rc)) return Failed(93, rc), kApplied;
    if ((rc = TaskCommentReplace(mHost, 0, &newId, text.data(), &stream))) return Failed(94, rc), kApplied;
  }
  return kApplied;
}

VRX_UploadApply::EOutcome VRX_HostApply::ApplyTask(const LST_QAPI_TASK &entry)
{
  NoteEntry(3, &entry.xTaskId, sizeof entry.xTaskId);
  const U32 op = entry.OpCode;
  if (op == 0) return kApplied;
  if (op & LST_QOP_TASK_ADD) return AddTask(entry.xTaskId);
  const EState state = HostTaskState(entry);
  if (state == kUnknown) return kKept;
  OVIAPI_Task offline, host;
  ERRCODE rc;
  if (op & LST_QOP_TASK_DEL) {
    if (state == kGone) return kApplied;
    VRX_String title;
    if (TaskGetById(mHost, 0, &entry.xTaskId, &host) == 0) title = host.Description;
    const U16 hostState = state == kModified ? kHostModified : kHostUnmodified;
    if ((mAskDeletions || state == kModified) && !Reconcile(kOfflineDeleted, hostState, kAskDelete, title))
      return kRefused;
    rc = TaskDeleteById(mHost, 0, &entry.xTaskId);
    return rc == 0 || rc == kNoTask ? kApplied : Failed(97, rc);
  }
  if (!(op & (LST_QOP_TASK_WRITE | LST_QOP_TASK_COMMENT))) return Failed(89, op), kRefused;
  if (state == kGone) return AddTask(entry.xTaskId);
  if ((rc = TaskGetById(mStore, 0, &entry.xTaskId, &offline))) return Failed(500, rc);
  if ((rc = TaskGetById(mHost, 0, &entry.xTaskId, &host))) return Failed(501, rc);
  if (state == kModified && mAskModifications &&
      !Reconcile(kOfflineModified, kHostModified, kAskUpdate, VRX_String(offline.Description)))
    return kRefused;
  const U32 offlineText = offline.Comment;
  offline.Comment = host.Comment;
  if ((rc = TaskUpdate(mHost, 0, &offline))) return Failed(503, rc);
  if (op & LST_QOP_TASK_COMMENT) {
    std::vector<char> text;
    U32 stream = 0;
    if (offlineText) {
      if (!ReadComment(mStore, nullptr, &entry.xTaskId, text, rc)) return Failed(505, rc);
      if ((rc = TaskCommentReplace(mHost, 0, &entry.xTaskId, text.data(), &stream)) && rc != kNoStream)
        return Failed(506, rc);
    } else if ((rc = TaskCommentRemove(mHost, 0, &entry.xTaskId)) && rc != kNoStream) {
      return Failed(504, rc);
    }
  }
  return kApplied;
}
