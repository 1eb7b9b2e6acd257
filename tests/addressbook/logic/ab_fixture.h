/* A signed-in local store whose calendar session is also the address-book
** store, one book on it, entries made in it; the tree's rows as a vector
** (the in-tray tests' FakeRows) and a view that records what it is asked. */
#ifndef HV_TESTS_ADDRESSBOOK_AB_FIXTURE_H
#define HV_TESTS_ADDRESSBOOK_AB_FIXTURE_H

#include "dbtest.h"
#include "logic/intray_fakes.h"

#include <memory>
#include <string>
#include <vector>

#include "VRX_ABSubRec.h"
#include "VRX_AddrBookFolder.h"
#include "VRX_AddrBookFrame.h"
#include "VRX_AddrBookListBox.h"
#include "VRX_AddrBookView.h"
#include "VRX_GenPrefs.h"
#include "VRX_SharedData.h"

namespace abtest {
namespace {

struct ABStore {
  CountingHooks hooks;
  SignedIn s;
  OVIAPI_xAddressBookId book = {0, 0};
  ABStore(U32 security = 2)
  {
    VRX_SetAppHooks(&hooks);
    VRX_DataView::InstallDataNotifier();
    s.BuildZones();
    VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
    s.db.HostConnectABFromLST();
    book = NewBook("Friends", security);
  }
  ~ABStore() { VRX_SetAppHooks(nullptr); }
  OVIAPI_xAddressBookId NewBook(const char *name, U32 security = 2)
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, name);
    b.Security = security;
    b.xOwner = s.store.owner;
    OVIAPI_xAddressBookId id = {0, 0};
    s.db.AddressBookCreate(0, b, id);
    return id;
  }
  OVIAPI_xFHId Entry(const char *last, const char *first = "A", const char *company = "",
                     const OVIAPI_xAddressBookId *in = nullptr, const OVIAPI_xItemId *owner = nullptr)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, last);
    strcpy(e.FirstName, first);
    strcpy(e.BusinessInfo.Company, company);
    e.xABId = in ? *in : book;
    e.xOwnerId = owner ? *owner : s.store.owner;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    s.db.ABEntryCreate(0, e, id, nullptr);
    return id;
  }
  VRX_SharedData &Cache() { return *s.db.GetSharedData(); }
  /* The cached summary of an entry (read into the cache). */
  VRX_ABSubRec *Cached(const OVIAPI_xFHId &id)
  {
    Cache().Refresh(id, 0);
    VRX_ABSubRec *rec = nullptr;
    Cache().Get(rec, id);
    return rec;
  }
};

