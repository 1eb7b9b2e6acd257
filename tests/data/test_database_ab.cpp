/* The address-book store of the database on a real local store: its
** connection states, sign-in and password, books, entries, streams and
** the personal-entry limit. */
#include "dbtest.h"

namespace {
/* Signed in on one store; the address books live in a second one. */
struct ABStore : SignedIn {
  Store books;
  ABStore()
  {
    db.mData = books.data;
    db.mIndex = books.index;
  }
  void SignInAB()
  {
    db.HostConnectAB();
    db.LoginAB(books.owner, "Secret");
  }
  OVIAPI_xAddressBookId NewBook()
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, "Mine");
    b.xOwner = books.owner;
    OVIAPI_xAddressBookId id = {0, 0};
    db.AddressBookCreate(0, b, id);
    return id;
  }
  OVIAPI_xFHId NewEntry(OVIAPI_xAddressBookId book, const char *last, const char *first)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, last);
    strcpy(e.FirstName, first);
    e.xABId = book;
    e.xOwnerId = books.owner;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    db.ABEntryCreate(0, e, id, nullptr);
    return id;
  }
};
}

TEST(DataDatabaseAB, ConnectSignInAndDisconnect)
{
  ABStore s;
  EXPECT_EQ(0u, s.db.GetABState());
  EXPECT_EQ(0, s.db.ABFunctionsEnabled());
  s.db.HostConnectAB();
  EXPECT_EQ(2u, s.db.GetABState());
  EXPECT_EQ(1, s.db.ABFunctionsEnabled());
  EXPECT_EQ(1, s.db.IsPasswordRequiredAB(s.books.owner));

  Failure f = Catch([&] { s.db.LoginAB(s.books.owner, "wrong"); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_DatabaseAB", f.module);
  EXPECT_EQ(300, f.label);
  EXPECT_EQ(2u, s.db.GetABState()) << "a failed sign-in leaves the state";

  s.db.LoginAB(s.books.owner, "Secret");
  EXPECT_EQ(3u, s.db.GetABState());
  char buffer[32];
  s.db.GetABLoginPassword(buffer);
  EXPECT_STREQ("Secret", buffer);

  s.db.HostDisconnectAB();
  EXPECT_EQ(0u, s.db.GetABState()) << "from signed in to nothing in one call";
  EXPECT_EQ(nullptr, s.db.GetABSession());
  s.db.HostDisconnectAB();
  EXPECT_EQ(0u, s.db.GetABState());
  EXPECT_EQ(3u, s.db.GetState()) << "the calendar is not touched";
}

TEST(DataDatabaseAB, SharingTheCalendarsLocalStore)
{
  SignedIn s;
  s.db.HostConnectABFromLST();
  EXPECT_EQ(3u, s.db.GetABState());
  EXPECT_EQ(s.db.GetSession(), s.db.GetABSession());
  s.db.HostDisconnect();
  EXPECT_EQ(0u, s.db.GetABState()) << "closing the calendar's session ends the shared one";
  EXPECT_EQ(nullptr, s.db.GetABSession());
}

TEST(DataDatabaseAB, EntriesGetABlankForAnEmptyName)
{
  ABStore s;
  s.SignInAB();
  OVIAPI_xAddressBookId book = s.NewBook();
  OVIAPI_xFHId id = s.NewEntry(book, "", "");
  OVIAPI_AddressBookEntry e;
  s.db.ABEntryGetById(id, e);
  EXPECT_STREQ(" ", e.LastName);
  EXPECT_STREQ(" ", e.FirstName);

  OVIAPI_AddressBook got;
  s.db.AddressBookGetById(0, book, got);
  EXPECT_STREQ("Mine", got.Name);
  OVIAPI_xAddressBookId missing = {999, book.NodeId};
  Failure f = Catch([&] { s.db.AddressBookGetById(0, missing, got); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_DatabaseAB", f.module);
  EXPECT_EQ(1050, f.label);
  EXPECT_NE(0u, f.code);
}

TEST(DataDatabaseAB, StreamsAndDuplicates)
{
  ABStore s;
  s.SignInAB();
  OVIAPI_xAddressBookId book = s.NewBook();
  OVIAPI_xFHId id = s.NewEntry(book, "Lee", "Ann");
  U32 marker = 0;
  s.db.ABEntryReplaceStream(0, id, marker, "General notes of Ann");
  EXPECT_NE(0u, marker);
  OVIAPI_AddressBookEntry e;
  s.db.ABEntryGetById(id, e);
  ASSERT_NE(0u, e.GeneralNotes);
  VRX_String text;
  s.db.ABEntryGetStreamAndRetry(0, e, text);
  EXPECT_STREQ("General notes of Ann", text.GetText());
  s.db.ABEntryGetStreamAndRetry(1, e, text);
  EXPECT_STREQ("", text.GetText()) << "no history stream";

  OVIAPI_AddressBookEntry copy;
  OVIAPI_xFHId copyId;
  memset(&copyId, 0, sizeof copyId);
  s.db.ABEntryDuplicate(0, e, copy, copyId);
  EXPECT_FALSE(copyId == id);
  OVIAPI_AddressBookEntry stored;
  s.db.ABEntryGetById(copyId, stored);
  EXPECT_STREQ("Lee", stored.LastName);
  s.db.ABEntryGetStreamAndRetry(0, stored, text);
  EXPECT_STREQ("General notes of Ann", text.GetText()) << "the stream came along";

  U32 size = 77;
  s.db.ABEntryRemoveStream(0, id);
  ERRCODE rc = s.db.ABEntryGetStreamSize(0, id, size);
  EXPECT_EQ(0u, size) << "code " << rc;
}

TEST(DataDatabaseAB, PersonalEntryLimit)
{
  ABStore s;
  s.SignInAB();
  OVIAPI_xAddressBookId book = s.NewBook();
  s.NewEntry(book, "Lee", "Ann");
  s.NewEntry(book, "Kim", "Bo");
  EXPECT_EQ(2u, s.db.CountABEntries(book, s.books.owner));
  const struct { const char *name; U32 limit; int answer; U32 room; } cases[] = {
      {"room for one", 3, 1, 1},
      {"exactly full", 2, 0, 0},
      {"over the limit", 1, 0, 0},
  };
  for (const auto &c : cases) {
    s.db.mMaxPersABEntries = c.limit;
    U32 room = 99;
    EXPECT_EQ(c.answer, s.db.CanAddABEntriesTo(book, s.books.owner, room)) << c.name;
    EXPECT_EQ(c.room, room) << c.name;
  }
}

TEST(DataDatabaseAB, AFailedCountGivesNoRoom)
{
  Store store;
  CMotifProfile profile(store.profilePath.c_str());
  TestDatabase db(&profile);   // no address-book store: every count fails
  U32 room = 99;
  OVIAPI_xAddressBookId book = {1, 12};
  EXPECT_EQ(0, db.CanAddABEntriesTo(book, store.owner, room));
  EXPECT_EQ(0u, room);
  EXPECT_EQ(0u, db.CountABEntries(book, store.owner));
}

TEST(DataDatabaseAB, SelectAndReadBooksInPages)
{
  ABStore s;
  s.SignInAB();
  s.NewBook();
  s.NewBook();
  VRX_ABAutoSet set(s.db.GetABSession());
  VRX_String name("");
  U32 count = 0;
  int flag = 9;
  s.db.AddressBookSelect(0, s.books.owner.NodeId, name, 0, 0, 100, set, count, flag);
  EXPECT_EQ(2u, count);
  EXPECT_EQ(0, flag);
  VRX_XAddressBookMap first, second;
  int end = 9;
  s.db.EnumerateAddressBooks(set, 1, first, end, 1);
  EXPECT_EQ(1u, first.GetSize());
  EXPECT_EQ(0, end);
  s.db.EnumerateAddressBooks(set, 0, second, end, 1);
  EXPECT_EQ(1u, second.GetSize()) << "the second page continues";
  OVIAPI_xAddressBookId a, b;
  OVIAPI_AddressBook book;
  ASSERT_TRUE(first.GetFirst(a, book));
  ASSERT_TRUE(second.GetFirst(b, book));
  EXPECT_FALSE(a == b);
}

TEST(DataDatabaseAB, EntriesReadInPagesUntilTheEnd)
{
  ABStore s;
  s.SignInAB();
  OVIAPI_xAddressBookId book = s.NewBook();
  s.NewEntry(book, "Berg", "Ann");
  s.NewEntry(book, "Dahl", "Bo");
  s.NewEntry(book, "Holm", "Ola");
  VRX_ABAutoSet set(s.db.GetABSession());
  U32 count = 0;
  int flag = 0;
  s.db.ABEntrySelect(0, book, 0, nullptr, "", 0, 0, nullptr, nullptr, set, count, flag);
  ASSERT_EQ(3u, count);
  std::vector<std::pair<U32, int>> pages;
  int end = 0;
  for (int first = 1; !end && pages.size() < 5; first = 0) {
    VRX_XABRecMap page;
    s.db.EnumerateABEntries(set, first, page, end, 2);
    pages.push_back({page.GetSize(), end});
  }
  EXPECT_EQ((std::vector<std::pair<U32, int>>{{2u, 0}, {1u, 1}}), pages)
      << "a page with entries left after it is not the end; the last page is";
}
