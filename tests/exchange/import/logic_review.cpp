/* The review of a vCalendar import over a fake dialog and an engine that
** reads text in memory: the fraction and the entry after Add and Reject,
** the last decision applying the decisions (only added entries stay
** selected), Next and Previous wrapping, Done, Add All and Cancel, the page
** texts of events, holidays and to-dos, the details of an entry, the
** numbering of what is left once entries are left out, and no review for
** a text with a single entry. */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "CImportVCalendar.h"
#include "CMotifProfile.h"
#include "VRX_ImportVCalendar.h"
#include "VRX_vCalImportDlg.h"
#include "dbtest.h"
#include "exchange/import/import_env.h"

namespace logic_review_tests {

using namespace importtest;

/* The review as a person drives it, recorded page by page. */
struct FakeReview : VRX_vCalImportDlg {
  int closed = 0;
  std::vector<std::string> pages;   // fraction and title of each page shown
  std::string occurrences, description;
  const char *GetNewlineString() override { return "\n"; }
  void SetPageData() override { pages.push_back(std::string(mFraction.GetText()) + " " + mTitle.GetText()); }
  void CloseDialog() override { closed++; }
  void DisplayInfoDlg(VRX_String &o, VRX_String &d) override
  {
    occurrences = o.GetText();
    description = d.GetText();
  }
  std::string Last() const { return pages.empty() ? "" : pages.back(); }
};

/* An engine whose review hook runs the script; creation records the
** selection instead of making entries. */
struct Engine : VRX_ImportVCalendar {
  std::function<int(Engine &)> script;
  std::vector<int> events, tasks;
  int created = 0;
  using VRX_ImportVCalendar::VRX_ImportVCalendar;
  int FilterEntries() override { return script(*this); }
  int CreateEntries() override
  {
    created++;
    for (U32 i = 0; i < mEventCount; i++) events.push_back(IsEventSelected(i));
    for (U32 i = 0; i < mTaskCount; i++) tasks.push_back(IsTaskSelected(i));
    return 1;
  }
};

struct ReviewTest : ::testing::Test {
  // one node for the suite: the reviews make nothing on it
  static DemoNode *sNode;
  static void SetUpTestSuite()
  {
    sNode = new DemoNode;
    if (sNode->up) sNode->SignIn(300, "demo");
  }
  static void TearDownTestSuite()
  {
    delete sNode;
    sNode = nullptr;
  }
  TestDatabase *db = nullptr;
  Prompts prompts;
  VRX_XItemMap agendas;
  void SetUp() override
  {
    SKIP_WITHOUT_NODE(*sNode);
    db = sNode->db.get();
    OVIAPI_Item none = {};
    agendas.Add(exporttest::kDemo, none);
  }
  /* Runs the engine over text with the script as its review. */
  std::unique_ptr<Engine> Run(const std::string &text, std::function<int(Engine &)> script)
  {
    std::istringstream in(text);
    std::unique_ptr<Engine> e(new Engine(*db, in, agendas, 1, 1, kTransferAllFrom, kTransferAllTo));
    e->script = script;
    EXPECT_EQ(e->InputEntries(), 1);
    return e;
  }
};

DemoNode *ReviewTest::sNode = nullptr;

const std::string kThree = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:First",
                                "DTSTART:20270301T090000Z", "DTEND:20270301T100000Z", "END:VEVENT", "BEGIN:VEVENT",
                                "SUMMARY:Second", "DTSTART:20270302T090000Z", "DTEND:20270303T100000Z",
                                "END:VEVENT", "BEGIN:VTODO", "SUMMARY:Third", "PRIORITY:12", "END:VTODO",
                                "END:VCALENDAR"});

TEST_F(ReviewTest, AddThenRejectThenTheLastDecisionAppliesThem)
{
  FakeReview review;
  auto e = Run(kThree, [&](Engine &x) {
    review.SetInput(&x);
    EXPECT_EQ(review.Last(), "(1/3) First");
    review.OnAdd();
    EXPECT_EQ(review.Last(), "(1/2) Second");
    review.OnReject();
    EXPECT_EQ(review.Last(), "(1/1) Third");
    EXPECT_EQ(review.closed, 0);
    review.OnAdd();
    EXPECT_EQ(review.closed, 1);
    return 1;
  });
  EXPECT_EQ(e->created, 1);
  EXPECT_EQ(e->events, (std::vector<int>{1, 0}));
  EXPECT_EQ(e->tasks, std::vector<int>{1});
}

