/* The export dialog's logic and its calendar page's over fakes of their
** controls, against the demo node: the time range handed to the writer for
** each kind of period, the refused inverted range, the message when there is
** nothing to export, a kind without its writer, and the page's participants
** and OK state. */
#include <gtest/gtest.h>

#include "VRX_DateAndTime.h"
#include "VRX_ExportBase.h"
#include "VRX_ExportBook.h"
#include "VRX_ExportCalendarPage.h"
#include "VRX_ExportVCalendar.h"
#include "exchange/export/export_env.h"
#include "fake_models.h"

using namespace exporttest;

namespace {

class FakePage : public VRX_ExportCalendarPage {
public:
  explicit FakePage(VRX_Database &db) : VRX_ExportCalendarPage(db), list(1) {}
  VRX_NameCtrl *GetNameCtrl() override { return nullptr; }
  VRX_TListBox<OVIAPI_xItemId> *GetExportTable() override { return &list; }
  int DisplaySearchDialog(VRX_XItemMap &) override { return 0; }
  int DisplayGroupDialog(OVIAPI_xGroupId &) override { return 0; }
  int IsAllChecked() override { return !shown.absoluteRange && !shown.relativeRange; }
  /* The controls show what the test put in shown (the range flags stay the page's). */
  void GetPageData() override
  {
    mSettings->events = shown.events;
    mSettings->tasks = shown.tasks;
    mSettings->from = shown.from;
    mSettings->to = shown.to;
    mSettings->previousCount = shown.previousCount;
    mSettings->previousUnits = shown.previousUnits;
    mSettings->nextCount = shown.nextCount;
    mSettings->nextUnits = shown.nextUnits;
  }
  void SetPageData() override {}
  void EnableFromDateCtrl() override {}
  void FocusFromDateCtrl() override {}
  void DisableFromDateCtrl() override {}
  void EnableToDateCtrl() override {}
  void DisableToDateCtrl() override {}
  void EnablePreviousEdit() override {}
  void FocusPreviousEdit() override {}
  void DisablePreviousEdit() override {}
  void EnableNextEdit() override {}
  void DisableNextEdit() override {}
  void EnablePreviousMenu() override {}
  void DisablePreviousMenu() override {}
  void EnableNextMenu() override {}
  void DisableNextMenu() override {}
  void EnableDeleteButton() override {}
  void DisableDeleteButton() override {}
  void EnableGroupButton() override {}
  void DisableGroupButton() override {}
  void EnableSearchButton() override {}
  void DisableSearchButton() override {}

  /* A range kind as the radio buttons set it. */
  void Range(int absolute, int relative)
  {
    mSettings->absoluteRange = absolute;
    mSettings->relativeRange = relative;
  }

  FakeList<OVIAPI_xItemId> list;
  VRX_TransferCalSettings shown = {1, 1, 0, 0, 0, 0, 1, 3, 1, 3, nullptr};
};

/* Records the range it is run with and answers the status given. */
class RecordingWriter : public VRX_ExportBase {
public:
  RecordingWriter(VRX_Database &db, U32 answer, std::vector<std::pair<U32, U32>> &runs, int &deleted)
      : VRX_ExportBase(db), mAnswer(answer), mRuns(runs), mDeleted(deleted)
  {
  }
  U32 OutputEventsAndOrTasks(unsigned long start, unsigned long end, VRX_XItemSet &, int, int) override
  {
    mRuns.push_back({static_cast<U32>(start), static_cast<U32>(end)});
    return mAnswer;
  }
  void DeleteOutputFile() override { mDeleted++; }

private:
  U32 mAnswer;
  std::vector<std::pair<U32, U32>> &mRuns;
  int &mDeleted;
};

class FakeBook : public VRX_ExportBook {
public:
  FakeBook(VRX_Database &db, VRX_TransferType &type) : VRX_ExportBook(db), page(db)
  {
    SetTransferType(&type);
    page.SetOwnerDialog(this);
  }
  void HandleError(EError e) override { errors.push_back(e); }
  int ReturnVCalExportObject(VRX_ExportBase *&writer) override
  {
    if (real)
      writer = new CExportVCalendar(mDatabase);
    else
      writer = new RecordingWriter(mDatabase, answer, runs, deleted);
    return 0;
  }
  int ReturnCalPage(VRX_ExportCalendarPage *&out) override
  {
    out = &page;
    return 1;
  }
  int ReturnABPage(VRX_ExportABPage *&) override { return 0; }
  void EnableOKButton() override { ok = 1; }
  void DisableOKButton() override { ok = 0; }

  FakePage page;
  bool real = false;
  U32 answer = 0;
  std::vector<std::pair<U32, U32>> runs;
  int deleted = 0;
  int ok = -1;
  std::vector<EError> errors;
};

struct BookTest : ::testing::Test {
  DemoNode node;
  Prompts prompts;
  TempDir dir;
  VRX_TransferType type;
  std::unique_ptr<FakeBook> book;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(node);
    node.SignIn(300, "demo");
    type.import = 0;
    type.kind = kTransferVCalendar;
    type.calendarData = 1;
    book.reset(new FakeBook(*node.db, type));
    book->page.AddItemToList(kDemo);
  }
  /* Local minutes of the start of a day some days from today. */
  U32 Day(int fromToday)
  {
    MV_DATE today;
    GetTodayDate(today);
    U16 id = 0;
    MV_DateGetDayId(&today, &id);
    return (static_cast<U32>(id + fromToday) - 1) * 1440;
  }
};

