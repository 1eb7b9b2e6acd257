/* The printing context and the print driver: job lists by page kind, the
** logical pages of a sheet, page numbers, the continue flag, preview
** snapshots; and the page job base's headers and footers. */
#include "print_support.h"

#include "VRX_Except.h"
#include "VRX_FormatedText.h"
#include "morvane/mvdate.h"

namespace {

U16 DayIndex(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  U16 id = 0;
  MV_DateSet(&d, day, month, year);
  MV_DateGetDayId(&d, &id);
  return (U16)(id - 1);
}

struct DriverFixture : ::testing::Test {
  PrintTestDatabase db;
  TestPrintHooks hooks;
  CountingAlerts alerts;
  PagesFactory factory;
  std::vector<std::string> log;
  VRX_PrintRequest request;
  VRX_PrintLayout layout;

  void SetUp() override
  {
    VRX_PrintHooks::Install(&hooks);
    VRX_SetAppHooks(&alerts);
    factory.log = &log;
    VRX_PrintJobFactory::Install(&factory);
    request.mode = 1;
    request.users = {OVIAPI_xItemId{300, 12}};
    request.firstDayOfWeek = 1;
  }
  void TearDown() override
  {
    VRX_PrintJobFactory::Install(nullptr);
    VRX_PrintHooks::Install(nullptr);
    VRX_SetAppHooks(nullptr);
  }
  void Pages(S32 across, S32 down)
  {
    layout.sheetMetric[4] = across;
    layout.sheetMetric[5] = down;
  }
  /* Kind number and day of every job in the list, in order. */
  std::vector<std::pair<int, int>> Jobs(VRX_PrintingContext &ctx)
  {
    std::vector<std::pair<int, int>> out;
    unsigned short kind = 0;
    VRX_PrintingJob *job = nullptr;
    for (int r = ctx.GetFirstPrintingJob(&kind, &job); r == 0; r = ctx.GetNextPrintingJob(&kind, &job)) {
      unsigned short day = 0;
      job->GetDayId(&day);
      out.push_back({kind, day});
    }
    return out;
  }
};

TEST_F(DriverFixture, PageSizeClassOfTheLogicalPages)
{
  struct Row {
    const char *name;
    S32 across, down;
    PR_SIZE expected;
  } rows[] = {
      {"one page 74x99 = 7326", 1, 1, PR_SIZE_LARGE},
      {"two down 74x49 = 3626", 1, 2, PR_SIZE_MEDIUM},
      {"four pages 37x49 = 1813", 2, 2, PR_SIZE_SMALL},
  };
  for (const Row &r : rows) {
    FakeDevice dc;   // Letter
    VRX_PrintingContext ctx(db, *db.GetSharedData());
    Pages(r.across, r.down);
    request.mode = 0;
    ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout)) << r.name;
    EXPECT_EQ(r.expected, dc.GetPageSize()) << r.name;
    unsigned short count = 0;
    ctx.GetPageCoordinatesCount(&count);
    EXPECT_EQ(r.across * r.down, count);
  }
}

TEST_F(DriverFixture, LogicalPagesInReadingOrderWithInsets)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  Pages(2, 2);
  layout.sheetMetric[10] = 10;   // top inset, hundredths
  layout.sheetMetric[13] = 20;   // left inset
  request.mode = 0;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  VRX_PrintingContext::PageRect p;
  ASSERT_EQ(0, ctx.GetFirstPageCoordinate(&p));
  EXPECT_EQ(550 + 200, p.left);
  EXPECT_EQ(550 + 100, p.top);
  EXPECT_EQ(550 + 3700, p.right);
  EXPECT_EQ(550 + 4950, p.bottom);
  ASSERT_EQ(0, ctx.GetNextPageCoordinate(&p));
  EXPECT_EQ(550 + 3700 + 200, p.left);   // second column, first row
  EXPECT_EQ(550 + 100, p.top);
  ASSERT_EQ(0, ctx.GetNextPageCoordinate(&p));
  ASSERT_EQ(0, ctx.GetNextPageCoordinate(&p));
  EXPECT_EQ(1, ctx.GetNextPageCoordinate(&p));
}

