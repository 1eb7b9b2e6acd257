/* VRX_Event_Window: the portable behaviour of the event window.
**
** It shows the values of the dates selected in the date list, writes a
** change of one control into every selected date of the editor, sends and
** closes with their checks, warnings and mail offer, deletes dates, adds
** and repeats dates, suggests times and rooms and tests the attendees for
** conflicts. It makes no toolkit call: the controls, the date list and the
** alerts are reached through the pure virtual operations that the Motif
** window implements; the dialogs of the scheduling aids and mail through
** VRX_EventWindowDialogs.h unless the window overrides them.
**
** FAILURES: module "VRX_Event_Window". LoadData (1070), ModifyData (1080)
** and OnSend (1000) show a service failure with their label and throw 1003
** again; any other thrown integer is dropped there.
*/
#ifndef VRX_EVENT_WINDOW_H
#define VRX_EVENT_WINDOW_H

#include <vector>

#include "VRX_Event_Editor.h"
#include "VRX_String.h"
#include "morvane/list.h"
#include "ovirecs.h"

class VRX_Database;
class VRX_Event_TabAttachment;
class VRX_Event_TabAttendee;

class VRX_Event_Window {
public:
  enum EInfoType : S32 {
    eInfoTitle = 0, eInfoLocation = 1, eInfoTentative = 2, eInfoStartDate = 3, eInfoStartTime = 4,
    eInfoDuration = 5, eInfoEndTime = 6, eInfoAttend = 7, eInfoNotAttend = 8, eInfoUndecided = 9,
    eInfoOtherTime = 10, eInfoSuggested = 12
  };
  /* The messages shown through HandleError. */
  enum EError : S32 {
    eErrSecurityLevel = 0, eErrResourceConflict = 1, eErrDateExists = 2, eErrShortDuration = 3,
    eErrCreateList = 4, eErrTooManyGenerated = 5, eErrDateRange = 6, eErrPastMaxYear = 7,
    eErrTooManyDates = 8, eErrNoWeekDay = 9, eErrNoAttendee = 10, eErrEmptyGroup = 11,
    eErrNoInviteRight = 12, eErrZeroReminder = 13, eErrDayRange = 14, eErrNoWeekDay2 = 15,
    eErrNoDates = 16, eErrPastReminder = 17, eErrPastDate = 18, eErrSameDate = 19,
    eErrInstanceWithoutAttendee = 20, eErrAskSchedule = 21, eErrAskUpdate = 22, eErrAskReply = 23,
    eErrAskDeleteSome = 24, eErrAskDeleteAll = 25, eErrAccessLevel = 26
  };
  /* How a message is shown and what HandleError answers: error and
  ** warning one button; yes/no 0 for Yes (ZeroYes) or 1 for Yes (OneYes);
  ** yes/no/cancel 0, 1, 2. */
  enum EErrorKind : S32 { eKindError, eKindWarning, eKindYesNoZeroYes, eKindYesNoOneYes, eKindYesNoCancel };
  enum { kMinDuration = 5, kDefaultMaxDates = 60 };
  /* The text of the message for the event class, and its kind. */
  static EErrorKind ErrorMessage(EError error, U16 eventClass, VRX_String &text);
  /* HandleError's answer of the kind for the button pressed: 0 Yes, 1 No,
  ** 2 Cancel (a closed question answers Cancel, else No). */
  static int AnswerOf(EErrorKind kind, int button);
  /* The icon columns of the date list and their icons. */
  enum { kColumnReply = 0, kColumnOtherTime = 1, kColumnReminder = 2, kColumnConflict = 3 };
  enum { kIconNone = 0, kIconReminder = 1044, kIconAttends = 1045, kIconDeclines = 1046, kIconNoAnswer = 1047,
         kIconUndetermined = 1050, kIconOtherTime = 1055, kIconConflict = 1067 };

  VRX_Event_Window();
  virtual ~VRX_Event_Window();
  VRX_Event_Window(const VRX_Event_Window &) = delete;
  VRX_Event_Window &operator=(const VRX_Event_Window &) = delete;

  // ---- life cycle ----
  virtual void SetInput(VRX_Event_Editor *editor, const OVIAPI_xInstanceId &instance, OVIAPI_xItemId owner,
                        OVIAPI_xItemId viewWorking, OVIAPI_xItemId viewCalendar, EEventDialogMode mode,
                        int forEventOwner, const VRX_String *directTitle, U32 defaultStart, U32 defaultDuration);
  virtual void InitWindow();
  virtual void GetOutput();

