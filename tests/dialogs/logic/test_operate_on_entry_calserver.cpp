/* Rescheduling and duplicating an entry, and moving or copying a daily
** note, against the stand-in server: what reaches the server, what the copy
** keeps of its invitees and resources, a copy taken back after a failure,
** the mail offer's conditions, and start, end and duration kept together. */
#include "entry_server.h"

#include <algorithm>
#include <functional>

#include "VRX_CalPrefs.h"
#include "operate_fakes.h"

namespace operate_on_entry_calserver_tests {

using namespace entrytest;
using namespace operatetest;

namespace {

const U32 kMon = Day(6, 3, 2023), kTue = kMon + 1440, kWed = kMon + 2 * 1440;

U32 Utc(U32 local) { return LocalToUTC(local); }

struct MailOn {
  S32 saved = VRX_CalPrefs::Get()->MailOnModify;
  MailOn() { VRX_CalPrefs::Get()->MailOnModify = 1; }
  ~MailOn() { VRX_CalPrefs::Get()->MailOnModify = saved; }
};

}  // namespace

TEST(OperateOnEntry, AMovedMeetingReachesTheServerAndTheCallerHearsFirst)
{
  EntryServer s;
  NEED_SERVER(s);
  MailOn mail;
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob});
  FakeEntry d(*s.db);
  d.SetInput(id, FakeEntry::eMove);
  EXPECT_STREQ(d.mCaption.GetText(), "Move Meeting");
  EXPECT_EQ(d.start.minutes, 600);
  EXPECT_EQ(d.end.minutes, 660);
  // The user picks Tuesday 14:00; the end follows the start.
  d.Set(kTue, 14 * 60, 11 * 60);
  d.OnStartTime();
  EXPECT_EQ(d.end.minutes, 15 * 60);
  size_t notices = s.notices.masks.size();
  EXPECT_EQ(d.OnOK(), 1);
  OVIAPI_EventInstance inst;
  ASSERT_TRUE(s.Read(id, inst));
  EXPECT_EQ(inst.StartTime, Utc(kTue + 14 * 60));
  EXPECT_EQ(inst.Duration, 60u);
  EXPECT_EQ(d.prefaces, 1);
  EXPECT_EQ(d.mails, std::vector<unsigned short>{0});
  EXPECT_GT(s.notices.masks.size(), notices);
}

TEST(OperateOnEntry, AnUnchangedMoveSendsNothingButStillTellsTheViews)
{
  EntryServer s;
  NEED_SERVER(s);
  MailOn mail;
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob});
  // Bob is busy then too: any conflict check would open the dialog.
  s.NewEntry("Other", kMon + 600, 60, {kAlice, kBob});
  s.db->conflictAnswer = 0;
  FakeEntry d(*s.db);
  d.SetInput(id, FakeEntry::eMove);
  size_t notices = s.notices.masks.size();
  EXPECT_EQ(d.OnOK(), 1);
  EXPECT_EQ(d.prefaces, 0);
  EXPECT_TRUE(d.mails.empty());
  EXPECT_EQ(s.db->conflictDialogs, 0);
  EXPECT_GT(s.notices.masks.size(), notices);
  OVIAPI_EventInstance inst;
  ASSERT_TRUE(s.Read(id, inst));
  EXPECT_EQ(inst.StartTime, Utc(kMon + 600));

  // Moved half an hour: checked, refused by the user, the caller already
  // told, nothing sent.
  FakeEntry moved(*s.db);
  moved.SetInput(id, FakeEntry::eMove);
  moved.Set(kMon, 630, 690);
  moved.OnStartTime();
  EXPECT_EQ(moved.OnOK(), 1);
  EXPECT_EQ(s.db->conflictDialogs, 1);
  EXPECT_EQ(moved.prefaces, 1);
  ASSERT_TRUE(s.Read(id, inst));
  EXPECT_EQ(inst.StartTime, Utc(kMon + 600));
}

