/* The overlap layout of one schedule column as named cases, the mended
** zero-length entries, the bounded restarts, the overflow correction and
** the list bookkeeping. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VRX_ScheduleColumn.h"
#include "agenda_test_support.h"

namespace schedule_layout_tests {

namespace {

const U32 kDay = 11999u * 1440u;   // local midnight, a Monday in 2023

struct Entry {
  int startMinute;   // minutes after midnight; negative: the day before
  int duration;
};
struct Placed {
  int subColumns;
  int left;
  int right;
};
struct LayoutCase {
  const char *name;
  int width;
  int minSlot;
  std::vector<Entry> entries;
  std::vector<Placed> expected;
};

/* A column of one day: 96 rows of 15 minutes, 10 pixels high. */
struct Grid {
  VRX_TimeTransform transform{96, 15, 10, kDay, 0};
  VRX_Column column;
  std::unique_ptr<VRX_ScheduleColumn> col;
  Grid(int width, int minSlot, int left = 0)
  {
    column.SetLeft(left);
    column.SetWidth((U16)width);
    col.reset(new VRX_ScheduleColumn(column, transform, OVIAPI_xItemId{300, 12}, 0, (U16)minSlot));
    col->InitRows();
  }
  VRX_EventRect *Add(int start, int duration)
  {
    VRX_EventRect *r = col->NewEventRect((U32)((S32)kDay + start), (U32)duration, VRX_String("x"));
    col->InsertInMasterList(r);
    return r;
  }
};

const LayoutCase kCases[] = {
    {"chain_of_three", 200, 20, {{540, 60}, {570, 90}, {630, 60}}, {{2, 0, 100}, {2, 100, 200}, {2, 0, 100}}},
    {"chain_and_unrelated", 200, 20, {{540, 60}, {570, 90}, {630, 60}, {780, 60}},
     {{2, 0, 100}, {2, 100, 200}, {2, 0, 100}, {1, 0, 200}}},
    {"entries_that_only_touch", 200, 20, {{540, 60}, {600, 60}}, {{1, 0, 200}, {1, 0, 200}}},
    {"same_start_first_takes_the_left", 200, 20, {{540, 60}, {540, 60}}, {{2, 0, 100}, {2, 100, 200}}},
    {"three_at_once", 300, 20, {{540, 60}, {540, 60}, {540, 60}}, {{3, 0, 100}, {3, 100, 200}, {3, 200, 300}}},
    {"odd_width_two", 201, 20, {{540, 60}, {570, 60}}, {{2, 0, 100}, {2, 100, 200}}},
    {"odd_width_three", 100, 20, {{540, 60}, {545, 60}, {550, 60}}, {{3, 0, 33}, {3, 33, 66}, {3, 66, 99}}},
    {"zero_length_at_a_row_boundary", 200, 20, {{600, 0}}, {{1, 0, 200}}},
    {"zero_length_at_the_top_of_row_0", 200, 20, {{0, 0}}, {{1, 0, 200}}},
    {"zero_length_inside_an_entry", 200, 20, {{570, 60}, {600, 0}}, {{2, 0, 100}, {2, 100, 200}}},
    {"zero_length_touching_an_end", 200, 20, {{540, 60}, {600, 0}}, {{1, 0, 200}, {1, 0, 200}}},
    {"begins_the_day_before", 200, 20, {{-60, 120}, {30, 30}}, {{2, 0, 100}, {2, 100, 200}}},
    {"ends_the_day_after", 200, 20, {{1410, 120}, {1420, 10}}, {{2, 0, 100}, {2, 100, 200}}},
    {"long_entry_beside_two_short_ones", 200, 20, {{540, 180}, {540, 60}, {660, 60}},
     {{2, 0, 100}, {2, 100, 200}, {2, 100, 200}}},
};

class ScheduleLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ScheduleLayout, SubColumnsAndEdges)
{
  const LayoutCase &c = GetParam();
  AgendaAlerts alerts;
  VRX_SetAppHooks(&alerts);
  Grid g(c.width, c.minSlot);
  std::vector<VRX_EventRect *> rects;
  for (const Entry &e : c.entries)
    rects.push_back(g.Add(e.startMinute, e.duration));
  EXPECT_TRUE(g.col->SyncMasterAndRowLists());
  for (size_t i = 0; i < rects.size(); i++) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(c.expected[i].subColumns, rects[i]->GetSubColumns());
    EXPECT_EQ(c.expected[i].left, rects[i]->GetBounds().GetLeft());
    EXPECT_EQ(c.expected[i].right, rects[i]->GetBounds().GetRight());
    EXPECT_FALSE(rects[i]->NeedsRecalc());
  }
  EXPECT_EQ(0, alerts.errors);
  EXPECT_EQ(0u, g.col->GetBoundedRows());
  VRX_SetAppHooks(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Column, ScheduleLayout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LayoutCase> &i) { return i.param.name; });

TEST(ScheduleColumn, TopAndBottomFollowTheTransform)
{
  Grid g(200, 20);
  VRX_EventRect *r = g.Add(570, 45);    // 9:30-10:15
  VRX_EventRect *early = g.Add(-30, 60);
  g.col->SyncMasterAndRowLists();
  EXPECT_EQ(380, r->GetBounds().GetTop());
  EXPECT_EQ(410, r->GetBounds().GetBottom());
  EXPECT_EQ(0, early->GetBounds().GetTop());   // clamped at the top
  EXPECT_EQ(20, early->GetBounds().GetBottom());
  g.transform.SetRowHeight(20);
  g.col->CalcAllEventsTopAndBottom();
  EXPECT_EQ(760, r->GetBounds().GetTop());
}

TEST(ScheduleColumn, RowListsAndListCounts)
{
  Grid g(200, 20);
  VRX_EventRect *r = g.Add(570, 45);     // rows 38 to 40
  VRX_EventRect *z = g.Add(600, 0);      // row 40 only
  VRX_EventRect *before = g.Add(-60, 75);  // row 0 (to 0:15)
  VRX_EventRect *after = g.Add(1430, 30);  // row 95
  g.col->SyncMasterAndRowLists();
  EXPECT_EQ(1 + 3, r->GetListCount());
  EXPECT_EQ(1 + 1, z->GetListCount());
  EXPECT_EQ(1 + 1, before->GetListCount());
  EXPECT_EQ(1 + 1, after->GetListCount());
  EXPECT_EQ(2u, g.col->GetRowList(40).size());
  EXPECT_EQ(1u, g.col->GetRowList(0).size());
  EXPECT_EQ(1u, g.col->GetRowList(95).size());
  EXPECT_EQ(6, g.col->GetRowEntryCount());
  g.col->Remove(z, 0);
  EXPECT_EQ(0, z->GetListCount());
  EXPECT_EQ(1u, g.col->GetRowList(40).size());
  g.col->FreeEventRect(z);
}

TEST(ScheduleColumn, MasterListKeepsStartOrderAndInsertionOrder)
{
  Grid g(200, 20);
  VRX_EventRect *b = g.Add(600, 30);
  VRX_EventRect *a1 = g.Add(540, 30);
  VRX_EventRect *a2 = g.Add(540, 60);
  const auto &m = g.col->GetMasterList();
  ASSERT_EQ(3u, m.size());
  EXPECT_EQ(a1, m[0]);
  EXPECT_EQ(a2, m[1]);
  EXPECT_EQ(b, m[2]);
  EXPECT_EQ(a1, g.col->FindNextEvent(nullptr, 1));
  EXPECT_EQ(b, g.col->FindNextEvent(nullptr, 0));
  EXPECT_EQ(a2, g.col->FindNextEvent(a1, 1));
  EXPECT_EQ(nullptr, g.col->FindNextEvent(b, 1));
  EXPECT_EQ(nullptr, g.col->FindNextEvent(a1, 0));
  EXPECT_EQ(b, g.col->FindEvGreaterOrEqual(kDay + 541));
  EXPECT_EQ(b, g.col->FindGreatestEndTime());   // ends 10:30, a2 10:00
}

