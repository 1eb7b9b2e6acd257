/* VRX_PrintingJobTask: one task in the long format. */
#ifndef VRX_PRINTINGJOBTASK_H
#define VRX_PRINTINGJOBTASK_H

#include "VRX_PrintingJob.h"
#include "VRX_TextJob.h"

class VRX_PrintingJobTask : public VRX_PrintingJob {
public:
  explicit VRX_PrintingJobTask(VRX_SharedData &cache);
  ~VRX_PrintingJobTask() override = default;
  VRX_PrintingJobTask &operator=(const VRX_PrintingJobTask &other);
  VRX_CorePrintingJob *CreateCopy() override;

  int Set(int pageKind, OVIAPI_xItemId *item, OVIAPI_xTaskId *task);
  int SetSource(const VRX_PrintRequest &request) override;
  int PrepareForPrinting(VRX_PrintingContext *ctx) override;
  int Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area) override;
  /* The text prepared, for the tests. */
  const VRX_TextJob &GetTextJob() const { return mTextJob; }

private:
  VRX_TextJob mTextJob;
  OVIAPI_xTaskId mTaskId;
  int mHaveSource = 0;
  VRX_SharedData &mSharedData;
};

#endif
