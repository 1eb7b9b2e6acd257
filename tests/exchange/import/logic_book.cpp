/* The import dialog's logic over a fake page and a fake engine: the time
** range of the calendar settings (all entries, a date range to its last
** minute, a period relative to today), the OK button's state, and the page
** settings saved to the profile after the import, also when it failed, in
** the keys of "IMPORTCALOPTIONS". */
#include <gtest/gtest.h>

#include <memory>

#include "CMotifProfile.h"
#include "VRX_DateAndTime.h"
#include "VRX_ImportBase.h"
#include "VRX_ImportBook.h"
#include "VRX_ImportCalendarPage.h"
#include "exchange/export/export_env.h"

namespace logic_book_tests {

/* The page with its controls as plain values. */
struct FakePage : VRX_ImportCalendarPage {
  VRX_TransferCalSettings shown = {};   // what the controls show
  int focusFrom = 0, focusPrevious = 0;
  std::map<std::string, int> on;   // the sensitivity of the controls
  explicit FakePage(VRX_Database &db) : VRX_ImportCalendarPage(db) { shown = Settings(); }
  void GetPageData() override
  {
    VRX_TransferCalSettings &s = Settings();
    s.events = shown.events;
    s.tasks = shown.tasks;
    s.from = shown.from;
    s.to = shown.to;
    s.previousCount = shown.previousCount;
    s.previousUnits = shown.previousUnits;
    s.nextCount = shown.nextCount;
    s.nextUnits = shown.nextUnits;
  }
  void SetPageData() override
  {
    shown = Settings();
    UpdateButtons();
  }
  void EnableFromDateCtrl() override { on["from"] = 1; }
  void DisableFromDateCtrl() override { on["from"] = 0; }
  void EnableToDateCtrl() override { on["to"] = 1; }
  void DisableToDateCtrl() override { on["to"] = 0; }
  void EnablePreviousEdit() override { on["previous"] = 1; }
  void DisablePreviousEdit() override { on["previous"] = 0; }
  void EnableNextEdit() override { on["next"] = 1; }
  void DisableNextEdit() override { on["next"] = 0; }
  void EnablePreviousMenu() override {}
  void DisablePreviousMenu() override {}
  void EnableNextMenu() override {}
  void DisableNextMenu() override {}
  void FocusFromDateCtrl() override { focusFrom++; }
  void FocusPreviousEdit() override { focusPrevious++; }
  /* The radio toggles as the Motif page sets them. */
  void Choose(int absolute, int relative)
  {
    Settings().absoluteRange = absolute;
    Settings().relativeRange = relative;
    if (absolute)
      OnFromRadio();
    else if (relative)
      OnPreviousRadio();
    else
      OnAllEntriesRadio();
  }
};

struct FakeEngine : VRX_ImportBase {
  int result;
  FakeEngine(VRX_Database &db, int r) : VRX_ImportBase(db), result(r) {}
  int InputEntries() override { return result; }
};

struct FakeBook : VRX_Import_Book {
  FakePage *page = nullptr;
  std::vector<int> errors;
  int ok = -1;
  int engineResult = 1;
  VRX_TransferCalSettings given = {};
  explicit FakeBook(VRX_Database &db) : VRX_Import_Book(db) {}
  void HandleError(int code) override { errors.push_back(code); }
  VRX_ImportPageBase *GetCurrentPage() override { return page; }
  int ReturnCalPage(VRX_ImportCalendarPage *&p) override
  {
    p = page;
    return mTransfer && mTransfer->calendarData && page;
  }
  int ReturnABPage(VRX_ImportABPage *&p) override
  {
    p = nullptr;
    return 0;
  }
  int ReturnVCalImportObject(VRX_TransferCalSettings &cal, const VRX_String &, VRX_ImportBase *&engine) override
  {
    given = cal;
    engine = new FakeEngine(mDatabase, engineResult);
    return 0;
  }
  void EnableOKButton() override { ok = 1; }
  void DisableOKButton() override { ok = 0; }
};

struct BookTest : ::testing::Test {
  // one node for the suite: the tests make nothing on it
  static exporttest::DemoNode *sNode;
  static void SetUpTestSuite()
  {
    sNode = new exporttest::DemoNode;
    if (sNode->up) sNode->SignIn(300, "demo");
  }
  static void TearDownTestSuite()
  {
    delete sNode;
    sNode = nullptr;
  }
  VRX_Profile *profile = nullptr;
  TestDatabase *db = nullptr;
  std::unique_ptr<FakePage> page;
  std::unique_ptr<FakeBook> book;
  VRX_TransferType transfer;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(*sNode);
    db = sNode->db.get();
    profile = db->GetProfile();
    profile->DeleteSection("IMPORTCALOPTIONS");
    Open();
  }
  void Open()
  {
    page.reset(new FakePage(*db));
    book.reset(new FakeBook(*db));
    book->page = page.get();
    page->SetOwnerDialog(book.get());
    transfer.kind = kTransferVCalendar;
    transfer.calendarData = 1;
    transfer.path = "in.vcs";
    book->SetTransferType(&transfer);
  }
};

exporttest::DemoNode *BookTest::sNode = nullptr;