TEST(ScheduleColumn, NarrowColumnOverflowsAndIsPulledBackInside)
{
  Grid g(50, 20, 10);   // columns 10 to 59
  std::vector<VRX_EventRect *> r;
  for (int i = 0; i < 3; i++)
    r.push_back(g.Add(540, 60));
  g.col->SyncMasterAndRowLists();
  EXPECT_EQ(0, g.col->IsOverflow());   // cleared by the correction
  for (VRX_EventRect *x : r) {
    EXPECT_LE(x->GetBounds().GetRight(), g.column.GetRight());
    EXPECT_GE(x->GetBounds().GetRight() - x->GetBounds().GetLeft(), 20);
  }
  // The third slot (50 to 70) ended beyond 60: now one pixel inside.
  EXPECT_EQ(59, r[2]->GetBounds().GetRight());
  EXPECT_EQ(39, r[2]->GetBounds().GetLeft());
}

TEST(ScheduleColumn, RemovingTheOnlyEntryOfAGroupLeavesTheOthers)
{
  Grid g(200, 20);
  VRX_EventRect *a = g.Add(540, 60), *b = g.Add(570, 60), *lone = g.Add(780, 60);
  g.col->SyncMasterAndRowLists();
  VRX_Rect ra = a->GetBounds(), rb = b->GetBounds();
  g.col->Remove(lone, 1);
  EXPECT_TRUE(ra.Equals(a->GetBounds()));
  EXPECT_TRUE(rb.Equals(b->GetBounds()));
  EXPECT_EQ(2u, g.col->GetMasterList().size());
  // Removing one of the pair gives the other the whole width.
  g.col->Remove(b, 1);
  EXPECT_EQ(1, a->GetSubColumns());
  EXPECT_EQ(0, a->GetBounds().GetLeft());
  EXPECT_EQ(200, a->GetBounds().GetRight());
}

TEST(ScheduleColumn, InsertWithRecalculationLaysOutAtOnce)
{
  Grid g(200, 20);
  VRX_EventRect *a = g.Add(540, 60);
  g.col->SyncMasterAndRowLists();
  VRX_EventRect *n = g.col->Insert(kDay + 555, 30, VRX_String("new"));
  EXPECT_EQ(2, a->GetSubColumns());
  EXPECT_EQ(2, n->GetSubColumns());
  EXPECT_EQ(100, n->GetBounds().GetLeft());
  EXPECT_TRUE(n->IsDirectlyEditable());
}

TEST(ScheduleColumn, EmptyReversedAndOutsideSpansAreRefusedWithAnAlert)
{
  AgendaAlerts alerts;
  VRX_SetAppHooks(&alerts);
  Grid g(200, 20);
  g.Add(540, 60);
  g.col->SyncMasterAndRowLists();
  struct {
    const char *name;
    U32 start, end;
  } spans[] = {{"empty", kDay + 600, kDay + 600},
               {"reversed", kDay + 700, kDay + 600},
               {"outside", kDay + 2000, kDay + 2100}};
  int n = 0;
  for (auto &s : spans) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(0, g.col->CalcColumns(s.start, s.end));
    EXPECT_EQ(++n, alerts.errors);
    EXPECT_NE(std::string::npos, alerts.texts.back().find("VRX_ScheduleColumn"));
  }
  EXPECT_NE(std::string::npos, alerts.texts[0].find("160"));
  EXPECT_NE(std::string::npos, alerts.texts[1].find("161"));
  EXPECT_NE(std::string::npos, alerts.texts[2].find("162"));
  VRX_SetAppHooks(nullptr);
}

TEST(ScheduleColumn, DependentRangesFollowChains)
{
  Grid g(200, 20);
  g.Add(540, 60);
  g.Add(570, 90);
  g.Add(630, 60);
  g.Add(780, 60);
  g.col->SyncMasterAndRowLists();
  U32 first = 0, last = 0;
  ASSERT_TRUE(g.col->FindFirstDependentSubRange(kDay, kDay + 1440, first, last));
  EXPECT_EQ(kDay + 540, first);
  EXPECT_EQ(kDay + 690, last);
  ASSERT_TRUE(g.col->FindNextDependentSubRange(kDay, kDay + 1440, first, last));
  EXPECT_EQ(kDay + 780, first);
  EXPECT_EQ(kDay + 840, last);
  EXPECT_FALSE(g.col->FindNextDependentSubRange(kDay, kDay + 1440, first, last));
  EXPECT_EQ(2, g.col->CalcColumns(kDay + 540, kDay + 690));
}

