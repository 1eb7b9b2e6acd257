/* VRX_AgendaView: the portable logic of every time grid.
**
** The frame's date range becomes one VRX_ScheduleColumn per frame column
** over one shared transform (rows of one time slot each, one day per
** column, start time the local midnight of the first day). The columns are
** filled with the frame's downloaded meetings, kept current from the item
** cache's modification list, and laid out after each batch. The view also
** answers the widget's hit tests and coordinate conversions and decides
** where the grid scrolls (the visible day start and end: the preferred
** hours widened to the entries).
**
** Edits made in the grid are written through the data layer by the upload
** operations (VRX_AgendaViewUploads.cpp): the grid itself changes only
** through the cache's notices that follow.
**
** The concrete forms VRX_DayView and VRX_WeekView place an entry in their
** columns (FindSchedColForEvent); the Motif widget derives from them.
**
** FAILURES
**   Module "VRX_AgendaView": label 100 a frame date that cannot be
**   converted; 200, 210 the instance list of a new meeting; 220, 230 its
**   attendees; 240 the cache's refresh after an upload, 250 its notice to
**   the views; 300 the conflict download: recorded and thrown as 1003.
**   Allocations throw 1000. Data-layer calls raise their own errors.
*/
#ifndef VRX_AGENDAVIEW_H
#define VRX_AGENDAVIEW_H

#include <vector>

#include "VRX_AgendaFrame.h"
#include "VRX_DataView.h"
#include "VRX_IdMaps.h"
#include "VRX_ScheduleColumn.h"
#include "VRX_TimeTransform.h"

class VRX_Event;

class VRX_AgendaView : public VRX_DataView {
public:
  VRX_AgendaView(VRX_AgendaFrame &frame, U16 minSlotWidth);
  ~VRX_AgendaView() override;

  // ---- notices ----
  void OnCalPrefsChanged(VRX_CAL_PREFSFLAGS &changed) override;
  /* The frame's new days: the columns made again and refilled. */
  void OnShownDaysChanged() override;
  void OnEditingEvent(const OVIAPI_xEvendId &event, const OVIAPI_xItemId &first, const OVIAPI_xItemId &second,
                      int editing) override;
  void OnEventsModified(VRX_DataView *origin) override;
  int OnFindEventInAgenda(VRX_Event *event, VRD_WORK_MODE mode) override;
  void OnGenPrefsChanged(int names, int resourceNames, int shortDate, int longDate, int other) override;
  void OnGlobalRefresh() override;
  void OnPreGlobalRefresh() override;

  // ---- slots of the widget ----
  virtual void RevealEvent(VRX_EventRect *rect);
  /* Offers the mail dialog for the event, the instances or one instance
  ** (actions 0 added, 1 deleted, 3 event modified, 4 instance modified). */
  virtual void MailAttendees(U32 action, U16 classCode, const OVIAPI_xEvendId &event);
  virtual void MailAttendees(U32 action, U16 classCode, VRX_XEvInstSet &instances);
  virtual void MailAttendees(U32 action, U16 classCode, const OVIAPI_xInstanceId &instance);
  virtual void Initialise(S32 startPixel, S32 rowHeight);
  virtual void Reinitialise();
  virtual void CreateSchedColumns();
  virtual S32 GetScrollYPixel() = 0;
  virtual void SetScrollYPixel(S32 pixel) = 0;
  virtual bool RefreshAgendaView(int force);
  virtual void AddDownloadedToMasterLists();
  virtual void AddModificationsToMasterLists();
  /* A class that changes how columns are made and freed calls
  ** DeleteAllSchedColumns in its destructor: this destructor frees what is
  ** left with the plain delete. */
  virtual VRX_ScheduleColumn *NewSchedColumn(VRX_Column &column, VRX_TimeTransform &transform,
                                             const OVIAPI_xItemId &item, U32 dayOffset, U16 minSlotWidth);
  virtual void FreeSchedColumn(VRX_ScheduleColumn *column);
  /* The column for the entry's local span on pass n (0 its first day, 1
  ** its second, and so on); more when a further pass is due. */
  virtual VRX_ScheduleColumn *FindSchedColForEvent(VRX_Event *event, int second, U32 start, U32 end, int &more) = 0;
  virtual VRX_EventRect *AddToSchedCol(VRX_Event *event, VRX_ScheduleColumn *column, U32 start,
                                       VRD_EVENTPERMS permissions);
  virtual void AddModToSchedCol(VRX_Event *event, VRX_ScheduleColumn *column, U32 start, U32 end, U32 opcode,
                                VRD_EVENTPERMS permissions, VRX_EventRect *&rect);
  virtual VRX_EventRect *RemoveFromSchedCol(VRX_Event *event, VRX_ScheduleColumn *column);
  /* Takes the entry out of every column that shows it. */
  void RemoveFromEveryColumn(VRX_Event *event);
  virtual void InvalidateSchedColumn(VRX_ScheduleColumn *column);
  virtual void InvalidateEventRect(VRX_EventRect *rect);
  /* Told before a rectangle leaves its column for good (removed, cleared,
  ** its column freed), so that the widget drops its pointers to it. */
  virtual void AboutToRemoveEventRect(VRX_EventRect *rect);

