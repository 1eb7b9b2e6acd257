/* The time-grid view on a local store: rows and hours from the
** preferences, the columns of a day and a week, entries across midnight,
** hit tests, and the views following the item cache's notices and the
** preference changes. */
#include "agenda_fixture.h"

namespace {

typedef LocalAgenda AgendaView;

struct HoursCase {
  const char *name;
  U32 start, end;
  U32 wantStart, wantEnd;
};
const HoursCase kHours[] = {
    {"equal_becomes_8_to_18", 600, 600, 480, 1080},
    {"swapped", 1080, 480, 480, 1080},
    {"start_of_1440", 1440, 1500, 480, 1440},
    {"end_1440_stays", 0, 1440, 0, 1440},
    {"end_1441_becomes_1440", 60, 1441, 60, 1440},
};

TEST(AgendaViewHours, ValidateTimePrefs)
{
  for (const HoursCase &c : kHours) {
    SCOPED_TRACE(c.name);
    U32 start = c.start, end = c.end;
    VRX_AgendaView::ValidateTimePrefs(start, end);
    EXPECT_EQ(c.wantStart, start);
    EXPECT_EQ(c.wantEnd, end);
  }
}

TEST_F(AgendaView, RowsAndRoundedHoursFromThePreferences)
{
  VRX_CAL_PREFS &p = *VRX_CalPrefs::Get();
  p.TimeIncrement = 25;
  p.StartDay = 483;   // 8:03
  p.EndDay = 1078;    // 17:58
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  EXPECT_EQ(30u, v.GetTimeSlotIncrement());
  EXPECT_EQ(48, v.GetTransform().GetRowCount());
  EXPECT_EQ(kDay, v.GetTransform().GetStartTime());
  EXPECT_EQ(480u, v.GetPreferredDayStart());
  EXPECT_EQ(1080u, v.GetPreferredDayEnd());
  EXPECT_EQ(480u, v.GetVisibleDayStart());
  EXPECT_EQ(1080u, v.GetVisibleDayEnd());
  EXPECT_EQ(160, v.scroll);   // 8:00 in rows of 10 pixels
  ASSERT_EQ(1, v.GetSchedColumnCount());
  EXPECT_STREQ("Thursday  9", f.GetColumn(0).GetTitle().GetText());
  EXPECT_STREQ("Thu 9", f.GetColumn(0).GetShortTitle().GetText());
  EXPECT_STREQ("9", f.GetColumn(0).GetShortestTitle().GetText());
}

TEST_F(AgendaView, AnEarlyMeetingWidensTheVisibleDay)
{
  Meeting("early", kDay + 360, 60);
  Meeting("late", kDay + 1200, 120);
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  EXPECT_EQ("early,late", Titles(v.GetSchedColumn(0)));
  EXPECT_EQ(360u, v.GetVisibleDayStart());
  EXPECT_EQ(1320u, v.GetVisibleDayEnd());
  EXPECT_EQ(120, v.scroll);   // 6:00 at the top
  EXPECT_EQ(kDay + 360, v.GetScrollLocalTime());
  int above = 0, below = 0;
  v.CheckMoreToSee(v.GetTransform().TimeToPixel(kDay + 480, 1), v.GetTransform().TimeToPixel(kDay + 1080, 1),
                   above, below);
  EXPECT_EQ(1, above);
  EXPECT_EQ(1, below);
  v.CheckMoreToSee(0, v.GetTransform().GetEndPixel(), above, below);
  EXPECT_EQ(0, above);
  EXPECT_EQ(0, below);
}

TEST_F(AgendaView, TheFirstRefreshAfterInitialiseDoesNothing)
{
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  OVIAPI_xEvendId id = Meeting("later", kDay + 600, 60);
  ASSERT_EQ(0u, s.db.GetSharedData()->Refresh(&id, 0));   // pending, not yet told
  EXPECT_FALSE(v.RefreshAgendaView(0));
  EXPECT_EQ("", Titles(v.GetSchedColumn(0)));
  EXPECT_FALSE(v.RefreshAgendaView(0));
  EXPECT_EQ("later", Titles(v.GetSchedColumn(0)));
}

TEST_F(AgendaView, AForcedRefreshRightAfterInitialiseReloads)
{
  DayFrame &f = Day();
  Meeting("later", kDay + 600, 60);
  f.Download(0);
  f.view->RefreshAgendaView(1);
  EXPECT_EQ("later", Titles(f.view->GetSchedColumn(0)));
}

TEST_F(AgendaView, TodaysColumnKnowsItIsToday)
{
  MV_DATE today;
  GetTodayDate(today);
  U32 midnight = 0;
  DateToLocalTime(today, midnight);
  EXPECT_TRUE(Day(midnight).view->GetSchedColumn(0)->IsToday());
  EXPECT_FALSE(Day(midnight + 1440).view->GetSchedColumn(0)->IsToday());
}

TEST_F(AgendaView, ANewDateRightAfterInitialiseIsShown)
{
  Meeting("next_day", kDay + 1440 + 600, 60);
  DayFrame &f = Day();
  f.BumpDateForward(0);   // the first notice after Initialise
  EXPECT_EQ(kDay + 1440, f.view->GetRangeStart());
  EXPECT_EQ("next_day", Titles(f.view->GetSchedColumn(0)));
}

TEST_F(AgendaView, ViewsFollowTheCacheNotices)
{
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  v.RefreshAgendaView(0);   // spends the skip after Initialise
  OVIAPI_xEvendId id = Meeting("new", kDay + 540, 60);
  Announce(id);
  EXPECT_EQ("new", Titles(v.GetSchedColumn(0)));
  VRX_EventRect *r = v.GetSchedColumn(0)->GetMasterList()[0];
  EXPECT_EQ(kDay + 540, r->GetStart());
  EXPECT_EQ(180, r->GetBounds().GetTop());
  EXPECT_EQ(200, r->GetBounds().GetBottom());
  EXPECT_EQ(0, r->GetBounds().GetLeft());
  EXPECT_EQ(700, r->GetBounds().GetRight());
  // A second meeting at the same time halves both.
  Announce(Meeting("beside", kDay + 540, 60));
  EXPECT_EQ("new,beside", Titles(v.GetSchedColumn(0)));
  EXPECT_EQ(350, r->GetBounds().GetRight());
  // Another day's meeting and a day event stay out.
  Announce(Meeting("tomorrow", kDay + 1440 + 540, 60));
  EXPECT_EQ("new,beside", Titles(v.GetSchedColumn(0)));
  // Deleted on the server: the cache marks it and the grid drops it.
  s.db.GetSharedData()->Refresh(&id, 2);
  s.db.EventDelete(id);
  s.db.GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
  EXPECT_EQ("beside", Titles(v.GetSchedColumn(0)));
  EXPECT_EQ(700, v.GetSchedColumn(0)->GetMasterList()[0]->GetBounds().GetRight());
}

TEST_F(AgendaView, WeekColumnsAndEntriesAcrossMidnight)
{
  const U32 monday = kDay - 3 * 1440;
  Meeting("overnight", monday + 1320, 240);   // Monday 22:00 to Tuesday 2:00
  Meeting("to_midnight", monday + 1440 + 1320, 120);   // Tuesday 22:00 to 24:00
  WeekFrame &w = Week();
  TestWeekView &v = *w.view;
  ASSERT_EQ(7, v.GetSchedColumnCount());
  EXPECT_STREQ("Monday  6", w.GetColumn(0).GetTitle().GetText());
  EXPECT_STREQ("Sun 12", w.GetColumn(6).GetShortTitle().GetText());
  EXPECT_EQ(1440u, v.GetSchedColumn(1)->GetDayOffset());
  EXPECT_EQ("overnight", Titles(v.GetSchedColumn(0)));
  EXPECT_EQ("overnight,to_midnight", Titles(v.GetSchedColumn(1)));
  EXPECT_EQ("", Titles(v.GetSchedColumn(2)));
  // In Tuesday's column the overnight entry runs from the top.
  VRX_EventRect *tail = v.GetSchedColumn(1)->GetMasterList()[0];
  EXPECT_EQ(0, tail->GetBounds().GetTop());
  EXPECT_EQ(20 * 2, tail->GetBounds().GetBottom());
  EXPECT_TRUE(VRX_WeekView::IsSpanningTwoDays(monday + 1320, monday + 1440));
  EXPECT_FALSE(VRX_WeekView::IsSpanningTwoDays(monday + 1320, monday + 1439));
}

TEST_F(AgendaView, EntriesOverThreeDaysOrMoreInEachOfTheirColumns)
{
  const U32 monday = kDay - 3 * 1440;
  Meeting("conference", monday + 1320, 52 * 60);   // Monday 22:00 to Thursday 2:00
  Meeting("fortnight", monday - 2 * 1440, 14 * 1440);   // before the week to after it
  WeekFrame &w = Week();
  TestWeekView &v = *w.view;
  v.RefreshAgendaView(0);
  auto has = [&](int c, const char *title) {
    return Titles(v.GetSchedColumn(c)).find(title) != std::string::npos;
  };
  for (int c = 0; c < 7; c++) {
    EXPECT_EQ(c <= 3, has(c, "conference")) << "column " << c << ": " << Titles(v.GetSchedColumn(c));
    EXPECT_TRUE(has(c, "fortnight")) << "column " << c;
  }
  // A whole middle day runs from the top to the bottom of its column.
  for (VRX_EventRect *r : v.GetSchedColumn(2)->GetMasterList()) {
    EXPECT_EQ(0, r->GetBounds().GetTop());
    EXPECT_EQ(24 * 20, r->GetBounds().GetBottom());
  }
  // Announced later: in each of its days; deleted: out of each of them.
  OVIAPI_xEvendId id = Meeting("retreat", monday + 2 * 1440 + 600, 3 * 1440);   // Wednesday 10:00 to Saturday 10:00
  Announce(id);
  for (int c = 0; c < 7; c++)
    EXPECT_EQ(c >= 2 && c <= 5, has(c, "retreat")) << "column " << c << ": " << Titles(v.GetSchedColumn(c));
  s.db.GetSharedData()->Refresh(&id, 2);
  s.db.EventDelete(id);
  s.db.GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
  for (int c = 0; c < 7; c++)
    EXPECT_FALSE(has(c, "retreat")) << "column " << c;
}

/* An entry that a download without notice brought into the cache is still
** marked new when it is moved: the week view takes it out of its old day. */
TEST_F(AgendaView, ADownloadedEntryMovedLeavesItsOldDay)
{
  const U32 monday = kDay - 3 * 1440;
  WeekFrame &w = Week();
  TestWeekView &v = *w.view;
  v.RefreshAgendaView(0);
  // Written behind the cache's back, then shown by a reload of the week.
  OVIAPI_xEvendId id = Meeting("moved", monday + 1440 + 600, 60);   // Tuesday 10:00
  w.Download(0);
  v.RefreshAgendaView(1);
  ASSERT_EQ("moved", Titles(v.GetSchedColumn(1)));
  // To Thursday 11:00, and the cache told of the change.
  OVIAPI_xInstanceId instance = {id, 1};
  s.db.EvInstSimpleTimeChg(0, instance, monday + 3 * 1440 + 660, 60);
  s.db.GetSharedData()->Refresh(&instance, 1);
  s.db.GetSharedData()->RefreshViews((VRX_DataView *)nullptr, 0);
  EXPECT_EQ("", Titles(v.GetSchedColumn(1)));
  EXPECT_EQ("moved", Titles(v.GetSchedColumn(3)));
}

TEST_F(AgendaView, HitTestsAndConversions)
{
  WeekFrame &w = Week();
  TestWeekView &v = *w.view;
  U16 col = 0, row = 0;
  EXPECT_TRUE(v.FindColAndRow(250, 95, col, row, 0));
  EXPECT_EQ(2, col);   // 700 pixels: columns of 100
  EXPECT_EQ(9, row);
  EXPECT_FALSE(v.FindColAndRow(250, 480, col, row, 0));   // below the grid
  EXPECT_TRUE(v.FindColAndRow(250, 480, col, row, 1));
  EXPECT_EQ(47, row);
  EXPECT_FALSE(v.FindColAndRow(800, 10, col, row, 1));    // right of the columns
  EXPECT_EQ(nullptr, v.FindSchedColumn(250, -1));
  EXPECT_EQ(v.GetSchedColumn(2), v.FindSchedColumn(250, 0));
  const U32 wednesday = kDay - 1440;
  EXPECT_EQ(wednesday + 9 * 30, v.ColAndRowToTime(2, 9));
  U32 time = 0, duration = 0;
  v.ColAndRowsToTimeAndDuration(2, 18, 21, time, duration);
  EXPECT_EQ(wednesday + 540, time);
  EXPECT_EQ(90u, duration);
  VRX_Rect r;
  v.ColsAndRowsToRect(1, 3, 18, 21, r);
  EXPECT_TRUE(r.Equals(VRX_Rect(100, 180, 300, 210)));
  v.SchedColToRect(v.GetSchedColumn(6), r);
  EXPECT_TRUE(r.Equals(VRX_Rect(600, 0, 700, 480)));
  OVIAPI_xItemId item = {};
  v.ColToXItemId(3, item);
  EXPECT_TRUE(item == s.store.owner);
}

TEST_F(AgendaView, EntriesFollowResizedColumns)
{
  Meeting("a", kDay + 540, 60);
  Meeting("b", kDay + 570, 60);
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  const auto &m = v.GetSchedColumn(0)->GetMasterList();
  ASSERT_EQ(2u, m.size());
  EXPECT_EQ(350, m[1]->GetBounds().GetLeft());
  f.ResizeColumns(20, 301);
  v.ScreenColumnsChangedSize();
  EXPECT_EQ(20, m[0]->GetBounds().GetLeft());
  EXPECT_EQ(170, m[0]->GetBounds().GetRight());
  EXPECT_EQ(170, m[1]->GetBounds().GetLeft());
  EXPECT_EQ(320, m[1]->GetBounds().GetRight());
  v.ResizeScreenRows(30, 20, 0);   // rows twice as high, below a title of 30
  EXPECT_EQ(30 + 18 * 20, m[0]->GetBounds().GetTop());
}

TEST_F(AgendaView, KeyboardWalkThroughColumnsAndEntries)
{
  const U32 monday = kDay - 3 * 1440;
  Meeting("a", monday + 540, 30);
  Meeting("b", monday + 600, 30);
  Meeting("c", kDay + 540, 30);
  WeekFrame &w = Week();
  TestWeekView &v = *w.view;
  VRX_ScheduleColumn *col = nullptr;
  VRX_EventRect *rect = nullptr;
  std::string seen;
  while (v.FindNextEvent(col, rect, 1))
    seen += rect->GetTitle().GetText();
  EXPECT_EQ("abc", seen);
  col = nullptr;
  rect = nullptr;
  seen.clear();
  while (v.FindNextEvent(col, rect, 0))
    seen += rect->GetTitle().GetText();
  EXPECT_EQ("cba", seen);
  VRX_ScheduleColumn *found = nullptr;
  VRX_EventRect *c = v.GetSchedColumn(3)->GetMasterList()[0];
  EXPECT_TRUE(v.FindEventColumn(c, found));
  EXPECT_EQ(v.GetSchedColumn(3), found);
  EXPECT_EQ(c, v.FindEventRect(c->GetEvent()));
}

TEST_F(AgendaView, DeclinedMeetingsFollowShowDeclined)
{
  OVIAPI_xEvendId id = Meeting("declined", kDay + 600, 60);
  Meeting("kept", kDay + 700, 60);
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  v.RefreshAgendaView(0);
  VRX_EventRect *r = v.GetSchedColumn(0)->GetMasterList()[0];
  ASSERT_EQ(0, r->GetEvent()->SetReplyTo(*s.db.GetSharedData(), 1, 0, 1, nullptr));
  EXPECT_EQ("declined,kept", Titles(v.GetSchedColumn(0)));
  ChangeCalPrefs([](VRX_CAL_PREFS &p) { p.ShowDeclined = 0; });
  EXPECT_EQ("kept", Titles(v.GetSchedColumn(0)));
  ChangeCalPrefs([](VRX_CAL_PREFS &p) { p.ShowDeclined = 1; });
  EXPECT_EQ("declined,kept", Titles(v.GetSchedColumn(0)));
  (void)id;
}

TEST_F(AgendaView, ARowSizeChangeRebuildsTheRows)
{
  Meeting("m", kDay + 540, 60);
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  ChangeCalPrefs([](VRX_CAL_PREFS &p) { p.TimeIncrement = 15; });
  EXPECT_EQ(96, v.GetTransform().GetRowCount());
  EXPECT_EQ(10, v.GetTransform().GetRowHeight());
  VRX_EventRect *r = v.GetSchedColumn(0)->GetMasterList()[0];
  EXPECT_EQ(360, r->GetBounds().GetTop());   // 9:00 in rows of 15 minutes
  EXPECT_EQ(1 + 4, r->GetListCount());
  EXPECT_EQ(v.GetTransform().TimeToPixel(kDay + 480, 1), v.scroll);
}

TEST_F(AgendaView, ADayStartChangeScrollsAndAGlobalRefreshReloads)
{
  Meeting("m", kDay + 540, 60);
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  ChangeCalPrefs([](VRX_CAL_PREFS &p) { p.StartDay = 420; });
  EXPECT_EQ(420u, v.GetVisibleDayStart());
  EXPECT_EQ(v.GetTransform().TimeToPixel(kDay + 420, 1), v.scroll);
  ChangeCalPrefs([](VRX_CAL_PREFS &p) { p.StartDay = 600; });   // after the meeting's start
  EXPECT_EQ(540u, v.GetVisibleDayStart());
  EXPECT_EQ(v.GetTransform().TimeToPixel(kDay + 540, 1), v.scroll);
  Meeting("written elsewhere", kDay + 700, 30);
  ASSERT_EQ(0u, s.db.GetSharedData()->GlobalRefresh());
  EXPECT_EQ("m,written elsewhere", Titles(v.GetSchedColumn(0)));
}

TEST_F(AgendaView, FindingAnEntryMovesTheDayFrameToIt)
{
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  OVIAPI_xEvendId id = Meeting("far", kDay + 5 * 1440 + 600, 30);
  VRX_SharedData *cache = s.db.GetSharedData();
  ASSERT_EQ(0u, cache->Refresh(&id, 0));
  OVIAPI_xEvInstAttId att = {{id, 1}, s.store.owner};
  VRX_Event *ev = nullptr;
  ASSERT_EQ(0u, cache->Get(&ev, &att));
  ev->AddReferences(kRefDrag);
  EXPECT_EQ(0, v.OnFindEventInAgenda(ev, VRD_WORK_AS_DESIGNATE));
  EXPECT_EQ(1, v.OnFindEventInAgenda(ev, VRD_WORK_AS_SELF));
  EXPECT_EQ(12006, f.GetFirstDay());
  EXPECT_TRUE(v.revealed && std::string("far") == v.revealed->GetTitle().GetText());
  ev->DeleteReferences(kRefDrag);
}

TEST_F(AgendaView, EditingNoticesRedrawTheEntryOfItsOwner)
{
  Meeting("m", kDay + 540, 60);
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  VRX_EventRect *r = v.GetSchedColumn(0)->GetMasterList()[0];
  OVIAPI_xEvendId id;
  r->GetEvent()->Get(&id);
  OVIAPI_xItemId other = {301, 12};
  v.OnEditingEvent(id, other, other, 1);   // not the frame's working item
  EXPECT_EQ(0, v.redraws);
  v.OnEditingEvent(id, s.store.owner, s.store.owner, 1);
  EXPECT_EQ(1, v.redraws);
}

TEST_F(AgendaView, EntryTests)
{
  Meeting("m", kDay + 540, 60);
  DayFrame &f = Day();
  TestDayView &v = *f.view;
  VRX_Event *ev = v.GetSchedColumn(0)->GetMasterList()[0]->GetEvent();
  struct {
    const char *name;
    U32 opcode;
    bool del, add, redraw;
  } cases[] = {
      {"added", 1, false, true, false},
      {"time_changed", 0x1004, true, true, false},
      {"deleted", 2, true, false, false},
      {"title", 0x24, false, true, true},
      {"comment_only", 0x44, false, false, true},
      {"attendance_record", 0x8004, false, true, false},
      {"reply", 0x80004, false, false, true},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.del, v.IsDeleteRequired(ev, c.opcode));
    EXPECT_EQ(c.add, v.IsAddOrUpdateRequired(ev, c.opcode));
    EXPECT_EQ(c.redraw, v.IsEventRedrawRequired(ev, c.opcode));
  }
  EXPECT_TRUE(v.IsToday(kDay + 1439, kDay + 1500));
  EXPECT_FALSE(v.IsToday(kDay + 1440, kDay + 1500));
  EXPECT_TRUE(v.IsWithinTimePrefs(kDay + 480, kDay + 1080, kDay));
  EXPECT_FALSE(v.IsWithinTimePrefs(kDay + 479, kDay + 1080, kDay));
}

}
