/* CDualProgressWindow: the modal window of an upload: two labelled
** progress bars and a cancel button. It does not run a loop of its own:
** Start pops it up with an exclusive grab and returns, and every Update
** lets the display catch up and handles the pending events, so the user
** can press Cancel between two records.
**
**   dialog shell, form named after the component (default button btn_cancel)
**     data_current / TotalProgress     "Working..." and records done
**     data_total   / CurrentProgress   the step text and the step of 3
**     btn_cancel                       asks the cancel question; Yes sets
**                                      the upload's cancel flag
** The window manager's close asks the same question. */
#ifndef CDUALPROGRESSWINDOW_H
#define CDUALPROGRESSWINDOW_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_String.h"

class VRX_Upload;

class CDualProgressWindow : public BxUIComponent, public CDialog {
public:
  /* Builds the window; upload (may be null) is the run to cancel. */
  CDualProgressWindow(const char *name, Widget parent, U16 questionId, const VRX_String *title, VRX_Upload *upload);
  ~CDualProgressWindow() override;

  const char *className() override { return "CDualProgressWindow"; }
  virtual void create(Widget parent);
  void Start();
  void Stop();
  void InitDialog(const VRX_String *title, U16 questionId);
  /* The top pair; total 0 counts as 1; a null text leaves the label. */
  void InitCurrentValues(unsigned long unused, unsigned long total, unsigned long value, const VRX_String *text);
  /* The bottom pair. */
  void InitTotalValues(unsigned long unused, unsigned long total, unsigned long value, const VRX_String *text);
  void Update(unsigned long value1, unsigned long total1, const VRX_String *text1, unsigned long value2,
              unsigned long total2, const VRX_String *text2);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoMapDialog(Widget w, XtPointer client, XtPointer call);
  void DoAbnormalClose() override;

private:
  static void SetBar(Widget bar, unsigned long total, unsigned long value);
  static void SetLabel(Widget label, const VRX_String *text);

  Widget mForm = nullptr, mCurrentLabel = nullptr, mTotalBar = nullptr, mTotalLabel = nullptr,
         mCurrentBar = nullptr, mCancel = nullptr;
  U16 mQuestionId = 0;
  VRX_Upload *mUpload;   // not owned
  bool mShown = false;
};

#endif
