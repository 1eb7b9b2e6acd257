/* VRX_PrintingJobWeekly: one week on a logical page as five or seven day
** grids side by side, with the time labels at the left; what the grids'
** strips cannot show goes to overflow pages. The job's day is the first
** day of its week. */
#ifndef VRX_PRINTINGJOBWEEKLY_H
#define VRX_PRINTINGJOBWEEKLY_H

#include "VRX_DayGridJob.h"
#include "VRX_PrintingOptions.h"
#include "VRX_TextJob.h"

class VRX_PrintingJobWeekly : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobWeekly(VRX_SharedData &cache);
  ~VRX_PrintingJobWeekly() override;
  VRX_PrintingJobWeekly &operator=(const VRX_PrintingJobWeekly &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  int PrintWeek(VRX_PrintingContext *ctx, VRX_PrintingArea *area);
  int PrepareOverflowForPrinting(VRX_PrintingContext *ctx);

  VRX_DayGridJob *GetGrid(int i) { return mGrids[i]; }
  VRX_TextJob &GetOverflowText() { return mOverflowText; }

private:
  VRX_PrintingJobWeekly(const VRX_PrintingJobWeekly &) = delete;
  VRX_DayGridJob *mGrids[7];
  VRX_TextJob mOverflowText;
  VRX_SharedData &mSharedData;
  U32 mWeekOptions[VRX_PrintingOptions::kWeekCount] = {};
};

#endif