TEST_F(DriverFixture, ThreeOnePageJobsOnTwoByTwoFillOneSheet)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  Pages(2, 2);
  request.pageFlags[PR_FLAG_DAILY] = 1;
  request.dayFrom = 100;
  request.dayTo = 102;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 1));
  EXPECT_EQ(0, ctx.GetContinuePrintingFlag());
  ASSERT_EQ(3u, log.size());
  EXPECT_EQ("Daily page day 101 part 1 page 1", log[0]);
  EXPECT_EQ("Daily page day 102 part 1 page 2", log[1]);
  EXPECT_EQ("Daily page day 103 part 1 page 3", log[2]);
  EXPECT_EQ(1, dc.sheets);
  EXPECT_EQ(0u, ctx.CountJobs());
  // reading order: the second job is right of the first, the third below
  std::vector<std::pair<long, long>> at;
  for (const std::string &c : dc.calls)
    if (c.find("part 1") != std::string::npos) {
      long x = 0, y = 0;
      sscanf(c.c_str(), "text %ld %ld", &x, &y);
      at.push_back({x, y});
    }
  ASSERT_EQ(3u, at.size());
  EXPECT_GT(at[1].first, at[0].first);
  EXPECT_EQ(at[1].second, at[0].second);
  EXPECT_EQ(at[2].first, at[0].first);
  EXPECT_GT(at[2].second, at[0].second);
}

TEST_F(DriverFixture, AThreePageJobOnOneByTwoContinuesOnTheNextSheet)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  Pages(1, 2);
  factory.pages = 3;
  request.pageFlags[PR_FLAG_DAILY] = 1;
  request.dayFrom = request.dayTo = 100;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 1));
  EXPECT_EQ(1, ctx.GetContinuePrintingFlag());
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 2));
  EXPECT_EQ(0, ctx.GetContinuePrintingFlag());
  ASSERT_EQ(3u, log.size());
  EXPECT_EQ("Daily page day 101 part 1 page 1", log[0]);
  EXPECT_EQ("Daily page day 101 part 2 page 2", log[1]);
  EXPECT_EQ("Daily page day 101 part 3 page 3", log[2]);
  EXPECT_EQ(2, dc.sheets);
}

TEST_F(DriverFixture, DailyAndWeeklyFromWednesdayToTuesdayWithMondayWeeks)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  request.pageFlags[PR_FLAG_DAILY] = 1;
  request.pageFlags[PR_FLAG_WEEKLY] = 1;
  request.dayFrom = DayIndex(9, 0, 1991);   // Wednesday
  request.dayTo = DayIndex(15, 0, 1991);    // Tuesday
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  // day numbers: Monday 7 January is 7
  std::vector<std::pair<int, int>> expected = {{2, 7},  {1, 9},  {1, 10}, {1, 11}, {1, 12},
                                               {1, 13}, {2, 14}, {1, 14}, {1, 15}};
  EXPECT_EQ(expected, Jobs(ctx));
}

TEST_F(DriverFixture, MonthlyFromTheFifteenthStartsWithTheFirst)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  request.pageFlags[PR_FLAG_MONTHLY] = 1;
  request.dayFrom = DayIndex(15, 1, 1996);
  request.dayTo = DayIndex(10, 2, 1996);
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  std::vector<std::pair<int, int>> expected = {{3, DayIndex(1, 1, 1996) + 1}, {3, DayIndex(1, 2, 1996) + 1}};
  EXPECT_EQ(expected, Jobs(ctx));
}

TEST_F(DriverFixture, GroupAgendaAndCalendarJobs)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  request.mode = 2;
  request.users = {OVIAPI_xItemId{300, 12}, OVIAPI_xItemId{301, 12}};
  request.pageFlags[PR_FLAG_DAYLIST] = 1;
  request.pageFlags[PR_FLAG_CALENDAR] = 1;
  request.pageFlags[PR_FLAG_GROUPDAILY] = 1;
  request.pageFlags[PR_FLAG_GROUPDAYLIST] = 1;
  request.dayFrom = 100;
  request.dayTo = 101;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  std::vector<std::pair<int, int>> expected = {{4, 101}, {4, 101}, {18, 100}, {8, 101}, {8, 102}, {7, 102}};
  EXPECT_EQ(expected, Jobs(ctx));
}

TEST_F(DriverFixture, AKindWithoutAJobClassPrintsAnEmptySheet)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  factory.none = {9};
  request.mode = 0;
  request.pageKind = 21012;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  EXPECT_EQ(0u, ctx.CountJobs());
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 1));
  EXPECT_EQ(0, ctx.GetContinuePrintingFlag());
  EXPECT_EQ(1u, dc.Count("prepare"));
  EXPECT_EQ(1, dc.sheets);
}

