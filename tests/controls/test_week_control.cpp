/* The week-day buttons under Xvfb: labels from each first day, days set and
** read back, and clicks made with XTest. */
#include <gtest/gtest.h>

#include <Xm/Xm.h>

#include "CUtils.h"
#include "CWeekControl.h"
#include "lists_env.h"

namespace week_control_tests {

using namespace listtest;

namespace {

std::vector<std::string> Labels(const CWeekControl &c)
{
  std::vector<std::string> out;
  for (unsigned short i = 0; i < 7; ++i) {
    VRX_String text;
    CUtils::GetLabelString(c.DayButton(i), text);
    out.push_back(text.GetText());
  }
  return out;
}

std::vector<int> Days(const CWeekControl &c)
{
  std::vector<int> out;
  for (unsigned short i = 0; i < 7; ++i) {
    unsigned short day = 99;
    c.GetData(i, day);
    out.push_back(day);
  }
  return out;
}

struct Fixture {
  Widget form = NewForm("weekShell", 320, 40);
  CWeekControl week{"week"};
  Fixture()
  {
    week.create(form);
    week.manage();
  }
};

struct FirstDayCase {
  const char *name;
  unsigned short first;
  std::vector<std::string> labels;
  std::vector<int> days;
};

TEST(WeekControl, LabelsFromEachFirstDay)
{
  const FirstDayCase cases[] = {
      {"sunday", 0, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}, {0, 1, 2, 3, 4, 5, 6}},
      {"monday", 1, {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}, {1, 2, 3, 4, 5, 6, 0}},
      {"wednesday", 3, {"Wed", "Thu", "Fri", "Sat", "Sun", "Mon", "Tue"}, {3, 4, 5, 6, 0, 1, 2}},
      {"saturday", 6, {"Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"}, {6, 0, 1, 2, 3, 4, 5}},
      {"seven_counts_as_sunday", 7, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}, {0, 1, 2, 3, 4, 5, 6}},
      {"nine_counts_as_sunday", 9, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}, {0, 1, 2, 3, 4, 5, 6}},
  };
  Fixture f;
  for (const FirstDayCase &c : cases) {
    SCOPED_TRACE(c.name);
    f.week.SetDayStrings(c.first);
    EXPECT_EQ(c.labels, Labels(f.week));
    EXPECT_EQ(c.days, Days(f.week));
  }
}

TEST(WeekControl, SetDataTurnsOnTheButtonOfTheDay)
{
  Fixture f;
  f.week.SetDayStrings(1);
  f.week.SetData(0);
  f.week.SetData(3);
  f.week.SetData(7);  // no button: nothing
  std::vector<int> on;
  for (unsigned short i = 0; i < 7; ++i) {
    unsigned short day = 99;
    on.push_back(f.week.GetData(i, day));
  }
  EXPECT_EQ((std::vector<int>{0, 0, 1, 0, 0, 0, 1}), on);
  unsigned short day = 99;
  EXPECT_NE(0, f.week.GetData(6, day));
  EXPECT_EQ(0, day);
  // Relabelling keeps the states; an unknown position answers 0.
  f.week.SetDayStrings(0);
  EXPECT_NE(0, f.week.GetData(6, day));
  EXPECT_EQ(6, day);
  day = 42;
  EXPECT_EQ(0, f.week.GetData(7, day));
  EXPECT_EQ(42, day);
}

TEST(WeekControl, ClickTurnsTheButtonOverAndTellsTheOwner)
{
  Fixture f;
  f.week.SetDayStrings(1);
  f.week.SetData(3);  // Wednesday, position 2
  Recorder owner;
  f.week.AddListener(&owner);
  Show(XtParent(f.form));

  struct Click {
    const char *name;
    unsigned short position;
    int wantOn;
  };
  const Click clicks[] = {
      {"off_button_turns_on", 0, 1},
      {"on_button_turns_off", 2, 0},
      {"again_turns_on", 2, 1},
  };
  size_t heard = 0;
  for (const Click &c : clicks) {
    SCOPED_TRACE(c.name);
    ClickAt(f.week.DayButton(c.position), 21, 16, 600);
    ++heard;
    ASSERT_TRUE(RunUntil([&] { return owner.messages.size() >= heard; }));
    EXPECT_EQ(58, owner.messages.back());
    EXPECT_EQ(static_cast<void *>(&f.week), owner.params.back());
    unsigned short day = 99;
    EXPECT_EQ(c.wantOn, f.week.GetData(c.position, day));
  }
  Flush();
  Screenshot(XtParent(f.form), "week_control");
}

}  // namespace

}  // namespace week_control_tests
