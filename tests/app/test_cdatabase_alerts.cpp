/* The alerts of CDatabase as the user sees and answers them. */
#include <gtest/gtest.h>

#include <string>

// The record headers go before the X headers, whose Status macro they reuse.
#include "CDatabase.h"
#include "CMotifProfile.h"
#include "data/dbtest.h"

#include <Xm/Text.h>

#include "CAlert.h"
#include "test_window_env.h"

namespace cdatabase_alerts_tests {
namespace {

using namespace wintest;

/* What the shown alert said, and which button the user then pressed. */
struct Shown {
  std::string title, message, first;
  bool second = false;
};

void AnswerWith(int button, Shown *shown)
{
  After(20, [button, shown] {
    CAlert *alert = CAlert::GetShownAlert();
    ASSERT_NE(nullptr, alert);
    shown->title = TitleOf(alert->mShell);
    char *text = XmTextGetString(alert->GetMessageWidget());
    shown->message = text ? text : "";
    XtFree(text);
    shown->first = LabelOf(alert->GetButton(1));
    shown->second = XtIsManaged(alert->GetButton(2));
    if (button)
      Click(alert->GetButton(button));
    else
      SendDeleteWindow(alert->mShell);
  });
}

class CDatabaseAlertTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    AppShell();
    std::ofstream(dir.File("profile")) << "[MVSCHED]\nerrlog=FALSE\n";
    profile.reset(new CMotifProfile(dir.File("profile").c_str()));
    db = CDatabase::Create("Version 4.5.2", "tests", profile.get());
  }
  void TearDown() override { delete db; }

  TempDir dir;
  std::unique_ptr<CMotifProfile> profile;
  CDatabase *db = nullptr;
};

struct QuestionCase {
  const char *name;
  int button;   // 0: closed by the window manager
  int expected;
};
const QuestionCase kQuestions[] = {{"Yes", 1, 1}, {"No", 2, 0}, {"Closed", 0, 0}};

class CDatabaseQuestionTest : public CDatabaseAlertTest, public ::testing::WithParamInterface<QuestionCase> {
protected:
  void SetUp() override { CDatabaseAlertTest::SetUp(); }
  void TearDown() override { CDatabaseAlertTest::TearDown(); }
};

TEST_P(CDatabaseQuestionTest, TimeZoneQuestionAnswersOneForYes)
{
  Shown shown;
  AnswerWith(GetParam().button, &shown);
  EXPECT_EQ(GetParam().expected, db->UpdateTZHost(22391));
  EXPECT_EQ("Question", shown.title);   // no title given: the kind's
  EXPECT_EQ("The time zones for your off-line and host Agendas are different.\nDo you want to update your host "
            "Agenda's time zone?",
            shown.message);
  EXPECT_EQ("Yes", shown.first);
}

INSTANTIATE_TEST_SUITE_P(Answers, CDatabaseQuestionTest, ::testing::ValuesIn(kQuestions),
                         [](const ::testing::TestParamInfo<QuestionCase> &i) { return i.param.name; });

TEST_F(CDatabaseAlertTest, DataErrorsShowTheirMessageUnderInvalidData)
{
  Shown shown;
  AnswerWith(1, &shown);
  db->HandleError(VRX_Database::eNoDefaultTimeZone);
  EXPECT_EQ("Invalid Data", shown.title);
  EXPECT_EQ("Can't find the default Time Zone entry in the Time Zone table", shown.message);
  EXPECT_EQ("OK", shown.first);
  EXPECT_FALSE(shown.second);
}

TEST_F(CDatabaseAlertTest, WarningsWithoutATitleAreTitledWarning)
{
  Shown shown;
  AnswerWith(1, &shown);
  VRX_String text("Careful.");
  db->WarnUser(text);
  EXPECT_EQ("Warning", shown.title);
  EXPECT_EQ("Careful.", shown.message);
}

}  // namespace
}  // namespace cdatabase_alerts_tests
