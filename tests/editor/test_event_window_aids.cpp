/* The event window's scheduling aids through the fake: the conflict marks
** of the date list, the conflicts dialog, a suggested time, free rooms,
** mail and attach; and the messages of sending not reached elsewhere. */
#include "tab_fake.h"

#include "VRX_EventWindowDialogs.h"
#include "VRX_SharedData.h"
#include "VRX_ViewingContext.h"

namespace event_window_aids_tests {

namespace {

typedef VRX_Event_Window W;
const U32 kNine = kDay + 540;   // 09:00 (the zone is UTC)

std::vector<OVIAPI_xItemId> Items(HLIST list)
{
  std::vector<OVIAPI_xItemId> out;
  OVIAPI_xItemId id;
  for (ERRCODE rc = MV_ListGetFirst(list, &id, nullptr); rc == 0; rc = MV_ListGetNext(list, &id, nullptr))
    out.push_back(id);
  return out;
}

bool Has(const std::vector<OVIAPI_xItemId> &items, const OVIAPI_xItemId &item)
{
  for (auto &i : items)
    if (ItemIdxCmp(&i, &item) == 0) return true;
  return false;
}

}  // namespace

TEST(EventWindowConflictMarks, BackToBackAndVeryShortMeetings)
{
  LocalAgenda s;
  WrittenMeeting({kLee, kAda}, kNine, 60, "Busy");   // Ada 09:00 to 10:00
  struct Case {
    const char *name;
    U32 start, duration;
    int icon;
  } cases[] = {{"right after", kNine + 60, 60, W::kIconNone},
               {"right before", kNine - 60, 60, W::kIconNone},
               {"overlapping the end", kNine + 30, 60, W::kIconConflict},
               {"one minute inside", kNine + 30, 1, W::kIconConflict},
               {"one minute at the start", kNine, 1, W::kIconConflict},
               {"one minute at the end", kNine + 60, 1, W::kIconNone},
               {"one minute before it, widened into it", kNine - 1, 1, W::kIconConflict},
               {"around it", kNine - 30, 120, W::kIconConflict}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto ed = NewMeeting({kLee, kAda}, kNine + 10 * 1440, 60);   // a free date keeps the event apart
    OVIAPI_xInstanceId free = ed->GetInstanceId();
    OVIAPI_xInstanceId tested = AddDate(*ed, c.start, c.duration, {kLee, kAda});
    FakeWindow w;
    w.Open(*ed, eEventNew);
    w.Select({free, tested});
    w.CheckConflict();
    EXPECT_EQ(w.icons.at(w.DateRowOf(tested))[W::kColumnConflict], c.icon);
    EXPECT_EQ(w.icons.at(w.DateRowOf(free))[W::kColumnConflict], W::kIconNone);
  }
}

TEST(EventWindowConflictMarks, OnlyMeetingsAndOnlyTheSelectedDates)
{
  LocalAgenda s;
  WrittenMeeting({kLee, kAda}, kNine, 60, "Busy");
  auto ed = NewMeeting({kLee, kAda}, kNine, 60);
  OVIAPI_xInstanceId other = AddDate(*ed, kNine + 30 + 1440 * 0, 30, {kLee, kAda});
  FakeWindow w;
  w.Open(*ed, eEventNew);
  w.Select({ed->GetInstanceId()});
  w.CheckConflict();
  EXPECT_EQ(w.icons.at(w.DateRowOf(ed->GetInstanceId()))[W::kColumnConflict], W::kIconConflict);
  EXPECT_EQ(w.icons.at(w.DateRowOf(other))[W::kColumnConflict], W::kIconUndetermined) << "not selected";
}

TEST(EventWindowConflictMarks, TheConflictsDialogKeepsTheDatesWithConflicts)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kAda}, kNine, 60);
  OVIAPI_xInstanceId a = ed->GetInstanceId();
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 45, {kLee});
  OVIAPI_xInstanceId c = AddDate(*ed, kNine + 2 * 1440, 30, {kLee, kBen});
  struct Case {
    const char *name;
    int all, confirm;
    std::vector<OVIAPI_xInstanceId> selected, seen;
    std::vector<int> icons;   // a, b, c
  } cases[] = {
      {"the selected dates, b has none", 0, 1, {a, b}, {a, b}, {W::kIconConflict, W::kIconNone, W::kIconUndetermined}},
      {"every date, the selection kept", 1, 1, {c}, {a, b, c},
       {W::kIconConflict, W::kIconNone, W::kIconConflict}},
      {"cancelled: every date checked is free", 1, 0, {c}, {a, b, c}, {W::kIconNone, W::kIconNone, W::kIconNone}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    FakeWindow w;
    w.Open(*ed, eEventModify);
    w.Select(k.selected);
    std::vector<OVIAPI_xInstanceId> seen;
    w.checkConflicts = [&](HLIST rows, HLIST attendees, HLIST starts, HLIST durations) {
      OVIAPI_xInstanceId id;
      U16 row = 0;
      for (ERRCODE rc = MV_ListGetFirst(rows, &id, &row); rc == 0; rc = MV_ListGetNext(rows, &id, &row)) {
        seen.push_back(id);
        EXPECT_EQ((int)row, w.DateRowOf(id));
        HLIST items = nullptr;
        EXPECT_EQ(MV_ListGet(attendees, &id, &items), 0u);
        EXPECT_TRUE(Has(Items(items), kLee));
        U32 start = 0, duration = 0;
        MV_ListGet(starts, &id, &start);
        MV_ListGet(durations, &id, &duration);
        OVIAPI_EventInstance inst = InstanceOf(*ed, id);
        EXPECT_EQ(start, inst.StartTime);
        EXPECT_EQ(duration, inst.Duration);
      }
      // b has no conflict: the dialog takes it out of the four lists.
      MV_ListDeleteFrom(rows, &b, nullptr);
      MV_ListDeleteFrom(starts, &b, nullptr);
      MV_ListDeleteFrom(durations, &b, nullptr);
      return k.confirm;
    };
    w.OnViewConflict(k.all);
    ASSERT_EQ(seen.size(), k.seen.size());
    for (auto &id : k.seen) EXPECT_NE(std::find_if(seen.begin(), seen.end(), [&](auto &x) { return SameId(x, id); }), seen.end());
    EXPECT_EQ(w.icons.at(w.DateRowOf(a))[W::kColumnConflict], k.icons[0]);
    EXPECT_EQ(w.icons.at(w.DateRowOf(b))[W::kColumnConflict], k.icons[1]);
    EXPECT_EQ(w.icons.at(w.DateRowOf(c))[W::kColumnConflict], k.icons[2]);
    EXPECT_EQ(ed->GetCountOfCurSelectEventInstance(), (int)k.selected.size()) << "the selection as it was";
  }
}

