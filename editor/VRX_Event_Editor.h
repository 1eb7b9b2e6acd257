/* VRX_Event_Editor: the non-visual editor of one event.
**
** It holds an editable copy of the event record, of every dated instance,
** of the attendances of each instance and of the tasks linked to the
** working user's attendances, with the details text and the attachment of
** the opened instance; next to the copy it keeps change lists of what was
** added, deleted, modified or unlinked since loading. DoProcessOnServer
** turns the change lists into data-layer calls in a fixed order. Every call
** to the data layer goes through VRX_EditorCalls; the editor makes no
** toolkit call. Its three platform hooks are supplied by CEventEditor.
**
** LISTS (utility-library lists; "unique" silently refuses a second id;
** unsorted lists insert at the head, so they walk newest first)
**   mSelectedInstances   instance id -> U16 row of the date list (window's)
**   mInstances           instance id -> OVIAPI_EventInstance
**   mAddedInstances      instance ids made here (temporary ids)
**   mDeletedInstances    server instance ids deleted here
**   mModifiedInstances   instance id -> the record before the first change,
**                        or the one the server gives after event creation
**   mInstanceAttendances instance id -> HLIST (attendance id -> record)
**   mAddedAttendances    attendance ids added here
**   mDeletedAttendances  attendance id -> the deleted server record
**   mModifiedAttendances attendance id -> the record before the first change
**   mInstanceTasks       instance id -> HLIST (task id -> VRX_EventTaskRec)
**   mAddedTasks, mDeletedTasks, mModifiedTasks, mUnlinkedTasks
**                        instance id -> HLIST (task id -> OVIAPI_Task)
**   mTimes               start (UTC minutes) -> instance id, ascending
**   mAttendeeCounts      attendee item -> U16 number of instances attended
**
** TEMPORARY IDS: a new instance gets the event's id and instance number
** 32000, 32001, ...; a new task task number 32000, 32001, ... An instance
** number of 32000 or more (read as signed 16 bits) is not on the server.
**
** FAILURES: a failed list or data-layer call records module
** "VRX_Event_Editor", a label and the code and throws 1003. Wrapping
** operations show the unexpected-service-error alert with their own label
** for a failure with a code and throw 1003 again. The ordered write stops at
** the first failure of any kind (with or without a code) and leaves the
** editor and its remaining changes in place for another send.
*/
#ifndef VRX_EVENT_EDITOR_H
#define VRX_EVENT_EDITOR_H

#include <string>
#include <utility>
#include <vector>

#include "VRX_AutoList.h"
#include "VRX_DefaultEntryPrefs.h"
#include "VRX_String.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Attachment;
class VRX_Database;
class VRX_SharedData;

enum EEventDialogMode : S32 { eEventNew = 0, eEventModify = 1, eEventReply = 2, eEventView = 3 };

/* One linked task: the record, its comment and its attachment (owned). */
struct VRX_EventTaskRec {
  OVIAPI_Task mTask;
  VRX_String *mComment;
  VRX_Attachment *mAttachment;
};

class VRX_Event_Editor {
public:
  typedef VRX_DEFAULT_ENTRY_PREFS::ERemType ERemType;
  typedef VRX_DEFAULT_ENTRY_PREFS::ERemIndex ERemIndex;
  enum EOperationMode : S32 { eResourceAdded = 1, eResourceRemoved = 2 };
  enum { kFirstTemporaryId = 32000 };

  VRX_Event_Editor();
  virtual ~VRX_Event_Editor();
  VRX_Event_Editor(const VRX_Event_Editor &) = delete;
  VRX_Event_Editor &operator=(const VRX_Event_Editor &) = delete;

  // ---- loading and release ----
  /* 1 when loaded; 0 after a failure (shown), the editor is then only fit
  ** to be destroyed. Modes 1-3 open the instance; mode 0 makes a new event
  ** of the class with the title (or null), local start (0: now), duration
  ** and the items to invite (or null: the working item). */
  virtual int InitEventEditor(OVIAPI_xInstanceId &instance, OVIAPI_xItemId owner, OVIAPI_xItemId viewWorking,
                              OVIAPI_xItemId viewCalendar, EEventDialogMode mode, U16 eventClass,
                              const VRX_String *title, U32 start, U32 duration, HLIST *attendees);
  virtual void FlushEventEditor();
  virtual void CreateListTimes(HLIST &instances);
  virtual int GetNeedMail();
  virtual int GetAddStatus();
  virtual int GetModStatus();
  virtual int GetDelStatus();

