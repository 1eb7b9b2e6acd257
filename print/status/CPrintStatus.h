/* CPrintStatus: the modal "Print Status" dialog of a printer run over
** VRX_PrintStatus. Printing starts when the form is mapped and advances one
** sheet per call of an Xt work procedure, which never outlives the dialog.
**
**   dialog shell "CPrintStatus"
**     form "CPrintStatus" (its map callback starts the run)
**       txtPageNumber   "Writing page: n"
**       txtFileName     "Printing to file: path"
**       swinStatus      the command's output and the closing message
**       btn_cancel      stops the run, deletes the output file
**       btn_ok          closes (the output file deleted unless it is the result)
*/
#ifndef CPRINTSTATUS_H
#define CPRINTSTATUS_H

#include <X11/Intrinsic.h>

#include "BxUIComponent.h"
#include "CDialog.h"
#include "VRX_PrintStatus.h"

class CScrolledText;

class CPrintStatus : public BxUIComponent, public CDialog, public VRX_PrintStatus {
public:
  /* Runs the dialog until OK (2), Cancel (3) or the window manager's close
  ** (1); the objects are the caller's. */
  static int Display(Widget parent, const VRX_PrintLayout *layout, const VRX_PrintRequest *request,
                     const VRX_PrinterSetup *setup, CFile *file);

  CPrintStatus(const char *name, Widget parent, const VRX_PrintLayout *layout, const VRX_PrintRequest *request,
               const VRX_PrinterSetup *setup, CFile *file);
  ~CPrintStatus() override;

  const char *className() override { return "CPrintStatus"; }
  virtual void create(Widget parent);
  void DoAbnormalClose() override;
  virtual void doMapDialog(Widget w, XtPointer client, XtPointer call);
  virtual void doCancel(Widget w, XtPointer client, XtPointer call);
  virtual void doOK(Widget w, XtPointer client, XtPointer call);

protected:
  void ShowPageNumber(const VRX_String &text) override;
  void ShowFileName(const VRX_String &text) override;
  void ShowStatus(const VRX_String &text) override;
  void SetOkSensitive(int sensitive) override;
  void SetCancelSensitive(int sensitive) override;
  void FocusOk() override;
  void RegisterWorkProcedure() override;
  void RemoveWorkProcedure() override;
  void EndDialog(int result) override;
  void ShowRemoveFailure() override;

private:
  static Boolean DoContinuePrintingCallback(XtPointer client);

  Widget mForm = nullptr, mPageNumber = nullptr, mFileName = nullptr, mCancel = nullptr, mOk = nullptr;
  CScrolledText *mStatus = nullptr;   // owned
  XtWorkProcId mWorkProcId = 0;       // 0: none registered
  bool mStarted = false;              // the map callback ran once
};

/* Installs the printing engine's hooks of the application (the busy cursor
** switched off while printing) and the engine the print dialogs reach
** (CPrintEngine); once at start-up. */
void InstallPrintHooks();
/* The print dialogs' engine: the print status dialog over the model. */
void InstallPrintEngine();

#endif
