/* The nodes of the address-book tree: the root (VRX_AddrBookFolder, kind
** 1), letter folders (VRX_ABGroupFolder, 2), entries (VRX_ABEntryFolder, 3)
** and the blank row standing for a new entry (VRX_ABBlankFolder, 4).
**
** Commands (FOLDER_COMMAND) each kind accepts:
**   entry   1 open, 3 print, 11/12 while the class switch is on; 4, 10 with
**           the modify right; 16 with it and no bookmark, 17 with it and
**           a bookmark
**   folder  3, 11/12; 4, 10, 16, 17 only with the modify right (16/17 of
**           an expanded folder when some child accepts)
**   blank   1 (a new entry)
** Deleting deletes on the server first and reports the deletion to the
** item cache only once the server agreed. Duplicating a folder stops at
** the maximum given.
** Failures: Drop shows the unexpected error (module "VRX_AddrBookFolder",
** label 750); an unexpected root command label 10; the collect of a
** collapse label 600; row-text failures "VRX_ABEntryFolder" 500 / 100.
*/
#ifndef VRX_ADDRBOOKFOLDER_H
#define VRX_ADDRBOOKFOLDER_H

#include "VRX_AddrBookFilter.h"
#include "VRX_Folder.h"

class VRX_ABSubRec;
class VRX_AddrBookFrame;
class VRX_AddrBookListBox;
class VRX_AddrBookView;
struct VRX_ABGroupDef;

class VRX_AddrBookFolder : public VRX_Folder {
public:
  enum { kRoot = 1, kGroup = 2, kEntry = 3, kBlank = 4 };

  VRX_AddrBookFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_FolderListBox &listBox, VRX_FolderSortFct sort,
                     FOLDER_TYPE type);
  ~VRX_AddrBookFolder() override {}

  int CanProcessCommand(FOLDER_COMMAND command) override;
  int GetFolderId() override { return 7; }
  int CanBeDragged() override { return 1; }
  virtual int CanBeDropped() { return 0; }
  virtual int CanBeDropped(VRX_Folder *) { return 0; }
  virtual void Drop(VRX_Folder *);
  void DoColapse() override;
  void DoProcessCommand(FOLDER_COMMAND command) override;
  void DoRefreshText() override;
  /* Non-zero when the record belongs under this node; deleted asks the
  ** parent to remove the node that answered. */
  virtual int DoRefreshABRec(VRX_ABSubRec *rec, U32 modification, int &deleted);
  virtual void DoRefreshABFilter(VRX_AddrBookFilter &filter);
  VRX_Folder *CreateCopy() override;
  virtual int GetFolderType() { return kRoot; }
  virtual int ShouldBeAnImmediateDescendant(VRX_ABSubRec *rec);

  int Refresh(VRX_ABSubRec *rec, U32 modification, int &deleted) { return DoRefreshABRec(rec, modification, deleted); }
  void Refresh(VRX_AddrBookFilter &filter) { DoRefreshABFilter(filter); }
  void StopRefresh() { mRefresh = 0; }
  void StartRefresh() { mRefresh = 1; }
  int IsSelected() const { return mSelected; }
  VRX_AddrBookView &GetABView() const { return mView; }
  VRX_AddrBookFrame &GetABFrame() const;
  VRX_AddrBookListBox &GetABListBox() const;
  /* The parent, as an address-book node (null for the root). */
  VRX_AddrBookFolder *GetABParent() const { return static_cast<VRX_AddrBookFolder *>(GetParent()); }

protected:
  /* Pushes the cache's changes: to every view, or to this node's only. */
  void Push(int ownViewOnly, U32 mode, long label);
  void ReportToCache(const OVIAPI_xFHId &id, U32 code, long label);
  /* Reads, sets or clears the signed-in user's bit, writes, reports. */
  void WriteBookmark(const OVIAPI_xFHId &id, FOLDER_COMMAND command);
  /* Reads and duplicates the entry, reports the copy. */
  void DuplicateEntry(const OVIAPI_xFHId &id);
  void DeleteEntry(VRX_ABSubRec *rec);

  VRX_AddrBookView &mView;
  S32 mRefresh;
  S32 mSelected;
};

