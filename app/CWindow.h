/* CWindow: the base of every main window.
**
** A window is constructed with its component name, given its start-up
** geometry (Initialise), built (create), shown and registered with the
** command system; it lives until DoClose, the Exit path or a window-manager
** close deletes it.
**
** Widget tree (create):
**   <parent>
**     CWindow               top-level popup shell (mShell)
**       <component name>    form (mMainForm, the base widget; its user data
**                           is the CWindow)
**         menuBar           menu bar (not in the reminder window)
**         toolboxForm       form holding the tool box
**           toolBox         the tool box: the main tool bar, and in an
**                           agenda window the date bar (CreateDateToolbar)
**           frame           form: the content area the subclass fills
**         StatusBarForm     form at the bottom with the status bar
**
** Window messages (ListenToMessage):
**   1 iconify   2 deiconify   3 save the state   4 show
**   5 shell or null: passed to the core (close abnormally / delete)
**   6, 7, 8 another window: add it to, remove it from, relabel it in this
**           window's Window menu (never this window itself)
**   9 a menu pane: add this window to it (unless it is this window's own)
**   48, 49 busy and default cursor (the core)
**
** The Window menu is the pulldown of the cascade "Velliquent"; the entries
** of the open windows are push buttons named "window" after its fixed items,
** each with its window in the user data.
**
** Saved windows: section "Frame Pos (Motif)", "Count" and one key
** "Window%hu" per window, numbered from 0, each value
**   view type, item id, node id, work mode, iconic, x, y, width, height,
**   user data 1, user data 2
** in the format "%lu,%hu,%hu,%lu,%hu,%hu,%hu,%hd,%hd,%hd,%hd". A window
** whose view type is 0 saves nothing.
**
** Popups (CPopupOwner): the context menu "CPopupMenu" under the main form;
** HandlePopup does nothing here (the kinds of window post it), and
** HandleWindowPopup shows the summary popup of the selected event.
**
** Focus: FocusIn on the shell calls FocusInEvent, unless a modal dialog runs
** (DisableContextSwitch); then the window is remembered and told once, when
** the outermost modal dialog has ended and the window still has a focus
** widget.
**
** A window-manager close never deletes the window inside its own callback:
** DoAbnormalClose adds a 0 ms time-out, which runs EXIT when fewer than two
** windows with menus are open (the reminder window not counted), otherwise
** CLOSEWINDOW.
*/
#ifndef CWINDOW_H
#define CWINDOW_H

#include <Xm/Xm.h>

#include <vector>

#include "CPopupOwner.h"
#include "morvane/mvdate.h"
#include "VRX_String.h"
#include "VRX_ViewingContext.h"

class CAgendaObject;
class CAgendaWindow;
class CAddrBookWindow;
typedef CAddrBookWindow CAddressBookWindow;
class CEventWindow;
class CIntrayWindow;
class CReminderWindow;
class CTaskWindow;
class CMenuObject;
class CStatusBar;
class CToolbar;
class CToolbox;
class CWindowHooks;
class VRX_Profile;
class VRX_ProfileBase;

class CWindow : public CPopupOwner {
public:
  /* Window messages of the command system. */
  enum {
    kMsgIconify = 1,
    kMsgDeiconify = 2,
    kMsgSaveState = 3,
    kMsgShow = 4,
    kMsgClose = 5,
    kMsgAddToMenu = 6,
    kMsgRemoveFromMenu = 7,
    kMsgRelabelInMenu = 8,
    kMsgAddSelfToPane = 9
  };

  explicit CWindow(const char *name);
  ~CWindow() override;

  /* Start iconified or not, and the start-up geometry (a zero width or
  ** height leaves the placement to the window manager). */
  void Initialise(char iconic, const XRectangle &geometry);
  /* Moves the rectangle onto a screen of that size, cut to it when larger;
  ** an offset of up to 32 pixels off the left or top edge stays. */
  static void KeepOnScreen(XRectangle &geometry, int screenWidth, int screenHeight);
  /* Where a window asking for that place opens among the others shown
  ** (all as rectangles on the screen, frames included): while another is
  ** at about the place (16 pixels), right beside that one, or 24 pixels down
  ** and right of it when the screen has no room there, kept on the screen. */
  static XRectangle PlaceBeside(XRectangle place, const std::vector<XRectangle> &others, int screenWidth,
                                int screenHeight);

