/* The four Motif pages of the access-rights dialog over their logic.
**
**   CAccRDesig "tab_designate"
**     buttonBox: btn_useDefaults btn_fullRights btn_noRights
**     frame "View and Modify as Designate" / form1:
**       s_eventType, buttonBox1 (s_canModify s_canView s_seeTime
**       s_seeNothing), s_modifyTask, rc_modifyTask,
**       s_normal radio_normal (btn_normModify btn_normView btn_normSeeTime
**       btn_normNone) btn_normTask, s_confidential radio_confid (...)
**       btn_confidTask, s_personal radio_personal (...) btn_personTask,
**       s_public btn_publicModify btn_publicTask
**   CAccRView "tab_viewing"
**     buttonBox as above; frame "Event Viewing Rights" / form1:
**       buttonBox1 (s_viewDetail s_seeTime s_none), separator,
**       separator1, separator2, s_normal buttonbox_normal (btn_normDetail
**       btn_normSeeTime btn_normHide), s_confidential buttonbox_confid,
**       s_personal buttonbox_personal
**   CAccRTask "tab_tasks"
**     buttonBox as above; frame "Task Viewing Rights" / form1:
**       s_taskType, buttonBox1 (btn_normal btn_confidential btn_personal)
**   CAccRScheduling "tab_scheduling"
**     btn_useDefaults; frame "Scheduling Rights" / form1: btn_canInvite
**
** Each page writes its toggles with its callbacks off, so its own refresh
** never reaches the logic; a row of choices keeps exactly one on.
*/
#ifndef CACCRPAGES_H
#define CACCRPAGES_H

#include "VRX_AccR_Pages.h"

#include "BxUIComponent.h"

class CAccRDesig : public BxUIComponent, public VRX_AccR_DesigPage {
public:
  explicit CAccRDesig(const char *name);
  ~CAccRDesig() override;
  const char *className() override { return "CAccRDesig"; }
  virtual void create(Widget parent);

  virtual void DoUseDefaults(Widget w, XtPointer client, XtPointer call);
  virtual void DoFullRights(Widget w, XtPointer client, XtPointer call);
  virtual void DoNoRights(Widget w, XtPointer client, XtPointer call);
  virtual void DoPublicTask(Widget w, XtPointer client, XtPointer call);
  virtual void DoPersonalTask(Widget w, XtPointer client, XtPointer call);
  virtual void DoConfidTask(Widget w, XtPointer client, XtPointer call);
  virtual void DoNormalTask(Widget w, XtPointer client, XtPointer call);
  virtual void DoPersonalChangedCallback(Widget w, XtPointer client, XtPointer call);
  virtual void DoConfidentialChangedCallback(Widget w, XtPointer client, XtPointer call);
  virtual void DoPublicEntry(Widget w, XtPointer client, XtPointer call);
  virtual void DoNormalChangedCallback(Widget w, XtPointer client, XtPointer call);

  void SetData() override;
  int GetData() override { return 1; }
  int GetNormalEntryRights() override;
  int GetConfidEntryRights() override;
  int GetPersonEntryRights() override;
  int GetPublicEntryRights() override;
  int GetNormalTaskValue() override;
  int GetConfidTaskValue() override;
  int GetPersonTaskValue() override;
  int GetPublicTaskValue() override;
  int GetDefaultRightsValue() override;

  /* Use Defaults, Full Rights and No Rights usable or not. */
  void EnableDesignateArea(int enable);

private:
  /* The one-of-many rule of a row; then the row's handler unless refreshing. */
  void RowChanged(int row, Widget w, XtPointer call);
  int RowChoiceShown(int row) const;

  Widget mButtonBox = nullptr, mDefaultsToggle = nullptr, mFullRights = nullptr, mNoRights = nullptr;
  Widget mFrame = nullptr, mForm1 = nullptr;
  Widget mTask[4] = {nullptr, nullptr, nullptr, nullptr};   // normal, confidential, personal, public
  Widget mModifyTaskLabel = nullptr, mCanView = nullptr, mSeeTime = nullptr, mPublicModify = nullptr;
  Widget mChoice[3][4] = {};   // rows normal, confidential, personal; choices 0 to 3
  Widget mCurrent[3] = {nullptr, nullptr, nullptr};
  int mCallbacksEnabled = 1;
  int mRefreshRunning = 0;
};

class CAccRView : public BxUIComponent, public VRX_AccR_ViewPage {
public:
  explicit CAccRView(const char *name);
  ~CAccRView() override;
  const char *className() override { return "CAccRView"; }
  virtual void create(Widget parent);

  virtual void DoUseDefaults(Widget w, XtPointer client, XtPointer call);
  virtual void DoFullRights(Widget w, XtPointer client, XtPointer call);
  virtual void DoNoRights(Widget w, XtPointer client, XtPointer call);
  virtual void DoPersonalChanged(Widget w, XtPointer client, XtPointer call);
  virtual void DoConfidentialChanged(Widget w, XtPointer client, XtPointer call);
  virtual void DoNormalChanged(Widget w, XtPointer client, XtPointer call);

  int GetData() override { return 1; }
  void SetData() override;
  int GetNormalEntryRights() override;
  int GetConfidEntryRights() override;
  int GetPersonEntryRights() override;
  int GetDefaultRightsValue() override;

private:
  void RowChanged(int row, Widget w, XtPointer call);
  int RowChoiceShown(int row) const;

  Widget mDefaultsToggle = nullptr, mFullRights = nullptr, mNoRights = nullptr, mFrame = nullptr;
  Widget mChoice[3][3] = {};   // rows normal, confidential, personal; details, times, none
  Widget mCurrent[3] = {nullptr, nullptr, nullptr};
  int mCallbacksEnabled = 1;
};

class CAccRTask : public BxUIComponent, public VRX_AccR_TasksPage {
public:
  explicit CAccRTask(const char *name);
  ~CAccRTask() override;
  const char *className() override { return "CAccRTask"; }
  virtual void create(Widget parent);

  virtual void DoUseDefaults(Widget w, XtPointer client, XtPointer call);
  virtual void DoFullRights(Widget w, XtPointer client, XtPointer call);
  virtual void DoNoRights(Widget w, XtPointer client, XtPointer call);

  void SetData() override;
  int GetNormalTask() override;
  int GetConfidTask() override;
  int GetPersonalTask() override;
  int GetDefaultRightsValue() override;

private:
  Widget mDefaultsToggle = nullptr, mFullRights = nullptr, mNoRights = nullptr, mFrame = nullptr;
  Widget mNormal = nullptr, mConfidential = nullptr, mPersonal = nullptr;
};

class CAccRScheduling : public BxUIComponent, public VRX_AccR_SchedPage {
public:
  explicit CAccRScheduling(const char *name);
  ~CAccRScheduling() override;
  const char *className() override { return "CAccRScheduling"; }
  virtual void create(Widget parent);

  virtual void DoUseDefaults(Widget w, XtPointer client, XtPointer call);
  virtual void DoCanInvite(Widget w, XtPointer client, XtPointer call);

  void SetData() override;
  int GetCanInvite() override;
  int GetDefaultRightsValue() override;

private:
  Widget mDefaultsToggle = nullptr, mFrame = nullptr, mCanInvite = nullptr;
};

#endif
