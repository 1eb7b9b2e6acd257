#include "VRX_PrintingJobEvent.h"

#include <string.h>

#include "PR_PlainTextPage.h"
#include "VRX_Event.h"
#include "VRX_PrintSources.h"
#include "VRX_SharedData.h"

VRX_PrintingJobEvent::VRX_PrintingJobEvent(VRX_SharedData &cache)
    : VRX_PrintingJob(cache), mTextJob(cache), mSharedData(cache)
{
  memset(&mInstanceId, 0, sizeof mInstanceId);
}

VRX_PrintingJobEvent &VRX_PrintingJobEvent::operator=(const VRX_PrintingJobEvent &other)
{
  if (this == &other)
    return *this;
  mTextJob = other.mTextJob;
  mInstanceId = other.mInstanceId;
  mHaveSource = other.mHaveSource;
  VRX_PrintingJob::operator=(other);
  return *this;
}

VRX_CorePrintingJob *VRX_PrintingJobEvent::CreateCopy()
{
  VRX_PrintingJobEvent *copy = new VRX_PrintingJobEvent(mSharedData);
  *copy = *this;
  return copy;
}

int VRX_PrintingJobEvent::TitleOfClass(U16 eventClass)
{
  switch (eventClass) {
  case 0: return 21081;
  case 4: return 21090;
  case 3: return 21094;
  case 1: case 2: return 21091;
  default: return 0;
  }
}

VRX_Event *VRX_PrintingJobEvent::Find(int *own)
{
  VRX_Event *event = nullptr;
  OVIAPI_xEvInstAttId attendance;
  attendance.xEvInstId = mInstanceId;
  attendance.xItemId = mItemId;
  *own = 0;
  if (mSharedData.Get(&event, &attendance) == 0 && event) {
    *own = 1;
    return event;
  }
  event = nullptr;
  if (mSharedData.Get(&event, &mInstanceId) != 0)
    return nullptr;
  return event;
}

int VRX_PrintingJobEvent::SetSource(const VRX_PrintRequest &request)
{
  if (request.object) {
    mInstanceId = *static_cast<const OVIAPI_xInstanceId *>(request.object);
    mHaveSource = 1;
  }
  return 0;
}

int VRX_PrintingJobEvent::Set(int pageKind, OVIAPI_xItemId *item, OVIAPI_xInstanceId *instance)
{
  if (instance) {
    mInstanceId = *instance;
    mHaveSource = 1;
  }
  if (item)
    mItemId = *item;
  int kind = pageKind;
  int own = 0;
  VRX_Event *event = mHaveSource ? Find(&own) : nullptr;
  if (event) {
    U16 cls = 0;
    event->Get(&cls);
    int title = TitleOfClass(cls);
    if (title)
      kind = title;
  }
  return VRX_PrintingJob::Set(kind, item, 0);
}

int VRX_PrintingJobEvent::PrepareForPrinting(VRX_PrintingContext *ctx)
{
  int rc = VRX_PrintingJob::PrepareForPrinting(ctx);
  if (rc == 0 && mHaveSource)
    rc = static_cast<int>(mSharedData.Refresh(&mInstanceId, 1));
  int own = 0;
  VRX_Event *event = rc == 0 && mHaveSource ? Find(&own) : nullptr;
  if (event) {
    // the driver sets the page kind's name; the entry's kind names it here
    U16 cls = 0;
    event->Get(&cls);
    if (TitleOfClass(cls))
      mTitle.Load(static_cast<unsigned short>(TitleOfClass(cls)));
  }
  VRX_TextFormat format;
  format.mTimeColumns = 1;
  format.mMarkerColumn = 1;
  format.mStartTime = 1;
  format.mEndTime = 1;
  format.mLocation = 1;
  format.mOwner = 1;
  format.mImportance = 1;
  format.mAttendees = 1;
  format.mDescription = 1;
  format.mDescriptionLabel = 1;
  format.mTaskComment = 1;
  format.mLinkedTasks = own;
  format.mMaxAttendees = 65535;
  format.mMaxDescription = 65535;
  format.mMaxTaskComment = 65535;
  if (rc == 0)
    rc = mTextJob.PrepareTextForPrinting(ctx, &format);
  if (rc == 0 && event)
    rc = mTextJob.AppendEventLongFormat(event);
  return rc;
}

int VRX_PrintingJobEvent::Print(VRX_PrintingContext *ctx, VRX_PrintingArea *area)
{
  return PR_PrintPlainTextPage(*this, mTextJob, ctx, area);
}
