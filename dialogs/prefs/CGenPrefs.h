/* CGenPrefs: the modal tabbed dialog "General Preferences".
**
**   form CGenPrefs
**     tabstack: tab_name, tab_dateTime, tab_mail (built, no tab),
**               tab_timeZone
**     btn_ok btn_cancel btn_help
**
** OK takes the current page's fields, stores the preferences, applies a
** changed zone and restarts the status bar's clock. A failure of the store
** (the server refusing the user's record) is reported and keeps the dialog
** open; the stores then hold what they held before. The command
** "GENERALPREFS" opens it (Install).
*/
#ifndef CGENPREFS_H
#define CGENPREFS_H

#include "VRX_GenPrefsDlog.h"

#include "BxUIComponent.h"
#include "CMenuCommand.h"
#include "CTabbedDialog.h"

class CGenPrefsDate;
class CGenPrefsMail;
class CGenPrefsName;
class CGenPrefsTimeZone;

class CGenPrefs : public BxUIComponent, public CTabDialog, public VRX_GenPrefsDlog {
public:
  static void Display(Widget parent);
  /* The handlers of "GENERALPREFS" and "SCHEDULING". */
  static void Install();
  static int Run(MENU_COMMAND command, Widget w, Widget shell);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CGenPrefs *dialog);

  CGenPrefs(const char *name, Widget parent);
  ~CGenPrefs() override;

  const char *className() override { return "CGenPrefs"; }
  virtual void create(Widget parent);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  void ResizeDialog() override;
  VRX_GPPageBase *GetTabClass(Widget page);

  CGenPrefsName *NamePage() const { return mName; }
  CGenPrefsDate *DatePage() const { return mDate; }
  CGenPrefsMail *MailPage() const { return mMail; }
  CGenPrefsTimeZone *ZonePage() const { return mZone; }

private:
  CGenPrefsName *mName = nullptr;   // owned, as are the three below
  CGenPrefsDate *mDate = nullptr;
  CGenPrefsMail *mMail = nullptr;
  CGenPrefsTimeZone *mZone = nullptr;
  Widget mForm = nullptr, mOk = nullptr, mCancel = nullptr, mHelp = nullptr, mTabStack = nullptr;
  bool mPagesReady = false;
};

#endif
