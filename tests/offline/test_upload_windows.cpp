/* The upload's windows under Xvfb: the dual progress window's bars and
** labels and its cancel question answered with real clicks; the reconcile
** dialog's texts and its three ways out. */
#include <gtest/gtest.h>

// The records first: Xlib defines Status as a macro.
#include "ovirecs.h"

#include <Xm/Text.h>

#include "CAlert.h"
#include "CDualProgressWindow.h"
#include "CMotifUpload.h"
#include "CUploadReconcile.h"
#include "CUtils.h"
#include "VRX_StringMotif.h"
#include "XmL.h"
#include "controls_input.h"
#include "dialog_env.h"
#include "window_helpers.h"
#include "offline/logic/upload_stubs.h"

using namespace ctltest;

namespace {

using offlinewin::Answer;
using offlinewin::AnswerPoll;
using offlinewin::Label;
using offlinewin::Resource;

using hvtest::NoSteps;

void UseAppShell()
{
  if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
}

TEST(DualProgressWindow, BarsAndLabelsFollowTheUpload)
{
  UseAppShell();
  NoSteps steps;
  CMotifUpload upload(steps);
  upload.DisplayProgressDialog(22396);
  CDualProgressWindow *window = upload.Window();
  ASSERT_NE(window, nullptr);
  Widget shell = window->mShell;
  ASSERT_TRUE(RunUntil([&] { return Viewable(shell); }));
  upload.mSteps = 3;
  upload.mStep = 1;
  upload.mRecordsToDo = 0;   // an empty bar, never a division by 0
  upload.mStepText = "Uploading Meetings";
  upload.mStatusText = "Working...";
  upload.InitBars();
  Widget top = Child(shell, "*TotalProgress"), bottom = Child(shell, "*CurrentProgress");
  ASSERT_TRUE(top && bottom);
  EXPECT_EQ(Resource(top, XmNcompleteValue), 1);
  EXPECT_EQ(Resource(top, XmNvalue), 0);
  EXPECT_EQ(Resource(bottom, XmNcompleteValue), 3);
  EXPECT_EQ(Resource(bottom, XmNvalue), 1);
  EXPECT_EQ(Label(Child(shell, "*data_current")), "Working...");
  EXPECT_EQ(Label(Child(shell, "*data_total")), "Uploading Meetings");
  upload.mRecordsToDo = 8;
  upload.mRecordsDone = 5;
  upload.UpdateBars();
  EXPECT_EQ(Resource(top, XmNcompleteValue), 8);
  EXPECT_EQ(Resource(top, XmNvalue), 5);
  Screenshot(shell, "offline_upload_progress");
  upload.KillProgressWindow();
  EXPECT_FALSE(Viewable(shell));
}

TEST(DualProgressWindow, CancelAsksAndOnlyYesCancels)
{
  UseAppShell();
  NoSteps steps;
  CMotifUpload upload(steps);
  upload.DisplayProgressDialog(22396);
  Widget shell = upload.Window()->mShell;
  ASSERT_TRUE(RunUntil([&] { return Viewable(shell); }));
  Widget cancel = Child(shell, "*btn_cancel");
  ASSERT_NE(cancel, nullptr);
  for (const char *button : {"No", "Yes"}) {
    SCOPED_TRACE(button);
    Answer answer;
    answer.button = button;
    XtAppAddTimeOut(App(), 10, AnswerPoll, &answer);
    Click(cancel);
    ASSERT_TRUE(RunUntil([&] { return answer.answered == 1 && CAlert::GetShownAlert() == nullptr; }));
    EXPECT_EQ(answer.message, "Your host Agenda has not been completely updated.\nAre you sure you want to stop uploading?");
    Flush();
    EXPECT_EQ(upload.IsCancelled(), std::string(button) == "Yes" ? 1 : 0);
  }
  upload.KillProgressWindow();
}

TEST(UploadReconcile, ShowsTheTextsAndAnswersYesNoOrClose)
{
  UseAppShell();
  struct Row {
    const char *how;
    int expected;
  } rows[] = {{"btn_yes", 1}, {"btn_No", 0}, {"close", 0}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.how);
    VRX_String caption("Off-line: MODIFIED, Host: MODIFIED"), offline("Standup\nMonday, March 6, 2023\n"),
        host("Standup moved\nTuesday, March 7, 2023\n"), question("Do you want to update the server record?");
    bool shown = false;
    std::string seenCaption, seenOffline, seenHost;
    WhenShown(AppShell(), "CUploadReconcile", [&](Widget s) {
      seenCaption = Label(Child(s, "*data_caption"));
      Widget off = Child(s, "*data_offline*data_offline");
      if (!off) off = Child(s, "*data_offline");
      if (off && XmIsText(off)) {
        char *text = XmTextGetString(off);
        seenOffline = text ? text : "";
        XtFree(text);
      }
      if (std::string(row.how) == "btn_yes") Screenshot(s, "offline_upload_reconcile");
      if (std::string(row.how) == "close")
        SendDeleteWindow(s);
      else
        Click(Child(s, (std::string("*") + row.how).c_str()));
    }, &shown);
    EXPECT_EQ(CUploadReconcile::Display(AppShell(), caption, offline, host, question, 1080), row.expected);
    EXPECT_TRUE(shown);
    EXPECT_EQ(seenCaption, "Off-line: MODIFIED, Host: MODIFIED");
    if (!seenOffline.empty()) {
      EXPECT_EQ(seenOffline, "Standup\nMonday, March 6, 2023\n");
    }
  }
}

}  // namespace
