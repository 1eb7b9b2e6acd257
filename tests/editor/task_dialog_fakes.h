/* Fakes of the task dialog and its pages: the widgets are the pages' own
** fields (reading and showing them change nothing), the alerts and the
** limit check are recorded and answered from the test. */
#ifndef HV_TESTS_EDITOR_TASK_DIALOG_FAKES_H
#define HV_TESTS_EDITOR_TASK_DIALOG_FAKES_H

#include <string>
#include <vector>

#include "CAttachment.h"
#include "VRX_TaskDialog.h"
#include "VRX_TaskPReminders.h"
#include "VRX_TaskPageDetails.h"
#include "VRX_TaskPageGeneral.h"

struct FakeTaskDialog : VRX_TaskDialog {
  std::string description;
  std::string created;
  std::vector<int> errors;
  int answer = 1;   // to the questions
  CAttachment attachment;
  explicit FakeTaskDialog(VRX_Database &db) : VRX_TaskDialog(db) {}
  int HandleError(EError e) override
  {
    errors.push_back(e);
    return e <= eCompletionBeforeStart ? answer : 1;
  }
  void GetTaskDescription(VRX_String &out) override { out = description.c_str(); }
  void SetTaskDescription(const VRX_String &text) override { description = text.GetText(); }
  void SetTaskCreateDate(const VRX_String &text) override { created = text.GetText(); }
  VRX_Attachment *GetAttachment() override { return &attachment; }
  void FocusDescriptionField() override {}
};

struct FakeGeneral : VRX_TaskPageGeneral {
  using VRX_TaskPageGeneral::mAccessLevel;
  using VRX_TaskPageGeneral::mCompletionDate;
  using VRX_TaskPageGeneral::mDueDate;
  using VRX_TaskPageGeneral::mDueTime;
  using VRX_TaskPageGeneral::mHasCompletion;
  using VRX_TaskPageGeneral::mHasDue;
  using VRX_TaskPageGeneral::mHasStart;
  using VRX_TaskPageGeneral::mPercent;
  using VRX_TaskPageGeneral::mPrevPercent;
  using VRX_TaskPageGeneral::mPriority;
  using VRX_TaskPageGeneral::mStartDate;
  using VRX_TaskPageGeneral::mStartTime;
  int GetPageData() override { return 1; }
  void SetPageData() override {}
  void FocusDueDate() override {}
  void FocusStartDate() override {}
  void FocusCompletionDate() override {}
};

struct FakeReminders : VRX_TaskPReminders {
  using VRX_TaskPReminders::mDueIndex;
  using VRX_TaskPReminders::mDueLen;
  using VRX_TaskPReminders::mDueOn;
  using VRX_TaskPReminders::mDueType;
  using VRX_TaskPReminders::mStartIndex;
  using VRX_TaskPReminders::mStartLen;
  using VRX_TaskPReminders::mStartOn;
  using VRX_TaskPReminders::mStartType;
  U32 limit = 0xFFFFFFFFu;   // minutes
  std::vector<std::string> checked, focused;
  int GetPageData() override { return 1; }
  void SetPageData() override {}
  void FocusDueReminderField() override { focused.push_back("due"); }
  void FocusStartReminderField() override { focused.push_back("start"); }
  int VerifyLimit(U32 &length, ERemIndex &index) override
  {
    checked.push_back(&length == &mDueLen ? "due" : "start");
    if (ConvertToMins(length, index) <= limit) return 1;
    length = limit / VRX_DefaultEntryPrefs::UnitMinutes(index);
    return 0;
  }
};

struct FakeDetails : VRX_TaskPageDetails {
  using VRX_TaskPageDetails::mComment;
  int throwOnComment = 0;   // thrown by GetDescription when not 0
  int GetPageData() override { return 1; }
  void SetPageData() override {}
  void FocusCommentField() override {}
  void GetDescription(VRX_String &out) const override
  {
    if (throwOnComment) throw throwOnComment;
    VRX_TaskPageDetails::GetDescription(out);
  }
};

/* The dialog and its three pages set up as the Motif dialog does. */
struct TaskDialogRig {
  FakeTaskDialog dialog;
  FakeGeneral general;
  FakeReminders reminders;
  FakeDetails details;
  explicit TaskDialogRig(VRX_Database &db) : dialog(db) {}
  int Open(ETaskDialogMode mode, OVIAPI_Task &task, U32 start = 0, U32 due = 0)
  {
    if (!dialog.SetInput(mode, &task, 1, start, due)) return 0;
    dialog.InitBook();
    general.PreparePage(&dialog);
    details.PreparePage(&dialog);
    if (mode != eTaskView) reminders.PreparePage(&dialog);
    dialog.PutDataIntoPage(&general);
    return 1;
  }
  /* OK on the page shown: leave it, then confirm. */
  int Ok(VRX_TaskPageBase &shown) { return dialog.GetDataFromPage(&shown) && dialog.Confirm(); }
};

#endif