TEST(EventWindowSuggest, TheChosenTimeMovesOneDateAndOnlyTheDurationOfSeveral)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kAda}, kNine, 60);
  OVIAPI_xInstanceId a = ed->GetInstanceId();
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 60, {kLee, kBen});
  FakeWindow w;
  w.Open(*ed, eEventModify);
  std::vector<OVIAPI_xItemId> asked;
  U32 askedDate = 0, askedLast = 0;
  w.suggestTime = [&](HLIST items, U32 &date, U32 last, U32 &duration, U32 &time) {
    asked = Items(items);
    askedDate = date;
    askedLast = last;
    date = kDay + 3 * 1440;
    time = 14 * 60;
    duration = 45;
    return 1;
  };
  w.Select({a});
  w.OnSuggest();
  EXPECT_EQ(askedDate, kDay) << "the start of the date's day";
  EXPECT_EQ(askedLast, kDay + 7 * 1440);
  EXPECT_TRUE(Has(asked, kAda));
  EXPECT_FALSE(Has(asked, kBen)) << "the attendees of the selected date only";
  EXPECT_EQ(InstanceOf(*ed, a).StartTime, kDay + 3 * 1440 + 14 * 60);
  EXPECT_EQ(InstanceOf(*ed, a).Duration, 45u);
  EXPECT_EQ(w.mEndTime, 14u * 60 + 45);

  w.Select({a, b});
  w.suggestTime = [&](HLIST items, U32 &date, U32, U32 &duration, U32 &time) {
    asked = Items(items);
    date = kDay + 9 * 1440;
    time = 8 * 60;
    duration = 20;
    return 1;
  };
  w.OnSuggest();
  EXPECT_TRUE(Has(asked, kBen));
  EXPECT_EQ(InstanceOf(*ed, b).StartTime, kNine + 1440) << "several dates keep their start";
  EXPECT_EQ(InstanceOf(*ed, b).Duration, 20u);
  EXPECT_EQ(InstanceOf(*ed, a).Duration, 20u);

  U32 start = kNine + 5 * 1440 + 30, duration = 30;
  w.suggestTime = [&](HLIST, U32 &date, U32, U32 &length, U32 &time) {
    EXPECT_EQ(date, kDay + 5 * 1440);
    EXPECT_EQ(time, 570u);
    date = kDay + 6 * 1440;
    time = 600;
    length = 90;
    return 1;
  };
  w.DisplaySuggestDate(start, duration);
  EXPECT_EQ(start, kDay + 6 * 1440 + 600);
  EXPECT_EQ(duration, 90u);
}