  // ---- checks ----
  virtual int CheckIfEventChanged();
  virtual int CheckIfDateAndTimeExiste(U32 time);
  virtual int CheckIfAttendeeListIsEmpty();
  virtual int CheckIfAttendeeIsPartOfInstance(const OVIAPI_xItemId &item, const OVIAPI_xInstanceId &instance);
  virtual int CheckIfAttendeeIsPartOfAtLeastOneInstance(const OVIAPI_xItemId &item);
  virtual int CheckIfAttendeeIsPartOfAllInstance(const OVIAPI_xItemId &item);
  virtual int CheckIfAttendeeIsPartOfAtLeastOneOfCurInstanceSelection(const OVIAPI_xItemId &item);
  virtual int CheckIfAttendeeIsPartOfAllCurInstanceSelection(const OVIAPI_xItemId &item);
  virtual int CheckIfAttendeeIsNewInInstance(const OVIAPI_xItemId &item, const OVIAPI_xInstanceId &instance);
  virtual int CheckIfTaskIsNew(const OVIAPI_xTaskId &task);
  virtual int CheckIfReplyChanged();
  virtual int CheckForDuplicateDateAndTime(U32 &time);
  virtual int CheckForPastInstance();
  virtual int CheckForPastReminder();
  virtual int CheckForUnuseInstIdinListCurSelectEventInstance();

  // ---- lookups and default records ----
  virtual void GetEventInstanceFromListEventInstance(const OVIAPI_xInstanceId &id, OVIAPI_EventInstance &out);
  virtual void GetEventAttendFromEventInstance(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &out);
  virtual void GetListEventAttendFromEventInstance(const OVIAPI_xInstanceId &id, HLIST *out);
  virtual void GetListEventTaskRecFromEventInstance(const OVIAPI_xInstanceId &id, HLIST *out);
  virtual void GetListxItemIdFromEventInstance(const OVIAPI_xInstanceId &id, HLIST *out);
  virtual void GetListxItemIdFromAllEventInstance(HLIST *out);
  virtual void GetListxItemIdFromAllEventInstanceExceptMe(HLIST *out);
  virtual void GetListxItemIdFromCurSelEventInstance(HLIST *out);
  virtual void GetDefaultEvent(OVIAPI_Event &event);
  virtual void GetDefaultEventInstance(OVIAPI_EventInstance &instance);
  virtual void GetDefaultEventAttend(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &attendance);
  virtual void GetDefaultReminder(OVIAPI_Reminder &reminder);

  // ---- changes ----
  virtual void SetTitleFromDirectEdit(const VRX_String &title);
  virtual void SetLocationWithResource(EOperationMode op, OVIAPI_xItemId item, OVIAPI_xInstanceId instance);
  virtual void VerifyTitleFromInstance(OVIAPI_Event &event);
  virtual void VerifyLocationFromInstance();
  virtual void VerifyTentativeFromInstance();
  /* The event record's title made the one its dates share (a date without
  ** a title of its own shows the record's), else kept as loaded; 1 when it
  ** is no longer the loaded one. */
  int TitleEventFromInstances();
  /* The title a date shows: its own, else the event's; the event's as
  ** loaded once a title typed for other dates emptied the record's. */
  std::string ShownTitle(const OVIAPI_EventInstance &instance) const;
  virtual OVIAPI_xInstanceId AddInstance(OVIAPI_EventInstance &record);
  virtual void DeleteInstance(const OVIAPI_xInstanceId &id, OVIAPI_EventInstance &out);
  virtual void ModifyInstance(const OVIAPI_xInstanceId &id, OVIAPI_EventInstance &record);
  virtual void AddAttendee(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &record);
  virtual void DeleteAttendee(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &out);
  virtual void ModifyAttendee(const OVIAPI_xEvInstAttId &id, OVIAPI_EventAttendance &record);
  virtual void AddTask(const OVIAPI_xEvInstAttId &attendance, OVIAPI_Task &task, VRX_String *comment,
                       VRX_Attachment *attachment);
  virtual void ModifyTask(const OVIAPI_xEvInstAttId &attendance, OVIAPI_xTaskId id, OVIAPI_Task &task,
                          VRX_String *comment, VRX_Attachment *attachment);
  virtual void DeleteTask(const OVIAPI_xEvInstAttId &attendance, OVIAPI_xTaskId id, OVIAPI_Task &out);
  virtual void UnlinkTask(const OVIAPI_xEvInstAttId &attendance, OVIAPI_xTaskId id, OVIAPI_Task &out);
  virtual int AddAttachment();
  virtual void DeleteAttachment();
  virtual void SaveAttachment();
  virtual void LaunchAttachment();

