/* CMenu: the command system. A static class, never instantiated.
**
** COMMAND TABLE (CMenuTable.cpp)
**   For every MENU_COMMAND its upper-case action name (the name key bindings
**   give "ProcessCommand"), its widget name ("cmd_...", also the X resource
**   name of the command under the class "VRXCommand") and its help id.
**
** DISPATCH (CMenuDispatch.cpp)
**   The action "ProcessCommand" asks every command-showing object of the
**   window (message 75) whether the command is enabled there and runs it
**   only then; menu items and buttons run ProcessCommand directly.
**
** COMMAND STATE (CMenuState.cpp)
**   Messages 70 to 75 on sMenus, each with one CommandStateRecord:
**     70 sensitivity  71 label  72 toggle state  73 visibility  74 mode
**     75 query: is the command enabled in the window?
**   A record names one window, or none for every window; label and
**   visibility carry a target mask (1 tool bars, 2 menu bars, 3 both).
**   A command whose window or dialog is not built into this program (no
**   handler installed, see SetCommandHandler) is never made sensitive.
**
** WINDOWS, RESTORE, TIMERS, EXIT (CMenuWindows.cpp)
**   sWindows lists the open main windows; at most "maxwinopen" (LIMITS,
**   default 7, 0 counting as 7) may be open when a command opens one.
*/
#ifndef CMENU_H
#define CMENU_H

#include <X11/Intrinsic.h>

#include "CListener.h"
#include "CMenuCommand.h"
#include "VRX_String.h"
#include "VRX_ViewingContext.h"

class CAgendaObject;
class CBaseMenu;
class CCommandHooks;
class CTimer;
class CWindow;
class CWindowHooks;
class VRX_DataFrame;
class VRX_Event;

/* Passed by address with the messages 70 to 75; fields a message does not
** use are zero. */
struct CommandStateRecord {
  MENU_COMMAND command;
  CWindow *window;      // null: every window
  char enabled;         // 70: the sensitivity; 75: the answer
  char toggleState;     // 72
  char visible;         // 73
  int targetMask;       // 71, 73: 1 tool bars, 2 menu bars, 3 both
  CommandMode mode;     // 74
  VRX_String *label;    // 71; owned by the sender
};

class CMenu {
public:
  enum {
    kMsgSetStatus = 70, kMsgSetLabel = 71, kMsgSetState = 72, kMsgSetVisibility = 73, kMsgSetMode = 74,
    kMsgQueryEnabled = 75
  };
  enum { kTargetToolbars = 1, kTargetMenuBars = 2, kTargetBoth = 3 };
  static constexpr int kCommandCount = 135;

  /* What runs a command whose window or dialog belongs to another part of
  ** the program: w is the widget the command came from, shell the parent
  ** for its dialogs. The result is the dialog's where a command uses it
  ** (AGENDAPREFS, TIMECOMPRESS, TIMEEXPAND). */
  typedef int (*CommandHandler)(MENU_COMMAND command, Widget w, Widget shell);

  // ---- the command table ----
  static void Initialize();
  static MENU_COMMAND QuarkToCommand(int quark);
  /* The command of an action name, or COMMANDNOTFOUND. */
  static MENU_COMMAND NameToCommand(const char *name);
  /* The widget name; "command not found" outside 0 to 134. */
  static VRX_String CommandToString(MENU_COMMAND command);
  /* The action name, or null for 0, 103, 115 and values outside. */
  static const char *CommandToActionName(MENU_COMMAND command);
  /* The help id; the window decides for PRINT and PRINTSELECTION. */
  static U32 CommandToHelpID(MENU_COMMAND command, CWindow *window);
  /* Resources of the command under the window of w ("RD" redirects). */
  static VRX_String GetString(const char *name, MENU_COMMAND command, Widget w);
  static VRX_String GetDocString(MENU_COMMAND command, Widget w, VRX_String prefix);
  static VRX_String GetTipString(MENU_COMMAND command, Widget w, VRX_String prefix);

