/* The tabs the printing options dialog knows, in the order of its tab
** stack: each tab's widget name, help topic, place among the dialog's
** pages, whether the address-book variant shows it, and the maker of its
** Motif page (null while the tab is not part of the program: the dialog
** then goes without it). */
#ifndef CPOPAGEMAKERS_H
#define CPOPAGEMAKERS_H

#include <X11/Intrinsic.h>

#include "VRX_PrintOptionsDialog.h"

class BxUIComponent;

namespace POPageMakers {

/* A new page of the name created under the tab stack (not managed); it
** is also a VRX_POPageBase. Throws 1000 when it cannot be allocated. */
typedef BxUIComponent *(*Maker)(const char *name, Widget stack);

struct Tab {
  const char *name;
  unsigned short help;
  VRX_PrintOptionsDialog::EPage page;
  int addressBook;
  Maker make;
};

enum { kTabCount = VRX_PrintOptionsDialog::kPageCount };
extern const Tab kTabs[kTabCount];

}  // namespace POPageMakers

#endif
