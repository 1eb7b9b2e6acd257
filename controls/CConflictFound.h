/* CConflictFound: the modal "Conflict Found" prompt of a move or copy that
** makes an entry conflict with attendees' agendas. "Yes" goes on, "No"
** (and a close by the window manager) stops, "View..." opens the conflict
** details over it, as often as wanted.
**
**   form "CConflictFound"   373 x 133
**     s_message s_prompt    the two lines
**     btn_yes (default) btn_no (cancel) btn_view
** The dialog only stores what it is given and hands it on; it owns none.
*/
#ifndef CCONFLICTFOUND_H
#define CCONFLICTFOUND_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "morvane/list.h"
#include "ovirecs.h"

class CConflictFound : public BxUIComponent, public CDialog {
public:
  /* true exactly when the user answered Yes. */
  static bool Display(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *attendees,
                      unsigned long start, unsigned long end);

  CConflictFound(const char *name, Widget parent);
  ~CConflictFound() override;

  const char *className() override { return "CConflictFound"; }
  virtual void create(Widget parent);
  void SetInput(VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *attendees, unsigned long start,
                unsigned long end);
  virtual void doView(Widget w, XtPointer client, XtPointer call);
  virtual void doNo(Widget w, XtPointer client, XtPointer call);
  virtual void doYes(Widget w, XtPointer client, XtPointer call);

protected:
  Widget mForm, mView, mNo, mYes, mPrompt, mMessage;
  VRX_Database *mDetailsDatabase;          // for the details; not owned
  OVIAPI_xInstanceId *mInstance;     // the caller's
  HLIST *mAttendees;                 // the caller's: the people whose agendas conflict
  unsigned long mStart;              // minutes, as the data layer passes them
  unsigned long mEnd;
};

#endif
