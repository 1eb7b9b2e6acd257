/* CDialog: the base of every dialog: a Motif dialog shell run modally.
**
** Show manages the content, pops the shell up with an exclusive grab and
** processes events of every kind (timers too) until a handler sets mResult:
**   1  the window manager closed the dialog or a shell above it
**   2  OK or Done
**   3  Cancel
** mResult is 0 only while the loop runs. Nested dialogs nest their loops;
** each one suspends the main windows' context switch while it runs.
**
** Each dialog class has a class-wide Display(parent, ...) that creates the
** dialog, calls Show with its content, copies the results out when Show
** returned 2 and deletes the dialog.
*/
#ifndef CDIALOG_H
#define CDIALOG_H

#include "CWindowCore.h"

class BxUIComponent;
class VRX_Database;

enum {
  kDialogClosed = 1,
  kDialogOK = 2,
  kDialogCancel = 3
};

class CDialog : public CWindowCore {
public:
  /* A null parent means the application shell. A non-zero wantDatabase
  ** stores the data-layer object in mDatabase. */
  CDialog(const char *name, Widget parent, int wantDatabase);
  ~CDialog() override;

  void ListenToMessage(mID message, void *param) override;
  /* Ends the modal loop with the result 1. */
  void DoAbnormalClose() override;
  /* The modal loop over the content component; returns mResult (1, 2, 3). */
  virtual int Show(BxUIComponent *content);
  /* The shell changed size; empty here. */
  virtual void ResizeDialog();
  /* The content was just managed; empty here. */
  virtual void AfterManageInitialise();

  /* Installs the application's text-field translations on the text widgets
  ** at and below w (gadgets and menu bars skipped). */
  static void SetupTranslations(Widget w);

  /* Gives w the keyboard focus now when the dialog is shown, else once its
  ** shell is mapped. Unlike a manager's initial focus it leaves the Tab
  ** order of the fields as they stand. With selectText, a text field's
  ** text is selected then too, so that what is typed first replaces it
  ** (a selection can only be owned once the field is realized). */
  void FocusWhenShown(Widget w, bool selectText = false);

  int GetResult() const { return mResult; }
  void SetResult(int result) { mResult = result; }

protected:
  static void ShellDestroyed(Widget w, XtPointer client, XtPointer call);
  static void DoNotifyHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);
  void DoNotify(XEvent *event);
  /* Centres the shown dialog over the shown window it belongs to (its
  ** parent's shell or the nearest shown one above it, else the current
  ** shell) when Motif placed it elsewhere: Motif centres over the
  ** parent's last known place, which for a shell not shown (the
  ** application's, a dialog still to come) is the screen's corner; with
  ** no window shown, it is centred on the screen. A content that places
  ** itself (defaultPosition off) stays where it is. */
  void PlaceOverOwner(BxUIComponent *content);
  /* Steps of Show shared with the tabbed dialog. */
  void PrepareShow(BxUIComponent *content);
  int RunModal(BxUIComponent *content);

  VRX_Database *mDatabase;   // the data layer when asked for, else null; not owned
  S32 mResult;               // 0 while running; 1 closed, 2 OK, 3 Cancel
  U16 mLastWidth;            // shell size last given to ResizeDialog
  U16 mLastHeight;
  Widget mFirstFocus = nullptr;   // the field FocusWhenShown waits to focus; null when none
  bool mSelectFirstFocus = false; // its text selected when it gets the focus
};

#endif
