/* COfflinePrefs: the modal tabbed dialog "Off-line Preferences" with the
** pages Location ("tab_location"), Download ("tab_download"), Participants
** ("tab_people"), Groups ("tab_groups") and Reconcile
** ("tab_reconciliation"); the Address Books page ("tab_ABDownload") is
** built with its tab hidden. OK commits the pages (the local store moved
** to a new directory first), then stores the record. The command
** "OFFLINEPREFS" opens it as the signed-in user himself.
*/
#ifndef COFFLINEPREFS_H
#define COFFLINEPREFS_H

#include "VRX_OfflinePrefsDlog.h"

#include "BxUIComponent.h"
#include "CMenuCommand.h"
#include "CTabbedDialog.h"

class COPPageLocation;
class COPPageDownload;
class COPPagePeople;
class COPPageGroups;
class COPPageReconcile;
class COPPageABDownload;

class COfflinePrefs : public BxUIComponent, public CTabDialog, public VRX_OfflinePrefsDlog {
public:
  enum { kPages = 6, kShownPages = 5 };

  /* 1 when OK stored the record, else 0. */
  static int Display(Widget parent);
  static void Install();
  static int Run(MENU_COMMAND command, Widget w, Widget shell);

  COfflinePrefs(const char *name, Widget parent);
  ~COfflinePrefs() override;
  const char *className() override { return "COfflinePrefs"; }
  virtual void create(Widget parent);
  void InitDialog();
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  void ResizeDialog() override;
  VRX_OPPageBase *GetTabClass(Widget page);

private:
  static void ResizeHandler(Widget w, XtPointer client, XEvent *event, Boolean *more);

  COPPageLocation *mLocation = nullptr;   // the pages, owned, in tab order
  COPPageDownload *mDownload = nullptr;
  COPPagePeople *mPeople = nullptr;
  COPPageGroups *mGroups = nullptr;
  COPPageReconcile *mReconcile = nullptr;
  COPPageABDownload *mBooks = nullptr;
  BxUIComponent *mPageComponents[kPages] = {};
  VRX_OPPageBase *mPageLogic[kPages] = {};
  Widget mForm = nullptr, mTabStack = nullptr;
  bool mPagesBound = false;
};

#endif
