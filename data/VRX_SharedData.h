/* VRX_SharedData: the item cache. Every view reads the events, tasks,
** address books and entries it shows from here; each downloaded object is
** kept once, reference counted, in hash tables keyed by its server id, and
** changed objects wait on modification lists until the views are told.
** It also keeps small move-to-front caches of item records (100), their
** short form (200) and security records (100).
**
** Owned by VRX_Database. Every server call uses the session the session
** reference points to at the time of the call.
**
** Lookups by id take no reference and report "not found" by a null result
** and 86160 (86048 for an instance), never by an alert; any other list
** failure shows the unexpected-service-error alert (module
** "VRX_SharedData") with the lookup's label and returns the code.
*/
#ifndef VRX_SHAREDDATA_H
#define VRX_SHAREDDATA_H

#include <vector>

#include "VRX_DataNotifier.h"
#include "VRX_Event.h"
#include "VRX_HashList.h"
#include "VRX_ItemRights.h"
#include "VRX_ViewingContext.h"
#include "apiframe.h"
#include "morvane/list.h"
#include "oviabook.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_Task;
class VRX_AddressBook;
class VRX_ABSubRec;
class VRX_XItemMap;
class VRX_XEventMap;
class VRX_XTaskMap;
class VRX_XABSubRecMap;
class VRX_AutoSet;

/* The filters of an extended task selection; zero upper bounds are open. */
struct VRX_TaskSelection {
  U32 include = 0, exclude = 0;
  const OVIAPI_xItemId *owner = nullptr;
  const OVIAPI_xTaskId *task = nullptr;
  const OVIAPI_xTaskId *parent = nullptr;
  const OVIAPI_xEvInstAttId *attendance = nullptr;
  const OVIAPI_xProjectId *project = nullptr;
  const OVIAPI_xClassId *cls = nullptr;
  U32 startedFrom = 0, startedTo = 0, mustStartFrom = 0, mustStartTo = 0, dueFrom = 0, dueTo = 0;
  U32 dueRemFrom = 0, dueRemTo = 0, mustRemFrom = 0, mustRemTo = 0;
  U8 priorityFrom = 0, priorityTo = 0, completionFrom = 0, completionTo = 0;
};

/* The short form of an item record. */
struct VRX_ItemData {
  OVIAPI_xItemId xItemId;
  U16 Class;                   // 1 a resource, any other a user
  U32 NotificationMechanism;
  OVIAPI_OperPref OperatingPrefs;
};

class VRX_SharedData : public VRX_RightsSource {
public:
  enum { kItemCacheMax = 100, kSecurityCacheMax = 100, kItemDataCacheMax = 200 };

  VRX_SharedData(VRX_Database &db, BaseAccess *&session, BaseAccess *&abSession);
  ~VRX_SharedData() override;
  VRX_SharedData(const VRX_SharedData &) = delete;
  VRX_SharedData &operator=(const VRX_SharedData &) = delete;

  /* Builds the tables and caches; the first failure is shown (label 540)
  ** and returned. */
  ERRCODE Initialize();

  BaseAccess *GetSession() const { return mSession; }
  BaseAccess *GetABSession() const { return mABSession; }
  VRX_Database &GetDatabase() const { return mDb; }

  // ---- lookups by id ----
  ERRCODE Get(VRX_Event **out, OVIAPI_xEvInstAttId *id);
  ERRCODE Get(VRX_Event **out, OVIAPI_xInstanceId *id);
  ERRCODE Get(VRX_Task **out, OVIAPI_xTaskId *id);
  ERRCODE Get(VRX_AddressBook *&out, const OVIAPI_xAddressBookId &id);
  ERRCODE Get(VRX_ABSubRec *&out, const OVIAPI_xFHId &id);

  // ---- merging ----
  /* mode 0 merges event, instance and attendance, 1 the attendance only;
  ** code 0 added, 1 modified (an uncached occurrence is then not added),
  ** 2 deleted. */
  ERRCODE AddOrUpdate(OVIAPI_Event *event, OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance,
                      VRX_Event **out, U32 mode, U32 code);
  static U32 EventDifference(const OVIAPI_Event &fresh, const OVIAPI_Event &cached);
  static U32 EventInstanceDifference(const OVIAPI_EventInstance &fresh, const OVIAPI_EventInstance &cached);
  static U32 EventAttendDifference(const OVIAPI_EventAttendance &fresh, const OVIAPI_EventAttendance &cached);
  /* opMode 0 adds bits, 1 sets the code, 2 removes bits. */
  ERRCODE EventOpCodeUpdate(VRX_Event *ev, U32 opMode, U32 bits);
  ERRCODE EventOpCodeUpdate(OVIAPI_xEvendId *id, U32 opMode, U32 bits);
  ERRCODE EventOpCodeUpdate(OVIAPI_xInstanceId *id, U32 opMode, U32 bits);

