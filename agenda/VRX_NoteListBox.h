/* VRX_NoteListBox: the portable model of a note list, the entries of one
** date for one user (a column of the notes strip, a day cell of the month
** grid).
**
** It decides for every changed event or task of the item cache whether the
** entry gets a row, keeps it, turns between a row of the day and a dated
** (upcoming) row, or loses it (UpdateEntry), and words the rows through
** their data objects, sorted as VRX_NoteListData::Compare says. Rows are
** made by NewEventItem and NewTaskItem (the portable rows here; the Motif
** list makes its own) and deleted with their row. The rows of an entry are
** found through an index of the entries the rows hold (VRX_NoteRowIndex),
** which the list's own ways of adding, inserting, deleting and replacing
** rows keep in step; a change made below them (the implementing class's
** primitives) is noticed by the row count or by a found row holding
** another entry, and the rows are read again.
**
** Icons: 1058 dated row (column 0), 1059 task (column 1), 1046 declined
** meeting, 1061 upcoming meeting, 1097 meeting not fully seen, 1060 day
** event, 1062 daily note, 1063 holiday.
**
** FAILURES
**   SetDate: module "VRX_NoteListBox", labels 100 (copy), 101 (day start),
**   102 (next day), 103 (day end), 104 (date copy), throw 1003.
**   DropEvent: label 105 (the list's midnight). Server failures of the
**   delete, move and copy reach the caller as the data layer throws them.
**
** VRX_StopNoteListUpdates holds back the redisplay of a set of lists for a
** scope; on leaving it the lists whose changed flag is set are redrawn.
*/
#ifndef VRX_NOTELISTBOX_H
#define VRX_NOTELISTBOX_H

#include "ovirecs.h"

#include <vector>

#include "VRX_IdMaps.h"
#include "VRX_NoteListData.h"
#include "VRX_NoteRowIndex.h"
#include "VRX_TIconArrayListBox.h"
#include "morvane/mvdate.h"

class VRX_AgendaFrame;
class VRX_Database;
struct VRX_CAL_PREFSFLAGS;
class VRX_Event;
class VRX_Task;

class VRX_NoteListBox : public VRX_TIconArrayListBox<VRX_NoteListData *> {
public:
  enum {
    kIconDated = 1058, kIconTask = 1059, kIconDeclined = 1046, kIconUpcoming = 1061, kIconNotSeen = 1097,
    kIconDayEvent = 1060, kIconNote = 1062, kIconHoliday = 1063
  };

  explicit VRX_NoteListBox(int multiSelect);
  ~VRX_NoteListBox() override;

  virtual void Initialise(VRX_AgendaFrame *frame, const VRX_String &prefix, int showOwner, int showDeclined,
                          int showMeetings, int showUnconfirmed, const OVIAPI_xItemId &item);
  void SetDate(const MV_DATE &date);
  /* One entry of the cache's modification lists, or downloaded (word 1). */
  void UpdateEntry(VRX_Event *event, unsigned long word, int dayOnly);
  void UpdateEntry(VRX_Task *task, unsigned long word);
  /* The frame's downloaded events and tasks, as added. */
  void FillFromFrame();

