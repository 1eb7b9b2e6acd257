/* VRX_AddrBookPrintDialog: the logic of the address-book print dialog. It
** moves the three choices between the dialog and the layout's address-book
** options (never stored in the profile):
**    columns of the list   1 to 3, the menu position plus one
**    marked entries only   0 or 1
**    column fields only    0 or 1
** The choices reach the layout only through ReadDialogData (OK, Preview).
*/
#ifndef VRX_ADDRBOOKPRINTDIALOG_H
#define VRX_ADDRBOOKPRINTDIALOG_H

#include "VRX_TPopupMenu.h"
#include "morvane/defs.h"

class VRX_PrintingOptions;

class VRX_AddrBookPrintDialog {
public:
  /* The layout receives the choices; not owned, may be null. */
  explicit VRX_AddrBookPrintDialog(VRX_PrintingOptions *layout);
  virtual ~VRX_AddrBookPrintDialog();

  /* Non-zero when the dialog may go on; writes the choices into the layout. */
  virtual int ReadDialogData();
  /* Fills the dialog from the layout. */
  virtual void OnInitDialog();
  /* The toggles into the two flags; non-zero when valid. */
  virtual int GetData() = 0;
  /* The two flags onto the toggles. */
  virtual void SetData() = 0;
  virtual VRX_TPopupMenu<unsigned long> *GetColumnsPopup() = 0;

  /* "1 column", "2 columns", "3 columns", each with its string id. */
  void FillPopupMenu();

  VRX_TPopupMenu<unsigned long> *mColumnsMenu;   // not owned
  U32 mMarkedOnly;         // 1: "Marked Entries"
  U32 mColumnFieldsOnly;   // 1: "Column Fields"
  VRX_PrintingOptions *mLayout;   // not owned
};

#endif
