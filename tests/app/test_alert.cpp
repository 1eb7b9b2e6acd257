/* Alerts answer with their codes: each button, the window manager's close
** and Escape; the portable alert calls map the kinds and answers; the
** foundation's error alerts appear through the hook. */
#include <gtest/gtest.h>

// The records before the X headers, which define Status (the program's
// sources are compiled a few to a unit).
#include "ovirecs.h"

#include <gtest/gtest-spi.h>

#include <X11/keysym.h>
#include <Xm/Text.h>
#include <Xm/Xm.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "CAlert.h"
#include "CWindowCore.h"
#include "VRX_Alert.h"
#include "VRX_Except.h"
#include "support/unexpected_alert_watch.h"
#include "test_window_env.h"

namespace alert_tests {
namespace {

using namespace wintest;

/* How the user answers the alert that is shown. */
enum Action { kPress1, kPress2, kPress3, kClose, kEscape };

/* What the alert showed when the user answered. */
struct Seen {
  std::string title, message;
  std::string labels[3];
  bool managed[3] = {false, false, false};
  Widget parent = nullptr;
  Pixmap icon = XmUNSPECIFIED_PIXMAP;
  Dimension widths[3] = {0, 0, 0};
};

/* Answers the next alert from a timer inside its modal loop. */
void Answer(Action action, Seen *seen = nullptr) {
  After(20, [action, seen] {
    CAlert *alert = CAlert::GetShownAlert();
    ASSERT_NE(alert, nullptr);
    if (seen) {
      seen->title = TitleOf(alert->mShell);
      char *text = XmTextGetString(alert->GetMessageWidget());
      seen->message = text ? text : "";
      XtFree(text);
      for (int i = 0; i < 3; i++) {
        seen->labels[i] = LabelOf(alert->GetButton(i + 1));
        seen->managed[i] = XtIsManaged(alert->GetButton(i + 1));
        XtVaGetValues(alert->GetButton(i + 1), XmNwidth, &seen->widths[i], nullptr);
      }
      seen->parent = XtParent(alert->mShell);
      XtVaGetValues(alert->GetIconWidget(), XmNlabelPixmap, &seen->icon, nullptr);
      if (const char *shot = std::getenv("HV_ALERT_SCREENSHOT")) {
        Flush();
        std::string command = std::string("import -window root ") + shot;
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "import failed";
      }
    }
    switch (action) {
      case kPress1: Click(alert->GetButton(1)); break;
      case kPress2: Click(alert->GetButton(2)); break;
      case kPress3: Click(alert->GetButton(3)); break;
      case kClose: SendDeleteWindow(alert->mShell); break;
      case kEscape:
        // The keyboard focus is in the alert, as a window manager gives it.
        GiveFocus(alert->mShell);
        PressKey(alert->GetButton(1), XK_Escape);
        // An alert without an Escape answer is still up: close it.
        After(200, [alert] {
          if (CAlert::GetShownAlert() == alert) SendDeleteWindow(alert->mShell);
        });
        break;
    }
  });
}

struct AnswerCase {
  const char *name;
  Action action;
  int expected;
};

std::string CaseName(const ::testing::TestParamInfo<AnswerCase> &info) { return info.param.name; }

// ---- the worker ----

class DisplayAlertAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(DisplayAlertAnswer, AnswersTheDialogResult) {
  AppShell();
  VRX_String title("Title"), message("Message"), a("One"), b("Two"), c("Three");
  Answer(GetParam().action);
  EXPECT_EQ(CAlert::DisplayAlert(nullptr, &title, &message, &a, &b, &c, CAlert::kIconWarning, 1, 1),
            GetParam().expected);
  EXPECT_EQ(CAlert::GetShownAlert(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Alert, DisplayAlertAnswer,
                         ::testing::Values(AnswerCase{"First", kPress1, 4}, AnswerCase{"Second", kPress2, 5},
                                           AnswerCase{"Third", kPress3, 6}, AnswerCase{"Closed", kClose, 1},
                                           AnswerCase{"EscapeDoesNothing", kEscape, 1}),
                         CaseName);

// ---- questions ----

class QuestionWithCancel : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(QuestionWithCancel, Answers) {
  AppShell();
  VRX_String message("Save the changes?"), title("Question");
  Answer(GetParam().action);
  EXPECT_EQ(CAlert::AskQuestion(nullptr, message, title, CAlert::kYes, 1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Alert, QuestionWithCancel,
                         ::testing::Values(AnswerCase{"Yes", kPress1, 0}, AnswerCase{"No", kPress2, 1},
                                           AnswerCase{"Cancel", kPress3, 2}, AnswerCase{"Closed", kClose, 2},
                                           AnswerCase{"EscapeIsNo", kEscape, 1}),
                         CaseName);

class QuestionWithoutCancel : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(QuestionWithoutCancel, Answers) {
  AppShell();
  VRX_String message("Go on?");
  Answer(GetParam().action);
  EXPECT_EQ(CAlert::AskQuestion(nullptr, message, 1131, CAlert::kNo, 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Alert, QuestionWithoutCancel,
                         ::testing::Values(AnswerCase{"Yes", kPress1, 0}, AnswerCase{"No", kPress2, 1},
                                           AnswerCase{"Closed", kClose, 2}, AnswerCase{"EscapeIsNo", kEscape, 1}),
                         CaseName);

TEST(Alert, QuestionShowsYesNoAndCancel) {
  AppShell();
  VRX_String message("Save the changes?"), title("Question");
  Seen seen;
  Answer(kPress1, &seen);
  CAlert::AskQuestion(nullptr, message, title, CAlert::kNo, 1);
  EXPECT_EQ(seen.title, "Question");
  EXPECT_EQ(seen.message, "Save the changes?");
  EXPECT_EQ(seen.labels[0], "Yes");
  EXPECT_EQ(seen.labels[1], "No");
  EXPECT_EQ(seen.labels[2], "Cancel");
  EXPECT_TRUE(seen.managed[0] && seen.managed[1] && seen.managed[2]);
  EXPECT_NE(seen.icon, XmUNSPECIFIED_PIXMAP);
}

// ---- errors, warnings, information ----

class ErrorAlert : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ErrorAlert, AnswersZeroOnlyForOK) {
  AppShell();
  VRX_String message("It failed.");
  Answer(GetParam().action);
  EXPECT_EQ(CAlert::DisplayError(nullptr, message, 1129, 4142), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Alert, ErrorAlert,
                         ::testing::Values(AnswerCase{"OK", kPress1, 0}, AnswerCase{"Ignore", kPress2, 1},
                                           AnswerCase{"Closed", kClose, 1}),
                         CaseName);

TEST(Alert, ErrorWithoutSecondButtonShowsOnlyOK) {
  AppShell();
  VRX_String message("It failed.");
  Seen seen;
  Answer(kPress1, &seen);
  EXPECT_EQ(CAlert::DisplayError(nullptr, message, 1131, 0), 0);
  EXPECT_TRUE(seen.managed[0]);
  EXPECT_FALSE(seen.managed[1]);
  EXPECT_FALSE(seen.managed[2]);
  EXPECT_EQ(seen.labels[0], "OK");
}

TEST(Alert, ABlankTitleGivesWayToTheAlertsKind) {
  AppShell();
  struct Case {
    int icon;
    const char *given, *shown;
  } cases[] = {{CAlert::kIconQuestion, " ", "Question"},        {CAlert::kIconError, "", "Error"},
               {CAlert::kIconWarning, "  ", "Warning"},         {CAlert::kIconInformation, " ", "Information"},
               {CAlert::kIconQuestion, "Delete...", "Delete..."}, {CAlert::kIconWorking, " ", " "}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.given + std::string(" / ") + std::to_string(c.icon));
    VRX_String title(c.given), message("Sure?"), ok("OK");
    Seen seen;
    Answer(kPress1, &seen);
    CAlert::DisplayAlert(nullptr, &title, &message, &ok, nullptr, nullptr, c.icon, 1, 1);
    EXPECT_EQ(seen.title, c.shown);
  }
  Seen none;
  VRX_String message("Sure?"), ok("OK");
  Answer(kPress1, &none);
  CAlert::DisplayAlert(nullptr, nullptr, &message, &ok, nullptr, nullptr, CAlert::kIconQuestion, 1, 1);
  EXPECT_EQ(none.title, "Question");
}

TEST(Alert, LongLabelWidensItsButton) {
  AppShell();
  VRX_String title(" "), message("Choose"), first("OK"), shortLabel("No"),
      longLabel("A label far too long for a button of one hundred pixels");
  Seen seen;
  Answer(kPress3, &seen);
  // No default button: the first one would grow by its default shadow.
  EXPECT_EQ(CAlert::DisplayAlert(nullptr, &title, &message, &first, &shortLabel, &longLabel,
                                 CAlert::kIconInformation, 0, 1),
            6);
  EXPECT_EQ(seen.widths[1], 100);
  EXPECT_GT(seen.widths[2], 100);
}

TEST(Alert, WarningAndInformationEndWithTheirOneButton) {
  AppShell();
  VRX_String message("Careful."), title("Warning");
  Seen warning, information;
  Answer(kPress1, &warning);
  CAlert::DisplayWarning(nullptr, message, title);
  Answer(kClose, &information);
  CAlert::DisplayInformation(nullptr, message, title);
  EXPECT_EQ(warning.labels[0], "OK");
  EXPECT_FALSE(warning.managed[1]);
  EXPECT_EQ(information.labels[0], "OK");
  EXPECT_NE(warning.icon, information.icon);
}

// An alert that no test answers fails the test with what it says and is
// closed by its last button, so its modal loop ends.
TEST(Alert, AnAlertNobodyAnswersFailsTheTestAndEnds) {
  AppShell();
  struct ShortBound {
    std::chrono::milliseconds old = UnexpectedAlertWatch::Bound();
    ShortBound() { UnexpectedAlertWatch::Bound() = std::chrono::milliseconds(300); }
    ~ShortBound() { UnexpectedAlertWatch::Bound() = old; }
  } bound;
  VRX_String message("One or more entries have already passed."), title("Entry");
  EXPECT_NONFATAL_FAILURE(CAlert::DisplayWarning(nullptr, message, title),
                          "an alert nobody answered: \"Entry\": \"One or more entries have already passed.\"");
  EXPECT_EQ(CAlert::GetShownAlert(), nullptr);
  // A question ends with its last button, Cancel.
  VRX_String question("Delete them all?");
  int answer = -1;
  EXPECT_NONFATAL_FAILURE(answer = CAlert::AskQuestion(nullptr, question, title, CAlert::kYes, 1), "Delete them all?");
  EXPECT_EQ(answer, 2);
}

TEST(Alert, AlertsAreShownOverTheCurrentShell) {
  AppShell();
  VRX_String message("Where?");
  Seen seen;
  Answer(kPress1, &seen);
  VRX_Alert::ShowAlert(VRX_Alert::eInformation, message, 0);
  EXPECT_EQ(seen.parent, CWindowCore::GetCurrentShell());
  EXPECT_EQ(seen.parent, AppShell());
}

// ---- the portable alerts ----

struct PortableCase {
  const char *name;
  VRX_Alert::EType type;
  Action action;
  int expected;
};

class PortableAlert : public ::testing::TestWithParam<PortableCase> {};

TEST_P(PortableAlert, Answers) {
  AppShell();
  VRX_String message("Message");
  Answer(GetParam().action);
  EXPECT_EQ(VRX_Alert::ShowAlert(GetParam().type, message, 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Alert, PortableAlert,
    ::testing::Values(PortableCase{"InformationOK", VRX_Alert::eInformation, kPress1, 0},
                      PortableCase{"WarningClosed", VRX_Alert::eWarning, kClose, 0},
                      PortableCase{"ErrorOK", VRX_Alert::eError, kPress1, 0},
                      PortableCase{"ErrorClosed", VRX_Alert::eError, kClose, 0},
                      PortableCase{"QuestionYes", VRX_Alert::eQuestion, kPress1, 0},
                      PortableCase{"QuestionNo", VRX_Alert::eQuestion, kPress2, 1},
                      PortableCase{"QuestionClosed", VRX_Alert::eQuestion, kClose, 1},
                      PortableCase{"QuestionEscape", VRX_Alert::eQuestion, kEscape, 1}),
    [](const ::testing::TestParamInfo<PortableCase> &info) { return info.param.name; });

TEST(PortableAlert, UnknownKindShowsNothing) {
  AppShell();
  VRX_String message("Nobody sees this");
  EXPECT_EQ(VRX_Alert::PlatformShowAlert(static_cast<VRX_Alert::EType>(9), message, 0UL), 0);
  EXPECT_EQ(CAlert::GetShownAlert(), nullptr);
}

TEST(PortableAlert, TitleIdZeroIsTheKindsTitleAndTheParameterFillsTheMessage) {
  AppShell();
  VRX_String message("Cannot open %1."), parameter("the agenda");
  Seen seen;
  Answer(kPress1, &seen);
  VRX_Alert::ShowAlert(VRX_Alert::eWarning, message, 0, &parameter);
  EXPECT_EQ(seen.title, "Warning");
  EXPECT_EQ(seen.message, "Cannot open the agenda.");
  EXPECT_STREQ(message.GetText(), "Cannot open %1.");   // the caller's text stays
}

TEST(PortableAlert, MessageAndTitleByIds) {
  AppShell();
  Seen seen;
  Answer(kPress1, &seen);
  VRX_Alert::ShowAlert(VRX_Alert::eInformation, 22417, 1131);
  EXPECT_EQ(seen.message, "You have signed in as a resource; you will have limited capabilities.");
  VRX_String title("Given title");
  Answer(kPress1, &seen);
  VRX_Alert::ShowAlert(VRX_Alert::eInformation, 22417, title);
  EXPECT_EQ(seen.title, "Given title");
}

class ThreeButtonAlert : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ThreeButtonAlert, AnswersTheButtonIndex) {
  AppShell();
  Seen seen;
  Answer(GetParam().action, &seen);
  EXPECT_EQ(VRX_Alert::ShowAlert(VRX_Alert::eThreeButtons, 22417, 4144, 4141, 4143, 0, nullptr),
            GetParam().expected);
  EXPECT_EQ(seen.labels[0], "Yes");
  EXPECT_EQ(seen.labels[1], "Cancel");
  EXPECT_EQ(seen.labels[2], "No");
  EXPECT_EQ(seen.title, "Warning");   // the blank title of its icon's kind
}

INSTANTIATE_TEST_SUITE_P(Alert, ThreeButtonAlert,
                         ::testing::Values(AnswerCase{"First", kPress1, 0}, AnswerCase{"Second", kPress2, 1},
                                           AnswerCase{"Third", kPress3, 2},
                                           AnswerCase{"ClosedIsTheSecond", kClose, 1}),
                         CaseName);

// ---- the foundation's alerts ----

TEST(Alert, FoundationErrorAlertsAppearThroughTheHook) {
  AppShell();
  CAlert::InstallFoundationHook();
  Seen seen;
  Answer(kPress2, &seen);
  EXPECT_EQ(VRX_Except::UnexpectedError("CSomeModule", 42), 1);
  EXPECT_EQ(seen.message, "Module: <CSomeModule>, Label: 42");
  EXPECT_EQ(seen.labels[0], "OK");
  EXPECT_EQ(seen.labels[1], "Ignore");
  Answer(kPress1);
  EXPECT_EQ(VRX_Except::UnexpectedError("CSomeModule", 43), 0);
  VRX_SetAppHooks(nullptr);
}

}  // namespace
}  // namespace alert_tests
