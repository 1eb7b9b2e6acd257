/* The rights book without X over a fake server of security records:
** loading, giving and removing rights, deleting grantees and the order in
** which OK writes; and the masks of the four pages, as tables. */
#include <gtest/gtest.h>

// The records before the X headers: Xlib defines Status as a macro.
#include "dialogs/logic/accr_env.h"

namespace access_rights_book_tests {

using namespace accrtest;

namespace {

typedef VRX_AccR_Book B;

struct BookTest : ::testing::Test {
  Offline off;
  CountingHooks alerts;
  std::unique_ptr<Book> book;
  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    book.reset(new Book(*off.db, true));
    book->names = {{310, "Bob Builder"}, {312, "Carol King"}, {320, "Dan Dare"}, {321, "Eve Early"}};
  }
  void TearDown() override { VRX_SetAppHooks(nullptr); }
  /* The four default records and a few grantees of user 300. */
  void Seed(U32 defaultDesignate)
  {
    book->server = {Record(300, 0, 2, defaultDesignate), Record(300, 0, 1, 0x1), Record(300, 0, 3, 0x1),
                    Record(300, 0, 6, 0x0), Record(300, 310, 2, 0x0), Record(300, 310, 1, 0x3),
                    Record(300, 200, 1, 0x3), Record(300, 311, 4, 0x5), Record(300, 312, 6, 0x1),
                    Record(301, 321, 1, 0x3)};
  }
  unsigned long Mask(int type, U16 grantee)
  {
    OVIAPI_ItemSecurity r;
    return book->GetRecord(type, Id(grantee), r) ? r.Field1 : 0xDEADu;
  }
};

TEST_F(BookTest, LoadingListsTheGranteesUnderTheDefaultEntry)
{
  Seed(0x3);
  book->InitDialog();
  EXPECT_EQ(book->calls, (std::vector<std::string>{"read"}));
  // 200 is one of the node's own items, type 4 is no type of the book,
  // 321 was granted by another user.
  EXPECT_EQ(book->list.Texts(), (std::vector<std::string>{"Default: Any unlisted person", "Bob Builder", "Carol King"}));
  OVIAPI_xItemId first;
  book->list.GetData(0, first);
  EXPECT_TRUE(first == kNobody);
  // The stored default designate mask is held at No Rights, bit 0x1 kept;
  // a grantee's own designate mask is left as stored.
  EXPECT_EQ(Mask(B::eDesignate, 0), 0x3FFFFDu);
  EXPECT_EQ(Mask(B::eDesignate, 310), 0x0u);
  EXPECT_EQ(Mask(B::eViewing, 310), 0x3u);
  OVIAPI_ItemSecurity r;
  EXPECT_FALSE(book->GetRecord(B::eViewing, Id(200), r));
  EXPECT_EQ(alerts.errors, 0);

  // The current grantee's rights: his own, else the default entry's.
  unsigned long mask = 0;
  int defaultEntry = -1, useDefaults = -1;
  book->Select("Carol King");
  book->GetCurrentItemSec(B::eViewing, mask, defaultEntry, useDefaults);
  EXPECT_EQ(mask, 0x1u);
  EXPECT_EQ(useDefaults, 1);
  EXPECT_EQ(defaultEntry, 0);
  book->GetCurrentItemSec(B::eScheduling, mask, defaultEntry, useDefaults);
  EXPECT_EQ(mask, 0x1u);
  EXPECT_EQ(useDefaults, 0);
  book->Select("Default: Any unlisted person");
  book->GetCurrentItemSec(B::eDesignate, mask, defaultEntry, useDefaults);
  EXPECT_EQ(mask, 0x3FFFFDu);
  EXPECT_EQ(defaultEntry, 1);
  EXPECT_EQ(useDefaults, 0);
}

TEST_F(BookTest, AStoredDefaultDesignateOfZeroBecomesNoRights)
{
  Seed(0x0);
  book->InitDialog();
  EXPECT_EQ(Mask(B::eDesignate, 0), 0x3FFFFCu);
  // Bits above 0x200000 stay too.
  book.reset(new Book(*off.db, true));
  book->server = {Record(300, 0, 2, 0x80400002u)};
  book->InitDialog();
  EXPECT_EQ(Mask(B::eDesignate, 0), 0x807FFFFCu);
}

TEST_F(BookTest, NothingGrantedShowsTheDefaultRightsAndWritesNoDefault)
{
  book->InitDialog();
  EXPECT_EQ(book->list.Texts(), (std::vector<std::string>{"Default: Any unlisted person"}));
  EXPECT_EQ(alerts.errors, 0);   // no missing-record failure
  unsigned long mask = 0;
  for (int t = 0; t < 4; t++) {
    book->GetDefaultRights(t, mask);
    EXPECT_EQ(mask, B::NoRecordMask(t)) << t;
  }
  EXPECT_EQ(B::NoRecordMask(B::eDesignate), 0x3FFFFCu);
  EXPECT_EQ(B::NoRecordMask(B::eTasks), 0x1u);
  book->Select("Default: Any unlisted person");
  int defaultEntry = 0, useDefaults = -1;
  book->GetCurrentItemSec(B::eViewing, mask, defaultEntry, useDefaults);
  EXPECT_EQ(useDefaults, 0);   // editable like any default record

  // Untouched, OK leaves the server without default records.
  book->calls.clear();
  book->OnOk();
  EXPECT_EQ(book->calls, (std::vector<std::string>{"delete 2 0", "delete 1 0", "delete 3 0", "delete 6 0"}));
  EXPECT_TRUE(book->server.empty());
  EXPECT_EQ(alerts.errors, 0);

  // Changed on its page, the default is created.
  book.reset(new Book(*off.db, true));
  book->InitDialog();
  book->Select("Default: Any unlisted person");
  book->UpdateView(0x3);
  book->OnOk();
  EXPECT_EQ(book->calls, (std::vector<std::string>{"read", "delete 2 0", "update 1 0", "create 1 0", "delete 3 0",
                                                   "delete 6 0"}));
  ASSERT_NE(book->OnServer(1, 0), nullptr);
  EXPECT_EQ(book->OnServer(1, 0)->Field1, 0x3u);
  EXPECT_EQ(alerts.errors, 0);
}

TEST_F(BookTest, GivingAndRemovingRights)
{
  Seed(0x3);
  book->InitDialog();
  book->Select("Bob Builder");
  // A loaded record changes in place.
  book->UpdateView(0x1);
  EXPECT_EQ(Mask(B::eViewing, 310), 0x1u);
  EXPECT_FALSE(book->IsAdded(B::eViewing, Id(310)));
  // Removed, it is to be deleted; given again, it is updated instead.
  book->RemoveCurrentRights(B::eViewing);
  EXPECT_TRUE(book->IsRemoved(B::eViewing, Id(310)));
  unsigned long mask = 0;
  EXPECT_EQ(book->RetView(mask), 0);
  EXPECT_EQ(mask, 0x1u);   // the default entry's
  book->UpdateView(0x3);
  EXPECT_FALSE(book->IsRemoved(B::eViewing, Id(310)));
  EXPECT_FALSE(book->IsAdded(B::eViewing, Id(310)));
  OVIAPI_ItemSecurity r;
  ASSERT_TRUE(book->GetRecord(B::eViewing, Id(310), r));
  EXPECT_EQ(r.Key.Type, 1u);
  EXPECT_TRUE(r.Key.xGrantor == Id(300));

  // A record made here is added; removed again it is forgotten.
  book->UpdateTasks(0x6);
  ASSERT_TRUE(book->GetRecord(B::eTasks, Id(310), r));
  EXPECT_EQ(r.Field1, 0x6u);
  EXPECT_EQ(r.Key.Type, 3u);
  EXPECT_EQ(r.Field2 + r.Field3 + r.Field4, 0u);
  EXPECT_TRUE(book->IsAdded(B::eTasks, Id(310)));
  book->RemoveCurrentRights(B::eTasks);
  EXPECT_FALSE(book->IsAdded(B::eTasks, Id(310)));
  EXPECT_FALSE(book->IsRemoved(B::eTasks, Id(310)));
  EXPECT_FALSE(book->GetRecord(B::eTasks, Id(310), r));
  // A grantee without an own record is left alone.
  book->RemoveCurrentRights(B::eScheduling);
  EXPECT_FALSE(book->IsRemoved(B::eScheduling, Id(310)));
}

TEST_F(BookTest, OkDeletesTheRemovedThenWritesEveryRowInTypeOrder)
{
  Seed(0x3);
  book->server.push_back(Record(300, 312, 3, 0x7));
  book->InitDialog();
  OVIAPI_Item dan, eve;
  memset(&dan, 0, sizeof dan);
  memset(&eve, 0, sizeof eve);
  dan.ItemKey = Id(320);
  eve.ItemKey = Id(321);
  book->searchResult = {dan, eve};
  book->OnSearch();
  EXPECT_EQ(book->list.Texts(), (std::vector<std::string>{"Default: Any unlisted person", "Bob Builder",
                                                           "Carol King", "Dan Dare", "Eve Early"}));
  book->Select("Bob Builder");
  book->RemoveCurrentRights(B::eDesignate);
  book->Select("Carol King");
  book->RemoveCurrentRights(B::eScheduling);
  book->RemoveCurrentRights(B::eTasks);
  book->Select("Dan Dare");
  book->UpdateView(0x1);   // created here
  // Eve is listed and never touched.
  book->calls.clear();
  book->OnOk();
  const std::vector<std::string> expected = {
      // removed: designate, tasks, scheduling, viewing
      "delete 2 310", "delete 3 312", "delete 6 312",
      // the default entry, every type, changed or not
      "update 2 0", "update 1 0", "update 3 0", "update 6 0",
      // Bob: his removed designate record is gone already (78411 ignored)
      "delete 2 310", "update 1 310", "delete 3 310", "delete 6 310",
      "delete 2 312", "delete 1 312", "delete 3 312", "delete 6 312",
      // Dan: the update finds nothing, so the record is created
      "delete 2 320", "update 1 320", "create 1 320", "delete 3 320", "delete 6 320",
      // Eve: only the four deletes
      "delete 2 321", "delete 1 321", "delete 3 321", "delete 6 321"};
  EXPECT_EQ(book->calls, expected);
  EXPECT_EQ(alerts.errors, 0);
  ASSERT_NE(book->OnServer(2, 0), nullptr);
  EXPECT_EQ(book->OnServer(2, 0)->Field1, 0x3FFFFDu);   // saved as shown
  EXPECT_EQ(book->OnServer(2, 310), nullptr);
  ASSERT_NE(book->OnServer(1, 320), nullptr);
  EXPECT_EQ(book->OnServer(1, 320)->Field1, 0x1u);
  EXPECT_NE(book->OnServer(1, 200), nullptr);   // the reserved grantee's record stays
  EXPECT_TRUE(book->list.rows.empty());
}

TEST_F(BookTest, AFailedUpdateIsReportedAndTheOthersGoOn)
{
  Seed(0x3);
  book->InitDialog();
  book->failUpdate = 0x17E01;   // any code but 78411
  book->calls.clear();
  book->OnOk();
  int updates = 0;
  for (const std::string &c : book->calls) updates += c.rfind("update", 0) == 0;
  EXPECT_EQ(updates, 7);   // four of the default entry, two of Bob, one of Carol
  EXPECT_EQ(alerts.errors, 7);
}

TEST_F(BookTest, DeletingGrantees)
{
  Seed(0x3);
  book->InitDialog();
  OVIAPI_Item dan;
  memset(&dan, 0, sizeof dan);
  dan.ItemKey = Id(320);
  book->searchResult = {dan};
  book->OnSearch();
  book->Select("Dan Dare");
  book->UpdateSched(0x0);
  // The last row goes: the new last row is current.
  book->OnDelete();
  EXPECT_EQ(book->list.Texts(), (std::vector<std::string>{"Default: Any unlisted person", "Bob Builder", "Carol King"}));
  EXPECT_TRUE(book->GetCurrentGrantee() == Id(312));
  EXPECT_EQ(book->list.Selected(), (std::vector<unsigned short>{2}));
  EXPECT_FALSE(book->IsAdded(B::eScheduling, Id(320)));
  EXPECT_FALSE(book->IsRemoved(B::eScheduling, Id(320)));
  // Another row goes: the row that took its place is current.
  book->Select("Bob Builder");
  book->OnDelete();
  EXPECT_TRUE(book->GetCurrentGrantee() == Id(312));
  EXPECT_EQ(book->list.Selected(), (std::vector<unsigned short>{1}));
  EXPECT_TRUE(book->IsRemoved(B::eDesignate, Id(310)));
  EXPECT_TRUE(book->IsRemoved(B::eViewing, Id(310)));
  // The default entry is never deleted.
  book->Select("Default: Any unlisted person");
  book->OnDelete();
  EXPECT_EQ(book->list.Texts().size(), 2u);
  book->calls.clear();
  book->OnOk();
  // Bob's loaded records are deleted although his row is gone; Dan's
  // record never reached the server, and nothing is sent for him.
  EXPECT_EQ(std::vector<std::string>(book->calls.begin(), book->calls.begin() + 2),
            (std::vector<std::string>{"delete 2 310", "delete 1 310"}));
  for (const std::string &c : book->calls) EXPECT_EQ(c.find(" 320"), std::string::npos) << c;
  EXPECT_EQ(book->OnServer(1, 310), nullptr);
  EXPECT_EQ(alerts.errors, 0);
}

TEST_F(BookTest, TheSearchAddsPeopleOnceAndNeverTheUserOrAResource)
{
  Seed(0x3);
  book->InitDialog();
  OVIAPI_Item me, room, bob, dan;
  for (OVIAPI_Item *i : {&me, &room, &bob, &dan}) memset(i, 0, sizeof *i);
  me.ItemKey = Id(300);
  room.ItemKey = Id(400);
  room.Type = OVIAPI_ITEMTYPE_RESOURCE;
  bob.ItemKey = Id(310);
  dan.ItemKey = Id(320);
  book->searchResult = {me, room, bob, dan};
  book->Select("Default: Any unlisted person");
  book->OnSearch();
  EXPECT_EQ(book->list.Selected(), (std::vector<unsigned short>{0}));   // still the default entry
  book->Select("Carol King");
  book->OnSearch();
  EXPECT_EQ(book->list.Texts(), (std::vector<std::string>{"Default: Any unlisted person", "Bob Builder",
                                                           "Carol King", "Dan Dare"}));
  EXPECT_TRUE(book->GetCurrentGrantee() == Id(312));   // the selection stays
  // Cancelled, nothing changes.
  book->searchOk = 0;
  book->OnSearch();
  EXPECT_EQ(book->list.Texts().size(), 4u);
  // No record was made for the new grantee.
  OVIAPI_ItemSecurity r;
  for (int t = 0; t < 4; t++) EXPECT_FALSE(book->GetRecord(t, Id(320), r));
}

// ---- the pages' masks ----

struct PagesTest : ::testing::Test {
  Offline off;
  CountingHooks alerts;
  std::unique_ptr<Book> book;
  void SetUp() override
  {
    VRX_SetAppHooks(&alerts);
    book.reset(new Book(*off.db, true));
    book->names = {{310, "Bob Builder"}};
    book->server = {Record(300, 0, 2, 0x0), Record(300, 0, 1, 0x3), Record(300, 0, 3, 0x7), Record(300, 0, 6, 0x3),
                    Record(300, 310, 2, 0x3FFFFDu), Record(300, 310, 1, 0x0), Record(300, 310, 3, 0x17),
                    Record(300, 310, 6, 0x3)};
    book->InitDialog();
    book->Select("Bob Builder");
  }
  void TearDown() override { VRX_SetAppHooks(nullptr); }
};

TEST(DesignateMasks, FullAndNoRightsKeepBit1AndTheBitsAbove)
{
  struct Case {
    unsigned long in, full, none;
  } cases[] = {{0x0, 0x2, 0x3FFFFC},
               {0x3FFFFF, 0x3, 0x3FFFFD},
               {0xFFC00001, 0xFFC00003, 0xFFFFFFFD},
               {0x12345678, 0x00000002 | 0x12000000 | 0x0, 0x123FFFFC}};
  for (const Case &c : cases) {
    EXPECT_EQ(VRX_AccR_DesigPage::FullRights(c.in), c.full) << std::hex << c.in;
    EXPECT_EQ(VRX_AccR_DesigPage::NoRights(c.in), c.none) << std::hex << c.in;
  }
}

TEST(DesignateMasks, RowChoices)
{
  typedef VRX_AccR_DesigPage D;
  struct Case {
    int row, choice;
    unsigned long in, out;
  } cases[] = {
      // Can Modify clears the row's three bits and leaves 0x2 in every row
      {D::eNormal, D::eCanModify, 0x3FFFFE, 0x3FFEDA},
      {D::eConfidential, D::eCanModify, 0x3FFFFE, 0x3FFB6E},
      {D::ePersonal, D::eCanModify, 0x3FFFFE, 0x3FFDB6},
      {D::ePersonal, D::eCanModify, 0x2, 0x2},
      {D::eNormal, D::eCanView, 0x26, 0x100},
      {D::eNormal, D::eSeeTimes, 0x6, 0x120},
      {D::eNormal, D::eSeeNothing, 0x2, 0x124},
      {D::eConfidential, D::eCanView, 0x92, 0x400},
      {D::eConfidential, D::eSeeTimes, 0x12, 0x480},
      {D::eConfidential, D::eSeeNothing, 0x3, 0x491},
      {D::ePersonal, D::eCanView, 0x4A, 0x200},
      {D::ePersonal, D::eSeeTimes, 0xA, 0x240},
      {D::ePersonal, D::eSeeNothing, 0x80000002, 0x80000248},
      {D::eNormal, 4, 0x26, 0x26},   // no such choice
  };
  for (const Case &c : cases)
    EXPECT_EQ(D::ApplyRowChoice(c.in, c.row, c.choice), c.out) << c.row << "/" << c.choice << " " << std::hex << c.in;
}

TEST(DesignateMasks, WhatTheRowsAndTogglesShow)
{
  typedef VRX_AccR_DesigPage D;
  // The times bit decides first.
  EXPECT_EQ(D::RowChoice(0x104, D::eNormal), D::eSeeNothing);
  EXPECT_EQ(D::RowChoice(0x120, D::eNormal), D::eSeeTimes);
  EXPECT_EQ(D::RowChoice(0x100, D::eNormal), D::eCanView);
  EXPECT_EQ(D::RowChoice(0x0, D::eConfidential), D::eCanModify);
  EXPECT_EQ(D::RowChoice(0x400, D::eConfidential), D::eCanView);
  EXPECT_EQ(D::RowChoice(0x8, D::ePersonal), D::eSeeNothing);
  EXPECT_FALSE(D::HasModifyRight(0x3FFFFC));
  EXPECT_TRUE(D::HasModifyRight(0x3FFFFC & ~0x800u));                      // public entries
  EXPECT_TRUE(D::HasModifyRight(0x3FFFFC & ~(0x200u | 0x40u | 0x8u)));     // personal row
  EXPECT_FALSE(D::HasModifyRight(0x3FFFFC & ~(0x20u | 0x4u)));             // view/reply only
  struct Task {
    int cls;
    unsigned long in, on, off;
  } tasks[] = {{0, 0x3FFFFE, 0x3B6FFE, 0x3FFFFC},
               {1, 0x2, 0x2, 0x124000},
               {2, 0x92000, 0x0, 0x92000},
               {3, 0x200002, 0x2, 0x200000}};
  for (const Task &t : tasks) {
    EXPECT_EQ(D::ApplyTask(t.in, t.cls, 1), t.on) << t.cls;
    EXPECT_EQ(D::ApplyTask(t.in, t.cls, 0), t.off) << t.cls;
  }
  EXPECT_TRUE(D::TaskOn(0x1000 | 0x8000, 0));   // only the modify bit counts
  EXPECT_FALSE(D::TaskOn(0x40000, 0));
}

TEST_F(PagesTest, DesignatePage)
{
  Desig page(*off.db);
  page.InitPage(book.get());
  EXPECT_EQ(page.GetMask(), 0x3FFFFCu);   // the default entry's, at No Rights
  EXPECT_EQ(page.GetUseDefaultsFlag(), 1);
  page.SetPageData();
  EXPECT_EQ(page.GetMask(), 0x3FFFFDu);
  EXPECT_EQ(page.GetUseDefaultsFlag(), 0);
  page.OnFullRights();
  EXPECT_EQ(page.GetMask(), 0x3u);
  page.row[0] = VRX_AccR_DesigPage::eCanModify;
  page.OnNormalEntries();
  EXPECT_EQ(page.GetMask(), 0x3u);
  page.row[2] = VRX_AccR_DesigPage::eCanModify;
  page.OnPersonEntries();
  EXPECT_EQ(page.GetMask(), 0x3u);   // 0x2 stays in the personal row too
  page.publicModify = 0;
  page.OnPublicEntries();
  EXPECT_EQ(page.GetMask(), 0x801u);
  page.task[3] = 0;
  const int refreshes = page.refreshes;
  page.OnPublicTasks();
  EXPECT_EQ(page.GetMask(), 0x200801u);
  EXPECT_EQ(page.refreshes, refreshes);   // task toggles do not refresh
  EXPECT_EQ(page.GetPageData(), 1);
  unsigned long mask = 0;
  book->RetDesig(mask);
  EXPECT_EQ(mask, 0x200801u);
  // Use Defaults drops the record and shows the default's mask.
  page.useDefaults = 1;
  page.OnDefaultRights();
  EXPECT_EQ(page.GetMask(), 0x3FFFFCu);
  EXPECT_EQ(book->RetDesig(mask), 0);
  EXPECT_TRUE(book->IsRemoved(VRX_AccR_Book::eDesignate, Id(310)));
  EXPECT_EQ(page.GetPageData(), 1);   // stores nothing
  EXPECT_EQ(book->RetDesig(mask), 0);
  // Off again: a record of his own holding what was shown.
  page.useDefaults = 0;
  page.OnDefaultRights();
  EXPECT_EQ(book->RetDesig(mask), 1);
  EXPECT_EQ(mask, 0x3FFFFCu);
}

TEST_F(PagesTest, ViewingPage)
{
  typedef VRX_AccR_ViewPage V;
  struct Case {
    int row, choice;
    unsigned long in, out;
  } cases[] = {{V::eNormal, V::eTimesOnly, 0x3, 0x1},    {V::eNormal, V::eNone, 0x1, 0x0},
               {V::eNormal, V::eDetails, 0x0, 0x3},      {V::eConfidential, V::eDetails, 0x100, 0x10C},
               {V::eConfidential, V::eTimesOnly, 0xC, 0x4}, {V::ePersonal, V::eTimesOnly, 0xFF, 0xDF},
               {V::ePersonal, V::eNone, 0x30, 0x0},      {V::eNormal, 7, 0x3, 0x3}};
  for (const Case &c : cases)
    EXPECT_EQ(V::ApplyRowChoice(c.in, c.row, c.choice), c.out) << c.row << "/" << c.choice;
  EXPECT_EQ(V::RowChoice(0x2, V::eNormal), V::eDetails);   // the details bit decides first
  EXPECT_EQ(V::RowChoice(0x4, V::eConfidential), V::eTimesOnly);
  EXPECT_EQ(V::RowChoice(0x0, V::ePersonal), V::eNone);

  View page(*off.db);
  page.InitPage(book.get());
  page.SetPageData();
  EXPECT_EQ(page.GetMask(), 0x0u);
  page.OnFullRights();
  EXPECT_EQ(page.GetMask(), 0xFFu);
  page.OnNoRights();
  EXPECT_EQ(page.GetMask(), 0x0u);
  page.row[0] = V::eDetails;
  page.OnNormalEntries();
  page.row[0] = V::eTimesOnly;
  const int refreshes = page.refreshes;
  page.OnNormalEntries();
  EXPECT_EQ(page.GetMask(), 0x1u);
  EXPECT_EQ(page.refreshes, refreshes);   // choosing in a row does not refresh
  page.GetPageData();
  OVIAPI_ItemSecurity r;
  ASSERT_TRUE(book->GetRecord(VRX_AccR_Book::eViewing, Id(310), r));
  EXPECT_EQ(r.Field1, 0x1u);
}

TEST_F(PagesTest, TasksPage)
{
  Tasks page(*off.db);
  page.InitPage(book.get());
  page.SetPageData();
  // A stored 0x17 shows Normal off, Confidential and Personal on, and
  // keeps the bit the page does not own once read.
  EXPECT_EQ(page.normal + page.confidential * 2 + page.personal * 4, 6);
  page.GetPageData();
  OVIAPI_ItemSecurity r;
  ASSERT_TRUE(book->GetRecord(VRX_AccR_Book::eTasks, Id(310), r));
  EXPECT_EQ(r.Field1, 0x17u);
  struct Case {
    const char *what;
    int normal, confidential, personal;
    unsigned long out;
  } cases[] = {{"full", 1, 1, 1, 0x6}, {"none", 0, 0, 0, 0x1}, {"confidential only", 0, 1, 0, 0x5},
               {"normal only", 1, 0, 0, 0x0}};
  for (const Case &c : cases) EXPECT_EQ(VRX_AccR_TasksPage::Compose(0, c.normal, c.confidential, c.personal), c.out) << c.what;
  EXPECT_EQ(VRX_AccR_TasksPage::Compose(0x10, 1, 1, 1), 0x16u);
  page.SetMask(0x0);
  page.OnFullRights();
  page.GetPageData();
  book->GetRecord(VRX_AccR_Book::eTasks, Id(310), r);
  EXPECT_EQ(r.Field1, 0x6u);
  page.OnNoRights();
  page.GetPageData();
  book->GetRecord(VRX_AccR_Book::eTasks, Id(310), r);
  EXPECT_EQ(r.Field1, 0x1u);
  page.normal = 0;
  page.confidential = 1;
  page.personal = 0;
  page.GetPageData();
  book->GetRecord(VRX_AccR_Book::eTasks, Id(310), r);
  EXPECT_EQ(r.Field1, 0x5u);
}

TEST_F(PagesTest, SchedulingPage)
{
  Sched page(*off.db);
  page.InitPage(book.get());
  page.SetPageData();
  EXPECT_EQ(page.GetMask(), 0x3u);
  page.canInvite = 1;
  page.OnCanInvite();
  EXPECT_EQ(page.GetMask(), 0x2u);
  page.GetPageData();
  book->OnOk();
  ASSERT_NE(book->OnServer(6, 310), nullptr);
  EXPECT_EQ(book->OnServer(6, 310)->Field1, 0x2u);
  EXPECT_EQ(alerts.errors, 0);
}

TEST_F(PagesTest, AGranteeOnTheDefaultsGetsNoRecordUntilUseDefaultsIsCleared)
{
  OVIAPI_Item dan;
  memset(&dan, 0, sizeof dan);
  dan.ItemKey = Id(320);
  book->names[320] = "Dan Dare";
  book->searchResult = {dan};
  book->OnSearch();
  Sched sched(*off.db);
  sched.InitPage(book.get());
  book->page = &sched;
  book->Select("Dan Dare");
  EXPECT_EQ(sched.GetUseDefaultsFlag(), 1);
  EXPECT_EQ(sched.GetMask(), 0x3u);   // the default's
  book->Select("Bob Builder");   // leaving him stores nothing
  OVIAPI_ItemSecurity r;
  EXPECT_FALSE(book->GetRecord(VRX_AccR_Book::eScheduling, Id(320), r));
  book->Select("Dan Dare");
  sched.useDefaults = 0;
  sched.OnDefaultRights();
  ASSERT_TRUE(book->GetRecord(VRX_AccR_Book::eScheduling, Id(320), r));
  EXPECT_EQ(r.Field1, 0x3u);   // a copy of the default as shown
  sched.useDefaults = 1;
  sched.OnDefaultRights();
  EXPECT_FALSE(book->GetRecord(VRX_AccR_Book::eScheduling, Id(320), r));
  EXPECT_FALSE(book->IsRemoved(VRX_AccR_Book::eScheduling, Id(320)));
}

}  // namespace

}  // namespace access_rights_book_tests
