/* The Weekly tab's logic over fake controls: the hours rounded to whole
** hours, a refused range leaving 8:00 to 17:00 in the layout while the
** controls keep what was typed, the flags in their places, and an end of
** 24:00 (shown as 0:00) accepted while left so. */
#include <gtest/gtest.h>

#include "VRX_POPageWeekly.h"
#include "VRX_PrintingOptions.h"
#include "fake_time_control.h"

namespace weekly_logic_tests {

namespace {

struct Weekly : VRX_POPageWeekly {
  FakeTime start, end;
  U32 boxes[kFlagCount] = {};
  std::vector<unsigned long> alerts;
  Weekly()
  {
    mStartControl = &start;
    mEndControl = &end;
  }
  void SetPageData() override
  {
    for (int i = 0; i < kFlagCount; i++) boxes[i] = mFlags[i];
  }
  int GetPageData() override
  {
    for (int i = 0; i < kFlagCount; i++) mFlags[i] = boxes[i];
    return 1;
  }
  void ShowAlert(unsigned long id) override { alerts.push_back(id); }
};

struct Tab {
  VRX_PrintingOptions layout;
  Weekly tab;
  Tab()
  {
    layout.ResetLayoutOptions(21040);
    tab.SetOptions(&layout);
    tab.PrepareToDisplay();
  }
};

}  // namespace

TEST(WeeklyTab, ARefusedRangeLeaves8To17InTheLayoutWhileTheControlsKeepTheTyped)
{
  struct Row { unsigned short start, end; U32 storedStart, storedEnd; int result; } rows[] = {
      {570, 610, 540, 660, 1}, {540, 600, 480, 1020, 0}, {1080, 540, 480, 1020, 0}, {1320, 1410, 1320, 1440, 1},
  };
  for (const Row &r : rows) {
    Tab t;
    t.tab.start.shown = r.start;
    t.tab.end.shown = r.end;
    EXPECT_EQ(r.result, t.tab.PrepareToHide()) << r.start << "-" << r.end;
    EXPECT_EQ(r.storedStart, t.layout.mWeekOptions[0]);
    EXPECT_EQ(r.storedEnd, t.layout.mWeekOptions[1]);
    EXPECT_EQ(r.start, t.tab.start.shown);
    EXPECT_EQ(r.end, t.tab.end.shown);
    EXPECT_EQ(r.result ? 0u : 1u, t.tab.alerts.size());
  }
}

TEST(WeeklyTab, AnEndOf2400AndTheFlagsInTheirPlaces)
{
  Tab t;
  EXPECT_EQ(480, t.tab.start.shown);
  EXPECT_EQ(1020, t.tab.end.shown);
  t.tab.end.shown = 1410;
  for (int i = 0; i < Weekly::kFlagCount; i++) t.tab.boxes[i] = i % 2;
  ASSERT_EQ(1, t.tab.PrepareToHide());
  t.tab.PrepareToDisplay();
  EXPECT_EQ(0, t.tab.end.shown);
  ASSERT_EQ(1, t.tab.PrepareToHide());
  EXPECT_EQ(1440u, t.layout.mWeekOptions[1]);
  for (int i = 0; i < Weekly::kFlagCount; i++) EXPECT_EQ(static_cast<U32>(i % 2), t.layout.mWeekOptions[2 + i]) << i;
}

}  // namespace weekly_logic_tests
