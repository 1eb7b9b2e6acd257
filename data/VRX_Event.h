/* VRX_Event: one cached occurrence (one attendee's attendance of one instance
** of one event) and the three shared record holders behind it.
**
** All occurrences of an event share one VRX_EVENT, all attendances of an
** instance share one VRX_EVENTINSTANCE. Every holder and every VRX_Event is
** reference counted and frees itself when its count drops below 1; no other
** code deletes them. A VRX_Event counts references by holder kind (REFID);
** a kind of 12 or more is counted in the total only.
**
** Alerts (module "VRX_Event"): a holder destroyed while referenced 10
** (event), 20 (instance), 30 (attendance); a VRX_Event destroyed while
** referenced 50; a previous time read without the time-changed bit 55
** (start), 60 (duration), 65 (end).
*/
#ifndef VRX_EVENT_H
#define VRX_EVENT_H

#include "apiframe.h"
#include "ovirecs.h"

class VRX_SharedData;

/* Who holds a reference to a cached event. */
enum REFID {
  kRefCopySet = 0,         // the copy command's temporary set
  kRefIntrayRepeating = 1, // in-tray node of a repeating event
  kRefIntrayEvent = 2,     // in-tray node of an event, selection, quick reply
  kRefIntrayAttendee = 3,  // in-tray node of an attendee
  kRefEventRect = 4,       // an event rectangle of a time-grid column
  kRefNoteList = 5,        // an entry of a note list
  kRefReminders = 6,       // the reminder view's watch list
  kRefBusyTime = 7,        // a busy interval of the group busy-time bar
  kRefDrag = 8,            // a dragged object
  kRefMonthHoliday = 9,    // the holiday shown in a month-view day cell
  kRefCache = 10,          // the item cache itself
  kRefOneDayList = 11,     // the events of one user on one day
  kRefKinds = 12
};

/* Modification-code bit meaning the instance's time changed. */
enum { VRX_MOD_TIME_CHANGED = 0x1000 };

struct VRX_EVENT {
  OVIAPI_Event mEvent;
  S16 mRefCount = 0;

  VRX_EVENT() : mEvent() {}
  ~VRX_EVENT();
  VRX_EVENT(const VRX_EVENT &) = delete;
  VRX_EVENT &operator=(const VRX_EVENT &) = delete;
  void AddReference() { mRefCount++; }
  void DeleteReference();
};

struct VRX_EVENTINSTANCE {
  OVIAPI_EventInstance mInstance;
  U32 mPreviousStart = 0;      // StartTime before the last merged time change
  U32 mPreviousDuration = 0;   // Duration before that change
  S16 mRefCount = 0;

  VRX_EVENTINSTANCE() : mInstance() {}
  ~VRX_EVENTINSTANCE();
  VRX_EVENTINSTANCE(const VRX_EVENTINSTANCE &) = delete;
  VRX_EVENTINSTANCE &operator=(const VRX_EVENTINSTANCE &) = delete;
  void AddReference() { mRefCount++; }
  void DeleteReference();
};

class VRX_Event;

struct VRX_EVENTATTEND {
  OVIAPI_EventAttendance mAttendance;
  VRX_Event *mOwner = nullptr;   // the occurrence created with this record
  S16 mRefCount = 0;

  VRX_EVENTATTEND() : mAttendance() {}
  ~VRX_EVENTATTEND();
  VRX_EVENTATTEND(const VRX_EVENTATTEND &) = delete;
  VRX_EVENTATTEND &operator=(const VRX_EVENTATTEND &) = delete;
  void AddReference() { mRefCount++; }
  void DeleteReference();
};

class VRX_Event {
public:
  VRX_Event() = default;
  ~VRX_Event();
  VRX_Event(const VRX_Event &) = delete;
  VRX_Event &operator=(const VRX_Event &) = delete;

  void Initialize(VRX_EVENT *event, VRX_EVENTINSTANCE *instance, VRX_EVENTATTEND *attendance);

  // ---- reference counting ----
  void AddReferences(int kind);
  /* May destroy the object: do not touch it afterwards. */
  void DeleteReferences(int kind);
  S16 GetTotalReferences() const { return mTotal; }
  U8 GetReferences(int kind) const { return kind >= 0 && kind < kRefKinds ? mCounts[kind] : 0; }

  // ---- modification code ----
  U32 GetModificationCode() const { return mModCode; }
  void SetModificationCode(U32 code) { mModCode = code; }

  // ---- the shared holders (for the item cache) ----
  VRX_EVENT *GetEventHolder() const { return mEvent; }
  VRX_EVENTINSTANCE *GetInstanceHolder() const { return mInstance; }
  VRX_EVENTATTEND *GetAttendanceHolder() const { return mAttend; }

