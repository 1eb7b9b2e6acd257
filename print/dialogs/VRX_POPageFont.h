/* VRX_POPageFont: the Fonts tab's logic over its four option menus
** (headline and body typeface, headline and body size; a missing menu is
** skipped). A stored typeface the list lacks ("DEFAULT" of a reset layout)
** becomes "Helvetica" in the layout itself when the tab is filled; sizes
** are the positions 0 to 2 of the size lists. The tab never refuses. */
#ifndef VRX_POPAGEFONT_H
#define VRX_POPAGEFONT_H

#include "PR_PopupResources.h"
#include "VRX_POPageBase.h"

class VRX_POPageFont : public VRX_POPageBase {
public:
  VRX_POPageFont();

  /* Fills the typeface lists with 4340-4342, the size lists with 4350-4352. */
  void UpdatePopups();
  void PrepareToDisplay() override;
  int PrepareToHide() override;

  PR_Popup::Menu *mHeadlineFont, *mBodyFont, *mHeadlineSize, *mBodySize;   // not owned
};

#endif