  const char *className() override;
  void create(Widget parent) override;

  virtual void Show();
  virtual void Hide();
  virtual void Raise();
  virtual void Iconify();
  virtual void Deiconify();
  virtual void SetTitle(const VRX_String &title);
  void ListenToMessage(mID message, void *param) override;
  virtual XmFontList GetAgendaFontList();
  /* Writes the window to "Frame Pos (Motif)" (message 3 at exit). */
  virtual void SaveState();
  virtual Widget GetShell();
  virtual void HelpOverview();
  virtual CAgendaWindow *AsAgendaWindow();
  virtual CAddrBookWindow *AsAddressBookWindow();
  virtual CEventWindow *AsEventWindow();
  virtual CIntrayWindow *AsIntrayWindow();
  virtual CReminderWindow *AsReminderWindow();
  virtual CTaskWindow *AsTaskWindow();
  virtual CAgendaObject *GetSelection();
  void ItemSelected(CAgendaObject *selection) override;
  virtual int CanPaste();
  virtual void Paste();
  virtual void Copy();
  virtual void Cut();
  virtual void CreateTask();
  virtual void Print();
  virtual void ChangeToolbarVisibility();
  virtual void ChangeStatusbarVisibility();
  /* Hides or shows the date bar (nothing without one). */
  virtual void ChangeNavigationToolbarVisibility();
  virtual int CanPopupMenu();
  /* The context menu is the subclasses' business. */
  void HandlePopup(XButtonEvent *event) override;
  /* The summary popup of the selected event (not of a repeating one or a
  ** holiday) at the pointer. */
  void HandleWindowPopup(XButtonEvent *event) override;
  /* CLOSEWINDOW: deletes the window. */
  virtual void DoClose();
  virtual void DoExit();
  /* Before every window closes (Exit, the switch between on line and off
  ** line): what the window's own close does with changes not saved, its
  ** question asked. 1 when the window may close with the others, 0 when it
  ** must stay (the user cancelled, or the save failed and was reported).
  ** The base has nothing to keep. */
  virtual int SettleChanges();
  /* The date the window shows, for its rebuild after a switch; false when
  ** it shows none. */
  virtual bool GetShownDate(MV_DATE &date);
  virtual OVIAPI_xItemId GetContextItemId();
  virtual VRD_WORK_MODE GetContextWorkMode();
  virtual void DoDelete();
  /* Defers the close to a 0 ms time-out. */
  void DoAbnormalClose() override;
  /* Hides the window and deletes it from a 0 ms time-out: for a window that
  ** ends itself in a callback of its own widgets. Xt destroys widgets only
  ** after the callback, and a child destroyed with its shell in one callback
  ** (a combo box deleted in the destructor) is freed twice. */
  void DeleteLater();
  /* Whether DeleteLater has hidden the window to delete it. */
  bool DeletePending() const { return mDeleteTimer != 0; }
  virtual void GetWindowUserData(int &data1, int &data2);
  /* A subclass adds its own keys beside the saved window. */
  virtual void UpdateProfile(const char *section, const char *key);
  virtual void FocusInEvent();
  virtual void DoFindEntry();

  /* The main window that holds w (also through a dialog made under one of
  ** its widgets), or null. */
  static CWindow *GetWindow(Widget w);
  static U32 GetWindowCount() { return sWindowCount; }
  static void DisableContextSwitch();
  static void EnableContextSwitch();
  static U32 GetModalDialogCount() { return sModalDialogCount; }

  /* Reads one saved window. Returns non-zero, and fills every output, only
  ** when the text holds all eleven numbers, a view type of 1 to 7 or 9 and a
  ** work mode of 1 or 2; otherwise returns 0 and changes nothing. */
  static int ReadWindowInfo(VRX_ProfileBase &profile, const char *section, const char *key,
                            VRD_VIEW_TYPE &viewType, OVIAPI_xItemId &itemId,
                            VRD_WORK_MODE &workMode, char &iconic, XRectangle &geometry,
                            int &userData1, int &userData2);
  /* The date a window saved under the key ("Window%hu") showed, kept in
  ** memory from its SaveState to ForgetShownDates; false when none. */
  static bool FindShownDate(const char *key, MV_DATE &date);
  static void ForgetShownDates();

