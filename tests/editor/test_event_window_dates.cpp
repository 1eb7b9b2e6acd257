/* The event window's date list through the fake: the rows in time order
** with their texts and icons, and repeating dates. */
#include "window_fake.h"

#include "VRX_DateAndTime.h"
#include "VRX_GenPrefs.h"
#include "morvane/mvdate.h"

namespace event_window_dates_tests {

namespace {

typedef VRX_Event_Window W;
const U32 kNine = kDay + 540;   // 09:00 (the zone is UTC)

/* A new entry of the class for Lee alone. */
std::unique_ptr<CEventEditor> NewEntry(U16 eventClass, U32 localStart, U32 duration)
{
  std::unique_ptr<CEventEditor> ed(new CEventEditor);
  OVIAPI_xInstanceId none;
  memset(&none, 0, sizeof none);
  VRX_String title("Away");
  EXPECT_EQ(ed->InitEventEditor(none, kLee, kLee, kLee, eEventNew, eventClass, &title, localStart, duration, nullptr),
            1);
  return ed;
}

/* A list of dates as the repeating dialog returns it, by day offsets from
** the day of kDay. */
HLIST DateList(std::vector<int> offsets)
{
  HLIST list = nullptr;
  EXPECT_EQ(MV_ListCreate(&list, sizeof(U16), sizeof(MV_DATE), MV_LIST_PLAIN, nullptr, nullptr), 0u);
  U16 seq = 0;
  for (int off : offsets) {
    MV_DATE d;
    memset(&d, 0, sizeof d);
    LocalTimeToDate(kDay + (U32)off * 1440, d);
    MV_ListAddLast(list, &seq, &d);
    seq++;
  }
  return list;
}

std::vector<U32> Starts(VRX_Event_Editor &ed)
{
  std::vector<U32> out;
  U32 t = 0;
  OVIAPI_xInstanceId id;
  HLIST times = ed.GetTimes();
  for (ERRCODE rc = MV_ListGetFirst(times, &t, &id); rc == 0; rc = MV_ListGetNext(times, &t, &id)) out.push_back(t);
  return out;
}

/* The date and time formats of the default preferences. */
struct Formats {
  Formats()
  {
    VRX_GenPrefs::SetDefaults(*VRX_GenPrefs::Get());
    VRX_GenPrefs::CalcFormats(*VRX_GenPrefs::Get());
  }
};

}  // namespace

TEST(EventWindowDateList, RowsInTimeOrderWithTheirTextsAndIcons)
{
  LocalAgenda s;
  Formats formats;
  auto ed = NewMeeting({kLee, kAda}, kNine + 2 * 1440, 60);
  OVIAPI_xInstanceId later = ed->GetInstanceId();
  OVIAPI_xInstanceId early = AddDate(*ed, kNine, 30, {kLee}, "Early");
  OVIAPI_xInstanceId notMine = AddDate(*ed, kNine + 1440, 60, {kAda});
  GiveReminder(*ed, early, 10);
  strcpy(ed->GetEvent().EventTitle, "Event");   // what a date without a title of its own shows
  {
    OVIAPI_EventAttendance att;
    ed->GetEventAttendFromEventInstance(Att(later, kLee), att);
    att.Confirmed = 1;
    att.Attending = 0;
    att.TimeOk = 0;
    ed->ModifyAttendee(Att(later, kLee), att);
    OVIAPI_EventInstance inst = InstanceOf(*ed, later);
    inst.AppFlags1 |= 1;
    ed->ModifyInstance(later, inst);
  }
  FakeWindow w;
  w.Open(*ed, eEventModify);
  ASSERT_EQ(w.rows.size(), 3u);
  EXPECT_TRUE(SameId(w.rows[0], early));
  EXPECT_TRUE(SameId(w.rows[1], notMine));
  EXPECT_TRUE(SameId(w.rows[2], later));

  struct Case {
    const char *name;
    int row;
    const char *textStart;
    bool tentative;
    std::array<int, 4> icons;
  } cases[] = {
      {"own title, a reminder, attending", 0, "Early ", false,
       {W::kIconAttends, W::kIconNone, W::kIconReminder, W::kIconUndetermined}},
      {"the user does not attend", 1, "Event ", false,
       {W::kIconNone, W::kIconNone, W::kIconNone, W::kIconUndetermined}},
      {"tentative, declined, another time", 2, "Planning (T) ", true,
       {W::kIconDeclines, W::kIconOtherTime, W::kIconNone, W::kIconUndetermined}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string &text = w.texts[c.row];
    EXPECT_EQ(text.rfind(c.textStart, 0), 0u) << "[" << text << "]";
    EXPECT_NE(text.find(" at "), std::string::npos) << "a meeting shows its start: " << text;
    EXPECT_GT(text.size(), strlen(c.textStart) + 4 + 8) << "a long date and a time: " << text;
    EXPECT_EQ(w.icons[c.row], c.icons);
  }
}

TEST(EventWindowDateList, OtherClassesShowNoTimeAndNoConflictState)
{
  LocalAgenda s;
  Formats formats;
  auto ed = NewEntry(4, kDay, 1440);
  AddDate(*ed, kNine + 1440, 60, {});
  FakeWindow w;
  w.Open(*ed, eEventModify);
  ASSERT_EQ(w.rows.size(), 2u);
  EXPECT_EQ(w.texts[0].find(" at "), std::string::npos) << w.texts[0];
  EXPECT_EQ(w.icons[0][W::kColumnConflict], W::kIconNone);
  EXPECT_EQ(w.icons[1], (std::array<int, 4>{0, 0, 0, 0})) << "a date the user does not attend";
  w.Select({w.rows[0]});
  EXPECT_EQ(w.mWhenText.GetText(), w.texts[0].substr(w.texts[0].find(' ') + 1)) << "the long date alone";
}

TEST(EventWindowDateList, TheWhenTextOfAMeetingRunsFromStartToEnd)
{
  LocalAgenda s;
  Formats formats;
  auto ed = NewMeeting({}, kNine, 90);
  FakeWindow w;
  w.Open(*ed, eEventModify);
  std::string when = w.mWhenText.GetText();
  size_t at = when.find(" at "), to = when.find(" to ");
  ASSERT_NE(at, std::string::npos) << when;
  ASSERT_NE(to, std::string::npos) << when;
  EXPECT_LT(at, to);
  EXPECT_GT(at, 8u) << "a long date first: " << when;
  EXPECT_GT(when.size(), to + 4 + 3) << "an end time last: " << when;
  EXPECT_EQ(w.texts[0].substr(w.texts[0].find(' ') + 1), when.substr(0, to)) << "the row shows the start alone";
}

TEST(EventWindowDateList, TheConflictStateIsResetByATimeChange)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  FakeWindow w;
  w.Open(*ed, eEventModify);
  w.SetIconConflictEventInstance(0, W::kIconConflict);
  w.ResetIconConflictEventInstance();
  EXPECT_EQ(w.icons[0][W::kColumnConflict], W::kIconUndetermined);
  ed->SetDateListActive(0);
  w.SetIconConflictEventInstance(0, W::kIconConflict);
  EXPECT_EQ(w.icons[0][W::kColumnConflict], W::kIconUndetermined) << "without the date list no icon changes";
}

TEST(EventWindowRepeating, DatesMoveAreAddedOrDeleted)
{
  struct Case {
    const char *name;
    std::vector<int> days;   // offsets of the dialog's dates
    bool confirm;
    std::vector<U32> starts;
  } cases[] = {
      {"cancelled: nothing changes", {5}, false, {kNine, kNine + 1440 + 60, kNine + 2 * 1440}},
      {"as many dates: each moves keeping its time", {10, 11, 13}, true,
       {kNine + 10 * 1440, kNine + 11 * 1440 + 60, kNine + 13 * 1440}},
      {"fewer dates: the last ones go", {10}, true, {kNine + 10 * 1440}},
      {"more dates: the extra ones copy the first", {10, 11, 12, 14}, true,
       {kNine + 10 * 1440, kNine + 11 * 1440 + 60, kNine + 12 * 1440, kNine + 14 * 1440}},
  };
  LocalAgenda s;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto ed = NewMeeting({kLee, kAda}, kNine, 60);
    AddDate(*ed, kNine + 1440 + 60, 60, {kLee, kAda});
    AddDate(*ed, kNine + 2 * 1440, 60, {kLee, kAda});
    FakeWindow w;
    w.Open(*ed, eEventModify);
    U32 askedStart = 0, askedRows = 0;
    w.repeating = [&](U32 start, HLIST *dates, U32 rows) {
      askedStart = start;
      askedRows = rows;
      *dates = DateList(c.days);
      return c.confirm ? 1 : 0;
    };
    w.OnRepeating();
    EXPECT_EQ(askedStart, kNine) << "the first selected date's local start";
    EXPECT_EQ(askedRows, 3u);
    EXPECT_EQ(Starts(*ed), c.starts);
    EXPECT_EQ(w.rows.size(), c.starts.size());
    if (!c.confirm) continue;
    EXPECT_EQ(w.listShown, 1);
    EXPECT_EQ(w.selected.size(), c.starts.size()) << "every row selected";
    if (c.starts.size() == 4) {
      OVIAPI_EventAttendance ada;
      ed->GetEventAttendFromEventInstance(Att(w.rows[3], kAda), ada);
      EXPECT_EQ(ada.Confirmed, 0) << "the attendee must answer the new date";
      EXPECT_TRUE(ed->CheckIfAttendeeIsPartOfInstance(kLee, w.rows[3]));
    }
  }
}

TEST(EventWindowRepeating, ALongListStopsAtTheLimitWithOneMessage)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  FakeWindow w;
  w.Open(*ed, eEventNew);
  s.db.mMaxRecur = 3;
  w.repeating = [&](U32, HLIST *dates, U32) {
    *dates = DateList({1, 2, 3, 4, 5, 6});
    return 1;
  };
  w.OnRepeating();
  EXPECT_EQ(ed->GetCountOfEventInstance(), 3);
  EXPECT_EQ(w.messages, std::vector<int>{W::eErrTooManyDates});
  s.db.mMaxRecur = 60;
}

TEST(EventWindowRepeating, AListOfAnotherShapeIsRefused)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  FakeWindow w;
  w.Open(*ed, eEventNew);
  HLIST wrong = nullptr;
  ItemListCreate(&wrong);
  MV_ListAddLast(wrong, &kAda, nullptr);
  int thrown = 0;
  try {
    w.ProcessRepeatingList(wrong);
  } catch (int e) {
    thrown = e;
  }
  MV_ListDestroy(&wrong);
  EXPECT_EQ(thrown, 1003);
  EXPECT_EQ(Starts(*ed), std::vector<U32>{kNine}) << "nothing changed";
}

}  // namespace event_window_dates_tests
