/* The event window's logic through a fake of its controls and date list:
** titles, the time rules, writing into several dates, the numbered
** messages of sending, closing and deleting, and adding dates. */
#include "window_fake.h"

namespace event_window_tests {

namespace {

const U32 kNine = kDay + 540;   // 09:00 (the zone is UTC)

/* An editor whose event class can be set, for the title cases. */
struct ClassEditor : CEventEditor {
  void SetClass(U16 c) { mEventClass = c; }
};

}  // namespace

TEST(EventWindow, TheTitleFollowsModeClassAndTitle)
{
  LocalAgenda s;
  struct Case {
    const char *name;
    EEventDialogMode mode;
    U16 eventClass;
    const char *title, *expected;
  } cases[] = {
      {"new untitled meeting", eEventNew, 0, "", "New Meeting"},
      {"the word Untitled counts as none", eEventModify, 0, "Untitled", "Edit Meeting"},
      {"reply untitled day event", eEventReply, 4, "", "Reply Day Event"},
      {"view untitled note", eEventView, 3, "", "View Daily Note"},
      {"view untitled holiday", eEventView, 1, "", "View Holiday"},
      {"new untitled holiday keeps what it had", eEventNew, 2, "", "kept"},
      {"modify titled meeting", eEventModify, 0, "Budget", "Budget"},
      {"reply titled meeting", eEventReply, 0, "Budget", "RE: Budget"},
      {"reply titled holiday", eEventReply, 1, "Easter", "Holiday - Easter"},
      {"view titled holiday", eEventView, 2, "Easter", "Holiday - Easter"},
      {"view titled meeting", eEventView, 0, "Budget", "Budget"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ClassEditor ed;
    ed.SetClass(c.eventClass);
    FakeWindow w;
    OVIAPI_xInstanceId none;
    memset(&none, 0, sizeof none);
    w.SetInput(&ed, none, kLee, kLee, kLee, c.mode, 1, nullptr, 0, 60);
    w.mTitle = c.title;
    VRX_String out("kept");
    EXPECT_STREQ(w.CreateWindowTitle(out).GetText(), c.expected);
  }
}

TEST(EventWindow, DurationAndEndTimeRules)
{
  struct Case {
    const char *name;
    bool byEnd;            // the end time control changed, else the duration
    U32 start, value;      // start of day minutes; new end time or duration
    U32 duration, end;     // what the window holds afterwards
    bool shortMessage;
  } cases[] = {
      {"a duration of thirty", false, 600, 30, 30, 630, false},
      {"a duration of four is raised to five", false, 600, 4, 5, 605, true},
      {"a duration past midnight wraps the end", false, 1380, 120, 120, 60, false},
      {"an end after the start", true, 600, 690, 90, 690, false},
      {"an end four minutes after the start", true, 600, 604, 5, 605, true},
      {"an end before the start runs past midnight", true, 1380, 60, 120, 60, false},
  };
  LocalAgenda s;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto ed = NewMeeting({}, kDay + c.start, 60);
    FakeWindow w;
    w.Open(*ed, eEventNew);
    bool first = true;
    w.controls = [&] {
      if (!first) return;   // the correction runs the handler again
      first = false;
      if (c.byEnd) w.mEndTime = c.value;
      else w.mDuration = c.value;
    };
    if (c.byEnd) w.OnEndTime();
    else w.OnDuration();
    EXPECT_EQ(w.mDuration, c.duration);
    EXPECT_EQ(w.mEndTime % 1440, c.end);
    EXPECT_EQ(std::count(w.messages.begin(), w.messages.end(), (int)VRX_Event_Window::eErrShortDuration),
              c.shortMessage ? 1 : 0);
    EXPECT_EQ(InstanceOf(*ed, FirstInstance(*ed)).Duration, c.duration);
  }
}

TEST(EventWindow, ANewStartTimeKeepsTheDayOfEachSelectedDate)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  OVIAPI_xInstanceId a = ed->GetInstanceId();
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440 + 30, 60, {kLee});
  OVIAPI_xInstanceId c = AddDate(*ed, kNine + 5 * 1440 - 60, 60, {kLee});
  FakeWindow w;
  w.Open(*ed, eEventModify);
  w.Select({a, b, c});
  EXPECT_EQ(w.emptyMode, 1) << "the times differ: the time controls show their empty state";

  w.controls = [&] { w.mStartTime = 14 * 60; };
  w.OnStartTime();
  EXPECT_EQ(InstanceOf(*ed, a).StartTime, kDay + 14 * 60);
  EXPECT_EQ(InstanceOf(*ed, b).StartTime, kDay + 1440 + 14 * 60);
  EXPECT_EQ(InstanceOf(*ed, c).StartTime, kDay + 5 * 1440 + 14 * 60);

  // A new date with several dates selected moves none of them.
  w.controls = [&] { w.mStartDate = kDay + 20 * 1440; };
  w.OnDate();
  EXPECT_EQ(InstanceOf(*ed, a).StartTime, kDay + 14 * 60);
  EXPECT_EQ(InstanceOf(*ed, c).StartTime, kDay + 5 * 1440 + 14 * 60);

  // With one date selected the date moves it.
  w.Select({b});
  w.controls = [&] { w.mStartDate = kDay + 20 * 1440; };
  w.OnDate();
  EXPECT_EQ(InstanceOf(*ed, b).StartTime, kDay + 20 * 1440 + 14 * 60);
}

