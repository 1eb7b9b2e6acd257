// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include "VRX_HostApply.h"

#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <memory>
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
#include "apiframe.h"
#include "apiselect.h"
#include "apistamp.h"
#include "oviapi2.h"
#include "VRX_DownloadLists.h"
#include "CEventEditor.h"
#include "VRX_Event_Editor.h"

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
/* An attendance id built field by field. */
OVIAPI_xEvInstAttId AttendanceOf(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &who)
{
  OVIAPI_xEvInstAttId id;
  memset(&id, 0, sizeof id);
  id.xEvInstId.xEventId.EventId = instance.xEventId.EventId;
  id.xEvInstId.xEventId.NodeId = instance.xEventId.NodeId;
  id.xEvInstId.InstId = instance.InstId;
  id.xItemId.ItemId = who.ItemId;
  id.xItemId.NodeId = who.NodeId;
  return id;
}
}  // namespace

VRX_HostApply::~VRX_HostApply() { Destroy(mUploadAttendanceMap); }

void VRX_HostApply::SetJournal(const VRX_String &journal) { mJournal.SetPath(journal); }

void VRX_HostApply::ClearJournal() { mJournal.Clear(); }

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

ERRCODE VRX_HostApply::MarkInFlight(U32 kind, U32 offline, U16 node, U16 instance)
{
  if (!mJournal.Enabled()) return 0;
  VRX_UploadJournal::Record r;
  r.kind = kind;
  r.offline = offline, r.offlineNode = node, r.offlineInstance = instance;
  ERRCODE rc = TimeStampGetCurrent(mHost, 0, &r.mark);
  if (rc) return rc;
  return mJournal.Add(r) ? 0 : 1003;
}

std::vector<OVIAPI_xItemId> VRX_HostApply::Owners(const OVIAPI_xItemId &offlineOwner) const
{
  std::vector<OVIAPI_xItemId> owners{mUser};
  const bool placeholder = offlineOwner.ItemId == 256 && offlineOwner.NodeId == 1;
  if (offlineOwner.ItemId && !placeholder && !ItemIdxEqual(&offlineOwner, &mUser)) owners.push_back(offlineOwner);
  return owners;
}

VRX_HostApply::EFound VRX_HostApply::FindSentEvent(const OVIAPI_Event &event,
                                                   const std::vector<OVIAPI_EventInstance> &instances, U32 mark,
                                                   OVIAPI_xEvendId &found)
{
  for (const OVIAPI_xItemId &owner : Owners(event.xOwner)) {
    U32 setId = 0, count = 0;
    ERRCODE rc = EventSelectForOwner(mHost, 0, 0, 0, &owner, &setId, &count);
    if (rc) return ShowFailure(401, rc), kSearchFailed;
    std::vector<OVIAPI_Event> events;
    for (U32 step = 1; count && rc == 0; step = 2) {
      HLIST page = nullptr;
      U8 end = 0;
      rc = EventEnum(mHost, step, 0, setId, count + 1, &page, nullptr, nullptr, &end);
      std::vector<OVIAPI_Event> more;
      if (rc == 0) rc = Elements<OVIAPI_xEvendId>(page, more);
      Destroy(page);
      events.insert(events.end(), more.begin(), more.end());
      if (end) break;
    }
    SetDeleteById(mHost, 0, setId);
    if (rc) return ShowFailure(401, rc), kSearchFailed;
    for (const OVIAPI_Event &e : events) {
      if (e.CreationTime < mark || e.ClassId != event.ClassId ||
          strncmp(e.EventTitle, event.EventTitle, sizeof e.EventTitle) != 0)
        continue;
      if (mJournal.HostTaken(VRX_UploadJournal::kEventMade, e.xEventId.EventId, e.xEventId.NodeId, 0)) continue;
      HLIST list = nullptr;
      std::vector<OVIAPI_EventInstance> hostInstances;
      rc = EventGetById(mHost, &e.xEventId, nullptr, &list, nullptr);
      if (rc == 0) rc = Elements<OVIAPI_xInstanceId>(list, hostInstances);
      Destroy(list);
      if (rc) return ShowFailure(402, rc), kSearchFailed;
      bool same = hostInstances.size() == instances.size();
      for (size_t i = 0; same && i < instances.size(); i++)
        same = hostInstances[i].StartTime == instances[i].StartTime &&
               hostInstances[i].Duration == instances[i].Duration;
      if (!same) continue;
      found = e.xEventId;
      return kFound;
    }
  }
  return kNotFound;
}