TEST_F(ReviewTest, NextAndPreviousWrapOverTheUndecided)
{
  FakeReview review;
  auto e = Run(kThree, [&](Engine &x) {
    review.SetInput(&x);
    review.OnLeft();
    EXPECT_EQ(review.Last(), "(3/3) Third");
    review.OnRight();
    EXPECT_EQ(review.Last(), "(1/3) First");
    review.OnRight();
    review.OnRight();
    EXPECT_EQ(review.Last(), "(3/3) Third");
    review.OnReject();
    // the position falls back to 1 with the first undecided entry
    EXPECT_EQ(review.Last(), "(1/2) First");
    review.OnRight();
    EXPECT_EQ(review.Last(), "(2/2) Second");
    // Done with First undecided: only what was added stays
    review.OnAdd();
    EXPECT_EQ(review.Last(), "(1/1) First");
    review.OnDone();
    return 1;
  });
  EXPECT_EQ(e->events, (std::vector<int>{0, 1}));
  EXPECT_EQ(e->tasks, std::vector<int>{0});
}

TEST_F(ReviewTest, AddAllTakesEveryUndecidedEntry)
{
  FakeReview review;
  auto e = Run(kThree, [&](Engine &x) {
    review.SetInput(&x);
    review.OnRight();
    review.OnReject();
    review.OnAddAll();
    EXPECT_EQ(review.closed, 1);
    return 1;
  });
  EXPECT_EQ(e->events, (std::vector<int>{1, 0}));
  EXPECT_EQ(e->tasks, std::vector<int>{1});
}

TEST_F(ReviewTest, CancelMakesNothingAndSaysNothing)
{
  auto e = Run(kThree, [&](Engine &) { return 0; });
  EXPECT_EQ(e->created, 0);
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(ReviewTest, ThePageTextsOfEventsHolidaysAndToDos)
{
  const std::string text =
      Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:OneDay", "DTSTART:20270301T090000Z",
           "DTEND:20270301T100000Z", "LOCATION:Room 4", "CLASS:PUBLIC", "PRIORITY:2", "END:VEVENT",
           "BEGIN:VEVENT", "SUMMARY:TwoDays", "DTSTART:20270302T090000Z", "DTEND:20270303T100000Z", "END:VEVENT",
           "BEGIN:VEVENT", "SUMMARY:Feast", "CATEGORIES:HOLIDAY", "DTSTART:20270304T000000Z",
           "DTEND:20270304T235900Z", "END:VEVENT", "BEGIN:VTODO", "SUMMARY:Chore", "PRIORITY:12", "CLASS:PRIVATE",
           "END:VTODO", "END:VCALENDAR"});
  FakeReview r;
  Run(text, [&](Engine &x) {
    r.SetInput(&x);
    EXPECT_STREQ(r.mStartDateLabel.GetText(), "Date: ");
    EXPECT_STREQ(r.mEndDateLabel.GetText(), "");
    EXPECT_STREQ(r.mStartTimeLabel.GetText(), "Start Time:");
    EXPECT_STREQ(r.mEndTimeLabel.GetText(), "End Time:");
    EXPECT_STREQ(r.mLocationLabel.GetText(), "Location: ");
    EXPECT_STREQ(r.mLocation.GetText(), "Room 4");
    EXPECT_STREQ(r.mImportanceLabel.GetText(), "Importance level: ");
    // the file's PRIORITY 2 is the second level, the events' 1
    EXPECT_STREQ(r.mImportance.GetText(), "High");
    EXPECT_STREQ(r.mAccessLabel.GetText(), "Access Level: ");
    EXPECT_STREQ(r.mAccess.GetText(), "Public");
    r.OnView();
    EXPECT_EQ(r.occurrences.rfind("OneDay    ", 0), 0u) << r.occurrences;
    EXPECT_NE(r.occurrences.find(" at "), std::string::npos) << r.occurrences;
    EXPECT_NE(r.occurrences.find(" to "), std::string::npos) << r.occurrences;
    EXPECT_EQ(r.occurrences.back(), '\n');

    r.OnRight();
    EXPECT_STREQ(r.mTitle.GetText(), "TwoDays");
    EXPECT_STREQ(r.mStartDateLabel.GetText(), "Start Date:");
    EXPECT_STREQ(r.mEndDateLabel.GetText(), "End Date:");
    EXPECT_STREQ(r.mLocation.GetText(), "(Unavailable)");
    EXPECT_STREQ(r.mImportance.GetText(), "(None)");
    EXPECT_STREQ(r.mAccess.GetText(), "Normal");

    r.OnRight();
    EXPECT_STREQ(r.mTitle.GetText(), "Feast");
    EXPECT_STREQ(r.mStartDateLabel.GetText(), "Date: ");
    EXPECT_STREQ(r.mStartTimeLabel.GetText(), "");
    EXPECT_STREQ(r.mEndTimeLabel.GetText(), "");
    EXPECT_STREQ(r.mImportanceLabel.GetText(), "");
    EXPECT_STREQ(r.mLocationLabel.GetText(), "");
    EXPECT_STREQ(r.mEndDateLabel.GetText(), "");
    r.OnView();
    EXPECT_EQ(r.description, "Holiday");
    EXPECT_EQ(r.occurrences.find(" at "), std::string::npos) << r.occurrences;

    r.OnRight();
    EXPECT_STREQ(r.mTitle.GetText(), "Chore");
    EXPECT_STREQ(r.mImportanceLabel.GetText(), "Priority: ");
    EXPECT_STREQ(r.mImportance.GetText(), "C");
    EXPECT_STREQ(r.mAccess.GetText(), "Personal");
    EXPECT_STREQ(r.mStartDate.GetText(), "(None)");
    EXPECT_STREQ(r.mStartTime.GetText(), "(None)");
    EXPECT_STREQ(r.mEndDate.GetText(), "(None)");
    EXPECT_STREQ(r.mEndTime.GetText(), "(None)");
    EXPECT_STREQ(r.mEndDateLabel.GetText(), "Due Date:");
    EXPECT_STREQ(r.mLocationLabel.GetText(), "");
    r.OnView();
    EXPECT_EQ(r.occurrences, "Chore     Start Work: (None)    Due By: (None)\n");
    return 0;
  });
}

