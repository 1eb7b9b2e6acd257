/* CDefaultPrint: the generic print dialog through which every view prints.
**
**   form "CDefaultPrint" (title "Print Dialog")
**     frame4: lblLayout1 "Layout", formOptions: cmbLayoutName, btn_options
**     frame1: lblPrinter1 "Printer", formSetup: cmbPrinterName, btn_setup
**     btn_preview btn_help btn_cancel btn_ok
**
** The dialog starts from the current layout and printer configuration and,
** however it ends, leaves the ones it showed current (memory and profile).
** OK prints through the engine (CPrintEngine): into a file chosen with
** CPrintToFile for a file configuration, else into a temporary file (made
** with mkstemp, mode 0600, removed afterwards) that the engine sends to
** the configuration's command. Options and Setup run the layout and
** printer dialogs installed with SetOptionsDialog and SetSetupDialog; while
** none is installed the button is insensitive, as is Preview while no
** engine is.
*/
#ifndef CDEFAULTPRINT_H
#define CDEFAULTPRINT_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "CPrinterConfigPopup.h"
#include "VRX_PrintSetupDialog.h"

class CFile;
class CU32ComboBox;
class VRX_PagesToPrint;

class CDefaultPrint : public BxUIComponent, public VRX_PrintSetupDialog, public CDialog, public CPrinterConfigPopup {
public:
  /* The printing options dialog and the printer setup dialog, run modally. */
  typedef void (*OptionsDialog)(Widget parent, VRX_PagesToPrint *pages);
  typedef void (*SetupDialog)(Widget parent);
  static void SetOptionsDialog(OptionsDialog dialog);
  static void SetSetupDialog(SetupDialog dialog);

  static void Display(Widget parent, VRX_PagesToPrint *pages, int create);
  static void Display(Widget parent, VRX_PagesToPrint *pages, VRX_String fileName, int create);

  CDefaultPrint(const char *name, Widget parent, VRX_PagesToPrint *pages, int create);
  ~CDefaultPrint() override;

  const char *className() override { return "CDefaultPrint"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void create_CDefaultPrint_receptor(Widget) {}
  virtual void DoPreview(Widget w, XtPointer client, XtPointer call);
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void doCancel(Widget w, XtPointer client, XtPointer call);
  virtual void doOK(Widget w, XtPointer client, XtPointer call);
  virtual void doOptions(Widget w, XtPointer client, XtPointer call);
  virtual void doSetup(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  virtual void UpdateData() {}

  void InitializeDialog();
  void SetFileName(const VRX_String &name);
  const VRX_String &GetFileName() const { return mFileName; }
  void set_cdefaultprint_height(int height);

protected:
  /* Prints into the file through the engine. */
  void Print(CFile *file);

  CU32ComboBox *mLayoutCombo;    // owned
  CU32ComboBox *mPrinterCombo;   // owned
  Widget mForm, mFrameLayout, mFramePrinter, mFormOptions, mFormSetup;
  Widget mPreview, mHelp, mCancel, mOK, mOptions, mSetup;
  VRX_PagesToPrint *mPagesToPrint;   // not owned
  VRX_String mFileName;
};

#endif
