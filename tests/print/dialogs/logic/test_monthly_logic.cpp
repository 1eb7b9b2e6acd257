/* The Monthly tab's logic over fake check boxes: the four flags of every
** built-in layout shown, each flag stored in its own entry, and the tab
** never refusing to be left. */
#include <gtest/gtest.h>

#include "VRX_POPageMonthly.h"
#include "VRX_PrintTables.h"
#include "VRX_PrintingOptions.h"

namespace {

struct Monthly : VRX_POPageMonthly {
  U32 boxes[4] = {};   // start time, end time, work days only, overflow pages
  int gets = 0;
  void SetPageData() override
  {
    boxes[0] = mStartTime;
    boxes[1] = mEndTime;
    boxes[2] = mWorkDaysOnly;
    boxes[3] = mOverflow;
  }
  int GetPageData() override
  {
    gets++;
    mStartTime = boxes[0];
    mEndTime = boxes[1];
    mWorkDaysOnly = boxes[2];
    mOverflow = boxes[3];
    return 1;
  }
};

}  // namespace

TEST(MonthlyTab, EveryBuiltInLayoutShowsItsFlags)
{
  for (int i = 0; i < kPR_BuiltInLayoutCount; i++) {
    const S32 id = kPR_BuiltInLayouts[i].id;
    VRX_PrintingOptions layout;
    layout.ResetLayoutOptions(id);
    Monthly tab;
    tab.SetOptions(&layout);
    tab.PrepareToDisplay();
    const U32 workDays = id == 21042 || id == 21043 ? 0 : 1;
    EXPECT_EQ((std::vector<U32>{1, 0, workDays, 1}), std::vector<U32>(tab.boxes, tab.boxes + 4)) << id;
  }
}

TEST(MonthlyTab, EachFlagIsStoredInItsEntryAndTheTabIsAlwaysLeft)
{
  for (int pick = 0; pick < 4; pick++) {
    VRX_PrintingOptions layout;
    layout.ResetLayoutOptions(21040);
    Monthly tab;
    tab.SetOptions(&layout);
    tab.PrepareToDisplay();
    for (int i = 0; i < 4; i++) tab.boxes[i] = i == pick;
    EXPECT_EQ(1, tab.PrepareToHide());
    EXPECT_EQ(1, tab.gets);
    for (int i = 0; i < 4; i++) EXPECT_EQ(i == pick ? 1u : 0u, layout.mMonthOptions[i]) << pick << " " << i;
  }
}