TEST(OperateOnEntry, ADuplicateLosesRefusingInviteesAndBookedResources)
{
  EntryServer s;
  NEED_SERVER(s);
  MailOn mail;
  s.Refuses(kCarol, "singer", kAlice);
  OVIAPI_xInstanceId id = s.NewEntry("Planning", kMon + 600, 60, {kAlice, kBob, kCarol, kRoom1});
  s.db->mResourceConflicts = 0;
  FakeEntry d(*s.db);
  d.SetInput(id, FakeEntry::eDuplicate);
  EXPECT_STREQ(d.mCaption.GetText(), "Duplicate Meeting");
  // Same time: no conflict check; the source books the room then.
  EXPECT_EQ(d.OnOK(), 1);
  OVIAPI_EventInstance copy;
  std::vector<U16> who;
  ASSERT_TRUE(s.Read(d.mCopy.xEvInstId, copy, &who));
  std::sort(who.begin(), who.end());
  EXPECT_EQ(who, (std::vector<U16>{300, 301}));
  EXPECT_EQ(copy.StartTime, Utc(kMon + 600));
  EXPECT_EQ(d.cantBook, std::vector<U16>{302}) << "the list names the refusing invitees only";
  EXPECT_EQ(d.resourceAlerts, 1);
  EXPECT_EQ(d.mails, std::vector<unsigned short>{0});
  // The source keeps everybody.
  std::vector<U16> source;
  ASSERT_TRUE(s.Read(id, copy, &source));
  EXPECT_EQ(source.size(), 4u);
}

TEST(OperateOnEntry, ResourcesStayWhenTheServerAllowsTheirConflicts)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId id = s.NewEntry("Planning", kMon + 600, 60, {kAlice, kRoom1});
  s.db->mResourceConflicts = 1;
  FakeEntry d(*s.db);
  d.SetInput(id, FakeEntry::eDuplicate);
  EXPECT_EQ(d.OnOK(), 1);
  OVIAPI_EventInstance copy;
  std::vector<U16> who;
  ASSERT_TRUE(s.Read(d.mCopy.xEvInstId, copy, &who));
  EXPECT_EQ(who.size(), 2u);
  EXPECT_EQ(d.resourceAlerts, 0);
}

TEST(OperateOnEntry, ADuplicateRefusedForABookedRoomIsDeletedAgain)
{
  EntryServer s;
  NEED_SERVER(s);
  s.NewEntry("Board", kTue + 600, 60, {kAlice, kRoom1});
  OVIAPI_xInstanceId id = s.NewEntry("Planning", kMon + 600, 60, {kAlice, kRoom1});
  s.db->mResourceConflicts = 0;
  FakeEntry d(*s.db);
  d.SetInput(id, FakeEntry::eDuplicate);
  d.Set(kTue, 600, 660);
  EXPECT_EQ(d.OnOK(), 0);
  OVIAPI_EventInstance copy;
  EXPECT_FALSE(EvInstIdxIsNull(&d.mCopy.xEvInstId));
  EXPECT_FALSE(s.Read(d.mCopy.xEvInstId, copy));
  EXPECT_FALSE(s.db->warned.empty());
}

TEST(OperateOnEntry, AFailureAfterTheCopyWasMadeTakesTheCopyBack)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId id = s.NewEntry("Planning", kMon + 600, 60, {kAlice, kBob, kRoom1});
  s.db->mResourceConflicts = 0;
  FakeEntry d(*s.db);
  d.failStrip = true;
  d.SetInput(id, FakeEntry::eDuplicate);
  Failure f = Catch([&] { d.OnOK(); });
  EXPECT_EQ(f.thrown, 1003);
  EXPECT_EQ(f.code, 0x13001u);
  ASSERT_FALSE(EvInstIdxIsNull(&d.mCopy.xEvInstId));
  OVIAPI_EventInstance copy;
  EXPECT_FALSE(s.Read(d.mCopy.xEvInstId, copy)) << "no copy keeps the room it should not have";
  std::vector<U16> source;
  ASSERT_TRUE(s.Read(id, copy, &source));
  EXPECT_EQ(source.size(), 3u);
}

