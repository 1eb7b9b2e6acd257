/* The agenda page jobs through the print driver, over a signed-in local
** store: what each page kind draws on the recording device, its overflow
** pages, and its PostScript rendered by Ghostscript. */
#include "agenda_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "CFile.h"
#include "CPostScriptDeviceContext.h"
#include "PR_AgendaPageJobs.h"
#include "PR_PageDays.h"
#include "VRX_PrintingJobDaily.h"
#include "VRX_PrintingOptions.h"
#include "VRX_PrintHooks.h"

namespace {

class AgendaPages : public AgendaFixture {
protected:
  void SetUp() override
  {
    AgendaFixture::SetUp();
    options.ResetLayoutOptions(VRX_PrintingOptions::kPortrait);
    VRX_PrintJobFactory::Install(&jobs);
  }
  void TearDown() override
  {
    VRX_PrintJobFactory::Install(nullptr);
    AgendaFixture::TearDown();
  }
  /* A print request of one page kind over days of kPrintDay (day numbers). */
  VRX_PrintRequest Request(PR_PAGEFLAG flag, U16 first, U16 last, int mode = 1)
  {
    VRX_PrintRequest r;
    r.mode = (U16)mode;
    r.users = {Owner()};
    r.pageFlags[flag] = 1;
    r.dayFrom = (U16)(first - 1);
    r.dayTo = (U16)(last - 1);
    r.timeFormat = 1;
    r.firstDayOfWeek = 0;
    return r;
  }
  /* Every sheet of the run on the device; the number of sheets. */
  int Run(VRX_DeviceContext &dev, const VRX_PrintRequest &req)
  {
    VRX_PrintLayout lay;
    lay.options = &options;
    lay.weeksPerMultiWeekPage = (U16)options.mMultiWeekOptions[4];
    VRX_PrintingContext run(s->db, *cache);
    int sheets = 0;
    EXPECT_EQ(0, VRX_OnBeginPrinting(&run, &dev, &req, &lay));
    for (U16 sheet = 1; run.GetContinuePrintingFlag() && sheet < 60; sheet++) {
      EXPECT_EQ(0, VRX_OnPrint(&run, sheet));
      sheets++;
    }
    EXPECT_EQ(0, VRX_OnEndPrinting(&run));
    return sheets;
  }
  /* The texts drawn, in order. */
  std::vector<std::string> Texts(const FakeDevice &dev) const { return dev.Texts(); }
  static bool Has(const std::vector<std::string> &texts, const std::string &t)
  {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
  static size_t CountOf(const std::vector<std::string> &texts, const std::string &t)
  {
    return (size_t)std::count(texts.begin(), texts.end(), t);
  }
  /* The PostScript of a run, rendered by Ghostscript; a picture of its
  ** first sheet for the screen-shot folder. */
  std::string PostScript(const VRX_PrintRequest &req, const char *name)
  {
    const std::string path = dir.File((std::string(name) + ".ps").c_str());
    {
      CFile out(path.c_str());
      CPostScriptDeviceContext dev(&out, "fonts", 0, 8500, 11000);
      Run(dev, req);
    }
    EXPECT_TRUE(RendersWithGhostscript(path)) << name;
    if (const char *shots = getenv("HV_SCREENSHOT_DIR"))
      RunShell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=png16m -r60 -dFirstPage=1 -dLastPage=1 -sOutputFile='" +
               std::string(shots) + "/print_" + name + ".png' '" + path + "'");
    return ReadFile(path);
  }
  void StoreDayWithOverlaps()
  {
    const U32 d = kPrintDayStart;
    StoreEvent(1, d + 9 * kHour, 60, "Planning", 0, 1, "Room 4");
    StoreEvent(2, d + 9 * kHour + 30, 90, "Interview");
    StoreEvent(3, d + 9 * kHour + 30, 30, "Call");
    StoreEvent(4, d + 14 * kHour, 2 * kHour, "Review");
    StoreEvent(5, d, 1440, "Trade fair", 4);
    StoreEvent(6, d, 1440, "Founders day", 1);
    StoreTask(1, d - 1440, d + 3 * 1440, 20, 2, "Write the report");
  }

