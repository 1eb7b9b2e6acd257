/* The tree's nodes over a local address-book store: the tree built from
** the grouping, loading on expansion, order, row texts, commands and their
** rights, refresh by record. */
#include "ab_fixture.h"

#include <algorithm>

using namespace abtest;

namespace {

std::vector<std::string> Kids(VRX_Folder *f)
{
  std::vector<std::string> out;
  for (VRX_Folder *c = f->GetFirstChild(); c; c = c->GetNextSibling()) {
    auto *n = static_cast<VRX_AddrBookFolder *>(c);
    switch (n->GetFolderType()) {
      case VRX_AddrBookFolder::kGroup: out.push_back(static_cast<VRX_ABGroupFolder *>(n)->GetName().GetText()); break;
      case VRX_AddrBookFolder::kEntry: {
        VRX_ABEntryFolder *e = static_cast<VRX_ABEntryFolder *>(n);
        out.push_back(std::string(e->GetRecord()->mEntry.FirstName) + " " + e->GetRecord()->mEntry.LastName);
        break;
      }
      case VRX_AddrBookFolder::kBlank: out.push_back("(blank)"); break;
      default: out.push_back("?");
    }
  }
  return out;
}

VRX_ABEntryFolder *EntryNode(VRX_Folder *folder, const char *last)
{
  for (VRX_Folder *c = folder->GetFirstChild(); c; c = c->GetNextSibling()) {
    auto *e = static_cast<VRX_ABEntryFolder *>(c);
    if (!strcmp(e->GetRecord()->mEntry.LastName, last)) return e;
  }
  return nullptr;
}

/* The database's signed-in item, to work as another user. */
struct CurrentItem : VRX_Database {
  static OVIAPI_xItemId VRX_Database::*Member() { return &CurrentItem::mCurrentItemId; }
};

U32 Count(ABStore &st)
{
  return st.s.db.CountABEntries(st.book, st.s.store.owner);
}

}  // namespace

TEST(ABTree, LetterFoldersThenOtherThenTheBlankRow)
{
  ABStore st;
  Tree t(st);
  t.list.Initialise(*t.view);
  EXPECT_EQ((std::vector<std::string>{"ABC", "DEF", "GHI", "JKL", "MNO", "PQR", "STU", "VWX", "YZ", "Other", "(blank)"}),
            Kids(t.Root()));
  EXPECT_EQ(11u, t.list.rows.rows.size());
  std::vector<std::string> texts = t.Texts();
  EXPECT_NE(std::string::npos, texts[0].find("ABC")) << texts[0];
  EXPECT_EQ(nullptr, t.list.rows.rows.back()->GetFirstChild());

  Tree ro(st, 0);
  ro.list.Initialise(*ro.view);
  EXPECT_EQ(10u, Kids(ro.Root()).size()) << "a read-only book has no blank row";
  EXPECT_EQ("Other", Kids(ro.Root()).back());
}