TEST(OperateOnEntry, StartEndAndDurationKeptTogether)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice});
  struct Case {
    const char *name;
    unsigned long start, end, duration;
    void (VRX_OperateOnEntryDialog::*handler)();
    unsigned long wantEnd, wantDuration;
    int alerts;
  } cases[] = {
      {"an end before the start lies on the next day", 600, 540, 60, &VRX_OperateOnEntryDialog::OnEndTime, 540, 1380,
       0},
      {"an end on the start gives 5 minutes", 600, 600, 60, &VRX_OperateOnEntryDialog::OnEndTime, 605, 5, 1},
      {"a duration of 3 becomes 5", 600, 660, 3, &VRX_OperateOnEntryDialog::OnDuration, 605, 5, 1},
      {"a duration past a day stays", 600, 660, 1500, &VRX_OperateOnEntryDialog::OnDuration, 660, 1500, 0},
      {"a new start keeps the duration", 700, 660, 90, &VRX_OperateOnEntryDialog::OnStartTime, 790, 90, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FakeEntry d(*s.db);
    d.SetInput(id, FakeEntry::eMove);
    d.Set(kMon, c.start, c.end);
    d.duration = c.duration;
    (d.*c.handler)();
    EXPECT_EQ(d.end.minutes, c.wantEnd);
    EXPECT_EQ(d.duration, c.wantDuration);
    EXPECT_EQ(d.alerts, c.alerts);
  }
}

TEST(OperateOnEntry, ASuggestedTimeBecomesTheStart)
{
  EntryServer s;
  NEED_SERVER(s);
  OVIAPI_xInstanceId id = s.NewEntry("Review", kMon + 600, 60, {kAlice, kBob});
  FakeEntry d(*s.db);
  d.SetInput(id, FakeEntry::eMove);
  d.suggestAnswer = 1, d.suggestDate = kWed, d.suggestTime = 8 * 60, d.suggestDuration = 30;
  d.OnSuggestTime();
  EXPECT_EQ(d.suggestItems, 2u);
  EXPECT_EQ(d.suggestClosing % 1440, 0u);
  EXPECT_EQ(d.mStart, kWed + 8 * 60);
  EXPECT_EQ(d.start.minutes, 8 * 60);
  EXPECT_EQ(d.end.minutes, 8 * 60 + 30);
  d.suggestAnswer = 0;
  d.OnSuggestTime();
  EXPECT_EQ(d.mStart, kWed + 8 * 60) << "a cancelled suggestion changes nothing";
}