  VRX_PrintingOptions options;
  PR_AgendaPageJobs jobs;
  dbt::TempDir dir;
};

TEST_F(AgendaPages, DailyPageOfTheDefaultLayout)
{
  StoreDayWithOverlaps();
  FakeDevice dev;
  EXPECT_EQ(1, Run(dev, Request(PR_FLAG_DAILY, kPrintDay, kPrintDay)));
  std::vector<std::string> t = Texts(dev);
  EXPECT_TRUE(Has(t, "Daily page"));
  EXPECT_TRUE(Has(t, "Wed, Nov 8, 2023"));   // the schedule's title
  for (const char *title : {"Tasks", "Day Events & Daily Notes", "Note pad"})
    EXPECT_EQ(1u, CountOf(t, title)) << title;
  for (const char *entry : {"Planning", "Interview", "Call", "Review"})
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const std::string &s) { return s.find(entry) == 0; })) << entry;
  EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string &s) { return s.find("Write") == 0; }));
  // the small calendars start with the month before today's (24 June 1996)
  EXPECT_TRUE(Has(t, "May 1996"));
  EXPECT_TRUE(Has(t, "June 1996"));
  EXPECT_EQ(0, alerts.errors) << (alerts.texts.empty() ? "" : alerts.texts[0]);
}

TEST_F(AgendaPages, ATaskDueSoonIsListedAmongTheDayEvents)
{
  const U32 d = kPrintDayStart;
  StoreTask(1, d - 1440, d + 3 * 1440, 20, 2, "Write the report");
  taskReminder.ReminderType = 8;   // announced before it is due
  taskReminder.ReminderLen = 1440;
  StoreTask(2, d - 1440, d + 1440 + 10 * kHour, 20, 2, "Send the figures");
  VRX_PrintingJobDaily job(*cache);
  ASSERT_EQ(0, job.Set(21001, &Owner(), kPrintDay));
  ASSERT_EQ(0, job.PrepareForPrinting(ctx.get()));
  const std::string tasks = job.GetTaskText().Dump(), events = job.GetDayEventText().Dump();
  EXPECT_NE(std::string::npos, tasks.find("Write")) << tasks;
  EXPECT_EQ(std::string::npos, tasks.find("Send")) << tasks;
  EXPECT_NE(std::string::npos, events.find("Send")) << events;
}

TEST_F(AgendaPages, DailyPageWithoutColumnsHasOnlyItsTopAndBottom)
{
  StoreDayWithOverlaps();
  options.mDayOptions[0] = options.mDayOptions[1] = options.mDayOptions[2] = 21037;
  FakeDevice dev;
  EXPECT_EQ(1, Run(dev, Request(PR_FLAG_DAILY, kPrintDay, kPrintDay)));
  std::vector<std::string> t = Texts(dev);
  EXPECT_TRUE(Has(t, "Daily page"));
  for (const char *absent : {"Tasks", "Note pad", "Wed, Nov 8, 2023", "Planning"})
    EXPECT_FALSE(Has(t, absent)) << absent;
}

TEST_F(AgendaPages, DailyDayListOverflowsOntoAnOverflowPage)
{
  for (U32 i = 0; i < 80; i++)
    StoreEvent(100 + i, kPrintDayStart + 8 * kHour + i * 5, 5, "Standing meeting with the whole team");
  options.mDayOptions[0] = 21017;   // the day list above a note pad
  options.mDayOptions[1] = 21037;
  options.mDayOptions[10] = 1;
  FakeDevice dev;
  EXPECT_EQ(2, Run(dev, Request(PR_FLAG_DAILY, kPrintDay, kPrintDay)));   // the day, then its overflow
  std::vector<std::string> t = Texts(dev);
  EXPECT_GE(dev.Count("overflow "), 1u);
  EXPECT_TRUE(Has(t, "Overflow"));
  options.mDayOptions[10] = 0;
  FakeDevice off;
  Run(off, Request(PR_FLAG_DAILY, kPrintDay, kPrintDay));
  EXPECT_GE(off.Count("overflow "), 1u);
  EXPECT_FALSE(Has(Texts(off), "Overflow"));
}

