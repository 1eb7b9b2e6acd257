/* CPrintingOptionsDialog: the printing options dialog ("Layout Options").
**
**   form CPrintingOptionsDialog
**     tabStack: the tabs of POPageMakers in their order
**     frame "Layout": form1: combo_LayoutName btn_new btn_rename btn_delete
**     btn_reset btn_help btn_cancel btn_ok
**
** Opened for address-book pages only Fonts and Margins are shown, Fonts
** first; else the Daily, Weekly or Monthly tab of the page kind asked for
** comes first. The result carries no data: OK leaves the layout number
** under "PRINTOUT"/"PR_LAYOUT". */
#ifndef CPRINTINGOPTIONSDIALOG_H
#define CPRINTINGOPTIONSDIALOG_H

#include "BxUIComponent.h"
#include "CTabbedDialog.h"
#include "VRX_PrintOptionsDialog.h"

class CU32ComboBox;

class CPrintingOptionsDialog : public BxUIComponent, public CTabDialog, public VRX_PrintOptionsDialog {
public:
  /* 2 after OK, 3 after Cancel, 1 when closed by the window manager. */
  static int Display(Widget parent, VRX_PagesToPrint &pages);
  /* The dialog being shown, or null; for the tests. */
  static CPrintingOptionsDialog *GetShown() { return sShown; }

  CPrintingOptionsDialog(const char *name, Widget parent, VRX_PagesToPrint &pages);
  ~CPrintingOptionsDialog() override;

  const char *className() override { return "CPrintingOptionsDialog"; }
  virtual void create(Widget parent);
  void InitializeDialog();

  virtual void doTabSelected(Widget w, XtPointer client, XtPointer call);
  virtual void doReset(Widget w, XtPointer client, XtPointer call);
  virtual void doHelp(Widget w, XtPointer client, XtPointer call);
  virtual void doCancel(Widget w, XtPointer client, XtPointer call);
  virtual void doOK(Widget w, XtPointer client, XtPointer call);
  virtual void doDelete(Widget w, XtPointer client, XtPointer call);
  virtual void doRename(Widget w, XtPointer client, XtPointer call);
  virtual void doNew(Widget w, XtPointer client, XtPointer call);
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void ListenToMessage(mID message, void *param) override;

  void CannotSaveMsg() override;
  void CannotSaveDupMsg(const char *name) override;
  int DeletePermanentlyMsg() override;
  int SaveAsPrompt(VRX_String &text) override;
  int RenamePrompt(VRX_String &text) override;
  int SaveModificationMsg() override;
  void EnableDeleteAnRenameButtons(int enable) override;
  void InitialisePrintingOptions() override;
  virtual void HideOptionPagesForAddressBook();

  /* The tab's page widget, or null when the tab is not built. */
  Widget PageWidget(EPage which) const;
  VRX_POPageBase *GetTabClass(Widget page) const;

private:
  BxUIComponent *mTabs[kPageCount];   // owned; by POPageMakers order, null when not built
  CU32ComboBox *mLayoutCombo;         // owned
  Widget mForm, mTabStack, mReset, mHelp, mCancel, mOK, mFrame, mDelete, mRename, mNew;
  bool mReady;
  static CPrintingOptionsDialog *sShown;
};

#endif
