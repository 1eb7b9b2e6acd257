/* CImportVCalDialog: the Motif review of a vCalendar import ("vCalendar
** Import"): the fraction "s_fraction", the buttons "btn_previous",
** "btn_next" and "btn_view", the page in "frame" (captions "s_*" with the
** values "data_*"), and "btn_add", "btn_reject", "btn_addAll", "btn_done",
** "btn_cancel". A row whose caption is empty is unmanaged. */
#ifndef CIMPORTVCALDIALOG_H
#define CIMPORTVCALDIALOG_H

#include "VRX_vCalImportDlg.h"

#include "BxUIComponent.h"
#include "CDialog.h"

class CImportVCalDialog : public BxUIComponent, public VRX_vCalImportDlg, public CDialog {
public:
  /* 1 when the review ended with Done or with every entry decided. */
  static int Display(Widget parent, VRX_ImportVCalendar *engine);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CImportVCalDialog *dialog);

  CImportVCalDialog(const char *name, Widget parent);
  ~CImportVCalDialog() override;

  const char *className() override { return "CImportVCalDialog"; }
  virtual void create(Widget parent);
  const char *GetNewlineString() override { return "\n"; }
  void SetPageData() override;
  void CloseDialog() override { SetResult(kDialogOK); }
  void DisplayInfoDlg(VRX_String &occurrences, VRX_String &description) override;
  virtual void DoDone();
  virtual void DoCancel();
  virtual void DoReject() { OnReject(); }
  virtual void DoAdd() { OnAdd(); }
  virtual void DoAddAll() { OnAddAll(); }
  virtual void DoNext() { OnRight(); }
  virtual void DoView() { OnView(); }
  virtual void DoPrevious() { OnLeft(); }
  virtual void DoContextHelp();

  Widget Shell() const { return mShell; }

private:
  struct Row {
    Widget caption, value;
  };
  Row mRows[7] = {};
  Widget mForm = nullptr, mFractionLabel = nullptr, mTitleValue = nullptr;
};

#endif