TEST(EventWindow, ReplyStateBetweenFieldsAndAttendance)
{
  struct Case {
    const char *name;
    int attend, notAttend, undecided, otherTime;
    U8 attending, confirmed, timeOk;
  } cases[] = {
      {"will attend", 1, 0, 0, 0, 1, 1, 1},
      {"will not attend", 0, 1, 0, 0, 0, 1, 1},
      {"undecided", 0, 0, 1, 0, 0, 0, 1},
      {"attends at another time", 1, 0, 0, 1, 1, 1, 0},
      {"undecided proposes another time", 0, 0, 1, 1, 0, 0, 1},
  };
  LocalAgenda s;
  FakeWindow w;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    OVIAPI_EventAttendance a;
    memset(&a, 0, sizeof a);
    w.mAttend = c.attend;
    w.mNotAttend = c.notAttend;
    w.mUndecided = c.undecided;
    w.mOtherTime = c.otherTime;
    w.GetReplyInfo(a);
    EXPECT_EQ(a.Attending, c.attending);
    EXPECT_EQ(a.Confirmed, c.confirmed);
    EXPECT_EQ(a.TimeOk, c.timeOk);
    w.SetReplyInfo(a);
    EXPECT_EQ(w.mAttend, c.attend);
    EXPECT_EQ(w.mNotAttend, c.notAttend);
    EXPECT_EQ(w.mUndecided, c.undecided);
    EXPECT_EQ(w.mOtherTime, c.timeOk != 1 ? 1 : 0);
  }
}

TEST(EventWindow, DecliningClearsTheReminderOnEachSelectedDate)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  OVIAPI_xInstanceId a = ed->GetInstanceId();
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 60, {kLee});
  OVIAPI_xInstanceId c = AddDate(*ed, kNine + 2 * 1440, 60, {kLee});
  for (auto &id : {a, b, c}) GiveReminder(*ed, id, 15);
  FakeWindow w;
  w.Open(*ed, eEventReply);
  w.Select({a, c});
  w.controls = [&] { w.mNotAttend = 1; };
  w.OnNotAttendOrRemove();
  struct Case {
    const char *name;
    OVIAPI_xInstanceId id;
    U8 type, attending, confirmed;
  } cases[] = {{"first selected", a, 0, 0, 1}, {"not selected", b, 1, 1, 1}, {"second selected", c, 0, 0, 1}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    OVIAPI_EventAttendance att;
    ed->GetEventAttendFromEventInstance(Att(k.id, kLee), att);
    EXPECT_EQ(att.Reminder.ReminderType, k.type);
    EXPECT_EQ(att.Reminder.ReminderLen, k.type ? 15u : 0u);
    if (k.type != 0) continue;
    EXPECT_EQ(att.Confirmed, k.confirmed);
    EXPECT_EQ(att.Attending, k.attending);
  }
}