TEST_F(AgendaPages, WeeklyWorkDaysFromASundayShowMondayToFriday)
{
  StoreDayWithOverlaps();
  options.mWeekOptions[2] = 1;
  const U16 sunday = (U16)(kPrintDay - 3);   // 5 November 2023
  ASSERT_EQ(0, PR_WeekdayOfDay(sunday));
  FakeDevice dev;
  EXPECT_EQ(1, Run(dev, Request(PR_FLAG_WEEKLY, sunday, (U16)(sunday + 6))));
  std::vector<std::string> t = Texts(dev);
  for (const char *day : {"Mon 6", "Tue 7", "Wed 8", "Thu 9", "Fri 10"})
    EXPECT_EQ(1u, CountOf(t, day)) << day;
  EXPECT_FALSE(Has(t, "Sun 5"));
  EXPECT_FALSE(Has(t, "Sat 11"));
  options.mWeekOptions[2] = 0;
  FakeDevice all;
  Run(all, Request(PR_FLAG_WEEKLY, sunday, (U16)(sunday + 6)));
  EXPECT_TRUE(Has(Texts(all), "Sun 5"));
  EXPECT_TRUE(Has(Texts(all), "Sat 11"));
}

TEST_F(AgendaPages, WeeklyHeaderOfAWeekFromSundayNamesTheWeekOfItsMonday)
{
  // 28 February 2021 is a Sunday; its Monday, 1 March, is in week 9
  MV_DATE date;
  U16 sunday = 0;
  ASSERT_EQ(0, MV_DateSet(&date, 28, 1, 2021));
  ASSERT_EQ(0, MV_DateGetDayId(&date, &sunday));
  ASSERT_EQ(0, PR_WeekdayOfDay(sunday));
  options.mWeekOptions[2] = 1;
  const std::string ps = PostScript(Request(PR_FLAG_WEEKLY, sunday, (U16)(sunday + 6)), "weekly_from_sunday");
  const std::string text = GhostscriptText(dir.File("weekly_from_sunday.ps"));
  for (const char *shown : {"Weekly page", "Feb 28, 2021", "week 9", "day 59", "Mon 1", "Fri 5"})
    EXPECT_NE(std::string::npos, text.find(shown)) << shown << " in\n" << text;
  EXPECT_EQ(std::string::npos, text.find("week 8")) << text;
  EXPECT_EQ(std::string::npos, text.find("Sun 28")) << text;
}

/* The page rendered in grey levels at the resolution: the rows of pixels. */
std::vector<std::string> GreyRows(const std::string &ps, int dpi)
{
  const std::string pgm = ps + ".pgm";
  RunShell("gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=pgmraw -r" + std::to_string(dpi) + " -dLastPage=1 -sOutputFile='" +
           pgm + "' '" + ps + "'");
  std::ifstream in(pgm, std::ios::binary);
  std::string magic;
  int w = 0, h = 0, max = 0;
  in >> magic >> std::ws;
  while (in.peek() == '#') {   // comment lines of the header
    std::string comment;
    std::getline(in, comment);
  }
  in >> w >> h >> max;
  in.get();
  std::vector<std::string> rows;
  for (int y = 0; in && y < h; y++) {
    std::string row((size_t)w, '\0');
    in.read(&row[0], w);
    rows.push_back(row);
  }
  return rows;
}

/* The rightmost dark pixel of the row, -1 when none. */
int RightmostInk(const std::string &row)
{
  for (int x = (int)row.size() - 1; x >= 0; x--)
    if ((unsigned char)row[(size_t)x] < 128)
      return x;
  return -1;
}