  /* Re-reads what the caller changed and merges it; code 2 marks the
  ** cached occurrences deleted. */
  ERRCODE Refresh(OVIAPI_xEvendId *id, U32 code);
  ERRCODE Refresh(OVIAPI_xInstanceId *id, U32 code);
  ERRCODE Refresh(OVIAPI_xEvInstAttId *id, U32 code);

  // ---- modification lists and notices ----
  /* 1 events, 2 tasks, 4 entries, 8 address books: the lists not empty. */
  U32 FindModifications();
  ERRCODE ClearModificationLists(U32 mask);
  ERRCODE FlushModificationLists();
  /* enumMode 0 every occurrence, 1 one per instance; 86048 at the end. */
  ERRCODE GetFirstModification(unsigned long *code, VRX_Event **ev, U32 enumMode);
  ERRCODE GetNextModification(unsigned long *code, VRX_Event **ev, U32 enumMode);
  /* Tells the views (null: all) what changed, clears the lists and, with
  ** collectMode 0, collects. */
  ERRCODE RefreshViews(VRX_DataView *view, U32 collectMode);
  ERRCODE RefreshViews(VRX_DataFrame &frame, U32 collectMode);
  /* Task, address-book and entry lists: 86048 at the end. */
  ERRCODE GetFirstModification(unsigned long *code, VRX_Task **task);
  ERRCODE GetNextModification(unsigned long *code, VRX_Task **task);
  ERRCODE GetFirstModification(unsigned long &code, VRX_AddressBook *&book);
  ERRCODE GetNextModification(unsigned long &code, VRX_AddressBook *&book);
  ERRCODE GetFirstModification(unsigned long &code, VRX_ABSubRec *&entry);
  ERRCODE GetNextModification(unsigned long &code, VRX_ABSubRec *&entry);

  // ---- tasks, address books and entries ----
  /* code 0 added, 1 modified (an uncached object is then not added), 2
  ** deleted. */
  ERRCODE AddOrUpdate(OVIAPI_Task *task, VRX_Task **out, U32 code);
  ERRCODE AddOrUpdate(const OVIAPI_AddressBook &book, VRX_AddressBook **out, U32 code);
  ERRCODE AddOrUpdate(const OVIAPI_AddressBookSubEntry &entry, VRX_ABSubRec **out, U32 code);
  static U32 TaskDifference(const OVIAPI_Task &fresh, const OVIAPI_Task &cached);
  /* opMode 0 adds bits, 1 sets the code, 2 removes bits. */
  ERRCODE TaskOpCodeUpdate(VRX_Task *task, U32 opMode, U32 bits);
  ERRCODE AddrBookOpCodeUpdate(VRX_AddressBook *book, U32 opMode, U32 bits);
  ERRCODE ABSubRecOpCodeUpdate(VRX_ABSubRec *entry, U32 opMode, U32 bits);
  ERRCODE Refresh(OVIAPI_xTaskId *id, U32 code);
  ERRCODE Refresh(const OVIAPI_xFHId &id, U32 code);
  ERRCODE Refresh(const OVIAPI_AddressBookEntry &entry, U32 code);
  ERRCODE Refresh(const OVIAPI_xAddressBookId &id, U32 code);
  /* The short form of an entry; texts cut to their width. */
  static void ABRecToSubRec(OVIAPI_AddressBookSubEntry &sub, const OVIAPI_AddressBookEntry &entry);

  // ---- whole refreshes ----
  /* The views drop and reload everything; then flush and collect. */
  ERRCODE GlobalRefresh();
  /* Empties the item and item-data caches; the first failing code. */
  ERRCODE RefreshItems();
  /* The views reload their address books. */
  ERRCODE RefreshAddressBooks();
  /* Whether the items have invitations not yet answered from the last
  ** seven days on; with since, only those created at or after it. */
  ERRCODE CheckForNewEntries(int *hasNew, HLIST items);
  ERRCODE CheckForNewEntries(int *hasNew, HLIST items, unsigned long since);

