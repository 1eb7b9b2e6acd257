/* CSearchBase: the tabbed window common to the search dialogs: a tab stack
** with a page per kind of item, the Found table with its caption, and the
** buttons OK, Cancel, Information..., Print... and Help. CSearchOne and
** CSearchMany add their parts in create_CSearchBase_receptor.
**
**   <CSearchOne | CSearchMany>   form, dialog title "Search Directory"
**     tabStack                   CSearchPeople, CSearchResources, CSearchGroups
**     data_found                 the count caption
**     list_found                 one column, sorted by text
**     btn_ok btn_cancel btn_information btn_print btn_help
**
** The dialog always opens on the People page; the page left at the end is
** kept in the profile section "TABS" under the class name. Print goes
** through the print hook; without one it stays insensitive.
*/
#ifndef CSEARCHBASE_H
#define CSEARCHBASE_H

#include "BxUIComponent.h"
#include "CTabbedDialog.h"
#include "TListBox.h"
#include "VRX_SearchDialog.h"

class CSearchPeople;
class CSearchResources;
class CSearchGroups;
class VRX_SearchPageBase;

/* What prints the rows of a search table; installed by the printing part. */
class CSearchPrintHook {
public:
  virtual ~CSearchPrintHook() {}
  virtual void PrintSearchResult(Widget parent, VRX_ListBox &table) = 0;
};

class CSearchBase : public BxUIComponent, public CTabDialog, public VRX_SearchDialog {
public:
  CSearchBase(const char *name, Widget parent, int singleSelection, int browseOnly, unsigned short kinds,
              int signInMode, int scopeFlag);
  ~CSearchBase() override;

  const char *className() override { return "CSearchBase"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void create_CSearchBase_receptor() {}
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoPrint(Widget w, XtPointer client, XtPointer call);
  virtual void DoInformation(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoCreateTabStack();
  virtual void DoSelectTab(Widget w, XtPointer client, XtPointer call);
  void ResizeDialog() override;
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  void UpdateMoreButton() override {}
  virtual void UpdatePrintButton() {}
  VRX_TListBox<OVIAPI_xItemId> *GetFoundTable() override { return mFoundTable; }
  VRX_TListBox<OVIAPI_xItemId> *GetTableWithFocus() override;
  void SetFoundCaption(const VRX_String &text) override;
  void DisplayResInfoDialog(const VRX_String &name, const OVIAPI_Item &item) override;
  void DisplayUserInfoDialog(const VRX_String &name, const OVIAPI_Item &item) override;

  /* Runs the dialog modally; the result 1, 2 or 3. */
  int Run();
  /* The page whose base widget is the page widget, or none. */
  VRX_SearchPageBase *GetTabClass(Widget page);

  static void SetPrintHook(CSearchPrintHook *hook) { sPrintHook = hook; }
  static CSearchPrintHook *GetPrintHook() { return sPrintHook; }

protected:
  /* The help topic of the current page in this dialog's help context. */
  unsigned short HelpTopic();
  /* Prints the rows of the table through the hook. */
  void PrintTable(VRX_ListBox &table);

  TListBox<OVIAPI_xItemId> *mFoundTable;   // owned
  Widget mForm;
  Widget mHelp, mPrint, mInformation, mCancel, mOK;
  Widget mFoundCaption;
  Widget mTabStack;
  int mBrowseOnly;                 // the browse variant of the single-result dialog
  CSearchPeople *mPeople;          // owned; null unless kinds bit 1
  CSearchResources *mResources;    // owned; null unless kinds bit 2
  CSearchGroups *mGroups;          // owned; null unless kinds bit 4

  static CSearchPrintHook *sPrintHook;   // not owned; null: no printing
};

#endif