namespace {

/* Calls that answer the server version question. */
struct VersionCalls : VRX_EditorCalls {
  int at253 = 1;
  int ServerVersionIsAtLeast253() override { return at253; }
};

}  // namespace

TEST(EventWindow, TitleAndLocationByServerVersion)
{
  struct Case {
    const char *name;
    int at253;
    const char *instanceTitle, *eventTitle, *location;
  } cases[] = {{"a server at 2.53 or later", 1, "Moved", "", "Room 4"},
               {"an older server", 0, "Planning", "Moved", ""}};
  LocalAgenda s;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    VersionCalls calls;
    calls.at253 = c.at253;
    VRX_SetEditorCalls(&calls);
    auto ed = NewMeeting({}, kNine, 60);
    FakeWindow w;
    w.Open(*ed, eEventModify);
    w.controls = [&] {
      w.mTitle = "Moved";
      w.mLocation = "Room 4";
    };
    w.OnTitle();
    w.OnLocation();
    OVIAPI_EventInstance inst = InstanceOf(*ed, ed->GetInstanceId());
    EXPECT_STREQ(inst.Title, c.instanceTitle);
    EXPECT_STREQ(ed->GetEvent().EventTitle, c.eventTitle);
    EXPECT_STREQ(inst.Location, c.location);
    VRX_SetEditorCalls(nullptr);
  }
}

// A new subject goes to the selected dates alone: the window says how many
// of the dates take it and, the first time it leaves some out, shows its
// date list, where each row reads its date's title.
TEST(EventWindow, ANewSubjectTellsTheDatesItReaches)
{
  struct Case {
    const char *name;
    int dates;                     // the meeting's dates, a day apart
    std::vector<int> selected;     // those the subject is typed for
    const char *told;              // nullptr: nothing
    int listShown;
  } cases[] = {
      {"one date", 1, {0}, nullptr, 0},
      {"the second of two", 2, {1}, "New subject on 1 of 2 dates (selected in the list)", 1},
      {"both of two", 2, {0, 1}, "New subject on both dates", 0},
      {"two of three", 3, {0, 2}, "New subject on 2 of 3 dates (selected in the list)", 1},
      {"all three", 3, {0, 1, 2}, "New subject on all 3 dates", 0},
  };
  LocalAgenda s;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // written with the later dates untitled: they show the event's title
    OVIAPI_xEvendId event;
    {
      auto made = NewMeeting({}, kNine, 60);
      for (int i = 1; i < c.dates; i++) AddDate(*made, kNine + (U32)i * 1440, 60, {kLee});
      made->DoProcessOnServer();
      event = made->GetEvent().xEventId;
    }
    auto ed = std::make_unique<CEventEditor>();
    OVIAPI_xInstanceId open = {event, 1};
    ASSERT_EQ(ed->InitEventEditor(open, kLee, kLee, kLee, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
    std::vector<OVIAPI_xInstanceId> ids;
    U32 start = 0;
    OVIAPI_xInstanceId id;
    for (ERRCODE rc = MV_ListGetFirst(ed->GetTimes(), &start, &id); rc == MV_OK;
         rc = MV_ListGetNext(ed->GetTimes(), &start, &id))
      ids.push_back(id);
    ASSERT_EQ(ids.size(), (size_t)c.dates);
    if (c.dates > 1) {
      ASSERT_EQ(InstanceOf(*ed, ids[1]).Title[0], 0) << "the later dates have a title of their own";
    }
    FakeWindow w;
    w.Open(*ed, eEventModify);
    std::vector<OVIAPI_xInstanceId> chosen;
    for (int i : c.selected) chosen.push_back(ids[(size_t)i]);
    w.Select(chosen);
    w.controls = [&] { w.mTitle = "Planning S2"; };
    w.OnTitle();
    if (c.told) {
      ASSERT_EQ(w.told.size(), 1u);
      EXPECT_EQ(w.told[0], c.told);
    } else {
      EXPECT_TRUE(w.told.empty());
    }
    EXPECT_EQ(w.listShown, c.listShown);
    for (int i = 0; i < c.dates; i++) {
      const bool renamed = std::count(c.selected.begin(), c.selected.end(), i) > 0;
      const std::string title = renamed ? "Planning S2" : "Planning";
      EXPECT_EQ(ed->ShownTitle(InstanceOf(*ed, ids[(size_t)i])), title) << "date " << i;
      EXPECT_EQ(w.texts.at((size_t)i).rfind(title + " ", 0), 0u) << "the row of date " << i << ": " << w.texts[(size_t)i];
    }
    // a date the subject left out, selected alone, shows its own in the field
    if (c.listShown) {
      const int left = c.dates == 2 ? 0 : 1;
      w.Select({ids[(size_t)left]});
      EXPECT_STREQ(w.mTitle.GetText(), "Planning");
    }
  }
}

// The date list is shown for the first new subject only: hidden again, it
// stays hidden while the subject is typed on.
TEST(EventWindow, TheDateListHiddenAgainStaysHiddenWhileTheSubjectIsTyped)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 7 * 1440, 60, {kLee});
  FakeWindow w;
  w.Open(*ed, eEventModify);
  w.Select({b});
  w.controls = [&] { w.mTitle = "Planning "; };
  w.OnTitle();
  ASSERT_EQ(w.listShown, 1);
  w.listShown = 0;
  w.controls = [&] { w.mTitle = "Planning S"; };
  w.OnTitle();
  EXPECT_EQ(w.listShown, 0);
  EXPECT_EQ(w.told.size(), 2u) << "each change is told";
}

