/* The Motif pages of the off-line preferences that edit record fields:
**
**   tab_location        frame (s_filelocation) > form1: s_dirName,
**                       fs_download (directory field), btn_createDir
**   tab_download        frame1 (s_exitOpt) > radioBox: btn_always,
**                       btn_prompt, btn_never; frame (s_download) >
**                       rowColumn: radioBox1 (btn_downloadRange,
**                       btn_downloadAll), form2 (dp_previous, dp_next)
**   tab_reconciliation  btn_redownload; frame2 (s_Conflicts) > radioBox2:
**                       btn_checkConflicts, btn_ignoreConflicts; frame1 >
**                       radioBox1: btn_reconcileModifications, btn_modify;
**                       frame > radioBox: btn_reconcileDeletions,
**                       btn_allowDelete
*/
#ifndef COPPAGESETTINGS_H
#define COPPAGESETTINGS_H

#include "BxUIComponent.h"
#include "VRX_OPPageSettings.h"

class CDatePeriod;
class CFileSelectionField;

class COPPageLocation : public BxUIComponent, public VRX_OPPageLocation {
public:
  explicit COPPageLocation(const char *name);
  ~COPPageLocation() override;
  const char *className() override { return "COPPageLocation"; }
  virtual void create(Widget parent);
  int GetPageData() override;
  void SetPageData() override;

private:
  CFileSelectionField *mField = nullptr;   // owned
  Widget mCreateDirToggle = nullptr;
};

class COPPageDownload : public BxUIComponent, public VRX_OPPageDownload {
public:
  explicit COPPageDownload(const char *name);
  ~COPPageDownload() override;
  const char *className() override { return "COPPageDownload"; }
  virtual void create(Widget parent);
  void FocusFromField() override;
  virtual void DoToggleDownloadRange(Widget w, XtPointer client, XtPointer call);
  virtual void DoDownloadAll(Widget w, XtPointer client, XtPointer call);
  int GetPageData() override;
  void SetPageData() override;

private:
  void SetPeriodsSensitive(int on);

  CDatePeriod *mPrevious = nullptr, *mNext = nullptr;   // owned
  Widget mAlwaysToggle = nullptr, mPromptToggle = nullptr, mNeverToggle = nullptr;
  Widget mRangeToggle = nullptr, mAllToggle = nullptr;
};

class COPPageReconcile : public BxUIComponent, public VRX_OPPageReconcile {
public:
  explicit COPPageReconcile(const char *name);
  const char *className() override { return "COPPageReconcile"; }
  virtual void create(Widget parent);
  virtual void DoToggleUpdateCallback(Widget w, XtPointer client, XtPointer call);
  virtual void DoIgnoreConflictsCallback(Widget w, XtPointer client, XtPointer call);
  void ShowAlert(unsigned long textId) override;
  int GetPageData() override;
  void SetPageData() override;

private:
  Widget mRedownload = nullptr, mCheck = nullptr, mIgnore = nullptr;
  Widget mAskModify = nullptr, mModify = nullptr, mAskDelete = nullptr, mDelete = nullptr;
};

#endif
