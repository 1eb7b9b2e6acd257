/* CEventWindow: the Motif event window over VRX_Event_Window.
**
** Layout by window type (WindowTypeOf): 0-2 the general details area
** ("generalDetailsTBFrame": title, location, date, start time, duration, end
** time, "btn_tentative", "btn_suggestTime", "btn_repeating"; type 2 hides the
** meeting-only controls of other classes), 3-6 no general details area; in modes
** reply and view the reply area "replyFrame" is under the tab area.
** Always: the tab area ("optionsFrameOut",
** tab stack "tabstack_options" with the attendee page "tab_attendee"), the
** details text "scrolled_details" and the date list "list_dates" (a form
** holding the grid of the dates: the reply, other-time, reminder and
** conflict icons and the date's text; several rows selectable).
**
** Commands of the window: WINEVENTSEND ("Schedule" in mode 0, "Update"
** otherwise), WINEVENTDELETE and DELETESELECTION, WINEVENTSHOWATTENDEES,
** TOGGLEDATESLIST,
** WINEVENTATTACH and WINEVENTSHOWATTACHMENTS (meetings, not in view mode). The window ends after a successful send, an agreed close,
** or a delete that leaves no date (of an existing event only when the send
** of the deletion succeeded).
*/
#ifndef CEVENTWINDOW_H
#define CEVENTWINDOW_H

#include <vector>

#include "VRX_Event_Window.h"
#include "CWindow.h"
#include "TIconArrayListBox.h"

class CDateControl;
class CDuration;
class CEventTabAttachment;
class CEventTabAttendee;
class CEventTabOption;
class CEventTabReply;
class CScrolledText;
class CTextField;
class CTimeControl;

class CEventWindow : public CWindow, public VRX_Event_Window {
public:
  enum EEventWindowType : S32 {
    eTypeModify = 0, eTypeNew = 1, eTypeOther = 2, eTypeReply = 3, eTypeViewMeeting = 4, eTypeViewAttends = 5,
    eTypeView = 6
  };
  /* The layout of the mode and event class. */
  static EEventWindowType WindowTypeOf(int mode, U16 eventClass, int attends);
  /* Opens a window on the event; null when it cannot be loaded. */
  static VRX_Event_Window *Display(Widget parent, OVIAPI_xInstanceId instance, const OVIAPI_xItemId &owner,
                                   const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar,
                                   EEventDialogMode mode, int forEventOwner, const VRX_String *title, U16 eventClass,
                                   U32 start, U32 duration, HLIST *attendees);
  /* The event window of the widget, or null. */
  static CEventWindow *GetEventWindow(Widget w);
  /* Raises the registered window (an event window), gives it the keys and
  ** selects the date. */
  static void RaiseAndSelect(VRX_Event_Window *window, const OVIAPI_xInstanceId &instance);
  /* The keyboard focus to the window, in its title field. */
  void TakeKeys();
  /* Installs the handlers of the window's commands. */
  static void InstallCommandHandlers();

  CEventWindow(EEventWindowType type, EEventDialogMode mode);
  /* Builds and shows the window on the loaded editor, which it owns from
  ** here (Display's steps after the load). */
  void Start(Widget parent, VRX_Event_Editor *editor, const OVIAPI_xInstanceId &instance, const OVIAPI_xItemId &owner,
             const OVIAPI_xItemId &viewWorking, const OVIAPI_xItemId &viewCalendar, int forEventOwner,
             const VRX_String *title, U32 start, U32 duration);
  ~CEventWindow() override;

  const char *className() override { return "CEventWindow"; }
  void create(Widget parent) override;
  void ListenToMessage(mID message, void *param) override;
  CEventWindow *AsEventWindow() override { return this; }
  void DoClose() override;
  /* The question of its own close, over the window raised; a window saved
  ** or dropped then closes. */
  int SettleChanges() override;
  void DoDelete() override;
  void DoSend();
  /* The start and end times still being typed told to the window. */
  void TellTypedTimes();
  int OnSend() override;

