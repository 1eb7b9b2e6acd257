/* CDefPrefs: the modal tabbed dialog "Entry Defaults" with the pages
** Meetings ("tab_agendaEntry"), Day Events ("tab_event"), Daily Notes
** ("tab_dailyNote") and Tasks ("tab_task") over a working copy of the
** entry defaults; and the converters between the entry combo boxes' rows
** and the values they stand for (the one table of ReminderRows.h). The
** command "ENTRYDEFAULTS" opens it (Install).
*/
#ifndef CDEFPREFS_H
#define CDEFPREFS_H

#include "VRX_DefaultEntryPrefsDlog.h"

#include "BxUIComponent.h"
#include "CMenuCommand.h"
#include "CTabbedDialog.h"

class CReminder;
class CU32ComboBox;
class VRX_PopupMenu;

/* Meetings, Day Events and Daily Notes: an access level, a reminder and on
** the Meetings page an importance level. */
template <class Logic>
class CDefPrefsOnePage : public BxUIComponent, public Logic {
public:
  CDefPrefsOnePage(const char *name, const char *className, bool importance);
  ~CDefPrefsOnePage() override;
  const char *className() override { return mClassName; }
  virtual void create(Widget parent);
  void FocusRemValueField() override;

  CReminder *GetReminderCtl() const { return mReminder; }

protected:
  VRX_PopupMenu *ImportanceCombo() override;
  VRX_PopupMenu &SecurityCombo() override;
  void SetReminder(const VRX_DEPReminder &reminder) override;
  void GetReminder(VRX_DEPReminder &reminder) override;

private:
  const char *mClassName;
  bool mHasImportance;
  CU32ComboBox *mImportance = nullptr, *mSecurity = nullptr;   // owned
  CReminder *mReminder = nullptr;                              // owned
};

typedef CDefPrefsOnePage<VRX_DEPPageEntries> CDefPrefsEntry;
typedef CDefPrefsOnePage<VRX_DEPPageDayEvent> CDefPrefsEvent;
typedef CDefPrefsOnePage<VRX_DEPPageDailyNote> CDefPrefsNote;

class CDefPrefsTask : public BxUIComponent, public VRX_DEPPageTasks {
public:
  explicit CDefPrefsTask(const char *name);
  ~CDefPrefsTask() override;
  const char *className() override { return "CDefPrefsTask"; }
  virtual void create(Widget parent);
  void FocusDurRemValueField() override;
  void FocusStartRemValueField() override;

  CReminder *GetReminderCtl(EWhich which) const { return which == eStart ? mStart : mDue; }

protected:
  VRX_PopupMenu &PriorityCombo() override;
  VRX_PopupMenu &SecurityCombo() override;
  void SetReminder(EWhich which, const VRX_DEPReminder &reminder) override;
  void GetReminder(EWhich which, VRX_DEPReminder &reminder) override;

private:
  CU32ComboBox *mSecurity = nullptr, *mPriority = nullptr;   // owned
  CReminder *mStart = nullptr, *mDue = nullptr;              // owned
};

class CDefPrefs : public BxUIComponent, public CTabDialog, public VRX_DefaultEntryPrefsDlog {
public:
  typedef VRX_DefaultEntryPrefs::ERemType ERemType;
  typedef VRX_DefaultEntryPrefs::ERemIndex ERemIndex;
  typedef VRX_DefaultEntryPrefs::EImportance EImportance;
  typedef VRX_DefaultEntryPrefs::ESecurity ESecurity;

  static void Display(Widget parent);
  static void Install();
  static int Run(MENU_COMMAND command, Widget w, Widget shell);

  // the converters; each getter gives 1 when a row is selected, else -1
  static int GetType(VRX_PopupMenu *combo, ERemType &type);
  static void SetType(VRX_PopupMenu *combo, ERemType type);
  static int GetPeriod(VRX_PopupMenu *combo, ERemType type, ERemIndex &index);
  /* 0 when the type has no such unit (a daily note's minutes or hours). */
  static int SetPeriod(VRX_PopupMenu *combo, ERemType type, ERemIndex index);
  static int GetImportanceLevel(VRX_PopupMenu *combo, EImportance &level);
  static void SetImportanceLevel(VRX_PopupMenu *combo, EImportance level);
  static int GetSecurity(VRX_PopupMenu *combo, ESecurity &level);
  static void SetSecurity(VRX_PopupMenu *combo, ESecurity level);

  CDefPrefs(const char *name, Widget parent);
  ~CDefPrefs() override;
  const char *className() override { return "CDefPrefs"; }
  virtual void create(Widget parent);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOk(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  VRX_DEPPageBase *GetTabClass(Widget page);

  CDefPrefsEntry *Meetings() const { return mEntry; }
  CDefPrefsTask *Tasks() const { return mTask; }

private:
  CDefPrefsEntry *mEntry = nullptr;   // owned, as are the three below
  CDefPrefsEvent *mEvent = nullptr;
  CDefPrefsNote *mNote = nullptr;
  CDefPrefsTask *mTask = nullptr;
  Widget mForm = nullptr, mTabStack = nullptr;
  bool mPagesBound = false;
};

#endif