TEST_F(BookTest, AFirstImportTakesEveryEntry)
{
  const VRX_TransferCalSettings &s = page->Settings();
  EXPECT_EQ(s.events, 1u);
  EXPECT_EQ(s.tasks, 1u);
  EXPECT_EQ(s.absoluteRange, 0u);
  EXPECT_EQ(s.relativeRange, 0u);
  EXPECT_EQ(s.previousCount, 1u);
  EXPECT_EQ(s.previousUnits, 3u);
  EXPECT_EQ(s.nextCount, 1u);
  EXPECT_EQ(s.nextUnits, 3u);
  VRX_TransferCalSettings out = {};
  ASSERT_EQ(book->GetCalSettings(page.get(), out), 1);
  EXPECT_EQ(out.from, 44940u);
  EXPECT_EQ(out.to, 24674700u);
}

TEST_F(BookTest, EqualDatesGiveTheWholeDay)
{
  page->Choose(1, 0);
  EXPECT_EQ(page->focusFrom, 1);
  EXPECT_EQ(page->on["from"], 1);
  EXPECT_EQ(page->on["previous"], 0);
  const U32 day = (13000 - 1) * 1440;   // local minutes of a day's start
  page->shown.from = page->shown.to = day;
  VRX_TransferCalSettings out = {};
  ASSERT_EQ(book->GetCalSettings(page.get(), out), 1);
  EXPECT_EQ(out.from, LocalToUTC(day, 0));
  EXPECT_EQ(out.to, out.from + 1439);
  EXPECT_TRUE(book->errors.empty());
}

TEST_F(BookTest, AnInvertedRangeIsError1AndDisablesOk)
{
  page->Choose(1, 0);
  page->shown.from = 13001 * 1440;
  page->shown.to = 13000 * 1440;
  book->UpdateOKButton();
  EXPECT_EQ(book->ok, 0);
  VRX_TransferCalSettings out = {};
  EXPECT_EQ(book->GetCalSettings(page.get(), out), 0);
  EXPECT_EQ(book->errors, std::vector<int>{1});
  // OK of the dialog: no engine runs, nothing is saved
  EXPECT_EQ(book->OnOK(), 0);
  profile->mSection = "IMPORTCALOPTIONS";
  EXPECT_EQ(profile->GetBOOL("ImportABSRange", MV_FALSE), MV_FALSE);
}

TEST_F(BookTest, APeriodRelativeToToday)
{
  page->Choose(0, 1);
  EXPECT_EQ(page->focusPrevious, 1);
  EXPECT_EQ(page->on["previous"], 1);
  EXPECT_EQ(page->on["from"], 0);
  page->shown.previousCount = 2;
  page->shown.previousUnits = 1;   // weeks
  page->shown.nextCount = 1;
  page->shown.nextUnits = 2;   // months
  VRX_TransferCalSettings out = {};
  ASSERT_EQ(book->GetCalSettings(page.get(), out), 1);
  U32 from = GetTodayStartTime(), to = GetTodayStartTime();
  ChangeTimeByDays(from, -14);
  ChangeTimeByMonths(to, 1);
  EXPECT_EQ(out.from, from);
  EXPECT_EQ(out.to, LocalDayLastMinute(to));
}

TEST_F(BookTest, OkFollowsTheKindsAndTheCounts)
{
  const struct {
    U32 events, tasks, absolute, relative, previous, next;
    int ok;
  } cases[] = {
      {1, 1, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 0}, {0, 1, 0, 0, 1, 1, 1},
      {1, 0, 0, 1, 0, 1, 0}, {1, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 1, 2, 3, 1},
  };
  for (const auto &c : cases) {
    page->shown.events = c.events;
    page->shown.tasks = c.tasks;
    page->shown.previousCount = c.previous;
    page->shown.nextCount = c.next;
    page->Choose(c.absolute, c.relative);
    EXPECT_EQ(book->ok, c.ok) << c.events << c.tasks << c.relative << c.previous << c.next;
  }
}

TEST_F(BookTest, TheSettingsAreSavedAlsoWhenTheImportFails)
{
  page->shown.tasks = 0;
  page->shown.previousCount = 3;
  page->shown.previousUnits = 2;   // months
  page->Choose(0, 1);
  book->engineResult = 0;
  EXPECT_EQ(book->OnOK(), 0);
  EXPECT_EQ(book->given.relativeRange, 1u);
  EXPECT_EQ(book->given.tasks, 0u);
  profile->mSection = "IMPORTCALOPTIONS";
  EXPECT_EQ(profile->GetBOOL("ImportRelRange", MV_FALSE), MV_TRUE);
  EXPECT_EQ(profile->GetBOOL("ImportABSRange", MV_TRUE), MV_FALSE);
  EXPECT_EQ(profile->GetBOOL("ImportCalTasks", MV_TRUE), MV_FALSE);
  EXPECT_EQ(profile->GetU32("ImportPrevUnits", 0), 2u);
  EXPECT_EQ(profile->GetU32("ImportPrevCount", 0), 3u);
  // the next dialog opens with that choice
  Open();
  EXPECT_EQ(page->Settings().relativeRange, 1u);
  EXPECT_EQ(page->Settings().previousCount, 3u);
  EXPECT_EQ(page->Settings().previousUnits, 2u);
  EXPECT_EQ(page->Settings().tasks, 0u);
  // a successful import closes the dialog
  book->engineResult = 1;
  EXPECT_EQ(book->OnOK(), 1);
}

}  // namespace logic_book_tests
