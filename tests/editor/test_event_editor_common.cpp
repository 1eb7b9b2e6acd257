/* The values common to the selected dates, the lead-time conversion and
** the joined attendee names. */
#include "editor_fixture.h"

namespace event_editor_common_tests {

namespace {

const U32 kNine = kDay + 540;   // 09:00 UTC (the zone is UTC)

void Select(VRX_Event_Editor &ed, std::vector<OVIAPI_xInstanceId> ids)
{
  MV_ListDeleteAll(ed.GetSelectedInstances());
  U16 row = 0;
  for (auto &id : ids) {
    MV_ListAddTo(ed.GetSelectedInstances(), &id, &row);
    row++;
  }
}

void SetReminder(VRX_Event_Editor &ed, const OVIAPI_xInstanceId &id, U8 type, U32 minutes)
{
  OVIAPI_EventAttendance a;
  ed.GetEventAttendFromEventInstance(Att(id, kLee), a);
  a.Reminder.ReminderType = type;
  a.Reminder.ReminderLen = minutes;
  ed.ModifyAttendee(Att(id, kLee), a);
}

}  // namespace

TEST(EditorCommon, TheLeadTimeIsSplitIntoTheLargestUnitThatDividesIt)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  struct Case {
    const char *name;
    unsigned long minutes, length;
    int unit;
  } cases[] = {{"zero", 0, 0, 5},         {"ninety minutes", 90, 90, 0}, {"two hours", 120, 2, 1},
               {"two weeks", 20160, 2, 3}, {"one day", 1440, 1, 2},     {"a month", 40320, 1, 4},
               {"a year", 524160, 1, 5},   {"twelve months", 483840, 12, 4}, {"seven minutes", 7, 7, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    unsigned long length = 99;
    VRX_Event_Editor::ERemIndex unit = VRX_DEFAULT_ENTRY_PREFS::eIdxNotSet;
    ed->GetReminder_Lenght_And_Unit_From_ReminderLen(c.minutes, length, unit);
    EXPECT_EQ(length, c.length);
    EXPECT_EQ((int)unit, c.unit);
  }
}

TEST(EditorCommon, TwoDatesShareTheirTimeButNotTheirDay)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine + 1440, 60, "Walk");   // the later date
  OVIAPI_xInstanceId later = ed->GetInstanceId();
  OVIAPI_xInstanceId earlier = AddDate(*ed, kNine, 90, {kLee}, "Walk");
  OVIAPI_xInstanceId late = AddDate(*ed, kDay + 3 * 1440 + 23 * 60, 120, {kLee});   // 23:00 for two hours

  Select(*ed, {later});
  unsigned long v = 0;
  VRX_String text;
  EXPECT_EQ(ed->GetCommunTitleString(text, 0), 1);
  EXPECT_STREQ(text.GetText(), "Walk");
  EXPECT_EQ(ed->GetCommunDurationTime(v, 0), 1);
  EXPECT_EQ(v, 60u);

  Select(*ed, {later, earlier});
  EXPECT_EQ(ed->GetCommunLocalStartTime(v, 0), 1);
  EXPECT_EQ(v, 540u);
  EXPECT_EQ(ed->GetCommunLocalStartDate(v, 0), 0);
  EXPECT_EQ(v, kDay) << "the day of the event's earliest date";
  EXPECT_EQ(ed->GetCommunDurationTime(v, 0), 0);
  EXPECT_EQ(v, 90u) << "the duration of the earliest date";

  Select(*ed, {late});
  EXPECT_EQ(ed->GetCommunLocalEndTime(v, 0), 1);
  EXPECT_EQ(v, 1500u) << "not reduced to the day";
  EXPECT_EQ(ed->GetCommunTitleString(text, 0), 1);
  EXPECT_STREQ(text.GetText(), "") << "an empty title shows the event's";

  Select(*ed, {later, late});
  EXPECT_EQ(ed->GetCommunTitleString(text, 0), 0);
  EXPECT_STREQ(text.GetText(), "");
  int flag = 5;
  EXPECT_EQ(ed->GetCommunTentativeBool(flag, 0), 1);
  EXPECT_EQ(flag, 0);
}