TEST_F(DriverFixture, ADeviceThatCannotOpenFailsTheRun)
{
  FakeDevice dc;
  dc.failOpen = 100;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  EXPECT_EQ(100, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  EXPECT_EQ(0, ctx.GetContinuePrintingFlag());
}

TEST_F(DriverFixture, ALayoutWithoutLogicalPagesIsAnError)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  Pages(0, 1);
  EXPECT_EQ(VRX_PrintingContext::kBadSheetMetric, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  EXPECT_EQ(0, ctx.GetContinuePrintingFlag());
}

/* A job whose preparation forgets the base: it stays unprepared. */
class ForgetfulJob : public PagesJob {
public:
  using PagesJob::PagesJob;
  int PrepareForPrinting(VRX_PrintingContext *) override { return 0; }
};

TEST_F(DriverFixture, AnUnpreparedJobFailsTheSheetWithItsOwnCode)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  request.mode = 0;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  ctx.AddPrintingJobLast(1, new ForgetfulJob(*db.GetSharedData(), &log));
  int rc = VRX_OnPrint(&ctx, 1);
  EXPECT_EQ(VRX_PrintingContext::kUnpreparedJob, rc);   // not success
  EXPECT_NE(1, rc);
  EXPECT_EQ(0, ctx.GetContinuePrintingFlag());
  EXPECT_EQ(1, alerts.errors);
  ASSERT_FALSE(alerts.texts.empty());
  EXPECT_NE(std::string::npos, alerts.texts[0].find("VRX_Printloop"));
  EXPECT_EQ(0, dc.sheets);   // no showpage for a failed sheet
}

TEST_F(DriverFixture, ASheetThatFailsToPrepareStopsTheRun)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  request.mode = 0;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  PagesJob *job = new PagesJob(*db.GetSharedData(), &log);
  job->mFailPrepare = 42;
  ctx.AddPrintingJobLast(1, job);
  EXPECT_EQ(42, VRX_OnPrint(&ctx, 1));
  EXPECT_EQ(0, ctx.GetContinuePrintingFlag());
}

TEST_F(DriverFixture, SeparatorLinesAreDashedAcrossTheSheet)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  Pages(2, 1);
  layout.sheetMetric[0] = 1;
  request.pageFlags[PR_FLAG_DAILY] = 1;
  request.dayFrom = 100;
  request.dayTo = 101;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 1));
  EXPECT_EQ(2u, dc.Count("style 1"));
  EXPECT_EQ(2u, dc.Count("style 0"));
  EXPECT_EQ(1u, dc.Count("line 4250 0 4250 11000"));   // right edge of the first page
}

TEST_F(DriverFixture, PrinterRunSwitchesTheBusyCursorOffAndOnAgain)
{
  FakeDevice dc;
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  request.mode = 0;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 1));
  ASSERT_EQ(0, VRX_OnEndPrinting(&ctx));
  EXPECT_EQ((std::vector<int>{0, 1}), hooks.busy);
  EXPECT_EQ("close", dc.calls.back());
}

TEST_F(DriverFixture, PreviewReplaysSheetsFromTheirSnapshots)
{
  FakeDevice dc(8500, 11000, 0, 1);
  VRX_PrintingContext ctx(db, *db.GetSharedData());
  factory.pages = 5;
  request.pageFlags[PR_FLAG_DAILY] = 1;
  request.dayFrom = request.dayTo = 100;
  ASSERT_EQ(0, VRX_OnBeginPrinting(&ctx, &dc, &request, &layout));
  for (unsigned short s = 1; s <= 3; s++)
    ASSERT_EQ(0, VRX_OnPrint(&ctx, s));
  ASSERT_EQ(3u, log.size());
  std::vector<std::string> first = log;
  log.clear();
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 2));
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 2));
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 3));
  EXPECT_EQ((std::vector<std::string>{first[1], first[1], first[2]}), log);
  EXPECT_EQ(1, ctx.GetContinuePrintingFlag());
  log.clear();
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 4));
  ASSERT_EQ(1u, log.size());
  EXPECT_EQ("Daily page day 101 part 4 page 4", log[0]);
  ASSERT_EQ(0, VRX_OnPrint(&ctx, 5));
  EXPECT_EQ(0, ctx.GetContinuePrintingFlag());
}

/* ---- page job base ---------------------------------------------------- */

/* Draws the header of one kind and the footer. */
class HeaderJob : public VRX_PrintingJob {
public:
  HeaderJob(VRX_SharedData &cache, unsigned short kind) : VRX_PrintingJob(cache), mKind(kind) {}
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override
  {
    int rc = PrintTopOfPage(ctx, area, mKind);
    if (rc == 0)
      rc = PrintBottomOfPage(ctx, area);
    SetIsDoneFlag(1);
    return rc;
  }
  VRX_CorePrintingJob *CreateCopy() override { return new HeaderJob(mCache, mKind); }
  unsigned short mKind;
};

