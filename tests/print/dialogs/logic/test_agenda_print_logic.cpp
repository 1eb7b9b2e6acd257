/* The agenda print dialog's logic over fake date controls: the range shown
** and read back, and the checks before printing (a reversed range, no page
** kind, modes without a range). */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VRX_AgendaPrintDialog.h"
#include "VRX_AppHooks.h"
#include "VRX_DateControl.h"
#include "dbtest.h"

namespace agenda_print_logic_tests {

namespace {

class FakeDate : public VRX_DateControl {
public:
  void SetEmptyMode(int) override {}
  void DoGetDate(MV_DATE &date) override { date = held; }
  void DoSetDate(const MV_DATE &date) override
  {
    held = date;
    sets++;
  }
  void Show(U16 day, U16 month, U16 year) { MV_DateSet(&held, day, month, year); }
  MV_DATE held{};
  int sets = 0;
};

class Logic : public VRX_AgendaPrintDialog {
public:
  Logic()
  {
    mStartDate = &from;
    mEndDate = &to;
  }
  void InvalidDateIntervalMsg() override { messages.push_back("Please enter a valid date interval."); }
  void NoPagesToPrintMsg() override { messages.push_back("No Agenda page to print!"); }
  FakeDate from, to;
  std::vector<std::string> messages;
};

struct Alerts : VRX_AppHooks {
  std::vector<std::string> texts;
  int DisplayError(Parent, const VRX_String &message, U16, U16) override
  {
    texts.push_back(message.GetText() ? message.GetText() : "");
    return 1;
  }
  int AskQuestion(Parent, const VRX_String &, U16) override { return 1; }
  void RemoveTimers() override {}
  void Quit(int) override {}
  MVBOOL UseExternalStringsFile() override { return MV_FALSE; }
  VRX_ProfileBase *GetUserProfile() override { return nullptr; }
  U32 GetMinSurnameLength() override { return 0; }
};

struct AgendaPrintLogic : ::testing::Test {
  Alerts alerts;
  Logic logic;
  void SetUp() override { VRX_SetAppHooks(&alerts); }
  void TearDown() override { VRX_SetAppHooks(nullptr); }
  /* One agenda's days, the daily kind ticked. */
  void Days(U16 first, U16 last)
  {
    logic.Initialize(21001, first, last);
  }
};

TEST_F(AgendaPrintLogic, ConstructedAsAnEmptyDescription)
{
  EXPECT_EQ(0u, logic.mPageKind);
  EXPECT_EQ(0, logic.mRangeKind);
  EXPECT_EQ(500, logic.mFirstDay);
  EXPECT_EQ(500, logic.mLastDay);
  for (U32 f : logic.mPageFlags) EXPECT_EQ(0u, f);
  struct Bare : VRX_AgendaPrintDialog {
    void InvalidDateIntervalMsg() override {}
    void NoPagesToPrintMsg() override {}
  } bare;
  EXPECT_EQ(nullptr, bare.mStartDate);
  EXPECT_EQ(nullptr, bare.mEndDate);
}

TEST_F(AgendaPrintLogic, TheRangeIsShownAndReadBack)
{
  Days(0, 364);
  logic.SetDateControls();
  EXPECT_EQ(1, logic.from.held.dmy.Day);
  EXPECT_EQ(0, logic.from.held.dmy.Month);
  EXPECT_EQ(1991, logic.from.held.dmy.Year);
  EXPECT_EQ(31, logic.to.held.dmy.Day);
  EXPECT_EQ(11, logic.to.held.dmy.Month);
  EXPECT_EQ(1991, logic.to.held.dmy.Year);

  struct Case { U16 day, month, year, index; };
  const Case cases[] = {{1, 0, 1991, 0}, {31, 11, 1991, 364}, {1, 0, 1992, 365}, {29, 1, 1996, 1885}};
  for (const Case &c : cases) {
    logic.from.Show(c.day, c.month, c.year);
    logic.to.Show(c.day, c.month, c.year);
    logic.ReadDateControls();
    EXPECT_EQ(c.index, logic.mFirstDay) << c.day << "." << c.month + 1 << "." << c.year;
    EXPECT_EQ(c.index, logic.mLastDay) << c.day << "." << c.month + 1 << "." << c.year;
  }
  EXPECT_TRUE(alerts.texts.empty());
}

TEST_F(AgendaPrintLogic, FromEqualToToIsOneDay)
{
  Days(10, 10);
  logic.from.Show(5, 2, 1996);
  logic.to.Show(5, 2, 1996);
  EXPECT_EQ(1, logic.ReadDialogData());
  EXPECT_EQ(logic.mFirstDay, logic.mLastDay);
  EXPECT_TRUE(logic.messages.empty());
}

TEST_F(AgendaPrintLogic, FromAfterToIsRefusedBeforeThePageKindsAreLookedAt)
{
  Days(10, 10);
  logic.from.Show(6, 2, 1996);
  logic.to.Show(5, 2, 1996);
  EXPECT_EQ(0, logic.ReadDialogData());
  EXPECT_EQ(std::vector<std::string>({"Please enter a valid date interval."}), logic.messages);

  // no page kind either: still only the interval message
  logic.messages.clear();
  for (U32 &f : logic.mPageFlags) f = 0;
  EXPECT_EQ(0, logic.ReadDialogData());
  EXPECT_EQ(std::vector<std::string>({"Please enter a valid date interval."}), logic.messages);
}

TEST_F(AgendaPrintLogic, NothingTickedIsRefusedAfterTheRangePassed)
{
  for (U16 mode : {1, 2}) {
    logic.Initialize(mode == 1 ? 21001 : 21005, 10, 12);
    for (U32 &f : logic.mPageFlags) f = 0;
    logic.from.Show(1, 0, 1992);
    logic.to.Show(3, 0, 1992);
    logic.messages.clear();
    EXPECT_EQ(mode, logic.mRangeKind);
    EXPECT_EQ(0, logic.ReadDialogData()) << mode;
    EXPECT_EQ(std::vector<std::string>({"No Agenda page to print!"}), logic.messages) << mode;
    // any one of the eight is enough
    for (int i = 0; i < VRX_PagesToPrint::kFlagCount; i++) {
      for (U32 &f : logic.mPageFlags) f = 0;
      logic.mPageFlags[i] = 1;
      logic.messages.clear();
      EXPECT_EQ(1, logic.ReadDialogData()) << mode << " flag " << i;
      EXPECT_TRUE(logic.messages.empty());
    }
  }
}

TEST_F(AgendaPrintLogic, ModesWithoutARangeAreNotChecked)
{
  for (U16 mode : {0, 3}) {
    logic.Initialize();
    logic.mRangeKind = mode;
    logic.mFirstDay = 20;
    logic.mLastDay = 10;
    logic.from.Show(9, 0, 1991);
    logic.to.Show(1, 0, 1991);
    EXPECT_EQ(1, logic.ReadDialogData()) << mode;
    EXPECT_TRUE(logic.messages.empty()) << mode;
    EXPECT_EQ(20, logic.mFirstDay);   // the controls were not even read
    EXPECT_EQ(10, logic.mLastDay);
  }
}

TEST_F(AgendaPrintLogic, TheKindsChosenInTheLastDialogOfTheSameRangeAreTickedAgain)
{
  typedef VRX_PagesToPrint P;
  struct Case {
    const char *name;
    U16 lastKind;                 // the page kind the last dialog's window set up
    std::vector<int> lastTicked;  // the flags its user left ticked
    U16 kind;                     // this window's page kind
    std::vector<int> ticked;      // the flags this dialog opens with
  } cases[] = {
      {"days after days", 21001, {P::kFlagWeekly, P::kFlagMonthly}, 21002, {P::kFlagWeekly, P::kFlagMonthly}},
      {"nothing ticked last", 21001, {}, 21002, {P::kFlagWeekly}},
      {"a group's after days", 21001, {P::kFlagMonthly}, 21005, {P::kFlagGroupDaily}},
      {"days after a group's", 21005, {P::kFlagGroupDayList}, 21001, {P::kFlagDaily}},
  };
  for (const Case &c : cases) {
    {
      Logic last;
      last.Initialize(c.lastKind, 8000, 8006);
      for (U32 &f : last.mPageFlags) f = 0;
      for (int f : c.lastTicked) last.mPageFlags[f] = 1;
    }   // closed: its pages are the last pages to print
    Logic next;
    next.Initialize(c.kind, 9000, 9006);
    next.TakeLastPageKinds();
    std::vector<int> ticked;
    for (int f = 0; f < P::kFlagCount; f++)
      if (next.mPageFlags[f]) ticked.push_back(f);
    EXPECT_EQ(c.ticked, ticked) << c.name;
    // the range stays the window's
    EXPECT_EQ(9000u, next.mFirstDay) << c.name;
    EXPECT_EQ(9006u, next.mLastDay) << c.name;
  }
}

}  // namespace

}  // namespace agenda_print_logic_tests
