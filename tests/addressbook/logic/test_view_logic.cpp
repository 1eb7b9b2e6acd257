/* The address-book preferences read from the profile, the shared text
** formatting, the sort keys of a window's frame, and the view's logic over
** a local book: what leaving an edited entry writes, a failed write that
** keeps the edit, the entry limit asked before duplicating, a blank last
** name, and the column texts. */
#include "ab_fixture.h"

#include <fstream>
#include <sstream>

#include "CMotifProfile.h"
#include "VRX_AdBookPrefs.h"
#include "VRX_AddressBook.h"
#include "morvane/list.h"

namespace view_logic_tests {

using namespace abtest;

namespace {

void WriteFile(const std::string &path, const char *text)
{
  std::ofstream out(path, std::ios::trunc);
  out << text;
}

std::string ReadFile(const std::string &path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

OVIAPI_Telephone Phone(const char *country, const char *area, const char *number)
{
  OVIAPI_Telephone t;
  memset(&t, 0, sizeof t);
  strcpy(t.Country, country);
  strcpy(t.Area, area);
  strcpy(t.Phone, number);
  return t;
}

/* The view logic over the fake rows: the names "typed" and the alerts. */
struct LogicView : VRX_AddrBookView {
  FakeABList *list;
  std::string last, first;
  bool typed = false;
  int answer = 1;
  std::vector<std::string> questions, infos, errors;
  LogicView(VRX_AddrBookFrame &frame, FakeABList &l) : VRX_AddrBookView(frame), list(&l) {}
  VRX_AddrBookListBox *GetListBox() override { return list; }
  int ShowABRecDialog(OVIAPI_AddressBookEntry &, int) override { return 0; }
  int DisplayDeleteWarning() override { return 1; }
  int AskQuestion(const VRX_String &text) override
  {
    questions.push_back(text.GetText());
    return answer;
  }
  void ShowInformation(const VRX_String &text) override { infos.push_back(text.GetText()); }
  void ShowError(const VRX_String &text) override { errors.push_back(text.GetText()); }
  void GetNames(VRX_String &l, VRX_String &f) override
  {
    if (!typed) return VRX_AddrBookView::GetNames(l, f);
    l = last.c_str();
    f = first.c_str();
  }
  /* The fields listed at the last collect (the write follows the last). */
  std::vector<std::string> listed;
  int GetData() override;
  OVIAPI_AddressBookEntry &Buffer() { return mRecord; }
  HLIST Fields() const { return mChangedFields; }
  void Type(const char *l, const char *f)
  {
    typed = true;
    last = l;
    first = f;
  }
};

std::vector<std::string> FieldNames(HLIST list);

int LogicView::GetData()
{
  const int rc = VRX_AddrBookView::GetData();
  listed = FieldNames(mChangedFields);
  return rc;
}

/* A frame with the book loaded, its view over the fake rows. */
struct Window {
  FakeABList list;
  std::unique_ptr<VRX_AddrBookFrame> frame;
  std::unique_ptr<LogicView> view;
  explicit Window(ABStore &st)
  {
    frame.reset(new VRX_AddrBookFrame(st.s.db, st.s.store.owner, st.book));
    EXPECT_EQ(1, frame->LoadBook());
    view.reset(new LogicView(*frame, list));
    view->Initialise();
  }
  ~Window() { list.DeleteTree(); }
  VRX_ABGroupFolder *Group(const char *name)
  {
    for (VRX_Folder *c = list.GetRootFolder()->GetFirstChild(); c; c = c->GetNextSibling()) {
      auto *f = static_cast<VRX_AddrBookFolder *>(c);
      if (f->GetFolderType() == VRX_AddrBookFolder::kGroup &&
          static_cast<VRX_ABGroupFolder *>(f)->GetName().Compare(name) == 0)
        return static_cast<VRX_ABGroupFolder *>(f);
    }
    return nullptr;
  }
  VRX_ABEntryFolder *Entry(VRX_Folder *group, const char *last)
  {
    for (VRX_Folder *c = group->GetFirstChild(); c; c = c->GetNextSibling()) {
      auto *e = static_cast<VRX_ABEntryFolder *>(c);
      if (!strcmp(e->GetRecord()->mEntry.LastName, last)) return e;
    }
    return nullptr;
  }
  /* The node alone selected, and the view told. */
  void Choose(VRX_Folder *folder)
  {
    list.rows.selected.clear();
    if (folder) list.rows.selected.insert(folder);
    view->OnSelectionChanged();
  }
};

std::vector<std::string> FieldNames(HLIST list)
{
  std::vector<std::string> out;
  char name[65];
  memset(name, 0, sizeof name);
  for (ERRCODE rc = MV_ListGetFirst(list, name, nullptr); rc == 0; rc = MV_ListGetNext(list, name, nullptr))
    out.push_back(name);
  return out;
}

OVIAPI_AddressBookEntry Stored(ABStore &st, const OVIAPI_xFHId &id)
{
  OVIAPI_AddressBookEntry e;
  memset(&e, 0, sizeof e);
  st.s.db.ABEntryGetById(id, e);
  return e;
}

}  // namespace

TEST(AdBookPrefsRead, ColumnsSortAndGroupingAlwaysTheDefaults)
{
  ABStore st;
  WriteFile(st.s.store.profilePath, "[AdBook Prefs]\nNumColumns = 5\nCurLocation = 2\nLocation2ID = 3\n"
                                    "Location2Name = Office\n");
  CMotifProfile profile(st.s.store.profilePath.c_str());
  VRX_ADBOOK_PREFS prefs;
  prefs.mColumns[0] = VRX_ADBOOK_PREFS::COL_EMAIL1;
  prefs.mSortKeys[1] = 2;
  prefs.mLocation.country = 9;
  VRX_AdBookPrefs::Read(profile, prefs);
  EXPECT_EQ(3, prefs.mColumnCount) << "the stored count is not used";
  const int columns[6] = {1, 8, 10, 0, 0, 0};
  for (int i = 0; i < 6; i++) EXPECT_EQ(columns[i], (int)prefs.mColumns[i]) << i;
  EXPECT_EQ(0, prefs.mSortKeys[0]);
  EXPECT_EQ(-1, prefs.mSortKeys[1]);
  EXPECT_EQ(-1, prefs.mSortKeys[2]);
  EXPECT_EQ(2u, (unsigned)prefs.mGrouping.GetInfo().mColumn);
  EXPECT_EQ(3u, (unsigned)prefs.mGrouping.GetInfo().mLetters);
  EXPECT_EQ(1, prefs.mGroupingOn);
  EXPECT_EQ(1, VRX_AdBookPrefs::IsInitialised());
  // location 2 whose ID key says 3: no location, a zeroed record
  EXPECT_EQ(0, prefs.mCurrentLocation);
  const OVIAPI_UserLocationPrefs zero = OVIAPI_UserLocationPrefs();
  EXPECT_EQ(0, memcmp(&zero, &prefs.mLocation, sizeof zero));
}

TEST(AdBookPrefsRead, TheCurrentLocationAndItsWrittenKeys)
{
  ABStore st;
  WriteFile(st.s.store.profilePath,
            "[AdBook Prefs]\nCurLocation = 4\nLocation4ID = 4\nLocation4Name = Home office\n"
            "Location4Country = 44\nLocation4AreaCode = 0207\nLocation4OutLine = 9\nLocation4DialMethod = 1\n"
            "Location4InCardCardId = 12\nLocation4OutCardCardId = 13\nLocation4InCountryPrefix = 0\n"
            "Location4OutCountryPrefix = 00\nLocation4Prefs = 7\n");
  VRX_ADBOOK_PREFS prefs;
  {
    CMotifProfile profile(st.s.store.profilePath.c_str());
    VRX_AdBookPrefs::Read(profile, prefs);
  }
  const OVIAPI_UserLocationPrefs &l = prefs.mLocation;
  EXPECT_EQ(4, prefs.mCurrentLocation);
  EXPECT_EQ(4, l.xUserLocationId.LocationId);
  EXPECT_STREQ("Home office", l.name);
  EXPECT_EQ(44, l.country);
  EXPECT_STREQ("0207", l.areaCode);
  EXPECT_STREQ("9", l.outLine);
  EXPECT_EQ(1, l.dialMethod);
  EXPECT_EQ(12u, l.inCountryCardId.CardId);
  EXPECT_EQ(13u, l.outCountryCardId.CardId);
  EXPECT_STREQ("0", l.inCountryPrefix);
  EXPECT_STREQ("00", l.outCountryPrefix);
  EXPECT_EQ(7u, l.prefs);

  OVIAPI_UserLocationPrefs other = l;
  other.xUserLocationId.LocationId = 6;
  strcpy(other.name, "Lab");
  VRX_AdBookPrefs::WriteLocation(st.s.db, other);
  const std::string text = ReadFile(st.s.store.profilePath);
  const char *const lines[] = {"Location6ID = 6\n",          "Location6Name = Lab\n",
                               "Location6Country = 44\n",    "Location6AreaCode = 0207\n",
                               "Location6OutLine = 9\n",     "Location6DialMethod = 1\n",
                               "Location6InCardCardId = 12\n", "Location6OutCardCardId = 13\n",
                               "Location6InCountryPrefix = 0\n", "Location6OutCountryPrefix = 00\n",
                               "Location6Prefs = 7\n"};
  const size_t at = text.find("[AdBook Prefs]\n");
  ASSERT_NE(std::string::npos, at) << text;
  for (const char *line : lines) EXPECT_NE(std::string::npos, text.find(line, at)) << line << " in\n" << text;
}

TEST(AdBookPrefsFormat, TelephoneNumbersAndRelationships)
{
  ABStore st;
  struct Case {
    const char *country, *area, *number, *extension, *text;
  } cases[] = {
      {"1", "415", "555 0100", "12", "1-415-555 0100 Ext.12"},
      {"", "415", "555 0100", nullptr, "415-555 0100"},
      {"", "415", "555 0100", "", "415-555 0100"},
      {"", "", "555 0100", nullptr, "555 0100"},
      {"", "", "", nullptr, ""},
      {"", "415", "", nullptr, "415-"},
  };
  for (const Case &c : cases) {
    VRX_String text;
    VRX_AdBookPrefs::FormatPhoneNumber(Phone(c.country, c.area, c.number), c.extension, text);
    EXPECT_STREQ(c.text, text.GetText()) << c.text;
  }
  VRX_String relation;
  VRX_AdBookPrefs::FormatRelation(8, relation);
  EXPECT_STREQ("Personal Friend", relation.GetText()) << "the field table's numbering";
  EXPECT_LT(ABRecCompareRelation(2, 1), 0) << "Customer before Supplier";
  EXPECT_GT(ABRecCompareRelation(1, 2), 0);
}

TEST(AddrBookFrame, SetPrimarySortMovesTheKeysDown)
{
  ABStore st;
  struct Case {
    S16 before[3];
    U16 column;
    int changed;
    S16 after[3];
  } cases[] = {
      {{0, 2, -1}, 2, 1, {2, 0, -1}},
      {{0, 2, 3}, 4, 1, {4, 0, 2}},
      {{0, 2, 3}, 0, 0, {0, 2, 3}},
      {{0, -1, -1}, 1, 1, {1, 0, -1}},
      {{0, 2, 3}, 3, 1, {3, 0, 2}},
  };
  VRX_AddrBookFrame frame(st.s.db, st.s.store.owner, st.book);
  for (const Case &c : cases) {
    memcpy(frame.GetPrefs().mSortKeys, c.before, sizeof c.before);
    EXPECT_EQ(c.changed, frame.SetPrimarySort(c.column)) << c.column;
    for (int i = 0; i < 3; i++) EXPECT_EQ(c.after[i], frame.GetPrefs().mSortKeys[i]) << c.column << " key " << i;
  }
}

TEST(AddrBookFrame, LoadingDecidesWhetherTheBookMayBeChanged)
{
  ABStore st;
  VRX_AddrBookFrame personal(st.s.db, st.s.store.owner, st.book);
  EXPECT_EQ(1, personal.LoadBook());
  EXPECT_EQ(1, personal.IsWritable()) << "a personal book always";
  EXPECT_STREQ("Friends", personal.GetBookRecord().Name);

  const OVIAPI_xAddressBookId company = st.NewBook("Company", 1);
  VRX_AddrBookFrame pub(st.s.db, st.s.store.owner, company);
  EXPECT_EQ(1, pub.LoadBook());
  EXPECT_EQ(0, pub.IsWritable()) << "a public book without the system operator's grant";
}

TEST(AddrBookViewLogic, LeavingAnEditedEntryWritesOnlyTheChangedFields)
{
  ABStore st;
  const OVIAPI_xFHId adams = st.Entry("Adams", "Amy", "Acme");
  const OVIAPI_xFHId baker = st.Entry("Baker", "Bob", "Builders");
  Window w(st);
  VRX_ABGroupFolder *abc = w.Group("ABC");
  ASSERT_NE(nullptr, abc);
  abc->Expand();
  w.Choose(w.Entry(abc, "Adams"));
  ASSERT_EQ(1, w.view->mEntryOnForm);
  EXPECT_STREQ("Adams", w.view->Buffer().LastName);

  // the last name typed anew
  w.view->Type("Adamson", "Amy");
  w.Choose(w.Entry(abc, "Baker"));
  EXPECT_EQ(std::vector<std::string>{"LASTNAME"}, w.view->listed) << "the list the write was given";
  EXPECT_STREQ("Baker", w.view->Buffer().LastName) << "the second entry shown";
  const OVIAPI_AddressBookEntry a = Stored(st, adams);
  EXPECT_STREQ("Adamson", a.LastName);
  EXPECT_STREQ("Amy", a.FirstName);
  EXPECT_STREQ("Acme", a.BusinessInfo.Company);
  EXPECT_TRUE(FieldNames(w.view->Fields()).empty()) << "emptied after the write";

  // nothing typed: nothing written
  w.view->Type("Baker", "Bob");
  w.Choose(nullptr);
  EXPECT_EQ(0, w.view->mEntryOnForm);
  EXPECT_STREQ("Builders", Stored(st, baker).BusinessInfo.Company);
}

TEST(AddrBookViewLogic, AFailedWriteKeepsTheEditAndItsFields)
{
  ABStore st;
  const OVIAPI_xFHId adams = st.Entry("Adams", "Amy");
  st.Entry("Baker", "Bob");
  Window w(st);
  VRX_ABGroupFolder *abc = w.Group("ABC");
  abc->Expand();
  w.Choose(w.Entry(abc, "Adams"));
  // the entry goes from the store behind the window's back
  OVIAPI_xFHId gone = adams;
  st.s.db.ABEntryDeleteById(0, gone);
  w.view->Type("Adamson", "Amy");
  w.Choose(w.Entry(abc, "Baker"));
  EXPECT_EQ(1, w.view->mEntryOnForm);
  EXPECT_STREQ("Adamson", w.view->Buffer().LastName) << "the form keeps what was typed";
  EXPECT_EQ(1, w.view->IsChanged());
  EXPECT_EQ(std::vector<std::string>{"LASTNAME"}, FieldNames(w.view->Fields()));
}

TEST(AddrBookViewLogic, ABlankLastNameShowsEmptyAndIsNotRewritten)
{
  ABStore st;
  const OVIAPI_xFHId id = st.Entry(" ", "Cher");
  Window w(st);
  VRX_ABGroupFolder *other = w.Group("Other");
  ASSERT_NE(nullptr, other);
  other->Expand();
  ASSERT_NE(nullptr, other->GetFirstChild());
  w.Choose(other->GetFirstChild());
  ASSERT_EQ(1, w.view->mEntryOnForm);
  w.view->Type("", "Cher");
  w.view->GetData();
  EXPECT_EQ(0, w.view->IsChanged()) << "an empty field over a stored blank is no change";
  EXPECT_TRUE(FieldNames(w.view->Fields()).empty());
  EXPECT_STREQ(" ", w.view->Buffer().LastName);
  w.Choose(nullptr);
  EXPECT_STREQ(" ", Stored(st, id).LastName);
}

TEST(AddrBookViewLogic, DuplicatingMoreThanTheRoomAsksFirst)
{
  ABStore st;
  for (const char *name : {"Adams", "Baker", "Clark", "Cole", "Abel"}) st.Entry(name);
  Window w(st);
  const U32 before = st.s.db.CountABEntries(st.book, st.s.store.owner);
  ASSERT_EQ(5u, before);
  st.s.db.mMaxPersABEntries = before + 3;
  w.list.rows.selected.insert(w.Group("ABC"));
  w.view->answer = 1;
  w.view->DuplicateSelectedEntry();
  ASSERT_EQ(1u, w.view->questions.size());
  VRX_String expected;
  VRX_String kind;
  kind.Load(VRX_AddrBookView::kPersonalKind);
  expected.Format(VRX_AddrBookView::kAskLimit, 5, 8, kind.GetText(), 3);
  EXPECT_EQ(expected.GetText(), w.view->questions[0]);
  EXPECT_NE(std::string::npos, w.view->questions[0].find("personal")) << w.view->questions[0];
  EXPECT_EQ(8u, st.s.db.CountABEntries(st.book, st.s.store.owner)) << "exactly three copies";

  // no room left: the error, nothing added
  w.view->DuplicateSelectedEntry();
  ASSERT_EQ(1u, w.view->errors.size());
  EXPECT_NE(std::string::npos, w.view->errors[0].find("8")) << w.view->errors[0];
  EXPECT_EQ(8u, st.s.db.CountABEntries(st.book, st.s.store.owner));

  // answered No: nothing added
  st.s.db.mMaxPersABEntries = 10;
  w.view->answer = 0;
  w.view->DuplicateSelectedEntry();
  EXPECT_EQ(2u, w.view->questions.size());
  EXPECT_EQ(8u, st.s.db.CountABEntries(st.book, st.s.store.owner));
}

TEST(AddrBookViewLogic, ColumnTexts)
{
  OVIAPI_AddressBookSubEntry e;
  memset(&e, 0, sizeof e);
  strcpy(e.LastName, "Adams");
  strcpy(e.FirstName, "Amy");
  strcpy(e.Company, "Acme");
  strcpy(e.BCity, "Leeds");
  strcpy(e.HZip, "LS1");
  e.Business = Phone("44", "113", "496 0000");
  strcpy(e.Extension, "12");
  struct Case {
    int kind;
    const char *text;
  } cases[] = {{2, "Adams"}, {3, "Amy"}, {8, "Acme"}, {10, "44-113-496 0000"}, {11, "12"}, {15, "Leeds"},
               {23, "LS1"}, {24, "kept"}, {25, "kept"}, {0, "kept"}};
  for (const Case &c : cases) {
    VRX_String text("kept");
    VRX_AddrBookView::FormatColumnString(e, static_cast<VRX_ADBOOK_PREFS::VRX_ABRec_Column>(c.kind), text);
    EXPECT_STREQ(c.text, text.GetText()) << c.kind;
  }
}

}  // namespace view_logic_tests