TEST_F(AgendaPages, ABoxInTheLastColumnStaysInsideTheGridsRightEdge)
{
  const U16 sunday = (U16)(kPrintDay - 3);
  // Friday 10:00 to 11:00, the whole width of its column
  StoreEvent(40, kPrintDayStart + 2 * 1440 + 10 * kHour, 60, "Call the printer vendor");
  options.mWeekOptions[2] = 1;
  PostScript(Request(PR_FLAG_WEEKLY, sunday, (U16)(sunday + 6)), "weekly_box_edge");
  const std::vector<std::string> rows = GreyRows(dir.File("weekly_box_edge.ps"), 600);
  ASSERT_GT(rows.size(), 6000u);
  // the grid starts at 8:00 about 2 inches down and has a row per quarter
  // of about 0.22 inch: 9:00 without a box, 10:30 through the box
  int grid = -1, box = -1;
  for (int y = 1700; y < 1760; y++)
    grid = std::max(grid, RightmostInk(rows[(size_t)y]));
  for (int y = 2400; y < 2560; y++)
    box = std::max(box, RightmostInk(rows[(size_t)y]));
  ASSERT_GT(grid, 4000);
  EXPECT_LE(box, grid) << "the box runs " << box - grid << " pixels at 600 dpi past the grid";
}

/* The test's print hooks, recording the busy preparations. */
struct BusyHooks : TestPrintHooks {
  int runs = 0, open = 0, ticks = 0, ticksInside = 0;
  int RunBusy(const std::function<int()> &work) override
  {
    runs++;
    open++;
    const int rc = work();
    open--;
    return rc;
  }
  void BusyTick() override
  {
    ticks++;
    ticksInside += open > 0;
  }
};

TEST_F(AgendaPages, TheLongPreparationsRunUnderTheBusyCursorWithTheirProgress)
{
  StoreDayWithOverlaps();
  struct Case {
    PR_PAGEFLAG flag;
    U16 first, last;
    int ticks;   // at least: a step per day
  } cases[] = {
      {PR_FLAG_MULTIWEEK, kPrintDay, kPrintDay, 8},
      {PR_FLAG_MONTHLY, (U16)(kPrintDay - 7), (U16)(kPrintDay - 7), 28},
      {PR_FLAG_DAYLIST, kPrintDay, (U16)(kPrintDay + 2), 3},
  };
  for (const Case &c : cases) {
    BusyHooks hooks;
    VRX_PrintHooks::Install(&hooks);
    FakeDevice dev;
    Run(dev, Request(c.flag, c.first, c.last));
    VRX_PrintHooks::Install(&names);
    EXPECT_GE(hooks.runs, 1) << c.flag;
    EXPECT_GE(hooks.ticks, c.ticks) << c.flag;
    EXPECT_EQ(hooks.ticks, hooks.ticksInside) << c.flag << ": a tick outside the busy run";
    EXPECT_EQ(0, hooks.open) << c.flag;
  }
  // the daily page's preparation is short: no busy run
  BusyHooks hooks;
  VRX_PrintHooks::Install(&hooks);
  FakeDevice dev;
  Run(dev, Request(PR_FLAG_DAILY, kPrintDay, kPrintDay));
  VRX_PrintHooks::Install(&names);
  EXPECT_EQ(0, hooks.runs);
}

TEST_F(AgendaPages, MonthlyPageInWorkDaysMode)
{
  StoreDayWithOverlaps();
  const U16 first = (U16)(kPrintDay - 7);   // 1 November 2023, a Wednesday
  options.mMonthOptions[2] = 1;
  FakeDevice dev;
  EXPECT_EQ(1, Run(dev, Request(PR_FLAG_MONTHLY, first, first)));
  std::vector<std::string> t = Texts(dev);
  for (const char *day : {"Mon", "Tue", "Wed", "Thu", "Fri"})
    EXPECT_EQ(1u, CountOf(t, day)) << day;
  EXPECT_FALSE(Has(t, "Sat"));
  EXPECT_FALSE(Has(t, "Sun"));
  EXPECT_TRUE(Has(t, "November 2023"));
  EXPECT_TRUE(Has(t, "30"));
  EXPECT_FALSE(Has(t, "4"));   // Saturday the 4th is left out
  EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string &s) { return s.find("Planning") != std::string::npos; }));
  EXPECT_EQ(0, alerts.errors) << (alerts.texts.empty() ? "" : alerts.texts[0]);
}