TEST_F(BookTest, EqualFromAndToExportTheWholeDayInUTC)
{
  book->page.Range(1, 0);
  book->page.shown.from = book->page.shown.to = Day(3);
  EXPECT_EQ(book->OnOk(), 1);
  ASSERT_EQ(book->runs.size(), 1u);
  EXPECT_EQ(book->runs[0].first, LocalToUTC(Day(3), 0));
  EXPECT_EQ(book->runs[0].second, LocalToUTC(Day(3) + 1439, 0));
  EXPECT_EQ(book->deleted, 0);
  ASSERT_EQ(prompts.done.size(), 1u) << "the export that worked is told";
  EXPECT_EQ(prompts.done[0].rfind("Export finished: ", 0), 0u) << prompts.done[0];
  // the page's settings are remembered after the export that worked
  node.db->GetProfile()->mSection = "EXPORTCALOPTIONS";
  EXPECT_TRUE(node.db->GetProfile()->GetBOOL("ExportABSRange", MV_FALSE));
  EXPECT_FALSE(node.db->GetProfile()->GetBOOL("ExportRelRange", MV_TRUE));
}

TEST_F(BookTest, ToBeforeFromIsAnInvalidRangeWithoutAFileDialog)
{
  book->real = true;
  book->page.Range(1, 0);
  book->page.shown.from = Day(3);
  book->page.shown.to = Day(2);
  EXPECT_EQ(book->page.GetOKStatus(), 0);
  EXPECT_EQ(book->OnOk(), 0);
  EXPECT_EQ(book->errors, std::vector<VRX_ExportBook::EError>{VRX_ExportBook::eInvalidRange});
  EXPECT_TRUE(prompts.initials.empty());
  VRX_String text;
  text.Load(4407);
  EXPECT_STREQ(text.GetText(), "Invalid date range. \nPlease choose a start date before the end date.");
}

TEST_F(BookTest, RelativeYearBackAndAheadAndAllEntries)
{
  book->page.Range(0, 1);
  EXPECT_EQ(book->OnOk(), 1);
  U32 start = GetTodayStartTime(), end = start;
  ChangeTimeByYears(start, -1);
  ChangeTimeByYears(end, 1);
  ASSERT_EQ(book->runs.size(), 1u);
  EXPECT_EQ(book->runs[0], std::make_pair(start, LocalDayLastMinute(end)));

  book->page.Range(0, 0);
  book->page.shown.from = Day(5);   // not looked at
  EXPECT_EQ(book->OnOk(), 1);
  ASSERT_EQ(book->runs.size(), 2u);
  EXPECT_EQ(book->runs[1], std::make_pair(U32(44940), U32(24674700)));
}

TEST_F(BookTest, AFailedRunRemovesItsFileAndSavesNothing)
{
  book->answer = 2;
  book->page.Range(0, 1);
  EXPECT_EQ(book->OnOk(), 0);
  EXPECT_EQ(book->deleted, 1);
  EXPECT_TRUE(prompts.alerts.empty()) << "the writer has said what failed";
  EXPECT_TRUE(prompts.done.empty()) << "a failed export is not told as finished";
  node.db->GetProfile()->mSection = "EXPORTCALOPTIONS";
  EXPECT_FALSE(node.db->GetProfile()->GetBOOL("ExportRelRange", MV_FALSE));
}

TEST_F(BookTest, NothingToExportIsSaidAndNoFileIsLeft)
{
  // as alice, carol's agenda holds one entry whose details alice may not see
  node.DeleteHolidays();
  node.SignIn(301, "alice");
  book.reset(new FakeBook(*node.db, type));
  book->real = true;
  book->page.AddItemToList(OVIAPI_xItemId{303, 12});
  const std::string file = dir.File("carol.vcs");
  prompts.files = {file};
  EXPECT_EQ(book->OnOk(), 0);
  EXPECT_EQ(prompts.alerts, std::vector<std::string>{"There is nothing to export using the current settings."});
  EXPECT_EQ(prompts.alertTypes, std::vector<int>{2});
  EXPECT_FALSE(Exists(file));
  // a second OK runs the whole export again, file dialog included
  prompts.files = {file};
  EXPECT_EQ(book->OnOk(), 0);
  EXPECT_EQ(prompts.initials.size(), 2u);
}

TEST_F(BookTest, AKindWithoutItsWriterSaysSoAndAsksForNoFile)
{
  type.kind = kTransferTabAgenda;
  EXPECT_EQ(book->OnOk(), 0);
  ASSERT_EQ(prompts.alerts.size(), 1u);
  EXPECT_NE(prompts.alerts[0].find("cannot be written"), std::string::npos);
  EXPECT_TRUE(prompts.initials.empty());
  EXPECT_TRUE(book->runs.empty());
}

TEST_F(BookTest, ParticipantsAndTheOkButton)
{
  FakePage &page = book->page;
  page.AddItemToList(kDemo);   // already there
  EXPECT_EQ(page.list.CountItems(), 1);
  page.AddItemToList(kAlice);
  page.AddItemToList(kBob);
  EXPECT_EQ(page.Participants().GetSize(), 3u);
  book->UpdateOKButton();
  EXPECT_EQ(book->ok, 1);
  // a relative period of 0 keeps OK
  page.Range(0, 1);
  page.shown.previousCount = page.shown.nextCount = 0;
  book->UpdateOKButton();
  EXPECT_EQ(book->ok, 1);
  // neither events nor tasks
  page.shown.events = page.shown.tasks = 0;
  book->UpdateOKButton();
  EXPECT_EQ(book->ok, 0);
  page.shown.events = 1;
  // the three rows selected and deleted: none left, OK goes
  page.list.SelectAll(1);
  page.OnDelete();
  EXPECT_EQ(page.list.CountItems(), 0);
  EXPECT_EQ(page.Participants().GetSize(), 0u);
  EXPECT_EQ(book->ok, 0);
}

}  // namespace