  // ---- dispatch ----
  static void ProcessCommandActionProc(Widget w, XEvent *event, String *params, Cardinal *count);
  /* Client data: a command callback record (owner, command). */
  static void ProcessCommandCallback(Widget w, XtPointer client, XtPointer call);

  // ---- tips, status-line texts, context help (CMenuTips.cpp) ----
  /* Client data: a command callback record. The status line is the label
  ** of STATUSTEXT in the widget's window; a tip shows 500 ms after its
  ** start under the button, kept on the screen. */
  static void UpdateStatusTextCallback(Widget w, XtPointer client, XtPointer call);
  static void ClearStatusTextCallback(Widget w, XtPointer client, XtPointer call);
  static void TooltipStartCallback(Widget w, XtPointer client, XtPointer call);
  static void TooltipClearCallback(Widget w, XtPointer client, XtPointer call);
  static void ContextHelpCallback(Widget w, XtPointer client, XtPointer call);
  static void UpdateStatusText(MENU_COMMAND command, Widget w);
  static void ClearStatusText(MENU_COMMAND command, Widget w);
  static void TooltipStart(MENU_COMMAND command, Widget w);
  static void TooltipClear(MENU_COMMAND command, Widget w);
  static void ContextHelp(MENU_COMMAND command, Widget w);
  /* CONTEXTHELPMODE: the question-arrow pointer until the user picks a
  ** widget of w's window; the first of it and its parents that has help
  ** callbacks gets them called (reason XmCR_HELP, the pick event). */
  static void QueryForHelp(Widget w);
  static void TooltipTimerCallback(XtPointer client, XtIntervalId *id);
  static Widget TooltipCreateEffects(Widget parent, const char *shellName, const char *text);
  /* Where a tip of width x height goes for a button at rootX, rootY of the
  ** size given, on a screen of the size given. */
  static void PlaceTooltip(int rootX, int rootY, int buttonWidth, int buttonHeight, int tipWidth, int tipHeight,
                           int screenWidth, int screenHeight, int &x, int &y);
  static Widget TooltipShell() { return sTooltipShell; }
  static XtIntervalId TooltipTimer() { return sTooltipTimerId; }
  enum { kTooltipDelay = 500 };
  static void ProcessCommand(MENU_COMMAND command, Widget w);

  /* Installs what runs a command of another part (null removes it). */
  static void SetCommandHandler(MENU_COMMAND command, CommandHandler handler);
  static CommandHandler GetCommandHandler(MENU_COMMAND command);
  /* Whether this program can run the command at all: built in here, or its
  ** handler (or the hook it needs) is installed. */
  static int IsCommandAvailable(MENU_COMMAND command);
  /* The hooks of the windows and background objects of other parts; null
  ** restores the defaults. The caller keeps ownership. */
  static void SetHooks(CCommandHooks *hooks);
  static CCommandHooks &GetHooks();

  /* Velliquent > Calendar: the signed-in user's agenda window brought up,
  ** or opened when none is. */
  static void ShowCalendar();
  /* Shows the entry in an agenda window: one that finds it already, or a
  ** new one of its attendee on its date. */
  static void FindEntry(VRX_Event *event, VRD_WORK_MODE workMode);
  /* The mail dialog of the selected entry (POPUPSENDMAIL's handler, run
  ** with the window's base widget), when the user may read it in full. */
  static void SendMail(CAgendaObject *selection, Widget w);
  static void QuickReplyEvent(CAgendaObject *selection, int replied, int attending);
  static void QuickCompletedTask(CAgendaObject *selection, int completed);
  static void SetTimeSlotSensitivity();
  static void SetToggleIconsState();
  /* "agendaview" of LIMITS: 1 week (4), 2 month (5), else day (3). */
  static VRD_VIEW_TYPE GetServerProfileDefaultViewType();