VRX_HostApply::EFound VRX_HostApply::FindSentTask(const OVIAPI_Task &task, U32 mark, OVIAPI_xTaskId &found)
{
  for (const OVIAPI_xItemId &owner : Owners(task.xOwnerId)) {
    HLIST tasks = nullptr;
    ERRCODE rc = VRX_DownloadLists::SelectTasks(mHost, owner, &tasks);
    std::vector<OVIAPI_Task> list;
    if (rc == 0) rc = Elements<OVIAPI_xTaskId>(tasks, list);
    Destroy(tasks);
    if (rc) return ShowFailure(92, rc), kSearchFailed;
    for (const OVIAPI_Task &t : list) {
      // A task's creation is stamped in minutes.
      if (t.TimeCreated < mark / 60 || t.TimeMustStart != task.TimeMustStart || t.TimeDue != task.TimeDue ||
          strncmp(t.Description, task.Description, sizeof t.Description) != 0)
        continue;
      if (mJournal.HostTaken(VRX_UploadJournal::kTaskMade, t.xTaskId.TaskId, t.xTaskId.NodeId, 0)) continue;
      found = t.xTaskId;
      return kFound;
    }
  }
  return kNotFound;
}

bool VRX_HostApply::MapAttendance(const OVIAPI_xInstanceId &offline, const OVIAPI_xInstanceId &host)
{
  if (mUploadAttendanceMap == nullptr &&
      MV_ListCreate(&mUploadAttendanceMap, sizeof(OVIAPI_xEvInstAttId), sizeof(OVIAPI_xEvInstAttId),
                    MV_LIST_UNIQUE_SILENT, EvInstAttIdxCmp, nullptr))
    return false;
  const OVIAPI_xEvInstAttId key = AttendanceOf(offline, mUser), value = AttendanceOf(host, mUser);

  return MV_ListAddLast(mUploadAttendanceMap, &key, &value) == 0;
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
  memset(&newId, 0, sizeof newId);
  VRX_UploadJournal::Record made;
  bool resumed = mJournal.Find(VRX_UploadJournal::kEventMade, id.EventId, id.NodeId, 0, made);
  if (resumed) {
    newId.EventId = made.host;
    newId.NodeId = made.hostNode;
  } else {
    VRX_UploadJournal::Record mark;
    if (mJournal.Find(VRX_UploadJournal::kEventMark, id.EventId, id.NodeId, 0, mark)) {
      // Sent before the process stopped: the host may hold it already.
      const EFound found = FindSentEvent(event, offline, mark.mark, newId);
      if (found == kSearchFailed) return kKept;
      resumed = found == kFound;
    }
    if (!resumed) {
      std::vector<char> comment;
      bool withComment = false;
      if (event.hCmtAccess) {
        ERRCODE textRc = 0;
        withComment = ReadComment(mStore, &offline[0].xEvInstId, nullptr, comment, textRc);
        if (!withComment) ShowFailure(400, textRc);   // created without its text
      }
      if ((rc = MarkInFlight(VRX_UploadJournal::kEventMark, id.EventId, id.NodeId, 0))) return Failed(-3, rc);
      rc = EventCreate(mHost, 0x80000000u, 0, &event, items, times, withComment ? comment.data() : nullptr,
                       nullptr, &newId, nullptr);
      if (rc) return Failed(401, rc);
    }
    VRX_UploadJournal::Record r;
    r.kind = VRX_UploadJournal::kEventMade;
    r.offline = id.EventId, r.offlineNode = id.NodeId;
    r.host = newId.EventId, r.hostNode = newId.NodeId;
    if (!mJournal.Add(r)) return Failed(-3, 1003);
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
    if (!MapAttendance(offline[i].xEvInstId, host.xEvInstId)) return Failed(-3, 1003);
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
    const U16 hostState = state == kModified ? kHostModified : kHostUnmodified;
    if ((mAskDeletions || state == kModified) &&
        !Reconcile(kOfflineDeleted, hostState, kAskDelete, VRX_ReconcileSubject::Event(entry.xEventId)))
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
    if (mAskModifications &&
        !Reconcile(kOfflineModified, kHostModified, kAskUpdate, VRX_ReconcileSubject::Event(entry.xEventId)))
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
  for (const LST_QAPI_EVINSTATT &a : entries)
    if (ApplyAttendance(a) == kKept) return kKept;
  return kApplied;
}

/* One attendance change; a refusal of it leaves the others to go on. */
VRX_UploadApply::EOutcome VRX_HostApply::ApplyAttendance(const LST_QAPI_EVINSTATT &a)
{
  const ERRCODE kNoAttendance = 0x1321c;
  const OVIAPI_xEvInstAttId &id = a.xEvInstAttId;
  OVIAPI_EventAttendance host;
  ERRCODE rc = 0;
  const ERRCODE found = EvInstAttGetById(mHost, &id, nullptr, nullptr, &host);
  if (found && found != kNoAttendance) return Failed(84, found);
  if (a.OpCode & LST_QOP_ATT_DEL) {
    if (found == kNoAttendance) return kApplied;
    if ((rc = EventDeleteById(mHost, 0, &id.xEvInstId.xEventId, &id.xEvInstId.InstId, &id.xItemId)))
      return Failed(86, rc);
    return kApplied;
  }
  if (!(a.OpCode & (LST_QOP_ATT_ADD | LST_QOP_ATT_WRITE))) return kApplied;
  if (found == kNoAttendance && (rc = EvInstAttAdd(mHost, 0x80000000u, &id.xEvInstId, &id.xItemId)))
    return Failed(82, rc);
  OVIAPI_EventAttendance offline;
  if ((rc = EvInstAttGetById(mStore, &id, nullptr, nullptr, &offline))) return Failed(87, rc);
  if (found == 0 && a.OpCode & LST_QOP_ATT_WRITE) {
    U32 sum = 0;
    EvInstAttcksum32(&host, &sum);
    if (sum != a.CheckSum && memcmp(&host, &offline, sizeof host) != 0 && mAskModifications &&
        !Reconcile(kOfflineModified, kHostModified, kAskUpdate, VRX_ReconcileSubject::Instance(id.xEvInstId)))
      return kRefused;
  }
  if ((rc = EvInstAttWrite(mHost, 0, &offline))) return Failed(88, rc);
  return kApplied;
}

VRX_Event_Editor *VRX_HostApply::NewEventEditor() { return new CEventEditor; }

VRX_UploadApply::EOutcome VRX_HostApply::AddInstance(const OVIAPI_xInstanceId &id)
{
  const OVIAPI_xEvendId &eventId = id.xEventId;
  OVIAPI_Event hostEvent;
  HLIST hostList = nullptr;
  ERRCODE rc = EventGetById(mHost, &eventId, &hostEvent, &hostList, nullptr);
  std::vector<OVIAPI_EventInstance> before;
  if (rc == 0) rc = Elements<OVIAPI_xInstanceId>(hostList, before);
  Destroy(hostList);
  if (rc == kNoEvent || (rc == 0 && before.empty())) {
    // Not on the host: made off line with the event (created whole), or
    // gone from the host (made again as an event of its own).
    VRX_UploadJournal::Record made;
    if (mJournal.Find(VRX_UploadJournal::kEventMade, eventId.EventId, eventId.NodeId, 0, made)) return kApplied;
    return AddEvent(eventId);
  }
  if (rc) return Failed(1300, rc);
  OVIAPI_EventInstance offline;
  HLIST atts = nullptr;
  rc = EvInstGetById(mStore, &id, nullptr, &offline, &atts);
  std::vector<OVIAPI_EventAttendance> attendances;
  if (rc == 0) rc = Elements<OVIAPI_xEvInstAttId>(atts, attendances);
  Destroy(atts);
  if (rc) return Failed(1301, rc);

  // The host's instance for it: written down, adopted after a stopped
  // upload, or made now through the event editor.
  OVIAPI_xInstanceId hostId;
  memset(&hostId, 0, sizeof hostId);
  VRX_UploadJournal::Record r;
  bool have = mJournal.Find(VRX_UploadJournal::kInstanceMade, eventId.EventId, eventId.NodeId, id.InstId, r);
  if (have) {
    hostId.xEventId = eventId, hostId.InstId = r.hostInstance;
  } else if (mJournal.Find(VRX_UploadJournal::kInstanceMark, eventId.EventId, eventId.NodeId, id.InstId, r)) {
    for (const OVIAPI_EventInstance &h : before)
      if (!have && h.StartTime == offline.StartTime && h.Duration == offline.Duration &&
          !mJournal.HostTaken(VRX_UploadJournal::kInstanceMade, eventId.EventId, eventId.NodeId, h.xEvInstId.InstId)) {
        hostId = h.xEvInstId;
        have = true;
      }
  }
  if (!have) {
    if ((rc = MarkInFlight(VRX_UploadJournal::kInstanceMark, eventId.EventId, eventId.NodeId, id.InstId)))
      return Failed(-3, rc);
    std::unique_ptr<VRX_Event_Editor> editor(NewEventEditor());
    if (!editor) return Failed(1300, 1003);
    try {
      OVIAPI_xInstanceId first = before[0].xEvInstId;
      if (editor->InitEventEditor(first, mUser, mUser, mUser, eEventModify, hostEvent.ClassId, nullptr, 0, 0,
                                  nullptr) != 1)
        return kKept;
      OVIAPI_EventInstance record = offline;
      const OVIAPI_xInstanceId added = editor->AddInstance(record);
      for (OVIAPI_EventAttendance a : attendances) {
        a.xEvInstAttId.xEvInstId = added;
        editor->AddAttendee(a.xEvInstAttId, a);
      }
      editor->DoProcessOnServer();
    } catch (int) {
      return kKept;   // shown by the editor
    }
    HLIST afterList = nullptr;
    std::vector<OVIAPI_EventInstance> after;
    rc = EventGetById(mHost, &eventId, nullptr, &afterList, nullptr);
    if (rc == 0) rc = Elements<OVIAPI_xInstanceId>(afterList, after);
    Destroy(afterList);
    if (rc) return Failed(1300, rc);
    for (const OVIAPI_EventInstance &h : after) {
      bool old = false;
      for (const OVIAPI_EventInstance &b : before) old |= b.xEvInstId.InstId == h.xEvInstId.InstId;
      if (!old && h.StartTime == offline.StartTime) hostId = h.xEvInstId, have = true;
    }
    if (!have) return Failed(1301, kNoInstance);
  }
  if (r.kind != VRX_UploadJournal::kInstanceMade) {
    VRX_UploadJournal::Record made;
    made.kind = VRX_UploadJournal::kInstanceMade;
    made.offline = eventId.EventId, made.offlineNode = eventId.NodeId, made.offlineInstance = id.InstId;
    made.host = eventId.EventId, made.hostNode = eventId.NodeId, made.hostInstance = hostId.InstId;
    if (!mJournal.Add(made)) return Failed(-3, 1003);
  }
  if (!MapAttendance(id, hostId)) return Failed(-3, 1003);
  // After a stopped upload: the attendees the editor had not written yet.
  for (const OVIAPI_EventAttendance &a : attendances) {
    OVIAPI_xEvInstAttId onHost = AttendanceOf(hostId, a.xEvInstAttId.xItemId);
    OVIAPI_EventAttendance present;
    rc = EvInstAttGetById(mHost, &onHost, nullptr, nullptr, &present);
    if (rc == 0x1321c && (rc = EvInstAttAdd(mHost, 0x80000000u, &hostId, &a.xEvInstAttId.xItemId)))
      return Failed(82, rc);
    if (rc) return Failed(81, rc);
  }
  if (hostEvent.ClassId == 0) CheckConflicts(hostId);
  return kApplied;
}

VRX_UploadApply::EOutcome VRX_HostApply::ApplyEvInst(const LST_QAPI_EVINST &entry, HLIST attendances)
{
  NoteEntry(2, &entry.xEvInstId, sizeof entry.xEvInstId);
  const U32 op = entry.OpCode;
  // A date added off line: its number says nothing about the host's.
  if (op & LST_QOP_EVINST_ADD && !(op & LST_QOP_EVINST_DEL)) return AddInstance(entry.xEvInstId);
  const EState state = HostEvInstState(entry);
  if (state == kUnknown) return kKept;
  if (op == 0) return state == kGone ? AddEvent(entry.xEvInstId.xEventId) : ApplyAttendances(attendances);
  OVIAPI_EventInstance offline, host;
  ERRCODE rc;
  if (op & LST_QOP_EVINST_DEL) {
    if (state == kGone) return kApplied;
    const U16 hostState = state == kModified ? kHostModified : kHostUnmodified;
    if ((mAskDeletions || state == kModified) &&
        !Reconcile(kOfflineDeleted, hostState, kAskDelete, VRX_ReconcileSubject::Instance(entry.xEvInstId)))
      return kRefused;
    rc = EventDeleteById(mHost, 0, &entry.xEvInstId.xEventId, &entry.xEvInstId.InstId, nullptr);
    return rc == 0 || rc == kNoEvent || rc == kNoInstance ? kApplied : Failed(42, rc);
  }
  if (!(op & (LST_QOP_EVINST_WRITE | LST_QOP_EVINST_TIME))) return Failed(48, op), kRefused;
  if (state == kGone) return AddEvent(entry.xEvInstId.xEventId);
  if ((rc = EvInstGetById(mStore, &entry.xEvInstId, nullptr, &offline, nullptr))) return Failed(45, rc);
  if ((rc = EvInstGetById(mHost, &entry.xEvInstId, nullptr, &host, nullptr))) return Failed(46, rc);
  if (state == kModified) {
    if (memcmp(&host, &offline, sizeof host) == 0) return kApplied;
    if (mAskModifications &&
        !Reconcile(kOfflineModified, kHostModified, kAskUpdate, VRX_ReconcileSubject::Instance(entry.xEvInstId)))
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

bool VRX_HostApply::LinkTarget(const OVIAPI_xEvInstAttId &link, OVIAPI_xEvInstAttId &target)
{
  const OVIAPI_xInstanceId &instance = link.xEvInstId;
  const OVIAPI_xEvInstAttId key = AttendanceOf(instance, mUser);
  target = key;   // an instance that was on the host already
  if (mUploadAttendanceMap && MV_ListGet(mUploadAttendanceMap, &key, &target) == 0) return true;
  // Created by an earlier upload that stopped before this task: the host
  // instance at the same place in the host event.
  VRX_UploadJournal::Record r;
  const OVIAPI_xEvendId &event = instance.xEventId;
  if (mJournal.Find(VRX_UploadJournal::kInstanceMade, event.EventId, event.NodeId, instance.InstId, r)) {
    OVIAPI_xInstanceId host;
    memset(&host, 0, sizeof host);
    host.xEventId.EventId = r.host, host.xEventId.NodeId = r.hostNode, host.InstId = r.hostInstance;
    target = AttendanceOf(host, mUser);
    return true;
  }
  if (!mJournal.Find(VRX_UploadJournal::kEventMade, event.EventId, event.NodeId, 0, r)) return true;
  OVIAPI_xEvendId hostEvent;
  memset(&hostEvent, 0, sizeof hostEvent);
  hostEvent.EventId = r.host, hostEvent.NodeId = r.hostNode;
  HLIST a = nullptr, b = nullptr;
  std::vector<OVIAPI_EventInstance> offline, host;
  ERRCODE rc = EventGetById(mStore, &event, nullptr, &a, nullptr);
  if (rc == 0) rc = Elements<OVIAPI_xInstanceId>(a, offline);
  if (rc == 0) rc = EventGetById(mHost, &hostEvent, nullptr, &b, nullptr);
  if (rc == 0) rc = Elements<OVIAPI_xInstanceId>(b, host);
  Destroy(a), Destroy(b);
  if (rc) return ShowFailure(502, rc), false;
  for (size_t i = 0; i < offline.size() && i < host.size(); i++)
    if (offline[i].xEvInstId.InstId == instance.InstId) target = AttendanceOf(host[i].xEvInstId, mUser);
  return true;
}

VRX_UploadApply::EOutcome VRX_HostApply::AddTask(const OVIAPI_xTaskId &id)
{
  OVIAPI_Task task;
  ERRCODE rc = TaskGetById(mStore, 0, &id, &task);
  if (rc) return Failed(90, rc);
  const OVIAPI_xEvInstAttId link = task.xEvInstAttId;
  const bool linked = link.xEvInstId.xEventId.EventId != 0;
  memset(&task.xEvInstAttId, 0, sizeof task.xEvInstAttId);
  OVIAPI_xEvInstAttId target;
  if (linked && !LinkTarget(link, target)) return kKept;
  OVIAPI_xTaskId newId;
  memset(&newId, 0, sizeof newId);
  VRX_UploadJournal::Record made;
  bool resumed = mJournal.Find(VRX_UploadJournal::kTaskMade, id.TaskId, id.NodeId, 0, made);
  if (resumed) {
    newId.TaskId = made.host;
    newId.NodeId = made.hostNode;
  } else {
    VRX_UploadJournal::Record mark;
    if (mJournal.Find(VRX_UploadJournal::kTaskMark, id.TaskId, id.NodeId, 0, mark)) {
      const EFound found = FindSentTask(task, mark.mark, newId);
      if (found == kSearchFailed) return kKept;
      resumed = found == kFound;
    }
    if (!resumed) {
      if ((rc = MarkInFlight(VRX_UploadJournal::kTaskMark, id.TaskId, id.NodeId, 0))) return Failed(-3, rc);
      if ((rc = TaskCreate(mHost, 0, &task, &newId))) return Failed(92, rc);
    }
    VRX_UploadJournal::Record r;
    r.kind = VRX_UploadJournal::kTaskMade;
    r.offline = id.TaskId, r.offlineNode = id.NodeId;
    r.host = newId.TaskId, r.hostNode = newId.NodeId;
    if (!mJournal.Add(r)) return Failed(-3, 1003);
  }
  mLastTask = newId;
  if (linked && (rc = TaskLinkToEvent(mHost, 0, newId, target))) return Failed(92, rc), kApplied;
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
    const U16 hostState = state == kModified ? kHostModified : kHostUnmodified;
    if ((mAskDeletions || state == kModified) &&
        !Reconcile(kOfflineDeleted, hostState, kAskDelete, VRX_ReconcileSubject::Task(entry.xTaskId)))
      return kRefused;
    rc = TaskDeleteById(mHost, 0, &entry.xTaskId);
    return rc == 0 || rc == kNoTask ? kApplied : Failed(97, rc);
  }
  if (!(op & (LST_QOP_TASK_WRITE | LST_QOP_TASK_COMMENT))) return Failed(89, op), kRefused;
  if (state == kGone) return AddTask(entry.xTaskId);
  if ((rc = TaskGetById(mStore, 0, &entry.xTaskId, &offline))) return Failed(500, rc);
  if ((rc = TaskGetById(mHost, 0, &entry.xTaskId, &host))) return Failed(501, rc);
  if (state == kModified && mAskModifications &&
      !Reconcile(kOfflineModified, kHostModified, kAskUpdate, VRX_ReconcileSubject::Task(entry.xTaskId)))
    return kRefused;
  const U32 offlineText = offline.Comment;
  offline.Comment = host.Comment;
  if (offline.xEvInstAttId.xEvInstId.xEventId.EventId) {
    // Linked to a meeting made off line: its host instance; a link to an
    // attendance the host no longer has is cleared.
    OVIAPI_xEvInstAttId target;
    if (!LinkTarget(offline.xEvInstAttId, target)) return kKept;
    if (EvInstIdxEqual(&target.xEvInstId, &offline.xEvInstAttId.xEvInstId)) target = offline.xEvInstAttId;
    OVIAPI_EventAttendance attendance;
    rc = EvInstAttGetById(mHost, &target, nullptr, nullptr, &attendance);
    if (rc == kNoEvent || rc == kNoInstance || rc == 0x1321c) memset(&target, 0, sizeof target);
    else if (rc) ShowFailure(502, rc);
    offline.xEvInstAttId = target;
  }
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