  // ---- handlers ----
  /* 1 when the close would ask: entries, attendees or details added,
  ** changed or deleted and not sent. */
  int HasUnsentChanges();
  virtual int OnClose();
  virtual int OnSend();
  virtual void OnDates();
  virtual void OnDelete();
  virtual void OnTitle();
  virtual void OnLocation();
  virtual void OnDate();
  virtual void OnStartTime();
  virtual void OnDuration();
  virtual void OnEndTime();
  virtual void OnAttendOrKeep();
  virtual void OnNotAttendOrRemove();
  virtual void OnLater();
  virtual void OnOtherTime();
  virtual void OnTentative();
  virtual void OnDetail();
  virtual void OnListDateSelectionChange();
  virtual void OnSuggestRoom();
  virtual void OnAttach();
  virtual void OnMail();
  virtual void OnRepeating();
  virtual void OnSuggest();
  /* The conflicts of the selected dates (all: of every date). */
  virtual void OnViewConflict(int all);

  // ---- working operations ----
  virtual void LoadData();
  virtual void ModifyData(EInfoType what);
  virtual void GetData(OVIAPI_Event &event, OVIAPI_EventInstance &instance, OVIAPI_EventAttendance &attendance,
                       EInfoType what);
  virtual void SetData(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance);
  virtual void GetReplyInfo(OVIAPI_EventAttendance &attendance);
  virtual void SetReplyInfo(const OVIAPI_EventAttendance &attendance);
  virtual VRX_String &CreateWindowTitle(VRX_String &out);
  /* The title is empty or "Untitled": the entry has none of its own yet. */
  int IsUntitled() const;
  /* The long date of the local start and, for meetings, " at " start " to "
  ** end. */
  virtual VRX_String &FormatStartTime(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance,
                                      VRX_String &out);
  /* The row text of a date: title, "(T)" when tentative, long date and,
  ** for meetings, " at " start. */
  virtual VRX_String &FormatEventInstance(const OVIAPI_Event &event, const OVIAPI_EventInstance &instance,
                                          VRX_String &out);
  /* Adds a date on the day (local minutes at its start) modelled on the
  ** first date; 1 when added. */
  virtual int AddDate(U32 day);
  /* 1 when an attendee has a meeting in the span (items null: every
  ** attendee of the event), the instance itself left out. */
  virtual int IsConflict(U32 start, U32 end, HLIST items, const OVIAPI_xInstanceId &instance);
  virtual int CheckResourceConflicts(const OVIAPI_xInstanceId &instance, HLIST items, U32 start, U32 duration);
  /* Marks the selected meetings whose attendees have a conflict. */
  virtual void CheckConflict();
  /* Invites the rooms (an item list) on the selected dates. */
  virtual void ProcessSuggestRoomList(HLIST rooms);
  /* Moves the dates to the days of the list (MV_DATE), adds or deletes. */
  virtual void ProcessRepeatingList(HLIST dates);
  /* A free time for the attendees of the selected dates from start (local
  ** minutes); on OK start and duration take it. */
  virtual void DisplaySuggestDate(U32 &start, U32 &duration);
  /* The span searched for conflicts of a meeting from start to end: one
  ** minute later, one minute earlier, at least three minutes long first. */
  static void ConflictSpan(U32 start, U32 end, U32 &from, U32 &to);

  // ---- the date list (the rows are in the order of the editor's times) ----
  /* Rebuilds the rows with their icons. */
  virtual void FillInstanceList();
  virtual void ClearIconEventInstance(int row);
  virtual void SetIconReminderEventInstance(int row, const OVIAPI_EventAttendance &attendance);
  virtual void SetIconReplyEventInstance(int row, const OVIAPI_EventAttendance &attendance);
  virtual void SetIconConflictEventInstance(int row, int icon);
  /* The conflict state of the selected meetings: not yet determined. */
  virtual void ResetIconConflictEventInstance();
  /* The row of the date, -1 when it has none. */
  int DateRowOf(const OVIAPI_xInstanceId &instance);

  virtual void DeleteAllDateRows() = 0;
  /* Adds a row at the end with no icon; its row. */
  virtual U32 AddDateRow(const VRX_String &text, const OVIAPI_xInstanceId &instance) = 0;
  virtual void SetDateRowIcon(U32 row, int column, int icon) = 0;
  virtual U32 GetDateRowCount() = 0;
  /* The selected rows, ascending. */
  virtual std::vector<U32> GetSelectedDateRows() = 0;
  virtual OVIAPI_xInstanceId GetDateRowInstance(U32 row) = 0;
  virtual void DeleteDateRow(U32 row) = 0;
  virtual void SelectAllEventInstance(int select) = 0;
  virtual void SelectEventInstance(const OVIAPI_xInstanceId &instance, int select) = 0;
  virtual void StopUpdateDateTable() {}
  virtual void StartUpdateDateTable() {}
  /* A sentence on the window's status line. */
  virtual void TellOnStatusLine(const VRX_String &) {}
  /* Refills the editor's selection from the date list's selected rows. */
  virtual void GetListDateSelection();

