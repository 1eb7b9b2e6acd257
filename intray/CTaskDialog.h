/* CTaskDialog: the Motif task dialog ("CTaskDialog"): the description
** "edit_description", the creation line "data_creationDate", the tab stack
** "tabStack" with the pages General, Details and Reminders (absent in view
** mode), and the buttons "btn_help", "btn_cancel", "btn_ok". OK leaves the
** page on display and closes only when the task was saved. */
#ifndef CTASKDIALOG_H
#define CTASKDIALOG_H

#include "VRX_TaskDialog.h"

#include "BxUIComponent.h"
#include "CAttachment.h"
#include "CTabbedDialog.h"

class CTaskPageDetails;
class CTaskPageGeneral;
class CTaskPageReminders;
class CTextField;
class VRX_TaskPageBase;

class CTaskDialog : public BxUIComponent, public CTabDialog, public VRX_TaskDialog {
public:
  static const char kModule[];
  /* The dialog over the task of the id (new: the id the server gave goes
  ** back); true when it ended with OK. */
  static bool Display(Widget parent, ETaskDialogMode mode, OVIAPI_xTaskId &id, U32 start, U32 due);
  /* Called with each dialog built, before it runs; for tests. */
  static void (*sOnBuilt)(CTaskDialog *dialog);

  CTaskDialog(const char *name, Widget parent);
  ~CTaskDialog() override;
  const char *className() override { return "CTaskDialog"; }
  void create(Widget parent);

  int SetInput(ETaskDialogMode mode, OVIAPI_Task *task, int load, U32 start, U32 due) override;
  int HandleError(EError error) override;
  void GetTaskDescription(VRX_String &out) override;
  void SetTaskDescription(const VRX_String &text) override;
  void SetTaskCreateDate(const VRX_String &text) override;
  void FocusDescriptionField() override;
  VRX_Attachment *GetAttachment() override { return &mAttachmentObject; }
  int ValidateTab(Widget page) override;
  int InitializeTab(Widget page) override;
  void AfterManageInitialise() override { FocusDescriptionField(); }

  void DoOK();
  void DoCancel();
  void DoHelp();

  VRX_TaskPageBase *GetTabClass(Widget page);
  CTaskPageGeneral *General() const { return mGeneral; }
  CTaskPageDetails *Details() const { return mDetails; }
  CTaskPageReminders *Reminders() const { return mReminders; }
  Widget GetShellWidget() const { return mShell; }

private:
  CTaskPageGeneral *mGeneral = nullptr;
  CTaskPageDetails *mDetails = nullptr;
  CTaskPageReminders *mReminders = nullptr;
  CTextField *mDescription = nullptr;
  Widget mForm = nullptr, mCreated = nullptr, mTabs = nullptr;
  CAttachment mAttachmentObject;
};

#endif
