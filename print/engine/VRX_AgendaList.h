/* The agenda lists: the events and tasks of a range of days of one or more
** users, filed under their owner and under every day they show on, for the
** calendar page jobs and the day grid.
**
**   VRX_AgendaList        every loaded user's VRX_Agenda, in owner-name order
**   VRX_Agenda            one user: three lists of days (timed events, day
**                         events with upcoming events, tasks)
**   VRX_OneDayEventList   the events of one user on one day, with the side-
**                         by-side layout of the overlapping ones
**   VRX_OneDayTaskList    the tasks of one user on one day
**
** Day numbers: 1 = 1 January 1991; day d covers the local minutes
** (d - 1) * 1440 to d * 1440 - 1. Load flags: 2 also day events and
** upcoming events, 4 also tasks (1 is passed by every caller and ignored).
**
** Ownership: the agenda list owns its agendas; a day list is shared by
** reference count between loads and deletes itself when the count reaches
** 0; a day list holds one reference of kind 11 on each of its events (one
** task reference on each task) and owns its placement list. The
** destruction of the agenda list unloads what it loaded and lets the item
** cache collect what only it held.
**
** Every operation returns 0 or the first failing code; the end-of-list code
** 86048 ends a walk.
*/
#ifndef VRX_AGENDALIST_H
#define VRX_AGENDALIST_H

#include <vector>

#include "PR_LocalMinutes.h"
#include "VRX_PlacementRect.h"
#include "VRX_String.h"
#include "morvane/mvdate.h"
#include "ovirecs.h"

class VRX_Event;
class VRX_Task;
class VRX_SharedData;
class VRX_Database;

constexpr U32 kAgendaLoadTimed = 1, kAgendaLoadDayEvents = 2, kAgendaLoadTasks = 4;
constexpr ERRCODE kAgendaEndOfList = 86048, kAgendaNotFound = 86160;

class VRX_OneDayEventList {
public:
  VRX_OneDayEventList() = default;
  VRX_OneDayEventList(const VRX_OneDayEventList &) = delete;
  VRX_OneDayEventList &operator=(const VRX_OneDayEventList &) = delete;

  ERRCODE Initialize(U16 day);
  /* In front; takes a reference of kind 11; sets the modified flag. */
  ERRCODE Add(VRX_Event *event);
  /* A missing entry is success. */
  ERRCODE Delete(VRX_Event *event);
  ERRCODE Delete(const OVIAPI_xEvInstAttId *id);
  ERRCODE DeleteAllEvents();
  ERRCODE Get(const OVIAPI_xEvInstAttId *id, VRX_Event **event);
  ERRCODE GetFirst(VRX_Event **event);
  ERRCODE GetNext(VRX_Event **event);
  /* The side-by-side layout of the day: left and right in thousandths of
  ** the day's column. Each event is laid out with the part of it that lies
  ** on this day, at least one minute long, so a meeting of no duration or
  ** one over several days is placed like any other. Events that only touch
  ** the day (ending at its midnight) are left out. */
  ERRCODE GetFirst(VRX_Event **event, U32 *left, U32 *right);
  ERRCODE GetNext(VRX_Event **event, U32 *left, U32 *right);
  U16 GetDayId() const { return mDay; }
  U32 GetModifiedFlag() const { return mModified; }
  void ResetModifiedFlag() { mModified = 0; }
  ERRCODE IsEmpty(int *empty) const;
  size_t GetCount() const { return mEvents.size(); }
  /* By start time; by class, then title. */
  ERRCODE Sort();
  ERRCODE SortByTitle();
  void AddReference() { mRefCount++; }
  /* 1 when the count reached 0 and the object deleted itself. */
  int DeleteReference();
  U16 GetReferenceCount() const { return mRefCount; }

private:
  ~VRX_OneDayEventList();
  friend class VRX_Agenda;
  struct Entry {
    OVIAPI_xEvInstAttId id;
    VRX_Event *event;
  };
  std::vector<Entry> mEvents;   // front first
  size_t mWalk = 0;
  U16 mDay = 0;
  U16 mRefCount = 0;
  U32 mModified = 0;
  VRX_PlacementRectList mPlacement;
};

class VRX_OneDayTaskList {
public:
  VRX_OneDayTaskList() = default;
  VRX_OneDayTaskList(const VRX_OneDayTaskList &) = delete;
  VRX_OneDayTaskList &operator=(const VRX_OneDayTaskList &) = delete;

  ERRCODE Initialize(U16 day);
  /* A task already on the day is not added again. */
  ERRCODE Add(VRX_Task *task);
  ERRCODE DeleteAllTasks();
  ERRCODE Get(const OVIAPI_xTaskId *id, VRX_Task **task);
  ERRCODE GetFirst(VRX_Task **task);
  ERRCODE GetNext(VRX_Task **task);
  U16 GetDayId() const { return mDay; }
  U32 GetModifiedFlag() const { return mModified; }
  void ResetModifiedFlag() { mModified = 0; }
  ERRCODE IsEmpty(int *empty) const;
  size_t GetCount() const { return mTasks.size(); }
  ERRCODE Sort();
  void AddReference() { mRefCount++; }
  int DeleteReference();
  U16 GetReferenceCount() const { return mRefCount; }

private:
  ~VRX_OneDayTaskList();
  friend class VRX_Agenda;
  struct Entry {
    OVIAPI_xTaskId id;
    VRX_Task *task;
  };
  std::vector<Entry> mTasks;
  size_t mWalk = 0;
  U16 mDay = 0;
  U16 mRefCount = 0;
  U32 mModified = 0;
};

