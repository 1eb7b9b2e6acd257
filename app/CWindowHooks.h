/* CWindowHooks: what the window base needs of the command system.
**
** The window base registers every main window when it is created, asks for
** its Window-menu entries to be relabelled, and runs the Close and Exit
** commands of a window-manager close through these hooks. The command system
** installs its own hooks (CWindow::SetHooks); until then the default below
** keeps the list of open windows itself:
**   AddWindow        lists the window; message 9 with its Window-menu pane
**                    (when it has one) and then 6 with the window go to
**                    every listed window
**   RemoveWindow     unlists it; message 7 with the window to the others
**   SetWindowMenuItem  message 8 with the window to every listed window
**   ProcessCommand   CLOSEWINDOW closes the window of the widget (DoClose);
**                    EXIT sets "Count" of "Frame Pos (Motif)" to 0, tells
**                    every window to save its state (3) and to close (5 with
**                    null), and ends the application with exit code 0;
**                    every other command does nothing
**   SetCommandLabel  does nothing
*/
#ifndef CWINDOWHOOKS_H
#define CWINDOWHOOKS_H

#include <X11/Intrinsic.h>

#include "CListener.h"

class CWindow;
class VRX_String;

/* The two commands the window base runs itself. */
enum {
  kCmdCloseWindow = 16,   // CLOSEWINDOW
  kCmdExit = 36           // EXIT
};

class CWindowHooks {
public:
  CWindowHooks();
  virtual ~CWindowHooks();
  CWindowHooks(const CWindowHooks &) = delete;
  CWindowHooks &operator=(const CWindowHooks &) = delete;

  /* pane: the window's Window-menu pane, or null (the reminder window). */
  virtual void AddWindow(CWindow *window, Widget pane);
  virtual void RemoveWindow(CWindow *window);
  virtual void SetWindowMenuItem(CWindow *window);
  /* Runs the command for the window that holds w. */
  virtual void ProcessCommand(int command, Widget w);
  /* The label of a command in one window's menu bar (mask 2), tool bars
  ** (mask 1) or both (3). */
  virtual void SetCommandLabel(CWindow *window, int command, const VRX_String &label, int mask);

  /* The windows listed, oldest first. */
  U32 GetWindowListSize() const { return mWindows.GetSize(); }
  CWindow *GetListedWindow(U32 index) const;

protected:
  /* The Exit command of the default hooks. */
  virtual void Exit();

  CBroadcaster mWindows;   // the open main windows; they listen to it
};

#endif
