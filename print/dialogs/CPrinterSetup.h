/* CPrinterSetup: the printer setup dialog, where the named printer
** configurations are chosen, edited, created, renamed and deleted.
**
**   form CPrinterSetup (title "Printer Setup")
**     frame1 "Printer":       form1: cmbPrinterName btn_new btn_rename btn_delete
**     frame2 "Printer Setup": form2: radioBox (togPrinter "To Printer",
**                             togFile "To File"), lblPaperSize cmbPaperSize,
**                             lblCommand txtCommand
**     btn_help btn_cancel btn_ok
**
** The four built-in configurations are shown read-only. New, Rename, Delete
** and a change of configuration act on the profile at once; OK saves the
** shown configuration's edits. However the dialog ends, the configuration
** shown becomes the current one. User ids stay 1 to N: deleting one moves
** the last into its place. */
#ifndef CPRINTERSETUP_H
#define CPRINTERSETUP_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "CPrinterConfigPopup.h"

class CTextField;
class CU32ComboBox;

class CPrinterSetup : public BxUIComponent, public CDialog, public CPrinterConfigPopup {
public:
  enum { kPaperCount = 35, kMaxCommand = 32 };

  static void Display(Widget parent);
  /* The dialog being shown, or null; for the tests. */
  static CPrinterSetup *GetShown() { return sShown; }

  CPrinterSetup(const char *name, Widget parent);
  ~CPrinterSetup() override;

  const char *className() override { return "CPrinterSetup"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void doHelp(Widget w, XtPointer client, XtPointer call);
  virtual void doCancel(Widget w, XtPointer client, XtPointer call);
  virtual void doOK(Widget w, XtPointer client, XtPointer call);
  virtual void doRename(Widget w, XtPointer client, XtPointer call);
  virtual void doDelete(Widget w, XtPointer client, XtPointer call);
  virtual void doAdd(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);

  void InitializeDialog();
  void GetPageData();
  void SetPageData();
  void SetPrinterPopupSelection(U16 id);
  void EnableWidgets(int enable);
  void UpdatePaperPopup();
  void SaveConfig();
  void SaveOnChange();

private:
  /* True when the configuration menu holds an entry of exactly the text. */
  bool MenuHolds(const char *text) const;
  unsigned short SelectedIndex() const;

  CU32ComboBox *mPrinterCombo;   // owned
  CU32ComboBox *mPaperCombo;     // owned
  CTextField *mCommandField;     // owned
  Widget mForm, mHelp, mCancel, mOK, mRename, mDelete, mNew, mRadio, mToPrinter, mToFile;
  PR_Popup::Menu *mPaperPopup;   // not owned
  CPrinterConfig mSavedConfig;
  U16 mSelectedIndex;
  static CPrinterSetup *sShown;
};

#endif
