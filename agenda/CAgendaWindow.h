/* CAgendaWindow: the main window showing one calendar as a day, week or
** month agenda.
**
** Built by the full constructor: the window base (menu bar, main tool bar,
** status bar), the navigation tool bar ("toolBarFrame" with the more-events
** arrows "CArrowsBox", "AgendaToolbar" and the date caption
** "agendaTextCaption"), then the frame of the view asked for in the work
** area, on today's date. Each frame is made on its first use and kept,
** hidden, while another is on show.
**
** What the frames and views ask of it: create a new entry from a selection,
** know which area has the focus, hold back the context popup while an
** entry is dragged, name the context item, show the bar caption and tell
** which frame is on show. The views listen to the window (messages 16, 17
** row height, 20 open a column, 48, 49 busy cursor); the window listens to
** the views (13 show a day, 14 show a week, 18, 19 spacing states).
**
** Not signed in as a person, the frame on show is hidden with both tool
** bars, whatever its view.
*/
#ifndef CAGENDAWINDOW_H
#define CAGENDAWINDOW_H

// The records before the X headers, which define Status.
#include "ovirecs.h"

#include <vector>

#include "CListener.h"
#include "morvane/mvdate.h"
#include "CWindow.h"
#include "VRX_IdMaps.h"
#include "VRX_String.h"

class CAgendaFrameParts;
class CArrows;
class CDayFrame;
class CMonthFrame;
class CWeekFrame;
class VRX_AgendaFrame;
class VRX_Database;

class CAgendaWindow : public CWindow, public CBroadcaster {
public:
  /* Messages of the frames and views. */
  enum {
    kMsgShowDay = 13, kMsgShowWeek = 14, kMsgLarger = 16, kMsgSmaller = 17, kMsgCanLarger = 18,
    kMsgCanSmaller = 19, kMsgOpenColumn = 20, kMsgBusy = 48, kMsgDefaultCursor = 49
  };
  /* Focus areas of the context popups. */
  enum { kFocusNone = 0, kFocusTimeGrid = 1, kFocusNotes = 3 };
  /* Kinds of a new entry. */
  enum { kKindMeeting = 0, kKindDailyNote = 3, kKindDayEvent = 4 };
  /* The smallest content area: the navigation bar's date whole beside its
  ** buttons, the notes strip and a few rows of the grid. */
  enum { kMinimumFrameWidth = 620, kMinimumFrameHeight = 300 };

  /* Only the empty fields: no widgets, no frame (tests, derived windows). */
  explicit CAgendaWindow(const char *name);
  /* Builds and shows (show set) or only realizes the window on the date
  ** given, else on today's. notesHeight and taskWidth: -1 for a new window. */
  CAgendaWindow(const char *name, VRD_VIEW_TYPE viewType, const OVIAPI_xItemId &item, VRD_WORK_MODE mode,
                char iconic, int show, const XRectangle &geometry, int notesHeight, int taskWidth,
                const char *profileName, const MV_DATE *date = nullptr);
  ~CAgendaWindow() override;

  const char *className() override { return "CAgendaWindow"; }
  void ListenToMessage(mID message, void *data) override;
  void HelpOverview() override;
  void GetWindowUserData(int &data1, int &data2) override;
  /* The focus date of the frame on show. */
  bool GetShownDate(MV_DATE &date) override;
  void UpdateProfile(const char *section, const char *key) override;
  void FocusInEvent() override;
  void ChangeNavigationToolbarVisibility() override;
  /* The pages the frame shown describes, printed under the name "Agenda"
  ** and the window's title. */
  void Print() override;

  /* 1 when the frame exists and shows the date (its own when it existed). */
  int CreateFrame(VRD_VIEW_TYPE viewType, const OVIAPI_xItemId &item, VRD_WORK_MODE mode, const MV_DATE &date,
                  int notesHeight, int taskWidth);
  /* 3 day, 4 week, 5 month. */
  void ChangeView(VRD_VIEW_TYPE viewType);
  void SetDate(const MV_DATE &date);
  void IncreaseSpacing() { BroadcastMessage(kMsgLarger, this); }
  void DecreaseSpacing() { BroadcastMessage(kMsgSmaller, this); }

  // ---- date navigation ----
  void BumpDate(int forward, int large);
  void ShowToday();
  /* The date picker on the focus date; the frame shows the date chosen. */
  void SelectDate();
  /* The month grid laid out evenly again. */
  void RestoreGrid();
  /* The four stepping commands sensitive where their step stays within
  ** 1 February 1991 to 30 November 2037. */
  void SetForwareBackBtnSensitive();
  void HelpAgendaToolbar();

