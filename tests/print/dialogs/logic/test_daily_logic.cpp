/* The Daily tab's logic over fake controls: the hours rounded to whole
** hours and refused below two, the column menus, the flags in their
** places, and an end of 24:00 (shown as 0:00) accepted while left so. */
#include <gtest/gtest.h>

#include "VRX_POPageDaily.h"
#include "VRX_PrintingOptions.h"
#include "fake_time_control.h"
#include "fake_models.h"

namespace {

typedef FakeMenu<unsigned long> Menu;

struct Daily : VRX_POPageDaily {
  FakeTime start, end;
  Menu columns[3];
  U32 flags[6] = {};
  std::vector<unsigned long> alerts;
  Daily()
  {
    mStartControl = &start;
    mEndControl = &end;
    for (int i = 0; i < 3; i++) {
      mColumns[i] = &columns[i];
      SetColumnPopup(mColumns[i]);
    }
  }
  void SetPageData() override
  {
    const U32 f[6] = {mStartTime, mEndTime, mLocation, mDescription, mGrayShading, mOverflow};
    for (int i = 0; i < 6; i++) flags[i] = f[i];
  }
  int GetPageData() override
  {
    U32 *f[6] = {&mStartTime, &mEndTime, &mLocation, &mDescription, &mGrayShading, &mOverflow};
    for (int i = 0; i < 6; i++) *f[i] = flags[i];
    return 1;
  }
  void ShowAlert(unsigned long id) override { alerts.push_back(id); }
};

struct Tab {
  VRX_PrintingOptions layout;
  Daily tab;
  Tab()
  {
    layout.ResetLayoutOptions(21040);
    tab.SetOptions(&layout);
    tab.PrepareToDisplay();
  }
};

}  // namespace

TEST(DailyTab, TheHoursAreRoundedToWholeHoursAndAtLeastTwo)
{
  struct Row { unsigned short start, end; U32 storedStart, storedEnd; int result; } rows[] = {
      {570, 610, 540, 660, 1},     // 9:30-10:10
      {480, 599, 480, 600, 1},     // 8:00-9:59
      {480, 540, 480, 540, 0},     // 8:00-9:00
      {1080, 540, 1080, 540, 0},   // 18:00-9:00
      {1320, 1410, 1320, 1440, 1}, // 22:00-23:30
  };
  for (const Row &r : rows) {
    Tab t;
    t.tab.start.shown = r.start;
    t.tab.end.shown = r.end;
    EXPECT_EQ(r.result, t.tab.PrepareToHide()) << r.start << "-" << r.end;
    EXPECT_EQ(r.storedStart, t.layout.mDayOptions[3]) << r.start;
    EXPECT_EQ(r.storedEnd, t.layout.mDayOptions[4]) << r.end;
    EXPECT_EQ(r.result ? 0u : 1u, t.tab.alerts.size());
    if (!r.result) {
      EXPECT_EQ(22434u, t.tab.alerts[0]);
    }
  }
  VRX_String text;
  text.Load(22434);
  EXPECT_STREQ("You must specify a range at least 2 hours in length.", text.GetText());
}

TEST(DailyTab, AnEndOf2400ShownAsMidnightIsAcceptedWhileLeftSo)
{
  Tab t;
  t.tab.start.shown = 1320;
  t.tab.end.shown = 1410;   // 23:30
  ASSERT_EQ(1, t.tab.PrepareToHide());
  EXPECT_EQ(1440u, t.layout.mDayOptions[4]);
  t.tab.PrepareToDisplay();
  EXPECT_EQ(0, t.tab.end.shown);   // the control shows 0:00
  EXPECT_EQ(1, t.tab.PrepareToHide());
  EXPECT_EQ(1440u, t.layout.mDayOptions[4]);
  EXPECT_TRUE(t.tab.alerts.empty());
}

TEST(DailyTab, ColumnsAndFlagsGoToTheirPlaces)
{
  Tab t;
  EXPECT_EQ(23u, t.tab.columns[0].entries.size());
  EXPECT_EQ("Day schedule", t.tab.columns[0].entries[0].text);
  EXPECT_EQ("NONE", t.tab.columns[0].entries[22].text);
  EXPECT_EQ("Tasks,  Note pad", t.tab.columns[0].entries[12].text);
  t.tab.start.shown = 480;
  t.tab.end.shown = 1020;
  for (Menu &m : t.tab.columns) m.current = 22;
  const U32 flags[6] = {1, 0, 1, 0, 1, 0};
  for (int i = 0; i < 6; i++) t.tab.flags[i] = flags[i];
  ASSERT_EQ(1, t.tab.PrepareToHide());
  for (int i = 0; i < 3; i++) EXPECT_EQ(21037u, t.layout.mDayOptions[i]);
  const U32 want[6] = {1, 0, 1, 0, 1, 0};   // entries 5 to 10
  for (int i = 0; i < 6; i++) EXPECT_EQ(want[i], t.layout.mDayOptions[5 + i]) << i;
}
