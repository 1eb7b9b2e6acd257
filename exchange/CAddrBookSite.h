/* CAddrBookSite: an address-book tree as drag source and drop site. It
** drags the selected entries by their identifiers (kind 10), offered only
** as "VCARD" and STRING text, and takes dropped vCard text ("VCARD" or
** STRING) into the tree's book, the new entry selected as it arrives.
** CAddrBookExchange makes one per tree (the tree's hooks), passing Print
** on to the hooks it replaced. */
#ifndef CADDRBOOKSITE_H
#define CADDRBOOKSITE_H

#include "VRX_Database.h"

#include "CAddrBookTreeHooks.h"
#include "CDrag.h"
#include "CDrop.h"

class CAddrBookListBox;

class CAddrBookSite : public CDrag, public CDrop {
public:
  explicit CAddrBookSite(CAddrBookListBox &list);
  ~CAddrBookSite() override;

  void StartDragSource(Widget w);
  void StartDropSite(Widget w);

  int GetExportList(Display *dpy, const char *prefix, VRX_DragObject *object, Atom *targets) override;
  VRX_DragObject *GetDragObject() override { return nullptr; }
  dragArray *GetDragArray() override;
  const char *GetAtomPrefix() override { return ""; }
  void RefreshDragSource(VRX_SharedData &, VRX_DragObject *) override {}

  void GetDropAB(OVIAPI_xAddressBookId *book) override;
  int GetImportList(Widget w, Atom *targets) override;
  bool DropAfterHelp(Widget w, Atom target) override;
  void StartingDataDrop() override;
  void EndingDataDrop() override;

  CAddrBookListBox &GetList() { return mList; }
  /* The site of a tree's widget, or null. */
  static CAddrBookSite *Of(Widget w);

private:
  CAddrBookListBox &mList;
  bool mDropSite = false;
};

class CAddrBookExchange : public CAddrBookTreeHooks {
public:
  /* Installs itself as the trees' hooks over the ones installed before. */
  static void Install();
  void PrintEntries(CAddrBookListBox &list, VRX_AddrBookView &view) override;
  void PrintBook(CAddrBookListBox &list, VRX_AddrBookFrame &frame, const VRX_String &fileName) override;
  void RegisterDragSource(Widget w, CAddrBookListBox &list) override;
  void RegisterDropSite(Widget w, CAddrBookListBox &list) override;

private:
  CAddrBookTreeHooks *mBefore = nullptr;
};

#endif
