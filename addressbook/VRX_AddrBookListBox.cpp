/* VRX_AddrBookListBox: building the tree and the selection bookkeeping. */
#include "VRX_AddrBookListBox.h"

#include <algorithm>

#include "VRX_ABSubRec.h"
#include "VRX_AddrBookFolder.h"
#include "VRX_AddrBookFrame.h"
#include "VRX_AddrBookView.h"
#include "VRX_Database.h"
#include "VRX_FolderListBox.h"
#include "VRX_SharedData.h"

VRX_AddrBookListBox::~VRX_AddrBookListBox() { DeleteTree(); }

void VRX_AddrBookListBox::DeleteTree()
{
  VRX_Folder *root = mRoot;
  mRoot = nullptr;
  mRemembered.clear();
  VRX_Folder::DeleteTree(root);
}

void VRX_AddrBookListBox::Initialise(VRX_AddrBookView &view)
{
  VRX_Database &db = *VRX_Database::sDB;
  if (mRoot) {
    VRX_Folder *old = mRoot;
    mRoot = nullptr;
    mRemembered.clear();
    old->RecursiveDelete(1);
  }
  mRoot = CreateRootFolder(db, view);
  mFrame = &view.GetABFrame();
  if (mFrame->GetPrefs().mGroupingOn) {
    VRX_AddrBookGrouping grouping(mFrame->GetPrefs().mGrouping);
    SetGrouping(grouping, view);
  }
  if (mFrame->IsWritable()) AddBlankFolder(db, view);
  mRoot->ChildrenQuickSort();
  if (db.GetSharedData()) db.GetSharedData()->RefreshViews(&view, 1);
}

void VRX_AddrBookListBox::SetGrouping(const VRX_AddrBookGrouping &grouping, VRX_AddrBookView &view)
{
  VRX_Database &db = *VRX_Database::sDB;
  for (U32 i = 0; i < grouping.GetNumGroups(); i++) {
    VRX_ABGroupDef def;
    grouping.GetGroupDef(i, def);
    AddGroupFolder(db, view, def);
  }
}

int VRX_AddrBookListBox::Refresh(VRX_ABSubRec *rec, U32 modification, int &deleted)
{
  deleted = 0;
  return mRoot ? mRoot->Refresh(rec, modification, deleted) : 0;
}

void VRX_AddrBookListBox::Refresh(VRX_AddrBookFilter &filter)
{
  if (mRoot) mRoot->Refresh(filter);
}

void VRX_AddrBookListBox::RefreshList()
{
  if (mRoot) mRoot->RecursiveRefreshText();
}

void VRX_AddrBookListBox::QuickSort()
{
  if (mRoot) mRoot->ChildrenQuickSort();
}

static bool ParentSelected(VRX_AddrBookFolder *f)
{
  VRX_AddrBookFolder *p = f->GetABParent();
  return p && p->GetFolderType() == VRX_AddrBookFolder::kGroup && p->IsSelected();
}

VRX_TArray<OVIAPI_xFHId> *VRX_AddrBookListBox::GetSelectedABEntries()
{
  U16 count = 0;
  VRX_AddrBookFolder **selected = GetSelectedABFolders(count);
  if (selected == nullptr || count == 0) {
    delete[] selected;
    return nullptr;
  }
  struct Free {
    VRX_AddrBookFolder **p;
    ~Free() { delete[] p; }
  } free_{selected};
  auto *ids = new VRX_TArray<OVIAPI_xFHId>;
  try {
    for (U16 i = 0; i < count; i++) {
      VRX_AddrBookFolder *f = selected[i];
      if (f->GetFolderType() == VRX_AddrBookFolder::kGroup) {
        VRX_ABGroupFolder *g = static_cast<VRX_ABGroupFolder *>(f);
        if (g->IsExpanded()) {
          for (VRX_Folder *c = g->GetFirstChild(); c; c = c->GetNextSibling()) {
            OVIAPI_xFHId id;
            static_cast<VRX_ABEntryFolder *>(c)->GetId(id);
            ids->Add(id);
          }
        } else {
          VRX_XABSubRecMap map;
          g->GetContents(map, 1);
          OVIAPI_xFHId id;
          VRX_ABSubRec *rec = nullptr;
          for (bool more = map.GetFirst(id, rec); more; more = map.GetNext(id, rec)) ids->Add(rec->mEntry.xFHId);
        }
      } else if (f->GetFolderType() == VRX_AddrBookFolder::kEntry && !ParentSelected(f)) {
        OVIAPI_xFHId id;
        static_cast<VRX_ABEntryFolder *>(f)->GetId(id);
        ids->Add(id);
      }
    }
  } catch (...) {
    delete ids;
    throw;
  }
  return ids;
}

U32 VRX_AddrBookListBox::GetNumLogicallySelectedEntries()
{
  U16 count = 0;
  VRX_AddrBookFolder **selected = GetSelectedABFolders(count);
  U32 total = 0;
  try {
    for (U16 i = 0; i < count; i++) {
      VRX_AddrBookFolder *f = selected[i];
      if (f->GetFolderType() == VRX_AddrBookFolder::kGroup)
        total += static_cast<VRX_ABGroupFolder *>(f)->CountEntries();
      else if (f->GetFolderType() == VRX_AddrBookFolder::kEntry && !ParentSelected(f))
        total++;
    }
  } catch (...) {
    delete[] selected;
    throw;
  }
  delete[] selected;
  return total;
}

void VRX_AddrBookListBox::RememberSelectedFolders()
{
  mRemembered.clear();
  VRX_FolderListBox &list = GetListBox();
  U16 n = list.CountFolders();
  for (U16 row = 0; row < n; row++) {
    VRX_Folder *f = list.GetFolder(row);
    if (f && list.FolderIsSelected(f)) mRemembered.insert(mRemembered.begin(), f);
  }
}

int VRX_AddrBookListBox::FolderHasChangedSelection(VRX_Folder *folder, VRX_FolderListBox &list)
{
  const bool was = std::find(mRemembered.begin(), mRemembered.end(), folder) != mRemembered.end();
  const bool is = list.FolderIsSelected(folder) != 0;
  return was != is;
}
