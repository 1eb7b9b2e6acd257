/* The progress dialogs under Xvfb: the job run as an Xt work procedure to
** its end, a cancel declined and then confirmed with real clicks, and the
** popup's bar. */
#include <gtest/gtest.h>

#include <chrono>

#include <X11/extensions/XTest.h>
#include <Xm/Text.h>
#include <Xm/Xm.h>

#include "CAlert.h"
#include "CProgressDialog.h"
#include "CProgressPopup.h"
#include "CUtils.h"
#include "VRX_StringMotif.h"
#include "XmL.h"
#include "controls_input.h"
#include "lists_env.h"

namespace progress_dialogs_tests {

using namespace listtest;

namespace {

int BarValue(Widget bar, const char *resource)
{
  int v = -1;
  XtVaGetValues(bar, resource, &v, NULL);
  return v;
}

TEST(ProgressDialog, BarFollowsMaximumAndValue)
{
  struct Case {
    const char *name;
    unsigned long maximum, value;
    int complete, shown;
  };
  const Case cases[] = {
      {"maximum_0_completes_at_1", 0, 0, 1, 0},
      {"value_set", 10, 4, 10, 4},
      {"value_back_to_0_leaves_the_bar", 10, 0, 10, 4},
      {"new_maximum_keeps_value", 50, 7, 50, 7},
  };
  CProgressDialog *d = CProgressDialog::Display(AppShell());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    d->SetProgressMaximum(c.maximum);
    d->SetProgressValue(c.value);
    EXPECT_EQ(c.complete, BarValue(d->ProgressWidget(), XmNcompleteValue));
    EXPECT_EQ(c.shown, BarValue(d->ProgressWidget(), XmNvalue));
    EXPECT_EQ(c.value, d->GetProgressValue());
  }
  VRX_String caption("Copying entries"), cancel("Stop");
  d->SetCaption(caption);
  d->SetCancelButtonTitle(cancel);
  VRX_String text;
  CUtils::GetLabelString(d->CaptionLabel(), text);
  EXPECT_STREQ("Copying entries", text.GetText());
  CUtils::GetLabelString(d->CancelButton(), text);
  EXPECT_STREQ("Stop", text.GetText());
  unsigned char response = 0;
  XtVaGetValues(d->mShell, XmNdeleteResponse, &response, NULL);
  EXPECT_EQ(XmDO_NOTHING, response);
  delete d;
}

struct Job {
  int steps = 0;
  int doneAt = 5;
  VRX_DlgProgressResult doneWith = 2;
};

VRX_DlgProgressResult CountingStep(VRX_ProgressDlog *dialog, void *data)
{
  Job *job = static_cast<Job *>(data);
  ++job->steps;
  dialog->SetProgressValue(job->steps);
  return job->steps >= job->doneAt ? job->doneWith : 0;
}

TEST(ProgressDialog, RunsTheJobToItsEnd)
{
  // The dialog goes over the current shell: the application's here.
  if (!VRX_GetApplicationShell()) VRX_SetApplicationShell(AppShell());
  for (VRX_DlgProgressResult doneWith : {2, 1}) {
    SCOPED_TRACE(doneWith);
    Job job;
    job.doneWith = doneWith;
    VRX_String title("Export"), caption("Exporting"), confirm("Stop the export?");
    EXPECT_TRUE(VRX_ProgressDlog::StartProgressDlog(CountingStep, &job, title, caption, confirm, 5, 0));
    EXPECT_EQ(5, job.steps);
  }
}

/* Clicks Cancel at two steps; answers No to the first question, Yes to the
** second, from a timer that waits for the question to be shown. */
struct CancelJob {
  CProgressDialog *dialog = nullptr;
  int steps = 0;
  int cancelAt[2] = {3, 0};
  int questions = 0;
  int pausedAt[2] = {0, 0};
  int firstStepAfterNo = 0;
  int stepsWhileAsking = 0;
  std::chrono::steady_clock::time_point askedBy;
  XtIntervalId poll = 0;
  bool asking = false;
  bool cancelPending = false;   // Cancel clicked, its question not come yet
  std::string question;
  std::string shot;
};

void AnswerWhenAsked(XtPointer client, XtIntervalId *);

void Poll(CancelJob *job)
{
  job->poll = XtAppAddTimeOut(App(), 10, AnswerWhenAsked, job);
}

void AnswerWhenAsked(XtPointer client, XtIntervalId *)
{
  CancelJob *job = static_cast<CancelJob *>(client);
  job->poll = 0;
  CAlert *alert = CAlert::GetShownAlert();
  if (!alert || !Viewable(alert->mShell)) {
    if (std::chrono::steady_clock::now() < job->askedBy) {
      Poll(job);
    } else {
      job->dialog->SetResult(kDialogCancel);  // never asked: end the test's loop
    }
    return;
  }
  job->asking = true;
  job->cancelPending = false;
  job->pausedAt[job->questions] = job->steps;
  char *text = XmTextGetString(alert->GetMessageWidget());
  job->question = text ? text : "";
  XtFree(text);
  if (Widget b = ShownAlertButton(job->questions == 0 ? "No" : "Yes")) ClickSoon(b);
  job->questions++;
}

VRX_DlgProgressResult CancellableStep(VRX_ProgressDlog *, void *data)
{
  CancelJob *job = static_cast<CancelJob *>(data);
  if (CAlert::GetShownAlert()) job->stepsWhileAsking++;
  // The job waits for its question however slowly the click arrives, so it
  // cannot run to its end first.
  if (job->cancelPending) return 0;
  if (job->asking && !CAlert::GetShownAlert()) {
    job->asking = false;
    if (job->questions == 1) {
      job->firstStepAfterNo = job->steps + 1;
      job->cancelAt[1] = job->steps + 3;
    }
  }
  ++job->steps;
  if (job->steps == 2) job->shot = Screenshot(job->dialog->mShell, "progress_dialog");
  for (int at : job->cancelAt) {
    if (at && job->steps == at) {
      job->askedBy = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      job->cancelPending = true;
      ClickSoon(job->dialog->CancelButton());
      Poll(job);
    }
  }
  return job->steps > 100000 ? 2 : 0;
}

TEST(ProgressDialog, CancelDeclinedResumesThenConfirmedStops)
{
  CancelJob job;
  CProgressDialog *d = CProgressDialog::Display(AppShell());
  job.dialog = d;
  VRX_String title("Import"), caption("Importing the address book"), confirm("Stop the import?");
  d->SetData(CancellableStep, &job, title, caption, confirm, 100, 0);
  EXPECT_FALSE(d->Run());  // deletes the dialog
  // No poll outlives the test, to run later on the deleted dialog.
  if (job.poll) XtRemoveTimeOut(job.poll);
  EXPECT_EQ(2, job.questions);
  EXPECT_EQ("Stop the import?", job.question);
  EXPECT_EQ(0, job.stepsWhileAsking);
  EXPECT_GE(job.pausedAt[0], 3);
  EXPECT_EQ(job.pausedAt[0] + 1, job.firstStepAfterNo);
  EXPECT_GE(job.pausedAt[1], job.cancelAt[1]);
  EXPECT_LT(job.steps, 100000);
}

TEST(ProgressPopup, BarOnlyMovesForward)
{
  CProgressPopup popup("CProgressPopup", AppShell(), 20037);
  popup.StartDisplay();
  ASSERT_TRUE(RunUntil([&] { return Viewable(popup.mShell); }));
  struct Step {
    const char *name;
    unsigned short percent;
    int shown;
  };
  const Step steps[] = {
      {"above_100_ignored", 150, 0},
      {"up_to_40", 40, 40},
      {"back_to_30_ignored", 30, 40},
      {"up_to_60", 60, 60},
      {"full", 100, 100},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.name);
    popup.SetPourcent(s.percent);
    EXPECT_EQ(s.shown, BarValue(popup.ProgressWidget(), XmNvalue));
  }
  popup.SetPourcent(100);
  Flush();
  Screenshot(popup.mShell, "progress_popup");
  popup.StopDisplay();
  EXPECT_FALSE(Viewable(popup.mShell) && XtIsManaged(popup.baseWidget()));
}

}  // namespace

}  // namespace progress_dialogs_tests