class VRX_ABEntryFolder : public VRX_AddrBookFolder {
public:
  VRX_ABEntryFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_FolderListBox &listBox, VRX_ABSubRec *rec,
                    int buildText);
  ~VRX_ABEntryFolder() override;

  int CanProcessCommand(FOLDER_COMMAND command) override;
  void DoProcessCommand(FOLDER_COMMAND command) override;
  void DoRefreshText() override;
  int DoRefreshABRec(VRX_ABSubRec *rec, U32 modification, int &deleted) override;
  VRX_Folder *CreateCopy() override;
  int GetFolderType() override { return kEntry; }
  int ShouldBeAnImmediateDescendant(VRX_ABSubRec *) override { return 0; }
  virtual void DoSelect() { mSelected = 1; }
  virtual void DoDeselect() { mSelected = 0; }

  VRX_String GetABRecData(U32 kind);
  void AppendABRecData(U32 kind);
  void DoEdit();
  void DoDelete();
  void DoDuplicate();
  void DoBookmark(FOLDER_COMMAND command);
  void DoPrint() {}
  VRX_ABSubRec *GetRecord() const { return mRecord; }
  void GetId(OVIAPI_xFHId &id) const;

  static int sHandleSelect;
  static int sHandleDeselect;
  static void StopProcessingCommand(FOLDER_COMMAND command);
  static void ResumeProcessingCommand(FOLDER_COMMAND command);

private:
  VRX_ABSubRec *mRecord;
};

class VRX_ABGroupFolder : public VRX_AddrBookFolder {
public:
  VRX_ABGroupFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_FolderListBox &listBox, const VRX_ABGroupDef &def,
                    VRX_FolderSortFct sort);
  ~VRX_ABGroupFolder() override;

  int CanProcessCommand(FOLDER_COMMAND command) override;
  int CanExpand() override;
  void CouldNotExpand() override { FlushCache(); }
  void DoExpand() override;
  void DoPostExpand() override { VRX_AddrBookFolder::DoPostExpand(); }
  void DoColapse() override;
  void DoProcessCommand(FOLDER_COMMAND command) override;
  void DoRefreshText() override;
  int DoRefreshABRec(VRX_ABSubRec *rec, U32 modification, int &deleted) override;
  void DoRefreshABFilter(VRX_AddrBookFilter &filter) override;
  VRX_Folder *CreateCopy() override;
  int GetFolderType() override { return kGroup; }
  int ShouldBeAnImmediateDescendant(VRX_ABSubRec *rec) override;
  virtual int CanDisplay(U32, int) { return 1; }
  virtual U16 CountEntries();
  virtual U32 DuplicateContents(U32 maximum) { return DoDuplicate(maximum); }
  virtual void DoSelect() { mSelected = 1; }
  virtual void DoDeselect() { mSelected = 0; }
  virtual U32 DoDuplicate(U32 maximum);
  virtual void DoDelete();
  virtual void DoBookmark(FOLDER_COMMAND command);

  void GetContents(VRX_XABSubRecMap &map, int flush);
  void FlushCache() { mFilter->FlushCache(); }
  void FlushFilterCache() { FlushCache(); }
  const VRX_String &GetName() const { return mName; }
  VRX_AddrBookFilter &GetFilter() { return *mFilter; }

  static int sHandleSelect;
  static int sHandleDeselect;
  static void StopProcessingCommand(FOLDER_COMMAND command);
  static void ResumeProcessingCommand(FOLDER_COMMAND command);

private:
  /* The filtered list with the window filter when it is not empty. */
  VRX_XABSubRecMap *Filtered();
  int Writable() const;

  VRX_AddrBookFilter *mFilter;   // owned copy of the group's filter
  VRX_String mName;
  OVIAPI_xAddressBookId mBook;
  VRX_ABSubRec *mAwaited;        // while expanding for a new entry
  VRX_ABEntryFolder *mAwaitedNode;
};

class VRX_ABBlankFolder : public VRX_AddrBookFolder {
public:
  VRX_ABBlankFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_FolderListBox &listBox);
  int CanProcessCommand(FOLDER_COMMAND command) override { return command == FOLDER_CMD_EDIT; }
  int CanBeDragged() override { return 0; }
  void DoProcessCommand(FOLDER_COMMAND command) override;
  void DoRefreshText() override { EmptyText(); }
  VRX_Folder *CreateCopy() override;
  int GetFolderType() override { return kBlank; }
  int ShouldBeAnImmediateDescendant(VRX_ABSubRec *) override { return 0; }
  void DoEdit() {}
};

/* The order of two children (addresses of two node pointers): entries by
** the frame's sort keys then by id, letter folders by name with "Other"
** last, the blank row after everything. */
int VRX_AddrBookFolderSortFct(const void *a, const void *b, U32 unused);

#endif
