/* VRX_PrintingJobCombinedDaily: one day of several users side by side, a
** day grid per user under the user's name and one column of time labels;
** users that do not fit across continue on the next logical page. */
#ifndef VRX_PRINTINGJOBCOMBINEDDAILY_H
#define VRX_PRINTINGJOBCOMBINEDDAILY_H

#include <string>
#include <vector>

#include "VRX_DayGridJob.h"
#include "VRX_PrintingOptions.h"

/* The name cut from its end, one character at a time, while it measures
** 951 thousandths of the area's width or more and has two characters or
** more. */
std::string PR_FitColumnName(VRX_PrintingArea *area, const char *name);

class VRX_PrintingJobCombinedDaily : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobCombinedDaily(VRX_SharedData &cache);
  ~VRX_PrintingJobCombinedDaily() override;
  VRX_PrintingJobCombinedDaily &operator=(const VRX_PrintingJobCombinedDaily &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int SetUsers(const std::vector<OVIAPI_xItemId> &users) override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;

  size_t CountGridsLeft() const { return mGrids.mItems.size(); }

private:
  VRX_PrintingJobCombinedDaily(const VRX_PrintingJobCombinedDaily &) = delete;
  void DeleteGrids();

  VRX_DayGridJobLinkedList mGrids;   // the grid jobs are owned here
  std::vector<OVIAPI_xItemId> mUsers;
  VRX_SharedData &mSharedData;
  U32 mWeekOptions[VRX_PrintingOptions::kWeekCount] = {};
};

#endif