// A date added once a subject was typed for a later date takes the title
// the first date shows, though that date has none of its own and the
// record's was emptied by the subject typed.
TEST(EventWindow, ADateAddedAfterANewSubjectTakesTheFirstDatesTitle)
{
  LocalAgenda s;
  const OVIAPI_xEvendId event = WrittenMeeting({}, kNine, 60);
  OVIAPI_xInstanceId open = {event, 1};
  {
    // a first date added the day before, untitled: it shows the event's
    CEventEditor adding;
    ASSERT_EQ(adding.InitEventEditor(open, kLee, kLee, kLee, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
    AddDate(adding, kNine - 1440, 60, {kLee});
    adding.DoProcessOnServer();
  }
  CEventEditor ed;
  ASSERT_EQ(ed.InitEventEditor(open, kLee, kLee, kLee, eEventModify, 0, nullptr, 0, 0, nullptr), 1);
  U32 start = 0;
  OVIAPI_xInstanceId first, later;
  ASSERT_EQ(MV_ListGetFirst(ed.GetTimes(), &start, &first), MV_OK);
  ASSERT_EQ(MV_ListGetNext(ed.GetTimes(), &start, &later), MV_OK);
  ASSERT_EQ(InstanceOf(ed, first).Title[0], 0);
  FakeWindow w;
  w.Open(ed, eEventModify);
  w.Select({later});
  w.controls = [&] { w.mTitle = "Planning S2"; };
  w.OnTitle();
  ASSERT_EQ(ed.GetEvent().EventTitle[0], 0) << "the record's title is emptied by a subject typed";
  ASSERT_EQ(w.AddDate(kDay + 5 * 1440), 1);
  std::vector<OVIAPI_xInstanceId> dates;
  OVIAPI_xInstanceId id;
  for (ERRCODE rc = MV_ListGetFirst(ed.GetTimes(), &start, &id); rc == MV_OK;
       rc = MV_ListGetNext(ed.GetTimes(), &start, &id))
    dates.push_back(id);
  ASSERT_EQ(dates.size(), 3u);
  EXPECT_STREQ(InstanceOf(ed, dates.back()).Title, "Planning");
}

}  // namespace event_window_tests