TEST(EventWindowSuggest, ChosenRoomsAreInvitedOnTheSelectedDates)
{
  struct Case {
    const char *name;
    U16 eventClass;
    U32 duration;   // what the dialog is given
  } cases[] = {{"a meeting", 0, 60}, {"a day event: whole days", 4, 1440}};
  LocalAgenda s;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CEventEditor> ed(new CEventEditor);
    OVIAPI_xInstanceId none;
    memset(&none, 0, sizeof none);
    ASSERT_EQ(ed->InitEventEditor(none, kLee, kLee, kLee, eEventNew, c.eventClass, nullptr, kNine, 60, nullptr), 1);
    OVIAPI_xInstanceId a = ed->GetInstanceId();
    OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 60, {kLee});
    FakeWindow w;
    w.Open(*ed, eEventNew);
    FakeTab tab(w);
    w.mAttendeeTab = &tab;
    w.Select({a});
    U32 given = 0, count = 0;
    w.suggestRooms = [&](HLIST dates, HLIST *rooms) {
      OVIAPI_xInstanceId id;
      U32 span[2] = {0, 0};
      for (ERRCODE rc = MV_ListGetFirst(dates, &id, span); rc == 0; rc = MV_ListGetNext(dates, &id, span)) {
        count++;
        given = span[1];
        EXPECT_EQ(span[0], InstanceOf(*ed, id).StartTime);
      }
      ItemListCreate(rooms);
      MV_ListAddLast(*rooms, &kRoom, nullptr);
      MV_ListAddLast(*rooms, &kBen, nullptr);
      return 1;
    };
    w.OnSuggestRoom();
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(given, c.duration);
    EXPECT_TRUE(ed->CheckIfAttendeeIsPartOfInstance(kRoom, a));
    EXPECT_TRUE(ed->CheckIfAttendeeIsPartOfInstance(kBen, a));
    EXPECT_FALSE(ed->CheckIfAttendeeIsPartOfInstance(kRoom, b)) << "the selected dates only";
    if (c.eventClass == 0) {
      EXPECT_NE(tab.FindRow(kRoom), -1);
      EXPECT_EQ(ItemIdxCmp(&tab.rows.at(tab.selected).item, &kRoom), 0) << "the last room first, the first last";
    }
  }
}

TEST(EventWindowMail, ANewMessageAboutTheFirstSelectedDate)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kAda}, kNine, 60);
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 60, {kLee});
  FakeWindow w;
  w.Open(*ed, eEventModify);
  w.Select({b});
  w.OnMail();
  ASSERT_EQ(w.mails.size(), 1u);
  EXPECT_TRUE(SameId(w.mails[0].instance, b));
  EXPECT_EQ(w.mails[0].caption, "Message regarding:");
  EXPECT_EQ(w.mails[0].flags, 5u);

  w.Select({});
  int thrown = 0;
  try {
    w.OnMail();
  } catch (int e) {
    thrown = e;
  }
  EXPECT_EQ(thrown, 1003) << "no date selected";
  EXPECT_EQ(VRX_Except::GetServiceLabel(thrown), 140);
  EXPECT_EQ(w.mails.size(), 1u);
}