TEST(ABTree, ExpandingLoadsSortedEntriesTiesByIdentifier)
{
  ABStore st;
  OVIAPI_xFHId first = st.Entry("Baker", "Bob");
  OVIAPI_xFHId second = st.Entry("Baker", "Bob");
  st.Entry("Adams", "Zed");
  st.Entry("Clark", "Al", "Acme");
  st.Entry("Dunn", "Di");
  Tree t(st);
  t.list.Initialise(*t.view);
  VRX_ABGroupFolder *abc = t.Group("ABC");
  ASSERT_NE(nullptr, abc);
  abc->Expand();
  ASSERT_TRUE(abc->IsExpanded());
  EXPECT_EQ((std::vector<std::string>{"Al Clark", "Bob Baker", "Bob Baker", "Zed Adams"}), Kids(abc))
      << "by full name, first name first";
  OVIAPI_xFHId a, b;
  static_cast<VRX_ABEntryFolder *>(abc->GetFirstChild()->GetNextSibling())->GetId(a);
  static_cast<VRX_ABEntryFolder *>(abc->GetFirstChild()->GetNextSibling()->GetNextSibling())->GetId(b);
  const bool firstLower = ABEntryIdxCmp(&first, &second, 12) < 0;
  EXPECT_EQ(0, ABEntryIdxCmp(&a, firstLower ? &first : &second, 12)) << "the two Bakers in identifier order";
  EXPECT_EQ(0, ABEntryIdxCmp(&b, firstLower ? &second : &first, 12));
  EXPECT_EQ(4u, abc->CountEntries());
  EXPECT_EQ(15u, t.list.rows.rows.size());

  // only the identifier order with no sort key
  t.frame->GetPrefs().mSortKeys[0] = -1;
  t.list.QuickSort();
  for (VRX_Folder *c = abc->GetFirstChild(); c && c->GetNextSibling(); c = c->GetNextSibling()) {
    static_cast<VRX_ABEntryFolder *>(c)->GetId(a);
    static_cast<VRX_ABEntryFolder *>(c->GetNextSibling())->GetId(b);
    EXPECT_LT(ABEntryIdxCmp(&a, &b, 12), 0);
  }

  abc->Colapse();
  EXPECT_EQ(11u, t.list.rows.rows.size());
  EXPECT_EQ(4u, abc->CountEntries()) << "counted by the folder's filter";
}

TEST(ABTree, RowTextsFollowTheColumns)
{
  ABStore st;
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  strcpy(e.LastName, "Adams");
  strcpy(e.FirstName, "Amy");
  strcpy(e.BusinessInfo.Company, "Acme");
  strcpy(e.PhoneNumbers.Business.Area, "415");
  strcpy(e.PhoneNumbers.Business.Phone, "555 0100");
  strcpy(e.PhoneNumbers.Extension, "12");
  e.xABId = st.book;
  e.xOwnerId = st.s.store.owner;
  OVIAPI_xFHId id;
  st.s.db.ABEntryCreate(0, e, id, nullptr);
  Tree t(st);
  t.frame->GetPrefs().mColumns[2] = VRX_ADBOOK_PREFS::COL_BIRTHDAY;
  t.frame->GetPrefs().mColumns[3] = VRX_ADBOOK_PREFS::COL_BUSINESSPHONE;
  t.frame->GetPrefs().mColumnCount = 4;
  t.list.Initialise(*t.view);
  t.Group("ABC")->Expand();
  VRX_ABEntryFolder *node = EntryNode(t.Group("ABC"), "Adams");
  ASSERT_NE(nullptr, node);
  VRX_String s;
  node->AsString(s);
  std::string text = s.GetText();
  std::replace(text.begin(), text.end(), '\t', '|');
  EXPECT_NE(std::string::npos, text.find("Amy Adams")) << text;
  EXPECT_NE(std::string::npos, text.find("Acme")) << text;
  EXPECT_NE(std::string::npos, text.find("415-555 0100 Ext.12")) << text;
  EXPECT_EQ(3, std::count(text.begin(), text.end(), '|')) << "four columns: " << text;

  // with a birthday the cell shows it
  st.s.db.ABEntryGetById(id, e);
  e.PersonalInfo.BirthDay = {5, 2, 1998};
  st.s.db.ABEntryUpdate(0, e, nullptr);
  int deleted = 0;
  t.list.Refresh(st.Cached(id), 4, deleted);
  node = EntryNode(t.Group("ABC"), "Adams");
  ASSERT_NE(nullptr, node);
  VRX_String date = node->GetABRecData(VRX_ADBOOK_PREFS::COL_BIRTHDAY);
  EXPECT_NE(0u, date.GetSize());
  node->AsString(s);
  EXPECT_NE(std::string::npos, std::string(s.GetText()).find(date.GetText())) << s.GetText();
}

