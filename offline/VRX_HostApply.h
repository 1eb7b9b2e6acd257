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
** THE ADD JOURNAL
**   An event created on the host is written down (off-line id -> host id,
**   flushed to disk) before anything else is done with it, so that a
**   process ended before its queue entry was removed finishes that event on
**   the next upload instead of creating it a second time. The journal is a
**   file of 16-byte records beside the store; ClearJournal empties it once
**   every queue is empty. */
#ifndef VRX_HOSTAPPLY_H
#define VRX_HOSTAPPLY_H

#include "VRX_String.h"
#include "VRX_UploadReplay.h"
#include "ovirecs.h"

struct BaseAccess;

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

  /* journal: the add journal's path; empty for none. */
  void SetJournal(const VRX_String &journal) { mJournal = journal; }
  void ClearJournal();

  EOutcome ApplyEvent(const LST_QAPI_EVENT &entry) override;
  EOutcome ApplyEvInst(const LST_QAPI_EVINST &entry, HLIST attendances) override;
  EOutcome ApplyTask(const LST_QAPI_TASK &entry) override;

  /* The event the last add created on the host. */
  const OVIAPI_xEvendId &LastCreated() const { return mLastCreated; }

  EState HostEventState(const LST_QAPI_EVENT &entry);
  EState HostEvInstState(const LST_QAPI_EVINST &entry);
  EState HostTaskState(const LST_QAPI_TASK &entry);

protected:
  /* The reconcile question (string ids of both states and the action)
  ** about the entry titled title; true only for Yes. */
  virtual bool Reconcile(U16 offlineState, U16 hostState, U16 action, const VRX_String &title) = 0;
  /* The booking-conflict check of a meeting instance that reached the
  ** host (created or moved); nothing by default. */
  virtual void CheckConflicts(const OVIAPI_xInstanceId &hostInstance) { (void)hostInstance; }
  /* A failed call, shown with its label. */
  virtual void ShowFailure(long label, ERRCODE code);
  /* A change the host refused for good, in words; an error alert. */
  virtual void ShowRefusal(const VRX_String &text);

private:
  EOutcome Failed(long label, ERRCODE code);
  /* The entry being applied, for the words of a refusal. */
  void NoteEntry(int kind, const void *id, size_t size);
  VRX_String DescribeEntry();
  EOutcome AddEvent(const OVIAPI_xEvendId &id);
  EOutcome AddTask(const OVIAPI_xTaskId &id);
  /* The queued attendance changes of an instance that exists on the host. */
  EOutcome ApplyAttendances(HLIST attendances);
  bool JournalFind(const OVIAPI_xEvendId &offline, OVIAPI_xEvendId &host);
  bool JournalAdd(const OVIAPI_xEvendId &offline, const OVIAPI_xEvendId &host);

  BaseAccess *mHost, *mStore;
  OVIAPI_xItemId mUser;
  bool mAskDeletions, mAskModifications;
  OVIAPI_xEvendId mLastCreated = {};
  VRX_String mJournal;
  int mEntryKind = 0;   // 1 event, 2 instance, 3 task
  OVIAPI_xInstanceId mEntryInstance = {};
  OVIAPI_xTaskId mEntryTask = {};
};

#endif