  VRX_Database &GetDatabaseRef() const;
  CArrows *GetArrows() const { return mArrows; }
  Widget GetCaptionLabel() const { return mCaptionLabel; }
  Widget GetNavigationToolbarFrame() const { return mToolbarFrame; }
  VRD_VIEW_TYPE GetViewType() const { return mViewType; }
  CDayFrame *GetDayFrame() const { return mDayFrameParts; }
  CWeekFrame *GetWeekFrame() const { return mWeekFrameParts; }
  CMonthFrame *GetMonthFrame() const { return mMonthFrameParts; }
  /* The shell's icon name from the string table. */
  void SetIconName(U16 stringId);
  /* The title and icon name of a frame's view: only the frame shown (or a
  ** group window's one frame) writes them, a frame kept behind it leaves
  ** them alone. */
  void SetFrameTitle(const VRX_AgendaFrame *frame, const VRX_String &caption, U16 iconName);
  /* Every agenda window, the newest first. */
  static const std::vector<CAgendaWindow *> &GetAgendaWindows() { return sAgendaWindows; }

  CAgendaWindow *AsAgendaWindow() override { return this; }
  /* Opens the event editor on a new entry (start in local minutes); with
  ** cells selected in the window's selection they give the time, title and
  ** attendees. Nothing when the start is not a supported date. */
  virtual void CreateNewEntry(U32 start, U32 duration, const VRX_String &title, U16 kind, VRX_XItemMap &attendees);
  /* Attendees: the current frame's agenda item. */
  virtual void CreateNewEntry(U32 start, U32 duration, U16 kind);
  virtual void UpdateFocus(int area);
  void UpdateFocus(PopupViewType type) override { UpdateFocus((int)type); }
  /* The context menu of the focus area: the selected entry's commands, or
  ** the new-entry and view items for an empty place. */
  void HandlePopup(XButtonEvent *event) override;
  /* The task dialog on a new task at the frame's default times. */
  void CreateTask() override;
  /* The working user may book in the current frame's agenda and the
  ** entry clipboard holds vCalendar text. */
  int CanPaste() override;
  /* A text target's paste, else the clipboard's entries into the current
  ** frame's agenda. */
  void Paste() override;
  virtual void BlockPopup(int block) { mPopupBlocked = block; }
  int CanPopupMenu() override { return !mPopupBlocked; }
  virtual void SetContextItemId(const OVIAPI_xItemId &item);
  void SetBarCaptionSelf(const VRX_String &caption);
  /* The navigation date, whole at the window's smallest size. */
  std::vector<Widget> WholeWidgets() override;
  bool IsViewingDayFrame() const { return mCurrentFrame && mCurrentFrame == mDayFrame; }
  /* The agenda window owning the widget, or null. */
  static CAgendaWindow *GetAgendaWindow(Widget w);

  void SetCurrentFrame(VRX_AgendaFrame *frame) { mCurrentFrame = frame; }
  void SetDayFrame(VRX_AgendaFrame *frame) { mDayFrame = frame; }
  void SetViewType(VRD_VIEW_TYPE type) { mViewType = type; }
  void SetCaptionLabel(Widget label) { mCaptionLabel = label; }
  VRX_AgendaFrame *GetCurrentFrame() const { return mCurrentFrame; }
  int GetFocusArea() const { return mFocusArea; }
  int IsPopupBlocked() const { return mPopupBlocked; }

  /* What the last CreateNewEntry handed to the editor (tests, status). */
  struct NewEntryRequest {
    U32 start, duration;
    VRX_String title;
    U16 kind;
    std::vector<OVIAPI_xItemId> attendees;
    bool opened;
  };
  const NewEntryRequest &GetLastNewEntry() const { return mLastNewEntry; }

protected:
  /* A date outside 1 January 1991 to 30 October 2037 becomes the nearer end
  ** (label: the failure's label should the ends not be made). */
  static MV_DATE WithinRange(MV_DATE date, long label);
  void InitialiseWindow(VRD_VIEW_TYPE viewType, const OVIAPI_xItemId &item, VRD_WORK_MODE mode, char iconic,
                        int show, const XRectangle &geometry);
  int CustomizeWindow(VRD_VIEW_TYPE viewType, const OVIAPI_xItemId &item, VRD_WORK_MODE mode, int notesHeight,
                      int taskWidth, const MV_DATE *date = nullptr);
  void CreateAgendaToolbar();
  /* The command states of the frame on show. */
  void SetFrameCommands();
  void SetViewToggles();
  void SetShellIcon();
  bool IsPersonSignedIn() const;
  CAgendaFrameParts *CurrentParts() const;

  VRX_AgendaFrame *mCurrentFrame;   // frame on show, or null
  VRX_AgendaFrame *mDayFrame;
  VRD_VIEW_TYPE mViewType;
  S32 mPopupBlocked;
  Widget mCaptionLabel;             // date caption of the navigation bar, or null
  S32 mFocusArea;                   // kFocus...
  NewEntryRequest mLastNewEntry;
  CDayFrame *mDayFrameParts;        // owned; null until first shown
  CWeekFrame *mWeekFrameParts;      // owned; null until first shown
  CMonthFrame *mMonthFrameParts;    // owned; null until first shown
  S32 mCanCreateTasks;
  S32 mCanBook;
  Widget mToolbarFrame;             // "toolBarFrame", or null
  CArrows *mArrows;                 // owned, or null
  VRX_String mProfileName;

  static std::vector<CAgendaWindow *> sAgendaWindows;
};

#endif
