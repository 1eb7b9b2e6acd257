/* VRX_PrintOptionsDialog: the logic of the printing options dialog. It is
** the layout being edited; its eight tabs all point at it. A snapshot taken
** after each layout is loaded into the tabs tells unsaved edits apart.
**
** Every operation that stores or leaves the layout first collects the tabs
** (PreparePagesToHide); a tab that refuses stops it. New stores the edited
** layout under the first free user number (at most 99; names of at most 40
** characters, no name twice in the menu, case counting); Delete moves the
** last user layout into the freed number, so user numbers stay 1 to N.
** Destroying the dialog stores nothing: OK stores the layout and, through
** the Motif dialog, the current number in "PRINTOUT"/"PR_LAYOUT". */
#ifndef VRX_PRINTOPTIONSDIALOG_H
#define VRX_PRINTOPTIONSDIALOG_H

#include "VRX_PrintSetupDialog.h"

class VRX_PagesToPrint;
class VRX_POPageBase;

class VRX_PrintOptionsDialog : public VRX_PrintSetupDialog {
public:
  /* The tabs, in the order the dialog keeps them. */
  enum EPage { kMargins, kDayList, kTask, kDaily, kWeekly, kMonthly, kMultiWeek, kFonts, kPageCount };
  /* The order in which the tabs are filled and collected. */
  static const EPage kTabOrder[kPageCount];
  /* The answers of SaveModificationMsg. */
  enum { kSaveYes = 0, kSaveNo = 1, kSaveCancel = 2 };

  explicit VRX_PrintOptionsDialog(const VRX_PagesToPrint &pages);
  ~VRX_PrintOptionsDialog() override;

  /* Points the tab at this layout; a null tab is skipped everywhere. */
  void SetPage(EPage which, VRX_POPageBase *page);
  VRX_POPageBase *GetPage(EPage which) const { return mPages[which]; }
  int IsAddressBook() const { return mRangeKind == 3; }

  void SetLayoutPopupSelection(int id) override;
  virtual void DoReset();
  virtual void DoRename();
  virtual void DoCancel() {}
  virtual int DoSave();
  virtual int DoSaveAs();
  virtual int DoDelete();
  virtual int DoOK() { return DoSave(); }
  virtual void DoLayoutPopupChanged();

  virtual void CannotSaveMsg() = 0;
  virtual void CannotSaveDupMsg(const char *name) = 0;
  /* Non-zero for Yes. */
  virtual int DeletePermanentlyMsg() = 0;
  /* Non-zero for OK with the text entered in text. */
  virtual int SaveAsPrompt(VRX_String &text) = 0;
  virtual int RenamePrompt(VRX_String &text) = 0;
  /* kSaveYes, kSaveNo or kSaveCancel. */
  virtual int SaveModificationMsg() = 0;
  virtual void EnableDeleteAnRenameButtons(int enable) = 0;
  /* Every tab filled, then collected, in kTabOrder. */
  virtual void PreparePagesToDisplay();
  virtual int PreparePagesToHide();

  static int GetDataFromPage(VRX_POPageBase *page);
  static void PutDataIntoPage(VRX_POPageBase *page);

  /* True when the layout menu holds an entry of exactly the text. */
  bool MenuHolds(const char *text) const;

  U16 mRangeKind;
  VRX_PrintingOptions mSnapshot;

private:
  VRX_POPageBase *mPages[kPageCount];   // not owned
};

#endif
