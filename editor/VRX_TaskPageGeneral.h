/* VRX_TaskPageGeneral: the General page of the task dialog: start, due and
** completion dates, percentage, priority and access level. Times here are
** local minutes, times of day minutes after midnight; the record holds UTC
** minutes. Access levels: 0 Normal, 1 Public, 2 Personal, 3 Confidential,
** -1 nothing chosen.
*/
#ifndef VRX_TASKPAGEGENERAL_H
#define VRX_TASKPAGEGENERAL_H

#include "VRX_TaskPageBase.h"
#include "morvane/defs.h"

class VRX_TaskPageGeneral : public VRX_TaskPageBase {
public:
  void PreparePage(VRX_TaskDialog *dialog) override;
  void PrepareToDisplay() override;
  int PrepareToHide() override;
  virtual void FocusDueDate() = 0;
  virtual void FocusStartDate() = 0;
  virtual void FocusCompletionDate() = 0;

  /* The scale moved to percent (rounded to a multiple of 5 here). */
  void OnScaleMoved(U16 percent);
  void OnChangePercentComplete(U16 percent);
  void OnCompletionCheck();
  void OnDataUpdate();

  /* The rights-record bit that refuses a level to a designate; 0 for a
  ** level outside 0 to 3. */
  static U32 AccessLevelBit(S32 level);
  static U16 RoundPercent(U16 percent);

protected:
  int mHasDue = 0;
  U32 mDueDate = 0;
  U32 mDueTime = 0;
  int mHasStart = 0;
  U32 mStartDate = 0;
  U32 mStartTime = 0;
  int mHasCompletion = 0;
  U32 mCompletionDate = 0;
  U16 mPercent = 0;
  U16 mPrevPercent = 0;
  U16 mPriority = 0;
  S32 mAccessLevel = 0;

private:
  int AccessLevelAllowed();
};

#endif