TEST_F(ReviewTest, EntriesAreNumberedAcrossCalendarsAndAnUntitledEventShowsNoTitle)
{
  // the first calendar holds only a to-do: event 0 is the second calendar's first
  const std::string text = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VTODO", "SUMMARY:Only a task",
                                "END:VTODO", "END:VCALENDAR", "BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT",
                                "DTSTART:20270301T090000Z", "DTEND:20270301T100000Z", "END:VEVENT", "BEGIN:VEVENT",
                                "SUMMARY:Second event", "DTSTART:20270302T090000Z", "DTEND:20270302T100000Z",
                                "END:VEVENT", "END:VCALENDAR"});
  FakeReview r;
  Run(text, [&](Engine &x) {
    EXPECT_EQ(x.GetEventCount(), 2);
    EXPECT_EQ(x.GetTaskCount(), 1);
    EXPECT_EQ(x.GetNthEvent(2), nullptr);
    EXPECT_EQ(x.GetNthTodo(1), nullptr);
    r.SetInput(&x);
    EXPECT_EQ(r.Last(), "(1/3) ");   // the untitled event, first
    r.OnRight();
    EXPECT_EQ(r.Last(), "(2/3) Second event");
    r.OnRight();
    EXPECT_EQ(r.Last(), "(3/3) Only a task");
    return 0;
  });
}

TEST_F(ReviewTest, EntriesLeftOutBeforeTheReviewTakeNoNumber)
{
  // in each calendar an event before the agenda's first moment goes first
  const std::string text =
      Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:Too early", "DTSTART:19900105T090000Z",
           "DTEND:19900105T100000Z", "END:VEVENT", "BEGIN:VEVENT", "SUMMARY:Kept one", "DTSTART:20270301T090000Z",
           "DTEND:20270301T100000Z", "END:VEVENT", "END:VCALENDAR", "BEGIN:VCALENDAR", "VERSION:1.0",
           "BEGIN:VEVENT", "SUMMARY:Too early too", "DTSTART:19900106T090000Z", "DTEND:19900106T100000Z",
           "END:VEVENT", "BEGIN:VTODO", "SUMMARY:A task", "END:VTODO", "BEGIN:VEVENT", "SUMMARY:Kept two",
           "DTSTART:20270302T090000Z", "DTEND:20270302T100000Z", "END:VEVENT", "END:VCALENDAR"});
  FakeReview r;
  auto e = Run(text, [&](Engine &x) {
    EXPECT_EQ(x.GetEventCount(), 2);
    EXPECT_EQ(x.GetNthEvent(2), nullptr);
    r.SetInput(&x);
    EXPECT_EQ(r.Last(), "(1/3) Kept one");
    r.OnReject();
    EXPECT_EQ(r.Last(), "(1/2) Kept two");
    r.OnAdd();
    EXPECT_EQ(r.Last(), "(1/1) A task");
    r.OnAdd();
    return 1;
  });
  EXPECT_EQ(e->events, (std::vector<int>{0, 1}));
  EXPECT_EQ(e->tasks, std::vector<int>{1});
}

/* The client's engine offers no review for a single entry. */
struct ClientEngine : CImportVCalendar {
  int created = 0;
  using CImportVCalendar::CImportVCalendar;
  int CreateEntries() override { return ++created; }
};

TEST_F(ReviewTest, NoReviewForASingleEntry)
{
  const std::string one = Vcs({"BEGIN:VCALENDAR", "VERSION:1.0", "BEGIN:VEVENT", "SUMMARY:Alone",
                               "DTSTART:20270301T090000Z", "DTEND:20270301T100000Z", "END:VEVENT", "END:VCALENDAR"});
  std::istringstream in(one);
  ClientEngine e(nullptr, in, agendas, 1, 1, 1, kTransferAllFrom, kTransferAllTo);
  EXPECT_EQ(e.InputEntries(), 1);
  EXPECT_EQ(e.created, 1);
}

}  // namespace logic_review_tests