  // ---- collection ----
  /* Frees the occurrences only the cache holds, then the record holders
  ** only their tables hold. Nothing while collection is suspended. */
  ERRCODE EventGarbageCollect();
  ERRCODE GarbageCollect(VRX_Event *ev);
  ERRCODE TaskGarbageCollect();
  ERRCODE ABSubRecGarbageCollect();
  ERRCODE AddrBookGarbageCollect();
  ERRCODE GarbageCollect(VRX_Task *task);
  ERRCODE GarbageCollect(VRX_ABSubRec *entry);
  ERRCODE GarbageCollect(VRX_AddressBook *book);
  /* The four collections in order; the last one's result. */
  ERRCODE CollectAll();
  void SuspendCollection(int suspend) { mCollectionSuspended = suspend ? 1 : 0; }
  int CollectionSuspended() const { return mCollectionSuspended; }

  // ---- downloads ----
  /* Attendances of the items in the range, merged; the result list (made
  ** when *result is null) maps attendance ids to occurrences. */
  ERRCODE Download(HLIST items, U32 from, U32 to, U32 reminderFrom, U32 reminderTo, U32 notifyMask, U32 include,
                   U32 exclude, HLIST *result);
  /* Local days first to last; flags 2 leave out refused invitations, 1
  ** adds the reminders due after the range. */
  ERRCODE Download(HLIST items, U16 firstDay, U16 lastDay, HLIST *result, U32 flags);
  ERRCODE Download(const OVIAPI_xItemId *item, U16 firstDay, U16 lastDay, HLIST *result, U32 flags);
  ERRCODE Download(const OVIAPI_xItemId &item, U16 firstDay, U16 lastDay, VRX_XEventMap &result, U32 flags);
  ERRCODE Download(const VRX_XItemMap &items, U16 firstDay, U16 lastDay, VRX_XEventMap &result, U32 flags);
  /* Reminders due up to the last minute of the local day, at any time. */
  ERRCODE DownloadUpcomingEvents(HLIST items, U16 day, HLIST *result);
  /* Invitations not answered, accepted, refused. */
  ERRCODE DownloadNewEvents(const OVIAPI_xItemId *item, U32 from, U32 to, HLIST *result);
  ERRCODE DownloadAcceptedEvents(const OVIAPI_xItemId *item, U32 from, U32 to, HLIST *result);
  ERRCODE DownloadRefusedEvents(const OVIAPI_xItemId *item, U32 from, U32 to, HLIST *result);
  /* Reminders due up to time, from time - lead on (lead 0: any time). */
  ERRCODE DownloadEventsWithReminderOn(const OVIAPI_xItemId *item, U32 time, U32 lead, HLIST *result);
  /* The owner's instances in the range, each with the owner's attendance
  ** or an empty one. */
  ERRCODE DownloadOwnedEvents(const OVIAPI_xItemId *owner, U32 from, U32 to, U32 include, U32 exclude,
                              HLIST *result);
  ERRCODE DownloadSentOutEvents(const OVIAPI_xItemId *item, U32 from, U32 to, HLIST *result);
  /* Every instance the item attends; without an item nothing is merged.
  ** A missing event answers 78362 without an alert. */
  ERRCODE DownloadInstances(const OVIAPI_xEvendId *event, OVIAPI_xItemId *item, HLIST *result);
  ERRCODE DownloadOwnedInstances(const OVIAPI_xEvendId *event, OVIAPI_xItemId *owner, HLIST *result);
  /* Every attendance of the instance; a missing one answers 78363. */
  ERRCODE DownloadAttendees(const OVIAPI_xInstanceId *instance, HLIST *result);
  ERRCODE DownloadOwnedAttendee(const OVIAPI_xInstanceId *instance, OVIAPI_xItemId *owner, VRX_Event **out);
  /* Events of the items overlapping from..to, refused invitations left
  ** out. Where the server's selection could miss an overlap the range is
  ** widened to the half day and the result trimmed back to the range. */
  ERRCODE DownloadConflictingEvents(HLIST items, U32 from, U32 to, HLIST *result);
  ERRCODE DownloadConflictingEvents(VRX_XItemMap &items, U32 from, U32 to, VRX_XEventMap &result);
  static ERRCODE CreateEventResult(HLIST *result);
  /* After a new read of the local days into after: each occurrence of the
  ** read before that after lacks and that lies in the days is read again
  ** by itself; one the server no longer has (or no longer lets the user
  ** see) is marked deleted, so that every view drops it, and one it still
  ** has, moved off the days or changed, is merged as modified. */
  ERRCODE RereadMissing(const std::vector<OVIAPI_xEvInstAttId> &before, VRX_XEventMap &after, U16 firstDay,
                        U16 lastDay);
  /* The UTC minutes from the start of the first local day to the last
  ** minute of the last. */
  static void DayRange(U16 firstDay, U16 lastDay, U32 &from, U32 &to);

