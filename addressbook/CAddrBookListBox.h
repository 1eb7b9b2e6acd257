/* CAddrBookListBox: the address-book tree "AddBookTree" on the grid: letter
** folders with their entries, a blank row for a new entry, the columns of
** the preferences with their titles, the selection queries and command
** states the window asks for, double clicks and symbol clicks.
**
** MESSAGES (to its listeners, the view): 20 a column title was clicked
** (the column number), 76 new entry (a double click outside the rows),
** 82 duplicate, 83 delete, 85 bookmark, 86 remove bookmark (the list);
** and those of CFolderListBox.
*/
#ifndef CADDRBOOKLISTBOX_H
#define CADDRBOOKLISTBOX_H

#include "CFolderListBox.h"
#include "VRX_AddrBookListBox.h"

class CAddrBookListBox : public CFolderListBox, public VRX_AddrBookListBox {
public:
  enum { kMsgColumn = 20, kMsgNewEntry = 76, kMsgDuplicate = 82, kMsgDelete = 83, kMsgBookmark = 85,
         kMsgUnbookmark = 86 };

  explicit CAddrBookListBox(Widget parent);
  ~CAddrBookListBox() override;

  // ---- VRX_AddrBookListBox ----
  VRX_AddrBookFolder *CreateRootFolder(VRX_Database &db, VRX_AddrBookView &view) override;
  VRX_ABGroupFolder *AddGroupFolder(VRX_Database &db, VRX_AddrBookView &view, const VRX_ABGroupDef &def) override;
  VRX_ABEntryFolder *AddEntryFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_AddrBookFolder &parent,
                                    VRX_ABSubRec *rec) override;
  VRX_ABEntryFolder *InsertEntryFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_AddrBookFolder &parent,
                                       VRX_ABSubRec *rec) override;
  VRX_ABBlankFolder *AddBlankFolder(VRX_Database &db, VRX_AddrBookView &view) override;
  VRX_ABEntryFolder *GetSelectedEntry() override;
  VRX_AddrBookFolder *GetSelectedFolder() override;
  U16 *GetSelection(U16 &count) override { return GetSelectedIndex(count); }
  VRX_ABEntryFolder **GetSelectedEntries(U16 &count) override;
  VRX_AddrBookFolder **GetSelectedABFolders(U16 &count) override;
  bool FindFolder(const VRX_Folder *folder, U16 &row) override { return CFolderListBox::FindFolder(folder, row); }
  void SelectFolder(U16 row) override { SetCurrentSelection(row); }
  VRX_AddrBookFolder *GetFolderByIndex(U16 row) override;
  void StopUpdates() override { CFolderListBox::StopUpdates(); }
  void StartUpdates() override { CFolderListBox::StartUpdates(); }
  void ForceUpdate() override { CFolderListBox::ForceUpdate(); }
  void SelectAll(int select) override { CFolderListBox::SelectAll(select); }
  int IsFolderSelected(VRX_Folder *folder) override { return FolderIsSelected(folder); }
  void OnSelectionChanged() override {}
  int CanDisplay(U32) override { return 1; }
  VRX_FolderListBox &GetListBox() override { return *this; }

  // ---- the tree list ----
  void InitializeColumns(U32 width) override;
  int IsIgnoringDefaultPixmaps(VRX_Folder *folder) override;
  void CmdDelete() override { BroadcastMessage(kMsgDelete, this); }
  void CmdDuplicate() override { BroadcastMessage(kMsgDuplicate, this); }
  void CmdBookmark() override { BroadcastMessage(kMsgBookmark, this); }
  void CmdUnbookmark() override { BroadcastMessage(kMsgUnbookmark, this); }
  /* The print dialog of the entries, through CAddrBookTreeHooks. */
  void CmdPrint() override;
  /* The node that would take a drop at x, y of the tree; null off the rows. */
  VRX_AddrBookFolder *GetDropFolder(int x, int y);
  int IsMultipleSelection() override;
  void OnDoubleClickFolder(VRX_Folder *folder) override;
  void OnDoubleClickNone() override;
  void OnSelectColumn(int column) override;
  void OnSelectFolderIcon(VRX_Folder *folder) override;
  void ExpandAllFolders();
  void CollapseAllFolders();
  int CanBookmark() override;
  int CanRemoveBookmark() override;
  int CanDuplicate() override;
  int CanGoToNextBookmark() override;
  int CanOpen() override;
  int CanCopy() override;
  int CanCut() override;
  int IsAddressBookObject() override { return 1; }
  VRX_TArray<OVIAPI_xFHId> *GetSelectedABEntries() override { return VRX_AddrBookListBox::GetSelectedABEntries(); }
  /* The view of the last root made, or null. */
  VRX_AddrBookView *GetView() const { return mView; }
  /* Whether the tree took drops (decided once, at the first root). */
  int IsDropSite() const { return mDropSite; }

private:
  /* Some selected node accepts the command. */
  int SomeSelectedCan(FOLDER_COMMAND command);
  int BlankSelected(U16 &count);

  VRX_AddrBookView *mView;
  S32 mDropSiteDecided;
  S32 mDropSite;
};

#endif