TEST(EventWindowDialogs, TheDefaultsAreCancelled)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kAda}, kNine, 60);
  // A window that keeps the default dialogs.
  struct Plain : FakeWindow {
    int DisplayCheckConflictsDialog(HLIST r, HLIST a, HLIST s, HLIST d) override
    {
      return VRX_Event_Window::DisplayCheckConflictsDialog(r, a, s, d);
    }
    int DisplaySuggestRoomDialog(HLIST d, HLIST *r) override { return VRX_Event_Window::DisplaySuggestRoomDialog(d, r); }
    int DisplayRepeatingDialog(U32 s, HLIST *d, U32 n) override { return VRX_Event_Window::DisplayRepeatingDialog(s, d, n); }
    int DisplaySuggestTimeDialog(HLIST i, U32 &d, U32 l, U32 &u, U32 &t) override
    {
      return VRX_Event_Window::DisplaySuggestTimeDialog(i, d, l, u, t);
    }
  } w;
  w.Open(*ed, eEventNew);
  w.OnRepeating();
  w.OnSuggest();
  w.OnSuggestRoom();
  w.OnViewConflict(1);
  EXPECT_EQ(ed->GetCountOfEventInstance(), 1);
  EXPECT_EQ(InstanceOf(*ed, ed->GetInstanceId()).StartTime, kNine);
  EXPECT_EQ(w.icons[0][W::kColumnConflict], W::kIconNone) << "checked, none confirmed";
  EXPECT_TRUE(w.messages.empty());
}

TEST(EventWindowAttach, TheCommandShowsThePageAndAttachesOnlyWhenUsable)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  struct Attaching : FakeWindow {
    int pageShown = 0;
    void SwitchToTabAttachment() override { pageShown++; }
  } w;
  w.Open(*ed, eEventNew);
  s.db.mAllowAttachments = 1;
  int before = ed->GetAttachmentState();
  w.OnAttach();
  EXPECT_EQ(w.pageShown, 1);
  EXPECT_EQ(ed->GetAttachmentState(), before) << "on the local store nothing is attached";
}

TEST(EventWindowSend, TwoDatesAtOneTimeAreRefused)
{
  struct Case {
    const char *name;
    U32 second;
    int result;
  } cases[] = {{"the same start", kNine + 1440, 0}, {"back to back", kNine + 1440 + 60, 1}};
  LocalAgenda s;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto ed = NewMeeting({}, kNine + 1440, 60);
    AddDate(*ed, c.second, 60, {kLee});
    FakeWindow w;
    w.Open(*ed, eEventNew);
    EXPECT_EQ(w.OnSend(), c.result);
    if (c.result == 0) {
      EXPECT_EQ(w.messages, std::vector<int>{W::eErrSameDate});
      EXPECT_EQ(ed->GetAddStatus(), 1) << "nothing written";
    }
  }
}

TEST(EventWindowSend, AnAccessLevelTheDesignateMayNotUseIsRefused)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  ed->GetEvent().xOwner = kAda;   // Lee works for Ada without a designate's rights
  s.db.GetSharedData()->SetViewingContext(&kAda, VRD_WORK_AS_DESIGNATE, 0);
  FakeWindow w;
  w.Open(*ed, eEventNew);
  EXPECT_EQ(w.OnSend(), 0);
  s.db.GetSharedData()->SetViewingContext(&kLee, VRD_WORK_AS_SELF, 0);
  EXPECT_EQ(w.messages, std::vector<int>{W::eErrAccessLevel});
  EXPECT_EQ(ed->GetAddStatus(), 1) << "nothing written";
}

}  // namespace event_window_aids_tests
