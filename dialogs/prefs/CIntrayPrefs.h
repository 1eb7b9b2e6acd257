/* CIntrayPrefs: the modal tabbed dialog "In-Tray Preferences" with the
** pages Accepted ("tab_accepted"), Sent ("tab_sent") and Refused
** ("tab_refused"): each folder shows every entry from today onwards or a
** window of days, weeks, months or years. OK stores the record and the
** in-tray re-reads its folders. The command "INTRAYPREFS" opens it.
*/
#ifndef CINTRAYPREFS_H
#define CINTRAYPREFS_H

#include "VRX_IntrayPrefsDlog.h"

#include "BxUIComponent.h"
#include "CMenuCommand.h"
#include "CTabbedDialog.h"

class CDatePeriod;

/* One page: "btn_dateToday" with "dp_toNext" (and on the Sent page
** "dp_toLast" above it), or "btn_dateOnward". */
class CIntrayPrefsPage : public BxUIComponent, public VRX_IPPage {
public:
  CIntrayPrefsPage(const char *name, const char *className, const Fields &fields);
  ~CIntrayPrefsPage() override;
  const char *className() override { return mClassName; }
  virtual void create(Widget parent);
  virtual void DoShowEntryDate(Widget w, XtPointer client, XtPointer call);

protected:
  int GetShowCustom() override;
  void SetShowCustom(int on) override;
  void GetPeriodCtl(EPeriodCtl which, U16 &value, S32 &period) override;
  void SetPeriodCtl(EPeriodCtl which, U16 value, S32 period) override;
  void SetPeriodsSensitive(int on) override;

private:
  const char *mClassName;
  CDatePeriod *mToNext = nullptr, *mToLast = nullptr;   // owned
  Widget mDateToday = nullptr, mDateOnward = nullptr;
};

class CIntrayPrefs : public BxUIComponent, public CTabDialog, public VRX_IntrayPrefsDlog {
public:
  static void Display(Widget parent);
  static void Install();
  static int Run(MENU_COMMAND command, Widget w, Widget shell);

  CIntrayPrefs(const char *name, Widget parent);
  ~CIntrayPrefs() override;
  const char *className() override { return "CIntrayPrefs"; }
  virtual void create(Widget parent);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  VRX_IPPageBase *GetTabClass(Widget page);

private:
  CIntrayPrefsPage *mPages[3] = {};   // accepted, sent, refused; owned
  Widget mForm = nullptr, mTabStack = nullptr;
  bool mPagesBound = false;
};

#endif
