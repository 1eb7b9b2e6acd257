/* CConflictDetails: the modal "Details of Conflict" dialog over the
** conflict-details logic.
**
**   form "CConflictDetails": s_conflictDate s_date
**     s_numInConflict s_people list_people | s_numEntries s_entries list_entries
**     btn_ok btn_help
**
** Shown only when conflicts were found; otherwise the information alert.
*/
#ifndef CCONFLICTDETAILS_H
#define CCONFLICTDETAILS_H

// The records before the X headers, which define Status.
#include "VRX_ConflictDetailDlog.h"

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"

class CConflictDetails : public BxUIComponent, public CDialog, public VRX_ConflictDetailDlog {
public:
  /* 1 when closed with OK; 0 when nothing was found or it was closed
  ** otherwise. duration in minutes from the UTC start. */
  static int Display(Widget parent, VRX_Database *database, OVIAPI_xInstanceId *instance, HLIST *people,
                     unsigned long start, unsigned long duration);

  CConflictDetails(const char *name, Widget parent, VRX_Database *database);
  ~CConflictDetails() override;

  const char *className() override { return "CConflictDetails"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void GetPageData() override;
  void SetPageData() override;
  VRX_TListBox<OVIAPI_xItemId> *GetPeopleTable() override { return mPeople; }
  VRX_TListBox<unsigned long> *GetEntryTable() override { return mEntries; }
  int HandleError(EError error) override;
  void AfterManageInitialise() override;
  void ResizeDialog() override { AfterManageInitialise(); }

private:
  TListBox<unsigned long> *mEntries;    // "list_entries", owned
  TListBox<OVIAPI_xItemId> *mPeople;    // "list_people", owned
  Widget mForm, mDate, mNumInConflict, mNumEntries, mOK, mHelp;
};

#endif