struct HeaderFixture : DriverFixture {
  FakeDevice dc;
  std::unique_ptr<VRX_PrintingContext> ctx;
  /* The texts drawn by one job of the kind on the day. */
  std::vector<std::string> Texts(unsigned short kind, unsigned short day, const OVIAPI_xItemId *item,
                                 S32 across = 1, S32 down = 1)
  {
    dc.calls.clear();
    ctx.reset(new VRX_PrintingContext(db, *db.GetSharedData()));
    Pages(across, down);
    request.mode = 0;
    EXPECT_EQ(0, VRX_OnBeginPrinting(ctx.get(), &dc, &request, &layout));
    HeaderJob *job = new HeaderJob(*db.GetSharedData(), kind);
    job->Set(21001, item, day);
    ctx->AddPrintingJobLast(1, job);
    EXPECT_EQ(0, VRX_OnPrint(ctx.get(), 1));
    return dc.Texts();
  }
};

TEST_F(HeaderFixture, DayHeaderOfTheThirtyFirstOfDecember)
{
  OVIAPI_xItemId room{301, 12};
  std::vector<std::string> t = Texts(1, DayIndex(31, 11, 1995) + 1, &room);
  ASSERT_GE(t.size(), 5u);
  EXPECT_EQ("Room 4", t[0]);        // owner, centred
  EXPECT_EQ("Daily page", t[1]);    // title, left
  EXPECT_EQ("Dec 31, 1995", t[2]);
  // the week of the day after it (a Sunday counts in its Monday's week),
  // the day of the year its own, not day 0 of the next year
  EXPECT_EQ("week 1", t[3]);
  EXPECT_EQ("day 365", t[4]);
}

TEST_F(HeaderFixture, MonthHeaderOfFebruary1996)
{
  std::vector<std::string> t = Texts(3, DayIndex(1, 1, 1996) + 1, nullptr);
  ASSERT_GE(t.size(), 5u);
  EXPECT_EQ("", t[0]);   // no item: no owner
  EXPECT_EQ("February 1996", t[2]);
  // 1 February is the year's 32nd day; 29 days
  EXPECT_EQ("day 32-60", t[4]);
  EXPECT_EQ("week 5-9", t[3]);
}

TEST_F(HeaderFixture, MultiWeekHeaderSpansTheLayoutsWeeks)
{
  layout.weeksPerMultiWeekPage = 3;
  std::vector<std::string> t = Texts(4, DayIndex(1, 0, 1996) + 1, nullptr);
  ASSERT_GE(t.size(), 5u);
  EXPECT_EQ("Jan 1, 1996", t[2]);
  // 1 to 21 January: weeks 1 to 3
  EXPECT_EQ("day 1-21", t[4]);
  EXPECT_EQ("week 1-3", t[3]);
}

TEST_F(HeaderFixture, FooterNamesTheUserAndTheTimeOnLargePages)
{
  std::vector<std::string> t = Texts(0, 0, nullptr);
  ASSERT_GE(t.size(), 4u);
  EXPECT_EQ("Daily page", t[0]);
  std::string footer = t[t.size() - 3];
  EXPECT_EQ(0u, footer.find("Printed for Lee Chan ("));
  EXPECT_NE(std::string::npos, footer.find(" @ 9:30am)"));
  EXPECT_EQ("Harvelin", t[t.size() - 2]);
  EXPECT_EQ("page 1", t.back());
}

TEST_F(HeaderFixture, SmallPagesAndOldServersShortenTheFooter)
{
  std::vector<std::string> t = Texts(0, 0, nullptr, 2, 2);
  std::string footer = t[t.size() - 3];
  EXPECT_EQ(0u, footer.find("Lee Chan ("));
  EXPECT_EQ(std::string::npos, footer.find("@"));
  hooks.apiLevel = 2;
  t = Texts(0, 0, nullptr);
  EXPECT_EQ("", t[t.size() - 3]);
}

TEST_F(HeaderFixture, OverflowPageContinuesInTheRightColumn)
{
  ctx.reset(new VRX_PrintingContext(db, *db.GetSharedData()));
  request.mode = 0;
  ASSERT_EQ(0, VRX_OnBeginPrinting(ctx.get(), &dc, &request, &layout));
  dc.SetMetrics(PR_FontMetric{100, 70, 30, 0});
  HeaderJob job(*db.GetSharedData(), 0);
  VRX_FormatedText text;
  ASSERT_EQ(0, text.Create("", "", "", "", "", "", "", ""));
  for (int i = 0; i < 120; i++)
    text.Append("line\n");
  VRX_PrintingArea page(&dc);
  job.SetIsOverflowFlag(1);
  ASSERT_EQ(0, job.PrintOverflow(ctx.get(), &page, &text));
  int empty = 0;
  text.IsEmpty(&empty);
  EXPECT_EQ(1, empty);
  EXPECT_EQ(0, job.IsOverflow());
  // both columns used
  bool right = false;
  for (const std::string &c : dc.calls) {
    long x = 0;
    if (sscanf(c.c_str(), "text %ld", &x) == 1 && x > 4250 && c.find("line") != std::string::npos)
      right = true;
  }
  EXPECT_TRUE(right);
}

}   // namespace
