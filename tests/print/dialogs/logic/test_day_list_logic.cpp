/* The Day list tab's logic over fake widgets: the two maximums checked only
** for a detail printed, each refusal with its alert and the corrected
** value shown and already stored, both alerts on one leave (description
** first), the flags in their places, and the focus when prepared. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VRX_POPageMeeting.h"
#include "VRX_PrintingOptions.h"

namespace day_list_logic_tests {

namespace {

struct DayList : VRX_POPageMeeting {
  // What the widgets show: the maximums as the number fields give them.
  unsigned short shownAttendees = 0, shownChars = 0;
  U32 boxes[13] = {};   // by entry; 1 and 3 unused
  std::vector<unsigned long> alerts;
  std::string focus;
  int sets = 0;
  U32 VRX_POPageMeeting::*Flag(int entry)
  {
    U32 VRX_POPageMeeting::*const f[13] = {
        &DayList::mAttendees, nullptr, &DayList::mDescription, nullptr, &DayList::mOwner, &DayList::mImportance,
        &DayList::mDayEvents, &DayList::mTasks, &DayList::mEmptyDays, &DayList::mEndTime, &DayList::mBoxes,
        &DayList::mTitleLine, &DayList::mKeepFormatting};
    return f[entry];
  }
  void SetPageData() override
  {
    sets++;
    for (int i = 0; i < 13; i++)
      if (Flag(i)) boxes[i] = this->*Flag(i);
    shownAttendees = static_cast<unsigned short>(mMaxAttendees);
    shownChars = static_cast<unsigned short>(mMaxChars);
  }
  int GetPageData() override
  {
    for (int i = 0; i < 13; i++)
      if (Flag(i)) this->*Flag(i) = boxes[i];
    mMaxAttendees = shownAttendees;
    mMaxChars = shownChars;
    return 1;
  }
  void ShowAlert(unsigned long id) override { alerts.push_back(id); }
  void FocusAttendeeMaxEdit() override { focus += "attendees;"; }
  void FocusDescriptionMaxEdit() override { focus += "description;"; }
};

struct Tab {
  VRX_PrintingOptions layout;
  DayList tab;
  Tab()
  {
    layout.ResetLayoutOptions(21040);
    tab.SetOptions(&layout);
    tab.PrepareToDisplay();
  }
};

}  // namespace

TEST(DayListTab, TheMaximumsAreCheckedOnlyForADetailPrinted)
{
  // An empty field reads as 0; the number field holds at most 65535.
  struct Row {
    U32 attendees; unsigned short maxAttendees; U32 description; unsigned short maxChars;
    int result; std::vector<unsigned long> alerts; unsigned short shownAttendees, shownChars;
  } rows[] = {
      {0, 25, 1, 0, 0, {22438}, 25, 1},
      {0, 25, 1, 40000, 0, {22435}, 25, 32768},
      {0, 25, 1, 32768, 1, {}, 25, 32768},
      {0, 25, 1, 32769, 0, {22435}, 25, 32768},
      {0, 25, 1, 65535, 0, {22435}, 25, 32768},
      {1, 0, 0, 1000, 0, {22437}, 1, 1000},
      {1, 0, 1, 0, 0, {22438, 22437}, 1, 1},
      {0, 0, 0, 0, 1, {}, 0, 0},
      {0, 0, 0, 40000, 1, {}, 0, 40000},
      {1, 7, 1, 1, 1, {}, 7, 1},
  };
  for (const Row &r : rows) {
    Tab t;
    t.tab.boxes[0] = r.attendees;
    t.tab.shownAttendees = r.maxAttendees;
    t.tab.boxes[2] = r.description;
    t.tab.shownChars = r.maxChars;
    const std::string at = std::to_string(r.maxAttendees) + "/" + std::to_string(r.maxChars);
    EXPECT_EQ(r.result, t.tab.PrepareToHide()) << at;
    EXPECT_EQ(r.alerts, t.tab.alerts) << at;
    EXPECT_EQ(r.shownAttendees, t.tab.shownAttendees) << at;
    EXPECT_EQ(r.shownChars, t.tab.shownChars) << at;
    // What is shown is what the layout holds, corrected or not.
    EXPECT_EQ(r.shownAttendees, t.layout.mDayListOptions[1]) << at;
    EXPECT_EQ(r.shownChars, t.layout.mDayListOptions[3]) << at;
    EXPECT_EQ(r.attendees, t.layout.mDayListOptions[0]) << at;
    EXPECT_EQ(r.description, t.layout.mDayListOptions[2]) << at;
    // The corrected values are accepted on the next leave.
    t.tab.alerts.clear();
    EXPECT_EQ(1, t.tab.PrepareToHide()) << at;
    EXPECT_TRUE(t.tab.alerts.empty()) << at;
  }
}

TEST(DayListTab, AttendeesOffWithMaximum0AreKeptUntilTurnedOn)
{
  Tab t;
  t.tab.boxes[0] = 0;
  t.tab.shownAttendees = 0;
  ASSERT_EQ(1, t.tab.PrepareToHide());
  EXPECT_EQ(0u, t.layout.mDayListOptions[1]);
  t.tab.PrepareToDisplay();
  EXPECT_EQ(0, t.tab.shownAttendees);
  t.tab.boxes[0] = 1;
  EXPECT_EQ(0, t.tab.PrepareToHide());
  EXPECT_EQ((std::vector<unsigned long>{22437}), t.tab.alerts);
  EXPECT_EQ(1u, t.layout.mDayListOptions[1]);
}

TEST(DayListTab, TheFlagsTravelToTheirEntriesAndBack)
{
  Tab t;
  // The built-in layout's day-list options.
  EXPECT_EQ(25, t.tab.shownAttendees);
  EXPECT_EQ(1000, t.tab.shownChars);
  const U32 defaults[13] = {1, 25, 1, 1000, 0, 0, 1, 1, 0, 1, 0, 0, 0};
  for (int i = 0; i < 13; i++) {
    if (!t.tab.Flag(i)) continue;
    EXPECT_EQ(defaults[i], t.tab.boxes[i]) << i;
  }
  for (int pick = 0; pick < 13; pick++) {
    if (!t.tab.Flag(pick)) continue;
    Tab u;
    for (int i = 0; i < 13; i++)
      if (u.tab.Flag(i)) u.tab.boxes[i] = i == pick;
    ASSERT_EQ(1, u.tab.PrepareToHide()) << pick;
    for (int i = 0; i < 13; i++) {
      if (!u.tab.Flag(i)) continue;
      EXPECT_EQ(i == pick ? 1u : 0u, u.layout.mDayListOptions[i]) << pick << " " << i;
    }
    EXPECT_EQ(25u, u.layout.mDayListOptions[1]);
    EXPECT_EQ(1000u, u.layout.mDayListOptions[3]);
    // Shown again from the layout.
    for (U32 &b : u.tab.boxes) b = 7;
    u.tab.PrepareToDisplay();
    for (int i = 0; i < 13; i++) {
      if (!u.tab.Flag(i)) continue;
      EXPECT_EQ(i == pick ? 1u : 0u, u.tab.boxes[i]) << pick << " " << i;
    }
  }
}

TEST(DayListTab, PreparedWithBothDetailsTheDescriptionMaximumGetsTheFocusLast)
{
  struct Row { U32 attendees, description; const char *focus; } rows[] = {
      {1, 1, "attendees;description;"}, {1, 0, "attendees;"}, {0, 1, "description;"}, {0, 0, ""}};
  for (const Row &r : rows) {
    VRX_PrintingOptions layout;
    layout.ResetLayoutOptions(21040);
    layout.mDayListOptions[0] = r.attendees;
    layout.mDayListOptions[2] = r.description;
    DayList tab;
    tab.SetOptions(&layout);
    tab.PrepareToDisplay();
    EXPECT_EQ(r.focus, tab.focus);
  }
}

TEST(DayListTab, WithoutALayoutNothingIsTouched)
{
  DayList tab;
  tab.PrepareToDisplay();
  EXPECT_EQ(0, tab.sets);
  EXPECT_EQ(1, tab.PrepareToHide());
}

}  // namespace day_list_logic_tests