TEST_F(AgendaPages, MonthlyCellThatOverflowsContinuesOnAnOverflowPage)
{
  for (U32 i = 0; i < 30; i++)
    StoreEvent(200 + i, kPrintDayStart + 8 * kHour + i * 10, 10, "Meeting");
  const U16 first = (U16)(kPrintDay - 7);
  options.mMonthOptions[3] = 1;
  FakeDevice dev;
  Run(dev, Request(PR_FLAG_MONTHLY, first, first));
  std::vector<std::string> t = Texts(dev);
  EXPECT_GE(dev.Count("overflow "), 1u);
  EXPECT_TRUE(Has(t, "Overflow"));
  // the day block's date, word by word
  auto date = std::find(t.begin(), t.end(), "November ");
  ASSERT_NE(t.end(), date);
  ASSERT_NE(t.end(), date + 1);
  EXPECT_EQ("8, ", *(date + 1));
}

TEST_F(AgendaPages, MultiWeekPageOfTwoWeeks)
{
  StoreDayWithOverlaps();
  options.mMultiWeekOptions[2] = 0;   // all days
  options.mMultiWeekOptions[3] = 0;   // no overflow pages
  options.mMultiWeekOptions[4] = 2;
  FakeDevice dev;
  const U16 sunday = (U16)(kPrintDay - 3);
  EXPECT_EQ(1, Run(dev, Request(PR_FLAG_MULTIWEEK, sunday, sunday)));
  std::vector<std::string> t = Texts(dev);
  // Sunday 5 to Saturday 18 November
  for (const char *day : {"5", "8", "11", "12", "18"})
    EXPECT_EQ(1u, CountOf(t, day)) << day;
  EXPECT_FALSE(Has(t, "19"));
  EXPECT_TRUE(Has(t, "Sun"));
  EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string &s) { return s.find("Planning") != std::string::npos; }));
}

TEST_F(AgendaPages, DayListsHeadTheirDays)
{
  StoreEvent(1, kPrintDayStart + 9 * kHour, 60, "Planning");
  StoreEvent(2, kPrintDayStart + 1440 + 9 * kHour, 60, "Interview");
  auto starts = [](const std::vector<std::string> &t, const char *word) {
    return std::any_of(t.begin(), t.end(), [&](const std::string &s) { return s.find(word) == 0; });
  };
  // Monday the 13th is empty
  options.mDayListOptions[8] = 0;
  FakeDevice dev;
  Run(dev, Request(PR_FLAG_DAYLIST, kPrintDay, (U16)(kPrintDay + 5)));
  std::vector<std::string> t = Texts(dev);
  EXPECT_TRUE(starts(t, "Wednesday,"));
  EXPECT_TRUE(starts(t, "Thursday,"));
  EXPECT_TRUE(starts(t, "Planning"));
  EXPECT_FALSE(starts(t, "Monday,"));
  options.mDayListOptions[8] = 1;
  FakeDevice empty;
  Run(empty, Request(PR_FLAG_DAYLIST, kPrintDay, (U16)(kPrintDay + 5)));
  EXPECT_TRUE(starts(Texts(empty), "Monday,"));

  FakeDevice group;
  Run(group, Request(PR_FLAG_GROUPDAYLIST, kPrintDay, kPrintDay, 2));
  std::vector<std::string> g = Texts(group);
  EXPECT_TRUE(std::any_of(g.begin(), g.end(), [](const std::string &s) { return s.find("Wed,") == 0; }));
  EXPECT_TRUE(std::any_of(g.begin(), g.end(), [](const std::string &s) { return s.find("Planning") == 0; }));
}