  // ---- the ordered write and the counts ----
  virtual void DoProcessOnServer();
  virtual int GetCountOfCurSelectEventInstance();
  virtual int GetCountOfEventInstance();
  virtual int GetCountOfAddEventInstance();
  virtual int GetCountOfDelEventInstance();
  virtual int GetCountOfModEventInstance();
  virtual int GetCountOfAddEventAttend();
  virtual int GetCountOfDelEventAttend();
  virtual int GetCountOfModEventAttend();
  virtual void GetCountOfRemoteAttend(HLIST &items, unsigned long &count);
  virtual VRX_String &GetAllAttendeeString(VRX_String &text, unsigned long limit);

  // ---- values common to the selected dates (scope 1: every instance) ----
  virtual int GetCommunTitleString(VRX_String &out, int scope);
  virtual int GetCommunLocationString(VRX_String &out, int scope);
  virtual int GetCommunLocalStartDate(unsigned long &out, int scope);
  virtual int GetCommunLocalStartTime(unsigned long &out, int scope);
  virtual int GetCommunDurationTime(unsigned long &out, int scope);
  virtual int GetCommunLocalEndTime(unsigned long &out, int scope);
  virtual int GetCommunTentativeBool(int &out, int scope);
  virtual int GetCommunReminderBool(int &out, int scope);
  virtual int GetCommunReminderLenght(unsigned long &out, int scope);
  virtual int GetCommunReminderClass(ERemType &out, int scope);
  virtual int GetCommunReminderUnit(ERemIndex &out, int scope);
  virtual int GetCommunReplyStatusBool(int &accepted, int &refused, int &notAnswered, int scope);
  virtual int GetCommunReplyOtherTimeBool(int &out, int scope);
  virtual void GetReminder_Lenght_And_Unit_From_ReminderLen(unsigned long minutes, unsigned long &length,
                                                            ERemIndex &unit);

  // ---- platform hooks ----
  virtual VRX_Attachment *GetNewAttachment() = 0;
  virtual void StrServerToStrPlatform(VRX_String &text) = 0;
  virtual void StrPlatformToStrServer(VRX_String &text) = 0;

