/* Tasks, address books and entries in the item cache: merge codes, one
** notice per refresh, collection, whole refreshes, new invitations. */
#include "test_shared_data_fixture.h"

#include "VRX_ABSubRec.h"
#include "VRX_AddressBook.h"
#include "VRX_DateAndTime.h"
#include "VRX_Task.h"

namespace {

using ObjectCacheTest = DownloadTest;

OVIAPI_Task MakeTask(U32 number, const OVIAPI_xItemId &owner)
{
  OVIAPI_Task t;
  memset(&t, 0, sizeof t);
  t.xTaskId = {number, 12};
  t.xOwnerId = owner;
  t.xCreatorId = owner;
  strcpy(t.Description, "Report");
  t.TimeDue = kDayStart + 600;
  t.Priority = 1;
  return t;
}

OVIAPI_AddressBook MakeBook(U32 number)
{
  OVIAPI_AddressBook b;
  memset(&b, 0, sizeof b);
  b.xABId = {number, 12};
  strcpy(b.Name, "Friends");
  return b;
}

OVIAPI_AddressBookSubEntry MakeEntry(U32 number)
{
  OVIAPI_AddressBookSubEntry e;
  memset(&e, 0, sizeof e);
  e.xFHId.HolderNumber = number;
  e.xFHId.NodeId = 12;
  strcpy(e.LastName, "Lee");
  return e;
}

TEST_F(ObjectCacheTest, TaskMergeCodesAndNotices)
{
  OVIAPI_Task rec = MakeTask(1, s.store.owner);
  VRX_Task *t = nullptr;
  ASSERT_EQ(0u, cache->AddOrUpdate(&rec, &t, 0));
  ASSERT_NE(nullptr, t);
  EXPECT_EQ(0x1u, t->mModification);
  EXPECT_EQ((U32)VRD_DATA_TASKS, cache->FindModifications());
  unsigned long code = 0;
  VRX_Task *walked = nullptr;
  ASSERT_EQ(0u, cache->GetFirstModification(&code, &walked));
  EXPECT_EQ(t, walked);
  EXPECT_EQ(0x1u, code);
  EXPECT_EQ(86048u, cache->GetNextModification(&code, &walked));
  t->AddReference();   // a view keeps it

  // Changed before the views were told: still only "added".
  rec.Priority = 5;
  ASSERT_EQ(0u, cache->AddOrUpdate(&rec, nullptr, 1));
  EXPECT_EQ(0x1u, t->mModification);
  EXPECT_EQ(5, t->mTask.Priority);

  ASSERT_EQ(0u, cache->RefreshViews(nullptr, 0));
  ASSERT_EQ(1u, notices.masks.size());
  EXPECT_EQ((U32)VRD_DATA_TASKS, notices.masks[0]);
  EXPECT_EQ(0u, t->mModification);

  // The same record again changes nothing and tells nobody.
  ASSERT_EQ(0u, cache->AddOrUpdate(&rec, nullptr, 0));
  EXPECT_EQ(0u, cache->FindModifications());
  cache->RefreshViews(nullptr, 0);
  EXPECT_EQ(1u, notices.masks.size());

  const struct {
    const char *name;
    void (*change)(OVIAPI_Task &);
    U32 bits;
  } cases[] = {
      {"title", [](OVIAPI_Task &r) { strcpy(r.Description, "Minutes"); }, 0x100000},
      {"priority", [](OVIAPI_Task &r) { r.Priority++; }, 0x200000},
      {"completion", [](OVIAPI_Task &r) { r.CompletionLevel = 50; }, 0x400000},
      {"weight", [](OVIAPI_Task &r) { r.CompletionWeight = 3; }, 0x400000},
      {"started", [](OVIAPI_Task &r) { r.TimeStarted = 9; }, 0x800000},
      {"must start", [](OVIAPI_Task &r) { r.TimeMustStart += 60; }, 0x1800000},
      {"due", [](OVIAPI_Task &r) { r.TimeDue += 60; }, 0x2800000},
      {"reminder type", [](OVIAPI_Task &r) { r.ReminderDue.ReminderType = 8; }, 0x4000000},
      {"reminder length", [](OVIAPI_Task &r) { r.ReminderMustStart.ReminderLen = 30; }, 0x20000000},
      {"attachment", [](OVIAPI_Task &r) { r.AttachedFile.hFileAccess = 7; }, 0x8000000},
      {"comment", [](OVIAPI_Task &r) { r.Comment = 7; }, 0x10000000},
  };
  size_t told = notices.masks.size();
  for (const auto &c : cases) {
    c.change(rec);
    ASSERT_EQ(0u, cache->AddOrUpdate(&rec, nullptr, 1)) << c.name;
    EXPECT_EQ(0x4u | c.bits, t->mModification) << c.name;
    cache->RefreshViews(nullptr, 1);
    EXPECT_EQ(++told, notices.masks.size()) << c.name;
  }

  // A task the cache does not know, reported modified, is not added.
  OVIAPI_Task other = MakeTask(2, s.store.owner);
  VRX_Task *none = t;
  ASSERT_EQ(0u, cache->AddOrUpdate(&other, &none, 1));
  EXPECT_EQ(nullptr, none);
  VRX_Task *missing = t;
  EXPECT_EQ(86160u, cache->Get(&missing, &other.xTaskId));
  t->DeleteReference();
  cache->RefreshViews(nullptr, 0);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(ObjectCacheTest, DeletedTasksAreFreedOnceNobodyHoldsThem)
{
  OVIAPI_Task a = MakeTask(1, s.store.owner), b = MakeTask(2, s.store.owner);
  ASSERT_EQ(0u, LST_TaskAddOrUpdate(session, LST_MODE_ADD, &a));
  ASSERT_EQ(0u, LST_TaskAddOrUpdate(session, LST_MODE_ADD, &b));
  VRX_Task *ta = nullptr, *tb = nullptr;
  ASSERT_EQ(0u, cache->AddOrUpdate(&a, &ta, 0));
  ASSERT_EQ(0u, cache->AddOrUpdate(&b, &tb, 0));
  tb->AddReference();   // held by a view
  cache->RefreshViews(nullptr, 1);

  ASSERT_EQ(0u, cache->Refresh(&a.xTaskId, 2));
  ASSERT_EQ(0u, cache->Refresh(&b.xTaskId, 2));
  EXPECT_EQ(0x2u, tb->mModification);
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 1));
  // The unheld one is gone; the held one stays marked, with an alert.
  VRX_Task *found = nullptr;
  EXPECT_EQ(86160u, cache->Get(&found, &a.xTaskId));
  ASSERT_EQ(0u, cache->Get(&found, &b.xTaskId));
  EXPECT_EQ(0x2u, found->mModification);
  EXPECT_EQ(1, hooks.errors);
  tb->DeleteReference();
  EXPECT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(86160u, cache->Get(&found, &b.xTaskId));

