/* VRX_Task: a task kept by the item cache, reference counted, and the task
** logic of the views: sort order, the days a task shows on, reminders,
** comment and the working user's rights.
**
** The record comes first, so a pointer to the object is a pointer to the
** record. The cache creates the object, fills the record and takes its own
** references; a holder calls AddReference and later DeleteReference, which
** frees the object when the count drops below 1. Destroying an object that
** still has holders shows the unexpected-error alert (module "VRX_Task",
** label 200) and goes on.
**
** All times are unsigned UTC minutes.
*/
#ifndef VRX_TASK_H
#define VRX_TASK_H

#include "VRX_ViewingContext.h"
#include "apiframe.h"
#include "ovirecs.h"

class VRX_SharedData;

class VRX_Task {
public:
  OVIAPI_Task mTask;        // the server record
  U32 mModification = 0;    // the cache's modification bits
  S16 mRefCount = 0;        // number of holders

  VRX_Task() : mTask() {}
  ~VRX_Task();
  VRX_Task(const VRX_Task &) = delete;
  VRX_Task &operator=(const VRX_Task &) = delete;

  void AddReference() { mRefCount++; }
  /* May destroy the object: do not touch it afterwards. */
  void DeleteReference();

  void GetPtr(const OVIAPI_Task *&out) const { out = &mTask; }
  void Get(OVIAPI_xTaskId *id) const { *id = mTask.xTaskId; }
  void Get(OVIAPI_Task *task) const { *task = mTask; }

  // ---- reminders ----
  /* The reminder's type has a bit of mask and now lies in the lead time
  ** before the must-start (due) time, both ends included. */
  int IsMustStartTimeAlarm(unsigned long now, unsigned char mask) const;
  int IsDueTimeAlarm(unsigned long now, unsigned char mask) const;
  int MustStartTimeIsUpcoming(unsigned long now) const { return IsMustStartTimeAlarm(now, 8); }
  int DueTimeIsUpcoming(unsigned long now) const { return IsDueTimeAlarm(now, 8); }
  int IsUpcoming(unsigned long now, int &mustStart, int &due) const;
  /* A reminder is set and, unless its type has bit 8, its time is at most
  ** a day past; with the current time, or the one given. */
  int IsTaskReminderOn() const;
  int IsTaskReminderOnAt(unsigned long now) const;

  /* The task shows on the local day from the UTC minute day to its last
  ** minute dayEnd (a day of a clock change is 23 or 25 hours long). */
  int IsActive(unsigned long day, unsigned long dayEnd, unsigned long now) const;

  /* The comment in a buffer the caller frees with free(); empty when there
  ** is none or it is longer than maximum; null after a failed read (shown). */
  char *GetComment(VRX_SharedData &cache, unsigned long maximum, unsigned long *length) const;
  static BaseAccess *GetBaPtr(VRX_SharedData &cache);

  // ---- rights of the working user (the cache's viewing context) ----
  /* Read right 0, 1 or 3 and write right 0 or 1; either may be null. */
  ERRCODE GetAccessRights(VRX_SharedData &cache, unsigned short *read, unsigned short *write) const;
  ERRCODE GetAccessRights(VRX_SharedData &cache, U32 workMode, unsigned short *read,
                          unsigned short *write) const;
  /* 2 the item may modify the task, 1 view it fully, 0 neither. Throws
  ** 1003 when the rights cannot be computed. */
  int GetPermissions(VRX_SharedData &cache, const OVIAPI_xItemId &item, const OVIAPI_xItemId &agenda) const;

  static int IsBetween(unsigned long x, unsigned long low, unsigned long high) { return low <= x && x <= high; }
};

/* Due time, then higher priority, then lower completion first (VRX_Task**). */
int VRX_TaskCmpFct(const void *a, const void *b, U32 size);

#endif
