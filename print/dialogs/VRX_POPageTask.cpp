#include "VRX_POPageTask.h"

#include "VRX_PrintingOptions.h"

VRX_POPageTask::VRX_POPageTask() : mComment(0), mCompletionDate(0), mDueDate(0), mStartDate(0), mMaxComment(0) {}

void VRX_POPageTask::PrepareToDisplay()
{
  if (!mOptions) return;
  const U32 *o = mOptions->mTaskOptions;
  mComment = o[0];
  mMaxComment = o[1];
  mStartDate = o[2];
  mDueDate = o[3];
  mCompletionDate = o[4];
  SetPageData();
  if (mComment) FocusMaxEdit();
}

int VRX_POPageTask::PrepareToHide()
{
  if (!mOptions) return 1;
  GetPageData();
  U32 *o = mOptions->mTaskOptions;
  o[0] = mComment;
  o[2] = mStartDate;
  o[3] = mDueDate;
  o[4] = mCompletionDate;
  int result = 1;
  if (mComment && (mMaxComment == 0 || mMaxComment > kMaxComment)) {
    ShowAlert(mMaxComment ? 22435 : 22438);
    mMaxComment = mMaxComment ? kMaxComment : 1;
    SetPageData();
    result = 0;
  }
  o[1] = static_cast<U16>(mMaxComment);
  return result;
}