  // ---- the write steps ----
  /* Tells the user in words that the server refused the write (whose
  ** answer or change, by the mode), then throws it on as already told. */
  [[noreturn]] void TellRefusal();
  /* Gives every answer of a reply that the server did not record back the
  ** record the server holds (read again, else the one read on loading) and
  ** forgets it as a change; true when there was one. */
  virtual int TakeBackRefusedAnswers();
  /* Whether the last DoProcessOnServer gave answers back so. */
  int AnswersTakenBack() const { return mAnswersTakenBack; }
  virtual void PreProcessOnServer();
  virtual void ProcessEventOnServer();
  virtual void PreProcessInstanceOnServer();
  virtual void ProcessInstanceOnServer();
  virtual void PreProcessAttendeeOnServer();
  virtual void ProcessAttendeeOnServer();
  virtual void ProcessTaskOnServer();
  virtual void ProcessDetailOnServer();
  virtual void ProcessAttachmentOnServer();
  virtual void PostProcessOnServer();
  virtual void AddedInstanceOnServer();
  virtual void RemovedInstanceOnServer();
  virtual void ModifiedInstanceOnServer();
  virtual void AddedAttendeeOnServer();
  virtual void RemovedAttendeeOnServer();
  virtual void ModifiedAttendeeOnServer();
  virtual void AddedTaskOnServer();
  virtual void RemovedTaskOnServer();
  virtual void ModifiedTaskOnServer();
  virtual void UnlinkedTaskOnServer();
  virtual OVIAPI_xInstanceId EvInstAdd_RapperFunc(OVIAPI_EventInstance &record);
  virtual void CreateListOfAttendeesId(HLIST &items);
  virtual void CreateListOfInstancesDate(HLIST &dates);
  virtual void AddOrDelAttendFromList(HLIST &items);
  virtual void PreUpdateEvInstIdInAllList(OVIAPI_xEvendId &event);
  virtual void UpdateEvInstIdInAllList(const OVIAPI_xInstanceId &oldId, const OVIAPI_xInstanceId &newId);
  virtual void UpdateEvInstIdInAllInstanceList(const OVIAPI_xInstanceId &oldId, const OVIAPI_xInstanceId &newId);
  virtual void UpdateEvInstIdInAllAttendList(const OVIAPI_xInstanceId &oldId, const OVIAPI_xInstanceId &newId);
  virtual void UpdateEvInstIdInAllTaskList(const OVIAPI_xInstanceId &oldId, const OVIAPI_xInstanceId &newId);

  // ---- bookkeeping ----
  virtual void CreateListEventAttendArray(HLIST &attendances);
  virtual void DestroyListEventAttendArray();
  virtual void CreateListEventTaskRecArray(HLIST &instances);
  virtual void DestroyListEventTaskRecArray();
  virtual void DestroyListAddEventTaskArray();
  virtual void DestroyListDelEventTaskArray();
  virtual void DestroyListModEventTaskArray();
  virtual void DestroyListUnLEventTaskArray();
  virtual U32 GetNextUnuseInstId();
  virtual U32 GetNextUnuseTaskId();
  virtual void UpdateAttendCountInEventInstanceList(unsigned long count);
  virtual void UpdateFlagsInEventInstanceList(unsigned long flags);
  virtual void ListAttendCountINC(const OVIAPI_xEvInstAttId &id);
  virtual void ListAttendCountDEC(const OVIAPI_xEvInstAttId &id);

  static int CompareTime(const void *a, const void *b, U32 size);
  static int CompareDate(const void *a, const void *b, U32 size);
  /* An instance number not yet on the server. */
  static bool IsTemporary(const OVIAPI_xInstanceId &id) { return (S16)id.InstId >= kFirstTemporaryId; }

  // ---- state the window and the tests read ----
  EEventDialogMode GetMode() const { return mMode; }
  U16 GetEventClass() const { return mEventClass; }
  const OVIAPI_xInstanceId &GetInstanceId() const { return mInstanceId; }
  const OVIAPI_xItemId &GetWorkingId() const { return mWorkingId; }
  OVIAPI_Event &GetEvent() { return mEvent; }
  VRX_String &GetDetails() { return mDetails; }
  void SetDetailsModified(int modified) { mDetailsModified = modified; }
  VRX_Attachment *GetAttachment() const { return mAttachment; }
  int GetAttachmentState() const { return mAttachmentState; }
  /* 1 when the attachment was attached or removed in this editor. */
  int IsAttachmentModified() const { return mAttachmentModified; }
  int WorkingIsAttendee() const { return mWorkingIsAttendee; }
  int IsDateListActive() const { return mDateListActive; }
  void SetDateListActive(int active) { mDateListActive = active; }
  HLIST GetSelectedInstances() const { return mSelectedInstances; }
  HLIST GetInstances() const { return mInstances; }
  HLIST GetAddedInstances() const { return mAddedInstances; }
  HLIST GetDeletedInstances() const { return mDeletedInstances; }
  HLIST GetModifiedInstances() const { return mModifiedInstances; }
  HLIST GetAddedAttendances() const { return mAddedAttendances; }
  HLIST GetDeletedAttendances() const { return mDeletedAttendances; }
  HLIST GetModifiedAttendances() const { return mModifiedAttendances; }
  HLIST GetAddedTasks() const { return mAddedTasks; }
  HLIST GetDeletedTasks() const { return mDeletedTasks; }
  HLIST GetModifiedTasks() const { return mModifiedTasks; }
  HLIST GetUnlinkedTasks() const { return mUnlinkedTasks; }
  HLIST GetTimes() const { return mTimes; }
  HLIST GetAttendeeCounts() const { return mAttendeeCounts; }

protected:
  /* The instance list of a per-instance task array, made when missing. */
  HLIST TaskListOf(HLIST array, const OVIAPI_xInstanceId &instance, U32 dataSize, long label);
  /* The instances of a scope: 1 every instance, else the selected ones. */
  std::vector<OVIAPI_xInstanceId> ScopeInstances(int scope);
  /* The working user's attendance of the instance; false when none. */
  bool WorkingAttendance(const OVIAPI_xInstanceId &instance, OVIAPI_EventAttendance &out);
  void DestroyArrayOfLists(HLIST &array, long countLabel, long innerLabel, long arrayLabel);
  U32 ModeWord();

