/* CWindowCore: what every top-level shell of the program has, main windows
** and dialogs alike.
**
** The core owns no widget itself: its owner creates the shell, stores it in
** mShell and then calls AddCloseProtocolCallback and AddFocusEventHandler.
** Every core listens to the application object, which broadcasts to all of
** them:
**   5   a shell was closed by the window manager (the parameter); every core
**       whose shell is that shell or lies below it closes abnormally; with a
**       null parameter the core deletes its owner
**   48  show the busy cursor on the shell
**   49  restore the default cursor
** Any other message is ignored here.
**
** The window manager's close request never deletes anything inside its own
** callback: it goes to the application (CloseShell), which broadcasts 5, and
** the owners defer the real close (DoAbnormalClose).
**
** Focus: the core whose shell last received FocusIn is the current core; its
** shell is the default parent of alerts and dialogs (GetCurrentShell). Once
** the current core is gone, the shown shell focused last stands in for it.
*/
#ifndef CWINDOWCORE_H
#define CWINDOWCORE_H

#include <X11/Intrinsic.h>

#include "CListener.h"

class CWindowCore : public CListener {
public:
  /* The messages a core acts on. */
  enum { kMsgShellClosed = 5, kMsgBusyCursor = 48, kMsgDefaultCursor = 49 };

  CWindowCore();
  ~CWindowCore() override;
  CWindowCore(const CWindowCore &) = delete;
  CWindowCore &operator=(const CWindowCore &) = delete;

  /* Messages 5, 48 and 49; the others are ignored. */
  void ListenToMessage(mID message, void *param) override;
  /* WM_DELETE_WINDOW on mShell goes to the application; the shell itself
  ** does nothing on the request. */
  virtual void AddCloseProtocolCallback();
  /* FocusIn on mShell makes this core the current one. */
  virtual void AddFocusEventHandler();
  /* The window manager closed this shell or a shell above it. */
  virtual void DoAbnormalClose() = 0;

  /* With a shell: DoAbnormalClose once when that shell is mShell or one of
  ** its ancestors. With null: deletes this object (its owner). */
  void Close(Widget shell);

  /* The shell of the current core; without one, the shown shell of the
  ** core focused last (or of one never focused); else the application
  ** shell. */
  static Widget GetCurrentShell();
  /* The shell is realized and viewable. */
  static bool IsShown(Widget shell);
  static CWindowCore *GetCurrentCore() { return sCurrentCore; }
  /* Makes this core the current one: the window the user works in asks
  ** for a dialog, which a window manager's focus may not have told. */
  void MakeCurrent();

  Widget mShell;   // the top-level shell; null until the owner creates it
  S32 mBusy;       // 1 while the busy cursor is shown (message 48), else 0

protected:
  /* Takes the close protocol and the focus handler off mShell again; the
  ** owner calls it before it destroys the shell. */
  void RemoveCoreHandlers();

  static void DoCloseProtocolCallback(Widget w, XtPointer client, XtPointer call);
  static void DoFocus(Widget w, XtPointer client, XEvent *event, Boolean *cont);

private:
  static CWindowCore *sCurrentCore;   // last core whose shell got FocusIn, or null
};

#endif
