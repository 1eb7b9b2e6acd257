/* What the address-book tree asks of layers built above or beside it: the
** print dialog of its entries, and making the tree a drag source and a
** drop site of vCard text. The program installs its hooks at start-up;
** without them printing does nothing and the tree takes part in no drag. */
#ifndef CADDRBOOKTREEHOOKS_H
#define CADDRBOOKTREEHOOKS_H

#include <X11/Intrinsic.h>

class CAddrBookListBox;
class VRX_AddrBookView;

class CAddrBookTreeHooks {
public:
  virtual ~CAddrBookTreeHooks() {}
  /* Shows the print dialog of the tree's entries over the current shell. */
  virtual void PrintEntries(CAddrBookListBox &, VRX_AddrBookView &) {}
  virtual void RegisterDragSource(Widget, CAddrBookListBox &) {}
  /* Dropped vCard text becomes entries of the view's book. */
  virtual void RegisterDropSite(Widget, CAddrBookListBox &) {}

  static CAddrBookTreeHooks *Get();
  /* null puts the defaults back. */
  static void Set(CAddrBookTreeHooks *hooks);
};

#endif
