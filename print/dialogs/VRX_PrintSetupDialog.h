/* VRX_PrintSetupDialog: the logic shared by the print dialogs: a print
** layout that also fills and selects the layout option menu (the 24
** offered built-in layouts in their order, then the user's from 1 up to
** the first missing name). On destruction (with mSaveLayoutOnClose) the
** layout becomes the current one, in memory and in "PRINTOUT". */
#ifndef VRX_PRINTSETUPDIALOG_H
#define VRX_PRINTSETUPDIALOG_H

#include "PR_PopupResources.h"
#include "VRX_PrintingOptions.h"
#include "VRX_String.h"

class VRX_PrintSetupDialog : public VRX_PrintingOptions {
public:
  VRX_PrintSetupDialog();
  ~VRX_PrintSetupDialog() override;

  void UpdateLayoutPopup();
  /* Selects the id, else "Portrait" (written as current; alert 100 first
  ** when the missing id is a built-in one); then reads its options. */
  virtual void SetLayoutPopupSelection(int id);

  /* The default output file name: the name trimmed, a run of blanks as
  ** one blank, without commas, full stops, underscores, slashes,
  ** backslashes and control characters, followed by ".ps". */
  static VRX_String MakeFileName(const VRX_String &name);

  PR_Popup::Menu *mLayoutPopup;   // not owned; null until the dialog sets it
  int mSaveLayoutOnClose;
};

#endif
