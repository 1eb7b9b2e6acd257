/* VRX_AddrBookListBox: the logic of the address-book tree list. It owns the
** root node, builds the tree from the view's frame (a root, one letter
** folder per group, a blank row for a new entry when the book may be
** changed), hands record and filter refreshes to the nodes, and keeps the
** selection bookkeeping. CAddrBookListBox supplies the rows.
*/
#ifndef VRX_ADDRBOOKLISTBOX_H
#define VRX_ADDRBOOKLISTBOX_H

#include <vector>

#include "VRX_ABGroupDef.h"
#include "VRX_TArray.h"
#include "oviabook.h"

class VRX_ABBlankFolder;
class VRX_ABEntryFolder;
class VRX_ABGroupFolder;
class VRX_ABSubRec;
class VRX_AddrBookFilter;
class VRX_AddrBookFolder;
class VRX_AddrBookFrame;
class VRX_AddrBookGrouping;
class VRX_AddrBookView;
class VRX_Database;
class VRX_Folder;
class VRX_FolderListBox;

class VRX_AddrBookListBox {
public:
  VRX_AddrBookListBox() : mRoot(nullptr), mFrame(nullptr) {}
  virtual ~VRX_AddrBookListBox();
  VRX_AddrBookListBox(const VRX_AddrBookListBox &) = delete;
  VRX_AddrBookListBox &operator=(const VRX_AddrBookListBox &) = delete;

  virtual VRX_AddrBookFolder *CreateRootFolder(VRX_Database &db, VRX_AddrBookView &view) = 0;
  virtual VRX_ABGroupFolder *AddGroupFolder(VRX_Database &db, VRX_AddrBookView &view, const VRX_ABGroupDef &def) = 0;
  virtual VRX_ABEntryFolder *AddEntryFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_AddrBookFolder &parent,
                                            VRX_ABSubRec *rec) = 0;
  virtual VRX_ABEntryFolder *InsertEntryFolder(VRX_Database &db, VRX_AddrBookView &view,
                                               VRX_AddrBookFolder &parent, VRX_ABSubRec *rec) = 0;
  virtual VRX_ABBlankFolder *AddBlankFolder(VRX_Database &db, VRX_AddrBookView &view) = 0;
  virtual VRX_ABEntryFolder *GetSelectedEntry() = 0;
  virtual VRX_AddrBookFolder *GetSelectedFolder() = 0;
  /* New arrays (delete[]), null when empty. */
  virtual U16 *GetSelection(U16 &count) = 0;
  virtual VRX_ABEntryFolder **GetSelectedEntries(U16 &count) = 0;
  virtual VRX_AddrBookFolder **GetSelectedABFolders(U16 &count) = 0;
  virtual bool FindFolder(const VRX_Folder *folder, U16 &row) = 0;
  virtual void SelectFolder(U16 row) = 0;
  virtual VRX_AddrBookFolder *GetFolderByIndex(U16 row) = 0;
  virtual void StopUpdates() = 0;
  virtual void StartUpdates() = 0;
  virtual void ForceUpdate() = 0;
  virtual void SelectAll(int select) = 0;
  virtual int IsFolderSelected(VRX_Folder *folder) = 0;
  virtual void OnSelectionChanged() {}
  virtual void RememberSelectedFolders();
  virtual U32 GetNumLogicallySelectedEntries();
  virtual int CanDisplay(U32 count) = 0;
  virtual int FolderHasChangedSelection(VRX_Folder *folder, VRX_FolderListBox &list);
  virtual VRX_FolderListBox &GetListBox() = 0;

  void Initialise(VRX_AddrBookView &view);
  int Refresh(VRX_ABSubRec *rec, U32 modification, int &deleted);
  void Refresh(VRX_AddrBookFilter &filter);
  void RefreshList();
  void QuickSort();
  VRX_AddrBookFolder *GetRootFolder() const { return mRoot; }
  /* Deletes every node, rows kept (before the view goes). */
  void DeleteTree();
  void SetGrouping(const VRX_AddrBookGrouping &grouping, VRX_AddrBookView &view);
  /* The ids of every entry the selection stands for; null when nothing is
  ** selected (delete). */
  VRX_TArray<OVIAPI_xFHId> *GetSelectedABEntries();
  VRX_AddrBookFrame *GetFrame() const { return mFrame; }

protected:
  VRX_AddrBookFolder *mRoot;
  VRX_AddrBookFrame *mFrame;
  std::vector<VRX_Folder *> mRemembered;   // most recent first
};

#endif