TEST(ScheduleColumn, AWideColumnIsNotLaidOutHorizontally)
{
  Grid g(10001, 20);
  VRX_EventRect *a = g.Add(540, 60);
  g.col->SyncMasterAndRowLists();
  EXPECT_TRUE(a->NeedsRecalc());
}

TEST(ScheduleColumn, TimePrefsOfTheEntries)
{
  Grid g(200, 20);
  EXPECT_EQ(0u, g.col->GetFirstStart());
  g.Add(360, 60);
  g.Add(1200, 90);
  g.col->SyncMasterAndRowLists();
  EXPECT_EQ(360u, g.col->GetFirstStart());
  EXPECT_EQ(1290u, g.col->GetLatestEnd());
  g.Add(-120, 180);   // from the day before: seen from midnight
  g.col->SyncMasterAndRowLists();
  EXPECT_EQ(0u, g.col->GetFirstStart());
}

}

namespace {

/* Five entries whose placement restarts rows (entries displace each other). */
const Entry kDisplacing[] = {{570, 60}, {650, 55}, {615, 80}, {650, 110}, {560, 75}};

void ExpectAllPlacedInside(const Grid &g)
{
  for (VRX_EventRect *r : g.col->GetMasterList()) {
    EXPECT_FALSE(r->NeedsRecalc());
    EXPECT_GE(r->GetBounds().GetLeft(), g.column.GetLeft());
    EXPECT_LE(r->GetBounds().GetRight(), g.column.GetRight());
    EXPECT_LT(r->GetBounds().GetLeft(), r->GetBounds().GetRight());
  }
}

TEST(ScheduleColumn, RestartsOfARowStayWithinTheirBound)
{
  Grid g(215, 9);
  for (const Entry &e : kDisplacing)
    g.Add(e.startMinute, e.duration);
  g.col->SyncMasterAndRowLists();
  EXPECT_GT(g.col->GetRestarts(), 0u);
  EXPECT_EQ(0u, g.col->GetBoundedRows());
  ExpectAllPlacedInside(g);
}

TEST(ScheduleColumn, PlacementEndsAtTheBoundWithEveryEntryPlaced)
{
  Grid g(215, 9);
  g.col->SetRestartBound(0);   // the first restart of a row already ends it
  for (const Entry &e : kDisplacing)
    g.Add(e.startMinute, e.duration);
  g.col->SyncMasterAndRowLists();
  EXPECT_GT(g.col->GetBoundedRows(), 0u);
  ExpectAllPlacedInside(g);
}

}

namespace {

TEST(ScheduleColumn, WeekendDaysAndDayOffsets)
{
  struct {
    const char *name;
    U32 offset;
    bool weekend;
  } days[] = {{"wednesday", 0, false}, {"friday", 2 * 1440, false}, {"saturday", 3 * 1440, true},
              {"sunday", 4 * 1440, true}, {"monday", 5 * 1440, false}};
  VRX_TimeTransform t(48, 30, 10, kDay, 0);
  VRX_Column c;
  c.SetWidth(100);
  for (auto &d : days) {
    SCOPED_TRACE(d.name);
    VRX_ScheduleColumn col(c, t, OVIAPI_xItemId{300, 12}, d.offset, 20);
    EXPECT_EQ(d.weekend, col.IsWeekendDay());
    EXPECT_EQ(kDay + d.offset, col.GetStartTime());
    EXPECT_EQ(kDay + d.offset + 1440, col.GetEndTime());
    EXPECT_EQ(1, col.IsDateValid());
    EXPECT_TRUE(col.IsInRange(kDay + d.offset + 1439, kDay + d.offset + 1500));
    EXPECT_FALSE(col.IsInRange(kDay + d.offset + 1440, kDay + d.offset + 1500));
    EXPECT_EQ(kDay + d.offset + 90, col.RowToTime(3));
    EXPECT_EQ(3, col.TimeToRow(kDay + d.offset + 100));
    EXPECT_EQ(33, col.TimeToPixel(kDay + d.offset + 100, 1));
  }
}

}

}  // namespace schedule_layout_tests