/* The address-book list over the rows. */
struct FakeABList : VRX_AddrBookListBox {
  FakeRows rows;
  VRX_AddrBookFolder *CreateRootFolder(VRX_Database &db, VRX_AddrBookView &view) override
  {
    return new VRX_AddrBookFolder(db, view, rows, VRX_AddrBookFolderSortFct, FOLDER_TYPE_NODE);
  }
  VRX_ABGroupFolder *AddGroupFolder(VRX_Database &db, VRX_AddrBookView &view, const VRX_ABGroupDef &def) override
  {
    auto *f = new VRX_ABGroupFolder(db, view, rows, def, VRX_AddrBookFolderSortFct);
    mRoot->AddChildLast(f);
    return f;
  }
  VRX_ABEntryFolder *AddEntryFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_AddrBookFolder &parent,
                                    VRX_ABSubRec *rec) override
  {
    auto *f = new VRX_ABEntryFolder(db, view, rows, rec, 1);
    parent.AddChildLast(f);
    return f;
  }
  VRX_ABEntryFolder *InsertEntryFolder(VRX_Database &db, VRX_AddrBookView &view, VRX_AddrBookFolder &parent,
                                       VRX_ABSubRec *rec) override
  {
    auto *f = new VRX_ABEntryFolder(db, view, rows, rec, 1);
    parent.AddChild(f);
    return f;
  }
  VRX_ABBlankFolder *AddBlankFolder(VRX_Database &db, VRX_AddrBookView &view) override
  {
    auto *f = new VRX_ABBlankFolder(db, view, rows);
    mRoot->AddChildLast(f);
    return f;
  }
  VRX_ABEntryFolder *GetSelectedEntry() override { return nullptr; }
  VRX_AddrBookFolder *GetSelectedFolder() override { return nullptr; }
  U16 *GetSelection(U16 &count) override
  {
    count = 0;
    return nullptr;
  }
  VRX_ABEntryFolder **GetSelectedEntries(U16 &count) override
  {
    count = 0;
    return nullptr;
  }
  VRX_AddrBookFolder **GetSelectedABFolders(U16 &count) override
  {
    VRX_Folder **all = rows.GetSelectedFolders(count);
    return reinterpret_cast<VRX_AddrBookFolder **>(all);
  }
  bool FindFolder(const VRX_Folder *f, U16 &row) override { return rows.FindFolder(f, row); }
  void SelectFolder(U16 row) override { rows.SelectTheFolder(1, rows.GetFolder(row), 0); }
  VRX_AddrBookFolder *GetFolderByIndex(U16 row) override
  {
    return static_cast<VRX_AddrBookFolder *>(rows.GetFolder(row));
  }
  void StopUpdates() override {}
  void StartUpdates() override {}
  void ForceUpdate() override {}
  void SelectAll(int select) override
  {
    rows.selected.clear();
    if (select) rows.selected.insert(rows.rows.begin(), rows.rows.end());
  }
  int IsFolderSelected(VRX_Folder *f) override { return rows.FolderIsSelected(f); }
  int CanDisplay(U32) override { return 1; }
  VRX_FolderListBox &GetListBox() override { return rows; }
  /* Selects the node's row and sends it command 11, as the grid does. */
  void Select(VRX_Folder *f)
  {
    rows.SelectTheFolder(1, f, 0);
    f->ProcessCommand(FOLDER_CMD_SELECT);
  }
};

struct FakeView : VRX_AddrBookView {
  FakeABList *list;
  OVIAPI_AddressBookEntry form;
  int newEntries = 0, dialogs = 0, warnings = 0, answer = 1;
  FakeView(VRX_AddrBookFrame &frame, FakeABList &l) : VRX_AddrBookView(frame), list(&l) { memset(&form, 0, sizeof form); }
  VRX_AddrBookListBox *GetListBox() override { return list; }
  void CreateNewEntry() override { newEntries++; }
  void OnABEntryEditStart(const OVIAPI_xFHId &) override {}
  int ShowABRecDialog(OVIAPI_AddressBookEntry &, int) override { return ++dialogs; }
  int DisplayDeleteWarning() override
  {
    warnings++;
    return answer;
  }
  int UpdateBookmarkIfNecessary(const OVIAPI_xFHId &, int) override { return 0; }
  void OnABEntryCreateByVCardFinish() override {}
  const OVIAPI_AddressBookEntry &GetFormEntry() const override { return form; }
};

/* A frame of the store's book, its view over the fake rows. */
struct Tree {
  FakeABList list;
  std::unique_ptr<VRX_AddrBookFrame> frame;
  std::unique_ptr<FakeView> view;
  Tree(ABStore &st, int writable = 1)
  {
    frame.reset(new VRX_AddrBookFrame(st.s.db, st.s.store.owner, st.book));
    frame->SetWritable(writable);
    view.reset(new FakeView(*frame, list));
  }
  ~Tree()
  {
    list.DeleteTree();
  }
  VRX_AddrBookFolder *Root() { return list.GetRootFolder(); }
  /* The letter folder of that name. */
  VRX_ABGroupFolder *Group(const char *name)
  {
    for (VRX_Folder *c = Root()->GetFirstChild(); c; c = c->GetNextSibling()) {
      auto *f = static_cast<VRX_AddrBookFolder *>(c);
      if (f->GetFolderType() == VRX_AddrBookFolder::kGroup &&
          static_cast<VRX_ABGroupFolder *>(f)->GetName().Compare(name) == 0)
        return static_cast<VRX_ABGroupFolder *>(f);
    }
    return nullptr;
  }
  /* The rows' texts, columns apart by "|". */
  std::vector<std::string> Texts() { return list.rows.Texts(); }
};

}  // namespace
}  // namespace abtest

#endif