  // ---- the platform operations of the logic ----
  void InitWindow() override;
  /* The logic's load, then the controls show it. */
  void LoadData() override;
  void DeleteAllDateRows() override;
  /* The date list is not redrawn between a stop and its start (nested
  ** pairs count); the start redraws it once. */
  void StopUpdateDateTable() override;
  void StartUpdateDateTable() override;
  int IsDateTableUpdating() const { return mDateUpdatesHeld == 0; }
  U32 AddDateRow(const VRX_String &text, const OVIAPI_xInstanceId &instance) override;
  void SetDateRowIcon(U32 row, int column, int icon) override;
  U32 GetDateRowCount() override;
  std::vector<U32> GetSelectedDateRows() override;
  OVIAPI_xInstanceId GetDateRowInstance(U32 row) override;
  void DeleteDateRow(U32 row) override;
  void SelectAllEventInstance(int select) override;
  void SelectEventInstance(const OVIAPI_xInstanceId &instance, int select) override;
  void SwitchToTabAttendee() override;
  void SwitchToTabAttachment() override;
  void SwitchToTabOption();
  void ShowOrHideListDate(int show) override;
  void TellOnStatusLine(const VRX_String &text) override;
  /* View > Hide/Show Addressing Area: the tab area; View > Hide/Show Date
  ** and Time: the general details (absent in a reply or view of an
  ** entry without them: nothing happens). */
  void ChangeAddressingAreaVisibility();
  void ChangeDateAndTimeVisibility();
  int GetStateOfDateTable() override;
  int HandleError(EError error) override;
  void GetWinData() override;
  void SetWinData() override;
  void SetTimeEmptyMode(int empty) override;

  /* Enables the send command exactly when every date has an attendee. */
  void UpdateSendButton();
  EEventWindowType GetWindowType() const { return mWindowType; }
  TIconArrayListBox<OVIAPI_xInstanceId> *GetDateTable() const { return mDates; }
  CEventTabAttendee *GetAttendeePage() const { return mAttendeePage; }
  CEventTabOption *GetOptionPage() const { return mOptionPage; }
  CEventTabAttachment *GetAttachmentPage() const { return mAttachmentPage; }
  /* The reply area (reply and view modes), else null. */
  CEventTabReply *GetReplyPage() const { return mReplyPage; }
  CTextField *GetTitleField() const { return mTitleField; }
  CTimeControl *GetStartTimeCtrl() const { return mStartTimeControl; }
  CTimeControl *GetEndTimeCtrl() const { return mEndTimeControl; }
  CDuration *GetDurationCtrl() const { return mDurationControl; }
  CDateControl *GetStartDateCtrl() const { return mDateControl; }

private:
  /* Answering or viewing someone's entry (reply and view modes). */
  bool AnswersOrViews() const { return mMode == eEventReply || mMode == eEventView; }
  /* Widens the realised shell by what its tool bar lacks, within the screen. */
  void WidenForToolbar();
  void CreateGeneralArea(Widget parent);
  void CreateTabArea(Widget parent);
  /* The title field shows mTitle; "Untitled" put there is its placeholder. */
  void ShowTitle();
  Widget LabelledRow(Widget parent, const char *label);
  static void TentativeCallback(Widget w, XtPointer client, XtPointer call);
  static void SuggestCallback(Widget w, XtPointer client, XtPointer call);
  static void RepeatingCallback(Widget w, XtPointer client, XtPointer call);
  /* The date list's messages: selection changes and row activation. */
  void DateListMessage(mID message);

  EEventWindowType mWindowType;
  CTextField *mTitleField = nullptr;
  CTextField *mLocationField = nullptr;
  CDateControl *mDateControl = nullptr;
  CTimeControl *mStartTimeControl = nullptr;
  CTimeControl *mEndTimeControl = nullptr;
  CDuration *mDurationControl = nullptr;
  CScrolledText *mDetailsArea = nullptr;
  CEventTabAttendee *mAttendeePage = nullptr;
  CEventTabOption *mOptionPage = nullptr;
  CEventTabReply *mReplyPage = nullptr;
  CEventTabAttachment *mAttachmentPage = nullptr;   // shown for meetings but in view mode
  Widget mReplyFrame = nullptr;
  Widget mGeneralFrame = nullptr, mTabFrame = nullptr, mTabStack = nullptr, mTentativeButton = nullptr;
  Widget mSuggestButton = nullptr, mRepeatingButton = nullptr;
  Widget mDateList = nullptr;   // the form "list_dates", shown or hidden
  TIconArrayListBox<OVIAPI_xInstanceId> *mDates = nullptr;   // its grid's list, owned
  int mDateUpdatesHeld = 0;
  bool mSelectingDates = false;   // the window changes the list's selection itself
  int mReady = 0;
  int mLastSend = -1;   // OnSend's answer, -1 before any send
};

#endif
