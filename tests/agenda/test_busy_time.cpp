/* The busy-time column: entries merged into busy periods over the day,
** as a table of named cases, and the rectangles of rows. */
#include "agenda_fixture.h"

#include <string>
#include <vector>

#include "CBusyTimeView.h"
#include "VRX_BusyTimeColumn.h"
#include "VRX_Column.h"
#include "VRX_Except.h"
#include "VRX_TimeTransform.h"

namespace busy_time_tests {

namespace {

struct Entry {
  U32 start, duration;   // minutes from the day's start
};
struct BusyCase {
  const char *name;
  std::vector<Entry> entries;   // in the order added
  std::vector<int> deleted;     // indexes of entries deleted once afterwards
  U32 from, to;                 // minutes from the day's start
  const char *periods;          // "top-bottom" pixels of the rectangles
  S32 rowHeight;                // pixels of 30 minutes: 30 is a pixel a minute
};
const BusyCase kCases[] = {
    {"overlapping", {{600, 60}, {630, 60}}, {}, 0, 1440, "600-690", 30},
    {"one_inside_another", {{600, 180}, {630, 30}}, {}, 0, 1440, "600-780", 30},
    {"touching_later_added_first", {{660, 60}, {600, 60}}, {}, 0, 1440, "600-720", 30},
    {"touching_in_order", {{600, 60}, {660, 60}}, {}, 0, 1440, "600-660 660-720", 30},
    {"apart", {{600, 30}, {700, 30}}, {}, 0, 1440, "600-630 700-730", 30},
    {"shorter_than_a_pixel", {{600, 1}}, {}, 0, 1440, "200-200", 10},
    {"open_before_the_range", {{420, 120}}, {}, 480, 1080, "480-540", 30},
    {"cut_at_the_range_end", {{1000, 200}}, {}, 480, 1080, "1000-1080", 30},
    {"after_the_range", {{1100, 30}}, {}, 480, 1080, "", 30},
    {"added_twice_deleted_once", {{600, 60}, {600, 60}}, {0}, 0, 1440, "600-660", 30},
    {"deleted", {{600, 60}, {700, 60}}, {0}, 0, 1440, "700-760", 30},
    {"none", {}, {}, 0, 1440, "", 30},
};

class BusyTime : public LocalAgenda {
protected:
  VRX_Event *Cached(U32 utc, U32 duration)
  {
    OVIAPI_xEvendId id = Meeting("busy", utc, duration);
    VRX_SharedData *cache = s.db.GetSharedData();
    EXPECT_EQ(0u, cache->Refresh(&id, 0));
    OVIAPI_xEvInstAttId att = {{id, 1}, s.store.owner};
    VRX_Event *ev = nullptr;
    EXPECT_EQ(0u, cache->Get(&ev, &att));
    if (ev)
      held.push_back(ev), ev->AddReferences(kRefDrag);
    return ev;
  }
  void TearDown() override
  {
    for (VRX_Event *ev : held)
      ev->DeleteReferences(kRefDrag);
    LocalAgenda::TearDown();
  }
  std::vector<VRX_Event *> held;
};

// One minute a pixel, from the day's start.
TEST_F(BusyTime, EntriesMergeIntoPeriods)
{
  for (const BusyCase &c : kCases) {
    SCOPED_TRACE(c.name);
    VRX_Column column;
    column.SetLeft(60);
    column.SetWidth(100);
    VRX_TimeTransform transform(48, 30, c.rowHeight, kDay, 0);
    VRX_BusyTimeColumn busy(column, transform);
    std::vector<VRX_Event *> events;
    for (const Entry &e : c.entries) try {
      // The same entry twice in the table's "added twice" case.
      VRX_Event *ev = !events.empty() && e.start == c.entries[0].start && e.duration == c.entries[0].duration &&
                              std::string(c.name).find("twice") != std::string::npos
                          ? events[0]
                          : Cached(kDay + e.start, e.duration);
      ASSERT_NE(nullptr, ev);
      events.push_back(ev);
      busy.Add(ev, ev->GetStartTime());
    } catch (int thrown) {
      ADD_FAILURE() << "thrown " << thrown << " " << VRX_Except::GetServiceError(thrown);
    }
    for (int i : c.deleted)
      busy.Delete(events[i]);
    std::string out;
    VRX_Rect r;
    for (bool ok = busy.GetFirstBusyTime(kDay + c.from, kDay + c.to, r); ok;
         ok = busy.GetNextBusyTime(kDay + c.from, kDay + c.to, r)) {
      EXPECT_EQ(60, r.GetLeft());
      EXPECT_EQ(160, r.GetRight());
      out += (out.empty() ? "" : " ") + std::to_string(r.GetTop()) + "-" + std::to_string(r.GetBottom());
    }
    EXPECT_EQ(c.periods, out);
  }
}

TEST_F(BusyTime, PointsHoldTheirEntries)
{
  VRX_Column column;
  VRX_TimeTransform transform(48, 30, 30, kDay, 0);
  VRX_Event *ev = Cached(kDay + 600, 60);
  ASSERT_NE(nullptr, ev);
  const U8 before = ev->GetReferences(VRX_BusyTime::kReference);
  {
    VRX_BusyTimeColumn busy(column, transform);
    busy.Add(ev, ev->GetStartTime());
    busy.Add(ev, ev->GetStartTime());
    EXPECT_EQ(before + 4, ev->GetReferences(VRX_BusyTime::kReference));
    busy.Delete(ev);
    EXPECT_EQ(2u, busy.CountPoints());
    EXPECT_EQ(before + 2, ev->GetReferences(VRX_BusyTime::kReference));
    busy.AddMod(ev, ev->GetStartTime(), 0);   // not even its time may be seen
    EXPECT_EQ(2u, busy.CountPoints());
  }
  EXPECT_EQ(before, ev->GetReferences(VRX_BusyTime::kReference));
}

TEST_F(BusyTime, RowsGiveTheStripsRectangle)
{
  VRX_Column column;
  column.SetLeft(60);
  column.SetWidth(100);
  VRX_TimeTransform transform(48, 30, 20, kDay, 0);
  VRX_BusyTimeColumn busy(column, transform);
  VRX_Rect r;
  busy.RowsToRect(2, 5, r);
  EXPECT_EQ(40, r.GetTop());
  EXPECT_EQ(100, r.GetBottom());
  EXPECT_EQ(60, r.GetLeft());
  EXPECT_EQ(160, r.GetRight());
}

}  // namespace

namespace {

// A period's box is inset by a pixel and never thinner than 2 pixels.
TEST(BusyTimeBox, InsetAndAtLeastTwoPixels)
{
  XRectangle r = CBusyTimeView::CalcBusyTimeRect(60, 100, 160, 160);
  EXPECT_EQ(61, r.x);
  EXPECT_EQ(101, r.y);
  EXPECT_EQ(98, r.width);
  EXPECT_EQ(58, r.height);
  r = CBusyTimeView::CalcBusyTimeRect(60, 200, 160, 200);   // shorter than a pixel
  EXPECT_EQ(2, r.height);
  const XRectangle a = {0, 0, 10, 10}, b = {10, 0, 5, 5}, c = {9, 9, 5, 5};
  EXPECT_FALSE(CBusyTimeView::SectRect(a, b));   // touching only
  EXPECT_TRUE(CBusyTimeView::SectRect(a, c));
}

}  // namespace

}  // namespace busy_time_tests