  // ---- tests on entries ----
  bool CanShowDeclined(VRX_Event *event) const;
  bool IsDeleteRequired(VRX_Event *event, U32 opcode) const;
  bool IsAddOrUpdateRequired(VRX_Event *event, U32 opcode) const;
  bool IsEventRedrawRequired(VRX_Event *event, U32 opcode) const;
  bool IsToday(U32 start, U32 end) const { return start < mRangeEnd && mRangeStart < end; }
  bool IsWithinTimePrefs(U32 start, U32 end, U32 dayBase) const;

  // ---- coordinates ----
  bool FindScreenColumn(S32 x, U16 &index) const;
  bool FindColAndRow(S32 x, S32 y, U16 &column, U16 &row, int clamp) const;
  VRX_ScheduleColumn *FindSchedColumn(S32 x, S32 y) const;
  U32 ColAndRowToTime(U16 column, U16 row) const;
  void ColAndRowsToTimeAndDuration(U16 column, U16 firstRow, U16 endRow, U32 &time, U32 &duration) const;
  void ColsAndRowsToRect(U16 firstColumn, U16 endColumn, U16 firstRow, U16 endRow, VRX_Rect &rect) const;
  void SchedColToRect(const VRX_ScheduleColumn *column, VRX_Rect &rect) const;
  void ColToXItemId(U16 column, OVIAPI_xItemId &item) const;
  void GetScreenRowInfo(S32 &startPixel, S32 &rowHeight) const;
  void SetScrollLocalTime(U32 time);
  U32 GetScrollLocalTime();
  void ScrollToTimePrefs();
  void CheckMoreToSee(S32 top, S32 bottom, int &above, int &below) const;

  // ---- searches ----
  VRX_EventRect *FindEventRect(VRX_Event *event) const;
  bool FindEventColumn(const VRX_EventRect *rect, VRX_ScheduleColumn *&column) const;
  bool FindNextColumn(VRX_ScheduleColumn *&column, int forward) const;
  bool FindNextEvent(VRX_ScheduleColumn *&column, VRX_EventRect *&rect, int forward) const;

  // ---- edits and uploads ----
  VRX_EventRect *CreateEventRect(U16 column, U16 firstRow, U16 endRow, const VRX_String &title);
  void DeleteEventRect(VRX_EventRect *rect);
  bool IsDirectlyEditable(VRX_EventRect *rect, VRX_ScheduleColumn *column) const;
  void UploadSingleAttendEventAdded(U32 start, U32 duration, const VRX_String &title, const OVIAPI_xItemId &item,
                                    OVIAPI_xEvendId &eventId);
  void UploadEventAdded(U32 start, U32 duration, const VRX_String &title, VRX_XItemMap &attendees,
                        OVIAPI_xEvendId &eventId);
  void UploadEventDeleted(VRX_EventRect *rect, VRX_XEvInstSet &instances);
  void UploadEventTitleChanged(VRX_Event *event, const VRX_String &title);
  void UploadEventTimeChanged(VRX_Event *event, U32 utcStart, U32 duration);
  void FindValidSecurityType(U32 &level) const;
  /* Whether a booked resource among the attendees conflicts (true: refuse). */
  bool CheckResourceConflicts(VRX_XItemMap &attendees, U32 localStart, U32 duration, VRX_Event *event);

  /* The server is A.02.53 or later; the local store (no version) counts
  ** as such, as in the item cache. */
  static bool IsServerAtLeast253(VRX_Database &db);

