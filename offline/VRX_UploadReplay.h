/* VRX_UploadReplay: the replay of the off-line change queues onto the
** host, one entry at a time: every event entry before any instance entry,
** every instance entry before any task entry; inside a queue deletions
** first and, among instances, time changes next.
**
** INVARIANTS
**   (1) An entry leaves its queue only after VRX_UploadApply answered
**       kApplied or kRefused (by the user, or by the host for good) for
**       it; after kKept (a write or a read failed otherwise) the entry and
**       every later one stay queued and the replay stops, so a second
**       upload starts with it.
**   (2) IsCancelled is tested before every entry; a cancel leaves the
**       entries not yet replayed in their queues.
**   (3) A fetch that finds no entry although its counter says there is one
**       still counts the entry as done, so the loop always ends. */
#ifndef VRX_UPLOADREPLAY_H
#define VRX_UPLOADREPLAY_H

#include "lstqapi.h"
#include "morvane/list.h"

struct BaseAccess;
class VRX_Upload;
class VRX_LSTHooks;

/* What one queued change does to the host. */
class VRX_UploadApply {
public:
  enum EOutcome { kApplied = 0, kRefused = 1, kKept = 2 };
  virtual ~VRX_UploadApply();
  virtual EOutcome ApplyEvent(const LST_QAPI_EVENT &entry) = 0;
  /* attendances: the queued attendance entries of the instance, or null. */
  virtual EOutcome ApplyEvInst(const LST_QAPI_EVINST &entry, HLIST attendances) = 0;
  virtual EOutcome ApplyTask(const LST_QAPI_TASK &entry) = 0;
};

class VRX_UploadReplay {
public:
  enum { kCaptionMeetings = 21408, kCaptionTasks = 21409, kCancelQuestion = 22396 };

  /* store: the open local-store session of the upload (not owned). */
  VRX_UploadReplay(BaseAccess *store, VRX_UploadApply &apply) : mStore(store), mApply(apply) {}

  /* Reads the three queue sizes; store failures raise 1003 (labels 6, 7, 8). */
  void LoadCounts();
  U32 EventCount() const { return mEventQueueCount; }
  U32 InstanceCount() const { return mInstanceQueueCount; }
  U32 TaskCount() const { return mTaskQueueCount; }
  /* LoadCounts; with nothing queued warns "There are no entries in your
  ** off-line Agenda to upload." and answers false. */
  bool CheckQueued(VRX_LSTHooks &hooks);
  bool AnyQueued() const { return mEventQueueCount || mInstanceQueueCount || mTaskQueueCount; }

  /* Replays until the queues are empty, the upload is cancelled or an
  ** entry could not be applied (then false). */
  bool UploadRecord(VRX_Upload &upload);

  /* The next entry of each queue by the priority above; false at its end. */
  bool QueueEventGet(LST_QAPI_EVENT &entry);
  /* attendances receives the picked instance's attendance entries (the
  ** caller destroys the list). */
  bool QueueEvInstGet(LST_QAPI_EVINST &entry, HLIST &attendances);
  bool QueueTaskGet(LST_QAPI_TASK &entry);

private:
  BaseAccess *mStore;
  VRX_UploadApply &mApply;
  U32 mEventQueueCount = 0;
  U32 mTaskQueueCount = 0;
  U32 mInstanceQueueCount = 0;
};

#endif
