/* CProgressDialog: the modal progress dialog. Once its form is mapped the
** progress procedure runs as an Xt work procedure, one step each idle
** moment, until it answers done (result 2) or a cancel is confirmed
** (result 3). The window manager cannot close it.
*/
#ifndef CPROGRESSDIALOG_H
#define CPROGRESSDIALOG_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_ProgressDlog.h"

class CProgressDialog : public BxUIComponent, public CDialog, public VRX_ProgressDlog {
public:
  CProgressDialog(const char *name, Widget parent);
  ~CProgressDialog() override;

  /* The dialog "CProgressDialog" under the parent, not shown. */
  static CProgressDialog *Display(Widget parent);

  const char *className() override { return "CProgressDialog"; }
  virtual void create(Widget parent);
  bool Run() override;

  virtual void DoMapDialog();
  virtual void DoCancel();
  /* One step; True when the job ended. */
  virtual Boolean DoContinueProgress();
  void SetProgressMaximum(unsigned long maximum) override;
  void SetProgressValue(unsigned long value) override;
  void SetTitle(unsigned long id) override { VRX_ProgressDlog::SetTitle(id); }
  void SetTitle(VRX_String &title) override;
  void SetCaption(unsigned long id) override { VRX_ProgressDlog::SetCaption(id); }
  void SetCaption(VRX_String &caption) override;
  void SetCancelButtonTitle(unsigned long id) override { VRX_ProgressDlog::SetCancelButtonTitle(id); }
  void SetCancelButtonTitle(VRX_String &text) override;
  /* completeValue = maximum (1 for 0); value written only when not 0. */
  virtual void InitValues(unsigned long unused, unsigned long maximum, unsigned long value);

  Widget ProgressWidget() const { return mProgress; }
  Widget CancelButton() const { return btn_cancel; }
  Widget CaptionLabel() const { return data_caption; }

private:
  static void MapCallback(Widget, XtPointer client, XtPointer);
  static void CancelCallback(Widget, XtPointer client, XtPointer);
  static Boolean WorkProc(XtPointer client);
  void StopWork();

  Widget form, btn_cancel, data_caption, frame;
  Widget mProgress;
  XtWorkProcId mWorkProc;
  S32 mCancelling;
};

/* Keeps the window manager from closing a dialog shell. */
void HvProtectFromClose(Widget shell);

#endif
