/* CPrinterConfigPopup: a printer configuration bound to an option menu
** listing every configuration (the four built-in ones, then the user's
** from 1 up to the first missing name), each entry's data its id. The
** owning dialog sets the menu and keeps it; on destruction the shown
** configuration becomes the current one, in memory and in "CONFIG". */
#ifndef CPRINTERCONFIGPOPUP_H
#define CPRINTERCONFIGPOPUP_H

#include "CPrinterConfig.h"
#include "PR_PopupResources.h"

class CPrinterConfigPopup : public CPrinterConfig {
public:
  CPrinterConfigPopup();
  virtual ~CPrinterConfigPopup();

  void UpdatePrinterPopup();
  /* Selects the id, else "Default(Letter)" (written as current; alert 100
  ** first when the missing id is a built-in one); then reads it. */
  void SetPrinterPopupSelection(U16 id);

  PR_Popup::Menu *mPrinterPopup;   // not owned; null until the dialog sets it
};

#endif
