/* VRX_POPageTask: the Task list tab's logic: which task dates are printed,
** and the comment with at most 1 to 32768 characters of it. With the
** comment printed, a maximum of 0 shows 22438 and takes 1, one above 32768
** shows 22435 and takes 32768; either refuses the first attempt to leave.
** Without the comment any maximum is kept. */
#ifndef VRX_POPAGETASK_H
#define VRX_POPAGETASK_H

#include "VRX_POPageBase.h"
#include "morvane/defs.h"

class VRX_POPageTask : public VRX_POPageBase {
public:
  enum { kMaxComment = 32768 };
  VRX_POPageTask();

  void PrepareToDisplay() override;
  int PrepareToHide() override;
  /* The error alert of the string id. */
  virtual void ShowAlert(unsigned long id) = 0;
  /* The keyboard focus into the maximum field. */
  virtual void FocusMaxEdit() = 0;

  U32 mComment, mCompletionDate, mDueDate, mStartDate, mMaxComment;
};

#endif
