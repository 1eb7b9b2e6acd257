/* VRX_HostApply: one queued off-line change applied to the host, read from
** the local store's session and written through the host's session.
**
** THE HOST'S COPY
**   gone      only a not-found code of that kind of record (event 0x1321a;
**             instance 0x1321a, 0x1321b; attendance 0x1321c; task
**             0x1325d); any other failed read keeps the entry (kKept)
**   modified  its checksum differs from the one queued with the entry
** An off-line deletion tests the host copy as the other kinds do, so a
** change made on the host meanwhile is asked about, never deleted silently.
** A failed write keeps the entry (kKept); the replay stops there. A write
** the host refuses for good (VRX_UploadRefusal) is told in words and the
** entry leaves the queue (kRefused): the replay goes on with the next.
**
** THE JOURNAL (VRX_UploadJournal)
**   Before an event or a task is created on the host it is marked in
**   flight, with the host's clock; the host's id is written down as soon as
**   the host answered. A later upload finishes a creation written down
**   instead of making it again, and for one only marked looks on the host
**   for the owner's record of the same title and times created since the
**   mark (and not claimed by another creation): found, it is adopted; else
**   it is sent again. A failed search keeps the entry (kKept).
**
** A DATE ADDED OFF LINE to a meeting on the host becomes a new instance of
**   that meeting, with the off-line date's attendees, written through the
**   event editor; it is marked in flight and written down like a creation.
**   A date of a meeting made off line went with the meeting.
**
** LINKED TASKS
**   A task linked to a meeting is created unlinked, then linked to the
**   signed-in user's attendance on the host instance: the one the upload
**   created for the off-line instance (the attendance map, or the journal
**   for a creation of an earlier upload), else the same instance, which was
**   on the host already. */
#ifndef VRX_HOSTAPPLY_H
#define VRX_HOSTAPPLY_H

#include <vector>

#include "VRX_String.h"
#include "VRX_UploadJournal.h"
#include "VRX_UploadReplay.h"
#include "ovirecs.h"

struct BaseAccess;
class VRX_Event_Editor;

/* What a reconcile question is about: an event, an instance (also for its
** attendances) or a task. */
struct VRX_ReconcileSubject {
  enum EKind { kEvent, kInstance, kTask };
  EKind kind = kEvent;
  OVIAPI_xEvendId event = {};
  OVIAPI_xInstanceId instance = {};
  OVIAPI_xTaskId task = {};
  static VRX_ReconcileSubject Event(const OVIAPI_xEvendId &id)
  {
    VRX_ReconcileSubject s;
    s.event = id;
    return s;
  }
  static VRX_ReconcileSubject Instance(const OVIAPI_xInstanceId &id)
  {
    VRX_ReconcileSubject s;
    s.kind = kInstance;
    s.instance = id;
    return s;
  }
  static VRX_ReconcileSubject Task(const OVIAPI_xTaskId &id)
  {
    VRX_ReconcileSubject s;
    s.kind = kTask;
    s.task = id;
    return s;
  }
};

class VRX_HostApply : public VRX_UploadApply {
public:
  enum EState { kGone, kModified, kUnchanged, kUnknown };

  /* host, store: open sessions (not owned); user: the signed-in user. */
  VRX_HostApply(BaseAccess *host, BaseAccess *store, const OVIAPI_xItemId &user, bool reconcileDeletions,
                bool reconcileModifications)
      : mHost(host), mStore(store), mUser(user), mAskDeletions(reconcileDeletions),
        mAskModifications(reconcileModifications)
  {
  }
  ~VRX_HostApply() override;
  VRX_HostApply(const VRX_HostApply &) = delete;
  VRX_HostApply &operator=(const VRX_HostApply &) = delete;

  /* journal: the journal's path; empty for none. */
  void SetJournal(const VRX_String &journal);
  void ClearJournal();

  EOutcome ApplyEvent(const LST_QAPI_EVENT &entry) override;
  EOutcome ApplyEvInst(const LST_QAPI_EVINST &entry, HLIST attendances) override;
  EOutcome ApplyTask(const LST_QAPI_TASK &entry) override;

