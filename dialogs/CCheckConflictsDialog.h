/* CCheckConflictsDialog: the modal "Check Conflicts" dialog over the
** conflicts-found logic.
**
**   form "CCheckConflictsDialog": s_conflicts_found cEvInstIdListBox
**     | s_conflict_details cU32ListBox; btn_ok btn_help
**
** Shown only when a date has conflicts; otherwise the information alert.
*/
#ifndef CCHECKCONFLICTSDIALOG_H
#define CCHECKCONFLICTSDIALOG_H

// The records before the X headers, which define Status.
#include "VRX_CheckConflictsDlog.h"

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"

class CCheckConflictsDialog : public BxUIComponent, public CDialog, public VRX_CheckConflictsDlog {
public:
  /* The four lists keyed by instance id (see the logic); the dates without
  ** conflicts are removed from them. 1 when closed with OK. */
  static int Display(Widget parent, HLIST instances, HLIST attendees, HLIST starts, HLIST durations);

  CCheckConflictsDialog(const char *name, Widget parent, VRX_Database &database);
  ~CCheckConflictsDialog() override;

  const char *className() override { return "CCheckConflictsDialog"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  int HandleError(EError error) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xInstanceId> *GetEvInstIDsTable() override { return mDates; }
  VRX_TListBox<unsigned long> *GetInfoListBoxTable() override { return mDetails; }
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  virtual void OnHelp() {}
  void AfterManageInitialise() override;
  void ResizeDialog() override { AfterManageInitialise(); }

private:
  TListBox<unsigned long> *mDetails;         // "cU32ListBox", owned
  TListBox<OVIAPI_xInstanceId> *mDates;      // "cEvInstIdListBox", owned
  Widget mForm, mOK, mHelp;
};

#endif
