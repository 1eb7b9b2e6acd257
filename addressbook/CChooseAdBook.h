/* CChooseAdBook: the modal choice of one address book among a set, over
** VRX_ChooseAdBookDialog.
**
**   form "CChooseAdBook" 400 x 290, title by the purpose
**     s_caption   "Please select an address book from the list below:"
**     list_books  the books' names, in the map's order (browse selection)
**     btn_ok (default) btn_cancel btn_help
**
** OK is sensitive exactly while a row is selected; a double click on a
** row is OK.
*/
#ifndef CCHOOSEADBOOK_H
#define CCHOOSEADBOOK_H

#include "BxUIComponent.h"
#include "CDialog.h"
#include "TListBox.h"
#include "VRX_ChooseAdBookDialog.h"

class CChooseAdBook : public BxUIComponent, public CDialog, public VRX_ChooseAdBookDialog {
public:
  /* 1 and the chosen book after OK; 0 leaves chosen as it was. */
  static int Display(Widget parent, VRX_XAddressBookMap &books, OVIAPI_xAddressBookId &chosen, EChooseMode mode);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CChooseAdBook *dialog);

  CChooseAdBook(const char *name, Widget parent);
  ~CChooseAdBook() override;

  const char *className() override { return "CChooseAdBook"; }
  virtual void create(Widget parent);
  void ListenToMessage(mID message, void *param) override;
  virtual void DoHelp(Widget w, XtPointer client, XtPointer call);
  virtual void DoCancel(Widget w, XtPointer client, XtPointer call);
  virtual void DoOK(Widget w, XtPointer client, XtPointer call);
  virtual void DoContextHelp(Widget w, XtPointer client, XtPointer call);
  VRX_TListBox<OVIAPI_xAddressBookId> *GetAdBookTable() override { return mList; }
  /* OK sensitive exactly when a row is selected. */
  void SetFocusOnList() override;
  void SetCaption(EChooseMode mode);

protected:
  TListBox<OVIAPI_xAddressBookId> *mList = nullptr;   // owned
  Widget mForm = nullptr, mCaption = nullptr, mOK = nullptr, mCancel = nullptr, mHelp = nullptr;
};

#endif