TEST(ABTree, CommandsNeedTheModifyRight)
{
  ABStore st;
  st.Entry("Adams");
  for (int writable = 0; writable <= 1; writable++) {
    Tree t(st, writable);
    t.list.Initialise(*t.view);
    VRX_ABGroupFolder *abc = t.Group("ABC");
    FOLDER_COMMAND changes[] = {FOLDER_CMD_DELETE, FOLDER_CMD_DUPLICATE, FOLDER_CMD_BOOKMARK};
    for (FOLDER_COMMAND c : changes) EXPECT_EQ(writable, abc->CanProcessCommand(c)) << c << " collapsed";
    EXPECT_EQ(1, abc->CanProcessCommand(FOLDER_CMD_PRINT));
    EXPECT_EQ(0, abc->CanProcessCommand(FOLDER_CMD_EDIT));
    abc->Expand();
    VRX_ABEntryFolder *adams = EntryNode(abc, "Adams");
    for (FOLDER_COMMAND c : changes) {
      EXPECT_EQ(writable, adams->CanProcessCommand(c)) << c;
      EXPECT_EQ(writable, abc->CanProcessCommand(c)) << c << " expanded";
    }
    EXPECT_EQ(0, adams->CanProcessCommand(FOLDER_CMD_UNBOOKMARK)) << "not bookmarked";
    EXPECT_EQ(1, adams->CanProcessCommand(FOLDER_CMD_EDIT));
    EXPECT_EQ(0, t.Root()->CanProcessCommand(FOLDER_CMD_PRINT));
  }
}

TEST(ABTree, ANonOwnersBookmarkIsTwoAndRemovingKeepsTheOwners)
{
  ABStore st;
  OVIAPI_xFHId id = st.Entry("Adams");
  OVIAPI_xFHId mine = st.Entry("Baker");
  Tree t(st);
  // the tree works for another user than the entries' owner
  OVIAPI_xItemId &current = st.s.db.*CurrentItem::Member();
  const OVIAPI_xItemId owner = current;
  current = {301, 12};
  t.list.Initialise(*t.view);
  VRX_ABGroupFolder *abc = t.Group("ABC");
  abc->Expand();
  EntryNode(abc, "Adams")->ProcessCommand(FOLDER_CMD_BOOKMARK);
  OVIAPI_AddressBookEntry e;
  st.s.db.ABEntryGetById(id, e);
  EXPECT_EQ(2, e.BookMark);

  e.BookMark = 3;   // the owner's too
  st.s.db.ABEntryUpdate(0, e, nullptr);
  abc->Colapse();
  abc->Expand();
  EntryNode(abc, "Adams")->ProcessCommand(FOLDER_CMD_UNBOOKMARK);
  st.s.db.ABEntryGetById(id, e);
  EXPECT_EQ(1, e.BookMark) << "only the signed-in user's bit goes";

  current = owner;
  abc->Colapse();
  abc->ProcessCommand(FOLDER_CMD_BOOKMARK);
  st.s.db.ABEntryGetById(mine, e);
  EXPECT_EQ(1, e.BookMark) << "the owner's bit, set by the collapsed folder";
}

TEST(ABTree, DuplicatingAFolderStopsAtTheRoomGiven)
{
  ABStore st;
  st.Entry("Adams");
  st.Entry("Baker");
  st.Entry("Clark");
  Tree t(st);
  t.list.Initialise(*t.view);
  VRX_ABGroupFolder *abc = t.Group("ABC");
  EXPECT_EQ(2u, abc->DuplicateContents(2));
  EXPECT_EQ(5u, Count(st)) << "two copies, not three";
  EXPECT_EQ(0u, abc->DuplicateContents(0));
  EXPECT_EQ(5u, Count(st));
  abc->Expand();
  EXPECT_EQ(1u, abc->DuplicateContents(1));
  EXPECT_EQ(6u, Count(st));
}

