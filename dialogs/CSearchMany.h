/* CSearchMany: the multiple-result search dialog: the caller's map filled
** from the Selected table, which follows every Add and Remove at once.
**
**   CSearchMany                 CSearchBase's form
**     cSearchMany_buttonBox     cSearchMany_btn_add ">> Add",
**                               cSearchMany_btn_addAll ">> Add All",
**                               cSearchMany_btn_remove "Remove <<"
**     cSearchMany_data_selected "<n> Selected:"
**     list_select               in order of addition
**
** Both tables take several rows at once. A double click adds a Found row
** or removes a Selected one; Print prints the Selected table.
*/
#ifndef CSEARCHMANY_H
#define CSEARCHMANY_H

#include "CSearchBase.h"

class CSearchMany : public CSearchBase {
public:
  /* 1 after OK, else 0; in both cases the map holds exactly the items of
  ** the Selected table (it is emptied at the start). */
  static int Display(Widget parent, VRX_XItemMap &selected, int signInMode, unsigned short kinds, int scopeFlag);

  CSearchMany(const char *name, Widget parent, VRX_XItemMap &selected, unsigned short kinds, int signInMode,
              int scopeFlag);
  ~CSearchMany() override;

  const char *className() override { return "CSearchMany"; }
  void ListenToMessage(mID message, void *param) override;
  void create_CSearchBase_receptor() override;
  void DoPrint(Widget w, XtPointer client, XtPointer call) override;
  void ResizeDialog() override;
  void UpdatePrintButton() override;
  VRX_TListBox<OVIAPI_xItemId> *GetTableWithFocus() override;
  void SetFoundCaption(const VRX_String &text) override;
  virtual void DoAdd(Widget w, XtPointer client, XtPointer call);
  virtual void DoAddAll(Widget w, XtPointer client, XtPointer call);
  virtual void DoRemove(Widget w, XtPointer client, XtPointer call);
  void UpdateInfoButton() override;
  void SetSelectedCaption(const VRX_String &text) override;
  VRX_TListBox<OVIAPI_xItemId> *GetSelectTable() override { return mSelectTable; }

protected:
  /* Remove and OK by the Selected table's rows, then Print. */
  void UpdateSelectedButtons();

  TListBox<OVIAPI_xItemId> *mSelectTable;   // owned
  Widget mButtonBox, mAdd, mAddAll, mRemove, mSelectedCaption;
};

#endif