class VRX_Agenda {
public:
  VRX_Agenda() = default;
  ~VRX_Agenda();
  VRX_Agenda(const VRX_Agenda &) = delete;
  VRX_Agenda &operator=(const VRX_Agenda &) = delete;

  ERRCODE Initialize(const OVIAPI_xItemId *owner, VRX_Database &db);
  void GetOwnerId(OVIAPI_xItemId *id) const { *id = mOwnerId; }
  void GetOwnerName(VRX_String *name) const { *name = mOwnerName; }
  const VRX_String &GetOwnerName() const { return mOwnerName; }

  /* Advances each list whose pointer is not null; the code of the last one
  ** advanced. */
  ERRCODE GetFirstDay(VRX_OneDayEventList **events, VRX_OneDayEventList **dayEvents, VRX_OneDayTaskList **tasks);
  ERRCODE GetNextDay(VRX_OneDayEventList **events, VRX_OneDayEventList **dayEvents, VRX_OneDayTaskList **tasks);
  ERRCODE GetOneDayEventList(U16 day, VRX_OneDayEventList **list);
  ERRCODE GetOneDayDayEventList(U16 day, VRX_OneDayEventList **list);
  ERRCODE GetOneDayTaskList(U16 day, VRX_OneDayTaskList **list);
  /* The same by the date's day number. */
  ERRCODE GetOneDayEventList(MV_DATE *date, VRX_OneDayEventList **list);
  ERRCODE GetOneDayDayEventList(MV_DATE *date, VRX_OneDayEventList **list);
  ERRCODE GetOneDayTaskList(MV_DATE *date, VRX_OneDayTaskList **list);

  ERRCODE AddEmptyDays(U32 flags, U16 first, U16 last);
  /* A day that is not loaded is a failure. */
  ERRCODE DeleteDays(U32 flags, U16 first, U16 last);
  ERRCODE AddOrUpdateEvent(VRX_Event *event);
  ERRCODE AddOrUpdateDayEvent(VRX_Event *event);
  ERRCODE AddOrUpdateUpcomingEvent(VRX_Event *event);
  ERRCODE AddOrUpdateTask(VRX_Task *task);
  ERRCODE DeleteAllEvents(const OVIAPI_xEvInstAttId *id);
  void ResetAllModifiedFlags();
  ERRCODE SortModifiedDays();
  size_t CountDays() const { return mEventDays.size() + mDayEventDays.size() + mTaskDays.size(); }

private:
  OVIAPI_xItemId mOwnerId = {0, 0};
  VRX_String mOwnerName;
  std::vector<VRX_OneDayEventList *> mEventDays;      // in the order added
  std::vector<VRX_OneDayEventList *> mDayEventDays;
  std::vector<VRX_OneDayTaskList *> mTaskDays;
  size_t mEventWalk = 0, mDayEventWalk = 0, mTaskWalk = 0;
  PR_LocalMinutes mLocal;   // the events' local start minutes
};

class VRX_AgendaList {
public:
  explicit VRX_AgendaList(VRX_SharedData &cache);
  ~VRX_AgendaList();
  VRX_AgendaList(const VRX_AgendaList &) = delete;
  VRX_AgendaList &operator=(const VRX_AgendaList &) = delete;

  ERRCODE Initialize();
  ERRCODE LoadDays(U32 flags, const OVIAPI_xItemId *user, U16 first, U16 last);
  /* Replaces the previous load by days first to last of every user. */
  ERRCODE LoadDays(U32 flags, const std::vector<OVIAPI_xItemId> &users, U16 first, U16 last);
  ERRCODE GetFirst(VRX_Agenda **agenda);
  ERRCODE GetNext(VRX_Agenda **agenda);
  ERRCODE Get(const OVIAPI_xItemId *owner, VRX_Agenda **agenda);

  ERRCODE AddDays(U32 flags, const std::vector<OVIAPI_xItemId> &users, U16 first, U16 last);
  ERRCODE AddEmptyDays(U32 flags, const std::vector<OVIAPI_xItemId> &users, U16 first, U16 last);
  ERRCODE DeleteDays(U32 flags, const std::vector<OVIAPI_xItemId> &users, U16 first, U16 last);
  /* Filed under the attendee's agenda; an attendee or owner without one is
  ** skipped. */
  ERRCODE AddOrUpdateEvent(VRX_Event *event);
  ERRCODE AddOrUpdateDayEvent(VRX_Event *event);
  ERRCODE AddOrUpdateUpcomingEvent(VRX_Event *event);
  ERRCODE AddOrUpdateTask(VRX_Task *task);
  ERRCODE DeleteAllEvents(const OVIAPI_xEvInstAttId *id);
  ERRCODE SortModifiedDays();
  ERRCODE Sort();
  size_t GetCount() const { return mAgendas.size(); }
  U16 GetFirstDay() const { return mFirstDay; }
  U16 GetLastDay() const { return mLastDay; }

private:
  VRX_Agenda *Find(const OVIAPI_xItemId &owner) const;

  std::vector<VRX_Agenda *> mAgendas;   // owned, front first until sorted
  bool mInitialized = false;
  size_t mWalk = 0;
  VRX_SharedData &mSharedData;
  U16 mFirstDay = 0;
  U16 mLastDay = 0;
  std::vector<OVIAPI_xItemId> mUsers;   // the users of the last load
  bool mLoaded = false;
  U32 mFlags = 1;
};

/* Owner names in printout form bytewise over the shorter length, then the
** shorter first (VRX_Agenda**). */
int VRX_AgendaCmpFct(const void *a, const void *b, U32 size);

#endif
