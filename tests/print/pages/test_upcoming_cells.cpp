/* The month page's cells in London: a day event whose reminder announces it
** on the days before stands in its own day's cell only, also when the day
** before ends at a local midnight that is not a UTC one (summer time, and
** the days of the clock changes, 23 and 25 hours long). */
#include "agenda_fixture.h"

#include <cctype>

#include "PR_AgendaPageJobs.h"
#include "VRX_DateAndTime.h"
#include "VRX_PrintingOptions.h"
#include "support/utc_minutes.h"

namespace {

using hvtest::UtcMinutes;

class UpcomingCells : public AgendaFixture {
protected:
  void SetUp() override
  {
    AgendaFixture::SetUp();
    s->BuildLondonZones();
    options.ResetLayoutOptions(VRX_PrintingOptions::kPortrait);
    options.mMonthOptions[2] = 0;   // every day of the week
    VRX_PrintJobFactory::Install(&jobs);
  }
  void TearDown() override
  {
    VRX_PrintJobFactory::Install(nullptr);
    AgendaFixture::TearDown();
  }
  /* The texts of the month page of the month of the UTC minute's local
  ** date, in drawing order. */
  std::vector<std::string> MonthPage(U32 utc)
  {
    MV_DATE date;
    UTCTimeToDate(utc, date);
    MV_DATE first = date;
    MV_DateSet(&first, 1, date.dmy.Month, date.dmy.Year);
    U16 day = 0;
    MV_DateGetDayId(&first, &day);
    VRX_PrintRequest req;
    req.mode = 1;
    req.users = {Owner()};
    req.pageFlags[PR_FLAG_MONTHLY] = 1;
    req.dayFrom = req.dayTo = (U16)(day - 1);
    req.timeFormat = 1;
    VRX_PrintLayout lay;
    lay.options = &options;
    VRX_PrintingContext run(s->db, *cache);
    FakeDevice dev;
    EXPECT_EQ(0, VRX_OnBeginPrinting(&run, &dev, &req, &lay));
    for (U16 sheet = 1; run.GetContinuePrintingFlag() && sheet < 10; sheet++)
      EXPECT_EQ(0, VRX_OnPrint(&run, sheet));
    EXPECT_EQ(0, VRX_OnEndPrinting(&run));
    return dev.Texts();
  }
  /* The day numbers of the cells that hold a text with title: a cell's
  ** number is the last number drawn before its texts. */
  static std::vector<int> CellsWith(const std::vector<std::string> &texts, const std::string &title)
  {
    std::vector<int> cells;
    int number = 0;
    for (const std::string &t : texts) {
      if (!t.empty() && t.size() <= 2 && isdigit((unsigned char)t[0]) && isdigit((unsigned char)t.back()))
        number = std::stoi(t);
      else if (t.find(title) != std::string::npos)
        cells.push_back(number);
    }
    return cells;
  }

  VRX_PrintingOptions options;
  PR_AgendaPageJobs jobs;
};

TEST_F(UpcomingCells, ADayEventAnnouncedTheDayBeforeStandsInItsOwnCellOnly)
{
  struct Case {
    const char *name, *title;
    U32 start;   // the day event's local midnight, in UTC
    int day;     // its day of the month
  } cases[] = {
      {"the day after the change to summer time (28 March, 23 hours)", "Fair", UtcMinutes(28, 3, 2027, 23), 29},
      {"a summer day", "Fete", UtcMinutes(13, 7, 2027, 23), 14},
      {"the day of the return (31 October, 25 hours)", "Gala", UtcMinutes(30, 10, 2027, 23), 31},
      {"a winter day, local midnight a UTC one", "Show", UtcMinutes(17, 11, 2027), 17},
  };
  ASSERT_EQ(UTCToLocal(UtcMinutes(13, 7, 2027, 23)), UtcMinutes(14, 7, 2027)) << "not London's summer time";
  reminder.ReminderType = 8;   // announced as upcoming
  reminder.ReminderLen = 1440;
  U32 id = 900;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    StoreEvent(id++, c.start, LocalDayLastMinute(c.start) + 1 - c.start, c.title, 4);
    EXPECT_EQ(std::vector<int>{c.day}, CellsWith(MonthPage(c.start), c.title));
  }
  EXPECT_EQ(0, alerts.errors) << (alerts.texts.empty() ? "" : alerts.texts[0]);
}

}  // namespace
