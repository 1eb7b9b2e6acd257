/* VRX_TaskPageDetails: the comment and the attachment of the task. */
#include "VRX_TaskPageDetails.h"

#include "VRX_Attachment.h"
#include "VRX_Database.h"
#include "VRX_EditorUi.h"
#include "VRX_Except.h"
#include "VRX_TaskDialog.h"

namespace {

const U32 kLargeFile = 28000;

}  // namespace

void VRX_TaskPageDetails::PreparePage(VRX_TaskDialog *dialog)
{
  VRX_TaskPageBase::PreparePage(dialog);
  mAttachment = dialog->GetAttachment();
  mAttachState = mAttachment && mAttachment->IsActive() ? 1 : 2;
  if (mAttachment) {
    const int readServer = dialog->GetMode() != eTaskNew && dialog->GetLoad();
    mAttachment->AttachIdxSet(&dialog->GetTask()->xTaskId, readServer ? 0 : 1);
    if (mAttachment->IsActive()) mAttachState = 1;
  }
  dialog->SetDetailsPage(this);
  LoadData();
}

void VRX_TaskPageDetails::LoadData()
{
  VRX_EditorBusy busy;
  if (mDialog->GetLoad()) {
    if (mDialog->GetMode() != eTaskNew) {
      try {
        VRX_Database &db = mDialog->Database();
        const OVIAPI_xTaskId id = mDialog->GetTask()->xTaskId;
        U32 size = 0;
        db.TaskCommentSizeGet(&id, &size);
        if (size != 0) db.TaskCommentGetAndRetry(&id, mComment);
      } catch (int thrown) {
        if (VRX_Except::GetServiceError(thrown) != 0)
          VRX_Except::UnexpectedServiceError(VRX_Except::sLastServiceModule, (int)VRX_Except::sLastServiceLabel,
                                             VRX_Except::sLastServiceError);
        return;
      }
    }
  } else {
    mDialog->GetTaskDetails(mComment);
  }
  if (mAttachment && (mAttachment->IsActive() || mAttachment->IsPending())) {
    mAttachment->GetShortFileName(mShortName);
    mAttachState = 1;
  }
}

void VRX_TaskPageDetails::PrepareToDisplay()
{
  SetPageData();
  if (mDialog->GetMode() == eTaskView)
    mDialog->FocusDescriptionField();
  else
    FocusCommentField();
}

void VRX_TaskPageDetails::UpdateAttachment(const OVIAPI_xTaskId *task, int noLoad)
{
  if (mAttachment == nullptr || !mAttachment->IsPending()) return;
  mAttachment->AttachIdxSet(task, noLoad);
  mAttachment->Attach();
}

VRX_TaskPageDetails::Buttons VRX_TaskPageDetails::GetButtons()
{
  VRX_Database &db = mDialog->Database();
  // Signed in (state 3 or more) against the server with its connection open.
  const int online = db.GetState() >= 3 && db.GetConnectionMode() == 2;
  const int allowed = db.mAllowAttachments != 0;
  const ETaskDialogMode mode = mDialog->GetMode();
  Buttons b = {0, 0, 0};
  if (mAttachState == 1) {
    b.saveAs = mode == eTaskView ? online : (mode == eTaskEdit && online && !mAttachChanged);
    b.remove = mode != eTaskView && online;
  } else {
    b.attach = mode != eTaskView && allowed && online;
  }
  return b;
}

void VRX_TaskPageDetails::OnAttach()
{
  GetPageData();
  if (mAttachment && mAttachment->SelectFileGet(1)) {
    mAttachment->SetPending(1);
    mAttachment->GetShortFileName(mShortName);
    mAttachment->GetFilePathName(mFilePath);
    mAttachState = 1;
    mAttachChanged = 1;
  }
  SetPageData();
}

void VRX_TaskPageDetails::OnRemove()
{
  GetPageData();
  if (mAttachment) mAttachment->SetPending(0);
  mShortName = "";
  mFilePath = "";
  mAttachState = 2;
  mAttachChanged = 1;
  SetPageData();
}

void VRX_TaskPageDetails::OnAttachSave()
{
  GetPageData();
  if (mAttachment && !(mAttachment->GetSize() > kLargeFile && mAttachment->PromptQuit())) {
    if (mAttachment->SelectFilePut()) mAttachment->Save();
  }
  SetPageData();
}
