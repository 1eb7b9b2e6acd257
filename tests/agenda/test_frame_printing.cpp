/* What the day, week and month frames describe for printing: the day, the
** week shown (five, six or seven days; the last supported week when it
** would reach past 30 November 2037) and the month shown. */
#include "agenda_fixture.h"

#include "VRX_DayWeekFrames.h"
#include "VRX_MonthFrame.h"
#include "VRX_PagesToPrint.h"

namespace {

template <class Base>
class PrintFrame : public Base {
public:
  PrintFrame(VRX_Database &db, const OVIAPI_xItemId &item, const MV_DATE &date)
      : Base(db, item, VRD_WORK_AS_SELF, &date)
  {
  }
  void CreateViews() override {}
  void InitialiseViews() override {}
  void SetBarCaptionSelf(const VRX_String &) override {}
};

U16 Index(U16 day, U16 month, U16 year)   // month 1-12; days from 1 January 1991 = 0
{
  MV_DATE d;
  MV_DateSet(&d, day, static_cast<U16>(month - 1), year);
  U16 id = 0;
  MV_DateGetDayId(&d, &id);
  return static_cast<U16>(id - 1);
}

typedef LocalAgenda FramePrinting;

}  // namespace

TEST_F(FramePrinting, TheDayFrameDescribesADailyPageOfItsDay)
{
  PrintFrame<VRX_DayFrame> f(s.db, s.store.owner, At(14, 3, 2023));
  VRX_PagesToPrint pages;
  f.SetupPrinting(pages);
  EXPECT_EQ(21001u, pages.mPageKind);
  EXPECT_EQ(Index(14, 3, 2023), pages.mFirstDay);
  EXPECT_EQ(Index(14, 3, 2023), pages.mLastDay);
}

TEST_F(FramePrinting, TheWeekFrameDescribesTheWeekItShows)
{
  struct Row { int saturday, sunday; U16 lastDay; } rows[] = {{1, 1, 19}, {1, 0, 18}, {0, 0, 17}};
  for (const Row &r : rows) {
    VRX_CalPrefs::Get()->ShowSaturday = r.saturday;
    VRX_CalPrefs::Get()->ShowSunday = r.sunday;
    PrintFrame<VRX_WeekFrame> f(s.db, s.store.owner, At(15, 3, 2023));
    VRX_PagesToPrint pages;
    f.SetupPrinting(pages);
    EXPECT_EQ(21002u, pages.mPageKind);
    EXPECT_EQ(Index(13, 3, 2023), pages.mFirstDay) << r.saturday << r.sunday;
    EXPECT_EQ(Index(r.lastDay, 3, 2023), pages.mLastDay) << r.saturday << r.sunday;
  }
}

TEST_F(FramePrinting, AnOpenWeekFramePrintsTheDaysShownSinceThePreferencesChanged)
{
  VRX_CalPrefs::Get()->ShowSaturday = VRX_CalPrefs::Get()->ShowSunday = 0;
  PrintFrame<VRX_WeekFrame> f(s.db, s.store.owner, At(15, 3, 2023));
  struct Row { int saturday, sunday; U16 lastDay; } rows[] = {{1, 0, 18}, {1, 1, 19}, {0, 1, 19}, {0, 0, 17}};
  for (const Row &r : rows) {
    VRX_CalPrefs::Get()->ShowSaturday = r.saturday;
    VRX_CalPrefs::Get()->ShowSunday = r.sunday;
    ASSERT_EQ(1, f.ReadWeekPrefs()) << r.saturday << r.sunday;
    VRX_PagesToPrint pages;
    f.SetupPrinting(pages);
    EXPECT_EQ(Index(13, 3, 2023), pages.mFirstDay) << r.saturday << r.sunday;
    EXPECT_EQ(Index(r.lastDay, 3, 2023), pages.mLastDay) << r.saturday << r.sunday;
  }
  VRX_CalPrefs::Get()->ShowSaturday = VRX_CalPrefs::Get()->ShowSunday = 1;
}

TEST_F(FramePrinting, TheLastWeekPrintedEndsOnTheLastSupportedDay)
{
  PrintFrame<VRX_WeekFrame> f(s.db, s.store.owner, At(30, 11, 2037));
  VRX_PagesToPrint pages;
  f.SetupPrinting(pages);
  EXPECT_EQ(21002u, pages.mPageKind);
  EXPECT_EQ(Index(24, 11, 2037), pages.mFirstDay);
  EXPECT_EQ(Index(30, 11, 2037), pages.mLastDay);
}

TEST_F(FramePrinting, TheMonthFrameDescribesTheMonthItShows)
{
  PrintFrame<VRX_MonthFrame> f(s.db, s.store.owner, At(20, 3, 2023));
  VRX_PagesToPrint pages;
  f.SetupPrinting(pages);
  EXPECT_EQ(21003u, pages.mPageKind);
  EXPECT_EQ(Index(1, 3, 2023), pages.mFirstDay);
  EXPECT_EQ(Index(31, 3, 2023), pages.mLastDay);
}
