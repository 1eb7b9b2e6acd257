/* Address books and their entries downloaded into the item cache from the
** address-book store (here the calendar's own local store). */
#include "test_shared_data_fixture.h"

#include "VRX_ABSubRec.h"
#include "VRX_AddressBook.h"
#include "VRX_IdMaps.h"

namespace {

class BookDownloadTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    VRX_SetAppHooks(&hooks);
    VRX_SetDataNotifier(&notices);
    s.db.HostConnectABFromLST();
    session = s.db.GetSession();
    abSession = s.db.GetABSession();
    cache.reset(new VRX_SharedData(s.db, session, abSession));
    ASSERT_EQ(0u, cache->Initialize());
  }
  void TearDown() override
  {
    cache.reset();
    VRX_SetDataNotifier(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  OVIAPI_xAddressBookId NewBook(const char *name)
  {
    OVIAPI_AddressBook b;
    memset(&b, 0, sizeof b);
    strcpy(b.Name, name);
    b.xOwner = s.store.owner;
    OVIAPI_xAddressBookId id = {0, 0};
    s.db.AddressBookCreate(0, b, id);
    return id;
  }
  OVIAPI_xFHId NewEntry(OVIAPI_xAddressBookId book, const char *last)
  {
    OVIAPI_AddressBookEntry e;
    memset(&e, 0, sizeof e);
    strcpy(e.LastName, last);
    strcpy(e.FirstName, "A");
    strcpy(e.BusinessInfo.Company, "Morvane");
    e.xABId = book;
    e.xOwnerId = s.store.owner;
    OVIAPI_xFHId id;
    memset(&id, 0, sizeof id);
    s.db.ABEntryCreate(0, e, id, nullptr);
    return id;
  }
  CountingHooks hooks;
  CacheNotices notices;
  SignedIn s;
  BaseAccess *session = nullptr, *abSession = nullptr;
  std::unique_ptr<VRX_SharedData> cache;
};

TEST_F(BookDownloadTest, ABookAndItsEntries)
{
  const OVIAPI_xAddressBookId id = NewBook("Friends");
  const char *names[] = {"Adams", "Baker", "Clark", "Dunn", "Evans"};
  for (const char *n : names)
    NewEntry(id, n);

  VRX_AddressBook *book = nullptr;
  ASSERT_EQ(0u, cache->DownloadAddressBook(id, book));
  ASSERT_NE(nullptr, book);
  EXPECT_STREQ("Friends", book->mBook.Name);
  EXPECT_EQ(0x1u, book->mModification);

  VRX_XABSubRecMap map;
  ASSERT_EQ(0u, cache->DownloadAddressBookRecords(0, &s.store.owner, id, map));
  ASSERT_EQ(5u, map.GetSize());
  OVIAPI_xFHId fh;
  VRX_ABSubRec *entry = nullptr;
  std::vector<VRX_ABSubRec *> held;
  for (bool more = map.GetFirst(fh, entry); more; more = map.GetNext(fh, entry)) {
    EXPECT_STREQ("Morvane", entry->mEntry.Company);
    EXPECT_EQ(0x1u, entry->mModification);
    entry->AddReference();
    held.push_back(entry);
  }
  book->AddReference();
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  ASSERT_EQ(1u, notices.masks.size());
  EXPECT_EQ((U32)(VRD_DATA_BOOKS | VRD_DATA_ENTRIES), notices.masks[0]);

  // Read again: the unchanged book is not marked, entries always are, and
  // the map takes an entry it already holds once more.
  ASSERT_EQ(0u, cache->DownloadAddressBook(id, book));
  EXPECT_EQ(0u, book->mModification);
  ASSERT_EQ(0u, cache->DownloadAddressBookRecords(0, &s.store.owner, id, map));
  EXPECT_EQ(10u, map.GetSize());
  EXPECT_EQ(0x4u, held[0]->mModification);

  // A refresh by id reads the book from the store.
  OVIAPI_AddressBook changed = book->mBook;
  strcpy(changed.Name, "Family");
  s.db.AddressBookUpdate(0, changed);
  ASSERT_EQ(0u, cache->Refresh(id, 1));
  EXPECT_EQ(0x4u, book->mModification);
  EXPECT_STREQ("Family", book->mBook.Name);
  ASSERT_EQ(0u, cache->Refresh(held[0]->mEntry.xFHId, 2));
  EXPECT_EQ(0x2u, held[0]->mModification);

  cache->RefreshViews(nullptr, 1);
  EXPECT_EQ(1, hooks.errors);   // the deleted entry is still held
  for (VRX_ABSubRec *e : held)
    e->DeleteReference();
  book->DeleteReference();
  cache->RefreshViews(nullptr, 0);
  VRX_AddressBook *gone = nullptr;
  EXPECT_NE(0u, cache->Get(gone, id));
}

TEST_F(BookDownloadTest, AMissingBookThrows)
{
  OVIAPI_xAddressBookId missing = {77, 12};
  VRX_AddressBook *book = nullptr;
  Failure f = Catch([&] { cache->DownloadAddressBook(missing, book); });
  EXPECT_EQ(1003, f.thrown);
  VRX_XABSubRecMap map;
  f = Catch([&] { cache->DownloadAddressBookRecords(0, &s.store.owner, missing, map); });
  EXPECT_EQ(0, f.thrown);   // a book without entries
  EXPECT_EQ(0u, map.GetSize());

  // Without the address-book store the selection fails.
  abSession = nullptr;
  f = Catch([&] { cache->DownloadAddressBookRecords(0, &s.store.owner, missing, map); });
  EXPECT_EQ(1003, f.thrown);
  EXPECT_EQ("VRX_SharedData", f.module);
  EXPECT_EQ(2020, f.label);
  EXPECT_EQ(0, hooks.errors);
}

}  // namespace