TEST(EditorCommon, RemindersAndRepliesOfTheWorkingUser)
{
  LocalAgenda s;
  auto ed = NewMeeting({}, kNine, 60);
  OVIAPI_xInstanceId a = ed->GetInstanceId();
  OVIAPI_xInstanceId b = AddDate(*ed, kNine + 1440, 60, {kLee});
  OVIAPI_xInstanceId notMine = AddDate(*ed, kNine + 2880, 60, {kAda});
  SetReminder(*ed, a, 1, 60);
  SetReminder(*ed, b, 3, 1440);
  Select(*ed, {a, b});
  unsigned long length = 0;
  VRX_Event_Editor::ERemIndex unit;
  VRX_Event_Editor::ERemType cls;
  int on = 0;
  EXPECT_EQ(ed->GetCommunReminderBool(on, 0), 1);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(ed->GetCommunReminderLenght(length, 0), 1);
  EXPECT_EQ(length, 1u) << "one hour and one day";
  EXPECT_EQ(ed->GetCommunReminderUnit(unit, 0), 0);
  EXPECT_EQ((int)unit, -1);
  EXPECT_EQ(ed->GetCommunReminderClass(cls, 0), 0) << "types 1 and 3 differ";
  EXPECT_EQ((int)cls, -1);

  int accepted = 9, refused = 9, open = 9, other = 9;
  EXPECT_EQ(ed->GetCommunReplyStatusBool(accepted, refused, open, 0), 1);
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(refused + open, 0);
  EXPECT_EQ(ed->GetCommunReplyOtherTimeBool(other, 0), 1);
  EXPECT_EQ(other, 0);

  // dates the working user does not attend: the start values
  Select(*ed, {notMine});
  on = 9;
  EXPECT_EQ(ed->GetCommunReminderBool(on, 0), 1);
  EXPECT_EQ(on, 0);
  EXPECT_EQ(ed->GetCommunReplyStatusBool(accepted, refused, open, 0), 1);
  EXPECT_EQ(accepted + refused + open, 0);
  EXPECT_EQ(ed->GetCommunReplyOtherTimeBool(other, 0), 1);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(ed->GetCommunReminderClass(cls, 0), 1);
  EXPECT_EQ((int)cls, -1);
}

TEST(EditorCommon, AttendeeNamesAreJoinedWithoutResources)
{
  LocalAgenda s;
  auto ed = NewMeeting({kLee, kAda, kRoom, kBen}, kNine, 60);
  Select(*ed, {ed->GetInstanceId()});
  VRX_String names[3], text;
  for (int i = 0; i < 3; i++) {
    const OVIAPI_xItemId who[] = {kLee, kAda, kBen};
    VRX_GetEditorCalls().FormatItemNameForCaption(who[i], names[i]);
    names[i].ReplaceChars(',', ' ');
  }
  ed->GetAllAttendeeString(text, 1000);
  VRX_String all = names[0] + ", " + names[1] + ", " + names[2];
  EXPECT_STREQ(text.GetText(), all.GetText());
  ed->GetAllAttendeeString(text, 0);
  VRX_String first = names[0] + ", ";
  EXPECT_STREQ(text.GetText(), first.GetText()) << "the limit is tested before each name";
  EXPECT_EQ(ed->GetCountOfCurSelectEventInstance(), 1);
  HLIST items = nullptr;
  ItemListCreate(&items);
  ed->GetListxItemIdFromAllEventInstanceExceptMe(&items);
  EXPECT_EQ(CountOf(items), 3u);
  MV_ListDestroy(&items);
}

}  // namespace event_editor_common_tests
