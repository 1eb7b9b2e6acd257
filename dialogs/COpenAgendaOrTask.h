/* COpenAgendaOrTask: the modal choice of whose agenda or tasks to open,
** over VRX_SelectAgendaDialog.
**
**   form "form", title "Open Agenda" (tasks: text 4744 "Open Tasks")
**     s_OpenAgenda  "Open agenda for:" (tasks: text 4743 "Open tasks for:")
**     nameField     CNameSignIn, 373 x 44, at most 255 characters
**     btn_ok (default) btn_cancel btn_help
*/
#ifndef COPENAGENDAORTASK_H
#define COPENAGENDAORTASK_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_SelectAgendaDialog.h"

class CNameSignIn;

class COpenAgendaOrTask : public BxUIComponent, public CDialog, public VRX_SelectAgendaDialog {
public:
  /* True with the chosen item after OK; agenda non-zero for an agenda,
  ** zero for a task list. */
  static bool Display(Widget parent, OVIAPI_xItemId &item, int agenda);

  COpenAgendaOrTask(const char *name, Widget parent, VRX_SELAGENDADLOG_MODE mode);
  ~COpenAgendaOrTask() override;

  const char *className() override { return "COpenAgendaOrTask"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  int DisplaySearchDialog(OVIAPI_xItemId &item) override;
  void DoOKButton() override;
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void HandleError(EError error) override;
  virtual void WarnUser(unsigned short stringId);
  void InitDialog(VRX_NameCtrl *nameCtrl) override;

protected:
  CNameSignIn *mNameField;   // owned
  Widget mForm, mLabel, mOK, mCancel, mHelp;
  VRX_SELAGENDADLOG_MODE mBuiltMode;
};

#endif