  VRX_Database *mDatabase;          // VRX_Database::sDB at construction
  VRX_SharedData *mSharedData;      // its item cache
  int mNothingWritten;              // 1 until a write starts
  int mAnswersTakenBack = 0;        // the last write gave refused answers back
  EEventDialogMode mMode;
  U16 mEventClass;                  // 0 meeting, 3 daily note, 4 day event
  OVIAPI_xItemId mWorkingId;        // the item worked for at loading
  OVIAPI_xItemId mOwnerId;          // the event's owner (opener's)
  OVIAPI_xItemId mViewWorkingId;    // the opening view's working item
  OVIAPI_xItemId mViewCalendarId;   // the item whose calendar it shows
  OVIAPI_xInstanceId mInstanceId;   // the opened instance
  OVIAPI_Event mLoadedEvent;        // mEvent at the end of loading
  OVIAPI_Event mEvent;              // the record being edited
  VRX_String mDetails;              // the opened instance's comment
  int mDetailsModified;             // set by the window
  int mHadDetails;                  // the instance had a comment
  VRX_Attachment *mAttachment;      // owned; from GetNewAttachment
  int mAttachmentModified;          // attached or removed here
  int mAttachmentState;             // 1 present or pending, 2 none
  HLIST mSelectedInstances;
  HLIST mInstances;
  HLIST mAddedInstances;
  HLIST mDeletedInstances;
  HLIST mModifiedInstances;
  HLIST mInstanceAttendances;
  HLIST mAddedAttendances;
  HLIST mDeletedAttendances;
  HLIST mModifiedAttendances;
  HLIST mInstanceTasks;
  HLIST mAddedTasks;
  HLIST mDeletedTasks;
  HLIST mModifiedTasks;
  HLIST mUnlinkedTasks;
  HLIST mTimes;
  HLIST mAttendeeCounts;
  int mDateListActive;              // the window keeps its date list in step
  int mWorkingIsAttendee;           // mWorkingId attends an instance
  U32 mNextInstId;                  // next temporary instance number
  U32 mNextTaskId;                  // next temporary task number
  int mEventCreated, mEventWritten, mPostProcessed;   // write progress
  // (temporary id, server id) of the tasks created by a write that stopped
  // before the task was done; a repeated write does not create them again
  std::vector<std::pair<OVIAPI_xTaskId, OVIAPI_xTaskId>> mCreatedTasks;

private:
  VRX_AutoList mGuardSelected{&mSelectedInstances};
  VRX_AutoList mGuardInstances{&mInstances};
  VRX_AutoList mGuardAddedInstances{&mAddedInstances};
  VRX_AutoList mGuardDeletedInstances{&mDeletedInstances};
  VRX_AutoList mGuardModifiedInstances{&mModifiedInstances};
  VRX_AutoList mGuardAddedAttendances{&mAddedAttendances};
  VRX_AutoList mGuardDeletedAttendances{&mDeletedAttendances};
  VRX_AutoList mGuardModifiedAttendances{&mModifiedAttendances};
  VRX_AutoList mGuardTimes{&mTimes};
  VRX_AutoList mGuardCounts{&mAttendeeCounts};
};

#endif
