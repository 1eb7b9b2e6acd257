/* VRX_PrintingJobMonthly: one month of one agenda as a calendar of day
** cells below a row of weekday names; the cells of the neighbouring months
** stay empty. The job's day is the first of the month. */
#ifndef VRX_PRINTINGJOBMONTHLY_H
#define VRX_PRINTINGJOBMONTHLY_H

#include "VRX_PrintingOptions.h"
#include "VRX_TextJob.h"

class VRX_PrintingJobMonthly : public VRX_PrintingJob {
public:
  enum { kDayTexts = 32 };   // by day of the month; 0 unused
  explicit VRX_PrintingJobMonthly(VRX_SharedData &cache);
  ~VRX_PrintingJobMonthly() override;
  VRX_PrintingJobMonthly &operator=(const VRX_PrintingJobMonthly &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  int PrintMonth(VRX_PrintingContext *ctx, VRX_PrintingArea *area);
  int PrepareOverflowForPrinting(VRX_PrintingContext *ctx);

  VRX_TextJob *GetDayText(int i) { return mDayTexts[i]; }
  VRX_TextJob &GetOverflowText() { return mOverflowText; }

private:
  VRX_PrintingJobMonthly(const VRX_PrintingJobMonthly &) = delete;
  VRX_TextJob *mDayTexts[kDayTexts];
  VRX_TextJob mOverflowText;
  VRX_SharedData &mSharedData;
  U32 mOptions[VRX_PrintingOptions::kMonthCount] = {};
};

#endif
