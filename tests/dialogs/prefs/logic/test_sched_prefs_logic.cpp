/* The scheduling hours dialog's logic without X: the checks of a day's
** hours, days visited and applied to all, the end of day 24:00 kept for a
** day not changed, and the record written to the user's item. */
#include <gtest/gtest.h>

#include "dialogs/logic/seeded_node.h"
#include "genprefs_fakes.h"

#include "VRX_SchedPrefs.h"

namespace sched_prefs_logic_tests {

using namespace gptest;

namespace {

/* Every day 09:00-17:00 inside 08:00-18:00, Saturday to 24:00. */
void Week(OVIAPI_OperPref &p)
{
  memset(&p, 0, sizeof p);
  p.Flags = 0x55;
  p.Available = 3;
  for (int d = 0; d < 7; d++) {
    p.Day[d].Flags = (U32)(0x100 + d);
    p.Day[d].NormalStartDay = 540;
    p.Day[d].NormalEndDay = 1020;
    p.Day[d].MinStartDay = 480;
    p.Day[d].MaxEndDay = 1080;
  }
  p.Day[6].NormalEndDay = 1440;
  p.Day[6].MaxEndDay = 1440;
}

struct Fixture {
  Fixture() : s("[node]\nid = 12\nname = demo\n"
                "[user demo]\nitem = 300\npassword = demo\nsurname = Demo\ngiven = Dora\n",
                false)
  {
    if (!s.up) return;
    s.SignIn(300, "demo");
    Week(*VRX_SchedPrefs::Get());
  }
  SeededNode s;
};

struct CheckCase {
  U16 ns, ne, es, ee;
  int ok;
  U16 error;
};

TEST(SchedPrefsLogic, TheChecksOfADay)
{
  Fixture f;
  NEED_SERVER(f.s);
  const CheckCase cases[] = {
      {540, 1020, 540, 1020, 1, 0},                                      // equal bounds are accepted
      {480, 1020, 540, 1080, 0, VRX_SchedPrefsDlog::kNormalOutside},     // 08:00-17:00 in 09:00-18:00
      {540, 1080, 480, 1020, 0, VRX_SchedPrefsDlog::kNormalOutside},     // ends after the extended end
      {1020, 540, 600, 500, 0, VRX_SchedPrefsDlog::kNormalOrder},        // normal first, extended not looked at
      {540, 1020, 1080, 480, 0, VRX_SchedPrefsDlog::kExtendedOrder},
      {540, 540, 480, 1080, 0, VRX_SchedPrefsDlog::kNormalOrder},        // an empty span
  };
  for (const CheckCase &c : cases) {
    SchedDialog d(*f.s.db);
    d.day = 1;
    d.PrepareToDisplay();
    d.SetHours(c.ns, c.ne, c.es, c.ee);
    EXPECT_EQ(d.PrepareToHide(), c.ok) << c.ns << "-" << c.ne << " in " << c.es << "-" << c.ee;
    if (c.ok) {
      EXPECT_TRUE(d.errors.empty());
      EXPECT_EQ(d.GetWorkingCopy().Day[1].NormalStartDay, c.ns);
      EXPECT_EQ(d.GetWorkingCopy().Day[1].MaxEndDay, c.ee);
    } else {
      ASSERT_EQ(d.errors.size(), 1u);
      EXPECT_EQ(d.errors[0], c.error);
      EXPECT_EQ(d.GetWorkingCopy().Day[1].NormalStartDay, 540);   // not stored
    }
  }
  VRX_String message;
  message.Load(VRX_SchedPrefsDlog::kNormalOutside);
  EXPECT_STREQ(message.GetText(), "The normal hours cannot exceed the extended hours.");
  message.Load(VRX_SchedPrefsDlog::kNormalOrder);
  EXPECT_STREQ(message.GetText(), "The day's normal start time must be earlier than the day's normal end time.");
  message.Load(VRX_SchedPrefsDlog::kExtendedOrder);
  EXPECT_STREQ(message.GetText(), "The day's extended start time must be earlier than the day's extended end time.");
}

TEST(SchedPrefsLogic, AnEndOf2400IsKeptUnlessItsControlChanged)
{
  Fixture f;
  NEED_SERVER(f.s);
  SchedDialog d(*f.s.db);
  d.day = 6;
  d.PrepareToDisplay();
  EXPECT_EQ(d.normalEnd, 1439);   // shown as 23:59
  EXPECT_EQ(d.extendedEnd, 1439);
  d.ChooseDay(0);                 // Saturday merely shown
  EXPECT_EQ(d.GetWorkingCopy().Day[6].NormalEndDay, 1440);
  EXPECT_EQ(d.GetWorkingCopy().Day[6].MaxEndDay, 1440);
  d.ChooseDay(6);
  d.normalEnd = 1380;             // its normal end changed to 23:00
  d.ChooseDay(5);
  EXPECT_EQ(d.GetWorkingCopy().Day[6].NormalEndDay, 1380);
  EXPECT_EQ(d.GetWorkingCopy().Day[6].MaxEndDay, 1440);
}

TEST(SchedPrefsLogic, ApplyToAllCopiesTheTimesOnly)
{
  Fixture f;
  NEED_SERVER(f.s);
  SchedDialog d(*f.s.db);
  d.day = 2;
  d.PrepareToDisplay();
  d.SetHours(600, 900, 500, 1000);
  ASSERT_EQ(d.OnApplytoAll(), 1);
  for (int day = 0; day < 7; day++) {
    const OVIAPI_Oper_DayPref &p = d.GetWorkingCopy().Day[day];
    EXPECT_EQ(p.NormalStartDay, 600);
    EXPECT_EQ(p.NormalEndDay, 900);
    EXPECT_EQ(p.MinStartDay, 500);
    EXPECT_EQ(p.MaxEndDay, 1000);
    EXPECT_EQ(p.Flags, (U32)(0x100 + day));
  }
  EXPECT_EQ(d.GetWorkingCopy().Flags, 0x55u);
  d.SetHours(480, 900, 500, 1000);
  EXPECT_EQ(d.OnApplytoAll(), 0);
  EXPECT_EQ(d.GetWorkingCopy().Day[0].NormalStartDay, 600);   // nothing copied
}

TEST(SchedPrefsLogic, ARefusedChangeOfDayKeepsTheDayShown)
{
  Fixture f;
  NEED_SERVER(f.s);
  SchedDialog d(*f.s.db);
  d.day = 1;
  d.PrepareToDisplay();
  d.SetHours(1020, 540, 480, 1080);
  d.ChooseDay(2);
  EXPECT_EQ(d.GetEditedDay(), 1);
  EXPECT_EQ(d.normalStart, 1020);   // the controls keep what was typed
}

TEST(SchedPrefsLogic, ConversionsAndTheRememberedDayBound)
{
  Fixture f;
  NEED_SERVER(f.s);
  SchedDialog d(*f.s.db);
  U16 h = 0, m = 0, t = 0;
  d.U16ToMVHOURandMVMINUTE(510, h, m);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(m, 30);
  d.MVHOURandMVMINUTEToU16(t, 25, 61);
  EXPECT_EQ(t, 61);
  EXPECT_EQ(VRX_SchedPrefsDlog::BoundDay(6), 6);
  EXPECT_EQ(VRX_SchedPrefsDlog::BoundDay(7), 0);
  EXPECT_EQ(VRX_SchedPrefsDlog::BoundDay(65535), 0);
  d.day = 9;   // a day outside the week is never an index
  d.PrepareToDisplay();
  EXPECT_EQ(d.GetEditedDay(), 0);
}

TEST(SchedPrefsLogic, UpdateWritesTheUsersItemAndARefusalKeepsTheRecord)
{
  Fixture f;
  NEED_SERVER(f.s);
  {
    SchedDialog d(*f.s.db);
    d.day = 1;
    d.PrepareToDisplay();
    d.SetHours(600, 960, 540, 1020);
    d.ChooseDay(2);
    d.Update();
  }
  OVIAPI_Item item;
  f.s.db->GetItemById(OVIAPI_xItemId{300, 12}, item);
  EXPECT_EQ(item.OperatingPrefs.Day[1].NormalStartDay, 600);
  EXPECT_EQ(item.OperatingPrefs.Day[1].MaxEndDay, 1020);
  EXPECT_EQ(item.OperatingPrefs.Day[6].MaxEndDay, 1440);
  EXPECT_EQ(VRX_SchedPrefs::Get()->Day[1].NormalStartDay, 600);

  SchedDialog d(*f.s.db);
  d.day = 3;
  d.PrepareToDisplay();
  d.SetHours(420, 960, 400, 1020);
  ASSERT_EQ(d.PrepareToHide(), 1);
  f.s.server.Stop();
  EXPECT_THROW(d.Update(), int);
  EXPECT_EQ(VRX_SchedPrefs::Get()->Day[3].NormalStartDay, 540);
  EXPECT_EQ(f.s.db->GetCurrentItem().OperatingPrefs.Day[3].NormalStartDay, 540);
}

}  // namespace

}  // namespace sched_prefs_logic_tests