  // ---- read accessors ----
  void GetPtr(const OVIAPI_Event *&out) const { out = &mEvent->mEvent; }
  void GetPtr(const OVIAPI_EventInstance *&out) const { out = &mInstance->mInstance; }
  void GetPtr(const OVIAPI_EventAttendance *&out) const { out = &mAttend->mAttendance; }
  void Get(OVIAPI_Event *event, OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance) const;
  void Get(OVIAPI_EventInstance *instance) const;
  void Get(OVIAPI_EventAttendance *attendance) const;
  void Get(OVIAPI_xEvendId *id) const { *id = mEvent->mEvent.xEventId; }
  void Get(OVIAPI_xInstanceId *id) const { *id = mInstance->mInstance.xEvInstId; }
  void Get(OVIAPI_xEvInstAttId *id) const { *id = mAttend->mAttendance.xEvInstAttId; }
  void Get(unsigned short *eventClass) const { *eventClass = mEvent->mEvent.ClassId; }
  U16 GetImportanceLevel() const { return mEvent->mEvent.ImportanceLevel; }
  U32 GetSecurityLevel() const { return mEvent->mEvent.Security; }
  U32 GetStartTime() const { return mInstance->mInstance.StartTime; }
  U32 GetDuration() const { return mInstance->mInstance.Duration; }
  U32 GetEndTime() const { return GetStartTime() + GetDuration(); }
  U32 GetPreviousStartTime() const;
  U32 GetPreviousDuration() const;
  U32 GetPreviousEndTime() const;
  int IsOwner(const OVIAPI_xItemId *item) const;
  int IsOwnerIdxEqual(const OVIAPI_xItemId *item) const { return IsOwner(item); }
  int IsAttendee(const OVIAPI_xItemId *item) const;
  int OwnerIsOnlyAttendee() const;
  /* A reminder of type bit 8 due: StartTime - ReminderLen < now <= StartTime. */
  int IsUpcoming(U32 now) const;
  /* With the current time (host local time in UTC). */
  int IsReminderOn() const;
  /* With the given UTC time as the current time. */
  int IsReminderOnAt(U32 now) const;
  BaseAccess *GetBaPtr(VRX_SharedData &cache) const;

  // ---- reads of the instance ----
  /* Every attendance of the instance in a new list the caller owns. */
  ERRCODE GetAttendeeList(VRX_SharedData &cache, HLIST *list);
  /* The instance's comment in a buffer the caller frees with free(); empty
  ** for no comment or one larger than largest. */
  char *GetComment(VRX_SharedData &cache, unsigned long largest, unsigned long *size);
  /* The reply of the attendee (null: this occurrence's). */
  ERRCODE GetReplyStatus(VRX_SharedData &cache, int &confirmed, int &attending, OVIAPI_xItemId *attendee);

  /* Writes the reply of the attendee (null: this occurrence's) and merges
  ** it into the database's item cache; with refreshViews the views are
  ** told. Without a database or cache: 86160 and nothing written. */
  ERRCODE SetReplyTo(int confirmed, int attending, int refreshViews, OVIAPI_xItemId *attendee);
  /* The same through the given cache. */
  ERRCODE SetReplyTo(VRX_SharedData &cache, int confirmed, int attending, int refreshViews,
                     OVIAPI_xItemId *attendee);

  // ---- rights of the working user (the cache's viewing context) ----
  /* View right 0, 1 or 3 and modify right 0 or 1; either may be null. */
  ERRCODE GetAccessRights(VRX_SharedData &cache, unsigned short *view, unsigned short *modify);
  ERRCODE GetAccessRights(VRX_SharedData &cache, U32 workMode, unsigned short *view, unsigned short *modify);
  /* Permission level 0 to 4 of user on the occurrence in agenda's view. */
  int GetPermissions(VRX_SharedData &cache, const OVIAPI_xItemId &user, const OVIAPI_xItemId &agenda,
                     int holidayFlag);

private:
  VRX_EVENT *mEvent = nullptr;
  VRX_EVENTINSTANCE *mInstance = nullptr;
  VRX_EVENTATTEND *mAttend = nullptr;
  S16 mTotal = 0;
  U32 mModCode = 0;
  U8 mCounts[kRefKinds] = {};
};

/* A pair ordered by the first, then the second value. */
struct VRD_ViewInfo {
  S32 first;
  S32 second;
};

// ---- compare functions of the utility-library lists ----
int VRX_EventTitleCmpFct(const void *a, const void *b, U32 size);   // VRX_Event**
int VRX_EventTimeCmpFct(const void *a, const void *b, U32 size);    // VRX_Event**
int ViewInfoCmpFct(const void *a, const void *b, U32 size);         // VRD_ViewInfo*
int AlwaysEqualCmpFct(const void *a, const void *b, U32 size);
int SecurityKeyCmp(const void *a, const void *b, U32 size);         // OVIAPI_SecurityKey*
int ItemNameCmpFct(const void *a, const void *b, U32 size);         // OVIAPI_Item*
int GroupNameCmpFct(const void *a, const void *b, U32 size);        // OVIAPI_Group*

/* The instance reaches into the next local day. */
int EventSpanOverManyDays(const OVIAPI_EventInstance *instance);
/* The same with the local start given. */
int EventSpanOverManyDaysLocal(U32 localStart, U32 duration);

// ---- hash values of the ids ----
U32 GetHashKey(const OVIAPI_xEvendId &id);
U32 GetHashKey(const OVIAPI_xInstanceId &id);
U32 GetHashKey(const OVIAPI_xEvInstAttId &id);
U32 GetHashKey(const OVIAPI_xTaskId &id);
U32 GetHashKey(const OVIAPI_xFHId &id);
U32 GetHashKey(const OVIAPI_xAddressBookId &id);

#endif
