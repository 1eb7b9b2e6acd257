/* VRX_NoteListData: what one row of a note list carries: an entry of the
** list's day (a daily note, day event, holiday or, in month cells, a
** meeting) or a dated row (an upcoming entry, a task starting or due).
**
** Rows sort by rank (dated rows above the day's own; within each group
** meetings, tasks, daily notes, day events, holidays), then event rows by
** start time, then by title without regard to case. A row holds a
** reference on its cached event or task for as long as it lives.
**
** Event classes: 0 meeting, 1 and 2 holiday, 3 daily note, 4 day event;
** a class above 4 ranks and reads as a meeting.
*/
#ifndef VRX_NOTELISTDATA_H
#define VRX_NOTELISTDATA_H

#include "ovirecs.h"

#include "VRX_String.h"

class VRX_Event;
class VRX_NoteListBox;
class VRX_NoteListEventData;
class VRX_NoteListTaskData;
class VRX_Task;

class VRX_NoteListData {
public:
  VRX_NoteListData(VRX_NoteListBox &list, int upcoming) : mListBox(list), mUpcoming(upcoming) {}
  virtual ~VRX_NoteListData() {}
  virtual int GetRank() const = 0;
  virtual void GetTitle(VRX_String &title) const = 0;
  virtual bool IsTimeOnlyViewable() const { return false; }
  virtual bool IsAtLeastViewable() const { return false; }
  virtual bool IsFullyViewable() const { return false; }
  virtual bool IsReplyable() const { return false; }
  virtual bool IsEditable() const { return false; }
  virtual void FormatTitle(int showOwner, VRX_String &text) = 0;
  /* Opens the entry's window; 0 when nothing opened. */
  virtual int Open() = 0;
  /* The print dialog of the entry (nothing without a print dialog). */
  virtual void Print() = 0;
  virtual void Duplicate() = 0;
  virtual VRX_NoteListEventData *AsEventData() { return nullptr; }
  virtual const VRX_NoteListEventData *AsEventData() const { return nullptr; }
  virtual VRX_NoteListTaskData *AsTaskData() { return nullptr; }
  virtual const VRX_NoteListTaskData *AsTaskData() const { return nullptr; }

  int IsUpcoming() const { return mUpcoming; }
  void SetUpcoming(int upcoming) { mUpcoming = upcoming; }
  const VRX_String &GetOwnerName() const { return mOwnerName; }
  /* Negative: a first. */
  static int Compare(const VRX_NoteListData &a, const VRX_NoteListData &b);

protected:
  VRX_NoteListBox &mListBox;
  int mUpcoming;            // 1 dated row, 0 a row of the list's day
  VRX_String mOwnerName;    // filled by the day-event wording
};

class VRX_NoteListEventData : public VRX_NoteListData {
public:
  /* Level 0 to 4; a holiday is at most replyable while working from the
  ** local store. */
  VRX_NoteListEventData(VRX_NoteListBox &list, int upcoming, VRX_Event *event, int level);
  ~VRX_NoteListEventData() override;
  int GetRank() const override;
  /* The instance's own title, else the event's. */
  void GetTitle(VRX_String &title) const override;
  bool IsTimeOnlyViewable() const override { return mPerms == 1; }
  bool IsAtLeastViewable() const override { return mPerms > 0; }
  bool IsFullyViewable() const override { return mPerms >= 2; }
  bool IsReplyable() const override { return mPerms >= 3; }
  bool IsEditable() const override { return mPerms >= 4; }
  void FormatTitle(int showOwner, VRX_String &text) override;
  /* The event window on the entry; nothing below level 2. */
  int Open() override;
  void Print() override;
  /* The duplicate dialog: of a meeting (entry) or another kind (note). */
  void Duplicate() override;
  VRX_NoteListEventData *AsEventData() override { return this; }
  const VRX_NoteListEventData *AsEventData() const override { return this; }
  /* The instance's location; location unchanged when it has none. */
  virtual void GetLocation(VRX_String &location) const;
  /* The reschedule dialog, as Duplicate. */
  virtual void Reschedule();
  /* duplicate 1: the dialog's Duplicate mode, 0 its Move mode. Through the
  ** agenda services; the Motif row adds its list as the dialog's caller. */
  virtual void OpenOperateOnNoteDialog(OVIAPI_xInstanceId instance, int duplicate);
  virtual void OpenOperateOnEntryDialog(OVIAPI_xInstanceId instance, int duplicate);

  bool Equals(const OVIAPI_xInstanceId &id) const;
  const OVIAPI_xInstanceId &GetInstanceId() const { return mInstanceId; }
  bool IsHoliday() const { return mClassId == 1 || mClassId == 2; }
  U16 GetClassId() const { return mClassId; }
  int GetPerms() const { return mPerms; }
  VRX_Event *GetEvent() const { return mEvent; }

private:
  VRX_Event *mEvent;
  OVIAPI_xInstanceId mInstanceId;
  U16 mClassId;
  int mPerms;
};

class VRX_NoteListTaskData : public VRX_NoteListData {
public:
  /* due: the row stands for the due time, else for the must-start time. */
  VRX_NoteListTaskData(VRX_NoteListBox &list, VRX_Task *task, int due, int level);
  ~VRX_NoteListTaskData() override;
  int GetRank() const override { return 1; }
  void GetTitle(VRX_String &title) const override;
  bool IsFullyViewable() const override { return mPerms > 0; }
  bool IsEditable() const override { return mPerms >= 2; }
  /* "<prefix><description>  Due <time>" or "...  Start <time>". */
  void FormatTitle(int showOwner, VRX_String &text) override;
  /* OpenTask, read-only unless editable. */
  int Open() override { return OpenTask(mTaskId, IsEditable() ? 0 : 1); }
  /* No print dialog for a task yet. */
  void Print() override {}
  /* A copy of the task (with its comment) made on the server and added to
  ** the cache; the views are told. Server failures are thrown. */
  void Duplicate() override;
  VRX_NoteListTaskData *AsTaskData() override { return this; }
  const VRX_NoteListTaskData *AsTaskData() const override { return this; }
  /* The task dialog: 0 here; the Motif row opens it. */
  virtual int OpenTask(const OVIAPI_xTaskId &, int) { return 0; }

  bool Equals(const OVIAPI_xTaskId &id) const;
  const OVIAPI_xTaskId &GetTaskId() const { return mTaskId; }
  int IsDue() const { return mIsDue; }
  VRX_Task *GetTask() const { return mTask; }

private:
  VRX_Task *mTask;
  OVIAPI_xTaskId mTaskId;
  int mIsDue;
  int mPerms;
};

#endif