TEST(OperateOnEntryMail, OfferedOnlyWhenItsConditionsHold)
{
  EntryServer s;
  NEED_SERVER(s);
  MailOn mail;
  auto attendances = [](std::vector<OVIAPI_xItemId> who) {
    HLIST l = nullptr;
    MV_ListCreate(&l, sizeof(OVIAPI_xEvInstAttId), 0, MV_LIST_PLAIN, nullptr, nullptr);
    for (auto &w : who) {
      OVIAPI_xEvInstAttId a;
      memset(&a, 0, sizeof a);
      a.xItemId = w;
      MV_ListAddLast(l, &a, nullptr);
    }
    return l;
  };
  HLIST me = attendances({kAlice}), bob = attendances({kBob}), two = attendances({kAlice, kBob});
  struct Case {
    const char *name;
    HLIST list;
    long remaining;
    std::function<void()> change;
    bool wanted;
  } cases[] = {
      {"two attendees", two, 2, [] {}, true},
      {"only the signed-in user", me, 1, [] {}, false},
      {"one attendee who is someone else", bob, 1, [] {}, true},
      {"all but the signed-in user left out", two, 1, [] {}, false},
      {"the server's mail off", two, 2, [&] { s.db->mMailEnabled = 0; }, false},
      {"MailOnModify off", two, 2, [] { VRX_CalPrefs::Get()->MailOnModify = 0; }, false},
      {"off line", two, 2, [&] { s.db->SetOnline(0); }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(VRX_OperateOnEntryDialog::WantsMail(*s.db, c.list, c.remaining), c.wanted);
    s.db->mMailEnabled = 1;
    s.db->SetOnline(1);
    VRX_CalPrefs::Get()->MailOnModify = 1;
  }
  MV_ListDestroy(&me);
  MV_ListDestroy(&bob);
  MV_ListDestroy(&two);
}

TEST(OperateOnEntryCaption, ActionAndKind)
{
  EXPECT_STREQ(VRX_OperateOnEntryDialog::MakeCaption(1, 0).GetText(), "Move Meeting");
  EXPECT_STREQ(VRX_OperateOnEntryDialog::MakeCaption(0, 4).GetText(), "Duplicate Day Event");
  EXPECT_STREQ(VRX_OperateOnEntryDialog::MakeCaption(1, 3).GetText(), "Move Daily Note");
  EXPECT_STREQ(VRX_OperateOnEntryDialog::MakeCaption(0, 1).GetText(), "Duplicate");
  EXPECT_STREQ(VRX_OperateOnEntryDialog::MakeCaption(1, 2).GetText(), "Move");
}

TEST(OperateOnNote, ADailyNoteMovedToAnotherDayStartsAtItsMidnight)
{
  EntryServer s;
  NEED_SERVER(s);
  MailOn mail;
  struct Case {
    const char *name;
    U32 start, to;
    int sent;
    U32 want;
  } cases[] = {
      {"to Wednesday", kMon, kWed, 1, kWed},
      {"the same day at midnight sends nothing", kMon, kMon, 0, kMon},
      {"the same day from 09:00 moves to midnight", kMon + 540, kMon, 1, kMon},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    OVIAPI_xInstanceId id = s.NewEntry("Note", c.start, 1440, {kAlice}, 3);
    FakeNote d(*s.db);
    d.SetInput(id, FakeNote::eMove);
    EXPECT_STREQ(d.mCaption.GetText(), "Move Daily Note");
    d.date.SetDate((unsigned long)c.to);
    EXPECT_EQ(d.OnOK(), 1);
    OVIAPI_EventInstance inst;
    ASSERT_TRUE(s.Read(id, inst));
    EXPECT_EQ(inst.StartTime, Utc(c.want));
    EXPECT_EQ(d.prefaces, c.sent);
    EXPECT_TRUE(d.mails.empty()) << "the only attendee is the signed-in user";
  }
}

TEST(OperateOnNote, ACopyLosesRefusingInviteesAndHolidaysAreNeverMailed)
{
  EntryServer s;
  NEED_SERVER(s);
  MailOn mail;
  s.Refuses(kCarol, "singer", kAlice);
  OVIAPI_xInstanceId note = s.NewEntry("Note", kMon, 1440, {kAlice, kBob, kCarol}, 4);
  FakeNote d(*s.db);
  d.SetInput(note, FakeNote::eCopy);
  EXPECT_STREQ(d.mCaption.GetText(), "Duplicate Day Event");
  d.date.SetDate((unsigned long)kWed);
  EXPECT_EQ(d.OnOK(), 1);
  OVIAPI_EventInstance copy;
  std::vector<U16> who;
  ASSERT_TRUE(s.Read(d.mCopy.xEvInstId, copy, &who));
  std::sort(who.begin(), who.end());
  EXPECT_EQ(who, (std::vector<U16>{300, 301}));
  EXPECT_EQ(copy.StartTime, Utc(kWed));
  EXPECT_EQ(d.cantBook, std::vector<U16>{302});
  EXPECT_EQ(d.mails, std::vector<unsigned short>{4});

  // A user cannot make a holiday here: an entry read as one.
  OVIAPI_xInstanceId holiday = s.NewEntry("Holiday", kMon, 1440, {kAlice, kBob}, 4);
  FakeNote h(*s.db);
  h.SetInput(holiday, FakeNote::eMove);
  h.mEvent.ClassId = 1;
  h.date.SetDate((unsigned long)kTue);
  EXPECT_EQ(h.OnOK(), 1);
  EXPECT_TRUE(h.mails.empty());
}

}  // namespace operate_on_entry_calserver_tests
