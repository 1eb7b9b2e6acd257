/* The in-tray nodes that stand for cached occurrences: an entry
** (VRX_IntrayEvent: folder ids 2 holiday, 3 day event, 4 daily note, 5
** meeting), a repeating event (VRX_IntrayRepetitiveEvent, 9: the series
** with one representative instance) and an attendee (VRX_IntrayAttendee,
** 14). Each holds one reference on its occurrence (kinds 1 series, 2
** entry, 3 attendee), moved when the node switches occurrence.
**
** Failures throw 1003 with modules "VRX_IntrayEvent" (100 attendee
** download, 200 its walk, 250 telling the views, 500-700 the row text),
** "VRX_IntrayRepetitiveEvent" (100 telling the views, 150 instance
** download, 200 a missing event or a failed walk) and
** "VRX_IntrayCoreEvent" (1 collecting).
*/
#ifndef VRX_INTRAYEVENT_H
#define VRX_INTRAYEVENT_H

#include "VRX_IntrayEntries.h"
#include "morvane/list.h"

class VRX_IntrayRepetitiveEvent;

class VRX_IntrayCoreEvent : public VRX_IntrayFolder {
public:
  VRX_IntrayCoreEvent(VRX_Database &database, VRX_IntrayEntries &entries, VRX_Event *event, FOLDER_TYPE type,
                      VRX_FolderSortFct sort, int refKind);
  ~VRX_IntrayCoreEvent() override;
  VRX_Event *GetEvent() const { return mEvent; }
  VRX_IntrayEntries &GetEntries() const { return mEntries; }
  const OVIAPI_xItemId &GetIntrayUserID() const { return mEntries.GetUser().GetxItemId(); }
  VRD_WORK_MODE GetWorkMode() const { return mEntries.GetUser().GetWorkMode(); }
  /* The permission level of the in-tray user on the occurrence (0-4). */
  int GetPermission();
  /* Moves the node's reference to another occurrence. */
  void SetEvent(VRX_Event *event);
  U16 GetEventClass() const;

protected:
  VRX_IntrayEntries &mEntries;
  VRX_Event *mEvent;   // referenced under mRefKind
  int mRefKind;
};

class VRX_IntrayEvent : public VRX_IntrayCoreEvent {
public:
  /* A direct child of an entries folder. */
  VRX_IntrayEvent(VRX_Database &database, VRX_IntrayEntries &entries, VRX_Event *event);
  /* An instance under a series node. */
  VRX_IntrayEvent(VRX_Database &database, VRX_IntrayRepetitiveEvent &series, VRX_Event *event);
  int CanProcessCommand(FOLDER_COMMAND command) override;
  int GetFolderId() override;
  int CanBeDragged() override { return 1; }
  void DoExpand() override;
  void DoProcessCommand(FOLDER_COMMAND command) override;
  void DoRefreshText() override;
  int DoRefreshEvent(VRX_Event *event, U32 modification, int &remove) override;
  VRX_Folder *CreateCopy() override;

  int IsMultiInstances() const { return mInstanceOfSeries; }
  VRX_IntrayRepetitiveEvent *GetSeries() const { return mSeries; }
  void AddAttendee(VRX_Event *attendance);
  void EditView();
  void Delete();
  void FindEntry();
  virtual void DoSelect();
  virtual void DoDeselect();

  static void StopProcessingCommand(FOLDER_COMMAND command);
  static void ResumeProcessingCommand(FOLDER_COMMAND command);

private:
  S32 mInstanceOfSeries;
  VRX_IntrayRepetitiveEvent *mSeries;
  static int sHandleSelect, sHandleDeselect;
};

class VRX_IntrayRepetitiveEvent : public VRX_IntrayCoreEvent {
public:
  enum EXPAND_MODE { kAddChildren = 0, kCountOnly = 1 };

  VRX_IntrayRepetitiveEvent(VRX_Database &database, VRX_IntrayEntries &entries, VRX_Event *event);
  int CanProcessCommand(FOLDER_COMMAND command) override;
  int GetFolderId() override { return 9; }
  int CanBeDragged() override { return 1; }
  void DoExpand() override;
  void DoPostExpand() override;
  void DoProcessCommand(FOLDER_COMMAND command) override;
  void DoRefreshText() override;
  int DoRefreshEvent(VRX_Event *event, U32 modification, int &remove) override;
  VRX_Folder *CreateCopy() override;

  /* Counts (and in mode 0 adds) the instances that belong in the folder;
  ** representative, when given, receives the last one. */
  U32 DoExpand(EXPAND_MODE mode, VRX_Event **representative);
  /* The instances that belong in the folder, each referenced (kind 1), in
  ** a new list the caller owns (id attendance, data VRX_Event*). */
  void GetChildEventList(HLIST &list);
  void AddEvent(VRX_Event *event);
  virtual void DoSelect();
  virtual void DoDeselect();

  static void StopProcessingCommand(FOLDER_COMMAND command);
  static void ResumeProcessingCommand(FOLDER_COMMAND command);

private:
  ERRCODE DownloadInstances(HLIST *list);
  static int sHandleSelect, sHandleDeselect;
};

class VRX_IntrayAttendee : public VRX_IntrayFolder {
public:
  VRX_IntrayAttendee(VRX_Database &database, VRX_IntrayEvent &event, VRX_Event *attendance);
  ~VRX_IntrayAttendee() override;
  int CanProcessCommand(FOLDER_COMMAND command) override;
  void ProcessCommand(FOLDER_COMMAND command) override;
  int GetFolderId() override { return 14; }
  void DoProcessCommand(FOLDER_COMMAND command) override;
  void DoRefreshText() override;
  int DoRefreshEvent(VRX_Event *event, U32 modification, int &remove) override;
  VRX_Folder *CreateCopy() override;
  VRX_Event *GetEvent() const { return mAttendance; }

private:
  VRX_IntrayEvent &mEventNode;
  VRX_Event *mAttendance;   // referenced under kind 3
};

/* Start times, earlier first. */
int VRX_IntrayCoreEventSortFct(const void *a, const void *b, U32 size);
/* Accepted, then declined, then unanswered; then the names. */
int VRX_IntrayAttendeeSortFct(const void *a, const void *b, U32 size);

/* Modification bits the in-tray reads. */
enum : U32 {
  kModAdded = 1,
  kModAttendanceDeleted = 2,
  kModComment = 0x40,
  kModAttachment = 0x80,
  kModInstanceTitle = 0x400,
  kModTime = 0x1000,
  kModFlagByte = 0x4000,
  kModAttendance = 0x8000,
  kModReminder = 0x10000,
  kModEventDeleted = 0x20000,
  kModInstanceDeleted = 0x40000,
  kModReply = 0x80000,
  kModDeleted = kModAttendanceDeleted | kModEventDeleted | kModInstanceDeleted
};

#endif