TEST_F(AgendaPages, GroupDailyPrintsAColumnPerUser)
{
  StoreDayWithOverlaps();
  FakeDevice dev;
  VRX_PrintRequest req = Request(PR_FLAG_GROUPDAILY, kPrintDay, kPrintDay, 2);
  Run(dev, req);
  std::vector<std::string> t = Texts(dev);
  EXPECT_TRUE(Has(t, "Group daily page"));
  EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string &s) { return s.find("Planning") != std::string::npos; }));
  EXPECT_EQ(0, alerts.errors) << (alerts.texts.empty() ? "" : alerts.texts[0]);
}

TEST_F(AgendaPages, GroupDailyPutsEveryUsersGridUnderTheName)
{
  StoreEvent(1, kPrintDayStart + 9 * kHour, 60, "Planning");
  const OVIAPI_xItemId room{400, 12};
  StoreEvent(2, kPrintDayStart + 10 * kHour, 60, "Booked", 0, 2);
  StoreAttendee(2, kPrintDayStart + 10 * kHour, 60, 400, 1, 1);
  FakeDevice dev;
  VRX_PrintRequest req = Request(PR_FLAG_GROUPDAILY, kPrintDay, kPrintDay, 2);
  req.users = {Owner(), room};
  EXPECT_EQ(1, Run(dev, req));
  std::vector<std::string> t = Texts(dev);
  EXPECT_EQ(1u, CountOf(t, "Lee Chan"));   // the centre of the header is empty: no item
  EXPECT_EQ(1u, CountOf(t, "Room 4"));
  EXPECT_EQ(2u, CountOf(t, "Booked"));   // in both columns
  EXPECT_EQ(1u, CountOf(t, "Planning"));
  // one column of time labels for both users
  EXPECT_EQ(1u, CountOf(t, "08 "));
  EXPECT_EQ(0, alerts.errors) << (alerts.texts.empty() ? "" : alerts.texts[0]);
}

TEST_F(AgendaPages, CalendarPageStartsWithTheFirstDaysMonth)
{
  MV_DATE d;
  U16 id = 0;
  ASSERT_EQ(0u, MV_DateSet(&d, 31, 0, 2024));
  ASSERT_EQ(0u, MV_DateGetDayId(&d, &id));
  FakeDevice dev;
  EXPECT_EQ(1, Run(dev, Request(PR_FLAG_CALENDAR, id, id)));
  std::vector<std::string> t = Texts(dev);
  auto month = std::find_if(t.begin(), t.end(), [](const std::string &s) { return s.find(" 2024") != std::string::npos; });
  ASSERT_NE(t.end(), month);
  EXPECT_EQ("January 2024", *month);
  EXPECT_TRUE(Has(t, "February 2024"));
}

/* The time column's labels of a PostScript page, top to bottom: the text
** and the baseline of each "x y M" before "(text) S". */
std::vector<std::pair<std::string, long>> TimeLabels(const std::string &ps)
{
  std::vector<std::pair<std::string, long>> out;
  std::istringstream in(ps);
  std::string line;
  long y = 0;
  while (std::getline(in, line)) {
    long x = 0, at = 0;
    char text[8] = "";
    if (sscanf(line.c_str(), "%ld %ld M", &x, &at) == 2 && line.size() > 2 && line.substr(line.size() - 2) == " M")
      y = at;
    else if (sscanf(line.c_str(), "(%2[0-9] ) S", text) == 1 && line == std::string("(") + text + " ) S")
      out.push_back({text, y});
  }
  return out;
}

