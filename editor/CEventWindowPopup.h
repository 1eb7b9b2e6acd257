/* CEventWindowPopup: the summary popup of an occurrence, an override shell
** shown at the pointer while a button is held down, taken down and deleted
** at the release.
**
**   override shell "CEventWindowPopup"
**     form "CEventWindowPopup": frame "frame" (title "label", table
**       "attList") over frame "frame1" (title "label1", text "edit_detail")
**
** The details are left out when there is no comment and for daily notes and
** day events. The window is at most nine tenths of the screen high, at
** least a third of its width wide and never wider than it.
*/
#ifndef CEVENTWINDOWPOPUP_H
#define CEVENTWINDOWPOPUP_H

// The records before the X headers, which define Status.
#include "VRX_EventWindowPopUp.h"

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "TIconArrayListBox.h"

class CEventWindowPopup : public BxUIComponent, public VRX_EventWindowPopUp {
public:
  /* Creates the popup of the event at the press, lays it out and shows
  ** it; *popup receives it (it deletes itself at the release). */
  static void Display(Widget parent, VRX_Event *event, XButtonEvent *press, CEventWindowPopup **popup);
  /* The popup shown, or null. */
  static CEventWindowPopup *Shown() { return sShown; }

  CEventWindowPopup(const char *name, Widget parent, VRX_Event *event);
  ~CEventWindowPopup() override;

  const char *className() override { return "CEventWindowPopup"; }
  virtual void create(Widget shell);
  /* Takes the popup down; deletes it once the event that took it down is
  ** handled (a zero timer). */
  virtual void PopDown();
  virtual void DoButtonRelease();
  virtual void PlatformInit(XButtonEvent *press);
  void PlatformInit() override {}
  VRX_TIconArrayListBox<OVIAPI_xEvInstAttId> *GetPeopleTable() override { return mPeopleTable; }
  virtual void Show(XButtonEvent *press);

  static void DoButtonReleaseHandler(Widget w, XtPointer client, XEvent *event, Boolean *cont);

  Widget GetShell() const { return mShell; }
  Widget GetDetailsText() const { return mDetailsText; }

private:
  TIconArrayListBox<OVIAPI_xEvInstAttId> *mPeopleTable;   // "attList", owned
  Widget mForm, mDetailsFrame, mDetailsLabel, mDetailsText, mPeopleFrame, mPeopleLabel;
  Widget mShell;
  unsigned short mMaxHeight, mScreenWidth;
  bool mDown;

  static void DeleteTimer(XtPointer client, XtIntervalId *);

  static CEventWindowPopup *sShown;
};

#endif