  /* The event the last add created on the host. */
  const OVIAPI_xEvendId &LastCreated() const { return mLastCreated; }
  /* The task the last task add created (or adopted) on the host. */
  const OVIAPI_xTaskId &LastTask() const { return mLastTask; }

  EState HostEventState(const LST_QAPI_EVENT &entry);
  EState HostEvInstState(const LST_QAPI_EVINST &entry);
  EState HostTaskState(const LST_QAPI_TASK &entry);

protected:
  /* The reconcile question (string ids of both states and the action)
  ** about the entry; true only for Yes. */
  virtual bool Reconcile(U16 offlineState, U16 hostState, U16 action, const VRX_ReconcileSubject &about) = 0;
  /* The booking-conflict check of a meeting instance that reached the
  ** host (created or moved); nothing by default. */
  virtual void CheckConflicts(const OVIAPI_xInstanceId &hostInstance) { (void)hostInstance; }
  /* A failed call, shown with its label. */
  virtual void ShowFailure(long label, ERRCODE code);
  /* A change the host refused for good, in words; an error alert. */
  virtual void ShowRefusal(const VRX_String &text);
  /* The event editor that adds a date made off line to a host meeting
  ** (the caller owns it); a CEventEditor by default. */
  virtual VRX_Event_Editor *NewEventEditor();

private:
  enum EFound { kFound, kNotFound, kSearchFailed };
  EOutcome Failed(long label, ERRCODE code);
  /* The entry being applied, for the words of a refusal. */
  void NoteEntry(int kind, const void *id, size_t size);
  VRX_String DescribeEntry();
  EOutcome AddEvent(const OVIAPI_xEvendId &id);
  EOutcome AddTask(const OVIAPI_xTaskId &id);
  /* A date added off line to a meeting: a new instance of the host's
  ** meeting, written by the event editor as an edit of it would be. */
  EOutcome AddInstance(const OVIAPI_xInstanceId &id);
  /* The in-flight mark of a creation about to be sent (0, or the failure). */
  ERRCODE MarkInFlight(U32 kind, U32 offline, U16 node, U16 instance);
  /* Whose records a creation may have made on the host. */
  std::vector<OVIAPI_xItemId> Owners(const OVIAPI_xItemId &offlineOwner) const;
  EFound FindSentEvent(const OVIAPI_Event &event, const std::vector<OVIAPI_EventInstance> &instances, U32 mark,
                       OVIAPI_xEvendId &found);
  EFound FindSentTask(const OVIAPI_Task &task, U32 mark, OVIAPI_xTaskId &found);
  /* Off-line instance -> host instance, for the signed-in user's attendance. */
  bool MapAttendance(const OVIAPI_xInstanceId &offline, const OVIAPI_xInstanceId &host);
  /* The host attendance a task linked off line to link is linked to; false
  ** when it could not be found out. */
  bool LinkTarget(const OVIAPI_xEvInstAttId &link, OVIAPI_xEvInstAttId &target);
  /* The queued attendance changes of an instance that exists on the host,
  ** each applied or told: kKept only when one must wait for the next upload. */
  EOutcome ApplyAttendances(HLIST attendances);
  EOutcome ApplyAttendance(const LST_QAPI_EVINSTATT &change);

  BaseAccess *mHost, *mStore;
  OVIAPI_xItemId mUser;
  bool mAskDeletions, mAskModifications;
  OVIAPI_xEvendId mLastCreated = {};
  OVIAPI_xTaskId mLastTask = {};
  VRX_UploadJournal mJournal;
  /* The signed-in user's attendance on an off-line instance -> his
  ** attendance on the instance created for it on the host (16-byte ids). */
  HLIST mUploadAttendanceMap = nullptr;
  int mEntryKind = 0;   // 1 event, 2 instance, 3 task
  OVIAPI_xInstanceId mEntryInstance = {};
  OVIAPI_xTaskId mEntryTask = {};
};

#endif