TEST_F(AgendaPages, WeeklyHourLabelsStandOnTheirLinesAtTheTopOfTheGridToo)
{
  // 24-hour clock: the hours in the larger bold size, the quarters small
  const std::string ps = PostScript(Request(PR_FLAG_WEEKLY, (U16)(kPrintDay - 3), (U16)(kPrintDay + 3)), "weekly_labels");
  const std::vector<std::pair<std::string, long>> labels = TimeLabels(ps);
  ASSERT_GE(labels.size(), 36u) << ps.substr(0, 2000);
  EXPECT_EQ(labels[0].first, "08");
  EXPECT_EQ(labels[1].first, "15");
  // each hour's baseline stands as far above its "15" as the first one's:
  // the first label is not pushed down onto the row below the grid's top
  long first = 0;
  int hours = 0;
  for (size_t i = 0; i + 1 < labels.size(); i += 4) {   // rows of a quarter hour
    ASSERT_EQ(labels[i + 1].first, "15") << "after " << labels[i].first;
    const long above = labels[i].second - labels[i + 1].second;   // PostScript's y grows upwards
    if (hours++ == 0) first = above;
    EXPECT_NEAR(above, first, 1) << labels[i].first << " stands " << above << " above its 15, 08 stands " << first;
  }
  EXPECT_EQ(hours, 9);
  // the quarters a row apart, and the hour's baseline more than half a row
  // above the next label's: the bold digits clear it
  const long row = labels[1].second - labels[2].second;
  EXPECT_GT(first, row / 2) << "a row of " << row;
}

TEST_F(AgendaPages, EveryKindRendersInPostScript)
{
  StoreDayWithOverlaps();
  StoreEvent(30, kPrintDayStart + 2 * 1440 + 10 * kHour, 60, "Budget");
  struct Case {
    PR_PAGEFLAG flag;
    U16 first, last;
    int mode;
    const char *name;
    const char *line;   // a line the file must hold
  } cases[] = {
      {PR_FLAG_DAILY, kPrintDay, kPrintDay, 1, "daily", "(Note pad) S"},
      {PR_FLAG_WEEKLY, (U16)(kPrintDay - 3), (U16)(kPrintDay + 3), 1, "weekly", "(Wed 8) S"},
      {PR_FLAG_MONTHLY, (U16)(kPrintDay - 7), (U16)(kPrintDay - 7), 1, "monthly", "(November 2023) S"},
      {PR_FLAG_MULTIWEEK, kPrintDay, kPrintDay, 1, "multiweek", "(Multi-week Page) S"},
      {PR_FLAG_DAYLIST, kPrintDay, (U16)(kPrintDay + 2), 1, "daylist", "(Day list) S"},
      {PR_FLAG_GROUPDAILY, kPrintDay, kPrintDay, 2, "groupdaily", "(Group daily page) S"},
      {PR_FLAG_GROUPDAYLIST, kPrintDay, kPrintDay, 2, "groupdaylist", "(Group day list) S"},
      {PR_FLAG_CALENDAR, kPrintDay, kPrintDay, 1, "calendar", "(November 2023) S"},
  };
  for (const Case &c : cases) {
    std::string ps = PostScript(Request(c.flag, c.first, c.last, c.mode), c.name);
    EXPECT_NE(std::string::npos, ps.find(std::string("\n") + c.line + "\n")) << c.name << ": " << c.line;
  }
  EXPECT_EQ(0, alerts.errors) << (alerts.texts.empty() ? "" : alerts.texts[0]);
}

/* The texts of the PostScript's show operators ("(text) S", unescaped),
** each with the baseline of its move. */
std::vector<std::pair<long, std::string>> Shows(const std::string &ps)
{
  std::vector<std::pair<long, std::string>> shows;
  std::istringstream in(ps);
  std::string line;
  long x = 0, y = 0;
  while (std::getline(in, line)) {
    char op[3] = "";
    if (sscanf(line.c_str(), "%ld %ld %2s", &x, &y, op) == 3 && std::string(op) == "M")
      continue;
    if (line.size() < 4 || line[0] != '(' || line.compare(line.size() - 3, 3, ") S") != 0)
      continue;
    std::string text;
    for (size_t i = 1; i + 3 < line.size(); i++) {
      if (line[i] == '\\')
        i++;
      text += line[i];
    }
    shows.emplace_back(y, text);
  }
  return shows;
}