  // ---- state ----
  void CacheCalPrefs();
  static void ValidateTimePrefs(U32 &start, U32 &end);
  void InitScreenRows();
  void ResizeScreenRows(S32 startPixel, S32 rowHeight, int force);
  void ScreenColumnsChangedSize();
  void AdjustTimePrefs();
  bool SyncMasterAndRowLists();
  bool SetDateFromFrame();
  void ClearSchedColumns();
  /* AboutToRemoveEventRect for every rectangle of the column. */
  void AnnounceRemoval(VRX_ScheduleColumn *column);
  void DeleteAllSchedColumns();

  VRX_AgendaFrame &GetAgendaFrame() const { return mAgendaFrame; }
  VRX_TimeTransform &GetTransform() { return mTransform; }
  const VRX_TimeTransform &GetTransform() const { return mTransform; }
  U16 GetSchedColumnCount() const { return (U16)mColumns.size(); }
  VRX_ScheduleColumn *GetSchedColumn(U16 index) const { return index < mColumns.size() ? mColumns[index] : nullptr; }
  /* The column at index and the local date it starts on; null without one.
  ** A start that is no date is thrown as module's service error 100. */
  VRX_ScheduleColumn *GetSchedColumnDate(U16 index, MV_DATE &date, const char *module) const;
  S32 GetColorCode() const { return mColorCode; }
  U32 GetRangeStart() const { return mRangeStart; }
  U32 GetRangeEnd() const { return mRangeEnd; }
  U32 GetPreferredDayStart() const { return mPreferredDayStart; }
  U32 GetPreferredDayEnd() const { return mPreferredDayEnd; }
  U32 GetVisibleDayStart() const { return mVisibleDayStart; }
  U32 GetVisibleDayEnd() const { return mVisibleDayEnd; }
  U32 GetTimeSlotIncrement() const { return mTimeSlot; }
  S32 Is24Hour() const { return m24Hour; }
  S32 GetShowDeclined() const { return mShowDeclined; }
  S32 GetShowUnconfirmed() const { return mShowUnconfirmed; }
  U16 GetMinSlotWidth() const { return mMinSlotWidth; }

protected:
  void InitSchedColumns();
  void AddSchedColumn(U16 index, const OVIAPI_xItemId &item, U32 dayOffset, const VRX_String &title,
                      const VRX_String &shortTitle, const VRX_String &shortestTitle);
  /* The attendance of the occurrence belongs to the frame's item. */
  bool IsFramesAttendee(VRX_Event *event) const;
  VRD_EVENTPERMS PermissionsFor(VRX_Event *event, const VRX_ScheduleColumn *column) const;
  /* One modification on one pass. */
  void ApplyModification(VRX_Event *event, U32 opcode, int second, int &more);
  /* Whether a change of the instance is to be told to its attendees. */
  bool NotifyCondition(VRX_Event *event, const OVIAPI_xInstanceId &instance);
  bool MailEnabled(S32 preference) const;

  VRX_AgendaFrame &mAgendaFrame;
  VRX_TimeTransform mTransform;
  std::vector<VRX_ScheduleColumn *> mColumns;   // one per frame column, owned
  S32 mColorCode;             // "ColorCode" 0, 1 or 2
  U32 mRangeStart;            // local minutes of the frame's first day
  U32 mRangeEnd;              // mRangeStart + the frame's time span
  S32 mSkipNextRefresh;       // set by Initialise
  U32 mPreferredDayStart;     // minutes of the day, multiple of 5
  U32 mPreferredDayEnd;       // minutes of the day, multiple of 5
  U32 mVisibleDayStart;       // widened to the earliest entry
  U32 mVisibleDayEnd;         // widened to the latest entry
  U32 mTimeSlot;              // minutes per row
  S32 m24Hour;
  S32 mShowDeclined;
  S32 mShowUnconfirmed;
  U16 mMinSlotWidth;
};

class VRX_DayView : public VRX_AgendaView {
public:
  VRX_DayView(VRX_AgendaFrame &frame, U16 minSlotWidth);
  VRX_ScheduleColumn *FindSchedColForEvent(VRX_Event *event, int second, U32 start, U32 end, int &more) override;
};

class VRX_WeekView : public VRX_AgendaView {
public:
  VRX_WeekView(VRX_AgendaFrame &frame, U16 minSlotWidth);
  VRX_ScheduleColumn *FindSchedColForEvent(VRX_Event *event, int second, U32 start, U32 end, int &more) override;
  /* Start and end on different local days (an end at midnight counts). */
  static bool IsSpanningTwoDays(U32 start, U32 end) { return start / 1440 != end / 1440; }
};

#endif
