/* CCommandHooks: what the command system needs of the windows, background
** objects and off-line machinery that other parts of the program build.
**
** The part that builds one of them overrides its entries in the hook object
** it installs with CMenu::SetHooks. Until then no such window or object is
** made (NewWindow and the frames answer null), the commands that need them
** stay insensitive (CanMakeWindow, CanSwitchConnection answer 0), the
** selection is offered to no other program (the writers answer false) and
** the remaining entries do nothing. The tip, the status-bar clock and the
** help viewer are the command system's own by default.
*/
#ifndef CCOMMANDHOOKS_H
#define CCOMMANDHOOKS_H

#include <X11/Intrinsic.h>

#include "VRX_String.h"
#include "morvane/mvdate.h"
#include "VRX_TArray.h"
#include "VRX_ViewingContext.h"

class CWindow;
class VRX_DataFrame;
class VRX_Database;
class VRX_Event;
class VRX_Task;

/* A main window to open: from the saved list, a command or the restore. */
struct CWindowRequest {
  VRD_VIEW_TYPE viewType;   // 2 in-tray, 3 day, 4 week, 5 month, 7 tasks
  OVIAPI_xItemId item;      // whose agenda or tasks
  VRD_WORK_MODE workMode;   // 1 as oneself, 2 as designate
  char iconic;              // the saved flag byte
  char show;                // non-zero: shown at once
  XRectangle geometry;      // zero size: the window manager places it
  int userData1, userData2; // the saved user data, -1 when none
  const char *key;          // the saved entry's key ("Window%hu"), or null
};

class CCommandHooks {
public:
  virtual ~CCommandHooks();

  // ---- main windows of other parts ----
  /* Whether windows of the view type can be made. */
  virtual int CanMakeWindow(VRD_VIEW_TYPE viewType);
  /* A new window; it lists itself with the command system. Null: none. */
  virtual CWindow *NewWindow(const CWindowRequest &request);

  /* Whether an agenda window shows its day frame now. */
  virtual int IsAnyAgendaViewingDayFrame();
  /* Moves an agenda window made by NewWindow to the date. */
  virtual void SetAgendaDate(CWindow *agendaWindow, const MV_DATE &date);

  // ---- background objects (owned by the command system once made) ----
  /* The reminder frame and the new-entries watcher, initialised (the
  ** watcher also checked once), or null. */
  virtual VRX_DataFrame *NewReminderFrame(VRX_Database &database, const OVIAPI_xItemId &user);
  virtual VRX_DataFrame *NewNewEntriesFrame(VRX_Database &database, const OVIAPI_xItemId &user);
  /* The watcher checks for new entries now (a new status bar's in-tray
  ** indicator); nothing until the watcher exists. */
  virtual void CheckNewEntries();
  virtual void RestartReminderTimer(VRX_DataFrame *reminderFrame);
  virtual void KillReminderTimer(VRX_DataFrame *reminderFrame);
  /* The status-bar clock. */
  virtual void RemoveStatusBarTimers();

  /* Takes down a tool tip and its pending timer (before every command). */
  virtual void ClearTooltip();
  /* The New Task command: the task dialog under parent, start and due
  ** proposed (UTC minutes; 0 for now). Does nothing until a part that
  ** builds the dialog fills it. */
  virtual void CreateTask(Widget parent, U32 start, U32 due);
  /* Opens the help topic (a string-table id) for the shell's window. */
  virtual void ShowHelp(Widget shell, U32 helpId);

  // ---- the selection as text for other programs (PRIMARY, STRING) ----
  /* Appends the exchange text (vCalendar or vCard) of the tasks, the
  ** event or the address-book entries; false when it cannot be made. */
  virtual bool WriteTasks(VRX_TArray<VRX_Task *> &tasks, VRX_String &text);
  virtual bool WriteEvent(VRX_Event *event, VRX_String &text);
  virtual bool WriteABEntries(VRX_TArray<OVIAPI_xFHId> &entries, VRX_String &text);

  // ---- the agenda's time slot ----
  virtual int CanDecreaseTimeSlot();
  virtual int CanIncreaseTimeSlot();

  // ---- on line and off line ----
  virtual int CanSwitchConnection();
  /* 1: go off line, 0: go on line; failures are thrown. */
  virtual void SwitchConnectionState(VRX_Database &database, int onLineNow);
  /* The local store's owner and the two texts of alert 22392. */
  virtual void GetLSTOwner(VRX_Database &database, OVIAPI_xItemId &owner, VRX_String &text1,
                           VRX_String &text2);
  virtual void DownloadLSTOnExit(VRX_Database &database);
};

#endif