  // ---- task downloads: a result list always, a task found twice listed once ----
  /* Extended selection; from a server before "A.02.53" nothing is read. */
  ERRCODE DownloadTasks(const VRX_TaskSelection &filters, HLIST *result);
  ERRCODE DownloadTasks(U32 include, U32 exclude, const OVIAPI_xItemId *owner, OVIAPI_xTaskId *task,
                        OVIAPI_xTaskId *parent, OVIAPI_xEvInstAttId *attendance, OVIAPI_xProjectId *project,
                        OVIAPI_xClassId *cls, U32 startedFrom, U32 startedTo, U32 mustStartFrom, U32 mustStartTo,
                        U32 dueFrom, U32 dueTo, U32 dueRemFrom, U32 dueRemTo, U32 mustRemFrom, U32 mustRemTo,
                        U8 priorityFrom, U8 priorityTo, U8 completionFrom, U8 completionTo, HLIST *result);
  /* Plain selection; null ids are not tested. */
  ERRCODE DownloadTasks(U32 include, U32 exclude, const OVIAPI_xItemId *owner, OVIAPI_xTaskId *task,
                        OVIAPI_xEvInstAttId *attendance, OVIAPI_xProjectId *project, OVIAPI_xClassId *cls,
                        HLIST *result);
  /* The tasks of a set already selected. */
  ERRCODE DownloadTasks(VRX_AutoSet &set, HLIST *result);
  ERRCODE DownloadAllTasks(const OVIAPI_xItemId *owner, HLIST *result);
  ERRCODE DownloadCompletedTasks(const OVIAPI_xItemId *owner, HLIST *result);
  ERRCODE DownloadUncompletedTasks(const OVIAPI_xItemId *owner, HLIST *result);
  ERRCODE DownloadLinkedTasks(OVIAPI_xEvInstAttId *attendance, HLIST *result);
  /* The owner's tasks shown between start and end (UTC minutes). */
  ERRCODE DownloadActiveTasks(U32 include, U32 exclude, const OVIAPI_xItemId *owner, U32 start, U32 end,
                              HLIST *result);
  /* Local days first to last, overdue tasks up to the reference day; flags
  ** 1 adds the reminders due by the end of the day after. */
  ERRCODE DownloadTasks(const OVIAPI_xItemId *item, U16 firstDay, U16 lastDay, U16 refDay, HLIST *result,
                        U32 flags);
  ERRCODE DownloadTasks(const OVIAPI_xItemId *item, U16 day, U16 refDay, HLIST *result, U32 flags);
  ERRCODE DownloadTasks(const OVIAPI_xItemId &item, U16 firstDay, U16 lastDay, U16 refDay, VRX_XTaskMap &result,
                        U32 flags);
  ERRCODE DownloadTasks(const OVIAPI_xItemId &item, U16 day, U16 refDay, VRX_XTaskMap &result, U32 flags);
  /* Reminders due by the last minute of the local day. */
  ERRCODE DownloadUpcomingTasks(const OVIAPI_xItemId *item, U16 day, HLIST *result);
  ERRCODE DownloadUpcomingTasks(const OVIAPI_xItemId &item, U16 day, VRX_XTaskMap &result);
  /* Reminders due up to time of tasks due from time - lead on (lead 0:
  ** from the start). */
  ERRCODE DownloadTasksWithReminderOn(const OVIAPI_xItemId *item, U32 time, U32 lead, HLIST *result);
  static ERRCODE CreateTaskResult(HLIST *result);

  // ---- address-book downloads: failures throw 1003 ----
  ERRCODE DownloadAddressBook(const OVIAPI_xAddressBookId &id, VRX_AddressBook *&book);
  /* The book's entries selected by the word, into the cache and the map. */
  ERRCODE DownloadAddressBookRecords(unsigned long word, const OVIAPI_xItemId *owner,
                                     const OVIAPI_xAddressBookId &book, VRX_XABSubRecMap &map);
  /* The entries of a selected set, in pages; an entry already in the map
  ** is added again. */
  ERRCODE DownloadABRec(VRX_AutoSet &set, VRX_XABSubRecMap &map);
  U32 CountOccurrences() const;

