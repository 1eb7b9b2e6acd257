/* CPopupOwner: the base of a main window that owns its context menu and
** the summary popup of the selected entry; CPopupHost: the part of a view
** that knows its main window.
**
** The views bind button 2 and 3 in their translations to three actions:
**   CWindowDoBeforePopup(kind)          the window learns the focus area
**                                       and, in a list, the row under the
**                                       pointer becomes the selection
**                                       unless it is already part of it
**   CWindowDoPopup(kind, Normal|Window) the context menu (HandlePopup) or
**                                       the summary popup (HandleWindowPopup)
**   CEventWindowPopdown(kind)           takes the summary popup down
** The kinds: "AgendaView", "DayFrame", "Intray", "Task", "NoteView" and
** "AddrBook". The widget of the event carries in its user data the
** CPopupHost, except for "AgendaView", whose user data is the agenda view;
** the agenda part tells its host (CPopupHooks::AgendaViewHost).
*/
#ifndef CPOPUPOWNER_H
#define CPOPUPOWNER_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CPopupMenu.h"
#include "CWindowCore.h"

class CAgendaObject;
class CEventWindowPopup;
class CPopupOwner;
class VRX_Event;

enum PopupViewType {
  kPopupViewNone = 0,
  kPopupViewAgenda = 1,
  kPopupViewIntray = 2,
  kPopupViewNote = 3,
  kPopupViewTask = 4
};

class CPopupHost {
public:
  CPopupHost() : mWindow(nullptr) {}
  virtual ~CPopupHost();
  virtual CPopupOwner *GetWindow() { return mWindow; }
  virtual void SetWindow(CPopupOwner *window) { mWindow = window; }

protected:
  CPopupOwner *mWindow;   // the owning window, or null
};

/* What the popup machinery needs of the views and of the summary popup,
** which other parts build. The defaults find no agenda view, move no
** focus and show no summary popup. */
class CPopupHooks {
public:
  virtual ~CPopupHooks();
  /* The host of the agenda view held in a widget's user data, or null. */
  virtual CPopupHost *AgendaViewHost(XtPointer userData);
  /* A note list in a month cell: that day takes the month view's focus
  ** and the list the view focus. */
  virtual void FocusNoteList(Widget w, CPopupHost *host);
  /* Shows the summary popup of the event at the button event under
  ** parent; the popup, or null. */
  virtual CEventWindowPopup *ShowEventPopup(Widget parent, XButtonEvent *event, VRX_Event *entry);
  virtual void PopDownEventPopup(CEventWindowPopup *popup);
};

class CPopupOwner : public BxUIComponent, public CWindowCore {
public:
  explicit CPopupOwner(const char *name);
  ~CPopupOwner() override;

  /* The context menu "CPopupMenu" under parent; this owner listens to it. */
  virtual void create(Widget parent);
  virtual void UpdateFocus(PopupViewType type);
  virtual void SetPopupMenu(CPopupMenu::PopupMenuType type);
  /* Posts the context menu at the event. */
  virtual void HandlePopup(XButtonEvent *event);
  virtual void HandleWindowPopup(XButtonEvent *event);
  virtual CEventWindowPopup *GetPopupWindow();
  virtual void ItemSelected(CAgendaObject *selection);
  virtual void resetPopupWindow();

  CPopupMenu *GetPopupMenu() const { return mPopupMenu; }
  PopupViewType GetPopupViewType() const { return mPopupViewType; }

  /* The three actions, on the application context (once per context). */
  static void AddActions(XtAppContext context);
  static void DoPopupActionProc(Widget w, XEvent *event, String *params, Cardinal *count);
  static void DoBeforePopupActionProc(Widget w, XEvent *event, String *params, Cardinal *count);
  static void DoPopdownActionProc(Widget w, XEvent *event, String *params, Cardinal *count);

  /* Null restores the defaults; the caller keeps ownership. */
  static void SetHooks(CPopupHooks *hooks);
  static CPopupHooks &GetHooks();

  static XtActionsRec _actionsRec[3];

protected:
  CPopupMenu *mPopupMenu;           // owned
  PopupViewType mPopupViewType;     // the focus area of the last request
  CEventWindowPopup *mPopupWindow;  // the summary popup shown, or null
};

#endif
