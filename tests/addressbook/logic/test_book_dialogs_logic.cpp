/* The logic of the filter, choose-book, properties and settings dialogs
** over fakes of their rows, lists and menus, on a local address-book store;
** the address-book store's connection at sign-in. */
#include "ab_fixture.h"

#include "fake_models.h"

#include <algorithm>

#include "VRX_ABFilterDialog.h"
#include "VRX_ABInfoBook.h"
#include "VRX_ABSettingsPages.h"
#include "VRX_ABStoreLink.h"
#include "VRX_ChooseAdBookDialog.h"

namespace book_dialogs_logic_tests {

using namespace abtest;

namespace {

typedef VRX_ABSearchChoice C;

// ---- the filter dialog ----

struct FakeFilterDialog : VRX_ABFilterDialog {
  std::vector<std::unique_ptr<VRX_ABPlainSearchChoice>> rows;
  U16 AddSearchChoice() override
  {
    rows.emplace_back(new VRX_ABPlainSearchChoice(C::kLastName, C::kBeginsWith, ""));
    return static_cast<U16>(rows.size() - 1);
  }
  VRX_ABSearchChoice *GetSearchChoice(U16 row) override { return row < rows.size() ? rows[row].get() : nullptr; }
  U16 CountChoices() override { return static_cast<U16>(rows.size()); }
  void Type(U16 row, C::VRX_ABSEARCH_CATEGORY cat, C::VRX_ABSEARCH_CRITERIONTYPE rel, const char *value)
  {
    rows[row]->SetSearchCriteria(cat, rel, value);
  }
};

TEST(FilterDialogLogic, AnEmptyFilterShowsOneLastNameStartsWithRowAndStaysEmpty)
{
  VRX_AddrBookFilter filter;
  FakeFilterDialog d;
  d.SetInput(filter);
  ASSERT_EQ(1u, d.rows.size());
  EXPECT_EQ(C::kLastName, d.rows[0]->mCategory);
  EXPECT_EQ(C::kBeginsWith, d.rows[0]->mRelation);
  EXPECT_STREQ("", d.rows[0]->mShown.GetText());
  d.GetOutput(filter);
  EXPECT_TRUE(filter.IsEmpty());
}

TEST(FilterDialogLogic, TwoRowsGiveOneSetWithKeyFiveAndReopenLowerCased)
{
  VRX_AddrBookFilter filter;
  FakeFilterDialog d;
  d.SetInput(filter);
  d.AddSearchChoice();
  d.Type(0, C::kLastName, C::kBeginsWith, "Sm");
  d.Type(1, C::kCompany, C::kEquals, "ACME");
  d.GetOutput(filter);
  ASSERT_EQ(1u, filter.GetNumSets());
  EXPECT_STREQ("LASTNAME == \"sm*\" && COMPANY == \"acme\"", filter.GetSet(0).mSelectString.GetText());
  EXPECT_EQ(5u, filter.GetSet(0).mSearchKey);

  FakeFilterDialog again;
  again.SetInput(filter);
  ASSERT_EQ(2u, again.rows.size());
  EXPECT_EQ(C::kLastName, again.rows[0]->mCategory);
  EXPECT_EQ(C::kBeginsWith, again.rows[0]->mRelation);
  EXPECT_STREQ("sm", again.rows[0]->mShown.GetText());
  EXPECT_EQ(C::kCompany, again.rows[1]->mCategory);
  EXPECT_EQ(C::kEquals, again.rows[1]->mRelation);
  EXPECT_STREQ("acme", again.rows[1]->mShown.GetText());
}

TEST(FilterDialogLogic, EmptyRowsAreLeftOutAndQuotesAndBackslashesComeBack)
{
  VRX_AddrBookFilter filter;
  FakeFilterDialog d;
  d.SetInput(filter);
  d.AddSearchChoice();
  d.AddSearchChoice();
  d.Type(0, C::kFirstName, C::kEquals, "say \"hi\"");
  d.Type(2, C::kHomeCity, C::kBeginsWith, "back\\");
  d.GetOutput(filter);
  ASSERT_EQ(1u, filter.GetNumSets());
  EXPECT_STREQ("FIRSTNAME == \"say \\\"hi\\\"\" && CITY[QUAL_ADDRESS_HOME] == \"back\\\\*\"",
               filter.GetSet(0).mSelectString.GetText());
  FakeFilterDialog again;
  again.SetInput(filter);
  ASSERT_EQ(2u, again.rows.size());
  EXPECT_STREQ("say \"hi\"", again.rows[0]->mShown.GetText());
  EXPECT_EQ(C::kHomeCity, again.rows[1]->mCategory);
  EXPECT_EQ(C::kBeginsWith, again.rows[1]->mRelation);
  EXPECT_STREQ("back\\", again.rows[1]->mShown.GetText());
}

TEST(FilterDialogLogic, GetOneKeyTakesWholeTermsOnly)
{
  struct Case {
    const char *rest, *term, *after;
  } cases[] = {
      {"LASTNAME == \"sm*\" && COMPANY == \"acme\"", "LASTNAME == \"sm*\"", " && COMPANY == \"acme\""},
      {" && COMPANY == \"acme\"", "COMPANY == \"acme\"", ""},
      {"A == \"x\\\"y\" && B == \"z\"", "A == \"x\\\"y\"", " && B == \"z\""},
      {"A == \"x\\\\\" && B == \"z\"", "A == \"x\\\\\"", " && B == \"z\""},
      {"A == \"open", "", "A == \"open"},
      {"no quotes", "", "no quotes"},
      {"", "", ""},
      {" && ", "", " && "},
  };
  for (const Case &c : cases) {
    VRX_String term("junk"), rest(c.rest);
    VRX_ABFilterDialog::GetOneKey(term, rest);
    EXPECT_STREQ(c.term, term.GetText()) << c.rest;
    EXPECT_STREQ(c.after, rest.GetText()) << c.rest;
  }
}

TEST(FilterDialogLogic, TermsOfSeveralSetsBecomeRowsUpToThree)
{
  VRX_AddrBookFilter filter;
  for (const char *value : {"a", "b"}) {
    U32 set = filter.AddSet();
    VRX_ABPlainSearchChoice one(C::kLastName, C::kEquals, value), two(C::kCompany, C::kEquals, value);
    filter.AddParameter(set, one);
    filter.AddParameter(set, two);
  }
  FakeFilterDialog d;
  d.SetInput(filter);
  ASSERT_EQ(3u, d.rows.size());
  EXPECT_STREQ("a", d.rows[0]->mShown.GetText());
  EXPECT_EQ(C::kCompany, d.rows[1]->mCategory);
  EXPECT_STREQ("b", d.rows[2]->mShown.GetText());
  d.GetOutput(filter);
  EXPECT_EQ(1u, filter.GetNumSets());
}

// ---- the choose-book dialog ----

struct FakeChooser : VRX_ChooseAdBookDialog {
  FakeList<OVIAPI_xAddressBookId> list;
  int focus = 0;
  explicit FakeChooser(VRX_Database &db) : VRX_ChooseAdBookDialog(db) {}
  VRX_TListBox<OVIAPI_xAddressBookId> *GetAdBookTable() override { return &list; }
  void SetFocusOnList() override { focus++; }
};

OVIAPI_AddressBook Book(const char *name, U16 id)
{
  OVIAPI_AddressBook b;
  memset(&b, 0, sizeof b);
  strcpy(b.Name, name);
  b.xABId.ABId = id;
  b.xABId.NodeId = 12;
  return b;
}

TEST(ChooseBookLogic, TitlesAndHelpByPurpose)
{
  EXPECT_EQ(22565, VRX_ChooseAdBookDialog::TitleId(1));
  EXPECT_EQ(22564, VRX_ChooseAdBookDialog::TitleId(2));
  EXPECT_EQ(22563, VRX_ChooseAdBookDialog::TitleId(3));
  EXPECT_EQ(0, VRX_ChooseAdBookDialog::TitleId(4));
  EXPECT_EQ(10250, VRX_ChooseAdBookDialog::HelpId(1));
  EXPECT_EQ(10251, VRX_ChooseAdBookDialog::HelpId(2));
  EXPECT_EQ(10252, VRX_ChooseAdBookDialog::HelpId(3));
  EXPECT_EQ(0, VRX_ChooseAdBookDialog::HelpId(0));
}

TEST(ChooseBookLogic, AnEmptyMapListsNothingAndGivesNoBook)
{
  ABStore st;
  FakeChooser d(st.s.db);
  VRX_XAddressBookMap books;
  d.SetInput(books, VRX_ChooseAdBookDialog::kOpen);
  EXPECT_EQ(0u, d.list.rows.size());
  EXPECT_EQ(1, d.focus);
  OVIAPI_xAddressBookId chosen = {7, 7};
  EXPECT_EQ(0, d.GetOutput(chosen));
  EXPECT_EQ(7, chosen.ABId);
}

TEST(ChooseBookLogic, BooksOfOneNameAreTwoRowsAndTheSelectedOneIsGiven)
{
  ABStore st;
  FakeChooser d(st.s.db);
  VRX_XAddressBookMap books;
  OVIAPI_AddressBook a = Book("Same", 1), b = Book("Same", 2), c = Book("Other", 3);
  books.Add(a.xABId, a);
  books.Add(b.xABId, b);
  books.Add(c.xABId, c);
  d.SetInput(books, VRX_ChooseAdBookDialog::kDelete);
  // The map's own order.
  std::vector<std::string> names;
  std::vector<U16> ids;
  OVIAPI_xAddressBookId id;
  OVIAPI_AddressBook rec;
  for (bool go = books.GetFirst(id, rec); go; go = books.GetNext(id, rec)) {
    names.push_back(rec.Name);
    ids.push_back(static_cast<U16>(id.ABId));
  }
  EXPECT_EQ(names, d.list.Texts());
  EXPECT_EQ(2, std::count(names.begin(), names.end(), std::string("Same")));
  EXPECT_EQ((std::vector<unsigned short>{0}), d.list.Selected());
  for (unsigned short row = 0; row < 3; row++) {
    d.list.SelectOnly({row});
    OVIAPI_xAddressBookId chosen;
    ASSERT_EQ(1, d.GetOutput(chosen));
    EXPECT_EQ(ids[row], chosen.ABId) << row;
  }
}

// ---- the properties dialog ----

struct FakeGeneral : VRX_ABInfoPageGeneral {
  std::string field;
  int shown = 0, noName = 0;
  explicit FakeGeneral(VRX_Database &db) : VRX_ABInfoPageGeneral(db) {}
  int GetPageData() override
  {
    mName = field.c_str();
    return 1;
  }
  void SetPageData() override
  {
    field = mName.GetText();
    shown++;
  }
  void ShowNoNameError() override { noName++; }
};

struct FakeLabels : VRX_ABInfoPageLabels {
  std::string fields[4];
  explicit FakeLabels(VRX_Database &db) : VRX_ABInfoPageLabels(db) {}
  int GetPageData() override
  {
    for (int i = 0; i < 4; i++) mLabels[i] = fields[i].c_str();
    return 1;
  }
  void SetPageData() override
  {
    for (int i = 0; i < 4; i++) fields[i] = mLabels[i].GetText();
  }
};

struct FakeInfo : VRX_ABInfoBook {
  std::vector<std::string> taken;
  int answer = 0;
  explicit FakeInfo(VRX_Database &db) : VRX_ABInfoBook(db) {}
  int NameTaken(const VRX_String &name, int question) override
  {
    taken.push_back(std::string(question ? "ask " : "error ") + name.GetText());
    return question ? answer : 0;
  }
};

struct InfoTest : ::testing::Test {
  ABStore st;
  FakeInfo info{st.s.db};
  FakeGeneral general{st.s.db};
  FakeLabels labels{st.s.db};
  OVIAPI_AddressBook Read(const OVIAPI_xAddressBookId &id)
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    st.s.db.AddressBookGetById(0, id, b);
    return b;
  }
  /* Another client changes the book's first label behind the dialog. */
  void ChangeBehind(const OVIAPI_xAddressBookId &id, const char *label)
  {
    OVIAPI_AddressBook b = Read(id);
    strcpy(b.label1, label);
    st.s.db.AddressBookUpdate(0, b);
  }
  void Open(const OVIAPI_xAddressBookId &id)
  {
    info.SetInput(id);
    general.mNewBook = info.IsNewBook();
    info.PutDataIntoPage(&general);
    info.PutDataIntoPage(&labels);
  }
};

TEST_F(InfoTest, ANewBookIsUntitledWithFourUserLabelsAndIsCreatedOnOk)
{
  OVIAPI_xAddressBookId none = {0, 0};
  Open(none);
  EXPECT_EQ(1, info.IsNewBook());
  EXPECT_EQ(1, info.IsEditable());
  EXPECT_EQ("Untitled", general.field);
  EXPECT_EQ(0u, general.mEntries);
  EXPECT_EQ(2u, info.GetBook().Security);
  EXPECT_EQ("User1", labels.fields[0]);
  EXPECT_EQ("User4", labels.fields[3]);
  general.field = "  Clients  ";
  labels.fields[1] = "Shoe size";
  ASSERT_EQ(1, info.GetDataFromPage(&general));
  EXPECT_EQ("Clients", general.field);
  ASSERT_EQ(1, info.GetDataFromPage(&labels));
  ASSERT_EQ(1, info.OnOK());
  OVIAPI_xAddressBookId id;
  info.GetOutput(id);
  ASSERT_NE(0, id.ABId);
  OVIAPI_AddressBook b = Read(id);
  EXPECT_STREQ("Clients", b.Name);
  EXPECT_STREQ("Shoe size", b.label2);
  EXPECT_STREQ("User1", b.label1);
  EXPECT_EQ(2u, b.Security);
}

TEST_F(InfoTest, ABlankNameIsRefusedOnTheTab)
{
  OVIAPI_xAddressBookId none = {0, 0};
  Open(none);
  for (const char *blank : {"", "   ", "\t "}) {
    general.field = blank;
    EXPECT_EQ(0, info.GetDataFromPage(&general)) << "'" << blank << "'";
  }
  EXPECT_EQ(3, general.noName);
}

TEST_F(InfoTest, ANewBookOfATakenNameIsRefusedButAnotherCaseIsAnotherName)
{
  OVIAPI_xAddressBookId none = {0, 0};
  Open(none);
  general.field = "Friends";
  ASSERT_EQ(1, info.GetDataFromPage(&general));
  EXPECT_EQ(0, info.OnOK());
  EXPECT_EQ((std::vector<std::string>{"error Friends"}), info.taken);
  general.field = "friends";
  ASSERT_EQ(1, info.GetDataFromPage(&general));
  EXPECT_EQ(1, info.OnOK());
  OVIAPI_xAddressBookId id;
  info.GetOutput(id);
  EXPECT_STREQ("friends", Read(id).Name);
  EXPECT_EQ(1u, info.taken.size());
}

TEST_F(InfoTest, AnUnchangedBookWritesNothing)
{
  st.Entry("Smith");
  st.Entry("Jones");
  Open(st.book);
  EXPECT_EQ(0, info.IsNewBook());
  EXPECT_EQ(1, info.IsEditable());
  EXPECT_EQ("Friends", general.field);
  EXPECT_EQ(2u, general.mEntries);
  ASSERT_EQ(1, info.GetDataFromPage(&general));
  ASSERT_EQ(1, info.GetDataFromPage(&labels));
  ChangeBehind(st.book, "changed elsewhere");
  EXPECT_EQ(1, info.OnOK());
  EXPECT_STREQ("changed elsewhere", Read(st.book).label1);
  EXPECT_TRUE(info.taken.empty());
}

TEST_F(InfoTest, KeepingTheOwnNameAsksNothingAndARenameOntoAnotherBookAsks)
{
  st.NewBook("Family");
  Open(st.book);
  labels.fields[0] = "Nick";
  ASSERT_EQ(1, info.GetDataFromPage(&labels));
  EXPECT_EQ(1, info.OnOK());
  EXPECT_TRUE(info.taken.empty());
  EXPECT_STREQ("Nick", Read(st.book).label1);

  general.field = "Family";
  ASSERT_EQ(1, info.GetDataFromPage(&general));
  info.answer = 0;
  EXPECT_EQ(0, info.OnOK());
  EXPECT_STREQ("Friends", Read(st.book).Name);
  info.answer = 1;
  EXPECT_EQ(1, info.OnOK());
  EXPECT_STREQ("Family", Read(st.book).Name);
  EXPECT_EQ((std::vector<std::string>{"ask Family", "ask Family"}), info.taken);
}

TEST_F(InfoTest, APublicBookWithoutTheRightIsReadOnlyAndWritesNothing)
{
  OVIAPI_xAddressBookId pub = st.NewBook("Company", 1);
  Open(pub);
  EXPECT_EQ(0, info.IsEditable());
  EXPECT_EQ(0, general.mEditable);
  EXPECT_EQ(0, labels.mEditable);
  general.field = "Renamed";
  labels.fields[0] = "Dropped";
  EXPECT_EQ(1, info.GetDataFromPage(&general));
  EXPECT_EQ(1, info.GetDataFromPage(&labels));
  ChangeBehind(pub, "kept");
  EXPECT_EQ(1, info.OnOK());
  OVIAPI_AddressBook b = Read(pub);
  EXPECT_STREQ("Company", b.Name);
  EXPECT_STREQ("kept", b.label1);
}

// ---- the settings tabs ----

template <class T>
struct Menu : FakeMenu<T> {
  int enabled = 1;
  void Enable() override { enabled = 1; }
  void Disable() override { enabled = 0; }
  std::string Current() const
  {
    return this->current < 0 ? std::string("-") : this->entries[static_cast<size_t>(this->current)].text;
  }
  T CurrentData() const
  {
    T v{};
    this->GetData(static_cast<unsigned short>(this->current), v);
    return v;
  }
  void Choose(const T &value)
  {
    unsigned short at = 0;
    if (this->FindData(value, at)) this->current = at;
  }
};

struct FakeColumns : VRX_ABSettingsPageColumns {
  Menu<unsigned long> m[3];
  VRX_TPopupMenu<unsigned long> *GetFirstColumn() override { return &m[0]; }
  VRX_TPopupMenu<unsigned long> *GetSecondColumn() override { return &m[1]; }
  VRX_TPopupMenu<unsigned long> *GetThirdColumn() override { return &m[2]; }
};

struct FakeSorting : VRX_ABSettingsPageSorting {
  Menu<long> m[3];
  VRX_TPopupMenu<long> *GetPrimaryMenu() override { return &m[0]; }
  VRX_TPopupMenu<long> *GetSecondaryMenu() override { return &m[1]; }
  VRX_TPopupMenu<long> *GetTertiaryMenu() override { return &m[2]; }
};

struct FakeFolders : VRX_ABSettingsPageGrouping {
  Menu<unsigned long> column;
  int letters = -1, menuEnabled = -1;
  VRX_TPopupMenu<unsigned long> *GetColumnMenu() override { return &column; }
  int GetLetters() override { return letters; }
  void SetLetters(int l) override { letters = l; }
  void EnableColumnMenu(int e) override { menuEnabled = e; }
};

struct Settings {
  OVIAPI_AddressBook book;
  FakeColumns columns;
  FakeSorting sorting;
  FakeFolders folders;
  VRX_AddrBookSettingsBook dialog;
  VRX_ADBOOK_PREFS prefs;   // as a window makes it at start-up
  Settings()
  {
    memset(&book, 0, sizeof book);
    strcpy(book.Name, "Friends");
    dialog.mColumns = &columns;
    dialog.mSorting = &sorting;
    dialog.mFolders = &folders;
  }
  void Open() { dialog.SetInput(prefs, book); }
};

TEST(SettingsLogic, TheTabsOnAStartUpRecord)
{
  Settings s;
  s.Open();
  s.dialog.SetPageData(&s.columns);
  for (auto &m : s.columns.m) EXPECT_EQ(25u, m.entries.size());
  EXPECT_EQ("Full Name", s.columns.m[0].Current());
  EXPECT_EQ("Company", s.columns.m[1].Current());
  EXPECT_EQ("Business Phone", s.columns.m[2].Current());

  s.dialog.SetPageData(&s.sorting);
  EXPECT_EQ((std::vector<std::string>{"Full Name", "Company", "Business Phone"}),
            std::vector<std::string>({s.sorting.m[0].entries[0].text, s.sorting.m[0].entries[1].text,
                                      s.sorting.m[0].entries[2].text}));
  EXPECT_EQ(3u, s.sorting.m[0].entries.size());
  EXPECT_EQ(4u, s.sorting.m[1].entries.size());
  EXPECT_EQ("Full Name", s.sorting.m[0].Current());
  EXPECT_EQ("(None)", s.sorting.m[1].Current());
  EXPECT_EQ("(None)", s.sorting.m[2].Current());
  EXPECT_EQ(0, s.sorting.m[2].enabled);

  s.dialog.SetPageData(&s.folders);
  EXPECT_EQ(11u, s.folders.column.entries.size());
  EXPECT_EQ("Last Name", s.folders.column.Current());
  EXPECT_EQ(3, s.folders.letters);
  EXPECT_EQ(1, s.folders.menuEnabled);
}

TEST(SettingsLogic, FolderCountsGiveTheirLetters)
{
  for (U32 letters : {1u, 2u, 3u}) {
    VRX_AddrBookGrouping g(VRX_ABGroupingInfo{VRX_ADBOOK_PREFS::COL_LASTNAME, letters});
    EXPECT_EQ(static_cast<int>(letters), VRX_ABSettingsPageGrouping::LettersOf(g.GetNumGroups())) << letters;
  }
  struct Case { U32 folders; int letters; } cases[] = {{27, 1}, {14, 2}, {10, 3}, {8, 0}, {1, 0}, {0, 0}, {30, 0}};
  for (const Case &c : cases) EXPECT_EQ(c.letters, VRX_ABSettingsPageGrouping::LettersOf(c.folders)) << c.folders;
}

TEST(SettingsLogic, OpenedOnSortingOkGivesTheFlagsAndTheRecordUnchanged)
{
  Settings s;
  s.Open();
  s.dialog.SetPageData(&s.sorting);
  ASSERT_EQ(1, s.dialog.GetPageData(&s.sorting));
  VRX_ADBOOK_PREFS out;
  out.mSortKeys[0] = 2;
  VRX_ADBOOK_PREFSFLAGS flags;
  s.dialog.GetPrefs(out, flags);
  EXPECT_EQ((std::vector<S32>{0, 1, 1, 0, 0}), (std::vector<S32>{flags.mUnused, flags.mColumnsChanged,
                                                                 flags.mSortingChanged, flags.mFilterChanged,
                                                                 flags.mGroupingChanged}));
  EXPECT_EQ((std::vector<S16>{0, -1, -1}), (std::vector<S16>{out.mSortKeys[0], out.mSortKeys[1], out.mSortKeys[2]}));
  EXPECT_EQ(VRX_ADBOOK_PREFS::COL_COMPANY, out.mColumns[1]);
  EXPECT_EQ(1, out.mGroupingOn);
  EXPECT_EQ(3u, out.mGrouping.GetInfo().mLetters);
}

TEST(SettingsLogic, SortKeysAreTidied)
{
  struct Case { S16 in[3]; U16 count; S16 out[3]; } cases[] = {
      {{0, 3, 1}, 3, {0, 1, -1}},     // the secondary past the columns takes the tertiary
      {{-1, -1, -1}, 3, {0, -1, -1}},  // no primary: the first column
      {{3, 1, 2}, 3, {1, 2, -1}},      // the primary past the columns: the others move up
      {{0, 1, 3}, 3, {0, 1, -1}},
      {{2, -1, -1}, 2, {0, -1, -1}},   // past: moved up to none, then the first column
      {{1, 2, 0}, 3, {1, 2, 0}},
  };
  for (const Case &c : cases) {
    VRX_ADBOOK_PREFS p;
    p.mColumnCount = c.count;
    for (int i = 0; i < 3; i++) p.mSortKeys[i] = c.in[i];
    VRX_AddrBookSettingsBook::TidySortKeys(p);
    EXPECT_EQ((std::vector<S16>{c.out[0], c.out[1], c.out[2]}),
              (std::vector<S16>{p.mSortKeys[0], p.mSortKeys[1], p.mSortKeys[2]}))
        << c.in[0] << " " << c.in[1] << " " << c.in[2];
  }
}

TEST(SettingsLogic, SecondaryNoneMakesTheTertiaryInsensitive)
{
  Settings s;
  s.prefs.mSortKeys[1] = 1;
  s.prefs.mSortKeys[2] = 2;
  s.Open();
  s.dialog.SetPageData(&s.sorting);
  EXPECT_EQ("Company", s.sorting.m[1].Current());
  EXPECT_EQ(1, s.sorting.m[2].enabled);
  s.sorting.m[1].Choose(-1L);
  s.sorting.OnSecondary();
  EXPECT_EQ(0, s.sorting.m[2].enabled);
  EXPECT_EQ("(None)", s.sorting.m[2].Current());
  s.sorting.m[1].Choose(2L);
  s.sorting.OnSecondary();
  EXPECT_EQ(1, s.sorting.m[2].enabled);
  s.dialog.GetPageData(&s.sorting);
  EXPECT_EQ(2, s.dialog.mPrefs.mSortKeys[1]);
}

TEST(SettingsLogic, AColumnOfKind25StaysKind25)
{
  Settings s;   // both user-field labels empty: kinds 24 and 25 share the title " "
  s.prefs.mColumns[2] = VRX_ADBOOK_PREFS::COL_USER2;
  s.Open();
  s.dialog.SetPageData(&s.columns);
  EXPECT_EQ(25ul, s.columns.m[2].CurrentData());
  ASSERT_EQ(1, s.dialog.GetPageData(&s.columns));
  EXPECT_EQ(VRX_ADBOOK_PREFS::COL_USER2, s.dialog.mPrefs.mColumns[2]);
  s.prefs.mGrouping = VRX_AddrBookGrouping(VRX_ABGroupingInfo{VRX_ADBOOK_PREFS::COL_USER2, 2});
  Settings t;
  t.prefs = s.prefs;
  t.Open();
  t.dialog.SetPageData(&t.folders);
  EXPECT_EQ(25ul, t.folders.column.CurrentData());
}

TEST(SettingsLogic, AColumnChangeIsSeenOnTheSortingTab)
{
  Settings s;
  s.Open();
  s.dialog.SetPageData(&s.columns);
  s.columns.m[1].Choose(VRX_ADBOOK_PREFS::COL_LASTNAME);
  ASSERT_EQ(1, s.dialog.GetPageData(&s.columns));
  s.dialog.SetPageData(&s.sorting);
  EXPECT_EQ("Last Name", s.sorting.m[0].entries[1].text);
  EXPECT_EQ(1l, *static_cast<long *>(s.sorting.m[0].entries[1].data));
}

TEST(SettingsLogic, TwoLettersGiveTheGroupingAndFlagFive)
{
  Settings s;
  s.Open();
  s.dialog.SetPageData(&s.folders);
  s.folders.letters = 2;
  s.folders.OnSelectionChanged();
  ASSERT_EQ(1, s.dialog.GetPageData(&s.folders));
  VRX_ADBOOK_PREFS out;
  VRX_ADBOOK_PREFSFLAGS flags;
  s.dialog.GetPrefs(out, flags);
  EXPECT_EQ(2u, out.mGrouping.GetInfo().mLetters);
  EXPECT_EQ(static_cast<U32>(VRX_ADBOOK_PREFS::COL_LASTNAME), out.mGrouping.GetInfo().mColumn);
  EXPECT_EQ(14u, out.mGrouping.GetNumGroups());
  EXPECT_EQ(1, flags.mGroupingChanged);
}

TEST(SettingsLogic, AGroupingChangedOnAnEarlierVisitStillCounts)
{
  Settings s;
  s.Open();
  s.dialog.SetPageData(&s.folders);
  s.folders.letters = 1;
  s.folders.column.Choose(VRX_ADBOOK_PREFS::COL_COMPANY);
  ASSERT_EQ(1, s.dialog.GetPageData(&s.folders));
  s.dialog.SetPageData(&s.columns);
  s.dialog.GetPageData(&s.columns);
  s.dialog.SetPageData(&s.folders);   // entered again, left alone
  EXPECT_EQ(1, s.folders.letters);
  EXPECT_EQ("Company", s.folders.column.Current());
  ASSERT_EQ(1, s.dialog.GetPageData(&s.folders));
  EXPECT_EQ(1, s.folders.HasGroupingChanged());
}

TEST(SettingsLogic, TheFoldersTabNeverShownLeavesTheGroupingAndFlagZero)
{
  Settings s;
  s.Open();
  VRX_ADBOOK_PREFS out;
  VRX_ADBOOK_PREFSFLAGS flags;
  s.dialog.GetPrefs(out, flags);
  EXPECT_EQ(0, flags.mGroupingChanged);
  EXPECT_EQ(3u, out.mGrouping.GetInfo().mLetters);
}

TEST(SettingsLogic, AGroupingSwitchedOffStaysOff)
{
  Settings s;
  s.prefs.mGroupingOn = 0;
  s.Open();
  s.dialog.SetPageData(&s.folders);
  EXPECT_EQ(0, s.folders.letters);
  EXPECT_EQ(0, s.folders.menuEnabled);
  ASSERT_EQ(1, s.dialog.GetPageData(&s.folders));
  EXPECT_EQ(0, s.dialog.mPrefs.mGroupingOn);
  EXPECT_EQ(0, s.folders.HasGroupingChanged());
}

// ---- the store's connection ----

TEST(ABStoreLink, ConnectsOnceSignedIn)
{
  SignedIn s;
  EXPECT_EQ(0, s.db.ABFunctionsEnabled());
  EXPECT_EQ(1, VRX_ABStoreLink::Connect(s.db));
  EXPECT_EQ(1, s.db.ABFunctionsEnabled());
  EXPECT_EQ(s.db.GetABSession(), s.db.GetABSession());
  EXPECT_EQ(1, VRX_ABStoreLink::Connect(s.db));
  OVIAPI_AddressBook b;
  memset(&b, 0, sizeof b);
  strcpy(b.Name, "Mine");
  b.Security = 2;
  OVIAPI_xAddressBookId id = {0, 0};
  s.db.AddressBookCreate(0, b, id);
  EXPECT_NE(0, id.ABId);
}

TEST(ABStoreLink, NotSignedInNothingIsConnected)
{
  Store store;
  CMotifProfile profile{store.profilePath.c_str()};
  TestDatabase db{&profile, store.data, store.index};
  EXPECT_EQ(0, VRX_ABStoreLink::Connect(db));
  EXPECT_EQ(0, db.ABFunctionsEnabled());
}

}  // namespace

}  // namespace book_dialogs_logic_tests