  // ---- item and security caches ----
  ERRCODE GetItemById(const OVIAPI_xItemId &id, OVIAPI_Item &item);
  ERRCODE UpdateItemCache(const OVIAPI_Item &item);
  ERRCODE UpdateItemCache(VRX_XItemMap &items);
  ERRCODE GetItemData(const OVIAPI_xItemId &id, VRX_ItemData &data);
  ERRCODE GetItemClassById(const OVIAPI_xItemId &id, unsigned short &itemClass);
  ERRCODE GetItemNotifMechById(const OVIAPI_xItemId &id, unsigned long &mechanism);
  ERRCODE GetItemOperPrefById(const OVIAPI_xItemId &id, OVIAPI_OperPref &prefs);
  ERRCODE GetSecurity(OVIAPI_SecurityKey *key, OVIAPI_ItemSecurity *record);
  /* Empties the item and item-data caches. */
  void FlushItemCaches();
  /* Empties the security cache. */
  void FlushSecurityCache();

  // ---- the rights rules' records ----
  ERRCODE GetSecurity(const OVIAPI_xItemId &grantor, const OVIAPI_xItemId &grantee, U32 type,
                      OVIAPI_ItemSecurity &record) override;
  ERRCODE GetInstanceEvent(const OVIAPI_xInstanceId &instance, OVIAPI_Event &event) override;
  ERRCODE GetAttendance(const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &item) override;
  int ServerAtLeast253() override;
  /* Off line 1: the local store selects overlaps itself. */
  int ServerAtLeast254();

  // ---- viewing context ----
  const OVIAPI_xItemId &GetViewedItem() const { return mViewedItem; }
  U32 GetWorkMode() const { return mWorkMode; }
  U32 GetViewType() const { return mViewType; }
  ERRCODE SetViewingContext(const OVIAPI_xItemId *item, U32 workMode, U32 viewType);
  ERRCODE SetViewingContext(HLIST items, const OVIAPI_xItemId *item, U32 workMode, U32 viewType);
  ERRCODE GetViewingContext(OVIAPI_xItemId *item, U32 *workMode, U32 *viewType);
  /* A copy of the viewed-items list, which the caller owns. */
  ERRCODE GetViewingContext(HLIST *items, U32 *workMode, U32 *viewType);
  /* The list is the caller's; null unless the view type is 6. */
  ERRCODE GetViewingContext(HLIST *items, OVIAPI_xItemId *item, U32 *workMode, U32 *viewType);
  /* In mode 2 the server then works as designate of the viewed item. */
  ERRCODE FocusOnView(const OVIAPI_xItemId *item, U32 workMode, U32 viewType);
  ERRCODE FocusOnView(HLIST items, const OVIAPI_xItemId *item, U32 workMode, U32 viewType);
  ERRCODE FocusOnViewEnd();
  int IsViewingContextSet() const { return mContextSet; }
  int IsFocused() const { return mFocused; }
  bool IsViewingMultipleAgendas();
  ERRCODE GetCurrentWorkingxItemId(OVIAPI_xItemId *item, U32 *workMode);
  ERRCODE GetCurrentLoginxItemId(OVIAPI_xItemId *item);
  /* 0 when it switched (restore later), 1 when nothing was switched. */
  int SaveSetContext(const OVIAPI_xItemId *item, U32 workMode, U32 viewType, VRX_ContextInfo *saved);
  /* The same switching to several agendas. */
  int SaveSetContext(HLIST items, const OVIAPI_xItemId *item, U32 workMode, U32 viewType, VRX_ContextInfo *saved);
  /* Back to the saved context; throws nothing (the guards call it from
  ** their destructors): a failure is told and its code returned. */
  ERRCODE RestoreContext(VRX_ContextInfo *saved) noexcept;

