/* VRX_TaskPageDetails: the Details page of the task dialog, the task's
** comment and its attached file. Attach and Remove change only the
** dialog's attachment object; the dialog's OK uploads or removes it. */
#ifndef VRX_TASKPAGEDETAILS_H
#define VRX_TASKPAGEDETAILS_H

#include "VRX_String.h"
#include "VRX_TaskPageBase.h"
#include "ovirecs.h"

class VRX_Attachment;

class VRX_TaskPageDetails : public VRX_TaskPageBase {
public:
  /* What the attachment control's buttons may do now. */
  struct Buttons {
    int attach, saveAs, remove;
  };

  void PreparePage(VRX_TaskDialog *dialog) override;
  void PrepareToDisplay() override;
  virtual void GetDescription(VRX_String &out) const { out = mComment; }
  virtual int DescriptionExists() const { return mComment.GetSize() != 0; }
  virtual void UpdateAttachment(const OVIAPI_xTaskId *task, int noLoad);
  virtual void FocusCommentField() = 0;
  virtual void OnAttach();
  virtual void OnRemove();
  virtual void OnAttachSave();
  virtual void LoadData();

  Buttons GetButtons();
  int AttachShown() const { return mAttachState == 1; }
  int AttachChanged() const { return mAttachChanged; }
  VRX_Attachment *Attachment() const { return mAttachment; }

protected:
  VRX_String mComment;
  VRX_String mShortName;
  VRX_Attachment *mAttachment = nullptr;   // the dialog's
  VRX_String mFilePath;
  int mAttachState = 2;
  int mAttachChanged = 0;
};

#endif