TEST(ABTree, DeletingAskesTheServerFirst)
{
  ABStore st;
  OVIAPI_xFHId id = st.Entry("Adams");
  st.Entry("Baker");
  Tree t(st);
  t.list.Initialise(*t.view);
  VRX_ABGroupFolder *abc = t.Group("ABC");
  abc->Expand();
  VRX_ABEntryFolder *adams = EntryNode(abc, "Adams");
  VRX_ABSubRec *cached = adams->GetRecord();
  cached->mModification = 0;

  // the store gone: the delete fails and nothing is marked deleted
  BaseAccess *session = st.s.db.GetABSession();
  st.s.db.HostDisconnectAB();
  Failure f = Catch([&] { adams->ProcessCommand(FOLDER_CMD_DELETE); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_NE(2u, cached->mModification & 2u) << "a refused delete leaves the entry cached as it is";
  st.s.db.HostConnectABFromLST();
  ASSERT_EQ(session, st.s.db.GetABSession());
  OVIAPI_AddressBookEntry still;
  st.s.db.ABEntryGetById(id, still);
  EXPECT_STREQ("Adams", still.LastName);

  // the user says no: nothing goes
  t.view->answer = 0;
  adams->ProcessCommand(FOLDER_CMD_DELETE);
  EXPECT_EQ(2u, Count(st));
  t.view->answer = 1;
  adams->ProcessCommand(FOLDER_CMD_DELETE);
  EXPECT_EQ(1u, Count(st));

  // a collapsed folder deletes its filtered entries without asking
  abc->Colapse();
  int asked = t.view->warnings;
  abc->ProcessCommand(FOLDER_CMD_DELETE);
  EXPECT_EQ(0u, Count(st));
  EXPECT_EQ(asked, t.view->warnings);
}

TEST(ABTree, RefreshByRecordMovesEntriesBetweenFolders)
{
  ABStore st;
  OVIAPI_xFHId id = st.Entry("Adams");
  Tree t(st);
  t.list.Initialise(*t.view);
  VRX_ABGroupFolder *abc = t.Group("ABC"), *def = t.Group("DEF");
  abc->Expand();
  def->Expand();
  ASSERT_EQ(1u, abc->GetChildrenCount());

  // renamed into DEF
  OVIAPI_AddressBookEntry e;
  st.s.db.ABEntryGetById(id, e);
  strcpy(e.LastName, "Dunn");
  st.s.db.ABEntryUpdate(0, e, nullptr);
  VRX_ABSubRec *rec = st.Cached(id);
  int deleted = 0;
  t.list.Refresh(rec, 4, deleted);
  EXPECT_EQ(0u, abc->GetChildrenCount());
  EXPECT_EQ(1u, def->GetChildrenCount());

  // added while the view waits for it: shown and selected
  OVIAPI_xFHId added = st.Entry("Evans");
  t.view->mCreating = 1;
  t.list.Refresh(st.Cached(added), 1, deleted);
  EXPECT_EQ(2u, def->GetChildrenCount());
  EXPECT_EQ(1, t.view->mNewEntryShown);
  EXPECT_EQ(0, t.view->mCreating);
  EXPECT_EQ(1u, t.list.rows.selected.size());

  // added to a collapsed folder, no request: the folder stays collapsed
  OVIAPI_xFHId young = st.Entry("Young");
  t.list.Refresh(st.Cached(young), 1, deleted);
  EXPECT_FALSE(t.Group("YZ")->IsExpanded());
  // with the request open the folder opens for it
  OVIAPI_xFHId zed = st.Entry("Zimmer");
  t.view->mCreating = 1;
  t.list.Refresh(st.Cached(zed), 1, deleted);
  EXPECT_TRUE(t.Group("YZ")->IsExpanded());
  EXPECT_EQ(2u, t.Group("YZ")->GetChildrenCount());

  // deleted
  st.s.db.ABEntryDeleteById(0, id);
  t.list.Refresh(rec, 2, deleted);
  EXPECT_EQ(1u, def->GetChildrenCount());
}

TEST(ABTree, TheBlankRowOpensANewEntry)
{
  ABStore st;
  Tree t(st);
  t.list.Initialise(*t.view);
  VRX_Folder *blank = t.Root()->GetLastChild();
  EXPECT_EQ(1, blank->CanProcessCommand(FOLDER_CMD_EDIT));
  EXPECT_EQ(0, blank->CanProcessCommand(FOLDER_CMD_DELETE));
  blank->ProcessCommand(FOLDER_CMD_EDIT);
  EXPECT_EQ(1, t.view->newEntries);
}

TEST(ABTree, SelectedEntriesCountOnceWithTheirFolder)
{
  ABStore st;
  st.Entry("Adams");
  st.Entry("Baker");
  st.Entry("Dunn");
  Tree t(st);
  t.list.Initialise(*t.view);
  VRX_ABGroupFolder *abc = t.Group("ABC"), *def = t.Group("DEF");
  abc->Expand();
  t.list.Select(abc);
  t.list.Select(EntryNode(abc, "Adams"));
  t.list.Select(def);
  EXPECT_EQ(3u, t.list.GetNumLogicallySelectedEntries());
  std::unique_ptr<VRX_TArray<OVIAPI_xFHId>> ids(t.list.GetSelectedABEntries());
  ASSERT_TRUE(ids);
  EXPECT_EQ(3u, ids->GetSize()) << "Adams once; Dunn from the collapsed folder";

  t.list.SelectAll(0);
  t.list.Select(t.Root()->GetLastChild());
  ids.reset(t.list.GetSelectedABEntries());
  ASSERT_TRUE(ids);
  EXPECT_EQ(0u, ids->GetSize()) << "the blank row stands for no entry";
}

TEST(ABTree, RoomLeftInBooksOfEachKind)
{
  ABStore st(2);
  OVIAPI_xAddressBookId shared = st.NewBook("Shared", 1);
  U32 room = 0;
  EXPECT_EQ(1, st.s.db.CanAddABEntriesTo(st.book, st.s.store.owner, room));
  EXPECT_EQ(2000u, room) << "the personal limit";
  EXPECT_EQ(1, st.s.db.CanAddABEntriesTo(shared, st.s.store.owner, room));
  EXPECT_EQ(st.s.db.mMaxPublicABEntries, room) << "a public book has the public limit";
  st.Entry("Adams", "A", "", &shared);
  EXPECT_EQ(1, st.s.db.CanAddABEntriesTo(shared, st.s.store.owner, room));
  EXPECT_EQ(st.s.db.mMaxPublicABEntries - 1, room);
  st.s.db.mMaxPublicABEntries = 0;
  EXPECT_EQ(0, st.s.db.CanAddABEntriesTo(shared, st.s.store.owner, room));
  EXPECT_EQ(0u, room) << "more entries than the limit leave no room (no wrap)";
}

TEST(ABTree, TheWindowFilterNarrowsOpenFolders)
{
  ABStore st;
  st.Entry("Adams", "Amy", "Acme");
  st.Entry("Baker", "Bob", "Builders");
  st.Entry("Dunn", "Di", "Acme");
  Tree t(st);
  t.list.Initialise(*t.view);
  VRX_ABGroupFolder *abc = t.Group("ABC");
  abc->Expand();
  ASSERT_EQ(2u, abc->GetChildrenCount());

  VRX_AddrBookFilter &window = t.frame->GetPrefs().mFilter;
  window.SetAddrBook(st.book);
  VRX_ABPlainSearchChoice acme(VRX_ABSearchChoice::kCompany, VRX_ABSearchChoice::kEquals, "Acme");
  window.AddParameter(window.AddSet(), acme);
  t.list.Refresh(window);
  EXPECT_EQ((std::vector<std::string>{"Amy Adams"}), Kids(abc)) << "reloaded through both filters";
  EXPECT_FALSE(t.Group("DEF")->IsExpanded()) << "a collapsed folder stays so";
  t.Group("DEF")->Expand();
  EXPECT_EQ((std::vector<std::string>{"Di Dunn"}), Kids(t.Group("DEF")));
  EXPECT_EQ(1u, abc->CountEntries());
  abc->Colapse();
  EXPECT_EQ(2u, abc->CountEntries()) << "a collapsed folder counts its own filter alone";
}