  // ---- rights in the viewed agenda ----
  bool CanBook();
  bool CanCreateTask();
  bool CanCreateTaskOfSecurityType(unsigned long level);
  bool CanCreateEventOfSecurityType(unsigned long level);
  ERRCODE GetGrantedRights(const OVIAPI_xItemId *grantor, const OVIAPI_xItemId *grantee,
                           OVIAPI_ItemSecurity *record, unsigned long type);

private:
  ERRCODE LookupSecurity(const OVIAPI_SecurityKey &key, OVIAPI_ItemSecurity &record);
  static ERRCODE AddBounded(HLIST list, const void *id, const void *data, U32 limit);
  ERRCODE Fail(int label, ERRCODE rc);
  ERRCODE AddEvent(OVIAPI_Event *event, OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance,
                   VRX_Event **out, U32 mode);
  ERRCODE UpdateEvent(OVIAPI_Event *event, OVIAPI_EventInstance *instance, OVIAPI_EventAttendance *attendance,
                      VRX_Event *ev, U32 mode);
  void IfHolidayAdjustTime(const OVIAPI_Event &event, OVIAPI_EventInstance &instance);
  ERRCODE MergePageA(HLIST events, HLIST instances, HLIST attendances, HLIST result, U32 include, U32 exclude);
  /* Sizes the occurrences' tables for a download of count attendances at
  ** once (each would otherwise grow, rehashed, a doubling at a time). */
  void ReserveOccurrences(U32 count);
  /* Asks the processor for the table cells a merge of the attendance reads
  ** first, one attendance ahead of its merge. */
  void PrefetchMerge(const OVIAPI_xEvInstAttId &id) const;
  /* Owners' instances overlapping from..to (to 0: open), with the owner's
  ** attendance or an empty one. */
  ERRCODE MergePageB(HLIST events, HLIST instances, HLIST result, const OVIAPI_xItemId *owner, U32 from, U32 to);
  ERRCODE DownloadOne(const OVIAPI_xItemId *item, U32 from, U32 to, U32 reminderTo, U32 include, U32 exclude,
                      HLIST *result);
  ERRCODE ReadInstance(const OVIAPI_xInstanceId *instance, HLIST *events, HLIST *instances, HLIST *attendances);
  ERRCODE EnumerateTasks(U32 setId, HLIST result, int pageLabel, int endLabel);
  ERRCODE DownloadRemote(HLIST items, U32 from, U32 to, U32 notifyMask, U32 include, U32 exclude, HLIST result);
  ERRCODE DownloadRemoteItem(const OVIAPI_xItemId &item, U32 from, U32 to, U32 notifyMask, U32 include,
                             U32 exclude, HLIST result);
  /* The viewed item's record of the type for the signed-in user, or the
  ** default record; 0 with the record. */
  ERRCODE ViewedItemRecord(U32 type, OVIAPI_ItemSecurity &record);
  /* Steps shared by the task tests: designate record when allowed. */
  int TaskDesignateRecord(int classLabel, int loginLabel, OVIAPI_ItemSecurity &record);
  ERRCODE MergeTwoPasses(OVIAPI_Event &event, HLIST instances, HLIST attendances, U32 code, int label);
  ERRCODE NextModification(unsigned long *code, VRX_Event **ev, U32 enumMode, int first);
  ERRCODE ClearEventModifications();
  ERRCODE FlushEventModifications();
  /* Drops the address-book list's references, codes to 0. */
  ERRCODE DropBookModifications();


  VRX_Database &mDb;
  BaseAccess *&mSession;
  BaseAccess *&mABSession;

  VRX_HashList mEvents;          // xEvendId -> VRX_EVENT*
  VRX_HashList mInstances;       // xInstanceId -> VRX_EVENTINSTANCE*
  VRX_HashList mAttendances;     // xEvInstAttId -> VRX_EVENTATTEND*
  VRX_HashList mOccurrences;     // xEvInstAttId -> VRX_Event*, bucketed by event hash
  VRX_HashList mEventMods;       // xEvInstAttId -> VRX_Event*
  VRX_HashList mTasks;           // xTaskId -> VRX_Task*
  VRX_HashList mTaskMods;
  VRX_HashList mEntries;         // xFHId -> VRX_ABSubRec*
  VRX_HashList mEntryMods;
  VRX_HashList mBooks;           // xAddressBookId -> VRX_AddressBook*
  VRX_HashList mBookMods;

  HLIST mSeenInstances = nullptr;  // xInstanceId, no data
  HLIST mSecurityCache = nullptr;  // SecurityKey -> ItemSecurity
  HLIST mItemDataCache = nullptr;  // xItemId -> VRX_ItemData
  HLIST mItemCache = nullptr;      // xItemId -> OVIAPI_Item

  OVIAPI_xItemId mViewedItem = {0, 0};
  HLIST mViewedItems = nullptr;
  U32 mWorkMode = VRD_WORK_AS_SELF;
  U32 mViewType = 0;
  int mFocused = 0;
  int mContextSet = 0;
  int mCollectionSuspended = 0;
  int mNotifying = 0;
};

#endif
