// The month frame and view logic over a local store: six week rows of shown
// days, hidden weekends folded into Friday's cell, month steps within the
// supported months, captions, and the cells' lists following the cache.
#include "agenda_fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "VRX_MonthDay.h"
#include "VRX_MonthFrame.h"
#include "VRX_MonthView.h"
#include "fake_note_list.h"
#include "note_rows_check.h"

namespace {

MV_DATE Date(U16 day, U16 month, U16 year)
{
  MV_DATE d;
  EXPECT_EQ(0u, MV_DateSet(&d, day, month, year));
  return d;
}

std::string Text(const MV_DATE &d)
{
  char out[32];
  snprintf(out, sizeof out, "%04u-%02u-%02u", d.dmy.Year, d.dmy.Month + 1, d.dmy.Day);
  return out;
}

class TestMonthDay : public VRX_MonthDay {
public:
  TestMonthDay() : VRX_MonthDay(MV_DATE()) { mNoteList = &list; }
  FakeNoteList list;
};

class TestMonthView : public VRX_MonthView {
public:
  explicit TestMonthView(VRX_MonthFrame &frame) : VRX_MonthView(frame) {}
  ~TestMonthView() override { DeleteMonthDays(); }
  VRX_MonthDay *NewMonthDay(U16 row, U16 col, const VRX_Rect &rect) override
  {
    rects[row][col] = rect;
    made++;
    return new TestMonthDay;
  }
  TestMonthDay *Cell(U16 row, U16 col) const { return static_cast<TestMonthDay *>(GetMonthDay(row, col)); }
  VRX_Rect rects[kRows][kColumns];
  int made = 0;
};

class TestMonthFrame : public VRX_MonthFrame {
public:
  TestMonthFrame(VRX_Database &db, const OVIAPI_xItemId &item, const MV_DATE &date)
      : VRX_MonthFrame(db, item, VRD_WORK_AS_SELF, &date)
  {
  }
  ~TestMonthFrame() override { view.reset(); }
  void CreateViews() override { view.reset(new TestMonthView(*this)); }
  void InitialiseViews() override
  {
    InitColumns(0, 701);
    InitRows(0, 603);
    view->Initialise();
  }
  void SetBarCaptionSelf(const VRX_String &text) override { bar = text.GetText(); }
  std::unique_ptr<TestMonthView> view;
  std::string bar;
};

class MonthTest : public LocalAgenda {
protected:
  TestMonthFrame &Month(const MV_DATE &date) { return Open(new TestMonthFrame(s.db, s.store.owner, date)); }
  void Week(U16 first, bool saturday, bool sunday)
  {
    VRX_CAL_PREFS &p = *VRX_CalPrefs::Get();
    p.WeekStart = first;
    p.ShowSaturday = saturday;
    p.ShowSunday = sunday;
  }
};

TEST_F(MonthTest, AFourWeekFebruaryStillShowsSixWeeks)
{
  Week(0, true, true);   // 1 February 2015 is a Sunday
  TestMonthFrame &f = Month(Date(17, 1, 2015));
  EXPECT_EQ("2015-02-01", Text(f.GetDateRangeStart()));
  EXPECT_EQ("2015-02-28", Text(f.GetDateRangeEnd()));
  EXPECT_EQ("2015-02-01", Text(f.GetRangeStart()));   // the first date shown
  EXPECT_EQ("2015-03-14", Text(f.GetRangeEnd()));
  EXPECT_EQ(42, f.GetLastDay() - f.GetFirstDay() + 1);
  EXPECT_EQ(7, f.GetColumnCount());
  EXPECT_EQ(6, f.GetRowCount());
  EXPECT_EQ("2015-02-01", Text(f.GetFocusDate()));
  EXPECT_EQ(42, f.view->made);
  EXPECT_EQ("2015-02-01", Text(f.view->Cell(0, 0)->GetDate()));
  EXPECT_EQ("2015-03-14", Text(f.view->Cell(5, 6)->GetDate()));
  EXPECT_TRUE(f.view->Cell(3, 6)->IsInMonth());   // 28 February
  EXPECT_FALSE(f.view->Cell(4, 0)->IsInMonth());  // 1 March
  EXPECT_TRUE(f.view->Cell(0, 0)->IsOnWeekend());
  EXPECT_FALSE(f.view->Cell(0, 1)->IsOnWeekend());
  EXPECT_EQ("Sunday", std::string(f.GetColumn(0).GetTitle().GetText()));
  EXPECT_EQ("Sat", std::string(f.GetColumn(6).GetShortTitle().GetText()));
  EXPECT_EQ("S", std::string(f.GetColumn(6).GetShortestTitle().GetText()));
}

TEST_F(MonthTest, CellsAndRowsShareTheGridWithoutGaps)
{
  Week(1, true, true);   // 1 November 2023 is a Wednesday: the grid starts on Monday 30 October
  TestMonthFrame &f = Month(DateOf(kDay));
  EXPECT_EQ("2023-10-30", Text(f.GetRangeStart()));
  EXPECT_EQ("2023-12-10", Text(f.GetRangeEnd()));
  // 603 pixels over six rows: the first three get 101.
  const long tops[] = {0, 101, 202, 303, 403, 503, 603};
  for (U16 r = 0; r < 6; r++) {
    EXPECT_EQ(tops[r], f.view->rects[r][0].GetTop()) << r;
    EXPECT_EQ(tops[r + 1], f.view->rects[r][0].GetBottom()) << r;
  }
  EXPECT_EQ(701, f.view->rects[0][6].GetRight());
  S32 start = 0;
  U32 total = 0;
  f.GetRowInfo(start, total);
  EXPECT_EQ(0, start);
  EXPECT_EQ(603u, total);
  f.ResizeRow(1, 150);   // later rows move down by 49
  EXPECT_EQ(251, f.GetRow(2).GetLeft());
  f.GetRowInfo(start, total);
  EXPECT_EQ(652u, total);
  // Each cell covers its local day.
  TestMonthDay *thursday = f.view->Cell(1, 3);
  EXPECT_EQ("2023-11-09", Text(thursday->GetDate()));
  EXPECT_EQ(kDay, thursday->GetStart());
  EXPECT_EQ(kDay + 1440, thursday->GetEnd());
}

TEST_F(MonthTest, HiddenWeekendsGoToFridaysCell)
{
  Week(1, false, false);
  TestMonthFrame &f = Month(DateOf(kDay));
  ASSERT_EQ(5, f.GetColumnCount());
  EXPECT_EQ("2023-10-30", Text(f.GetRangeStart()));
  EXPECT_EQ("2023-12-08", Text(f.GetRangeEnd()));   // a Friday, six weeks on
  TestMonthDay *friday = f.view->Cell(1, 4);
  EXPECT_EQ("2023-11-10", Text(friday->GetDate()));
  EXPECT_EQ(kDay + 1440, friday->GetStart());
  EXPECT_EQ(kDay + 4 * 1440, friday->GetEnd());   // Monday 00:00
  EXPECT_EQ("2023-11-13", Text(f.view->Cell(2, 0)->GetDate()));
  f.view->GlobalRefresh(0);   // spends the skip after Initialise

  WriteMeeting(s.db, "Saturday walk", kDay + 2 * 1440 + 600, 60, {s.store.owner}, 0);
  WriteMeeting(s.db, "Sunday lunch", kDay + 3 * 1440 + 720, 60, {s.store.owner}, 0);
  WriteMeeting(s.db, "Monday call", kDay + 4 * 1440 + 540, 30, {s.store.owner}, 0);
  f.Download(0);
  f.view->AddDownloadedToListBoxes();
  EXPECT_NE(std::string::npos, friday->list.Texts().find("Saturday walk")) << friday->list.Texts();
  EXPECT_NE(std::string::npos, friday->list.Texts().find("Sunday lunch")) << friday->list.Texts();
  EXPECT_EQ(std::string::npos, friday->list.Texts().find("Monday call"));
  EXPECT_NE(std::string::npos, f.view->Cell(2, 0)->list.Texts().find("Monday call"));
  // Week numbers of the rows follow seven days a row.
  EXPECT_EQ(f.view->FindMonthDay(kDay + 2 * 1440 + 600), friday);
  EXPECT_EQ(nullptr, f.view->FindMonthDay(kDay + 400 * 1440));
}

struct StepCase {
  const char *name;
  U16 first;          // first day of week
  U16 month, year;
  int large;
  bool back, forward;
};
// The month itself decides: March 1991 can go back to February even when
// its grid starts in February, and November 2037 cannot go on to December
// even when its grid starts in October.
const StepCase kSteps[] = {
    {"february_1991", 0, 1, 1991, 0, false, true},
    {"march_1991_sunday_first", 0, 2, 1991, 0, true, true},
    {"march_1991_monday_first", 1, 2, 1991, 0, true, true},
    {"july_1991_large", 1, 6, 1991, 1, false, true},
    {"august_1991_large", 1, 7, 1991, 1, true, true},
    {"october_2037", 1, 9, 2037, 0, true, true},
    {"november_2037_monday_first", 1, 10, 2037, 0, true, false},
    {"november_2037_sunday_first", 0, 10, 2037, 0, true, false},
    {"may_2037_large", 1, 4, 2037, 1, true, true},
    {"june_2037_large", 1, 5, 2037, 1, true, false},
};

TEST_F(MonthTest, StepsStayWithinTheSupportedMonths)
{
  for (const StepCase &c : kSteps) {
    SCOPED_TRACE(c.name);
    Week(c.first, true, true);
    TestMonthFrame f(s.db, s.store.owner, Date(15, c.month, c.year));
    EXPECT_EQ(c.back, f.CanDecrementDate(c.large));
    EXPECT_EQ(c.forward, f.CanIncrementDate(c.large));
    const S32 before = VRX_MonthFrame::MonthIndex(f.GetMonthStart());
    f.BumpDateForward(c.large);
    EXPECT_EQ(before + (c.forward ? (c.large ? 6 : 1) : 0), VRX_MonthFrame::MonthIndex(f.GetMonthStart()));
    EXPECT_EQ(1, f.GetMonthStart().dmy.Day);
  }
}

TEST_F(MonthTest, SteppingReachesNovember2037AndStops)
{
  Week(1, true, true);
  TestMonthFrame &f = Month(Date(31, 9, 2037));
  f.BumpDateForward(0);
  EXPECT_EQ("2037-11-01", Text(f.GetMonthStart()));
  EXPECT_EQ("2037-11-30", Text(f.GetMonthEnd()));
  EXPECT_EQ("2037-10-26", Text(f.GetRangeStart()));
  f.BumpDateForward(0);
  f.BumpDateForward(1);
  EXPECT_EQ("2037-11-01", Text(f.GetMonthStart()));
  f.BumpDateBackward(1);
  EXPECT_EQ("2037-05-01", Text(f.GetMonthStart()));
  EXPECT_FALSE(f.bar.empty());
}

TEST_F(MonthTest, SteppingBackReachesFebruary1991AndStops)
{
  Week(0, true, true);
  TestMonthFrame &f = Month(Date(10, 2, 1991));
  f.BumpDateBackward(0);
  EXPECT_EQ("1991-02-01", Text(f.GetMonthStart()));
  EXPECT_EQ("1991-01-27", Text(f.GetRangeStart()));
  f.BumpDateBackward(0);
  EXPECT_EQ("1991-02-01", Text(f.GetMonthStart()));
  // A date step re-dates the cells at the next refresh.
  f.view->GlobalRefresh(0);
  EXPECT_EQ("1991-01-27", Text(f.view->Cell(0, 0)->GetDate()));
  EXPECT_FALSE(f.view->Cell(0, 0)->IsInMonth());
}

TEST_F(MonthTest, TheListsFollowTheCacheAfterTheFirstRefresh)
{
  Week(1, true, true);
  const OVIAPI_xEvendId early = WriteMeeting(s.db, "Early", kDay + 540, 60, {s.store.owner}, 0);
  TestMonthFrame &f = Month(DateOf(kDay));
  TestMonthDay *thursday = f.view->Cell(1, 3);
  EXPECT_EQ(1u, thursday->list.rows.size()) << thursday->list.Texts();
  EXPECT_GT(thursday->list.stops, 0);
  EXPECT_EQ(thursday->list.stops, thursday->list.starts);

  const OVIAPI_xEvendId late = WriteMeeting(s.db, "Late", kDay + 900, 60, {s.store.owner}, 0);
  EXPECT_EQ(0, f.view->GlobalRefresh(0));   // the skip after Initialise
  Announce(late);
  EXPECT_EQ(2u, thursday->list.rows.size()) << thursday->list.Texts();
  EXPECT_TRUE(f.view->Cell(1, 4)->list.rows.empty());
  (void)early;

  // A day event is no holiday.
  WriteMeeting(s.db, "Fair", kDay + 1440, 1440, {s.store.owner}, 4);
  f.Download(0);
  f.view->GlobalRefresh(1);
  EXPECT_EQ("Fair", f.view->Cell(1, 4)->list.Texts());
  EXPECT_EQ(nullptr, f.view->Cell(1, 4)->GetHoliday());
}

/* Every cell's rows, cell by cell. */
std::vector<std::string> CellRows(TestMonthFrame &f)
{
  std::vector<std::string> out;
  for (U16 r = 0; r < 6; r++)
    for (U16 c = 0; c < 7; c++)
      out.push_back(Text(f.view->Cell(r, c)->GetDate()) + ": " + f.view->Cell(r, c)->list.Texts());
  return out;
}

TEST_F(MonthTest, ARefreshedMonthListsTheSameRowsInEveryCell)
{
  Week(1, true, true);
  // Entries on most days, several at one time, titles alike, and a day event
  // over two days.
  std::vector<OVIAPI_xEvendId> written;
  for (U32 n = 0; n < 90; n++) {
    const U32 day = kDay - 10 * 1440 + (n % 30) * 1440;
    const U16 classId = n % 7 == 0 ? 3 : n % 11 == 0 ? 4 : 0;
    written.push_back(WriteMeeting(s.db, ("entry " + std::to_string(n % 4)).c_str(), day + 480 + (n % 3) * 60,
                                   classId == 4 ? 2880 : 30, {s.store.owner}, classId));
  }
  TestMonthFrame &f = Month(DateOf(kDay));
  const std::vector<std::string> first = CellRows(f);
  size_t rows = 0;
  for (U16 r = 0; r < 6; r++)
    for (U16 c = 0; c < 7; c++) {
      rows += f.view->Cell(r, c)->list.rows.size();
      EXPECT_EQ(RowFaults(f.view->Cell(r, c)->list, {}), "") << r << " " << c;
    }
  EXPECT_EQ(rows, 90u);
  // As the month listed them before its lists had an index of their entries.
  ASSERT_EQ(first.size(), 42u);
  EXPECT_EQ(first[9], "2023-11-08:  entry 1| entry 1| entry 3");
  EXPECT_EQ(first[10], "2023-11-09:  entry 0| entry 2|entry 2");
  EXPECT_EQ(first[11], "2023-11-10:  entry 1| entry 3|entry 3");
  EXPECT_EQ(0, f.view->GlobalRefresh(0));   // the skip after Initialise

  f.view->GlobalRefresh(1);
  EXPECT_EQ(CellRows(f), first) << "forced";
  // Each entry told to every cell as the cache's modification.
  for (OVIAPI_xEvendId id : written)
    s.db.GetSharedData()->Refresh(&id, 0);
  s.db.GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
  EXPECT_EQ(CellRows(f), first) << "modified";
  for (U16 r = 0; r < 6; r++)
    for (U16 c = 0; c < 7; c++)
      EXPECT_EQ(RowFaults(f.view->Cell(r, c)->list, {}), "") << r << " " << c;
}

TEST_F(MonthTest, TodaysCellIsMarked)
{
  MV_DATE today;
  ASSERT_EQ(0u, GetTodayDate(today));
  TestMonthFrame &f = Month(today);
  int marked = 0;
  for (U16 r = 0; r < 6; r++)
    for (U16 c = 0; c < 7; c++)
      if (f.view->Cell(r, c)->IsToday()) {
        marked++;
        EXPECT_EQ(Text(today), Text(f.view->Cell(r, c)->GetDate()));
      }
  EXPECT_EQ(1, marked);
}

}  // namespace
