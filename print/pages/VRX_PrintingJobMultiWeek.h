/* VRX_PrintingJobMultiWeek: one to five weeks of one agenda as a calendar
** of day cells below a row of weekday names; each cell heads the day of
** the month in a gray band above the day's events and day events. What a
** cell cannot show goes to overflow pages. */
#ifndef VRX_PRINTINGJOBMULTIWEEK_H
#define VRX_PRINTINGJOBMULTIWEEK_H

#include "VRX_PrintingOptions.h"
#include "VRX_TextJob.h"

class VRX_PrintingJobMultiWeek : public VRX_PrintingJob {
public:
  enum { kDayTexts = 36 };
  explicit VRX_PrintingJobMultiWeek(VRX_SharedData &cache);
  ~VRX_PrintingJobMultiWeek() override;
  VRX_PrintingJobMultiWeek &operator=(const VRX_PrintingJobMultiWeek &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  int PrintWeeks(VRX_PrintingContext *ctx, VRX_PrintingArea *area);
  int PrepareOverflowForPrinting(VRX_PrintingContext *ctx);
  int GetStartDay(unsigned short *day, VRX_PrintingContext *ctx);

  VRX_TextJob *GetDayText(int i) { return mDayTexts[i]; }
  VRX_TextJob &GetOverflowText() { return mOverflowText; }
  U16 GetWeeks() const;

private:
  VRX_PrintingJobMultiWeek(const VRX_PrintingJobMultiWeek &) = delete;
  VRX_TextJob *mDayTexts[kDayTexts];
  VRX_TextJob mOverflowText;
  VRX_SharedData &mSharedData;
  U32 mOptions[VRX_PrintingOptions::kMultiWeekCount] = {};
  U16 mStart = 0;
};

#endif
