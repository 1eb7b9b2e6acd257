/* VRX_TaskDialog: the portable logic of the dialog that creates, edits or
** shows one task on three pages (General, Details, Reminders).
**
** SetInput reads the task (and its comment) when the dialog loads it
** itself; OnOK writes the description and the reminders that fall in the
** past into the record, then creates or updates the task with its comment
** and attachment and tells the item cache. Confirm is what OK runs after the
** page on display accepted to be left: the dialog closes only when OnOK
** saved the task; any failure is reported and keeps it open.
*/
#ifndef VRX_TASKDIALOG_H
#define VRX_TASKDIALOG_H

#include "VRX_String.h"
#include "morvane/defs.h"
#include "ovirecs.h"

class VRX_Attachment;
class VRX_Database;
class VRX_TaskPageBase;
class VRX_TaskPageDetails;

enum ETaskDialogMode { eTaskNew = 0, eTaskEdit = 1, eTaskView = 2 };

class VRX_TaskDialog {
public:
  enum EError {
    eDueBeforeStart = 0,
    eCompletionBeforeStart = 1,
    eZeroReminder = 2,
    eAccessLevelRefused = 3,
    ePastReminders = 4
  };
  /* The description is stored cut to this many characters. */
  static const unsigned kDescriptionMax = 128;

  explicit VRX_TaskDialog(VRX_Database &database);
  virtual ~VRX_TaskDialog();

  /* 0 when the task or its comment could not be read (reported). */
  virtual int SetInput(ETaskDialogMode mode, OVIAPI_Task *task, int load, U32 start, U32 due);
  virtual void GetOutput();
  /* The alerts of the checks; questions answer 1 for Yes. */
  virtual int HandleError(EError error) = 0;
  virtual void GetTaskDescription(VRX_String &out) = 0;
  virtual void SetTaskDescription(const VRX_String &text) = 0;
  virtual void SetTaskCreateDate(const VRX_String &text) = 0;
  virtual void PutDataIntoPage(VRX_TaskPageBase *page);
  virtual int GetDataFromPage(VRX_TaskPageBase *page);
  virtual void SetDetailsPage(VRX_TaskPageDetails *page) { mDetailsPage = page; }
  virtual void RemPageVisited(int visited) { mRemindersVisited = visited; }
  virtual VRX_Attachment *GetAttachment() = 0;
  virtual void FocusDescriptionField() = 0;
  /* 1 when the task was written (or nothing had to be); 0 after a failure
  ** that was reported. A service failure is shown and thrown again (1003). */
  virtual int OnOK();
  virtual void OnCancel() { mCancelled = 1; }
  virtual void SetupTaskStructure() {}

  /* OK after the page on display was left: OnOK, then GetOutput; 1 when the
  ** dialog may close. Never throws. */
  int Confirm();

  void InitBook();
  OVIAPI_Task *GetTask() { return mTask; }
  void GetTaskDetails(VRX_String &out) const { out = mDetails; }
  void SetTaskDetails(const VRX_String &text) { mDetails = text; }
  ETaskDialogMode GetMode() const { return mMode; }
  int GetLoad() const { return mLoad; }
  int RemindersVisited() const { return mRemindersVisited; }
  int IsCancelled() const { return mCancelled; }
  VRX_Database &Database() { return mDatabase; }
  const VRX_String &CreatedText() const { return mCreatedText; }

protected:
  VRX_TaskPageDetails *mDetailsPage = nullptr;
  int mRemindersVisited = 0;
  VRX_Database &mDatabase;
  ETaskDialogMode mMode = eTaskNew;
  OVIAPI_Task *mTask = nullptr;   // owned by the caller of Display
  VRX_String mDetails;
  VRX_Attachment *mAttachment = nullptr;
  VRX_String mCreatedText;
  int mLoad = 0;
  int mCancelled = 0;

private:
  void ClearPastReminder(U32 time, OVIAPI_Reminder &reminder, U32 todayStart, int &warned);
  void FillDefaultReminders();
  void WriteNew();
  void WriteUpdate();
};

#endif