  /* The row's data object goes with it. */
  void Delete(unsigned short row) override;
  /* Rows placed or given another object keep the entry index in step. */
  using VRX_TIconArrayListBox<VRX_NoteListData *>::Insert;
  void Insert(unsigned short row, const VRX_String &text, VRX_NoteListData *const &value) override;
  void SetData(unsigned short row, VRX_NoteListData *const &value) override;
  void SetData(unsigned short row, void *data) override;
  /* The rows holding the entry, ascending (none when it has no row). */
  std::vector<unsigned short> RowsOf(const OVIAPI_xInstanceId &id);
  std::vector<unsigned short> RowsOf(const OVIAPI_xTaskId &id);
  const VRX_NoteRowIndex &GetRowIndex() const { return mRows; }
  void AddEventItem(VRX_Event *event, int upcoming, int level);
  void AddTaskItem(VRX_Task *task, int due, int level);
  static U16 GetEventIconID(U16 classId, int upcoming, int declined, int notFullyViewable);
  virtual void UpdateItem(unsigned short row);
  /* The rows moved, each with its text, icons and selection, until they
  ** stand in the list's order again (after a change of an entry's time). */
  void KeepRowsInOrder();
  /* Lists that show their rows a few at a time make a row's title only when
  ** it is first shown or read: AddEventItem adds the row with no text and
  ** marks it. By default titles are made at once. */
  virtual bool FormatsTitlesLater() const { return false; }
  virtual void DoSetTitleLater(unsigned short) {}
  virtual VRX_NoteListData *NewEventItem(VRX_Event *event, int upcoming, int level);
  virtual VRX_NoteListData *NewTaskItem(VRX_Task *task, int due, int level);
  virtual void PlatformSetDate(int) {}
  /* Declined and unconfirmed meetings as the changed preferences say. */
  virtual void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed);
  /* Every row worded again when the names, the long dates or the clock of
  ** the general preferences changed (its times, dates and owners' names
  ** are in them); the short dates alone change nothing. */
  virtual void OnGenPrefsChanged(int names, int resources, int shortDates, int longDates, int times);
  /* Moves the occurrence to the start and duration given (a meeting only
  ** when the booking check agrees); nothing when both are unchanged. */
  void UploadEventTimeChanged(VRX_Event *event, U32 start, U32 duration);
  /* A copy of the occurrence at the start given. */
  void CopyEvent(VRX_Event *event, U32 start, U32 duration);
  /* An entry dropped on the list: moved (or copied) to the list's date at
  ** the same local time of day, with its duration. */
  void DropEvent(VRX_Event *event, int copy);
  VRX_NoteListData *GetSelectedData() const;
  VRX_NoteListData *GetRowData(unsigned short row) const;
  /* False with nothing selected; else what the selected row allows
  ** (classId only for an event row). */
  bool QuerySelection(int &fullyViewable, int &editable, int &isEvent, int &ofTheDay, U16 &classId) const;
  /* An editable event row whose entry has no event window open. */
  bool IsDirectlyEditable(const VRX_NoteListData *row) const;
  /* The selected event row's entry: the delete dialog, the mail offer,
  ** the delete; nothing for a task row or no selection. */
  void DeleteSelectedEntry(int flag);
  /* The delete confirmation of the instance: non-zero when confirmed, the
  ** instances to delete in chosen. Here the agenda services' dialog; 0
  ** without one. */
  virtual int DisplayDeleteDialog(const OVIAPI_xInstanceId &instance, VRX_XEvInstSet &chosen, int flag);
  /* The mail dialog about the event, a set of instances or one instance. */
  virtual void MailAttendees(U32 action, U16 classCode, const OVIAPI_xEvendId &event);
  virtual void MailAttendees(U32 action, U16 classCode, VRX_XEvInstSet &instances);
  void MailAttendees(U32 action, U16 classCode, const OVIAPI_xInstanceId &instance);

  VRX_AgendaFrame *GetFrame() const { return mFrame; }
  const VRX_String &GetPrefix() const { return mPrefix; }
  const OVIAPI_xItemId &GetItemId() const { return mItemId; }
  const MV_DATE &GetDate() const { return mDate; }
  int IsDateValid() const { return mDateValid; }
  U32 GetDayStart() const { return mDayStart; }
  U32 GetDayEnd() const { return mDayEnd; }
  /* A range other than the date's own day (UTC minutes, end excluded): a
  ** month cell that covers the hidden weekend after it. */
  void SetDayRange(U32 start, U32 end) { mDayStart = start; mDayEnd = end - 1; }

protected:
  /* Every row was deleted below the list's own operations, with its object. */
  void RowsDeleted() { mRows.Clear(); }
  /* Sorted insertion: after the rows that compare equal. */
  unsigned short DoAdd(const VRX_String &text, void *data) override;

  VRX_AgendaFrame *mFrame;
  U32 mDayStart;      // UTC minutes of the date's first minute
  U32 mDayEnd;        // UTC minutes of its last minute
  VRX_String mPrefix;
  MV_DATE mDate;
  int mDateValid;
  int mShowOwner;
  int mShowDeclined;
  int mShowMeetings;
  int mShowUnconfirmed;
  OVIAPI_xItemId mItemId;

private:
  void FindRows(const VRX_NoteRowKey &key, std::vector<unsigned short> &rows);
  void Reindex();
  bool InDay(U32 utc) const { return utc >= mDayStart && utc <= mDayEnd; }
  bool IsEventDisplayable(VRX_Event *event, int level) const;

  VRX_NoteRowIndex mRows;   // the entries of the rows; read again when not in step
};

class VRX_StopNoteListUpdates {
public:
  /* Stops the updates of every list (null entries allowed). */
  VRX_StopNoteListUpdates(VRX_NoteListBox **lists, U16 count, int changed);
  /* Restarts them; forces a redisplay of those whose flag is set. */
  ~VRX_StopNoteListUpdates();
  void ListBoxChanged(VRX_NoteListBox *list, int changed);

private:
  VRX_StopNoteListUpdates(const VRX_StopNoteListUpdates &) = delete;
  VRX_StopNoteListUpdates &operator=(const VRX_StopNoteListUpdates &) = delete;
  std::vector<VRX_NoteListBox *> mLists;   // not owned
  std::vector<int> mChanged;
};

#endif