  // ---- command state ----
  static void SetCommandStatus(MENU_COMMAND command, char enabled);
  static void SetCommandStatus(CWindow *window, MENU_COMMAND command, char enabled);
  static void SetCommandLabel(MENU_COMMAND command, VRX_String &label);
  static void SetCommandLabel(CWindow *window, MENU_COMMAND command, VRX_String &label, int targetMask);
  /* The text of textId, a blank and text; "..." after Edit, View,
  ** Reschedule and Print. */
  static void SetCommandString(unsigned short textId, VRX_String text, MENU_COMMAND command, CWindow *window,
                               int targetMask);
  static void SetCommandState(MENU_COMMAND command, char state);
  static void SetCommandState(CWindow *window, MENU_COMMAND command, char state);
  static void SetCommandMode(CWindow *window, MENU_COMMAND command, CommandMode mode);
  static void SetCommandVisibility(CWindow *window, MENU_COMMAND command, char visible, int targetMask);
  /* Message 75: 1 when an object of the window shows the command enabled. */
  static int IsCommandEnabled(CWindow *window, MENU_COMMAND command);
  /* The label text a menu item shows by default (the resource value). */
  static void MakeCommandString(unsigned short textId, const VRX_String &text, VRX_String &label);

  // ---- windows, restore, timers, exit ----
  static void AddWindow(CWindow *window, Widget pane);
  static void RemoveWindow(CWindow *window);
  static void SetWindowMenuItem(CWindow *window);
  static void AddMenu(CBaseMenu *menu);
  static void RemoveMenu(CBaseMenu *menu);
  static void CloseIntray();
  static int GetReminderStatus() { return sRemindersOn; }
  /* 1 when no other window may open (at or above the limit). */
  static int MaxOpenWindows(int showAlert);
  /* The windows limit ("maxwinopen", 0 counting as 7). */
  static U32 GetWindowLimit();
  static void RestoreWindows(int contextChanged);
  static void RemoveTimers();
  static void RestartRefreshTimer(int first);
  static void RefreshTimerCallback(XtPointer client, XtIntervalId *id);
  static void ItemRefreshProc(CTimer *timer);
  /* Each window in turn settles what it holds unsaved, as its own close
  ** would (SettleChanges, its question asked); 0 as soon as one must stay
  ** (the user cancelled), the rest then untouched. */
  static int SettleWindows();
  /* Every window saves its place, then closes; what they hold unsaved is
  ** not asked for (SettleWindows first). */
  static void SaveAndCloseWindows();
  /* Switches between on line and off line: the windows settled (Cancel
  ** stops the switch), closed and rebuilt on the dates they showed. */
  static void WorkOffline();
  /* Settles every window (Cancel keeps the program running), saves and
  ** closes them and ends the program (code 0). */
  static void Exit();

  /* The refresh period last armed, in milliseconds (0 when none). */
  static unsigned long GetRefreshPeriod() { return sRefreshPeriod; }

  static CBroadcaster &Windows();
  /* The window base's hooks over this command system (its default). */
  static CWindowHooks &WindowHooks();
  static CBroadcaster &Menus();
  static CWindow *sIntray;
  static VRX_DataFrame *sNewEntriesFrame;
  static VRX_DataFrame *sReminderFrame;
  static CTimer *sItemsRefresh;
  static XtIntervalId sRefreshTimerId;
  static S32 sRemindersOn;
  static S32 sABDetailsOn;

private:
  CMenu() = delete;

  static void ProcessSelectionCommand(MENU_COMMAND command, Widget w);
  static void ProcessWindowCommand(MENU_COMMAND command, Widget w);
  static void ProcessNewWindowCommand(MENU_COMMAND command, Widget w);
  static void ProcessTaskCommand(MENU_COMMAND command, Widget w);
  static void ProcessAddressBookCommand(MENU_COMMAND command, Widget w);
  static int RunHandler(MENU_COMMAND command, Widget w);
  static void ToggleIcons();
  static void ToggleReminders();
  static void Broadcast(int message, CommandStateRecord &record);

  static unsigned long sRefreshPeriod;
  static VRX_String sCurrentTooltipStr;
  static Widget sCurrentTooltipWidget;
  static XtIntervalId sTooltipTimerId;
  static Widget sTooltipShell;
};

/* The client data of every Xt callback of a menu item or tool-bar button. */
struct CommandCallbackRecord {
  void *owner;            // the menu object or tool bar
  MENU_COMMAND command;
};

#endif