  // A refresh of a task the store does not have fails and marks nothing.
  OVIAPI_xTaskId gone = {55, 12};
  EXPECT_NE(0u, cache->Refresh(&gone, 2));
  EXPECT_EQ(2, hooks.errors);
  EXPECT_EQ(0u, cache->FindModifications());
}

TEST_F(ObjectCacheTest, SuspendedCollectionKeepsTasks)
{
  OVIAPI_Task a = MakeTask(1, s.store.owner);
  ASSERT_EQ(0u, cache->AddOrUpdate(&a, nullptr, 0));
  cache->SuspendCollection(1);
  ASSERT_EQ(0u, cache->RefreshViews(nullptr, 0));
  VRX_Task *found = nullptr;
  EXPECT_EQ(0u, cache->Get(&found, &a.xTaskId));
  cache->SuspendCollection(0);
  ASSERT_EQ(0u, cache->RefreshViews(nullptr, 0));
  EXPECT_EQ(86160u, cache->Get(&found, &a.xTaskId));
}

TEST_F(ObjectCacheTest, BooksAndEntries)
{
  VRX_AddressBook *book = nullptr;
  VRX_ABSubRec *entry = nullptr;
  OVIAPI_AddressBook b = MakeBook(3);
  OVIAPI_AddressBookSubEntry e = MakeEntry(9);
  ASSERT_EQ(0u, cache->AddOrUpdate(b, &book, 0));
  ASSERT_EQ(0u, cache->AddOrUpdate(e, &entry, 0));
  EXPECT_EQ((U32)(VRD_DATA_BOOKS | VRD_DATA_ENTRIES), cache->FindModifications());
  book->AddReference();
  entry->AddReference();
  ASSERT_EQ(0u, cache->RefreshViews(nullptr, 0));
  ASSERT_EQ(1u, notices.masks.size());
  EXPECT_EQ((U32)(VRD_DATA_BOOKS | VRD_DATA_ENTRIES), notices.masks[0]);

  // An unchanged book is not marked; an entry always is.
  ASSERT_EQ(0u, cache->AddOrUpdate(b, nullptr, 1));
  ASSERT_EQ(0u, cache->AddOrUpdate(e, nullptr, 1));
  EXPECT_EQ(0u, book->mModification);
  EXPECT_EQ(0x4u, entry->mModification);
  b.ExtraWord = 5;   // carried, not compared
  ASSERT_EQ(0u, cache->AddOrUpdate(b, nullptr, 1));
  EXPECT_EQ(0u, book->mModification);
  strcpy(b.Name, "Family");
  ASSERT_EQ(0u, cache->AddOrUpdate(b, nullptr, 1));
  EXPECT_EQ(0x4u, book->mModification);
  EXPECT_STREQ("Family", book->mBook.Name);

  unsigned long code = 0;
  VRX_AddressBook *wb = nullptr;
  VRX_ABSubRec *we = nullptr;
  ASSERT_EQ(0u, cache->GetFirstModification(code, wb));
  EXPECT_EQ(book, wb);
  EXPECT_EQ(86048u, cache->GetNextModification(code, wb));
  ASSERT_EQ(0u, cache->GetFirstModification(code, we));
  EXPECT_EQ(entry, we);
  EXPECT_EQ(0x4u, code);

  cache->RefreshViews(nullptr, 0);
  EXPECT_EQ(2u, notices.masks.size());
  book->DeleteReference();
  entry->DeleteReference();
  cache->RefreshViews(nullptr, 0);
  VRX_AddressBook *fb = nullptr;
  VRX_ABSubRec *fe = nullptr;
  EXPECT_NE(0u, cache->Get(fb, b.xABId));
  EXPECT_NE(0u, cache->Get(fe, e.xFHId));
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(ObjectCacheTest, AnEntryRefreshedFromItsFullRecord)
{
  OVIAPI_AddressBookEntry full;
  memset(&full, 0, sizeof full);
  full.xFHId.HolderNumber = 4;
  full.xFHId.NodeId = 12;
  strcpy(full.FirstName, "Ann");
  ASSERT_EQ(0u, cache->Refresh(full, 0));
  VRX_ABSubRec *entry = nullptr;
  ASSERT_EQ(0u, cache->Get(entry, full.xFHId));
  EXPECT_STREQ("Ann", entry->mEntry.FirstName);
  EXPECT_EQ(0x1u, entry->mModification);
  entry->AddReference();
  cache->RefreshViews(nullptr, 1);
  ASSERT_EQ(0u, cache->Refresh(full, 2));
  EXPECT_EQ(0x2u, entry->mModification);
  entry->DeleteReference();   // the list still holds it
  cache->RefreshViews(nullptr, 0);
  EXPECT_NE(0u, cache->Get(entry, full.xFHId));
  EXPECT_EQ(0, hooks.errors);
}

TEST(ABRecToSubRec, FieldsAndCutTexts)
{
  OVIAPI_AddressBookEntry e;
  memset(&e, 'x', sizeof e);   // no text ends inside its field
  e.xFHId.HolderNumber = 7;
  e.xOwnerId = {300, 12};
  e.xABId = {2, 12};
  e.Security = 1;
  e.RelationshipType = 3;
  e.BookMark = 4;
  e.PersonalInfo.BirthDay = {5, 6, 1970};
  strcpy(e.BusinessInfo.Company, "Morvane");
  strcpy(e.BusinessAddress.Zip, "12345");
  strcpy(e.HomeAddress.City, "Lyon");
  memcpy(e.PhoneNumbers.Mobile.Phone, "5551234\0", 8);
  OVIAPI_AddressBookSubEntry s;
  VRX_SharedData::ABRecToSubRec(s, e);
  EXPECT_EQ(7u, s.xFHId.HolderNumber);
  EXPECT_EQ(300, s.xOwnerId.ItemId);
  EXPECT_EQ(2u, s.xABId.ABId);
  EXPECT_EQ(1u, s.Security);
  EXPECT_EQ(3, s.RelationshipType);
  EXPECT_EQ(4, s.BookMark);
  EXPECT_EQ(1970, s.BirthDay.Year);
  EXPECT_EQ(std::string(40, 'x'), s.LastName);   // 41 bytes without a NUL
  EXPECT_EQ(std::string(32, 'x'), s.FirstName);
  EXPECT_EQ(std::string(32, 'x'), s.User2);
  EXPECT_STREQ("Morvane", s.Company);
  EXPECT_STREQ("12345", s.BZip);
  EXPECT_STREQ("Lyon", s.HCity);
  EXPECT_STREQ("5551234", s.Mobile.Phone);
  EXPECT_EQ(0, memcmp(&s.Business, &e.PhoneNumbers.Business, sizeof s.Business));   // copied whole
  EXPECT_EQ(std::string(5, 'x'), s.Extension);
}

TEST_F(ObjectCacheTest, GlobalRefreshReloadsAndCollects)
{
  Store(1, kDayStart + 600, 60, "Morning");
  std::vector<VRX_Event *> objs;
  DownloadDay(kDay, kDay, &objs);
  OVIAPI_Task a = MakeTask(1, s.store.owner);
  ASSERT_EQ(0u, cache->AddOrUpdate(&a, nullptr, 0));
  OVIAPI_AddressBook b = MakeBook(1);
  ASSERT_EQ(0u, cache->AddOrUpdate(b, nullptr, 0));

  int nested = -1;
  notices.during = [&] {
    // A view reloading from its notice neither notifies nor collects.
    nested = (int)cache->RefreshViews(nullptr, 0);
  };
  ASSERT_EQ(0u, cache->GlobalRefresh());
  EXPECT_EQ(1, notices.pre);
  EXPECT_EQ(1, notices.global);
  EXPECT_EQ(0, nested);
  EXPECT_EQ(0u, notices.masks.size());
  // Event and task lists were flushed without a notice; the book waits.
  EXPECT_EQ((U32)VRD_DATA_BOOKS, cache->FindModifications());
  EXPECT_EQ(0u, cache->CountOccurrences());
  VRX_Task *t = nullptr;
  EXPECT_EQ(86160u, cache->Get(&t, &a.xTaskId));

  ASSERT_EQ(0u, cache->RefreshAddressBooks());
  EXPECT_EQ(1, notices.books);
  EXPECT_EQ(0u, cache->FindModifications());
  VRX_AddressBook *fb = nullptr;
  EXPECT_NE(0u, cache->Get(fb, b.xABId));   // collected
  notices.during = nullptr;
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(ObjectCacheTest, NewInvitationsOfTheLastWeek)
{
  const U32 today = GetTodayStartTime();
  notifyType = 1;   // told through the agenda
  creation = 5000000;
  Store(1, today + 1440 + 600, 60, "Invitation", LST_MODE_ADD, 0, 0);
  creation = 6000000;
  Store(2, today + 600, 60, "Answered");
  HLIST items = OwnerList();
  int hasNew = -1;
  ASSERT_EQ(0u, cache->CheckForNewEntries(&hasNew, items));
  EXPECT_EQ(1, hasNew);
  ASSERT_EQ(0u, cache->CheckForNewEntries(&hasNew, items, 5000000));
  EXPECT_EQ(1, hasNew);
  ASSERT_EQ(0u, cache->CheckForNewEntries(&hasNew, items, 5000001));
  EXPECT_EQ(0, hasNew);   // only the answered one is newer
  EXPECT_EQ(0u, cache->CountOccurrences());   // nothing is cached

  MV_ListDestroy(&items);
  EXPECT_EQ(0, hooks.errors);
}

TEST_F(ObjectCacheTest, AnInvitationOlderThanAWeekDoesNotCount)
{
  const U32 today = GetTodayStartTime();
  notifyType = 1;
  Store(3, today - 8 * 1440, 60, "Old", LST_MODE_ADD, 0, 0);
  HLIST items = OwnerList();
  int hasNew = -1;
  ASSERT_EQ(0u, cache->CheckForNewEntries(&hasNew, items));
  EXPECT_EQ(0, hasNew);
  ASSERT_EQ(0u, cache->CheckForNewEntries(&hasNew, items, 0));
  EXPECT_EQ(0, hasNew);
  MV_ListDestroy(&items);
  EXPECT_EQ(0, hooks.errors);
}

}  // namespace
