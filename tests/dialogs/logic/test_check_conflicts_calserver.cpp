/* The dates of a meeting on which its attendees are busy, against the
** stand-in server: dates and attendees without conflicts removed from the
** caller's lists, the details of the date selected, the ends of a date,
** the occurrence itself and entries other than meetings no conflict. */
#include "entry_server.h"

#include <algorithm>

#include "VRX_CheckConflictsDlog.h"
#include "VRX_GenPrefs.h"
#include "default_formats.h"
#include "fake_models.h"

namespace check_conflicts_calserver_tests {

using namespace entrytest;

namespace {

const U32 kMon = Day(6, 3, 2023);

class FakeCheck : public VRX_CheckConflictsDlog {
public:
  using VRX_CheckConflictsDlog::VRX_CheckConflictsDlog;
  int HandleError(EError) override { return 1; }
  VRX_TListBox<OVIAPI_xInstanceId> *GetEvInstIDsTable() override { return &dates; }
  VRX_TListBox<unsigned long> *GetInfoListBoxTable() override { return &details; }
  std::vector<std::string> Details()
  {
    std::vector<std::string> out;
    VRX_String t;
    for (unsigned short r = 0; r < details.CountItems(); r++) {
      details.GetString(r, t);
      out.push_back(t.GetText());
    }
    return out;
  }
  FakeList<OVIAPI_xInstanceId> dates;
  FakeList<unsigned long> details;
};

/* The four lists of the event window for the dates, each with its
** attendees; what is left of them is read back. */
struct Input {
  HLIST rows = nullptr, attendees = nullptr, starts = nullptr, durations = nullptr;
  struct Date {
    OVIAPI_xInstanceId id;
    U32 localStart, minutes;
    std::vector<OVIAPI_xItemId> who;
  };
  explicit Input(const std::vector<Date> &dates)
  {
    auto create = [](HLIST *l, U32 size) {
      MV_ListCreate(l, sizeof(OVIAPI_xInstanceId), size, 0, (IDCMPPROCPTR)&EvInstIdxCmp, nullptr);
    };
    create(&rows, sizeof(U16));
    create(&attendees, sizeof(HLIST));
    create(&starts, sizeof(U32));
    create(&durations, sizeof(U32));
    U16 row = 0;
    for (const Date &d : dates) {
      HLIST items = nullptr;
      ItemListCreate(&items);
      OVIAPI_Item item;
      memset(&item, 0, sizeof item);
      for (auto &w : d.who) MV_ListAddLast(items, &w, &item);
      U32 start = LocalToUTC(d.localStart);
      MV_ListAddLast(rows, &d.id, &row);
      MV_ListAddLast(attendees, &d.id, &items);
      MV_ListAddLast(starts, &d.id, &start);
      MV_ListAddLast(durations, &d.id, &d.minutes);
      row++;
    }
  }
  ~Input()
  {
    OVIAPI_xInstanceId id;
    HLIST items = nullptr;
    for (ERRCODE rc = MV_ListGetFirst(attendees, &id, &items); rc == MV_OK;
         rc = MV_ListGetNext(attendees, &id, &items))
      MV_ListDestroy(&items);
    for (HLIST *l : {&rows, &attendees, &starts, &durations}) MV_ListDestroy(l);
  }
  std::vector<U16> Rows()
  {
    std::vector<U16> out;
    OVIAPI_xInstanceId id;
    U16 row = 0;
    for (ERRCODE rc = MV_ListGetFirst(rows, &id, &row); rc == MV_OK; rc = MV_ListGetNext(rows, &id, &row))
      out.push_back(row);
    return out;
  }
  U32 Count(HLIST l)
  {
    U32 n = 0;
    MV_ListGetElemNum(l, &n);
    return n;
  }
  std::vector<U16> Attendees(U16 row)
  {
    std::vector<U16> out;
    OVIAPI_xInstanceId id;
    U16 r = 0;
    for (ERRCODE rc = MV_ListGetFirst(rows, &id, &r); rc == MV_OK; rc = MV_ListGetNext(rows, &id, &r)) {
      if (r != row) continue;
      HLIST items = nullptr;
      MV_ListGet(attendees, &id, &items);
      OVIAPI_xItemId who;
      for (ERRCODE w = MV_ListGetFirst(items, &who, nullptr); w == MV_OK; w = MV_ListGetNext(items, &who, nullptr))
        out.push_back(who.ItemId);
    }
    return out;
  }
};

/* Temporary ids of the dates being booked, as the event window has them. */
OVIAPI_xInstanceId Pending(U16 n) { return OVIAPI_xInstanceId{{0, 0}, (U16)(32000 + n)}; }

}  // namespace

TEST(CheckConflicts, OnlyTheDateAndTheAttendeeInConflictAreKept)
{
  EntryServer s;
  NEED_SERVER(s);
  DefaultFormats formats;
  s.NewEntry("Budget", kMon + 1440 + 600, 60, {kBob});
  Input in({{Pending(1), kMon + 600, 60, {kAlice, kBob, kCarol}},
            {Pending(2), kMon + 1440 + 630, 60, {kAlice, kBob, kCarol}},
            {Pending(3), kMon + 2 * 1440 + 600, 60, {kAlice, kBob, kCarol}}});
  FakeCheck d(*s.db);
  d.SetInput(in.rows, in.attendees, in.starts, in.durations);
  ASSERT_EQ(d.FilterDatesWithConflicts(), 0);
  EXPECT_EQ(in.Rows(), std::vector<U16>({1}));
  EXPECT_EQ(in.Count(in.attendees), 1u);
  EXPECT_EQ(in.Count(in.starts), 1u);
  EXPECT_EQ(in.Count(in.durations), 1u);
  EXPECT_EQ(in.Attendees(1), std::vector<U16>({301}));
  ASSERT_EQ(d.dates.CountItems(), 1);
  VRX_String when, expected;
  d.dates.GetString(0, when);
  VRX_GenPrefs::FormatDateAtTime(LocalToUTC(kMon + 1440 + 630), expected);
  EXPECT_EQ(std::string(when.GetText()), expected.GetText());
  d.OnChangeSelItem(1);
  VRX_String bob;
  VRX_GenPrefs::FormatItemName(kBob, *s.db, bob);
  EXPECT_EQ(d.Details(), std::vector<std::string>({bob.GetText(), "     Budget"}));
}

TEST(CheckConflicts, WhatIsNoConflict)
{
  EntryServer s;
  NEED_SERVER(s);
  DefaultFormats formats;
  OVIAPI_xInstanceId booked = s.NewEntry("Budget", kMon + 600, 60, {kBob});
  s.NewEntry("Outing", kMon, 1440, {kCarol}, 4);
  s.NewEntry("Note", kMon, 1440, {kCarol}, 3);
  struct Case {
    const char *name;
    OVIAPI_xInstanceId id;
    U32 start, minutes;
    OVIAPI_xItemId who;
  } cases[] = {
      {"ends when the date starts", Pending(1), kMon + 660, 30, kBob},
      {"starts when the date ends", Pending(1), kMon + 570, 30, kBob},
      {"the occurrence itself", booked, kMon + 600, 60, kBob},
      {"a day event or a daily note", Pending(1), kMon + 600, 60, kCarol},
  };
  for (const Case &c : cases) {
    Input in({{c.id, c.start, c.minutes, {c.who}}});
    FakeCheck d(*s.db);
    d.SetInput(in.rows, in.attendees, in.starts, in.durations);
    EXPECT_EQ(d.FilterDatesWithConflicts(), VRX_CheckConflictsDlog::kNoConflicts) << c.name;
    EXPECT_EQ(in.Count(in.rows), 0u) << c.name;
    EXPECT_EQ(in.Count(in.attendees), 0u) << c.name;
    EXPECT_EQ(d.dates.CountItems(), 0) << c.name;
  }
  Input minute({{Pending(1), kMon + 659, 30, {kBob}}});
  FakeCheck d(*s.db);
  d.SetInput(minute.rows, minute.attendees, minute.starts, minute.durations);
  EXPECT_EQ(d.FilterDatesWithConflicts(), 0) << "a one-minute overlap";
}

TEST(CheckConflicts, SelectingADateShowsItsAttendeesAndMeetings)
{
  EntryServer s;
  NEED_SERVER(s);
  DefaultFormats formats;
  s.NewEntry("Budget", kMon + 600, 60, {kBob});
  s.NewEntry("Review", kMon + 610, 30, {kBob});
  s.NewEntry("Lunch", kMon + 1440 + 720, 60, {kCarol});
  Input in({{Pending(1), kMon + 600, 60, {kBob, kCarol}}, {Pending(2), kMon + 1440 + 720, 60, {kBob, kCarol}}});
  FakeCheck d(*s.db);
  d.SetInput(in.rows, in.attendees, in.starts, in.durations);
  ASSERT_EQ(d.FilterDatesWithConflicts(), 0);
  ASSERT_EQ(d.dates.CountItems(), 2);
  VRX_String bob, carol;
  VRX_GenPrefs::FormatItemName(kBob, *s.db, bob);
  VRX_GenPrefs::FormatItemName(kCarol, *s.db, carol);
  d.OnChangeSelItem(1);
  std::vector<std::string> first = d.Details();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0], bob.GetText());
  std::vector<std::string> meetings(first.begin() + 1, first.end());
  std::sort(meetings.begin(), meetings.end());
  EXPECT_EQ(meetings, std::vector<std::string>({"     Budget", "     Review"}));
  d.dates.SetCurrentSelection(1);
  d.OnChangeSelItem(0);
  EXPECT_EQ(d.Details(), std::vector<std::string>({carol.GetText(), "     Lunch"}));
  EXPECT_EQ(in.Attendees(0), std::vector<U16>({301}));
  EXPECT_EQ(in.Attendees(1), std::vector<U16>({302}));
}

}  // namespace check_conflicts_calserver_tests