  // ---- the platform ----
  virtual void SwitchToTabAttendee() = 0;
  virtual void SwitchToTabAttachment() = 0;
  virtual void ShowOrHideListDate(int show) = 0;
  virtual int GetStateOfDateTable() = 0;
  /* Shows the message; the answer by the message's kind. */
  virtual int HandleError(EError error) = 0;
  virtual void GetWinData() = 0;
  virtual void SetWinData() = 0;
  /* Takes the start time, duration and end time controls out of their
  ** empty state (0) or shows them empty (1); meetings only. */
  virtual void SetTimeEmptyMode(int empty) = 0;

  // ---- the dialogs (by default those of VRX_EventWindowDialogs.h) ----
  virtual void DisplayAskMailToAttendees(U16 eventClass, int action);
  virtual void DisplayMailToAttendees(const OVIAPI_xInstanceId &instance, const VRX_String &caption, U32 flags);
  virtual int DisplayConflictDetailDialog(const OVIAPI_xInstanceId &instance, HLIST items, U32 start, U32 end);
  virtual int DisplayCheckConflictsDialog(HLIST rows, HLIST attendees, HLIST starts, HLIST durations);
  virtual int DisplaySuggestRoomDialog(HLIST dates, HLIST *rooms);
  virtual int DisplayRepeatingDialog(U32 start, HLIST *dates, U32 rows);
  virtual int DisplaySuggestTimeDialog(HLIST items, U32 &date, U32 lastDate, U32 &duration, U32 &time);

  // ---- state read by the Motif window and the tests ----
  EEventDialogMode GetMode() const { return mMode; }
  VRX_Event_Editor *GetEditor() const { return mEditor; }
  int IsMeeting() const { return mEditor && mEditor->GetEventClass() == 0; }

  VRX_String mOwnerName, mCreatorName, mViewWorkingName, mReplyForText, mTitle, mLocation, mEventOwnerName;
  U32 mStartDate;
  VRX_String mStartDateText;
  U32 mStartTime;
  VRX_String mStartTimeText;
  U32 mDuration;
  VRX_String mDurationText;
  U32 mEndTime;
  VRX_String mEndTimeText;
  VRX_String mWhenText;
  int mAttend, mNotAttend, mUndecided, mOtherTime, mTentative;
  VRX_Event_TabAttendee *mAttendeeTab = nullptr;       // set by the subclass
  VRX_Event_TabAttachment *mAttachmentTab = nullptr;   // set by the subclass

  /* The selected dates of the editor, in the order of its list. */
  std::vector<OVIAPI_xInstanceId> SelectedDates();
  virtual void OnSelectGroup();

protected:
  /* The mail preference and action of the mode. */
  void MailInputs(int &action, int &preference);
  void OfferMail(int action);
  /* Which dates a new subject reaches, told on the status line when the
  ** event has more than one; the date list shown the first time it reaches
  ** fewer than all. */
  void TellTitleReach();
  /* The duration under five minutes corrected: message, 5, the end follows. */
  void CorrectShortDuration();
  void ShowPastReminderWarning();
  void ShowPastInstanceWarning();
  int ResourceCheck();
  /* Two dates of the event start together (meetings) or on one day. */
  int HasSameDates();
  /* The server's limit of dates in one event. */
  U32 MaxDates() const;
  /* The first selected date; throws 1003 with the label when none. */
  OVIAPI_xInstanceId FirstSelectedDate(long label);
  /* The conflict column of a date that is not found free. */
  int UndeterminedIcon() { return IsMeeting() ? kIconUndetermined : kIconNone; }

  VRX_Database *mDatabase;
  EEventDialogMode mMode;
  VRX_Event_Editor *mEditor;
  OVIAPI_xEvendId mEventId;
  OVIAPI_xItemId mOwnerId, mViewWorkingId, mViewCalendarId;
  const VRX_String *mDirectTitle;
  U32 mDefaultStart, mDefaultDuration;
  int mForEventOwner;
  int mPastInstanceWarned, mPastReminderWarned;
  int mRegistered;
  int mTitleReachShown;   // the date list was shown for a new subject
};

#endif
