/* The day grid over cached entries: its rows and labels on the recording
** device, the box texts and their clipping, the strip, and a whole page
** through the PostScript device. */
#include "agenda_fixture.h"

#include "CFile.h"
#include "CPostScriptDeviceContext.h"

namespace {

class DayGridJob : public AgendaFixture {
protected:
  void TearDown() override
  {
    list.reset();
    AgendaFixture::TearDown();
  }
  /* Prepares the grid for the owner's kPrintDay; with a strip or not. */
  void Prepare(VRX_DayGridJob &grid, U32 start, U32 end, bool strip, const VRX_TextFormat &format)
  {
    list.reset(new VRX_AgendaList(*cache));
    list->Initialize();
    ASSERT_EQ(0u, list->LoadDays(7, &Owner(), kPrintDay, kPrintDay));
    VRX_Agenda *agenda = nullptr;
    ASSERT_EQ(0u, list->GetFirst(&agenda));
    VRX_OneDayEventList *events = nullptr, *dayEvents = nullptr;
    ASSERT_EQ(0u, agenda->GetOneDayEventList(kPrintDay, &events));
    ASSERT_EQ(0u, agenda->GetOneDayDayEventList(kPrintDay, &dayEvents));
    ASSERT_EQ(0, grid.PrepareGridForPrinting(ctx.get(), events, strip ? dayEvents : nullptr, start, end, &format));
  }
  /* The box texts, in their order. */
  static std::vector<std::string> Boxes(VRX_DayGridJob &grid)
  {
    std::vector<std::string> out;
    for (auto &item : grid.GetBoxTexts().mItems)
      out.push_back(item.second->Dump());
    return out;
  }
  /* The texts drawn, without positions. */
  std::vector<std::string> Texts() const
  {
    std::vector<std::string> out;
    for (const std::string &c : device.calls)
      if (c.compare(0, 5, "text ") == 0) {
        size_t p = c.find(' ', 5);
        p = c.find(' ', p + 1);
        out.push_back(c.substr(p + 1));
      }
    return out;
  }
  VRX_PrintingArea Page()
  {
    VRX_PrintingArea page(&device);
    page.SetRect(500, 500, 8000, 10500);
    return page;
  }
  std::unique_ptr<VRX_AgendaList> list;
};

TEST_F(DayGridJob, TheDefaultRangeHas35RowsOf28AtAQuarterHour)
{
  VRX_DayGridJob grid(*cache);
  Prepare(grid, 480, 1020, false, VRX_TextFormat());
  VRX_PrintingArea page = Page();
  U32 perRow = 0, perMajor = 0;
  S32 height = 0;
  ASSERT_EQ(0, grid.GetGridUnits(&page, &perRow, &perMajor, &height));
  EXPECT_EQ(15u, perRow);
  EXPECT_EQ(60u, perMajor);
  EXPECT_EQ(28, height);
  device.calls.clear();
  ASSERT_EQ(0, grid.PrintGrid(ctx.get(), &page, "Thursday", PR_SIZE_MEDIUM, PR_SIZE_SMALL, 0));
  // the frame's line, then one line per row line: 35 row lines
  EXPECT_EQ(35u, device.Count("line "));
  EXPECT_TRUE(grid.IsDone());
}

TEST_F(DayGridJob, RowsGrowWhileTheFontDoesNotFit)
{
  VRX_DayGridJob grid(*cache);
  Prepare(grid, 480, 1020, false, VRX_TextFormat());
  struct Row {
    S32 fontHeight;    // thousandths of an inch, in an area 10000 high
    U32 perRow, perMajor;
    S32 height;
  } rows[] = {
      {200, 15, 60, 28},    // 20 of 1000
      {300, 30, 60, 58},    // 30: 17 rows
      {600, 60, 120, 125},  // 60: 8 rows
      {1300, 120, 240, 333},
  };
  for (const Row &r : rows) {
    device.SetMetrics(PR_FontMetric{r.fontHeight, r.fontHeight * 7 / 10, r.fontHeight * 3 / 10, 0});
    VRX_PrintingArea page = Page();
    U32 perRow = 0, perMajor = 0;
    S32 height = 0;
    ASSERT_EQ(0, grid.GetGridUnits(&page, &perRow, &perMajor, &height));
    EXPECT_EQ(r.perRow, perRow) << r.fontHeight;
    EXPECT_EQ(r.perMajor, perMajor) << r.fontHeight;
    EXPECT_EQ(r.height, height) << r.fontHeight;
  }
}

TEST_F(DayGridJob, ARangeTooShortForRowsGetsOneRow)
{
  for (U32 end : {480u, 490u, 400u}) {
    VRX_DayGridJob grid(*cache);
    Prepare(grid, 480, end, false, VRX_TextFormat());
    VRX_PrintingArea page = Page();
    S32 height = 0;
    ASSERT_EQ(0, grid.GetGridUnits(&page, nullptr, nullptr, &height)) << end;
    EXPECT_EQ(1000, height) << end;
    VRX_PrintingArea times = Page();
    EXPECT_EQ(0, grid.PrintTimes(ctx.get(), &times, PR_SIZE_MEDIUM));
    EXPECT_EQ(0, grid.PrintGrid(ctx.get(), &times, "", PR_SIZE_MEDIUM, PR_SIZE_SMALL, 0));
  }
}

TEST_F(DayGridJob, LabelsGiveTheHourOnTheHourAndTheMinutesBetween)
{
  VRX_DayGridJob grid(*cache);
  Prepare(grid, 480, 1020, false, VRX_TextFormat());
  VRX_PrintingArea area = Page();
  const long left = area.Left();
  device.calls.clear();
  ASSERT_EQ(0, grid.PrintTimes(ctx.get(), &area, PR_SIZE_MEDIUM));
  EXPECT_EQ(left + 40, area.Left());   // "08  " at 10 a character
  std::vector<std::string> texts = Texts();
  // the empty title band first, then a label on every row line
  ASSERT_GE(texts.size(), 7u);
  EXPECT_EQ((std::vector<std::string>{"", "08 ", "15 ", "30 ", "45 ", "09 ", "15 "}),
            std::vector<std::string>(texts.begin(), texts.begin() + 7));
  // the hours bold at the label size, the rest small and regular
  EXPECT_NE(device.calls.end(), std::find(device.calls.begin(), device.calls.end(), "font 1 2 2"));
  EXPECT_NE(device.calls.end(), std::find(device.calls.begin(), device.calls.end(), "font 1 0 0"));
}

TEST_F(DayGridJob, BoxTextsAndTheirClipping)
{
  const U32 d = kPrintDayStart;
  StoreEvent(1, d - 2 * kHour, 12 * kHour, "From yesterday");
  StoreEvent(2, d + 16 * kHour, 3 * kHour, "Into the evening");
  StoreEvent(3, d + 9 * kHour, 60, "Nine");
  StoreEvent(4, d + 5 * kHour, 60, "Early");
  StoreEvent(5, d - 1440, 3 * 1440, "All three days");
  VRX_DayGridJob grid(*cache);
  Prepare(grid, 480, 1020, false, VRX_TextFormat());
  EXPECT_EQ(0, alerts.errors) << (alerts.texts.empty() ? "" : alerts.texts[0]);
  std::vector<std::string> boxes = Boxes(grid);
  ASSERT_EQ(5u, boxes.size());
  // by start time; a start before the hours printed, an end after them
  EXPECT_EQ("{0}00:00  All three days (00:00)", boxes[0]);
  EXPECT_EQ("{0}22:00  From yesterday\n", boxes[1]);
  EXPECT_EQ("{0}05:00  Early\n", boxes[2]);
  EXPECT_EQ("{0}Nine\n", boxes[3]);
  EXPECT_EQ("{0}Into the evening (19:00)", boxes[4]);

  VRX_PrintingArea area = Page();
  device.calls.clear();
  ASSERT_EQ(0, grid.PrintGrid(ctx.get(), &area, "Thursday", PR_SIZE_MEDIUM, PR_SIZE_SMALL, 1));
  // boxes from before the hours stop at the top, those going on after them at
  // the bottom, in the clipped style; the early one lies outside and is left out
  EXPECT_EQ(4u, device.Count("style 1"));
  EXPECT_EQ(5u, device.Count("gray "));   // the title band, then four boxes
}

TEST_F(DayGridJob, AMeetingEndingAtMidnightEndsWithItsDay)
{
  StoreEvent(1, kPrintDayStart + 23 * kHour, 60, "Late");
  VRX_DayGridJob grid(*cache);
  Prepare(grid, 480, 1440, false, VRX_TextFormat());
  ASSERT_EQ(1u, grid.GetBoxTexts().GetCount());
  const CDGJ_text_id key = grid.GetBoxTexts().mItems[0].first;
  EXPECT_EQ(1380, key.start);
  EXPECT_EQ(1440, key.end);   // not the end of a meeting going on after the grid
  EXPECT_EQ("{0}Late\n", grid.GetBoxTexts().mItems[0].second->Dump());
  VRX_PrintingArea area = Page();
  device.calls.clear();
  ASSERT_EQ(0, grid.PrintGrid(ctx.get(), &area, "", PR_SIZE_MEDIUM, PR_SIZE_SMALL, 0));
  EXPECT_EQ(0u, device.Count("style 1"));   // a whole box, no clipped edge
}

TEST_F(DayGridJob, AMeetingOfNoLengthGetsABoxOfOneRow)
{
  StoreEvent(1, kPrintDayStart + 12 * kHour, 0, "Reminder");
  VRX_DayGridJob grid(*cache);
  Prepare(grid, 480, 1020, false, VRX_TextFormat());
  ASSERT_EQ(1u, grid.GetBoxTexts().GetCount());
  EXPECT_EQ(0, alerts.errors);
  // an area of 10000 high: rows of 28 thousandths of it after the title band
  VRX_PrintingArea area(&device);
  area.SetRect(0, 0, 1000, 10150);
  device.calls.clear();
  ASSERT_EQ(0, grid.PrintGrid(ctx.get(), &area, "", PR_SIZE_MEDIUM, PR_SIZE_SMALL, 0));
  std::string box;
  for (const std::string &c : device.calls)
    if (c.compare(0, 6, "white ") == 0)
      box = c;
  long x1, y1, x2, y2;
  ASSERT_EQ(4, sscanf(box.c_str(), "white %ld %ld %ld %ld", &x1, &y1, &x2, &y2)) << box;
  EXPECT_NEAR(280, labs(y2 - y1), 2);
  EXPECT_NE(device.calls.end(), std::find_if(device.calls.begin(), device.calls.end(), [](const std::string &c) {
              return c.find("Reminder") != std::string::npos;
            }));
}

TEST_F(DayGridJob, TheStripListsDayEventsAndMeetingsOutsideTheHours)
{
  const U32 d = kPrintDayStart;
  StoreEvent(1, d + 6 * kHour, 60, "Breakfast");
  StoreEvent(2, d + 10 * kHour, 60, "Ten");
  StoreEvent(3, d, 1440, "Fair", 4);
  VRX_DayGridJob grid(*cache);
  Prepare(grid, 480, 1020, true, VRX_TextFormat());
  EXPECT_EQ(1u, grid.GetBoxTexts().GetCount());
  EXPECT_EQ("{2}06:00 {0}Breakfast\n{1}Day Event: {0}Fair\n", grid.GetOverflowText().Dump());
  // without the strip the early meeting has a box of its own, cut at the top
  VRX_DayGridJob plain(*cache);
  Prepare(plain, 480, 1020, false, VRX_TextFormat());
  EXPECT_EQ(2u, plain.GetBoxTexts().GetCount());

  // a strip too small for its text leaves the grid not done and hands it on
  device.SetMetrics(PR_FontMetric{700, 490, 210, 0});
  VRX_PrintingArea area = Page();
  ASSERT_EQ(0, grid.PrintGrid(ctx.get(), &area, "Thursday", PR_SIZE_MEDIUM, PR_SIZE_SMALL, 0));
  EXPECT_FALSE(grid.IsDone());
  EXPECT_EQ(1u, device.Count("overflow "));
  VRX_TextJob rest(*cache);
  rest.PrepareTextForPrinting(ctx.get(), nullptr);
  ASSERT_EQ(0, grid.AppendOverflowTo(&rest));
  EXPECT_TRUE(grid.IsDone());
  EXPECT_NE(std::string::npos, rest.Dump().find("Fair"));
}

TEST_F(DayGridJob, TheStripListsTheMeetingsOutsideTheHoursInTimeOrder)
{
  const U32 d = kPrintDayStart;
  StoreEvent(1, d + 20 * kHour + 20, 30, "Call the printer vendor");
  StoreEvent(2, d + 20 * kHour + 21, 60, "Counter test");
  StoreEvent(3, d + 6 * kHour, 60, "Breakfast");
  StoreEvent(4, d + 22 * kHour, 15, "Night");
  VRX_DayGridJob grid(*cache);
  Prepare(grid, 480, 1020, true, VRX_TextFormat());
  EXPECT_EQ("{2}06:00 {0}Breakfast\n{2}20:20 {0}Call the printer vendor\n{2}20:21 {0}Counter test\n"
            "{2}22:00 {0}Night\n",
            grid.GetOverflowText().Dump());
}

TEST_F(DayGridJob, CopiesOwnTheirBoxTexts)
{
  StoreEvent(1, kPrintDayStart + 9 * kHour, 60, "Nine");
  VRX_DayGridJob grid(*cache);
  Prepare(grid, 480, 1020, true, VRX_TextFormat());
  std::unique_ptr<VRX_CorePrintingJob> copy(grid.CreateCopy());
  VRX_DayGridJob &c = static_cast<VRX_DayGridJob &>(*copy);
  ASSERT_EQ(1u, c.GetBoxTexts().GetCount());
  EXPECT_NE(grid.GetBoxTexts().mItems[0].second, c.GetBoxTexts().mItems[0].second);
  EXPECT_EQ(Boxes(grid), Boxes(c));
  EXPECT_EQ(480u, c.GetGridStart());
  EXPECT_EQ(1u, c.HasStrip());

  // one grid per user: copies under the same users; the page deletes them
  VRX_DayGridJobLinkedList grids(*cache), copies(*cache);
  grids.Create();
  grids.mItems.push_back({Owner(), &grid});
  copies = grids;
  ASSERT_EQ(1u, copies.mItems.size());
  EXPECT_TRUE(ItemIdxEqual(&copies.mItems[0].first, &Owner()));
  EXPECT_NE(&grid, copies.mItems[0].second);
  EXPECT_EQ(Boxes(grid), Boxes(*copies.mItems[0].second));
  delete copies.mItems[0].second;
}

/* A day page of the grid, through the driver and the PostScript device. */
class GridPage : public VRX_PrintingJob {
public:
  GridPage(VRX_SharedData &cache, OVIAPI_xItemId user) : VRX_PrintingJob(cache), mGrid(cache), mUser(user) {}
  int PrepareForPrinting(VRX_PrintingContext *ctx) override
  {
    int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
    VRX_AgendaList list(mCache);
    list.Initialize();
    if (rc == 0)
      rc = static_cast<int>(list.LoadDays(7, &mUser, kPrintDay, kPrintDay));
    VRX_Agenda *agenda = nullptr;
    if (rc == 0)
      rc = static_cast<int>(list.GetFirst(&agenda));
    VRX_OneDayEventList *events = nullptr, *dayEvents = nullptr;
    if (rc == 0)
      rc = static_cast<int>(agenda->GetFirstDay(&events, &dayEvents, nullptr));
    VRX_TextFormat format;
    format.mStartTime = format.mEndTime = format.mLocation = 1;
    if (rc == 0)
      rc = mGrid.PrepareGridForPrinting(ctx, events, dayEvents, 480, 1080, &format);
    return rc;
  }
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override
  {
    int rc = PrintTopOfPage(ctx, area, 1);
    VRX_PrintingArea grid = *area;
    if (rc == 0)
      rc = mGrid.PrintTimes(ctx, &grid, PR_SIZE_MEDIUM);
    if (rc == 0)
      rc = mGrid.PrintGrid(ctx, &grid, "Wednesday, November 8, 2023", PR_SIZE_MEDIUM, PR_SIZE_SMALL, 1);
    SetIsDoneFlag(1);
    return rc;
  }
  VRX_CorePrintingJob *CreateCopy() override
  {
    GridPage *copy = new GridPage(mCache, mUser);
    static_cast<VRX_PrintingJob &>(*copy) = *this;
    copy->mGrid = mGrid;
    return copy;
  }
  VRX_DayGridJob mGrid;
  OVIAPI_xItemId mUser;
};

struct GridPageFactory : VRX_PrintJobFactory {
  OVIAPI_xItemId user;
  VRX_PrintingJob *Create(U16 kind, VRX_SharedData &cache) override
  {
    return kind == 1 ? new GridPage(cache, user) : nullptr;
  }
};

TEST_F(DayGridJob, AWholePageRendersInPostScript)
{
  const U32 d = kPrintDayStart;
  StoreEvent(1, d + 9 * kHour, 60, "Planning", 0, 1, "Room 4");
  StoreEvent(2, d + 9 * kHour + 30, 90, "Interview");
  StoreEvent(3, d + 9 * kHour + 30, 30, "Call");
  StoreEvent(4, d - 3 * kHour, 5 * kHour, "Night shift");
  StoreEvent(5, d + 16 * kHour, 3 * kHour, "Concert");
  StoreEvent(6, d + 12 * kHour, 0, "Reminder");
  StoreEvent(7, d, 1440, "Trade fair", 4);
  StoreEvent(8, d + 6 * kHour, 30, "Early run");
  dbt::TempDir dir;
  const std::string path = dir.File("grid.ps");
  GridPageFactory factory;
  factory.user = Owner();
  VRX_PrintJobFactory::Install(&factory);
  {
    CFile out(path.c_str());
    CPostScriptDeviceContext dev(&out, "fonts", 0, 8500, 11000);
    VRX_PrintingContext run(s->db, *cache);
    VRX_PrintRequest req;
    req.mode = 1;
    req.users = {Owner()};
    req.pageFlags[PR_FLAG_DAILY] = 1;
    req.dayFrom = req.dayTo = kPrintDay - 1;
    req.timeFormat = 1;
    VRX_PrintLayout lay;
    ASSERT_EQ(0, VRX_OnBeginPrinting(&run, &dev, &req, &lay));
    ASSERT_EQ(0, VRX_OnPrint(&run, 1));
    EXPECT_EQ(0, run.GetContinuePrintingFlag());
    ASSERT_EQ(0, VRX_OnEndPrinting(&run));
  }
  VRX_PrintJobFactory::Install(nullptr);
  EXPECT_EQ(0, alerts.errors) << (alerts.texts.empty() ? "" : alerts.texts[0]);
  std::string ps = ReadFile(path);
  for (const char *text : {"(Planning", "(Interview", "(Night", "(Concert", "(Trade", "(Early", "(08 )", "(45 )"})
    EXPECT_NE(std::string::npos, ps.find(text)) << text;
  ASSERT_TRUE(RendersWithGhostscript(path));
  if (const char *shots = getenv("HV_SCREENSHOT_DIR"))
  {
    RunShell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r60 -sOutputFile='" + std::string(shots) +
             "/print_daygrid.png' '" + path + "'");
    std::filesystem::copy_file(path, std::string(shots) + "/print_daygrid.ps",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
