/* What the address-book tree asks of layers built above or beside it: the
** print dialogs of its entries and of the whole book, and making the tree a drag source and a
** drop site of vCard text. The program installs its hooks at start-up;
** without them printing does nothing and the tree takes part in no drag. */
#ifndef CADDRBOOKTREEHOOKS_H
#define CADDRBOOKTREEHOOKS_H

#include <X11/Intrinsic.h>

class CAddrBookListBox;
class VRX_AddrBookFrame;
class VRX_AddrBookView;
class VRX_String;

class CAddrBookTreeHooks {
public:
  virtual ~CAddrBookTreeHooks() {}
  /* Shows the print dialog of the tree's entries over the current shell. */
  virtual void PrintEntries(CAddrBookListBox &, VRX_AddrBookView &) {}
  /* Shows the print dialog of the book as the tree shows it, with the
  ** frame's preferences and the default output file name. */
  virtual void PrintBook(CAddrBookListBox &, VRX_AddrBookFrame &, const VRX_String &) {}
  virtual void RegisterDragSource(Widget, CAddrBookListBox &) {}
  /* Dropped vCard text becomes entries of the view's book. */
  virtual void RegisterDropSite(Widget, CAddrBookListBox &) {}

  static CAddrBookTreeHooks *Get();
  /* null puts the defaults back. */
  static void Set(CAddrBookTreeHooks *hooks);
};

#endif