  /* The Window menu: entries of other windows in a pane. */
  static void AddToWindowMenu(Widget pane, CWindow *window);
  static void DeleteFromWindowMenu(Widget pane, CWindow *window);
  static void SetWindowMenuItem(Widget pane, CWindow *window);
  static Widget FindWindowMenuItem(Widget pane, CWindow *window);
  /* This window's Window-menu pane, or null. */
  Widget GetWindowMenuPane() const;

  /* The actions "ProcessCommand" and "WindowUpdateMenu". */
  static void AddAppActions(XtAppContext context);
  /* "WindowUpdateMenu": a text field the pointer leaves takes the Edit
  ** commands of its window while it has the focus. */
  static void UpdateEditForTextActionProc(Widget w, XEvent *event, String *params, Cardinal *count);

  /* Edit commands go to the text widget (null: back to the window). */
  void RedirectClipboardToWidget(Widget w);
  /* The text target, forgotten when its widget is destroyed. */
  void SetTextTarget(Widget w);
  static void TextTargetDestroyedCallback(Widget w, XtPointer client, XtPointer call);
  static void TextTargetGoneTimerCallback(XtPointer client, XtIntervalId *id);
  /* Cut, Copy and Paste as the text target or the selection allow. */
  void UpdateEditMenuForText();
  /* Paste as the clipboard holds now: another program may have copied
  ** since the last update. */
  void UpdatePasteCommand();
  /* The Edit menu's cascading callback: its window's UpdatePasteCommand. */
  static void EditMenuCascadingCallback(Widget w, XtPointer client, XtPointer call);
  /* Hides the separators with no item before them in a menu tree. */
  static void CleanupMenus(Widget menu);
  /* The global command keys and then extra on w and below (menu bars and
  ** gadgets skipped); text widgets also get the text-field keys. */
  static void SetupTranslations(Widget w, XtTranslations extra);
  /* The text-field keys, except inside a grid. */
  static void HackTextTranslations(Widget w);

  /* The selection offered to other programs: PRIMARY as STRING only, the
  ** exchange text of the selected tasks, event or address-book entries. */
  static Boolean ConvertSelectionProc(Widget w, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                                      unsigned long *length, int *format);
  Boolean ConvertSelection(Atom *selection, Atom *target, Atom *type, XtPointer *value, unsigned long *length,
                           int *format);

  CMenuObject *GetMenu() const { return mMenu; }
  CToolbar *GetToolbar() const { return mToolbar; }
  CToolbox *GetToolbox() const { return mToolbox; }
  /* The agenda window's date bar (null until CreateDateToolbar). */
  CToolbar *GetDateToolbar() const { return mSecondaryToolbar; }
  Widget GetDateToolbarFrame() const { return mDateToolbarFrame; }
  CStatusBar *GetStatusBar() const { return mStatusBarObject; }
  Widget GetTextTarget() const { return mTextTarget; }

  /* The command system's hooks; null restores the default. The caller keeps
  ** ownership. */
  static void SetHooks(CWindowHooks *hooks);
  static CWindowHooks &GetHooks();

  /* The user's profile the windows save into, or null. */
  static VRX_Profile *GetProfile();

  const VRX_String &GetTitle() const { return mTitle; }
  XmString GetTitleLabel() const { return mTitleLabel; }
  Widget GetFrame() const { return mFrame; }
  Widget GetMenuBar() const { return mMenuBar; }
  int GetAgendaTestResource() const { return agendaTestResource; }
  VRD_VIEW_TYPE GetContextViewType() const { return mContextViewType; }

  static const char framePosSect[];     // "Frame Pos (Motif)"
  static const char framePosCount[];    // "Count"
  static const char framePosWindow[];   // "Window%hu"
  static const char framePosFormat[];   // the value's format
  static const char defaultFramePos[];  // ""