/* The shows from the one after the text from to the one before to (to the
** end when to is empty), as lines:
** the shows of one baseline drawn one after another joined, the blanks at
** their ends cut. */
std::vector<std::string> ShownLines(const std::string &ps, const std::string &from, const std::string &to)
{
  const std::vector<std::pair<long, std::string>> shows = Shows(ps);
  auto is = [](const std::string &t) { return [&t](const std::pair<long, std::string> &s) { return s.second == t; }; };
  auto first = std::find_if(shows.begin(), shows.end(), is(from));
  auto last = to.empty() ? shows.end() : std::find_if(first, shows.end(), is(to));
  EXPECT_TRUE(first != shows.end() && (to.empty() || last != shows.end())) << from << " before " << to;
  std::vector<std::string> lines;
  for (auto s = first == last ? last : first + 1; s < last; s++) {
    if (s == first + 1 || s->first != (s - 1)->first)
      lines.emplace_back();
    lines.back() += s->second;
  }
  for (std::string &l : lines) {
    l.erase(0, l.find_first_not_of(' '));
    l.erase(l.find_last_not_of(' ') + 1);
  }
  return lines;
}

TEST_F(AgendaPages, NarrowWeeklyBoxesBreakTheirTextsOutsideTimes)
{
  const U16 sunday = (U16)(kPrintDay - 3);
  // Wednesday 16:30 to 17:45 beside meetings "Call" of the same times, in
  // boxes of a third or a fifth of the day's column
  struct Case {
    const char *title;
    U32 gridEnd, times, boxes;
    std::vector<std::string> lines;   // of the boxes; two boxes' lines on one baseline run together
  } cases[] = {
      // the grid ends at 17:00: "Review (17:45)"
      {"Review", 1020, 0, 3, {"Review", "(17:45)", "Call (", "17:45)", "Call (", "17:45)"}},
      {"16:30-17:45 Review", 1080, 0, 3, {"16:30-", "17:45", "Review", "CallCall"}},
      {"Review", 1080, 1, 3, {"16:30 -", "17:45", "Review", "16:30 -", "17:45", "Call", "16:30 -", "17:45", "Call"}},
      // boxes narrower than a time show no part of one
      {"Review", 1080, 1, 5, {}},
  };
  // each case a week later, on the Wednesday of November 8 + 7k
  U32 k = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.title) + ", " + std::to_string(c.boxes) + " boxes");
    const U32 start = kPrintDayStart + 7 * k * 1440 + 16 * kHour + 30;
    options.mWeekOptions[1] = c.gridEnd;
    options.mWeekOptions[3] = options.mWeekOptions[4] = c.times;
    StoreEvent(100 * k + 60, start, 75, c.title);
    for (U32 n = 1; n < c.boxes; n++)
      StoreEvent(100 * k + 60 + n, start, 75, "Call");
    const U16 week = (U16)(sunday + 7 * k);
    const std::string ps = PostScript(Request(PR_FLAG_WEEKLY, week, (U16)(week + 6)), ("narrow_" + std::to_string(k)).c_str());
    const U32 wednesday = 8 + 7 * k;
    EXPECT_EQ(c.lines, ShownLines(ps, "Wed " + std::to_string(wednesday), "Thu " + std::to_string(wednesday + 1)));
    k++;
  }
}

TEST_F(AgendaPages, ANumberWiderThanAnOverflowColumnIsBrokenThereAndThePrintEnds)
{
  const std::string digits(64, '7');
  StoreEvent(70, kPrintDayStart + 9 * kHour, 60, digits.c_str());
  const U16 first = (U16)(kPrintDay - 7);
  options.mMonthOptions[3] = 1;
  const std::string ps = PostScript(Request(PR_FLAG_MONTHLY, first, first), "long_number");
  // the month, then its overflow page
  size_t sheets = 0;
  for (size_t i = ps.find("\nshowpage\n"); i != std::string::npos; i = ps.find("\nshowpage\n", i + 1))
    sheets++;
  EXPECT_EQ(2u, sheets);
  std::string shown;
  // the cell keeps it whole and ends; the overflow page's column breaks it
  std::vector<std::string> lines = ShownLines(ps, "page 2", "");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ("November 8, 2023", lines[0]);
  for (const std::string &l : lines)
    if (!l.empty() && l.find_first_not_of('7') == std::string::npos)
      shown += l;
  EXPECT_EQ(digits, shown);
}

}  // namespace
