#include "VRX_PrintingJobTask.h"

#include <string.h>

#include "PR_PlainTextPage.h"
#include "VRX_PrintSources.h"
#include "VRX_SharedData.h"
#include "VRX_Task.h"

VRX_PrintingJobTask::VRX_PrintingJobTask(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mTextJob(cache), mSharedData(cache)
{
  memset(&mTaskId, 0, sizeof mTaskId);
}

VRX_PrintingJobTask &VRX_PrintingJobTask::operator=(const VRX_PrintingJobTask &other)
{
  if (this == &other)
    return *this;
  mTextJob = other.mTextJob;
  mTaskId = other.mTaskId;
  mHaveSource = other.mHaveSource;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobTask::CreateCopy()
{
  VRX_PrintingJobTask *copy = new VRX_PrintingJobTask(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobTask::SetSource(const VRX_PrintRequest &request)
{
  if (request.object) {
    mTaskId = *static_cast<const OVIAPI_xTaskId *>(request.object);
    mHaveSource = 1;
  }
  return 0;
}

int VRX_PrintingJobTask::Set(int pageKind, OVIAPI_xItemId *item, OVIAPI_xTaskId *task)
{
  if (task) {
    mTaskId = *task;
    mHaveSource = 1;
  }
  return VRX_PrintingJob::Set(pageKind, item, 0);
}

int VRX_PrintingJobTask::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  VRX_TextFormat format;
  format.mMarkerColumn = 1;
  if (rc == 0)
    rc = mTextJob.PrepareTextForPrinting(ctx, &format);
  if (rc == 0 && mHaveSource)
    rc = static_cast<int>(mSharedData.Refresh(&mTaskId, 1));
  VRX_Task *task = nullptr;
  if (rc == 0 && mHaveSource)
    rc = static_cast<int>(mSharedData.Get(&task, &mTaskId));
  if (rc == 0 && task)
    rc = mTextJob.AppendTaskLongFormat(task);
  return rc;
}

int VRX_PrintingJobTask::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintPlainTextPage(*this, mTextJob, ctx, area);
}