  static CAgendaObject *mSelection;     // the process's selection, or null
  static CWindow *mSelectionWindow;     // its window

protected:
  /* The menu bar, the status-bar form and the Window menu. */
  virtual void SetupMenus();
  void DeleteBars();   // the tool bars, tool box and status bar objects
  /* The shell's minimum size (the window manager's hints) for a content
  ** area of at least that size, the bars around it keeping the room they
  ** have now. Without a window manager to hold the hints the shell holds
  ** them: a smaller size given to its window is put back before its
  ** children see it. False while the content area has no size yet. */
  bool SetMinimumSize(int frameWidth, int frameHeight);
  /* The shell's width at which each of its bars shows whole: the menu
  ** bar, the main tool bar and what the window adds (WholeWidgets), each
  ** at its preferred width where the shell's width now leaves it less or
  ** more; 0 when none is shown. */
  int WidthOfWholeBars();
  /* Widgets that stretch with the shell and that the window's smallest
  ** size shows whole besides its bars. */
  virtual std::vector<Widget> WholeWidgets() { return {}; }
  /* The date bar as the second item of the tool box: "toolBarFrame"
  ** (this window in its user data) holding "toolBarForm" with the icons-
  ** only tool bar "AgendaToolbar" attached at the top, bottom and left;
  ** the caller adds its own widgets to the form beside it. Managed; the
  ** form, or null without a tool box. */
  Widget CreateDateToolbar();
  virtual void InitialiseMenus();

  static void DoRaiseWindow(Widget w, XtPointer client, XtPointer call);
  static void DoCloseTimerCallback(XtPointer client, XtIntervalId *id);
  static void DoDeleteTimerCallback(XtPointer client, XtIntervalId *id);
  static void FocusChangeHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  static void DoCommandCallback(Widget w, XtPointer client, XtPointer call);

  Widget mFrame;                // "frame": the content area
  Widget mToolboxForm;          // "toolboxForm"
  Widget mStatusBarForm;        // "StatusBarForm"
  Widget mMenuBar;              // "menuBar"; null in the reminder window
  Widget mStatusBar;            // the status bar's widget, or null
  Widget mMainToolbar;          // the main tool bar's widget, or null
  CMenuObject *mMenu;           // the menu bar's commands; owned; null without menus
  CToolbox *mToolbox;           // "HVToolbox"; owned; null without menus
  CToolbar *mToolbar;           // the main tool bar; owned; null without menus
  CToolbar *mSecondaryToolbar;  // the agenda window's date bar; owned, or null
  Widget mDateToolbarFrame;     // its frame in the tool box, or null
  CStatusBar *mStatusBarObject; // owned; null without menus
  XRectangle mGeometry;         // start-up geometry
  char mIconic;                 // start iconified
  int agendaTestResource;       // resource "agendaTestResource"; held, not used
  XmFontList agendaFontList;    // resource "agendaFontList"; owned by the resource cache
  OVIAPI_xItemId mContextItemId;     // the calendar owner shown
  VRD_WORK_MODE mContextWorkMode;    // 1 at construction
  VRD_VIEW_TYPE mContextViewType;    // 0: the window saves no state
  XmString mTitleLabel;         // the title for the Window menus; owned
  VRX_String mTitle;
  Widget mMainForm;             // the base widget
  Widget mTextTarget;           // text widget receiving Cut, Copy and Paste, or null

private:
  bool HasMenu() const { return mMenuBar != nullptr; }
  bool IsPerson() const;
  /* The labels of the selection commands for the selection (or none). */
  void LabelSelectionCommands(CAgendaObject *selection);
  void RemoveShellHandlers();
  static void KeepMinimumSize(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  /* How the shell stands on the screen, as a saved window records it. */
  struct ShellPlace {
    unsigned short iconic, width, height;
    short x, y;
  };
  ShellPlace ReadShellPlace() const;

  ShellPlace mPlaceBeforeHide;  // read by DeleteLater before it hides the window
  XtIntervalId mCloseTimer;     // the pending deferred close, or 0
  XtIntervalId mDeleteTimer;    // the pending deferred delete, or 0
  XtIntervalId mTextTargetTimer;  // the commands' update after the text target went, or 0
  bool mCounted;                // counted in sWindowCount
  bool mKeepsMinimum;           // KeepMinimumSize is on the shell

  static U32 sWindowCount;      // windows with a menu bar
  static U32 sModalDialogCount; // modal dialogs running
  static CWindow *sFocusWindow; // focus deferred during a modal dialog
};

#endif
